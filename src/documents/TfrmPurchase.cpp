#include "TfrmPurchase.h"

#include "Errors.h"
#include "DocumentParties.h"
#include "Formats.h"
#include "Prompt.h"
#include "Report.h"
#include "Tdata.h"
#include "TfrmAddItemTo.h"
#include "TfrmPreview.h"
#include "UiDocumentList.h"
#include "TfrmSupplier.h"
#include "UiDocumentParts.h"
#include "UiWidgets.h"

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

enum Col { ColCode, ColName, ColUnit, ColQty, ColQtyIn, ColRate, ColSubTotal };
}  // namespace

TfrmPurchase::TfrmPurchase(Tdata& data, Prompt& prompt, QWidget* parent)
    : QWidget(parent), data_(data), prompt_(prompt), doc_(data)
{
    setObjectName(QStringLiteral("frmPurchase"));
    CboSupplier_ = new QComboBox;
    CboSupplier_->setEditable(true);
    CboSupplier_->setInsertPolicy(QComboBox::NoInsert);
    CboSupplier_->setMinimumWidth(300);
    MAddress_ = new QPlainTextEdit;
    MAddress_->setReadOnly(true);
    MAddress_->setFixedHeight(56);
    eDate_ = docui::dateBox();
    ePurchaseNo_ = new QLineEdit;
    ePurchaseNo_->setReadOnly(true);
    btCustomerTrans_ = new QPushButton(QStringLiteral("Tìm phiếu nhập trước"));
    dblkKhoNhap_ = new QComboBox;
    dbeNguoiGiao_ = new QLineEdit;
    dbeLydonhap_ = new QLineEdit;

    auto* supplier = new QGroupBox;
    auto* sg = new QGridLayout(supplier);
    sg->addWidget(new QLabel(QStringLiteral("Nhà cung cấp:")), 0, 0);
    sg->addWidget(CboSupplier_, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("Ngày chứng từ:")), 0, 2);
    sg->addWidget(eDate_, 0, 3);
    sg->addWidget(new QLabel(QStringLiteral("Địa chỉ:")), 1, 0, Qt::AlignTop);
    sg->addWidget(MAddress_, 1, 1, 2, 1);
    sg->addWidget(new QLabel(QStringLiteral("Số chứng từ:")), 1, 2);
    sg->addWidget(ePurchaseNo_, 1, 3);
    sg->addWidget(btCustomerTrans_, 2, 3);
    sg->setColumnStretch(1, 1);
    auto* store = new QGroupBox(QStringLiteral("Nhập kho"));
    auto* kg = new QGridLayout(store);
    kg->addWidget(new QLabel(QStringLiteral("Kho nhập")), 0, 0);
    kg->addWidget(dblkKhoNhap_, 0, 1);
    kg->addWidget(new QLabel(QStringLiteral("Người giao ")), 1, 0);
    kg->addWidget(dbeNguoiGiao_, 1, 1);
    kg->addWidget(new QLabel(QStringLiteral("Lý do nhập")), 2, 0);
    kg->addWidget(dbeLydonhap_, 2, 1);
    kg->setColumnStretch(1, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(supplier, 3);
    top->addWidget(store, 2);

    lines_ = new QStandardItemModel(this);
    grid_ = docui::makeLineGrid(lines_, {QStringLiteral("Mã sản phẩm"), QStringLiteral("Tên sản phẩm"), QStringLiteral("Đơn vị tính"),
                                         QStringLiteral("Số lượng theo C.từ"), QStringLiteral("Số lượng thực nhập"),
                                         QStringLiteral("Đơn giá"), QStringLiteral("Thành tiền")});
    auto* hints = docui::redHints(QStringLiteral("(1. Click \"Thêm mới\")\n\n(2. Chọn nhà C.cấp)\n\n(3. Chọn kho nhập)\n\n(4.Thêm sản phẩm\n"
                                          "vào phiếu nhập)\n\n(5. Lưu và in phiếu)"));
    auto* middle = new QHBoxLayout;
    middle->addWidget(hints);
    middle->addWidget(grid_, 1);

    const docui::TotalsArea under = docui::makeTotalsArea(QStringLiteral("Tổng số tiền:"));
    btAddItem_ = under.addItem;
    btDelRow_ = under.delRow;
    eTongGtNhapKho_ = under.total;
    dbeSoTienVBC_ = under.words;
    dbeSoCT_Goc_ = under.sourceDocuments;

    auto* bar = new QHBoxLayout;
    auto button = [bar](const QString& text) { return docui::barButton(bar, text); };
    btAdd_ = button(QStringLiteral("Thêm mới"));
    btSave_ = button(QStringLiteral("Lưu"));
    btEdit_ = button(QStringLiteral("Sửa"));
    btCancel_ = button(QStringLiteral("Bỏ qua"));
    btprint_ = button(QStringLiteral("In"));
    btDSPNK_ = button(QStringLiteral("Danh sách Phiếu nhập kho"));
    btDel_ = button(QStringLiteral("Xóa đơn hàng"));
    bar->addStretch();

    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(QStringLiteral("Nhập kho")));
    v->addLayout(top);
    v->addLayout(middle, 1);
    v->addLayout(under.layout);
    v->addLayout(bar);

    picker_ = new TfrmAddItemTo(data_, prompt_, this);
    purchaseList_ = new TfrmPurchaseList(data_, prompt_, [this](int id) { loadReceipt(id); }, this);

    connect(CboSupplier_, &QComboBox::activated, this, &TfrmPurchase::supplierChosen);
    connect(CboSupplier_, &QComboBox::currentTextChanged, this, &TfrmPurchase::supplierTextChanged);
    connect(btCustomerTrans_, &QPushButton::clicked, this, &TfrmPurchase::btCustomerTransClick);
    connect(btDSPNK_, &QPushButton::clicked, this, &TfrmPurchase::btDSPNKClick);
    connect(lines_, &QStandardItemModel::itemChanged, this, &TfrmPurchase::lineEdited);
    connect(btAddItem_, &QPushButton::clicked, this, &TfrmPurchase::btAddItemClick);
    connect(btDelRow_, &QPushButton::clicked, this, &TfrmPurchase::btDelRowClick);
    connect(btAdd_, &QPushButton::clicked, this, &TfrmPurchase::btAddClick);
    connect(btSave_, &QPushButton::clicked, this, &TfrmPurchase::btSaveClick);
    connect(btEdit_, &QPushButton::clicked, this, &TfrmPurchase::btEditClick);
    connect(btCancel_, &QPushButton::clicked, this, &TfrmPurchase::btCancelClick);
    connect(btprint_, &QPushButton::clicked, this, &TfrmPurchase::btprintClick);
    connect(btDel_, &QPushButton::clicked, this, &TfrmPurchase::btDelClick);
    setEntry(false);
}

