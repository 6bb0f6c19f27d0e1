/*
 * Supplier screens. TfrmNewSupplier is a UiRecordDialog given the supplier columns and two lambdas
 * that read and save one supplier by id through catalogues::suppliers; it lays out one form row
 * per field. TfrmSupplier lists suppliers in a sortable grid. The grid's query comes from
 * choices::supplierList with the search text, and it reloads on every show and every change of
 * that text. Adding, editing or double-clicking opens the dialog modally; afterwards the grid
 * reloads and the saved supplier is brought into view. Deleting asks first, then removes through
 * the same catalogue, with query and removal failures reported to the prompt through attempt.
 */
#include "TfrmSupplier.h"
#include "UiAttempt.h"

#include "Choices.h"

#include "Catalogue.h"
#include "CatalogueTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Prompt.h"
#include "Tdata.h"
#include "UiWidgets.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The order of this list is the order of the form's rows, because the constructor body walks
// fields() to build them. The lambdas keep a reference to data, so data must outlive the dialog.
TfrmNewSupplier::TfrmNewSupplier(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiRecordDialog(data, prompt,
                     {{QStringLiteral("SupplierName"), CatalogueTexts::tenCaNhan()},
                      {QStringLiteral("Address"), CommonTexts::diaChi(), FieldDef::Kind::Memo},
                      {QStringLiteral("BusPhone"), CatalogueTexts::dienThoaiCo()},
                      {QStringLiteral("BusEmail"), CatalogueTexts::emailCongTy()},
                      {QStringLiteral("Website"), CatalogueTexts::website()},
                      {QStringLiteral("ContactName"), CatalogueTexts::tenNguoiLien()},
                      {QStringLiteral("ContactPhone"), CatalogueTexts::dienThoaiNguoi()},
                      {QStringLiteral("ContactEmail"), CatalogueTexts::emailNguoiLien()},
                      {QStringLiteral("TaxCode"), CommonTexts::maSoThue()},
                      {QStringLiteral("TKNganhang"), CommonTexts::taiKhoanNganHang()},
                      {QStringLiteral("SOCMND"), CatalogueTexts::soCmndSo()},
                      {QStringLiteral("Note"), CommonTexts::ghiChu(), FieldDef::Kind::Memo},
                      {QStringLiteral("Active"), CatalogueTexts::dangHoatDong(), FieldDef::Kind::Check}},
                     [&data](int id) { return catalogues::suppliers(data).record(id); },
                     [&data](int id, const QVariantMap& v) { return catalogues::suppliers(data).save(id, v); }, parent)
{
    setObjectName(QStringLiteral("frmNewSupplier"));
    setWindowTitle(CatalogueTexts::themSuaThong());
    nameColumn = QStringLiteral("SupplierName");
    auto* form = new QFormLayout;
    for (const FieldDef& f : fields()->fields())
        form->addRow(f.kind == FieldDef::Kind::Check ? QString() : f.label, fields()->editor(f.column));
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttonRow());
    resize(600, 600);
}

void TfrmNewSupplier::clearExtra()
{
    // A new supplier starts active.
    fields()->setValue(QStringLiteral("Active"), 1);
}

