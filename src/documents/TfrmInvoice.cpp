#include "TfrmInvoice.h"

#include "Errors.h"
#include "DocumentParties.h"
#include "Formats.h"
#include "Prompt.h"
#include "Report.h"
#include "Tdata.h"
#include "TfrmAddItemTo.h"
#include "TfrmCustomer.h"
#include "TfrmPreview.h"
#include "UiDocumentList.h"
#include "UiDocumentParts.h"
#include "UiWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using docui::addNew;
using docui::separator;

enum Col { ColCode, ColName, ColUnit, ColQty, ColQtyOut, ColRate, ColValue };
}  // namespace

TfrmInvoice::TfrmInvoice(Tdata& data, Prompt& prompt, QWidget* parent)
    : QWidget(parent), data_(data), prompt_(prompt), doc_(data)
{
    setObjectName(QStringLiteral("frmInvoice"));
    CboCustomer_ = new QComboBox;
    CboCustomer_->setEditable(true);
    CboCustomer_->setInsertPolicy(QComboBox::NoInsert);
    CboCustomer_->setMinimumWidth(300);
    MAddress_ = new QPlainTextEdit;
    MAddress_->setReadOnly(true);
    MAddress_->setFixedHeight(48);
    dbeMasothue_ = new QLineEdit;
    eDate_ = docui::dateBox();
    eInvoiceNo_ = new QLineEdit;
    eInvoiceNo_->setReadOnly(true);
    btCustomerTrans_ = new QPushButton(QStringLiteral("Tìm phiếu trước"));
    dbcheckNKSC_ = new QCheckBox(QStringLiteral("Ghi sổ doanh thu bán hàng"));
    dblkKhoNhap_ = new QComboBox;
    dbeLydoxuat_ = new QLineEdit;

    auto* customer = new QGroupBox;
    auto* cg = new QGridLayout(customer);
    cg->addWidget(new QLabel(QStringLiteral("Khách hàng:")), 0, 0);
    cg->addWidget(CboCustomer_, 0, 1);
    cg->addWidget(new QLabel(QStringLiteral("Ngày C.Từ:")), 0, 2);
    cg->addWidget(eDate_, 0, 3);
    cg->addWidget(new QLabel(QStringLiteral("Địa chỉ:")), 1, 0, Qt::AlignTop);
    cg->addWidget(MAddress_, 1, 1, 2, 1);
    cg->addWidget(new QLabel(QStringLiteral("Số C.từ:")), 1, 2);
    cg->addWidget(eInvoiceNo_, 1, 3);
    cg->addWidget(btCustomerTrans_, 2, 3);
    cg->addWidget(new QLabel(QStringLiteral("Mã số thuế:")), 3, 0);
    cg->addWidget(dbeMasothue_, 3, 1);
    cg->addWidget(dbcheckNKSC_, 3, 2, 1, 2);
    cg->setColumnStretch(1, 1);
    auto* store = new QGroupBox(QStringLiteral("Xuất kho"));
    auto* kg = new QGridLayout(store);
    kg->addWidget(new QLabel(QStringLiteral("Kho Xuất")), 0, 0);
    kg->addWidget(dblkKhoNhap_, 0, 1);
    kg->addWidget(new QLabel(QStringLiteral("Lý do")), 1, 0);
    kg->addWidget(dbeLydoxuat_, 1, 1);
    kg->setColumnStretch(1, 1);
    kg->setRowStretch(2, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(customer, 3);
    top->addWidget(store, 2);

    lines_ = new QStandardItemModel(this);
    grid_ = docui::makeLineGrid(lines_, {QStringLiteral("Mã sản phẩm"), QStringLiteral("Tên sản phẩm"), QStringLiteral("Đơn vị tính"),
                                         QStringLiteral("Số lượng yêu cầu"), QStringLiteral("Số lượng thực xuất"), QStringLiteral("Đơn giá"),
                                         QStringLiteral("Thành tiền")});
    auto* hints = docui::redHints(QStringLiteral("(1.Click chuột \"Thêm mới\")\n\n(2. Chọn khách hàng)\n\n(3. Chọn kho xuất)\n\n(4.Thêm sản phẩm\n"
                                          "vào phiếu xuất)\n\n(5. Lưu và in phiếu)"));
    auto* middle = new QHBoxLayout;
    middle->addWidget(hints);
    middle->addWidget(grid_, 1);

    const docui::TotalsArea under = docui::makeTotalsArea(QStringLiteral("Tổng tiền hàng"));
    btAddItem_ = under.addItem;
    btDelrow_ = under.delRow;
    eTongtienhang_ = under.total;
    dbeSoTienVBC_ = under.words;
    dbeSoCT_Goc_ = under.sourceDocuments;

    auto* bar = new QHBoxLayout;
    auto button = [bar](const QString& text) { return docui::barButton(bar, text); };
    btAdd_ = button(QStringLiteral("Thêm mới"));
    btSave_ = button(QStringLiteral("Lưu"));
    btEdit_ = button(QStringLiteral("Sửa"));
    btCancel_ = button(QStringLiteral("Bỏ qua"));
    btprint_ = button(QStringLiteral("In"));
    btDSDH_ = button(QStringLiteral("Danh sách Phiếu xuất kho"));
    btDel_ = button(QStringLiteral("Xóa Phiếu"));
    bar->addStretch();

    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(QStringLiteral("Xuất kho & Bán hàng")));
    v->addLayout(top);
    v->addLayout(middle, 1);
    v->addLayout(under.layout);
    v->addLayout(bar);

    picker_ = new TfrmAddItemTo(data_, prompt_, this);
    invoiceList_ = new TfrmInvoiceList(data_, prompt_, [this](int id) { loadIssue(id); }, this);

    connect(CboCustomer_, &QComboBox::activated, this, &TfrmInvoice::customerChosen);
    connect(CboCustomer_, &QComboBox::currentTextChanged, this, &TfrmInvoice::customerTextChanged);
    connect(btCustomerTrans_, &QPushButton::clicked, this, &TfrmInvoice::btCustomerTransClick);
    connect(btDSDH_, &QPushButton::clicked, this, &TfrmInvoice::btDSDHClick);
    connect(lines_, &QStandardItemModel::itemChanged, this, &TfrmInvoice::lineEdited);
    connect(btAddItem_, &QPushButton::clicked, this, &TfrmInvoice::btAddItemClick);
    connect(btDelrow_, &QPushButton::clicked, this, &TfrmInvoice::btDelrowClick);
    connect(btAdd_, &QPushButton::clicked, this, &TfrmInvoice::btAddClick);
    connect(btSave_, &QPushButton::clicked, this, &TfrmInvoice::btSaveClick);
    connect(btEdit_, &QPushButton::clicked, this, &TfrmInvoice::btEditClick);
    connect(btCancel_, &QPushButton::clicked, this, &TfrmInvoice::btCancelClick);
    connect(btprint_, &QPushButton::clicked, this, &TfrmInvoice::btprintClick);
    connect(btDel_, &QPushButton::clicked, this, &TfrmInvoice::btDelClick);
    setEntry(false);
}

