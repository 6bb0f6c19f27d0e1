/*
 * Builds the customer list page and the dialog that edits one customer. TfrmNewCustomer takes the
 * plain columns from UiRecordDialog's field set and adds its own group combo, which it fills with
 * fillGroups and reads back in extraValues. The base class calls loadExtra, clearExtra,
 * extraValues and setExtraEditable around its own load, clear and save. TfrmCustomer rebuilds its
 * grid query through choices::customerList whenever a filter changes. It opens the editor modally,
 * then reloads and reselects the saved customer. In both group combos, picking the chonThemMoi
 * entry opens the customer group editor and is never kept as a filter or saved group.
 */
#include "TfrmCustomer.h"
#include "UiAttempt.h"

#include "Choices.h"

#include "Catalogue.h"
#include "Errors.h"
#include "Prompt.h"
#include "Tdata.h"
#include "UiWidgets.h"
#include "UiCatalogueEditor.h"
#include "CatalogueTexts.h"
#include "CommonTexts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Divider item in the editor's group combo, at index 2 after the empty entry and chonThemMoi.
// groupChosen puts the combo back on the empty entry when the divider is picked, and extraValues
// saves an empty group instead of this text.
const QString separator = QStringLiteral("=============");

// Both the list filter and the editor take their names from the same choices list, so they offer
// the same groups.
QStringList groupNames(Tdata& data) { return choices::customerGroupNames(data); }

}  // namespace

// ---------------------------------------------------------------- editor

