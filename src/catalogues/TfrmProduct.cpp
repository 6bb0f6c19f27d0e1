/*
 * Builds the goods-and-services list page: two group filters, a name search and a grid whose query
 * comes from Products::listQuery. Changing a group filter calls reload, which queries by group
 * only. The name search resets both group filters and queries by name only, so group and name
 * never combine. The page listens to Tdata's change notifications to refresh its filters and grid.
 * Delete checks Products::inUse before asking for confirmation.
 */
#include "TfrmProduct.h"
#include "UiAttempt.h"

#include "UiEnterKey.h"

#include "Errors.h"
#include "Products.h"
#include "Prompt.h"
#include "Tdata.h"
#include "UiWidgets.h"
#include "TfrmNewProduct.h"
#include "UiCatalogueEditor.h"
#include "CatalogueTexts.h"
#include "CommonTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
}  // namespace

TfrmProduct::TfrmProduct(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmProduct"));
    setAutoFillBackground(true);
    auto* head = makeHeader(CatalogueTexts::hangHoaDich());

    auto* search = new QGroupBox(CommonTexts::timKiem());
    auto* sg = new QGridLayout(search);
    cboCategory_ = new QComboBox;
    cboCategory_->setObjectName(QStringLiteral("cboCategory"));
    cboSubCategory_ = new QComboBox;
    cboSubCategory_->setObjectName(QStringLiteral("cboSubCategory"));
    eProduct_ = new QLineEdit;
    eProduct_->setObjectName(QStringLiteral("eProduct"));
    eProduct_->setPlaceholderText(CatalogueTexts::goMotPhan());
    for (QWidget* w : {static_cast<QWidget*>(cboCategory_), static_cast<QWidget*>(cboSubCategory_)})
        w->setMinimumWidth(220);
    sg->addWidget(new QLabel(CatalogueTexts::nhomSanPhamCap1()), 0, 0);
    sg->addWidget(cboCategory_, 0, 1);
    sg->addWidget(new QLabel(CatalogueTexts::nhomSanPhamCap2()), 0, 2);
    sg->addWidget(cboSubCategory_, 0, 3);
    sg->addWidget(new QLabel(CommonTexts::tenSanPham()), 0, 4);
    sg->addWidget(eProduct_, 0, 5);
    sg->setColumnStretch(5, 1);

    // Column 0 is the picture and 2 the name; load sizes these two by index.
    model_ = new UiSqlModel(data_,
                            {{QStringLiteral("ProductPicture"), CatalogueTexts::anh(), UiSqlModel::Show::Picture},
                             {QStringLiteral("ProductCode"), CommonTexts::ma()},
                             {QStringLiteral("ProductName"), CatalogueTexts::tenSanPhamDich()},
                             {QStringLiteral("UnitName"), CommonTexts::donViTinh()},
                             {QStringLiteral("RetailPrice"), CatalogueTexts::giaLe(), UiSqlModel::Show::Amount},
                             {QStringLiteral("PtGTGT"), CatalogueTexts::thueGtgt(), UiSqlModel::Show::Number},
                             {QStringLiteral("ptTNCN"), CatalogueTexts::thueTncnPhanTram(), UiSqlModel::Show::Number}},
                            this);
    grid_ = makeGrid(model_);
    makeSortable(grid_);
    // Taller rows and 24-pixel icons to fit the picture column.
    grid_->verticalHeader()->setDefaultSectionSize(26);
    grid_->setIconSize(QSize(24, 24));

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(CommonTexts::themMoi());
    auto* edit = new QPushButton(CommonTexts::sua());
    auto* del = new QPushButton(CatalogueTexts::xoaSanPham());
    for (auto* b : {add, edit, del}) {
        b->setMinimumWidth(110);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    // Groups and products added anywhere (the product editor, the item picker) show here.
    connect(&data_.changes(), &Changes::changed, this, [this](const QString& table) {
        attempt(prompt_, [&] {
            // A TblCategory change rebuilds the category filter and resets it to all. A
            // TblSubCategory change rebuilds the subgroup list for the current category. Product
            // changes reload the grid only while the page is visible, because showEvent reloads it
            // on the next show.
            if (table == QLatin1String("TblCategory"))
                LoadCategory();
            else if (table == QLatin1String("TblSubCategory"))
                LoadSubCategory(cboCategory_->currentText());
            else if (table == QLatin1String("TblProduct") && isVisible())
                model_->reload();
        });
    });
    auto* v = new QVBoxLayout(this);
    v->addWidget(head);
    v->addWidget(search);
    v->addWidget(grid_, 1);
    v->addLayout(buttons);

    // activated fires only on a user choice, so the resets inside LoadCategory and LoadSubCategory
    // never reload the grid by themselves.
    connect(cboCategory_, &QComboBox::activated, this, &TfrmProduct::cboCategoryChange);
    connect(cboSubCategory_, &QComboBox::activated, this, &TfrmProduct::cboSubCategoryChange);
    // The name search runs on Enter, not on each keystroke.
    connect(eProduct_, &QLineEdit::returnPressed, this, &TfrmProduct::search);
    keepEnter(eProduct_);
    connect(add, &QPushButton::clicked, this, [this] { openEditor(QStringLiteral("INSERT")); });
    connect(edit, &QPushButton::clicked, this, [this] { openEditor(QStringLiteral("EDIT")); });
    connect(grid_, &QTableView::doubleClicked, this, [this] { openEditor(QStringLiteral("EDIT")); });
    connect(del, &QPushButton::clicked, this, &TfrmProduct::btXoaClick);
}

// Each show resets the page: category filter to all, subgroup list rebuilt, grid reloaded with no
// filters, search text cleared.
void TfrmProduct::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    LoadCategory();
    cboCategoryChange();
    eProduct_->clear();
}