void TfrmInvoice::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    try {
        docui::fillWarehouses(dblkKhoNhap_, data_);
    } catch (const HkdError& err) {
        prompt_.error(err.text());
    }
    loadCustomers();
    setEntry(false);
    clearWindow();
}

void TfrmInvoice::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    if (!leaveEntry()) {
        // An edit that could not be saved changes nothing.
        if (mode_ == QLatin1String("EDIT"))
            docui::restoreLines(doc_, deliveryId_, editLines_, prompt_);
        setEntry(false);
    }
    mode_.clear();
}

bool TfrmInvoice::leaveEntry()
{
    if (!btSave_->isEnabled())
        return true;
    bool hasLines = true;
    try {
        hasLines = deliveryId_ && doc_.lineCount(deliveryId_) > 0;
    } catch (const HkdError&) {
    }
    if (!hasLines) {
        btCancelClick();
        return true;
    }
    // Lines were entered: keep them, for a walk-in customer if none was chosen.
    if (CboCustomer_->currentText().trimmed().isEmpty())
        CboCustomer_->setCurrentText(QStringLiteral("Khách Vãng Lai"));
    return save();
}

void TfrmInvoice::loadCustomers()
{
    filling_ = true;
    try {
        docui::fillPartyBox(CboCustomer_, parties::activeCustomers(data_));
    } catch (const HkdError& e) {
        docui::fillPartyBox(CboCustomer_, {});
        prompt_.error(e.text());
    }
    filling_ = false;
}

