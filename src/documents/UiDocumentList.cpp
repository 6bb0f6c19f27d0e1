/*
 * A modal picker lists documents in a table backed by UiSqlModel and passes the chosen row's key
 * to the `load` callback. The opener sets a Statement through a subclass's scope setter. Showing
 * the dialog sets the range to the last 90 days and runs that statement, and each later date
 * change runs it again with both dates. Closing clears the statement, so a reopened dialog lists
 * nothing until a scope is set again. The three subclasses differ only in the Kind they pass:
 * caption, columns, number and key fields, and whether the range is shown.
 */
#include "UiDocumentList.h"
#include "UiDateBox.h"

#include "CommonTexts.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Prompt.h"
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

UiDocumentList::UiDocumentList(Tdata& data, Prompt& prompt, Kind kind, std::function<void(int)> load, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), kind_(std::move(kind)), load_(std::move(load))
{
    setObjectName(QLatin1String(kind_.objectName));
    setWindowTitle(kind_.caption);
    setModal(true);
    resize(760, 520);
    // The model's columns, captions and display formats come straight from kind_.columns.
    model_ = new UiSqlModel(data_, kind_.columns, this);
    grid_ = makeGrid(model_);
    grid_->horizontalHeader()->setStretchLastSection(true);
    d1_ = new UiDateBox;
    d2_ = new UiDateBox;
    btSelect_ = new QPushButton(DocumentTexts::chon());
    btClose_ = new QPushButton(CommonTexts::boQua());
    auto* range = new QGroupBox(DocumentTexts::khoangThoiGian());
    auto* h = new QHBoxLayout(range);
    h->addWidget(new QLabel(CommonTexts::tu()));
    h->addWidget(d1_);
    h->addWidget(new QLabel(CommonTexts::den()));
    h->addWidget(d2_);
    h->addStretch();
    // The buttons start out in the range box, beside the dates.
    h->addWidget(btSelect_);
    h->addWidget(btClose_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(grid_, 1);
    // For dated kinds the range box, with the buttons in it, sits under the grid.
    if (kind_.dated) {
        v->addWidget(range);
    } else {
        // Undated lists keep only their two buttons.
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        // Adding the buttons to this second layout moves them out of the range box. The box is
        // then hidden, so only the grid and the buttons show.
        buttons->addWidget(btSelect_);
        buttons->addWidget(btClose_);
        v->addLayout(buttons);
        range->hide();
    }

    // Every change to either date runs the query again.
    connect(d1_, &QDateEdit::dateChanged, this, &UiDocumentList::run);
    connect(d2_, &QDateEdit::dateChanged, this, &UiDocumentList::run);
    // The Select button follows the current row, so it is re-checked each time that row changes.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &UiDocumentList::enableSelect);
    // A double click does the same as the Select button.
    connect(grid_, &QTableView::doubleClicked, this, &UiDocumentList::btSelectClick);
    connect(btSelect_, &QPushButton::clicked, this, &UiDocumentList::btSelectClick);
    connect(btClose_, &QPushButton::clicked, this, &QDialog::reject);
}

void UiDocumentList::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The blockers stop the two setDate calls from each running the query. run() is called once
    // afterwards, with both dates set. For example, opened on day X, the range is X−90 to X.
    const QSignalBlocker b1(d1_), b2(d2_);
    d2_->setDate(QDate::currentDate());
    d1_->setDate(QDate::currentDate().addDays(-90));
    run();
}

void UiDocumentList::done(int r)
{
    // Every close, whether accept or reject, drops the statement. run() then returns before
    // touching the model or the Select button until setScope or setCustomer is called again.
    statement_ = nullptr;
    QDialog::done(r);
}