TfrmSupplier::TfrmSupplier(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmSupplier"));
    setAutoFillBackground(true);
    auto* head = makeHeader(CommonTexts::nhaCungCap());
    // Column order matters here. loadGrid sets widths by index, giving columns 0 to 3 widths of
    // 260, 360, 130 and 130 pixels, while the fifth column keeps its default width.
    model_ = new UiSqlModel(data_,
                            {{QStringLiteral("SupplierName"), CommonTexts::tenNhaCungCap()},
                             {QStringLiteral("Address"), CommonTexts::diaChi()},
                             {QStringLiteral("BusPhone"), CatalogueTexts::dienThoai()},
                             {QStringLiteral("TaxCode"), CommonTexts::maSoThue()},
                             {QStringLiteral("BusEmail"), CommonTexts::email()}},
                            this);
    grid_ = makeGrid(model_);
    makeSortable(grid_);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(CatalogueTexts::themNhaCung());
    auto* edit = new QPushButton(CatalogueTexts::suaNhaCung());
    auto* del = new QPushButton(CatalogueTexts::xoaNhaCung());
    for (auto* b : {add, edit, del})
        buttons->addWidget(b);
    buttons->addStretch();
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("eSearch"));
    search_->setPlaceholderText(CatalogueTexts::timTheoTen());
    search_->setClearButtonEnabled(true);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(CatalogueTexts::tim()));
    find->addWidget(search_, 1);
    // textChanged also fires on clear(), so clearing the box in openEditor reloads the grid
    // through this connection too.
    connect(search_, &QLineEdit::textChanged, this, &TfrmSupplier::loadGrid);
    auto* tab = new QGroupBox(CatalogueTexts::danhSachNha());
    auto* tv = new QVBoxLayout(tab);
    tv->addLayout(find);
    tv->addWidget(grid_, 1);
    tv->addLayout(buttons);
    auto* v = new QVBoxLayout(this);
    v->addWidget(head);
    v->addWidget(tab, 1);
    connect(add, &QPushButton::clicked, this, [this] { openEditor(QStringLiteral("INSERT")); });
    connect(edit, &QPushButton::clicked, this, [this] {
        // Edit needs at least one row. The double-click below needs no such test, because it only
        // fires on an existing cell.
        if (model_->rowCount() > 0)
            openEditor(QStringLiteral("EDIT"));
    });
    connect(grid_, &QTableView::doubleClicked, this, [this] { openEditor(QStringLiteral("EDIT")); });
    connect(del, &QPushButton::clicked, this, &TfrmSupplier::checkXoaNCC);
}

void TfrmSupplier::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    loadGrid();
}

// Widths are set again after every load. Selecting row 0 gives the edit and delete buttons a
// current row to act on.
void TfrmSupplier::loadGrid()
{
    attempt(prompt_, [&] {
        const auto [sql, params] = choices::supplierList(search_->text());
        model_->load(sql, params);
        grid_->setColumnWidth(0, 260);
        grid_->setColumnWidth(1, 360);
        grid_->setColumnWidth(2, 130);
        grid_->setColumnWidth(3, 130);
        if (model_->rowCount() > 0)
            grid_->selectRow(0);
    });
}

// With no current row the id passed is 0. Otherwise the current row's id is passed in both modes.
// The grid reloads whatever the dialog's result.
void TfrmSupplier::openEditor(const QString& mode)
{
    const int row = grid_->currentIndex().row();
    TfrmNewSupplier editor(data_, prompt_, this);
    editor.setEditMode(mode, row >= 0 ? model_->value(row, QStringLiteral("SupplierID")).toInt() : 0);
    editor.exec();
    loadGrid();
    // The supplier saved shown and selected, the search cleared when it hides it.
    if (const int saved = editor.savedId(); saved && !showRow(grid_, model_, QStringLiteral("SupplierID"), saved)) {
        search_->clear();
        loadGrid();
        showRow(grid_, model_, QStringLiteral("SupplierID"), saved);
    }
}

void TfrmSupplier::checkXoaNCC()
{
    // The confirmation comes before the row check, so with an empty list the user is first asked
    // and then told there is nothing to delete.
    if (!prompt_.confirm(CatalogueTexts::banCoChacXoaCa(), CommonTexts::xacNhan()))
        return;
    const int row = grid_->currentIndex().row();
    if (model_->rowCount() == 0 || row < 0) {
        prompt_.error(CatalogueTexts::khongConNha());
        return;
    }
    // row was taken before the attempt. The list reloads only when the removal did not throw.
    attempt(prompt_, [&] {
        catalogues::suppliers(data_).remove(model_->value(row, QStringLiteral("SupplierID")).toInt());
        loadGrid();
    });
}
