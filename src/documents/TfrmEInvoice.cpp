/*
 * Shows one e-invoice before it is written as a receipt, and writes it when the user confirms. The
 * constructor asks EInvoiceImport for a plan once, and that plan decides everything shown: the
 * header facts, one grid row per planned line, and whether the invoice adjusts an earlier receipt.
 * An adjusting invoice locks the product boxes and the warehouse and hides the group and
 * sale-price columns. btNhapClick asks its confirmations, then gathers each row's choices in row
 * order into EInvoiceImportOptions and calls import. The outcome stays in result_ for the opener,
 * and the cell widgets are found again by column through productBox, groupBox and priceBox.
 */
#include "TfrmEInvoice.h"

#include "Choices.h"
#include "CommonTexts.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "UiDocumentParts.h"
#include "UiWidgets.h"
#include "Vouchers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Same order as the header labels set on the grid; ColSalePrice + 1 gives the column count of 13.
enum Col { ColCode, ColName, ColUnit, ColQty, ColPrice, ColAmount, ColDiscount, ColVat, ColStock, ColHow, ColProduct, ColGroup, ColSalePrice };
}

// Row 0 holds key 0, and each later row holds a choice's id under Qt::UserRole, so two products
// give keys 0, id1, id2. The model has the dialog as parent, so many combo boxes can share it and
// it is deleted with the dialog.
QStandardItemModel* TfrmEInvoice::choiceModel(const QString& none, const QList<choices::Choice>& choices)
{
    auto* model = new QStandardItemModel(this);
    auto* first = new QStandardItem(none);
    first->setData(0, Qt::UserRole);
    model->appendRow(first);
    for (const choices::Choice& c : choices) {
        auto* item = new QStandardItem(c.text);
        item->setData(c.id, Qt::UserRole);
        model->appendRow(item);
    }
    return model;
}

