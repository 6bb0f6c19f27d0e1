/*
 * A modal picker that finds a product by category, sub-category, name or barcode, fills the entry
 * boxes from the chosen row and hands them as a PickedItem to the handler set by setTarget. The
 * target string decides the behaviour: "PURCHASE" prices at cost and any other target at retail,
 * "QUOTE" hides the stock row and needs a catalogue product, and "INVOICE" warns when the stock
 * quantity exceeds TonKho. done clears the target and handler, so setTarget has to come before
 * each showing; without a target nothing is added. Every showing reloads the categories through
 * showSteps.
 */
#include "TfrmAddItemTo.h"
#include "Barcode.h"
#include "UiAttempt.h"

#include "UiEnterKey.h"

#include "CommonTexts.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "ItemPicker.h"
#include "Prompt.h"
#include "Tdata.h"
#include "TfrmNewProduct.h"
#include "UiCatalogueEditor.h"
#include "UiSqlModel.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Empty boxes count as 0 while the figures are kept in step.
double value(const QLineEdit* e)
{
    // Text that does not parse, not only empty text, counts as 0.
    return fmt::parseNumber(e->text()).value_or(0);
}
}  // namespace

TfrmAddItemTo::TfrmAddItemTo(Tdata& data, Prompt& prompt, QWidget* parent) : QDialog(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmAddItemTo"));
    setWindowTitle(DocumentTexts::themHangHoa());
    setModal(true);
    resize(900, 640);

    cboCategory_ = new QComboBox;
    cboSubCategory_ = new QComboBox;
    eProduct_ = new QLineEdit;
    eProduct_->setPlaceholderText(DocumentTexts::goTenRoi());
    auto* find = new QGroupBox(CommonTexts::timKiem());
    auto* fg = new QGridLayout(find);
    fg->addWidget(new QLabel(CommonTexts::nhomHangCap1()), 0, 0);
    fg->addWidget(cboCategory_, 0, 1);
    fg->addWidget(new QLabel(CommonTexts::nhomHangCap2()), 0, 2);
    fg->addWidget(cboSubCategory_, 0, 3);
    fg->addWidget(new QLabel(CommonTexts::tenSanPham()), 1, 0);
    fg->addWidget(eProduct_, 1, 1, 1, 3);
    fg->setColumnStretch(1, 1);
    fg->setColumnStretch(3, 1);

    // selectRow, picked and add read columns from the loaded rows by name, including ProductID and
    // Notes, which are not in this list.
    products_ = new UiSqlModel(data_, {{QStringLiteral("ProductCode"), DocumentTexts::maSanPham()},
                                       {QStringLiteral("ProductName"), CommonTexts::tenSanPham()},
                                       {QStringLiteral("UnitName"), CommonTexts::donViTinh()},
                                       {QStringLiteral("ProductCost"), CommonTexts::giaMua(), UiSqlModel::Show::Amount},
                                       {QStringLiteral("RetailPrice"), DocumentTexts::giaBan(), UiSqlModel::Show::Amount},
                                       {QStringLiteral("TonKho"), DocumentTexts::tonKho(), UiSqlModel::Show::Number}},
                               this);
    grid_ = makeGrid(products_);
    // Only the name column stretches.
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);

    eProductName_ = new QLineEdit;
    eProductCode_ = new QLineEdit;
    edvt_ = new QLineEdit;
    eqty_ = new QLineEdit;
    eprice_ = new QLineEdit;
    eSLNhapKho_ = new QLineEdit;
    eGiaNhapKho_ = new QLineEdit;
    for (QLineEdit* e : {eqty_, eprice_, eSLNhapKho_, eGiaNhapKho_})
        e->setAlignment(Qt::AlignRight);
    mnotes_ = new QPlainTextEdit;
    mnotes_->setFixedHeight(48);
    lbSoluongNHapKho_ = new QLabel(DocumentTexts::soLuongNhapXuat());
    lbTongGT_ = new QLabel(DocumentTexts::tongGiaTriNhapKho());
    // A quotation hides the stock row; the boxes below keep their place so a click aimed
    // at one does not land in another.
    for (QWidget* w : std::initializer_list<QWidget*>{lbSoluongNHapKho_, lbTongGT_, eSLNhapKho_, eGiaNhapKho_}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel(CommonTexts::tenSanPham()), 0, 0);
    entry->addWidget(eProductName_, 0, 1, 1, 3);
    entry->addWidget(new QLabel(DocumentTexts::maSanPham()), 1, 0);
    entry->addWidget(eProductCode_, 1, 1);
    entry->addWidget(new QLabel(DocumentTexts::donViTinh()), 1, 2);
    entry->addWidget(edvt_, 1, 3);
    entry->addWidget(new QLabel(DocumentTexts::soLuongTheoChungTu()), 2, 0);
    entry->addWidget(eqty_, 2, 1);
    entry->addWidget(new QLabel(DocumentTexts::donGia()), 2, 2);
    entry->addWidget(eprice_, 2, 3);
    entry->addWidget(lbSoluongNHapKho_, 3, 0);
    entry->addWidget(eSLNhapKho_, 3, 1);
    entry->addWidget(lbTongGT_, 3, 2);
    entry->addWidget(eGiaNhapKho_, 3, 3);
    entry->addWidget(new QLabel(CommonTexts::ghiChu()), 4, 0);
    entry->addWidget(mnotes_, 4, 1, 1, 3);
    entry->setColumnStretch(1, 1);
    entry->setColumnStretch(3, 1);

    auto* addItem = new QPushButton(DocumentTexts::themSanPhamDen());
    addItem->setObjectName(QStringLiteral("AddItem"));
    // With default and autoDefault off, Enter in the dialog does not press this button; the
    // handlers set below route Enter instead.
    addItem->setDefault(false);
    addItem->setAutoDefault(false);
    auto* close = new QPushButton(CommonTexts::dong());
    close->setAutoDefault(false);
    auto* newProduct = new QPushButton(DocumentTexts::themMoiSan());
    newProduct->setAutoDefault(false);
    auto* side = new QVBoxLayout;
    side->addWidget(makeNote(DocumentTexts::huongDanThemSanPham()));
    side->addWidget(addItem);
    side->addWidget(close);
    side->addStretch();
    auto* lower = new QHBoxLayout;
    lower->addLayout(entry, 1);
    lower->addLayout(side);

    auto* v = new QVBoxLayout(this);
    v->addWidget(find);
    v->addWidget(grid_, 1);
    v->addLayout(lower);
    v->addWidget(newProduct, 0, Qt::AlignLeft);

    // activated fires only on the user's choice, not on setCurrentIndex, so code that resets a
    // combo must refill the sub-categories itself.
    connect(cboCategory_, &QComboBox::activated, this, &TfrmAddItemTo::categoryChosen);
    connect(cboSubCategory_, &QComboBox::activated, this, &TfrmAddItemTo::subCategoryChosen);
    connect(eProduct_, &QLineEdit::returnPressed, this, &TfrmAddItemTo::search);
    // Keyboard only: a name and Enter finds, Enter on the chosen row goes to the quantity,
    // Enter in a figure adds the product.
    keepEnter(eProduct_);
    onEnter(grid_, [this] {
        eqty_->setFocus();
        eqty_->selectAll();
    });
    for (QLineEdit* e : {eqty_, eprice_, eSLNhapKho_, eGiaNhapKho_})
        onEnter(e, [this] { AddItemClick(); });
    enterMovesOn(this);
    // Any move of the current row, whether by keys, a click or loadProducts, refills the entry
    // boxes.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { selectRow(i.row()); });
    // A double click adds only once setTarget has given a target.
    connect(grid_, &QTableView::doubleClicked, this, [this] {
        if (!target_.isEmpty())
            AddItemClick();
    });
    // A change to the quantity or price refreshes both the stock quantity and the value; editing
    // the stock quantity alone refreshes only the value.
    connect(eqty_, &QLineEdit::textChanged, this, &TfrmAddItemTo::qtyOrPriceChanged);
    connect(eprice_, &QLineEdit::textChanged, this, &TfrmAddItemTo::qtyOrPriceChanged);
    connect(eSLNhapKho_, &QLineEdit::textChanged, this, &TfrmAddItemTo::stockQtyChanged);
    connect(addItem, &QPushButton::clicked, this, &TfrmAddItemTo::AddItemClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(newProduct, &QPushButton::clicked, this, &TfrmAddItemTo::Button1Click);
}