void TfrmInvoice::customerChosen(int index)
{
    if (index == 1 && CboCustomer_->itemText(1) == addNew) {
        TfrmNewCustomer editor(data_, prompt_, this);
        editor.setEditMode(QStringLiteral("INSERT"));
        editor.exec();
        loadCustomers();
        customerTextChanged(QString());
    } else if (index == 2 && CboCustomer_->itemText(2) == separator) {
        CboCustomer_->setCurrentIndex(0);
        MAddress_->clear();
    }
}

void TfrmInvoice::customerTextChanged(const QString& text)
{
    if (filling_)
        return;
    MAddress_->clear();
    if (text.isEmpty() || !isVisible())
        return;
    try {
        const PartyInfo customer = parties::customer(data_, text);
        MAddress_->setPlainText(customer.address);
        if (!customer.taxCode.isEmpty())
            dbeMasothue_->setText(customer.taxCode);
        customerId_ = customer.id;
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    showTotal();
}

void TfrmInvoice::clearWindow()
{
    filling_ = true;
    deliveryId_ = 0;
    customerId_ = 0;
    CboCustomer_->setCurrentIndex(0);
    CboCustomer_->setEditText(QString());
    filling_ = false;
    MAddress_->clear();
    dbeMasothue_->clear();
    eDate_->setDate(QDate::currentDate());
    eInvoiceNo_->clear();
    dbeLydoxuat_->clear();
    dbeSoCT_Goc_->clear();
    dbcheckNKSC_->setChecked(true);
    dblkKhoNhap_->setCurrentIndex(0);
    loadLines();
}

void TfrmInvoice::setEntry(bool entry)
{
    for (QWidget* w : {static_cast<QWidget*>(btSave_), static_cast<QWidget*>(btCancel_), static_cast<QWidget*>(btAddItem_),
                       static_cast<QWidget*>(btDelrow_), static_cast<QWidget*>(CboCustomer_), static_cast<QWidget*>(eDate_),
                       static_cast<QWidget*>(dbcheckNKSC_), static_cast<QWidget*>(dblkKhoNhap_)})
        w->setEnabled(entry);
    for (QWidget* w : {static_cast<QWidget*>(btAdd_), static_cast<QWidget*>(btEdit_), static_cast<QWidget*>(btDel_),
                       static_cast<QWidget*>(btprint_), static_cast<QWidget*>(btDSDH_)})
        w->setEnabled(!entry);
    for (QLineEdit* e : {dbeMasothue_, dbeLydoxuat_, dbeSoCT_Goc_})
        e->setReadOnly(!entry);
    docui::setGridEditable(grid_, entry);
}

void TfrmInvoice::loadLines()
{
    filling_ = true;
    if (deliveryId_) {
        try {
            Query q = doc_.lines(deliveryId_);
            using docui::LineColumn;
            docui::fillLines(lines_, q,
                {{"ProductCode", LineColumn::Text, false}, {"ProductName", LineColumn::Text, false}, {"Dvt", LineColumn::Text, true},
                 {"Qty_Invoice", LineColumn::Number, true}, {"Qty_Kho", LineColumn::Number, true}, {"Rate", LineColumn::Number, true},
                 {"TongGT_XuatKho", LineColumn::Number, true}},
                "DeliveryItemID");
        } catch (const HkdError& e) {
            prompt_.error(e.text());
        }
    } else {
        lines_->removeRows(0, lines_->rowCount());
    }
    filling_ = false;
    docui::fitLineGrid(grid_, ColName);
    showTotal();
}

void TfrmInvoice::showTotal()
{
    try {
        docui::showTotal(eTongtienhang_, dbeSoTienVBC_, deliveryId_ && lines_->rowCount() > 0, deliveryId_ ? doc_.total(deliveryId_) : 0);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmInvoice::lineEdited(QStandardItem* item)
{
    if (filling_ || !deliveryId_)
        return;
    const int row = item->row();
    const int lineId = docui::lineId(lines_, row);
    const QList<int> cols{ColQty, ColQtyOut, ColRate, ColValue};
    const auto read = docui::readFigures(lines_, row, cols, prompt_);
    if (!read) {
        QTimer::singleShot(0, this, &TfrmInvoice::loadLines);
        return;
    }
    const QList<double>& figures = *read;
    // A value typed into "Thành tiền" stands; any other committed change recomputes it.
    const std::optional<double> typed = item->column() == ColValue ? std::optional<double>(figures[3]) : std::nullopt;
    try {
        doc_.updateLine(lineId, lines_->item(row, ColUnit)->text(), figures[0], figures[1], figures[2], typed);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        QTimer::singleShot(0, this, &TfrmInvoice::loadLines);
        return;
    }
    filling_ = true;
    for (int i = 0; i < 3; ++i)
        lines_->item(row, cols[i])->setText(fmt::number(figures[i]));
    lines_->item(row, ColValue)->setText(fmt::number(typed.value_or(figures[1] * figures[2])));
    filling_ = false;
    showTotal();
}

DeliveryHeader TfrmInvoice::header() const
{
    DeliveryHeader h;
    h.customer = CboCustomer_->currentText();
    h.customerId = customerId_;
    h.address = MAddress_->toPlainText();
    h.taxCode = dbeMasothue_->text();
    h.date = eDate_->date();
    h.number = eInvoiceNo_->text();
    h.khoId = dblkKhoNhap_->currentData().isValid() ? dblkKhoNhap_->currentData().toInt() : 1;
    h.khoName = dblkKhoNhap_->currentText();
    h.reason = dbeLydoxuat_->text();
    h.sourceDocuments = dbeSoCT_Goc_->text();
    h.revenue = dbcheckNKSC_->isChecked();
    return h;
}

void TfrmInvoice::btAddClick()
{
    clearWindow();
    try {
        deliveryId_ = doc_.create();
    } catch (const HkdError& e) {
        deliveryId_ = 0;
        docui::createFailed(prompt_, e);
        return;
    }
    eInvoiceNo_->setText(doc_.header(deliveryId_).value(QStringLiteral("InvoiceNo")).toString());
    dblkKhoNhap_->setCurrentIndex(std::max(0, dblkKhoNhap_->findData(1)));
    loadLines();
    setEntry(true);
    mode_ = QStringLiteral("INSERT");
    loadCustomers();
    CboCustomer_->setFocus();
}

void TfrmInvoice::btAddItemClick()
{
    if (!deliveryId_ || !btSave_->isEnabled())
        return;
    const int id = deliveryId_;
    picker_->setTarget(
        QStringLiteral("INVOICE"),
        [this, id](const PickedItem& item) {
            const PickedItem::Figures f = item.figures();
            doc_.addProduct(id, item.productId, f.qty, f.stockQty, f.price, f.stockValue, item.unit);
            loadLines();
        },
        dblkKhoNhap_->currentData().toInt());
    picker_->exec();
}

void TfrmInvoice::btDelrowClick()
{
    if (!btSave_->isEnabled())
        return;
    docui::deleteCurrentLine(grid_, lines_, prompt_, [this](int line) { doc_.deleteLine(line); });
    loadLines();
}

void TfrmInvoice::btSaveClick()
{
    if (btSave_->isEnabled())
        save();
}

bool TfrmInvoice::save()
{
    grid_->commitPending();
    const bool editing = mode_ == QLatin1String("EDIT");
    const bool saved = docui::saveDocument(doc_, deliveryId_, header(), editing, prompt_, QStringLiteral("Bạn muốn lưu hóa đơn này ?"), eInvoiceNo_, [this, editing] {
        btCancelClick();
        // A refused new document is replaced by a fresh one, unless the window is going away.
        if (!editing && isVisible())
            btAddClick();
    });
    if (!saved)
        return false;
    setEntry(false);
    mode_.clear();
    return true;
}

void TfrmInvoice::btCancelClick()
{
    if (!btSave_->isEnabled() || !deliveryId_)
        return;
    if (mode_ == QLatin1String("INSERT")) {
        try {
            doc_.cancelNew(deliveryId_);
        } catch (const HkdError& e) {
            prompt_.error(e.text());
        }
        clearWindow();
    } else if (mode_ == QLatin1String("EDIT")) {
        docui::restoreLines(doc_, deliveryId_, editLines_, prompt_);
        loadIssue(deliveryId_);
    } else {
        return;
    }
    setEntry(false);
}

void TfrmInvoice::btEditClick()
{
    if (!deliveryId_ || btSave_->isEnabled())
        return;
    try {
        doc_.checkEditable(eDate_->date());
        editLines_ = doc_.snapshot(deliveryId_);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    setEntry(true);
    mode_ = QStringLiteral("EDIT");
}

void TfrmInvoice::btDelClick()
{
    if (!deliveryId_ || btSave_->isEnabled())
        return;
    if (!prompt_.confirm(QStringLiteral("Bạn có chắc xóa đơn hàng này ?")))
        return;
    try {
        doc_.remove(deliveryId_, eDate_->date());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    loadCustomers();
    setEntry(false);
    clearWindow();
}

void TfrmInvoice::btprintClick()
{
    if (!deliveryId_ || btSave_->isEnabled())
        return;
    docui::preview(prompt_, this, [this](rpt::Report& report) { doc_.fillIssue(report, deliveryId_); });
}

void TfrmInvoice::btCustomerTransClick()
{
    if (CboCustomer_->currentText().trimmed().isEmpty()) {
        prompt_.info(QStringLiteral("Chưa thấy khách hàng, Vui lòng chọn khách hàng !"));
        return;
    }
    // The entry ends first, as when leaving the window, so that no numbered issue
    // without a customer is left behind.
    const int customer = customerId_;
    if (!leaveEntry())
        return;
    mode_.clear();
    invoiceList_->setScope(QStringLiteral("KH"), customer);
    invoiceList_->exec();
}

void TfrmInvoice::btDSDHClick()
{
    mode_.clear();
    invoiceList_->setScope(QStringLiteral("TC"), 0);
    invoiceList_->exec();
}

void TfrmInvoice::loadIssue(int deliveryId)
{
    QSqlRecord r;
    try {
        r = doc_.header(deliveryId);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    if (r.isEmpty())
        return;
    deliveryId_ = deliveryId;
    filling_ = true;
    CboCustomer_->setEditText(r.value(QStringLiteral("CustomerName")).toString());
    filling_ = false;
    customerId_ = r.value(QStringLiteral("CustomerID")).toInt();
    MAddress_->setPlainText(r.value(QStringLiteral("CustomerAddress")).toString());
    dbeMasothue_->setText(r.value(QStringLiteral("Masothue")).toString());
    eDate_->setDate(fmt::dateFromDb(r.value(QStringLiteral("InvoiceDate"))));
    eInvoiceNo_->setText(r.value(QStringLiteral("InvoiceNo")).toString());
    dblkKhoNhap_->setCurrentIndex(std::max(0, dblkKhoNhap_->findData(r.value(QStringLiteral("ID_Kho")).toInt())));
    dbeLydoxuat_->setText(r.value(QStringLiteral("LyDoXuat")).toString());
    dbeSoCT_Goc_->setText(r.value(QStringLiteral("SOCT_GOC")).toString());
    dbcheckNKSC_->setChecked(r.value(QStringLiteral("GhiNhanDoanhThu")).toInt() != 0);
    loadLines();
    setEntry(false);
}
