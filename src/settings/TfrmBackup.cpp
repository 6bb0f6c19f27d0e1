/*
 * Shows the backup and restore settings kept in the settings record, and runs a backup or a
 * restore. The constructor only builds widgets and wires buttons. Every displayed value comes from
 * refresh, which rereads data_.settings() each time the page is shown and after each choice, so
 * the four read-only boxes show the stored record rather than anything typed. The folder and file
 * pickers store their choice through Backup before refreshing, and the two start buttons read the
 * path back out of those boxes. A completed restore emits restored so other windows can reload.
 */
#include "TfrmBackup.h"
#include "UiFolders.h"
#include "UiAttempt.h"

#include "Backup.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "SettingsTexts.h"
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
    auto* header = new QLabel(SettingsTexts::saoLuuPhuc());
    QFont f = header->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    header->setFont(f);
    header->setStyleSheet(QStringLiteral("color: #0d47a1;"));
    // The path and time boxes are read-only, so their text changes only through refresh; the start
    // buttons rely on that to act on the stored path.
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

    auto* backup = new QGroupBox(SettingsTexts::saoLuuDuLieu());
    auto* bf = new QFormLayout(backup);
    bf->addRow(SettingsTexts::viTriLuu(), eBackupPath_);
    bf->addRow(SettingsTexts::thoiGianSao(), eBackupTime_);
    bf->addRow(note(SettingsTexts::saoLuuDuLieuTuc()));
    bf->addRow(note(SettingsTexts::banNenCopy()));
    auto* chooseFolder = new QPushButton(SettingsTexts::chonThuMucLuuTapTinSaoLuu());
    auto* start = new QPushButton(SettingsTexts::batDauSao());
    auto* bb = new QHBoxLayout;
    bb->addWidget(chooseFolder);
    bb->addWidget(start);
    bb->addStretch();
    bf->addRow(bb);

    auto* restore = new QGroupBox(SettingsTexts::phucHoiDu());
    auto* rf = new QFormLayout(restore);
    rf->addRow(SettingsTexts::viTriLay(), eRestorePath_);
    rf->addRow(SettingsTexts::thoiGianChay(), eRestoreTime_);
    auto* chooseFile = new QPushButton(SettingsTexts::chonViTri());
    auto* startRestore = new QPushButton(SettingsTexts::batDauKhoi());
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
        // Opens the dialog in the stored folder while it still exists as a directory, otherwise in
        // the folders::start location for backupFolder.
        const QString typed = QDir::fromNativeSeparators(eBackupPath_->text());
        const QString folder = QFileDialog::getExistingDirectory(this, SettingsTexts::chonThuMucDe(),
                                                                 QFileInfo(typed).isDir() ? typed : folders::start(QStringLiteral("backupFolder")));
        // An empty result means the dialog was cancelled, and nothing is stored.
        if (!folder.isEmpty())
            chooseBackupFolder(folder);
    });
    connect(chooseFile, &QPushButton::clicked, this, [this] {
        const QString typed = QDir::fromNativeSeparators(eRestorePath_->text());
        // The stored restore path is a file, so exists() rather than isDir() decides whether the
        // dialog opens on it.
        const QString file = QFileDialog::getOpenFileName(this, SettingsTexts::chonViTri(),
                                                          QFileInfo(typed).exists() ? typed : folders::start(QStringLiteral("backupFolder")),
                                                          SettingsTexts::tapTinSao());
        if (!file.isEmpty())
            chooseRestoreFile(file);
    });
    connect(start, &QPushButton::clicked, this, &TfrmBackup::btBackupClick);
    connect(startRestore, &QPushButton::clicked, this, &TfrmBackup::btRestoreClick);
}

void TfrmBackup::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The boxes are filled only by refresh, so showing the page again picks up changes made
    // elsewhere.
    refresh();
}

void TfrmBackup::refresh()
{
    attempt(prompt_, [&] {
        const QSqlRecord r = data_.settings();
        // Paths are shown with the platform's separators; each handler converts them back with
        // fromNativeSeparators before passing them on.
        eBackupPath_->setText(QDir::toNativeSeparators(r.value(QStringLiteral("BackupPath")).toString()));
        eBackupTime_->setText(fmt::dateTime(fmt::dateTimeFromDb(r.value(QStringLiteral("BackupLastestTime")))));
        eRestorePath_->setText(QDir::toNativeSeparators(r.value(QStringLiteral("RestorePath")).toString()));
        eRestoreTime_->setText(fmt::dateTime(fmt::dateTimeFromDb(r.value(QStringLiteral("RestoreLastestTime")))));
    });
}

void TfrmBackup::chooseBackupFolder(const QString& folder)
{
    attempt(prompt_, [&] {
        Backup(data_).setBackupFolder(QDir::fromNativeSeparators(folder));
    });
    // refresh runs outside attempt, so even when storing the folder fails the boxes are reset to
    // the stored values.
    refresh();
}

void TfrmBackup::chooseRestoreFile(const QString& file)
{
    attempt(prompt_, [&] {
        Backup(data_).setRestoreFile(QDir::fromNativeSeparators(file));
    });
    refresh();
}

void TfrmBackup::btBackupClick()
{
    attempt(prompt_, [&] {
        // refresh and the success message sit inside attempt after backupTo, so a failed backup
        // skips both and the previous time stays shown.
        Backup(data_).backupTo(QDir::fromNativeSeparators(eBackupPath_->text()));
        refresh();
        prompt_.info(SettingsTexts::saoLuuXong());
    });
}

void TfrmBackup::btRestoreClick()
{
    // A blank path is reported before any Backup object is made, and nothing is refreshed.
    const QString file = QDir::fromNativeSeparators(eRestorePath_->text());
    if (file.trimmed().isEmpty()) {
        prompt_.error(SettingsTexts::hayChonTap());
        return;
    }
    Backup backup(data_);
    try {
        // The file is checked before the question is asked, so an unusable file is reported
        // without a confirmation prompt.
        Backup::checkBackupFile(file);
        if (!prompt_.confirm(SettingsTexts::banCoChacPhuc(),
                             CommonTexts::xacNhan())) {
            // Declining still records the attempt for this file and refreshes the restore fields;
            // restoreFrom is not called.
            backup.recordRestoreAttempt(file);
            refresh();
            return;
        }
        // restoreFrom returns the path of a kept copy, or an empty string when none was kept; the
        // closing message picks its wording from that.
        const QString safety = backup.restoreFrom(file);
        refresh();
        // Emitted before the message so open windows reload from the restored data first.
        emit restored();
        prompt_.info(safety.isEmpty() ? SettingsTexts::daPhucHoi()
                                      : SettingsTexts::daPhucHoiGiuLai().arg(QDir::toNativeSeparators(safety)));
    } catch (const HkdError& e) {
        // Errors from the check, the attempt record or the restore land here; refresh then shows
        // whatever the record holds after the failure.
        refresh();
        prompt_.error(e.text());
    }
}
