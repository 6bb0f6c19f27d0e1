#include "TfrmKhoaSo.h"
#include "UiAttempt.h"

#include "ClosingTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "KhoaSo.h"
#include "Prompt.h"
#include "Period.h"
#include "Tdata.h"
#include "UiSqlModel.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>


TfrmKhoaSo::TfrmKhoaSo(Tdata& data, Prompt& prompt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmKhoaSo"));
    setWindowTitle(ClosingTexts::khoaMoKhoa());
    grid_ = new QTableView;
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);  // only the check box changes a row
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);

    auto* period = new QGroupBox(ClosingTexts::chonThoiGian());
    auto* ph = new QHBoxLayout(period);
    cboQuy_ = new QComboBox;
    cboQuy_->setObjectName(QStringLiteral("cboQuy"));
    cboQuy_->addItems({CommonTexts::quy1(), CommonTexts::quy2(), CommonTexts::quy3(), CommonTexts::quy4()});
    eNam_ = new QLineEdit;
    eNam_->setObjectName(QStringLiteral("eNam"));
    eNam_->setMaximumWidth(90);
    ph->addWidget(new QLabel(CommonTexts::quy()));
    ph->addWidget(cboQuy_);
    ph->addSpacing(16);
    ph->addWidget(new QLabel(CommonTexts::nam()));
    ph->addWidget(eNam_);
    ph->addStretch();

    auto* note = new QLabel(ClosingTexts::sauKhiKet());
    note->setStyleSheet(QStringLiteral("color: #c62828;"));
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton(CommonTexts::khoaSo());
    close->setObjectName(QStringLiteral("btKhoaSo"));
    auto* reopen = new QPushButton(ClosingTexts::moKhoaSo());
    reopen->setObjectName(QStringLiteral("btMoKhoa"));
    auto* done = new QPushButton(CommonTexts::dong());
    done->setObjectName(QStringLiteral("btDong"));
    for (auto* b : {close, reopen, done}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(110);
        buttons->addWidget(b);
    }
    auto* v = new QVBoxLayout(this);
    v->addWidget(grid_, 1);
    v->addWidget(period);
    v->addWidget(note);
    v->addLayout(buttons);
    resize(560, 520);
    connect(close, &QPushButton::clicked, this, &TfrmKhoaSo::btKhoaSoClick);
    connect(reopen, &QPushButton::clicked, this, &TfrmKhoaSo::btMoKhoaClick);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmKhoaSo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    cboQuy_->setCurrentIndex(Period::quarterOfMonth(QDate::currentDate().month()) - 1);
    eNam_->setText(QString::number(QDate::currentDate().year()));
    load();
}

void TfrmKhoaSo::load()
{
    attempt(prompt_, [&] {
        if (!model_) {
            using S = UiSqlModel::Show;
            // The flag shows as a check box that a click does not change: only "Khóa sổ" and
            // "Mở khóa sổ" close and reopen.
            model_ = new UiSqlModel(data_,
                                    {{QStringLiteral("Quy"), CommonTexts::quy()},
                                     {QStringLiteral("Nam"), CommonTexts::nam()},
                                     {QStringLiteral("DaKhoa"), ClosingTexts::daKhoaSo(), S::Check},
                                     {QStringLiteral("NgayKhoa"), ClosingTexts::ngayKhoa(), S::Date}},
                                    this);
            grid_->setModel(model_);
            connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmKhoaSo::rowChanged);
        }
        model_->load(KhoaSo::listSql());
    });
}

void TfrmKhoaSo::selectRow(int row)
{
    if (!model_ || model_->rowCount() == 0)
        return;
    row = std::clamp(row, 0, model_->rowCount() - 1);
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->selectRow(row);
}

void TfrmKhoaSo::rowChanged()
{
    // The selectors follow the current row.
    const int row = grid_->currentIndex().row();
    if (row < 0 || !model_)
        return;
    cboQuy_->setCurrentIndex(std::clamp(model_->value(row, QStringLiteral("Quy")).toInt(), 1, 4) - 1);
    eNam_->setText(model_->value(row, QStringLiteral("Nam")).toString());
}

void TfrmKhoaSo::btKhoaSoClick()
{
    if (!prompt_.confirm(ClosingTexts::banMuonKhoa(), CommonTexts::xacNhan()))
        return;
    try {
        const Period quarter = Period::quarter(Period::parseYear(eNam_->text()), cboQuy_->currentIndex() + 1);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Stock below zero is asked about once the closing has valued it; No undoes it.
        const KhoaSo::Summary s = KhoaSo(data_).close(quarter, QDate::currentDate(), [this](const QList<KhoaSo::NegativeStock>& negative) {
            QApplication::restoreOverrideCursor();
            const bool carry = prompt_.confirm(ClosingTexts::cacMatHang().arg(KhoaSo::negativeStockText(negative)), ClosingTexts::tonKhoAm());
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return carry;
        });
        QApplication::restoreOverrideCursor();
        if (s.declined)
            return;
        load();
        for (int i = 0; i < model_->rowCount(); ++i)
            if (model_->value(i, QStringLiteral("Quy")).toInt() == quarter.quarterNumber() &&
                model_->value(i, QStringLiteral("Nam")).toInt() == quarter.yearNumber())
                selectRow(i);
        QString text = ClosingTexts::daKhoaSoQuy()
                           .arg(quarter.quarterNumber())
                           .arg(quarter.yearNumber())
                           .arg(s.documentsLocked)
                           .arg(s.stockCarried);
        if (s.inactiveCarried > 0)
            text += ClosingTexts::daChuyenCong().arg(s.inactiveCarried);
        prompt_.info(text);
    } catch (const HkdError& e) {
        QApplication::restoreOverrideCursor();
        prompt_.error(e.text());
    }
}

void TfrmKhoaSo::btMoKhoaClick()
{
    if (!model_ || model_->rowCount() == 0)
        return;
    const int row = grid_->currentIndex().row();
    if (row < 0) {
        prompt_.error(ClosingTexts::hayChonQuy());
        return;
    }
    if (!prompt_.confirm(ClosingTexts::banMuonMo(), CommonTexts::xacNhan()))
        return;
    // The quarter reopened is the one of the selected row, whatever the selectors say.
    attempt(prompt_, [&] {
        KhoaSo(data_).reopen(Period::quarter(model_->value(row, QStringLiteral("Nam")).toInt(), model_->value(row, QStringLiteral("Quy")).toInt()));
        load();
        selectRow(row > 0 ? row - 1 : 0);
    });
}