TfrmEInvoice::TfrmEInvoice(Tdata& data, Prompt& prompt, einvoice::Invoice invoice, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), invoice_(std::move(invoice))
{
    setObjectName(QStringLiteral("frmEInvoice"));
    setWindowTitle(DocumentTexts::nhapHoaDonDienTu());
    // The plan is computed before any widget because the row count, the adjusting state and the
    // services row all depend on it.
    plan_ = EInvoiceImport(data_).plan(invoice_);

    auto* form = new QFormLayout;
    form->addRow(DocumentTexts::hoaDon(), new QLabel(DocumentTexts::ngay()
                                                             .arg(invoice_.reference(), invoice_.title.isEmpty() ? DocumentTexts::hoaDonChu()
                                                                                                                 : invoice_.title,
                                                                  fmt::date(invoice_.date))));
    // Says whether the seller is not yet known or names the supplier the plan matched.
    form->addRow(DocumentTexts::nguoiBan(),
                 new QLabel(DocumentTexts::maSoThue()
                                .arg(invoice_.seller.name, invoice_.seller.taxCode,
                                     plan_.newSupplier ? DocumentTexts::chuaCoTrong()
                                                       : DocumentTexts::nhaCungCapTrong().arg(plan_.supplier))));
    // The buyer's tax code is appended only when the invoice carries one.
    form->addRow(DocumentTexts::nguoiMua(), new QLabel(QStringLiteral("%1%2").arg(
                                                   invoice_.buyer.name,
                                                   invoice_.buyer.taxCode.isEmpty() ? QString()
                                                                                    : DocumentTexts::maSoThue2().arg(invoice_.buyer.taxCode))));
    form->addRow(DocumentTexts::chuKyMa(),
                 new QLabel(QStringLiteral("%1; %2")
                                .arg(invoice_.sellerSigned ? DocumentTexts::coChuKy()
                                                           : CommonTexts::khongCoChuKyNguoiBan(),
                                     invoice_.authorityCode.isEmpty() ? DocumentTexts::khongCoMa()
                                                                      : DocumentTexts::maCuaCo().arg(invoice_.authorityCode))));
    form->addRow(DocumentTexts::tongTienThanh(), new QLabel(DocumentTexts::dong().arg(fmt::amount(invoice_.payable))));
    warehouse_ = new QComboBox;
    docui::fillWarehouses(warehouse_, data_);
    form->addRow(DocumentTexts::khoNhapLabel(), warehouse_);

    // One list of products for every line's box, one of groups for the new products' boxes.
    QStandardItemModel* products = choiceModel(DocumentTexts::chonTaoSanPhamMoi(), choices::products(data_));
    QStandardItemModel* groups = choiceModel(DocumentTexts::khongNhom(), choices::categories(data_));

    // The invoice counts as adjusting whenever the plan has adjustment text.
    const bool adjusting = !plan_.adjusts.isEmpty();
    grid_ = new QTableWidget(int(plan_.lines.size()), ColSalePrice + 1);
    grid_->setHorizontalHeaderLabels({DocumentTexts::maHangNcc(), DocumentTexts::tenHangTren(), DocumentTexts::dvt(),
                                      DocumentTexts::soLuong(), DocumentTexts::donGia(), DocumentTexts::thanhTien(),
                                      DocumentTexts::chietKhau(), CommonTexts::thueGtgt(), DocumentTexts::giaTriNhapKho(),
                                      DocumentTexts::timThayTheo(), DocumentTexts::sanPhamTrong(), DocumentTexts::nhomHang(),
                                      DocumentTexts::giaBan()});
    grid_->verticalHeader()->hide();
    // The items cannot be edited; only the cell widgets in the last three columns take input.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < plan_.lines.size(); ++r) {
        const EInvoiceMatch& m = plan_.lines[r];
        // Figures are right-aligned; text cells keep the default alignment.
        const auto cell = [&](int col, const QString& text, bool number = false) {
            auto* item = new QTableWidgetItem(text);
            if (number)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, col, item);
        };
        cell(ColCode, m.line.code);
        cell(ColName, m.line.promotion ? m.line.name + DocumentTexts::khuyenMai() : m.line.name);
        cell(ColUnit, m.line.unit);
        cell(ColQty, fmt::number(m.line.qty), true);
        cell(ColPrice, fmt::number(m.line.price), true);
        cell(ColAmount, fmt::amount(m.line.amount), true);
        // A zero discount leaves the cell blank rather than showing 0.
        cell(ColDiscount, m.line.discount ? fmt::amount(m.line.discount) : QString(), true);
        cell(ColVat, fmt::amount(m.line.vat), true);
        cell(ColStock, fmt::amount(m.line.stockValue), true);
        // A line without a matched product shows the new-product text instead of how it was
        // matched.
        cell(ColHow, m.productId ? m.how : DocumentTexts::sanPhamMoiChu());
        auto* box = new QComboBox;
        box->setModel(products);
        // findData gives -1 when the id is not in the list, and std::max turns that into row 0,
        // the create entry; an id of 0 finds row 0 directly.
        box->setCurrentIndex(std::max(0, box->findData(m.productId, Qt::UserRole)));
        box->setEnabled(!adjusting);  // an adjustment changes the receipt's own line
        grid_->setCellWidget(r, ColProduct, box);
        // Adjusting rows get no group or price widget, so groupBox(r) and priceBox(r) return null
        // for them, which btNhapClick uses to skip those rows.
        if (adjusting)
            continue;
        // What a new product gets, seen and changed before anything is written.
        auto* group = new QComboBox;
        group->setModel(groups);
        grid_->setCellWidget(r, ColGroup, group);
        auto* price = new QLineEdit;
        price->setAlignment(Qt::AlignRight);
        grid_->setCellWidget(r, ColSalePrice, price);
        // A new product's suggestions to change; the matched product's own, to see; nothing for another.
        const auto follow = [box, group, price, m] {
            const int chosen = box->currentData(Qt::UserRole).toInt();
            const bool fresh = chosen == 0, matched = chosen == m.productId;
            // Create (0) shows the plan's suggested group, the matched product shows its own
            // group, and any other product shows key 0. For example, with m.productId 42: choosing
            // 42 gives productGroupId, and choosing 57 gives the none entry, disabled.
            group->setCurrentIndex(std::max(0, group->findData(fresh ? m.groupId : matched ? m.productGroupId : 0, Qt::UserRole)));
            price->setText(fresh ? fmt::amount(m.salePrice) : matched ? fmt::amount(m.productPrice) : QString());
            group->setEnabled(fresh);
            price->setEnabled(fresh);
        };
        // Run once to seed the row before it is connected to later changes.
        follow();
        connect(box, &QComboBox::currentIndexChanged, this, follow);
    }
    grid_->resizeColumnsToContents();
    // Widths fitted to the contents are raised to a minimum so the combo boxes and the price field
    // stay usable.
    grid_->setColumnWidth(ColProduct, std::max(grid_->columnWidth(ColProduct), 230));
    grid_->setColumnWidth(ColGroup, std::max(grid_->columnWidth(ColGroup), 130));
    grid_->setColumnWidth(ColSalePrice, std::max(grid_->columnWidth(ColSalePrice), 90));
    warehouse_->setEnabled(!adjusting);  // the adjusted receipt keeps its warehouse
    grid_->setColumnHidden(ColGroup, adjusting);
    grid_->setColumnHidden(ColSalePrice, adjusting);
    grid_->horizontalHeader()->setStretchLastSection(true);

    // The lines that are not goods are said before anything is written.
    QString noteText = adjusting ? DocumentTexts::dieuChinhPhieu().arg(plan_.decrease ? DocumentTexts::dieuChinhGiam() : DocumentTexts::dieuChinhTang(),
                                                                       plan_.adjusts,
                                                                       plan_.decrease ? DocumentTexts::giamSoLuongTraLai() : QString())
                                 : DocumentTexts::giaTriNhapKhoCua();
    // Each line the plan left out of the goods is listed on its own line of the note.
    for (const QString& l : plan_.leftOut)
        noteText += u'\n' + l;
    auto* note = new QLabel(noteText);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
    auto* nhap = new QPushButton(DocumentTexts::nhap());
    auto* boQua = new QPushButton(CommonTexts::boQua());
    // Neither button becomes the dialog's default, so Enter pressed in a price field does not
    // press one.
    nhap->setAutoDefault(false);
    boQua->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(nhap);
    buttons->addWidget(boQua);

    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(DocumentTexts::nhapHoaDonDienTu()));
    v->addLayout(form);
    v->addWidget(grid_, 1);
    v->addWidget(note);
    // Without services, both pointers stay null; the getters expose that and btNhapClick checks
    // it.
    if (plan_.servicesTotal > 0) {
        // The services left out of the stock may be paid as a cost at once.
        servicesAsPayment_ = new QCheckBox(DocumentTexts::ghiDichVu());
        serviceReason_ = new QComboBox;
        for (const QString& r : Vouchers(data_, Vouchers::Side::Chi).costReasons())
            serviceReason_->addItem(r);
        // The last cost reason is preselected.
        serviceReason_->setCurrentIndex(serviceReason_->count() - 1);  // "Chi phí khác", where transport and fees go
        // The reason stays disabled until the box is ticked.
        serviceReason_->setEnabled(false);
        connect(servicesAsPayment_, &QCheckBox::toggled, serviceReason_, &QWidget::setEnabled);
        auto* row = new QHBoxLayout;
        row->addWidget(servicesAsPayment_);
        row->addWidget(serviceReason_, 1);
        v->addLayout(row);
    }
    v->addLayout(buttons);
    connect(nhap, &QPushButton::clicked, this, &TfrmEInvoice::btNhapClick);
    connect(boQua, &QPushButton::clicked, this, &QDialog::reject);
    resize(1340, 560);
}

