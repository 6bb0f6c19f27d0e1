#include "TfrmEInvoice.h"

#include "Choices.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "UiDocumentParts.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
enum Col { ColCode, ColName, ColUnit, ColQty, ColPrice, ColAmount, ColVat, ColStock, ColHow, ColProduct };
}

TfrmEInvoice::TfrmEInvoice(Tdata& data, Prompt& prompt, einvoice::Invoice invoice, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), invoice_(std::move(invoice))
{
    setObjectName(QStringLiteral("frmEInvoice"));
    setWindowTitle(QStringLiteral("Nhập hóa đơn điện tử"));
    plan_ = EInvoiceImport(data_).plan(invoice_);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Hóa đơn:"), new QLabel(QStringLiteral("%1 (%2), ngày %3")
                                                             .arg(invoice_.reference(), invoice_.title.isEmpty() ? QStringLiteral("hóa đơn")
                                                                                                                 : invoice_.title,
                                                                  fmt::date(invoice_.date))));
    form->addRow(QStringLiteral("Người bán:"),
                 new QLabel(QStringLiteral("%1, mã số thuế %2 — %3")
                                .arg(invoice_.seller.name, invoice_.seller.taxCode,
                                     plan_.newSupplier ? QStringLiteral("chưa có trong danh mục, sẽ được thêm khi nhập")
                                                       : QStringLiteral("nhà cung cấp \"%1\" trong danh mục").arg(plan_.supplier))));
    form->addRow(QStringLiteral("Người mua:"), new QLabel(QStringLiteral("%1%2").arg(
                                                   invoice_.buyer.name,
                                                   invoice_.buyer.taxCode.isEmpty() ? QString()
                                                                                    : QStringLiteral(", mã số thuế %1").arg(invoice_.buyer.taxCode))));
    form->addRow(QStringLiteral("Chữ ký, mã CQT:"),
                 new QLabel(QStringLiteral("%1; %2")
                                .arg(invoice_.sellerSigned ? QStringLiteral("có chữ ký người bán (chương trình không kiểm tra chữ ký)")
                                                           : QStringLiteral("không có chữ ký người bán"),
                                     invoice_.authorityCode.isEmpty() ? QStringLiteral("không có mã của cơ quan thuế")
                                                                      : QStringLiteral("mã của cơ quan thuế %1").arg(invoice_.authorityCode))));
    form->addRow(QStringLiteral("Tổng tiền thanh toán:"), new QLabel(QStringLiteral("%1 đồng").arg(fmt::amount(invoice_.payable))));
    warehouse_ = new QComboBox;
    docui::fillWarehouses(warehouse_, data_);
    form->addRow(QStringLiteral("Kho nhập:"), warehouse_);

    // One list of products for every line's box.
    auto* products = new QStandardItemModel(this);
    auto* fresh = new QStandardItem(QStringLiteral("<< Tạo sản phẩm mới >>"));
    fresh->setData(0, Qt::UserRole);
    products->appendRow(fresh);
    for (const choices::Choice& c : choices::products(data_)) {
        auto* item = new QStandardItem(c.text);
        item->setData(c.id, Qt::UserRole);
        products->appendRow(item);
    }

    grid_ = new QTableWidget(int(plan_.lines.size()), ColProduct + 1);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Mã hàng NCC"), QStringLiteral("Tên hàng trên hóa đơn"), QStringLiteral("ĐVT"),
                                      QStringLiteral("Số lượng"), QStringLiteral("Đơn giá"), QStringLiteral("Thành tiền"),
                                      QStringLiteral("Thuế GTGT"), QStringLiteral("Giá trị nhập kho"), QStringLiteral("Tìm thấy theo"),
                                      QStringLiteral("Sản phẩm trong danh mục")});
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < plan_.lines.size(); ++r) {
        const EInvoiceMatch& m = plan_.lines[r];
        const auto cell = [&](int col, const QString& text, bool number = false) {
            auto* item = new QTableWidgetItem(text);
            if (number)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(r, col, item);
        };
        cell(ColCode, m.line.code);
        cell(ColName, m.line.promotion ? m.line.name + QStringLiteral(" (khuyến mại)") : m.line.name);
        cell(ColUnit, m.line.unit);
        cell(ColQty, fmt::number(m.line.qty), true);
        cell(ColPrice, fmt::number(m.line.price), true);
        cell(ColAmount, fmt::amount(m.line.amount), true);
        cell(ColVat, fmt::amount(m.line.vat), true);
        cell(ColStock, fmt::amount(m.line.stockValue), true);
        cell(ColHow, m.productId ? m.how : QStringLiteral("sản phẩm mới"));
        auto* box = new QComboBox;
        box->setModel(products);
        box->setCurrentIndex(std::max(0, box->findData(m.productId, Qt::UserRole)));
        grid_->setCellWidget(r, ColProduct, box);
    }
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(ColProduct, std::max(grid_->columnWidth(ColProduct), 280));
    grid_->horizontalHeader()->setStretchLastSection(true);

    auto* note = new QLabel(QStringLiteral("Giá trị nhập kho của mỗi dòng gồm cả thuế GTGT và phần chiết khấu của dòng đó "
                                           "(hộ kinh doanh nộp thuế theo doanh thu không được khấu trừ thuế GTGT đầu vào)."));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
    auto* nhap = new QPushButton(QStringLiteral("Nhập"));
    auto* boQua = new QPushButton(QStringLiteral("Bỏ qua"));
    nhap->setAutoDefault(false);
    boQua->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(nhap);
    buttons->addWidget(boQua);

    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(QStringLiteral("Nhập hóa đơn điện tử")));
    v->addLayout(form);
    v->addWidget(grid_, 1);
    v->addWidget(note);
    v->addLayout(buttons);
    connect(nhap, &QPushButton::clicked, this, &TfrmEInvoice::btNhapClick);
    connect(boQua, &QPushButton::clicked, this, &QDialog::reject);
    resize(1180, 560);
}

QComboBox* TfrmEInvoice::productBox(int line) const { return qobject_cast<QComboBox*>(grid_->cellWidget(line, ColProduct)); }

void TfrmEInvoice::btNhapClick()
{
    EInvoiceImportOptions o;
    o.khoId = warehouse_->currentData().toInt();
    if (!plan_.otherBuyer.isEmpty()) {
        if (!prompt_.confirm(QStringLiteral("Hóa đơn này lập cho mã số thuế %1, không phải mã số thuế của hộ kinh doanh. Vẫn nhập?")
                                 .arg(plan_.otherBuyer)))
            return;
        o.anyBuyer = true;
    }
    if (plan_.newSupplier &&
        !prompt_.confirm(QStringLiteral("Người bán \"%1\" chưa có trong danh mục nhà cung cấp. Thêm vào danh mục và nhập hóa đơn?")
                             .arg(invoice_.seller.name)))
        return;
    for (int r = 0; r < plan_.lines.size(); ++r)
        o.products << productBox(r)->currentData(Qt::UserRole).toInt();
    try {
        result_ = EInvoiceImport(data_).import(invoice_, o);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    QString said = QStringLiteral("Đã nhập hóa đơn %1 thành phiếu nhập kho %2 (%3 đồng).")
                       .arg(invoice_.reference(), result_.number, fmt::amount(result_.total));
    if (!result_.newProducts.isEmpty())
        said += QStringLiteral("\nSản phẩm mới: %1.").arg(result_.newProducts.join(QStringLiteral(", ")));
    prompt_.info(said);
    accept();
}