void UiDocumentList::run()
{
    try {
        // Without a statement the previous rows stay as they were.
        if (!statement_)
            return;
        const ListQuery q = statement_(d1_->date(), d2_->date());
        model_->load(q.sql, q.params);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    // The first row becomes current, so Select can be used at once.
    if (model_->rowCount() > 0)
        grid_->setCurrentIndex(model_->index(0, 0));
    enableSelect();
}

void UiDocumentList::enableSelect()
{
    const QModelIndex i = grid_->currentIndex();
    // Rows whose number field is empty can never be chosen.
    btSelect_->setEnabled(i.isValid() && !number(i.row()).isEmpty());
}

void UiDocumentList::btSelectClick()
{
    const QModelIndex i = grid_->currentIndex();
    // The dialog is accepted whatever happens: an invalid row, an empty number or a missing
    // callback just means no document is loaded. The key is read from kind_.keyField as an int.
    if (i.isValid() && !number(i.row()).isEmpty() && load_)
        load_(model_->value(i.row(), kind_.keyField).toInt());
    accept();
}

QString UiDocumentList::number(int row) const
{
    // Reads the row's value under kind_.numberField, the field that decides whether a row can be
    // chosen.
    return model_->value(row, kind_.numberField).toString();
}

// Purchase receipts are shown by PONo and loaded by PurchaseID, with the date range shown by
// default.
TfrmPurchaseList::TfrmPurchaseList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent)
    : UiDocumentList(data, prompt,
                     {"frmPurchaseList", DocumentTexts::danhSachPhieuNhapKho2(),
                      {{QStringLiteral("PONo"), DocumentTexts::so2()},
                       {QStringLiteral("PurchaseDate"), CommonTexts::ngay(), UiSqlModel::Show::Date},
                       {QStringLiteral("SubTotal"), DocumentTexts::tongTien(), UiSqlModel::Show::Amount},
                       {QStringLiteral("SupplierName"), CommonTexts::nhaCungCap()}},
                      QStringLiteral("PONo"), QStringLiteral("PurchaseID")},
                     std::move(load), parent)
{
}

void TfrmPurchaseList::setScope(const QString& scope, const QString& supplier)
{
    // scope and supplier are copied into the lambda, so the statement stays valid after the
    // caller's strings are gone. `this` is captured for data_.
    setStatement([this, scope, supplier](const QDate& from, const QDate& to) { return lists::purchases(data_, scope, supplier, from, to); });
}

// Issues are shown by InvoiceNo but loaded by DeliveryID.
TfrmInvoiceList::TfrmInvoiceList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent)
    : UiDocumentList(data, prompt,
                     {"frmInvoiceList", DocumentTexts::danhMucPhieu(),
                      {{QStringLiteral("InvoiceNo"), CommonTexts::soChungTu()},
                       {QStringLiteral("InvoiceDate"), DocumentTexts::ngayChungTu(), UiSqlModel::Show::Date},
                       {QStringLiteral("SubTotal"), DocumentTexts::tongTien(), UiSqlModel::Show::Amount},
                       {QStringLiteral("CustomerName"), DocumentTexts::nguoiNhanHang()}},
                      QStringLiteral("InvoiceNo"), QStringLiteral("DeliveryID")},
                     std::move(load), parent)
{
}

void TfrmInvoiceList::setScope(const QString& scope, int customerId)
{
    setStatement([scope, customerId](const QDate& from, const QDate& to) { return lists::invoices(scope, customerId, from, to); });
}

// The trailing false makes this kind undated, so the range box is hidden.
TfrmQuoteList::TfrmQuoteList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent)
    : UiDocumentList(data, prompt,
                     {"frmQuoteList", DocumentTexts::danhSachBao(),
                      {{QStringLiteral("QuoteNo"), DocumentTexts::so3()},
                       {QStringLiteral("QuoteDate"), DocumentTexts::ngayBaoGia(), UiSqlModel::Show::Date},
                       {QStringLiteral("TotalAmount"), DocumentTexts::tongTien(), UiSqlModel::Show::Amount},
                       {QStringLiteral("CustomerName"), CommonTexts::tenKhachHang()}},
                      QStringLiteral("QuoteNo"), QStringLiteral("QuoteID"), false},
                     std::move(load), parent)
{
}

void TfrmQuoteList::setCustomer(const QString& customer)
{
    // The dates passed in are ignored, and the list depends only on the customer.
    setStatement([customer](const QDate&, const QDate&) { return lists::quotesOf(customer); });
}