// khoId is passed to every product query, so it must be set before the dialog shows.
void TfrmAddItemTo::setTarget(const QString& target, Handler add, int khoId)
{
    target_ = target;
    add_ = std::move(add);
    khoId_ = khoId;
}

void TfrmAddItemTo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    showSteps();
}

void TfrmAddItemTo::done(int r)
{
    // Closing forgets the target and handler, so a later showing without setTarget adds nothing.
    target_.clear();
    add_ = nullptr;
    QDialog::done(r);
}

void TfrmAddItemTo::showSteps()
{
    try {
        // filling_ stops categoryChosen while the combo is rebuilt and is cleared on both paths.
        // categoryChosen(0) then runs by hand to load the sub-categories and all products.
        filling_ = true;
        cboCategory_->clear();
        cboCategory_->addItem(CommonTexts::chonTatCa());
        cboCategory_->addItems(picker::categories(data_));
        // The last entry opens the category editor when chosen.
        cboCategory_->addItem(CommonTexts::chonThemMoi());
        cboCategory_->setCurrentIndex(0);
        filling_ = false;
        categoryChosen(0);
    } catch (const HkdError& e) {
        filling_ = false;
        prompt_.error(e.text());
    }
    eProduct_->clear();
    // Each showing starts the quantity at 1, and the stock row's labels and visibility follow the
    // current target.
    eqty_->setText(QStringLiteral("1"));
    const bool quote = target_ == QLatin1String("QUOTE");
    const bool invoice = target_ == QLatin1String("INVOICE");
    lbSoluongNHapKho_->setText(invoice ? DocumentTexts::soLuongXuatKho() : DocumentTexts::soLuongNhapKho());
    lbTongGT_->setText(invoice ? DocumentTexts::tongGiaTriXuat() : DocumentTexts::tongGiaTriNhapKho());
    for (QWidget* w : {static_cast<QWidget*>(lbSoluongNHapKho_), static_cast<QWidget*>(lbTongGT_), static_cast<QWidget*>(eSLNhapKho_),
                       static_cast<QWidget*>(eGiaNhapKho_)})
        w->setVisible(!quote);
}

