/*
 * Receipt (purchase) window built on UiDocumentWindow. It adds deliverer and reason fields, a
 * purchase list, and an e-invoice button whose file chooser is kept as a function member. It
 * follows the same hooks as the issue window, except that storeLine writes back the amount,
 * discount, VAT and stock value that PurchaseDocument computes. btEInvoiceClick runs each invoice
 * in the chosen files through TfrmEInvoice one at a time, then loads the last receipt imported.
 */
#include "TfrmPurchase.h"
#include "UiFolders.h"
#include "UiAttempt.h"

#include "Choices.h"
#include "CommonTexts.h"
#include "DocumentParties.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "TfrmAddItemTo.h"
#include "TfrmEInvoice.h"
#include "TfrmSupplier.h"
#include "UiDocumentList.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
// Same order as gridTitles and lineColumns: ten columns.
enum Col { ColCode, ColName, ColUnit, ColQty, ColQtyIn, ColRate, ColAmount, ColDiscount, ColVat, ColValue };

DocumentWindowOptions purchaseOptions()
{
    DocumentWindowOptions o;
    o.objectName = QStringLiteral("frmPurchase");
    o.gridTitles = {DocumentTexts::maSanPham(), CommonTexts::tenSanPham(), CommonTexts::donViTinh(),
                    DocumentTexts::soLuongTheoC(), DocumentTexts::soLuongThucNhap(), DocumentTexts::donGia(),
                    DocumentTexts::thanhTien(), DocumentTexts::chietKhau(), CommonTexts::thueGtgt(), DocumentTexts::giaTriNhapKho()};
    o.nameColumn = ColName;
    o.historyCaption = DocumentTexts::timPhieuNhap();
    o.noPartyMessage = CommonTexts::hayChonNha();
    o.listCaption = DocumentTexts::danhSachPhieuNhapKho();
    o.deleteCaption = DocumentTexts::xoaDonHang();
    o.deleteQuestion = DocumentTexts::banCoChacXoa();
    o.returnKind = 2;
    o.anonymousParty = DocumentTexts::voDanh();
    o.numberField = QStringLiteral("PONo");
    o.partyField = QStringLiteral("SupplierName");
    o.addressField = QStringLiteral("SupplierAddress");
    o.dateField = QStringLiteral("PurchaseDate");
    return o;
}
}  // namespace

