/*
 * Builds the product editor dialog on top of UiRecordDialog. Plain columns go through the base
 * field set. Group, subgroup, unit, business line and kind are combos this class fills from
 * Products and writes back as names or codes in extraValues. The left column holds identity,
 * groups, prices and the rate box; the right one holds the picture and three memo fields. Picking
 * a business line copies its default VAT and PIT rates into the rate fields. The chonThemMoi entry
 * in a name combo opens the matching catalogue editor and refills the list.
 */
#include "TfrmNewProduct.h"
#include "UiAttempt.h"

#include "CatalogueTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Products.h"
#include "Prompt.h"
#include "Tdata.h"
#include "UiCatalogueEditor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
}

// The loader and saver build a fresh Products over data on each call, so the dialog keeps no
// Products object of its own.
TfrmNewProduct::TfrmNewProduct(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiRecordDialog(data, prompt,
                     {{QStringLiteral("ProductCode"), CommonTexts::ma()},
                      {QStringLiteral("ProductName"), CommonTexts::tenSanPham()},
                      {QStringLiteral("Barcode"), CatalogueTexts::maVach()},
                      {QStringLiteral("ProductCost"), CommonTexts::giaMua(), FieldDef::Kind::Amount},
                      {QStringLiteral("RetailPrice"), CatalogueTexts::giaBanLe(), FieldDef::Kind::Amount},
                      {QStringLiteral("PartnerPrice"), CatalogueTexts::giaBanSi(), FieldDef::Kind::Amount},
                      {QStringLiteral("Size"), CatalogueTexts::kichThuoc()},
                      {QStringLiteral("PtGTGT"), CommonTexts::thueGtgt(), FieldDef::Kind::Number},
                      {QStringLiteral("ptTNCN"), CommonTexts::thueTncn(), FieldDef::Kind::Number},
                      {QStringLiteral("Warranty"), CatalogueTexts::cheDoBao(), FieldDef::Kind::Memo},
                      {QStringLiteral("MainFeatures"), CatalogueTexts::tinhNangChinh(), FieldDef::Kind::Memo},
                      {QStringLiteral("Notes"), CatalogueTexts::ghiChuLabel(), FieldDef::Kind::Memo},
                      {QStringLiteral("ProductPicture"), CatalogueTexts::anh(), FieldDef::Kind::Picture}},
                     [&data](int id) { return Products(data).record(id); },
                     [&data](int id, const QVariantMap& v) { return Products(data).save(id, v); }, parent)
{
    setObjectName(QStringLiteral("frmNewProduct"));
    setWindowTitle(CatalogueTexts::themMoiSuaSan());
    nameColumn = QStringLiteral("ProductName");
    auto combo = [](const QString& name) {
        auto* c = new QComboBox;
        c->setObjectName(name);
        c->setMinimumWidth(200);
        return c;
    };
    cboCategory_ = combo(QStringLiteral("cboCategory"));
    cboSubCategory_ = combo(QStringLiteral("cboSubCategory"));
    cboUnit_ = combo(QStringLiteral("cboUnit"));
    cboNganhNghe_ = combo(QStringLiteral("cboNganhNghe"));
    cboKind_ = combo(QStringLiteral("cboLoaiSP"));
    // The kind codes are stored as item data, and extraValues saves currentData. loadExtra assumes
    // goods at index 0 and service at index 1, so this order must stay.
    cboKind_->addItem(CatalogueTexts::hangHoa(), Products::goodsKind);
    cboKind_->addItem(CatalogueTexts::dichVu(), Products::serviceKind);

    UiFieldSet* f = fields();
    auto* left = new QGridLayout;
    int row = 0;
    // Each call puts a right-aligned label in column 0 and the widget in column 1 of the next grid
    // row.
    auto add = [&](const QString& label, QWidget* w) {
        auto* l = new QLabel(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        left->addWidget(l, row, 0);
        left->addWidget(w, row++, 1);
    };
    add(CommonTexts::ma(), f->editor(QStringLiteral("ProductCode")));
    add(CommonTexts::tenSanPham(), f->editor(QStringLiteral("ProductName")));
    add(CatalogueTexts::maVach(), f->editor(QStringLiteral("Barcode")));
    add(CatalogueTexts::loaiSanPham(), cboKind_);
    add(CommonTexts::nhomHangCap1(), cboCategory_);
    add(CommonTexts::nhomHangCap2(), cboSubCategory_);
    add(CommonTexts::donViTinh(), cboUnit_);
    add(CommonTexts::giaMua(), f->editor(QStringLiteral("ProductCost")));
    add(CatalogueTexts::giaBanLe(), f->editor(QStringLiteral("RetailPrice")));
    add(CatalogueTexts::giaBanSi(), f->editor(QStringLiteral("PartnerPrice")));
    add(CatalogueTexts::kichThuoc(), f->editor(QStringLiteral("Size")));
    add(CatalogueTexts::thuocDanhMuc(), cboNganhNghe_);
    auto* rates = new QGroupBox(CatalogueTexts::tyLeTinh());
    auto* rg = new QGridLayout(rates);
    rg->addWidget(new QLabel(CommonTexts::thueGtgt()), 0, 0);
    rg->addWidget(f->editor(QStringLiteral("PtGTGT")), 0, 1);
    rg->addWidget(new QLabel(CommonTexts::thueTncn()), 0, 2);
    rg->addWidget(f->editor(QStringLiteral("ptTNCN")), 0, 3);
    auto* note = new QLabel(CatalogueTexts::tyLeNay());
    note->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
    rg->addWidget(note, 1, 0, 1, 4);
    // The rate box spans both columns; the stretch on the row after it keeps the fields packed at
    // the top.
    left->addWidget(rates, row++, 0, 1, 2);
    left->setRowStretch(row, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(f->editor(QStringLiteral("ProductPicture")));
    // Each memo's label is taken from the field list, so it matches the caption given in the
    // constructor's field definitions; the editor is added whether or not a label was found.
    for (const char* memo : {"Warranty", "MainFeatures", "Notes"}) {
        const QString c = QLatin1String(memo);
        for (const FieldDef& d : f->fields())
            if (d.column == c)
                right->addWidget(new QLabel(d.label));
        right->addWidget(f->editor(c));
    }
    right->addStretch();
    // The picture buttons read as the product editor names them.
    if (auto* b = f->editor(QStringLiteral("ProductPicture"))->findChild<QPushButton*>(QStringLiteral("ProductPicture_Chon")))
        b->setText(CatalogueTexts::chenAnh());
    if (auto* b = f->editor(QStringLiteral("ProductPicture"))->findChild<QPushButton*>(QStringLiteral("ProductPicture_Xoa")))
        b->setText(CatalogueTexts::xoaAnh());

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addSpacing(16);
    columns->addLayout(right, 2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(columns);
    v->addLayout(buttonRow());
    resize(920, 560);

    connect(cboCategory_, &QComboBox::activated, this, &TfrmNewProduct::categoryChosen);
    connect(cboSubCategory_, &QComboBox::activated, this, &TfrmNewProduct::subCategoryChosen);
    connect(cboUnit_, &QComboBox::activated, this, &TfrmNewProduct::unitChosen);
    connect(cboNganhNghe_, &QComboBox::activated, this, &TfrmNewProduct::lineChosen);
    // When choosePicture yields nothing, the current picture is left unchanged.
    connect(f, &UiFieldSet::pictureChooseClicked, this, [this] {
        if (const auto bytes = choosePicture(this, prompt_, CatalogueTexts::chenAnh()))
            chooseImage(*bytes);
    });
    connect(f, &UiFieldSet::pictureClearClicked, this, &TfrmNewProduct::btXoaAnhClick);
}

// Rebuilds a name combo as the empty entry, the names, then chonThemMoi last, and selects the
// empty entry. setText relies on chonThemMoi being the last item.
void TfrmNewProduct::fillNames(QComboBox* box, const QStringList& names)
{
    box->clear();
    box->addItems(QStringList{QString()} + names + QStringList{CommonTexts::chonThemMoi()});
    box->setCurrentIndex(0);
}

// Subgroups depend on the chosen category; with no category, the combo holds only the empty entry
// and chonThemMoi.
void TfrmNewProduct::fillSubCategories()
{
    const QString group = cboCategory_->currentText();
    fillNames(cboSubCategory_, group.isEmpty() ? QStringList{} : Products(data_).subCategoryNames(group));
}

// After the category editor closes, the list is refilled and reset to the empty entry, so a
// category just added must still be picked by hand. In every case the subgroup list is rebuilt for
// the current category, which drops any subgroup chosen before.
void TfrmNewProduct::categoryChosen(int index)
{
    attempt(prompt_, [&] {
        if (cboCategory_->itemText(index) == CommonTexts::chonThemMoi()) {
            editors::exec(editors::frmAddCategory(data_, prompt_, this));
            fillNames(cboCategory_, Products(data_).categoryNames());
        }
        fillSubCategories();
    });
}

// Only the chonThemMoi entry acts. After the subgroup editor closes, the list is refilled for the
// current category and reset to the empty entry.
void TfrmNewProduct::subCategoryChosen(int index)
{
    if (cboSubCategory_->itemText(index) != CommonTexts::chonThemMoi())
        return;
    attempt(prompt_, [&] {
        editors::exec(editors::frmAddSubCategory(data_, prompt_, this));
        fillSubCategories();
    });
}

void TfrmNewProduct::unitChosen(int index)
{
    if (cboUnit_->itemText(index) != CommonTexts::chonThemMoi())
        return;
    attempt(prompt_, [&] {
        editors::exec(editors::frmAddUnit(data_, prompt_, this));
        fillNames(cboUnit_, Products(data_).unitNames());
    });
}

void TfrmNewProduct::lineChosen(int index)
{
    // The line's default rates; the user may change them afterwards.
    attempt(prompt_, [&] {
        // The item data holds the line code from businessLines; according to Products, an unknown
        // code yields rates 0 and 0.
        const auto [vat, pit] = Products(data_).lineRates(cboNganhNghe_->itemData(index).toInt());
        fields()->setValue(QStringLiteral("PtGTGT"), vat);
        fields()->setValue(QStringLiteral("ptTNCN"), pit);
    });
}

namespace {
// Selects a stored name in a combo built by fillNames. A name not in the list is inserted just
// before the trailing chonThemMoi, so it stays selectable and is saved back. A miss or an empty
// name leaves index 0, the empty entry. Example: the list ['', A, B, chonThemMoi] with name C
// becomes ['', A, B, C, chonThemMoi], and index 3 is chosen.
void setText(QComboBox* box, const QString& text)
{
    int i = box->findText(text);
    if (i < 0 && !text.isEmpty()) {
        box->insertItem(box->count() - 1, text);  // a name saved earlier, since renamed or deleted
        i = box->findText(text);
    }
    box->setCurrentIndex(std::max(0, i));
}
}  // namespace

void TfrmNewProduct::loadExtra(const QSqlRecord& r)
{
    Products products(data_);
    fillNames(cboCategory_, products.categoryNames());
    setText(cboCategory_, r.value(QStringLiteral("CategoryName")).toString());
    // The category must be chosen before this call, because fillSubCategories reads the category
    // combo's text to fetch the subgroups.
    fillSubCategories();
    setText(cboSubCategory_, r.value(QStringLiteral("SubCategoryName")).toString());
    fillNames(cboUnit_, products.unitNames());
    setText(cboUnit_, r.value(QStringLiteral("UnitName")).toString());
    cboNganhNghe_->clear();
    for (const auto& [code, name] : products.businessLines())
        cboNganhNghe_->addItem(name, code);
    // MaDMNN is matched against item data, and a code not in the list selects the first line.
    // lineChosen is not called here, so the stored PtGTGT and ptTNCN stay as saved.
    cboNganhNghe_->setCurrentIndex(std::max(0, cboNganhNghe_->findData(r.value(QStringLiteral("MaDMNN")).toInt())));
    // Any kind other than serviceKind, including an empty one or 0, shows as goods.
    cboKind_->setCurrentIndex(r.value(QStringLiteral("IDLoaiSP")).toInt() == Products::serviceKind ? 1 : 0);
    // Loading a product also writes to the database: it adds any missing customer-group discount
    // rows for this product name.
    products.completeDiscountRows(r.value(QStringLiteral("ProductName")).toString());
}

void TfrmNewProduct::clearExtra()
{
    Products products(data_);
    fillNames(cboCategory_, products.categoryNames());
    fillNames(cboSubCategory_, {});
    fillNames(cboUnit_, products.unitNames());
    cboNganhNghe_->clear();
    for (const auto& [code, name] : products.businessLines())
        cboNganhNghe_->addItem(name, code);
    cboKind_->setCurrentIndex(0);  // goods unless said otherwise
    // A new product belongs to line 1 with its default rates.
    cboNganhNghe_->setCurrentIndex(std::max(0, cboNganhNghe_->findData(1)));
    lineChosen(cboNganhNghe_->currentIndex());
}

// Names are saved as text, and the Products save looks up the group ids from them. chonThemMoi is
// never saved as a name, and an empty business line combo falls back to code 1.
bool TfrmNewProduct::extraValues(QVariantMap& v)
{
    auto text = [](QComboBox* b) { return b->currentText() == CommonTexts::chonThemMoi() ? QString() : b->currentText(); };
    v[QStringLiteral("CategoryName")] = text(cboCategory_);
    v[QStringLiteral("SubCategoryName")] = text(cboSubCategory_);
    v[QStringLiteral("UnitName")] = text(cboUnit_);
    v[QStringLiteral("MaDMNN")] = cboNganhNghe_->currentData().isValid() ? cboNganhNghe_->currentData() : QVariant(1);
    v[QStringLiteral("IDLoaiSP")] = cboKind_->currentData();
    return true;
}

void TfrmNewProduct::setExtraEditable(bool editable)
{
    for (QComboBox* b : {cboCategory_, cboSubCategory_, cboUnit_, cboNganhNghe_, cboKind_})
        b->setEnabled(editable);
}

void TfrmNewProduct::chooseImage(const QByteArray& bytes) { fields()->setPicture(QStringLiteral("ProductPicture"), bytes); }

void TfrmNewProduct::btXoaAnhClick()
{
    // Removing the picture is saved at once, together with a new product.
    fields()->setPicture(QStringLiteral("ProductPicture"), {});
    // A product not yet saved (id_ 0) is saved whole through saveNow. For an existing product only
    // the picture column is cleared, and the other edits in the dialog stay unsaved.
    if (id_ == 0) {
        saveNow();
        return;
    }
    attempt(prompt_, [&] {
        Products(data_).clearPicture(id_);
    });
}
