#include "TfrmKhoaSo.h"

#include "ClosingTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "KhoaSo.h"
#include "Prompt.h"
#include "Period.h"
#include "Tdata.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The closed quarters, quarter first, newest year first; the DaKhoa cell shows the lock
// as a check box that cannot be clicked: a lock changes only through "Khóa sổ" and
// "Mở khóa sổ", with their checks.
class KhoasoModel : public QSqlTableModel {
public:
    using QSqlTableModel::QSqlTableModel;

    int daKhoa() const { return fieldIndex(QStringLiteral("DaKhoa")); }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Q_UNUSED(index);
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.column() == daKhoa()) {
            if (role == Qt::CheckStateRole)
                return QSqlTableModel::data(index, Qt::EditRole).toInt() != 0 ? Qt::Checked : Qt::Unchecked;
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                return {};
        }
        if (index.column() == fieldIndex(QStringLiteral("NgayKhoa")) && role == Qt::DisplayRole)
            return fmt::date(fmt::dateFromDb(QSqlTableModel::data(index, Qt::EditRole)));
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return QSqlTableModel::data(index, role);
    }

    bool setData(const QModelIndex&, const QVariant&, int) override { return false; }

protected:
    QString orderByClause() const override { return QStringLiteral("order by Quy , Nam DESC "); }
};
}  // namespace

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
    try {
        if (!model_) {
            model_ = new KhoasoModel(this, data_.db());
            model_->setTable(QStringLiteral("TblKhoaso"));
            model_->setEditStrategy(QSqlTableModel::OnFieldChange);
            grid_->setModel(model_);
            connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmKhoaSo::rowChanged);
        }
        model_->select();
        const QStringList titles{CommonTexts::quy(), CommonTexts::nam(), ClosingTexts::daKhoaSo(), ClosingTexts::ngayKhoa()};
        const QStringList fields{QStringLiteral("Quy"), QStringLiteral("Nam"), QStringLiteral("DaKhoa"), QStringLiteral("NgayKhoa")};
        for (int c = 0; c < model_->columnCount(); ++c) {
            const int i = fields.indexOf(model_->record().fieldName(c));
            grid_->setColumnHidden(c, i < 0);
            if (i >= 0)
                model_->setHeaderData(c, Qt::Horizontal, titles[i]);
        }
    } catch (const HkdError& err) {
        prompt_.error(err.text());
    }
}

void TfrmKhoaSo::selectRow(int row)
{
    if (!model_ || model_->rowCount() == 0)
        return;
    row = std::clamp(row, 0, model_->rowCount() - 1);
    grid_->setCurrentIndex(model_->index(row, model_->fieldIndex(QStringLiteral("Quy"))));
    grid_->selectRow(row);
}

void TfrmKhoaSo::rowChanged()
{
    // The selectors follow the current row.
    const int row = grid_->currentIndex().row();
    if (row < 0 || !model_)
        return;
    const QSqlRecord r = model_->record(row);
    cboQuy_->setCurrentIndex(std::clamp(r.value(QStringLiteral("Quy")).toInt(), 1, 4) - 1);
    eNam_->setText(r.value(QStringLiteral("Nam")).toString());
}

void TfrmKhoaSo::btKhoaSoClick()
{
    if (!prompt_.confirm(ClosingTexts::banMuonKhoa(), CommonTexts::xacNhan()))
        return;
    try {
        const int q = cboQuy_->currentIndex() + 1;
        const int n = Period::parseYear(eNam_->text());
        const auto negative = KhoaSo(data_).negativeStock(q, n);
        if (!negative.isEmpty() &&
            !prompt_.confirm(ClosingTexts::cacMatHang()
                                 .arg(KhoaSo::negativeStockText(negative)),
                             ClosingTexts::tonKhoAm()))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const KhoaSo::Summary s = KhoaSo(data_).close(q, n);
        QApplication::restoreOverrideCursor();
        load();
        for (int i = 0; i < model_->rowCount(); ++i)
            if (model_->record(i).value(QStringLiteral("Quy")).toInt() == q && model_->record(i).value(QStringLiteral("Nam")).toInt() == n)
                selectRow(i);
        QString text = ClosingTexts::daKhoaSoQuy()
                           .arg(q)
                           .arg(n)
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
    const QSqlRecord r = model_->record(row);
    try {
        KhoaSo(data_).reopen(r.value(QStringLiteral("Quy")).toInt(), r.value(QStringLiteral("Nam")).toInt());
        load();
        selectRow(row > 0 ? row - 1 : 0);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}
