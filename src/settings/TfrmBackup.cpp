#include "TfrmBackup.h"

#include "Backup.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "Tdata.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

TfrmBackup::TfrmBackup(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmBackup"));
    setAutoFillBackground(true);
    auto* header = new QLabel(QStringLiteral("Sao lưu  - Phục hồi dữ liệu"));
    QFont f = header->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    header->setFont(f);
    header->setStyleSheet(QStringLiteral("color: #0d47a1;"));
    auto readOnly = [] {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        e->setMinimumWidth(480);
        return e;
    };
    eBackupPath_ = readOnly();
    eBackupTime_ = readOnly();
    eRestorePath_ = readOnly();
    eRestoreTime_ = readOnly();
    auto note = [](const QString& text) {
        auto* l = new QLabel(text);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
        return l;
    };

    auto* backup = new QGroupBox(QStringLiteral("Sao lưu dữ liệu"));
    auto* bf = new QFormLayout(backup);
    bf->addRow(QStringLiteral("Vị trí lưu file dữ liệu"), eBackupPath_);
    bf->addRow(QStringLiteral("Thời gian sao lưu mới nhất"), eBackupTime_);
    bf->addRow(note(QStringLiteral("* Sao lưu dữ liệu tức là lưu dữ liệu hiện có đến một tập tin để phòng khi mất dữ liệu "
                                   "do máy tính hư, do xóa nhầm...sẽ phục hồi lại dữ liệu")));
    bf->addRow(note(QStringLiteral("* Bạn nên copy tập tin sao lưu ra một nơi riêng như usb hoặc ổ cứng khác.")));
    auto* chooseFolder = new QPushButton(QStringLiteral("Chọn thư mục lưu tập tin sao lưu "));
    auto* start = new QPushButton(QStringLiteral("Bắt đầu sao lưu"));
    auto* bb = new QHBoxLayout;
    bb->addWidget(chooseFolder);
    bb->addWidget(start);
    bb->addStretch();
    bf->addRow(bb);

    auto* restore = new QGroupBox(QStringLiteral("Phục hồi dữ liệu"));
    auto* rf = new QFormLayout(restore);
    rf->addRow(QStringLiteral("Vị trí lấy tập tin để phục hồi dữ liệu"), eRestorePath_);
    rf->addRow(QStringLiteral("Thời gian chạy phục hồi mới nhất"), eRestoreTime_);
    auto* chooseFile = new QPushButton(QStringLiteral("Chọn vị trí chứa tập tin sao lưu "));
    auto* startRestore = new QPushButton(QStringLiteral("Bắt đầu khôi phục"));
    auto* rb = new QHBoxLayout;
    rb->addWidget(chooseFile);
    rb->addWidget(startRestore);
    rb->addStretch();
    rf->addRow(rb);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 16, 24, 16);
    v->addWidget(header);
    v->addSpacing(8);
    v->addWidget(backup);
    v->addSpacing(8);
    v->addWidget(restore);
    v->addStretch();

    connect(chooseFolder, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Chọn thư mục để lưu tập tin sao lưu"),
                                                                 eBackupPath_->text());
        if (!folder.isEmpty())
            chooseBackupFolder(folder);
    });
    connect(chooseFile, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Chọn vị trí chứa tập tin sao lưu "),
                                                          eRestorePath_->text(),
                                                          QStringLiteral("Tập tin sao lưu (*.bkp);;Tất cả tập tin (*)"));
        if (!file.isEmpty())
            chooseRestoreFile(file);
    });
    connect(start, &QPushButton::clicked, this, &TfrmBackup::btBackupClick);
    connect(startRestore, &QPushButton::clicked, this, &TfrmBackup::btRestoreClick);
}

void TfrmBackup::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    refresh();
}

void TfrmBackup::refresh()
{
    try {
        const QSqlRecord r = data_.settings();
        eBackupPath_->setText(QDir::toNativeSeparators(r.value(QStringLiteral("BackupPath")).toString()));
        eBackupTime_->setText(fmt::dateTime(fmt::dateTimeFromDb(r.value(QStringLiteral("BackupLastestTime")))));
        eRestorePath_->setText(QDir::toNativeSeparators(r.value(QStringLiteral("RestorePath")).toString()));
        eRestoreTime_->setText(fmt::dateTime(fmt::dateTimeFromDb(r.value(QStringLiteral("RestoreLastestTime")))));
    } catch (const HkdError& err) {
        prompt_.error(err.text());
    }
}

void TfrmBackup::chooseBackupFolder(const QString& folder)
{
    try {
        Backup(data_).setBackupFolder(QDir::fromNativeSeparators(folder));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    refresh();
}

void TfrmBackup::chooseRestoreFile(const QString& file)
{
    try {
        Backup(data_).setRestoreFile(QDir::fromNativeSeparators(file));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    refresh();
}

void TfrmBackup::btBackupClick()
{
    try {
        Backup(data_).backupTo(QDir::fromNativeSeparators(eBackupPath_->text()));
        refresh();
        prompt_.info(QStringLiteral("Sao lưu xong !"));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmBackup::btRestoreClick()
{
    const QString file = QDir::fromNativeSeparators(eRestorePath_->text());
    if (file.trimmed().isEmpty()) {
        prompt_.error(QStringLiteral("Hãy chọn tập tin sao lưu cần phục hồi !"));
        return;
    }
    Backup backup(data_);
    try {
        Backup::checkBackupFile(file);
        if (!prompt_.confirm(QStringLiteral("Bạn có chắc phục hồi dữ liều từ tập tin đã chọn (Lưu ý dữ liệu hiện tại sẽ xóa "
                                            "để phục hồi dữ liệu từ tập tin bạn chọn)?"),
                             QStringLiteral("Xác nhận!"))) {
            backup.recordRestoreAttempt(file);
            refresh();
            return;
        }
        backup.restoreFrom(file);
        refresh();
        emit restored();
        prompt_.info(QStringLiteral("Đã phục hồi xong !"));
    } catch (const HkdError& e) {
        refresh();
        prompt_.error(e.text());
    }
}