void TfrmProduct::LoadCategory()
{
    attempt(prompt_, [&] {
        cboCategory_->clear();
        cboCategory_->addItems(QStringList{CommonTexts::chonTatCa()} + Products(data_).categoryNames() + QStringList{CommonTexts::chonThemMoi()});
        cboCategory_->setCurrentIndex(0);
    });
}

// Subgroups and chonThemMoi are listed only for a real category. When the text is empty, chonTatCa
// or chonThemMoi, the combo holds just chonTatCa.
void TfrmProduct::LoadSubCategory(const QString& category)
{
    attempt(prompt_, [&] {
        cboSubCategory_->clear();
        cboSubCategory_->addItem(CommonTexts::chonTatCa());
        if (!category.isEmpty() && category != CommonTexts::chonTatCa() && category != CommonTexts::chonThemMoi())
            cboSubCategory_->addItems(Products(data_).subCategoryNames(category) + QStringList{CommonTexts::chonThemMoi()});
        cboSubCategory_->setCurrentIndex(0);
    });
}

void TfrmProduct::cboCategoryChange()
{
    // chonThemMoi in the category filter opens the category editor; LoadCategory then resets the
    // filter to all without reloading the grid.
    if (cboCategory_->currentText() == CommonTexts::chonThemMoi()) {
        editors::exec(editors::frmAddCategory(data_, prompt_, this));
        LoadCategory();
        return;
    }
    LoadSubCategory(cboCategory_->currentText());
    reload();
}

void TfrmProduct::cboSubCategoryChange()
{
    if (cboSubCategory_->currentText() == CommonTexts::chonThemMoi()) {
        editors::exec(editors::frmAddSubCategory(data_, prompt_, this));
        LoadSubCategory(cboCategory_->currentText());
        return;
    }
    reload();
}

void TfrmProduct::search()
{
    // An emptied box shows every product again.
    const QString text = eProduct_->text().trimmed();
    // The group filters are reset so the name search covers every group.
    cboCategory_->setCurrentIndex(0);
    LoadSubCategory(QString());
    load({}, {}, text);
}

// Index 0 of each filter is chonTatCa and means no filter, and the name text is ignored here.
// Example: category A with subgroup at index 0 calls load("A", empty, empty).
void TfrmProduct::reload()
{
    const QString c = cboCategory_->currentIndex() > 0 ? cboCategory_->currentText() : QString();
    const QString s = cboSubCategory_->currentIndex() > 0 ? cboSubCategory_->currentText() : QString();
    load(c, s, QString());
}

void TfrmProduct::load(const QString& category, const QString& subCategory, const QString& name)
{
    const auto [sql, params] = Products::listQuery({category, subCategory, name});
    attempt(prompt_, [&] {
        model_->load(sql, params);
        fitColumns(grid_, 2);  // the name
        grid_->setColumnWidth(0, 44);
        if (model_->rowCount() > 0)
            grid_->selectRow(0);
    });
}

// 0 stands for no current row; openEditor and btXoaClick treat it as nothing to act on.
int TfrmProduct::currentProductId() const
{
    const int row = grid_->currentIndex().row();
    return row < 0 ? 0 : model_->value(row, QStringLiteral("ProductID")).toInt();
}

void TfrmProduct::openEditor(const QString& mode)
{
    // Editing needs a current product. For an insert, the current id is still passed to
    // setEditMode together with the mode.
    if (mode == QLatin1String("EDIT") && (model_->rowCount() == 0 || currentProductId() == 0)) {
        prompt_.error(CatalogueTexts::khongThaySan());
        return;
    }
    TfrmNewProduct editor(data_, prompt_, this);
    editor.setEditMode(mode, currentProductId());
    editor.exec();
    attempt(prompt_, [&] {
        model_->reload();
        // The product saved shown and selected, the filter widened when it hides it.
        if (const int id = editor.savedId(); id && !showRow(grid_, model_, QStringLiteral("ProductID"), id)) {
            eProduct_->clear();
            // search with an emptied box resets the group filters and lists every product; then
            // the saved row is looked up once more.
            search();
            showRow(grid_, model_, QStringLiteral("ProductID"), id);
        }
    });
}

// Checks run in order: a current product, then not in use (an error with no confirmation), then
// the user's confirmation, then remove and reload. An HkdError from any of these database steps is
// shown as a message and is not rethrown.
void TfrmProduct::btXoaClick()
{
    if (model_->rowCount() == 0 || currentProductId() == 0) {
        prompt_.error(CatalogueTexts::khongCoSan());
        return;
    }
    Products products(data_);
    const int id = currentProductId();
    try {
        if (products.inUse(id)) {
            prompt_.error(Products::inUseMessage());
            return;
        }
        if (!prompt_.confirm(CommonTexts::banCoChacXoa(), CommonTexts::xacNhan()))
            return;
        products.remove(id);
        model_->reload();
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}
