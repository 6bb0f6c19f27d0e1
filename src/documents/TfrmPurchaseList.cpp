#include "TfrmPurchaseList.h"

#include "DocumentLists.h"
#include "Errors.h"
#include "Prompt.h"
#include "UiSqlModel.h"
#include "UiWidgets.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmPurchaseList::TfrmPurchaseList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), load_(std::move(load))
{
    setObjectName(QStringLiteral("frmPurchaseList"));
    setWindowTitle(QStringLiteral("Danh sách phiếu nhập kho"));
    setModal(true);
    resize(760, 520);
    model_ = new UiSqlModel(data_, {{QStringLiteral("PONo"), QStringLiteral("Số")},
                                    {QStringLiteral("PurchaseDate"), QStringLiteral("Ngày"), UiSqlModel::Show::Date},
                                    {QStringLiteral("SubTotal"), QStringLiteral("Tổng tiền"), UiSqlModel::Show::Amount},
                                    {QStringLiteral("SupplierName"), QStringLiteral("Nhà cung cấp")}},
                            this);
    grid_ = makeGrid(model_);
    grid_->horizontalHeader()->setStretchLastSection(true);
    d1_ = new QDateEdit;
    d2_ = new QDateEdit;
    for (QDateEdit* d : {d1_, d2_}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    btSelect_ = new QPushButton(QStringLiteral("Chọn"));
    btClose_ = new QPushButton(QStringLiteral("Bỏ qua"));
    auto* range = new QGroupBox(QStringLiteral("Khoảng thời gian hiển thị"));
    auto* h = new QHBoxLayout(range);
    h->addWidget(new QLabel(QStringLiteral("Từ")));
    h->addWidget(d1_);
    h->addWidget(new QLabel(QStringLiteral("Đến")));
    h->addWidget(d2_);
    h->addStretch();
    h->addWidget(btSelect_);
    h->addWidget(btClose_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grid_, 1);
    v->addWidget(range);

    connect(d1_, &QDateEdit::dateChanged, this, &TfrmPurchaseList::run);
    connect(d2_, &QDateEdit::dateChanged, this, &TfrmPurchaseList::run);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmPurchaseList::enableSelect);
    connect(grid_, &QTableView::doubleClicked, this, &TfrmPurchaseList::btSelectClick);
    connect(btSelect_, &QPushButton::clicked, this, &TfrmPurchaseList::btSelectClick);
    connect(btClose_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPurchaseList::setScope(const QString& scope, const QString& supplier)
{
    scope_ = scope;
    supplier_ = supplier;
}

void TfrmPurchaseList::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const QSignalBlocker b1(d1_), b2(d2_);
    d2_->setDate(QDate::currentDate());
    d1_->setDate(QDate::currentDate().addDays(-90));
    run();
}

void TfrmPurchaseList::done(int r)
{
    scope_.clear();
    supplier_.clear();
    QDialog::done(r);
}

void TfrmPurchaseList::run()
{
    try {
        const ListQuery q = lists::purchases(data_, scope_, supplier_, d1_->date(), d2_->date());
        model_->load(q.sql, q.params);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, 0));
    enableSelect();
}

void TfrmPurchaseList::enableSelect()
{
    const QModelIndex i = grid_->currentIndex();
    btSelect_->setEnabled(i.isValid() && !model_->value(i.row(), QStringLiteral("PONo")).toString().isEmpty());
}

void TfrmPurchaseList::btSelectClick()
{
    const QModelIndex i = grid_->currentIndex();
    if (i.isValid() && !model_->value(i.row(), QStringLiteral("PONo")).toString().isEmpty() && load_)
        load_(model_->value(i.row(), QStringLiteral("PurchaseID")).toInt());
    accept();
}