void TfrmPurchase::btCustomerTransClick()
{
    if (CboSupplier_->currentText().trimmed().isEmpty()) {
        prompt_.info(QStringLiteral("Hãy chọn nhà cung cấp !"));
        return;
    }
    // Loading another receipt must not leave this entry behind half done.
    const QString supplier = CboSupplier_->currentText();
    if (!leaveEntry())
        return;
    purchaseList_->setScope(QString(), supplier);
    purchaseList_->exec();
}

void TfrmPurchase::btDSPNKClick()
{
    purchaseList_->setScope(QStringLiteral("TC"), QString());
    purchaseList_->exec();
}

void TfrmPurchase::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    loadWarehouses();
    loadSuppliers();
    setEntry(false);
    clearWindow();
}

void TfrmPurchase::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    if (!leaveEntry()) {
        // An edit that could not be saved changes nothing.
        if (mode_ == QLatin1String("EDIT"))
            docui::restoreLines(doc_, purchaseId_, editLines_, prompt_);
        endEntry();
    }
    mode_.clear();
}

bool TfrmPurchase::leaveEntry()
{
    if (!btSave_->isEnabled())
        return true;
    if (!hasLines()) {
        btCancelClick();
        return true;
    }
    // Lines were entered: keep them, under an anonymous supplier if none was chosen.
    if (CboSupplier_->currentText().trimmed().isEmpty())
        CboSupplier_->setCurrentText(QStringLiteral("Vô danh"));
    return save();
}