TfrmPurchase::TfrmPurchase(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiDocumentWindow(data, prompt, purchaseOptions(), parent), doc_(data)
{
    address_->setFixedHeight(56);
    warehouse_ = new QComboBox;
    dbeNguoiGiao_ = new QLineEdit;
    dbeLydonhap_ = new QLineEdit;

    auto* supplier = new QGroupBox;
    auto* sg = new QGridLayout(supplier);
    sg->addWidget(new QLabel(DocumentTexts::nhaCungCapLabel()), 0, 0);
    sg->addWidget(party_, 0, 1);
    sg->addWidget(new QLabel(CommonTexts::ngayChungTu()), 0, 2);
    sg->addWidget(date_, 0, 3);
    sg->addWidget(new QLabel(CommonTexts::diaChiLabel()), 1, 0, Qt::AlignTop);
    sg->addWidget(address_, 1, 1, 2, 1);
    sg->addWidget(new QLabel(CommonTexts::soChungTuLabel()), 1, 2);
    sg->addWidget(number_, 1, 3);
    sg->addWidget(btHistory_, 2, 3);
    sg->setColumnStretch(1, 1);
    auto* store = new QGroupBox(CommonTexts::nhapKho());
    auto* kg = new QGridLayout(store);
    kg->addWidget(new QLabel(DocumentTexts::khoNhap()), 0, 0);
    kg->addWidget(warehouse_, 0, 1);
    kg->addWidget(new QLabel(DocumentTexts::nguoiGiao()), 1, 0);
    kg->addWidget(dbeNguoiGiao_, 1, 1);
    kg->addWidget(new QLabel(DocumentTexts::lyDoNhap()), 2, 0);
    kg->addWidget(dbeLydonhap_, 2, 1);
    kg->setColumnStretch(1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(supplier, 3);
    top->addWidget(store, 2);

    layOutStockDocument(CommonTexts::nhapKho(), top,
                        DocumentTexts::huongDanPhieuNhap(),
                        DocumentTexts::tongSoTien());

    purchaseList_ = new TfrmPurchaseList(data_, prompt_, [this](int id) { loadReceipt(id); }, this);
    btEInvoice_ = new QPushButton(DocumentTexts::nhapTuHddt());
    btEInvoice_->setToolTip(DocumentTexts::nhapHoaDonDienTuTep());
    bar_->insertWidget(bar_->count() - 1, btEInvoice_);
    connect(btEInvoice_, &QPushButton::clicked, this, &TfrmPurchase::btEInvoiceClick);
    // Kept as a member that btEInvoiceClick calls. The folder of the first file is remembered only
    // when at least one file was chosen.
    fileChooser_ = [this] {
        const QStringList files = QFileDialog::getOpenFileNames(this, DocumentTexts::chonHoaDon(),
                                                                folders::start(QStringLiteral("einvoiceFolder")),
                                                                DocumentTexts::hoaDonDienTuXml());
        if (!files.isEmpty())
            folders::remember(QStringLiteral("einvoiceFolder"), files.first());
        return files;
    };
    connectLineButtons();
    setEntry(false);
}

QStringList TfrmPurchase::partyNames() { return choices::activeSupplierNames(data_); }

void TfrmPurchase::newParty()
{
    TfrmNewSupplier editor(data_, prompt_, this);
    editor.setEditMode(QStringLiteral("INSERT"));
    editor.exec();
}

void TfrmPurchase::partyTextChanged(const QString& text)
{
    // Both guards return before any widget is touched.
    if (filling_ || !isVisible())
        return;
    // Empty text clears the address and deliverer and disables the history button.
    if (text.isEmpty()) {
        address_->clear();
        dbeNguoiGiao_->clear();
        btHistory_->setEnabled(false);
        return;
    }
    attempt(prompt_, [&] {
        const PartyInfo supplier = parties::supplier(data_, text);
        // The deliverer takes the supplier's name only when the supplier is found; the address is
        // set either way.
        if (supplier.found)
            dbeNguoiGiao_->setText(text);
        address_->setPlainText(supplier.block());
        btHistory_->setEnabled(true);
    });
}

void TfrmPurchase::clearHeader()
{
    dbeNguoiGiao_->clear();
    dbeLydonhap_->clear();
    btHistory_->setEnabled(false);
}

void TfrmPurchase::setHeaderEntry(bool entry)
{
    // Importing is allowed only outside entry; btEInvoiceClick checks this again.
    btEInvoice_->setEnabled(!entry);
    for (QLineEdit* e : {dbeNguoiGiao_, dbeLydonhap_})
        e->setReadOnly(!entry);
}

void TfrmPurchase::loadHeader(const QSqlRecord& r)
{
    dbeNguoiGiao_->setText(r.value(QStringLiteral("NguoiGiaoHang")).toString());
    dbeLydonhap_->setText(r.value(QStringLiteral("LyDoNhap")).toString());
    btHistory_->setEnabled(true);
}

QList<docui::LineColumn> TfrmPurchase::lineColumns() const
{
    using docui::LineColumn;
    return {{"ProductCode", LineColumn::Text, false}, {"ProductName", LineColumn::Text, false}, {"UnitName", LineColumn::Text, true},
            {"Qty", LineColumn::Number, true},        {"Qty_NhapKHo", LineColumn::Number, true}, {"Rate", LineColumn::Number, true},
            {"SubTotal", LineColumn::Amount, false},  {"ChietKhau", LineColumn::Amount, false}, {"TaxAmount", LineColumn::Amount, false},
            {"GiaTriNhapKho", LineColumn::Amount, false}};
}

// Only three figures are editable; the column argument of storeLine is ignored.
QList<int> TfrmPurchase::figureColumns() const { return {ColQty, ColQtyIn, ColRate}; }

void TfrmPurchase::storeLine(int row, int lineId, int, const QList<double>& figures)
{
    // The amount, discount, VAT and stock value come back from the document and replace what the
    // row showed.
    const PurchaseDocument::LineFigures f = doc_.updateLine(lineId, lines_->item(row, ColUnit)->text(), figures[0], figures[1], figures[2]);
    const QList<int> cols = figureColumns();
    for (int i = 0; i < 3; ++i)
        lines_->item(row, cols[i])->setText(fmt::number(figures[i]));
    lines_->item(row, ColAmount)->setText(fmt::amount(f.amount));
    lines_->item(row, ColDiscount)->setText(fmt::amount(f.discount));
    lines_->item(row, ColVat)->setText(fmt::amount(f.vat));
    lines_->item(row, ColValue)->setText(fmt::amount(f.value));
}

void TfrmPurchase::aimPicker(int id)
{
    picker_->setTarget(
        QStringLiteral("PURCHASE"),
        [this, id](const PickedItem& item) {
            // Unlike the issue window, this takes the picked item's fields directly rather than
            // through figures().
            doc_.addProduct(id, item.name, item.unit, item.qty, item.stockQty, item.price, item.stockValue);
            loadLines();
        },
        warehouseId());
}

PurchaseHeader TfrmPurchase::header() const
{
    PurchaseHeader h;
    h.supplier = party_->currentText();
    h.address = address_->toPlainText();
    h.date = date_->date();
    h.number = number_->text();
    h.khoId = warehouseId();
    h.khoName = warehouse_->currentText();
    h.deliverer = dbeNguoiGiao_->text();
    h.reason = dbeLydonhap_->text();
    h.sourceDocuments = sourceDocuments_->text();
    return h;
}

bool TfrmPurchase::saveHeader(bool editing)
{
    return docui::saveDocument(doc_, id(), header(), editing, prompt_, saveQuestion(DocumentTexts::banCoChacLuu()), this,
                               [this, editing] { closedQuarterRefused(editing); });
}

std::function<void()> TfrmPurchase::historyOf(const QString& party)
{
    // The party name is copied into the lambda and used as the list's scope with an empty scope
    // code.
    return [this, party] {
        purchaseList_->setScope(QString(), party);
        purchaseList_->exec();
    };
}

void TfrmPurchase::openList()
{
    // The full list is opened with scope "TC" and no supplier.
    purchaseList_->setScope(QStringLiteral("TC"), QString());
    purchaseList_->exec();
}

void TfrmPurchase::btEInvoiceClick()
{
    if (!btEInvoice_->isEnabled())
        return;
    int last = 0;
    // One chosen path can yield several invoice files, and each is handled in turn.
    for (const QString& path : fileChooser_()) {
        for (const einvoice::InvoiceFile& file : einvoice::invoiceFiles(path)) {
            try {
                const einvoice::Invoice invoice = einvoice::read(file);
                // An invoice imported before is reported with its earlier receipt and skipped.
                if (const QString earlier = EInvoiceImport(data_).importedAs(invoice); !earlier.isEmpty()) {
                    prompt_.info(DocumentTexts::hoaDonDa().arg(file.name, invoice.reference(), earlier));
                    continue;
                }
                TfrmEInvoice dialog(data_, prompt_, invoice, this);
                // Each accepted dialog overwrites last, so a later accepted one with purchase id 0
                // leaves nothing to load.
                if (dialog.exec() == QDialog::Accepted)
                    last = dialog.result().purchaseId;
            } catch (const HkdError& e) {
                prompt_.error(DocumentTexts::khongNhapDuoc().arg(file.name, e.text()));
            }
        }
    }
    // The party list is reloaded so a supplier the import added can appear, then the receipt is
    // shown.
    if (last) {
        loadParties();
        loadReceipt(last);
    }
}
