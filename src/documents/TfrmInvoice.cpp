/*
 * Issue (sale) window built on UiDocumentWindow. The constructor adds the till-receipt button and
 * its F9 and Shift+F9 keys, the customer and warehouse boxes and the list dialog, then passes the
 * top row to layOutStockDocument. The other methods are overrides that the base calls: they load,
 * clear and lock the header fields, store edited lines through DeliveryDocument, and aim the
 * shared picker at "INVOICE". customerId_ is the state they share: it is set by the customer
 * lookup or a loaded record, reset by clearHeader, and read by header() and historyOf.
 */
#include "TfrmInvoice.h"
#include "UiAttempt.h"

#include "Choices.h"
#include "CommonTexts.h"
#include "DocumentParties.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "TfrmAddItemTo.h"
#include "TfrmCustomer.h"
#include "UiDocumentList.h"
#include "UiWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QShortcut>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Same order as gridTitles and lineColumns: seven columns.
enum Col { ColCode, ColName, ColUnit, ColQty, ColQtyOut, ColRate, ColValue };

DocumentWindowOptions invoiceOptions()
{
    DocumentWindowOptions o;
    o.objectName = QStringLiteral("frmInvoice");
    o.gridTitles = {DocumentTexts::maSanPham(), CommonTexts::tenSanPham(), CommonTexts::donViTinh(),
                    DocumentTexts::soLuongYeu(), DocumentTexts::soLuongThucXuat(), DocumentTexts::donGia(),
                    DocumentTexts::thanhTien()};
    o.nameColumn = ColName;
    o.historyCaption = DocumentTexts::timPhieuTruoc();
    o.noPartyMessage = DocumentTexts::chuaThayKhach();
    o.listCaption = DocumentTexts::danhSachPhieuXuat();
    o.deleteCaption = DocumentTexts::xoaPhieu();
    o.deleteQuestion = DocumentTexts::banCoChacXoa();
    o.returnKind = 1;
    o.anonymousParty = DocumentTexts::khachVangLai();
    o.numberField = QStringLiteral("InvoiceNo");
    o.partyField = QStringLiteral("CustomerName");
    o.addressField = QStringLiteral("CustomerAddress");
    o.dateField = QStringLiteral("InvoiceDate");
    return o;
}
}  // namespace

TfrmInvoice::TfrmInvoice(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiDocumentWindow(data, prompt, invoiceOptions(), parent), doc_(data)
{
    address_->setFixedHeight(48);
    // The till receipt: F9 on 80 mm paper, Shift+F9 on 58 mm.
    auto* till = new QPushButton(DocumentTexts::inPhieuTinhTien());
    till->setObjectName(QStringLiteral("btPhieuTinhTien"));
    till->setToolTip(DocumentTexts::phimPhieuTinhTien());
    // Inserted just before the bar's last widget.
    bar_->insertWidget(bar_->count() - 1, till);
    connect(till, &QPushButton::clicked, this, [this] { printTillReceipt(80); });
    // Structured bindings cannot be captured directly before C++20, hence the init-capture w =
    // width.
    for (const auto& [key, width] : {std::pair{QKeySequence(Qt::Key_F9), 80}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F9), 58}}) {
        auto* s = new QShortcut(key, this);
        // The keys work only while focus is inside this window.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, [this, w = width] { printTillReceipt(w); });
    }
    dbeMasothue_ = new QLineEdit;
    dbcheckNKSC_ = new QCheckBox(DocumentTexts::ghiSoDoanh());
    warehouse_ = new QComboBox;
    dbeLydoxuat_ = new QLineEdit;

    auto* customer = new QGroupBox;
    auto* cg = new QGridLayout(customer);
    cg->addWidget(new QLabel(DocumentTexts::khachHang()), 0, 0);
    cg->addWidget(party_, 0, 1);
    cg->addWidget(new QLabel(DocumentTexts::ngayCTu()), 0, 2);
    cg->addWidget(date_, 0, 3);
    cg->addWidget(new QLabel(CommonTexts::diaChiLabel()), 1, 0, Qt::AlignTop);
    cg->addWidget(address_, 1, 1, 2, 1);
    cg->addWidget(new QLabel(DocumentTexts::soCTu()), 1, 2);
    cg->addWidget(number_, 1, 3);
    cg->addWidget(btHistory_, 2, 3);
    cg->addWidget(new QLabel(DocumentTexts::maSoThueLabel()), 3, 0);
    cg->addWidget(dbeMasothue_, 3, 1);
    cg->addWidget(dbcheckNKSC_, 3, 2, 1, 2);
    cg->setColumnStretch(1, 1);
    auto* store = new QGroupBox(CommonTexts::xuatKho());
    auto* kg = new QGridLayout(store);
    kg->addWidget(new QLabel(DocumentTexts::khoXuat()), 0, 0);
    kg->addWidget(warehouse_, 0, 1);
    kg->addWidget(new QLabel(DocumentTexts::lyDo()), 1, 0);
    kg->addWidget(dbeLydoxuat_, 1, 1);
    kg->setColumnStretch(1, 1);
    kg->setRowStretch(2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(customer, 3);
    top->addWidget(store, 2);

    layOutStockDocument(DocumentTexts::xuatKhoBan(), top,
                        DocumentTexts::huongDanPhieuXuat(),
                        DocumentTexts::tongTienHang());

    invoiceList_ = new TfrmInvoiceList(data_, prompt_, [this](int id) { loadIssue(id); }, this);
    connectLineButtons();
    setEntry(false);
}

QStringList TfrmInvoice::partyNames() { return choices::activeCustomerNames(data_); }