bool TfrmPurchase::hasLines()
{
    if (!purchaseId_)
        return false;
    try {
        return doc_.lineCount(purchaseId_) > 0;
    } catch (const HkdError&) {
        return true;  // unsure: try the save rather than drop lines
    }
}

void TfrmPurchase::loadWarehouses()
{
    try {
        docui::fillWarehouses(dblkKhoNhap_, data_);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmPurchase::loadSuppliers()
{
    filling_ = true;
    try {
        docui::fillPartyBox(CboSupplier_, parties::activeSuppliers(data_));
    } catch (const HkdError& e) {
        docui::fillPartyBox(CboSupplier_, {});
        prompt_.error(e.text());
    }
    filling_ = false;
}

void TfrmPurchase::supplierChosen(int index)
{
    if (index == 1 && CboSupplier_->itemText(1) == addNew) {
        TfrmNewSupplier editor(data_, prompt_, this);
        editor.setEditMode(QStringLiteral("INSERT"));
        editor.exec();
        loadSuppliers();
        supplierTextChanged(QString());
    } else if (index == 2 && CboSupplier_->itemText(2) == separator) {
        CboSupplier_->setCurrentIndex(0);
    }
}

void TfrmPurchase::supplierTextChanged(const QString& text)
{
    if (filling_ || !isVisible())
        return;
    if (text.isEmpty()) {
        MAddress_->clear();
        dbeNguoiGiao_->clear();
        btCustomerTrans_->setEnabled(false);
        return;
    }
    try {
        const PartyInfo supplier = parties::supplier(data_, text);
        if (supplier.found)
            dbeNguoiGiao_->setText(text);
        MAddress_->setPlainText(supplier.block());
        btCustomerTrans_->setEnabled(true);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmPurchase::clearWindow()
{
    filling_ = true;
    purchaseId_ = 0;
    CboSupplier_->setCurrentIndex(0);
    CboSupplier_->setEditText(QString());
    filling_ = false;
    MAddress_->clear();
    eDate_->setDate(QDate::currentDate());
    ePurchaseNo_->clear();
    dbeNguoiGiao_->clear();
    dbeLydonhap_->clear();
    dbeSoCT_Goc_->clear();
    dblkKhoNhap_->setCurrentIndex(0);
    btCustomerTrans_->setEnabled(false);
    loadLines();
}

void TfrmPurchase::setEntry(bool entry)
{
    for (QWidget* w : {static_cast<QWidget*>(btSave_), static_cast<QWidget*>(btCancel_)})
        w->setEnabled(entry);
    for (QWidget* w : {static_cast<QWidget*>(btAdd_), static_cast<QWidget*>(btEdit_), static_cast<QWidget*>(btDel_),
                       static_cast<QWidget*>(btprint_), static_cast<QWidget*>(btDSPNK_)})
        w->setEnabled(!entry);
    for (QWidget* w : {static_cast<QWidget*>(CboSupplier_), static_cast<QWidget*>(eDate_), static_cast<QWidget*>(btAddItem_),
                       static_cast<QWidget*>(btDelRow_), static_cast<QWidget*>(dblkKhoNhap_)})
        w->setEnabled(entry);
    for (QLineEdit* e : {dbeNguoiGiao_, dbeLydonhap_, dbeSoCT_Goc_})
        e->setReadOnly(!entry);
    docui::setGridEditable(grid_, entry);
}

void TfrmPurchase::endEntry()
{
    setEntry(false);
    if (lock_)
        lock_(false);
}

void TfrmPurchase::loadLines()
{
    filling_ = true;
    if (purchaseId_) {
        try {
            Query q = doc_.lines(purchaseId_);
            using docui::LineColumn;
            docui::fillLines(lines_, q,
                {{"ProductCode", LineColumn::Text, false}, {"ProductName", LineColumn::Text, false}, {"UnitName", LineColumn::Text, true},
                 {"Qty", LineColumn::Number, true}, {"Qty_NhapKHo", LineColumn::Number, true}, {"Rate", LineColumn::Number, true},
                 {"SubTotal", LineColumn::Amount, false}},
                "PurchaseItemID");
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

void TfrmPurchase::showTotal()
{
    try {
        docui::showTotal(eTongGtNhapKho_, dbeSoTienVBC_, purchaseId_ && lines_->rowCount() > 0, purchaseId_ ? doc_.total(purchaseId_) : 0);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmPurchase::lineEdited(QStandardItem* item)
{
    if (filling_ || !purchaseId_)
        return;
    const int row = item->row();
    const int lineId = docui::lineId(lines_, row);
    const QList<int> cols{ColQty, ColQtyIn, ColRate};
    const auto read = docui::readFigures(lines_, row, cols, prompt_);
    if (!read) {
        // The line goes back to what is stored once the editor has closed.
        QTimer::singleShot(0, this, &TfrmPurchase::loadLines);
        return;
    }
    const QList<double>& figures = *read;
    try {
        // Whether or not Enter was pressed, the amounts follow the committed figures.
        doc_.updateLine(lineId, lines_->item(row, ColUnit)->text(), figures[0], figures[1], figures[2]);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        QTimer::singleShot(0, this, &TfrmPurchase::loadLines);
        return;
    }
    filling_ = true;
    for (int i = 0; i < 3; ++i)
        lines_->item(row, cols[i])->setText(fmt::number(figures[i]));
    lines_->item(row, ColSubTotal)->setText(fmt::amount(fmt::roundHalfEven(figures[1] * figures[2])));
    filling_ = false;
    showTotal();
}

PurchaseHeader TfrmPurchase::header() const
{
    PurchaseHeader h;
    h.supplier = CboSupplier_->currentText();
    h.address = MAddress_->toPlainText();
    h.date = eDate_->date();
    h.number = ePurchaseNo_->text();
    h.khoId = dblkKhoNhap_->currentData().isValid() ? dblkKhoNhap_->currentData().toInt() : 1;
    h.khoName = dblkKhoNhap_->currentText();
    h.deliverer = dbeNguoiGiao_->text();
    h.reason = dbeLydonhap_->text();
    h.sourceDocuments = dbeSoCT_Goc_->text();
    return h;
}

void TfrmPurchase::btAddClick()
{
    clearWindow();
    try {
        purchaseId_ = doc_.create();
    } catch (const HkdError& e) {
        purchaseId_ = 0;
        docui::createFailed(prompt_, e);
        return;
    }
    ePurchaseNo_->setText(doc_.header(purchaseId_).value(QStringLiteral("PONo")).toString());
    dblkKhoNhap_->setCurrentIndex(std::max(0, dblkKhoNhap_->findData(1)));
    eDate_->setDate(QDate::currentDate());
    loadLines();
    setEntry(true);
    if (lock_)
        lock_(true);
    mode_ = QStringLiteral("INSERT");
    CboSupplier_->setFocus();
}

void TfrmPurchase::btAddItemClick()
{
    if (!purchaseId_ || !btSave_->isEnabled())
        return;
    const int id = purchaseId_;
    picker_->setTarget(
        QStringLiteral("PURCHASE"),
        [this, id](const PickedItem& item) {
            doc_.addProduct(id, item.name, item.unit, item.qty, item.stockQty, item.price, item.stockValue);
            loadLines();
        },
        dblkKhoNhap_->currentData().toInt());
    picker_->exec();
}

void TfrmPurchase::btDelRowClick()
{
    if (!btSave_->isEnabled())
        return;
    docui::deleteCurrentLine(grid_, lines_, prompt_, [this](int line) { doc_.deleteLine(line); });
    loadLines();
}

void TfrmPurchase::btSaveClick()
{
    if (btSave_->isEnabled())
        save();
}

bool TfrmPurchase::save()
{
    grid_->commitPending();
    const bool editing = mode_ == QLatin1String("EDIT");
    const bool saved = docui::saveDocument(doc_, purchaseId_, header(), editing, prompt_, QStringLiteral("Bạn có chắc lưu chứng từ này ?"), ePurchaseNo_, [this, editing] {
        btCancelClick();
        // A refused new document is replaced by a fresh one, unless the window is going away.
        if (!editing && isVisible())
            btAddClick();
    });
    if (!saved)
        return false;
    endEntry();
    return true;
}

void TfrmPurchase::btCancelClick()
{
    if (!btSave_->isEnabled())
        return;
    if (mode_ == QLatin1String("INSERT")) {
        try {
            if (purchaseId_)
                doc_.cancelNew(purchaseId_);
        } catch (const HkdError& e) {
            prompt_.error(e.text());
        }
        clearWindow();
    } else if (purchaseId_) {
        docui::restoreLines(doc_, purchaseId_, editLines_, prompt_);
        loadReceipt(purchaseId_);
    }
    endEntry();
}

void TfrmPurchase::btEditClick()
{
    if (!purchaseId_ || btSave_->isEnabled())
        return;
    try {
        doc_.checkEditable(eDate_->date());
        editLines_ = doc_.snapshot(purchaseId_);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    setEntry(true);
    if (lock_)
        lock_(true);
    mode_ = QStringLiteral("EDIT");
}

void TfrmPurchase::btDelClick()
{
    if (!purchaseId_ || btSave_->isEnabled())
        return;
    if (!prompt_.confirm(QStringLiteral("Bạn có chắc xóa đơn hàng này ?")))
        return;
    try {
        doc_.remove(purchaseId_, eDate_->date());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    loadSuppliers();
    setEntry(false);
    clearWindow();
}

void TfrmPurchase::btprintClick()
{
    if (!purchaseId_ || btSave_->isEnabled())
        return;
    docui::preview(prompt_, this, [this](rpt::Report& report) { doc_.fillReceipt(report, purchaseId_); });
}

void TfrmPurchase::loadReceipt(int purchaseId)
{
    QSqlRecord r;
    try {
        r = doc_.header(purchaseId);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    if (r.isEmpty())
        return;
    purchaseId_ = purchaseId;
    filling_ = true;
    CboSupplier_->setEditText(r.value(QStringLiteral("SupplierName")).toString());
    filling_ = false;
    MAddress_->setPlainText(r.value(QStringLiteral("SupplierAddress")).toString());
    eDate_->setDate(fmt::dateFromDb(r.value(QStringLiteral("PurchaseDate"))));
    ePurchaseNo_->setText(r.value(QStringLiteral("PONo")).toString());
    dblkKhoNhap_->setCurrentIndex(std::max(0, dblkKhoNhap_->findData(r.value(QStringLiteral("ID_Kho")).toInt())));
    dbeNguoiGiao_->setText(r.value(QStringLiteral("NguoiGiaoHang")).toString());
    dbeLydonhap_->setText(r.value(QStringLiteral("LyDoNhap")).toString());
    dbeSoCT_Goc_->setText(r.value(QStringLiteral("SOCT_GOC")).toString());
    btCustomerTrans_->setEnabled(true);
    loadLines();
    setEntry(false);
}