void TfrmAddItemTo::fillSubCategories()
{
    cboSubCategory_->clear();
    cboSubCategory_->addItem(CommonTexts::chonTatCa());
    // Sub-categories, and the entry to add one, are offered only when a real category is chosen;
    // index 0 is the entry for all.
    if (cboCategory_->currentIndex() > 0) {
        cboSubCategory_->addItems(picker::subCategories(data_, cboCategory_->currentText()));
        cboSubCategory_->addItem(CommonTexts::chonThemMoi());
    }
    cboSubCategory_->setCurrentIndex(0);
}

void TfrmAddItemTo::categoryChosen(int index)
{
    if (filling_)
        return;
    try {
        // Index 0 is never treated as the add-new entry.
        if (cboCategory_->itemText(index) == CommonTexts::chonThemMoi() && index > 0) {
            // The editor opens only while the dialog is shown. Afterwards showSteps reloads the
            // categories and resets the choice to all.
            if (isVisible()) {
                editors::exec(editors::frmAddCategory(data_, prompt_, this));
                showSteps();
            }
            return;
        }
        fillSubCategories();
        // An index of 0 or below loads the products of every category.
        loadProducts(picker::byCategory(index <= 0 ? QString() : cboCategory_->currentText(), khoId_));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmAddItemTo::subCategoryChosen(int index)
{
    try {
        if (cboSubCategory_->itemText(index) == CommonTexts::chonThemMoi() && index > 0) {
            // After the editor closes, only the sub-categories are reloaded, and the choice
            // returns to all.
            if (isVisible()) {
                editors::exec(editors::frmAddSubCategory(data_, prompt_, this));
                fillSubCategories();
            }
            return;
        }
        loadProducts(picker::bySubCategory(cboCategory_->currentIndex() <= 0 ? QString() : cboCategory_->currentText(),
                                           index <= 0 ? QString() : cboSubCategory_->currentText(), khoId_));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmAddItemTo::search()
{
    // The text is used untrimmed, both as a barcode and as a name.
    const QString text = eProduct_->text();
    if (text.isEmpty())
        return;
    // A scan is a code and Enter: the next scan goes into the same box.
    if (addScanned(text)) {
        eProduct_->clear();
        eProduct_->setFocus();
        return;
    }
    // A name search drops the category filter. The combos are reset by hand because
    // setCurrentIndex does not fire activated.
    cboCategory_->setCurrentIndex(0);
    fillSubCategories();
    attempt(prompt_, [&] {
        loadProducts(picker::byName(text, khoId_));
    });
}

void TfrmAddItemTo::loadProducts(const ListQuery& q)
{
    // The first row is made current, which refills the entry boxes; an empty result leaves the
    // boxes as they were.
    products_->load(q.sql, q.params);
    if (products_->rowCount() > 0)
        grid_->setCurrentIndex(products_->index(0, 0));
}

void TfrmAddItemTo::selectRow(int row)
{
    // Rows outside the model, such as -1 when nothing is current, are ignored.
    if (row < 0 || row >= products_->rowCount())
        return;
    // The quantity is set before the price, so the price's change recomputes the stock figures
    // with quantity 1 and the new price.
    eqty_->setText(QStringLiteral("1"));
    eProductName_->setText(products_->value(row, QStringLiteral("ProductName")).toString());
    eProductCode_->setText(products_->value(row, QStringLiteral("ProductCode")).toString());
    edvt_->setText(products_->value(row, QStringLiteral("UnitName")).toString());
    // A purchase is priced at the product's cost, and any other target at its retail price.
    const QString price = target_ == QLatin1String("PURCHASE") ? QStringLiteral("ProductCost") : QStringLiteral("RetailPrice");
    eprice_->setText(fmt::number(products_->value(row, price).toDouble()));
    mnotes_->setPlainText(products_->value(row, QStringLiteral("Notes")).toString());
}

void TfrmAddItemTo::qtyOrPriceChanged()
{
    // The stock quantity follows the document quantity: quantity 2 at price 15000 gives a stock
    // quantity of 2 and a value of 30000.
    eSLNhapKho_->setText(fmt::number(value(eqty_), 4));
    stockQtyChanged();
}

void TfrmAddItemTo::stockQtyChanged()
{
    // Not rounded: the document rounds what it stores.
    eGiaNhapKho_->setText(fmt::number(value(eSLNhapKho_) * fmt::parseAmount(eprice_->text()).value_or(0), 4));
}

// The fields are the boxes' raw texts, left for the handler to parse; productId stays 0 when no
// row is current.
PickedItem TfrmAddItemTo::picked() const
{
    PickedItem item;
    const QModelIndex current = grid_->currentIndex();
    if (current.isValid())
        item.productId = products_->value(current.row(), QStringLiteral("ProductID")).toInt();
    item.name = eProductName_->text();
    item.code = eProductCode_->text();
    item.unit = edvt_->text();
    item.qty = eqty_->text();
    item.price = eprice_->text();
    item.stockQty = eSLNhapKho_->text();
    item.stockValue = eGiaNhapKho_->text();
    item.notes = mnotes_->toPlainText();
    return item;
}

bool TfrmAddItemTo::addScanned(const QString& code)
{
    // This needs a target and a code that barcode::normalized keeps; otherwise search carries on
    // as a name search.
    if (target_.isEmpty() || barcode::normalized(code).isEmpty())
        return false;
    bool found = false;
    attempt(prompt_, [&] {
        const ListQuery q = picker::byBarcode(code, khoId_);
        products_->load(q.sql, q.params);
        // Only a single match counts; none or several let the name search run instead.
        found = products_->rowCount() == 1;
    });
    if (!found)
        return false;
    grid_->setCurrentIndex(products_->index(0, 0));
    // selectRow is called directly, so the boxes hold the scanned product before add reads them.
    selectRow(0);
    // A scan adds without a confirmation, so scanning one code after another is not interrupted.
    add(false);
    return true;
}

void TfrmAddItemTo::AddItemClick() { add(true); }

void TfrmAddItemTo::add(bool tell)
{
    // Nothing is added without loaded rows, a name, a target and a handler.
    if (products_->rowCount() == 0 || eProductName_->text().isEmpty() || target_.isEmpty() || !add_)
        return;
    const PickedItem item = picked();
    // A quote takes only catalogue products; a typed name with no current row is dropped without a
    // message.
    if (target_ == QLatin1String("QUOTE") && item.productId == 0)
        return;
    // A sale of more than the warehouse holds is told, not refused: the goods may be
    // there without a receipt typed yet.
    if (target_ == QLatin1String("INVOICE") && grid_->currentIndex().isValid()) {
        const QVariant inStock = products_->value(grid_->currentIndex().row(), QStringLiteral("TonKho"));
        // The check uses the stock quantity box, not the document quantity, and is skipped when
        // that box does not parse or TonKho is null.
        const auto wanted = fmt::parseNumber(item.stockQty);
        if (!inStock.isNull() && wanted && *wanted > inStock.toDouble())
            prompt_.info(DocumentTexts::trongKhoChi()
                             .arg(fmt::number(inStock.toDouble()), item.unit, item.name, fmt::number(*wanted)));
    }
    // An HkdError from the handler is shown and the confirmation is skipped.
    try {
        add_(item);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    if (tell)
        prompt_.info(DocumentTexts::sanPhamBan());
}

// After the editor closes, showSteps reloads the categories and products, so a newly saved product
// can be found.
void TfrmAddItemTo::Button1Click()
{
    TfrmNewProduct editor(data_, prompt_, this);
    editor.setEditMode(QStringLiteral("INSERT"));
    editor.exec();
    showSteps();
}