void TfrmInvoice::newParty()
{
    TfrmNewCustomer editor(data_, prompt_, this);
    editor.setEditMode(QStringLiteral("INSERT"));
    editor.exec();
}

// Nothing happens while filling_ is set. Otherwise the address is cleared on every change, and the
// customer is looked up only for non-empty text while the window is visible.
void TfrmInvoice::partyTextChanged(const QString& text)
{
    if (filling_)
        return;
    address_->clear();
    if (text.isEmpty() || !isVisible())
        return;
    // Errors from the lookup go to the prompt; the total is refreshed either way.
    attempt(prompt_, [&] {
        const PartyInfo customer = parties::customer(data_, text);
        address_->setPlainText(customer.address);
        // A typed tax code is kept when the customer has none on file.
        if (!customer.taxCode.isEmpty())
            dbeMasothue_->setText(customer.taxCode);
        customerId_ = customer.id;
    });
    showTotal();
}

// A cleared header forgets the customer and ticks the revenue box again.
void TfrmInvoice::clearHeader()
{
    customerId_ = 0;
    dbeMasothue_->clear();
    dbeLydoxuat_->clear();
    dbcheckNKSC_->setChecked(true);
}

void TfrmInvoice::setHeaderEntry(bool entry)
{
    dbcheckNKSC_->setEnabled(entry);
    for (QLineEdit* e : {dbeMasothue_, dbeLydoxuat_})
        e->setReadOnly(!entry);
}

// GhiNhanDoanhThu is read as an integer; any non-zero value ticks the box.
void TfrmInvoice::loadHeader(const QSqlRecord& r)
{
    customerId_ = r.value(QStringLiteral("CustomerID")).toInt();
    dbeMasothue_->setText(r.value(QStringLiteral("Masothue")).toString());
    dbeLydoxuat_->setText(r.value(QStringLiteral("LyDoXuat")).toString());
    dbcheckNKSC_->setChecked(r.value(QStringLiteral("GhiNhanDoanhThu")).toInt() != 0);
}

QList<docui::LineColumn> TfrmInvoice::lineColumns() const
{
    using docui::LineColumn;
    // One entry per Col, in the same order.
    return {{"ProductCode", LineColumn::Text, false}, {"ProductName", LineColumn::Text, false}, {"Dvt", LineColumn::Text, true},
            {"Qty_Invoice", LineColumn::Number, true}, {"Qty_Kho", LineColumn::Number, true},    {"Rate", LineColumn::Number, true},
            {"TongGT_XuatKho", LineColumn::Number, true}};
}

// storeLine reads figures in this order: quantity asked, quantity issued, rate, value.
QList<int> TfrmInvoice::figureColumns() const { return {ColQty, ColQtyOut, ColRate, ColValue}; }

void TfrmInvoice::storeLine(int row, int lineId, int column, const QList<double>& figures)
{
    // A value typed into "Thành tiền" stands; any other committed change recomputes it.
    const std::optional<double> typed = column == ColValue ? std::optional<double>(figures[3]) : std::nullopt;
    doc_.updateLine(lineId, lines_->item(row, ColUnit)->text(), figures[0], figures[1], figures[2], typed);
    const QList<int> cols = figureColumns();
    for (int i = 0; i < 3; ++i)
        lines_->item(row, cols[i])->setText(fmt::number(figures[i]));
    // For example, 3 issued at 10000 shows 30000 unless the value itself was typed.
    lines_->item(row, ColValue)->setText(fmt::number(typed.value_or(figures[1] * figures[2])));
}

void TfrmInvoice::fillTillReceipt(rpt::Report& report, int id, int widthMm) { doc_.fillTillReceipt(report, id, widthMm); }

void TfrmInvoice::aimPicker(int id)
{
    // The handler takes the figures from PickedItem, adds the line to this issue and reloads the
    // grid; the warehouse id lets the picker show that warehouse's stock.
    picker_->setTarget(
        QStringLiteral("INVOICE"),
        [this, id](const PickedItem& item) {
            const PickedItem::Figures f = item.figures();
            doc_.addProduct(id, item.productId, f.qty, f.stockQty, f.price, f.stockValue, item.unit);
            loadLines();
        },
        warehouseId());
}

// Gathers the header from the widgets as they are now, including the remembered customer id.
DeliveryHeader TfrmInvoice::header() const
{
    DeliveryHeader h;
    h.customer = party_->currentText();
    h.customerId = customerId_;
    h.address = address_->toPlainText();
    h.taxCode = dbeMasothue_->text();
    h.date = date_->date();
    h.number = number_->text();
    h.khoId = warehouseId();
    h.khoName = warehouse_->currentText();
    h.reason = dbeLydoxuat_->text();
    h.sourceDocuments = sourceDocuments_->text();
    h.revenue = dbcheckNKSC_->isChecked();
    return h;
}

bool TfrmInvoice::saveHeader(bool editing)
{
    return docui::saveDocument(doc_, id(), header(), editing, prompt_, saveQuestion(DocumentTexts::banMuonLuu()), this,
                               [this, editing] { closedQuarterRefused(editing); });
}

// The party text is not used; the remembered id is copied at call time so a later clear cannot
// change whose history opens.
std::function<void()> TfrmInvoice::historyOf(const QString&)
{
    // The customer is taken now: ending an entry without lines clears the window.
    const int customer = customerId_;
    return [this, customer] {
        invoiceList_->setScope(QStringLiteral("KH"), customer);
        invoiceList_->exec();
    };
}

// The full list is opened with scope "TC" and no customer.
void TfrmInvoice::openList()
{
    invoiceList_->setScope(QStringLiteral("TC"), 0);
    invoiceList_->exec();
}