QComboBox* TfrmEInvoice::productBox(int line) const { return qobject_cast<QComboBox*>(grid_->cellWidget(line, ColProduct)); }
QComboBox* TfrmEInvoice::groupBox(int line) const { return qobject_cast<QComboBox*>(grid_->cellWidget(line, ColGroup)); }
QLineEdit* TfrmEInvoice::priceBox(int line) const { return qobject_cast<QLineEdit*>(grid_->cellWidget(line, ColSalePrice)); }

// Each question comes before anything is written; any refusal returns with nothing imported and
// the dialog still open.
void TfrmEInvoice::btNhapClick()
{
    EInvoiceImportOptions o;
    o.khoId = warehouse_->currentData().toInt();
    // When the invoice names another buyer, the import is allowed only after a yes, and anyBuyer
    // carries that consent.
    if (!plan_.otherBuyer.isEmpty()) {
        if (!prompt_.confirm(DocumentTexts::hoaDonNay()
                                 .arg(plan_.otherBuyer)))
            return;
        o.anyBuyer = true;
    }
    if (plan_.newSupplier &&
        !prompt_.confirm(DocumentTexts::nguoiBanChua()
                             .arg(invoice_.seller.name)))
        return;
    // A replacing invoice takes the place of the receipt of the one it replaces: asked first.
    if (!plan_.replaces.isEmpty()) {
        if (!prompt_.confirm(DocumentTexts::hoiThayThe().arg(invoice_.reference(), plan_.replaces)))
            return;
        o.replace = true;
    }
    // products gets one entry per row in row order. groups and prices get entries only for rows
    // that have the extra widgets, so they stay empty for an adjusting invoice.
    for (int r = 0; r < plan_.lines.size(); ++r) {
        o.products << productBox(r)->currentData(Qt::UserRole).toInt();
        if (!groupBox(r))
            continue;
        o.groups << groupBox(r)->currentData(Qt::UserRole).toInt();
        const auto price = fmt::parseAmount(priceBox(r)->text());
        // The price is checked only for a line that creates a product. For example, "abc" on such
        // a line shows the error, focuses the field and writes nothing, while on a matched line it
        // becomes 0 through value_or.
        if (o.products.last() == 0 && (!price || *price < 0 || !fmt::isAmountInRange(*price))) {
            prompt_.error(fmt::notANumber(DocumentTexts::giaBan(), priceBox(r)->text()));
            priceBox(r)->setFocus();
            return;
        }
        o.prices << price.value_or(0);
    }
    // serviceReason stays empty unless the services row exists and is ticked.
    if (servicesAsPayment_ && servicesAsPayment_->isChecked())
        o.serviceReason = serviceReason_->currentText();
    try {
        result_ = EInvoiceImport(data_).import(invoice_, o);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    // The message is empty when the result was neither adjusted nor given a purchase id.
    QString said = result_.adjusted ? DocumentTexts::daDieuChinh().arg(result_.number, invoice_.reference(), fmt::amount(result_.total))
                   : result_.purchaseId ? DocumentTexts::daNhapHoa().arg(invoice_.reference(), result_.number, fmt::amount(result_.total))
                                        : QString();
    // The voucher sentence gets a newline separator only when something was already said.
    if (!result_.voucher.isEmpty())
        said += (said.isEmpty() ? QString() : QStringLiteral("\n")) +
                DocumentTexts::daGhiPhieuChi().arg(fmt::amount(result_.services), result_.voucher, o.serviceReason);
    if (!result_.newProducts.isEmpty())
        said += DocumentTexts::sanPhamMoi().arg(result_.newProducts.join(QStringLiteral(", ")));
    for (const QString& w : result_.warnings)
        said += u'\n' + w;
    prompt_.info(said);
    // result_ is kept after accept so the opener can read the purchase id through result().
    accept();
}