TfrmNewCustomer::TfrmNewCustomer(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiRecordDialog(data, prompt,
                     {{QStringLiteral("CustomerName"), CommonTexts::tenKhachHang()},
                      {QStringLiteral("Address"), CommonTexts::diaChi(), FieldDef::Kind::Memo},
                      {QStringLiteral("Phone"), CommonTexts::soDienThoai()},
                      {QStringLiteral("Email"), CommonTexts::email()},
                      {QStringLiteral("MST"), CommonTexts::maSoThue()},
                      {QStringLiteral("SoNgayDuocNo"), CatalogueTexts::soNgayDuoc(), FieldDef::Kind::Number},
                      {QStringLiteral("Active"), CatalogueTexts::dangHoatDong(), FieldDef::Kind::Check},
                      {QStringLiteral("Note"), CommonTexts::ghiChu(), FieldDef::Kind::Memo}},
                     [&data](int id) { return catalogues::customers(data).record(id); },
                     [&data](int id, const QVariantMap& v) { return catalogues::customers(data).save(id, v); }, parent)
{
    setObjectName(QStringLiteral("frmNewCustomer"));
    setWindowTitle(CatalogueTexts::themMoiSuaThongTinKhach());
    nameColumn = QStringLiteral("CustomerName");
    alwaysEnabled = {QStringLiteral("MST"), QStringLiteral("SoNgayDuocNo")};
    cboGroup_ = new QComboBox;
    cboGroup_->setObjectName(QStringLiteral("cboGroup"));
    auto* form = new QFormLayout;
    // Lays out the base dialog's fields in their declared order. Check fields get an empty left
    // label. The group combo is slotted in right after SoNgayDuocNo, so it sits between that field
    // and Active.
    for (const FieldDef& f : fields()->fields()) {
        if (f.kind == FieldDef::Kind::Check)
            form->addRow(QString(), fields()->editor(f.column));
        else
            form->addRow(f.label, fields()->editor(f.column));
        if (f.column == QLatin1String("SoNgayDuocNo"))
            form->addRow(CatalogueTexts::nhom(), cboGroup_);
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttonRow());
    resize(560, 520);
    // Filled once here so the dialog has choices before any record is loaded; loadExtra and
    // clearExtra fill it again.
    fillGroups();
    // activated fires only when the user picks an item, not on setCurrentIndex, so the resets
    // inside groupChosen and fillGroups do not call groupChosen again.
    connect(cboGroup_, &QComboBox::activated, this, &TfrmNewCustomer::groupChosen);
}

// Rebuilds the list as the empty entry, chonThemMoi, the separator, then the group names, and
// keeps the previous choice when it is still a real group. Example: with groups A and B and B
// chosen, B is found at index 4 and stays. If B was deleted meanwhile, findText gives -1 and the
// combo falls back to index 0, the empty entry.
void TfrmNewCustomer::fillGroups()
{
    const QString keep = cboGroup_->currentText();
    cboGroup_->clear();
    cboGroup_->addItems(QStringList{QString(), CommonTexts::chonThemMoi(), separator} + groupNames(data_));
    const int i = cboGroup_->findText(keep);
    // Only indexes above 2 are real groups, so a kept text equal to one of the three fixed entries
    // also falls back to 0.
    cboGroup_->setCurrentIndex(i > 2 ? i : 0);
}

// Turns the fixed entries into actions. chonThemMoi opens the group editor modally, then refills
// the list so a new group appears, and leaves the empty entry chosen. Picking the separator is
// simply undone.
void TfrmNewCustomer::groupChosen(int index)
{
    if (cboGroup_->itemText(index) == CommonTexts::chonThemMoi()) {
        editors::exec(editors::frmAddCustomerGroup(data_, prompt_, this));
        fillGroups();
        cboGroup_->setCurrentIndex(0);
    } else if (cboGroup_->itemText(index) == separator) {
        cboGroup_->setCurrentIndex(0);
    }
}

// Selects the record's stored group. A name missing from the current group list is appended, so
// the stored value still shows and is saved back unchanged. ShipDefault has no editor in this
// dialog; it is only carried from load to save.
void TfrmNewCustomer::loadExtra(const QSqlRecord& r)
{
    fillGroups();
    const QString group = r.value(QStringLiteral("CustomerGroup")).toString();
    int i = cboGroup_->findText(group);
    if (i < 0 && !group.isEmpty()) {
        cboGroup_->addItem(group);
        i = cboGroup_->count() - 1;
    }
    cboGroup_->setCurrentIndex(std::max(0, i));
    shipDefault_ = r.value(QStringLiteral("ShipDefault")).toString();
}

// Prepares the dialog for a new customer: no group, no ship default, and Active set to 1 so a new
// customer starts active.
void TfrmNewCustomer::clearExtra()
{
    fillGroups();
    cboGroup_->setCurrentIndex(0);
    shipDefault_.clear();
    fields()->setValue(QStringLiteral("Active"), 1);
}

// Adds the two columns the base field set does not own. The fixed action entries are stored as an
// empty group. Always returns true.
bool TfrmNewCustomer::extraValues(QVariantMap& v)
{
    const QString g = cboGroup_->currentText();
    v[QStringLiteral("CustomerGroup")] = (g == CommonTexts::chonThemMoi() || g == separator) ? QString() : g;
    v[QStringLiteral("ShipDefault")] = shipDefault_;
    return true;
}

void TfrmNewCustomer::setExtraEditable(bool editable) { cboGroup_->setEnabled(editable); }

// ---------------------------------------------------------------- list

TfrmCustomer::TfrmCustomer(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmCustomer"));
    setAutoFillBackground(true);
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(CommonTexts::nhomKhachHang()));
    cboGroup_ = new QComboBox;
    cboGroup_->setObjectName(QStringLiteral("cboGroup"));
    cboGroup_->setMinimumWidth(220);
    filters->addWidget(cboGroup_);
    auto* state = new QGroupBox(CatalogueTexts::trangThaiKhach());
    auto* sh = new QHBoxLayout(state);
    // Radio order is fixed: 0 all, 1 active, 2 paused. loadGrid maps them to -1, 1 and 0.
    const QString captions[3] = {CatalogueTexts::tatCa(), CatalogueTexts::dangHoatDong(), CatalogueTexts::tamDung()};
    for (int i = 0; i < 3; ++i) {
        radios_[i] = new QRadioButton(captions[i]);
        sh->addWidget(radios_[i]);
        // clicked, not toggled, so a choice reloads once instead of also firing for the button
        // that turns off.
        connect(radios_[i], &QRadioButton::clicked, this, &TfrmCustomer::loadGrid);
    }
    radios_[0]->setChecked(true);
    filters->addSpacing(16);
    filters->addWidget(state);
    filters->addSpacing(16);
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("eSearch"));
    search_->setPlaceholderText(CatalogueTexts::timTheoTen());
    search_->setClearButtonEnabled(true);
    search_->setMinimumWidth(260);
    filters->addWidget(new QLabel(CatalogueTexts::tim()));
    filters->addWidget(search_, 1);
    // Every keystroke reloads the grid, so the search is live.
    connect(search_, &QLineEdit::textChanged, this, &TfrmCustomer::loadGrid);

    // Column order fixes the indexes loadGrid sizes: 0 name, 1 address, 2 phone, 3 MST; Email at 4
    // keeps its default width.
    model_ = new UiSqlModel(data_,
                            {{QStringLiteral("CustomerName"), CommonTexts::tenKhachHang()},
                             {QStringLiteral("Address"), CommonTexts::diaChi()},
                             {QStringLiteral("Phone"), CatalogueTexts::dienThoai()},
                             {QStringLiteral("MST"), CommonTexts::maSoThue()},
                             {QStringLiteral("Email"), CommonTexts::email()}},
                            this);
    grid_ = makeGrid(model_);
    makeSortable(grid_);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text) {
        auto* b = new QPushButton(text);
        buttons->addWidget(b);
        return b;
    };
    auto* add = button(CatalogueTexts::themMoiKhach());
    auto* edit = button(CatalogueTexts::suaKhachHang());
    auto* del = button(CatalogueTexts::xoaKhachHang());
    auto* groups = button(CatalogueTexts::themSuaNhom());
    buttons->addStretch();

    auto* tab = new QGroupBox(CommonTexts::danhMucKhachHang());
    auto* tv = new QVBoxLayout(tab);
    tv->addLayout(filters);
    tv->addWidget(grid_, 1);
    tv->addLayout(buttons);
    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(CatalogueTexts::khachHang()));
    v->addWidget(tab, 1);

    // activated rather than currentIndexChanged, so the clear and refill inside fillGroups do not
    // trigger reloads of their own.
    connect(cboGroup_, &QComboBox::activated, this, &TfrmCustomer::loadGrid);
    connect(add, &QPushButton::clicked, this, [this] { openEditor(QStringLiteral("INSERT")); });
    // Edit does nothing on an empty grid.
    connect(edit, &QPushButton::clicked, this, [this] {
        if (model_->rowCount() > 0)
            openEditor(QStringLiteral("EDIT"));
    });
    connect(grid_, &QTableView::doubleClicked, this, [this] { openEditor(QStringLiteral("EDIT")); });
    connect(del, &QPushButton::clicked, this, &TfrmCustomer::btXoaClick);
    // After the group editor closes, the filter list is rebuilt, which also resets it to all
    // groups; the grid itself is not reloaded here.
    connect(groups, &QPushButton::clicked, this, [this] {
        editors::exec(editors::frmAddCustomerGroup(data_, prompt_, this));
        fillGroups();
    });
}

// Each time the page is shown, the group list and the grid are reloaded, so groups and customers
// changed elsewhere appear. The group filter returns to all, while the radio choice and the search
// text are kept.
void TfrmCustomer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    fillGroups();
    loadGrid();
}

void TfrmCustomer::fillGroups()
{
    attempt(prompt_, [&] {
        cboGroup_->clear();
        // chonTatCa at index 0 and chonThemMoi last; loadGrid treats index 0 as no group filter
        // and chonThemMoi as an action.
        cboGroup_->addItems(QStringList{CommonTexts::chonTatCa()} + groupNames(data_) + QStringList{CommonTexts::chonThemMoi()});
        cboGroup_->setCurrentIndex(0);
    });
}

void TfrmCustomer::loadGrid()
{
    // When the filter shows chonThemMoi, the group editor opens instead of a query. fillGroups
    // then resets the filter to all groups without reloading the grid.
    if (cboGroup_->currentText() == CommonTexts::chonThemMoi()) {
        editors::exec(editors::frmAddCustomerGroup(data_, prompt_, this));
        fillGroups();
        return;
    }
    // Group index 0 (chonTatCa) means no group filter. The state argument is 1 for active, 0 for
    // paused and -1 for all. Example: group B, the paused radio and the text "an" give
    // customerList("B", 0, "an").
    const auto [sql, params] = choices::customerList(cboGroup_->currentIndex() > 0 ? cboGroup_->currentText() : QString(),
                                                     radios_[1]->isChecked() ? 1 : radios_[2]->isChecked() ? 0 : -1, search_->text());
    attempt(prompt_, [&] {
        model_->load(sql, params);
        grid_->setColumnWidth(0, 240);
        grid_->setColumnWidth(1, 360);
        grid_->setColumnWidth(2, 130);
        grid_->setColumnWidth(3, 130);
        // Selects the first row so edit and delete have a current row after every reload.
        if (model_->rowCount() > 0)
            grid_->selectRow(0);
    });
}

void TfrmCustomer::openEditor(const QString& mode)
{
    // The current row's CustomerID, or 0 when no row is current; setEditMode receives the mode and
    // this id.
    const int row = grid_->currentIndex().row();
    const int id = row >= 0 ? model_->value(row, QStringLiteral("CustomerID")).toInt() : 0;
    TfrmNewCustomer editor(data_, prompt_, this);
    editor.setEditMode(mode, id);
    editor.exec();
    loadGrid();
    // The customer saved shown and selected, the filters widened when they hide it.
    if (const int saved = editor.savedId(); saved && !showRow(grid_, model_, QStringLiteral("CustomerID"), saved)) {
        // Widens every filter: search text cleared, the all radio, all groups. Clearing a
        // non-empty search already reloads through textChanged, and the explicit loadGrid below
        // covers the case where it was empty. setChecked and setCurrentIndex emit neither clicked
        // nor activated.
        search_->clear();
        radios_[0]->setChecked(true);
        cboGroup_->setCurrentIndex(0);
        loadGrid();
        showRow(grid_, model_, QStringLiteral("CustomerID"), saved);
    }
}

// Asks for confirmation first, then checks that a row is current. remove and the reload run
// together inside attempt, so the grid is reloaded only after a successful remove.
void TfrmCustomer::btXoaClick()
{
    if (!prompt_.confirm(CatalogueTexts::areYouSureToDelete(), CommonTexts::confirmation()))
        return;
    const int row = grid_->currentIndex().row();
    if (model_->rowCount() == 0 || row < 0) {
        prompt_.error(CatalogueTexts::empty());
        return;
    }
    attempt(prompt_, [&] {
        catalogues::customers(data_).remove(model_->value(row, QStringLiteral("CustomerID")).toInt());
        loadGrid();
    });
}
