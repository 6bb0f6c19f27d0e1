/*
 * One dialog serves many small catalogues. A CatalogueEditorConfig chooses the note, the optional
 * filter combo and search box, the grid columns, the edit fields, the messages and the locked
 * rows, while a Catalogue reads, saves and removes records by id. In browsing, moving in the grid
 * loads that row into the fields; Thêm mới or Sửa start an edit, which disables the grid, filter
 * and search. Lưu saves and reselects the saved id, and Bỏ qua reloads the current row. The
 * editors functions each build one config and allocate the dialog, which exec runs modally and
 * then deletes.
 */
#include "UiCatalogueEditor.h"
#include "UiAttempt.h"
#include "UiEnterKey.h"
#include "UiShortcuts.h"

#include "Choices.h"

#include "CatalogueTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Prompt.h"
#include "Tdata.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// filter_ and search_ are created only when the config has filter SQL or a search column, and
// every later use tests them first.
UiCatalogueEditor::UiCatalogueEditor(Tdata& data, Prompt& prompt, Catalogue catalogue, CatalogueEditorConfig config,
                                     QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), catalogue_(std::move(catalogue)), config_(std::move(config))
{
    setObjectName(config_.objectName);
    setWindowTitle(config_.caption);
    auto* v = new QVBoxLayout(this);
    if (!config_.note.isEmpty()) {
        auto* note = new QLabel(config_.note);
        note->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
        v->addWidget(note);
    }
    if (!config_.filterItemsSql.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(config_.filterLabel));
        filter_ = new QComboBox;
        filter_->setObjectName(QStringLiteral("cboFilter"));
        row->addWidget(filter_, 1);
        v->addLayout(row);
        // activated fires only on a user's choice, so refilling the combo in showEvent does not
        // trigger a reload. Calling reload() with no id selects the first row.
        connect(filter_, &QComboBox::activated, this, [this] { reload(); });
    }
    if (!config_.searchColumn.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(CatalogueTexts::timKiemLabel()));
        search_ = new QLineEdit;
        search_->setObjectName(QStringLiteral("eSearch"));
        search_->setPlaceholderText(CatalogueTexts::goTenCan());
        search_->setClearButtonEnabled(true);
        keepEnter(search_);
        row->addWidget(search_, 1);
        v->addLayout(row);
        // Typing keeps the current record selected while it still matches. No reload runs during
        // an edit, so the grid is not replaced under the entry.
        connect(search_, &QLineEdit::textChanged, this, [this] {
            if (!editing_)
                reload(currentId());
        });
    }
    model_ = new UiSqlModel(data_, config_.grid, this);
    grid_ = makeGrid(model_);
    makeSortable(grid_);
    v->addWidget(grid_, 1);
    fields_ = new UiFieldSet(data_, config_.fields, this);
    v->addLayout(fields_->layout(config_.fieldColumns));
    auto* buttons = new QHBoxLayout;
    // autoDefault is turned off on every button so that pressing Enter in a field never presses
    // one of them.
    auto button = [&](const QString& text) {
        auto* b = new QPushButton(text);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btThemMoi_ = button(CommonTexts::themMoi());
    btSua_ = button(CommonTexts::sua());
    btLuu_ = button(CommonTexts::luu());
    btXoa_ = button(CommonTexts::xoa());
    btBoQua_ = button(CommonTexts::boQua());
    btDong_ = button(CommonTexts::dong());
    v->addLayout(buttons);
    connect(btThemMoi_, &QPushButton::clicked, this, &UiCatalogueEditor::btThemMoiClick);
    connect(btSua_, &QPushButton::clicked, this, &UiCatalogueEditor::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &UiCatalogueEditor::btLuuClick);
    connect(btXoa_, &QPushButton::clicked, this, &UiCatalogueEditor::btXoaClick);
    connect(btBoQua_, &QPushButton::clicked, this, &UiCatalogueEditor::btBoQuaClick);
    connect(btDong_, &QPushButton::clicked, this, &UiCatalogueEditor::btDongClick);
    connect(fields_, &UiFieldSet::pictureChooseClicked, this, [this](const QString& column) {
        // An empty result changes nothing.
        if (const auto bytes = choosePicture(this, prompt_, CommonTexts::chonAnh()))
            choosePictureFor(column, *bytes);
    });
    connect(fields_, &UiFieldSet::pictureClearClicked, this, &UiCatalogueEditor::clearPicture);
    // More than six fields gives a size of 980 by 680, otherwise 620 by 480. For example,
    // frmAddEmployee with its 19 fields gets the larger size, and frmDMThuChi with 3 gets the
    // smaller.
    resize(config_.fields.size() > 6 ? 980 : 620, config_.fields.size() > 6 ? 680 : 480);
    addButtonShortcuts(this);
    enterMovesOn(this);
}

void UiCatalogueEditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    attempt(prompt_, [&] {
        // The filter is rebuilt on every show. It holds the all-items entry at index 0, which
        // reload treats as no filter, followed by the first column of each row from
        // filterItemsSql.
        if (filter_) {
            filter_->clear();
            filter_->addItem(config_.filterAll);
            Query q = data_.query(config_.filterItemsSql);
            while (q.next())
                filter_->addItem(q.value(0).toString());
        }
        fields_->reloadItems();
        reload();
    });
    // Browse state is set after the attempt, so the buttons are right even when loading failed.
    setEditing(false);
    btThemMoi_->setFocus();
}

void UiCatalogueEditor::reject()
{
    // Escape or the window's close box: typed values are asked about, an untouched entry
    // ends like "Bỏ qua".
    if (!settleTyping(*this, prompt_))
        return;
    btBoQuaClick();
    QDialog::reject();
}

void UiCatalogueEditor::btDongClick()
{
    if (!settleTyping(*this, prompt_))
        return;
    btBoQuaClick();
    accept();
}

// Returns one string per field that has an editor, in field order. Comparing two such lists shows
// whether anything was typed.
QStringList UiCatalogueEditor::typedNow() const
{
    QStringList values;
    for (const FieldDef& f : fields_->fields())
        if (const QWidget* w = fields_->editor(f.column))
            values << typedValue(w);
    return values;
}

// The snapshot is taken in setEditing(true), after btThemMoiClick has filled its defaults, so
// those defaults alone do not count as typing.
bool UiCatalogueEditor::hasUnsavedTyping() { return editing_ && typedNow() != typedAtStart_; }

// btLuuClick leaves editing_ true when validation or the save fails, so false here means the entry
// is still open.
bool UiCatalogueEditor::saveTyping()
{
    btLuuClick();
    return !editing_;
}

void UiCatalogueEditor::reload(int selectId)
{
    const CatalogueTable& s = catalogue_.table();
    const bool filtered = filter_ && filter_->currentIndex() > 0;
    const QString searched = search_ ? search_->text().trimmed() : QString();
    // The filter value is added first, then the search pattern. For example, searching "an" gives
    // the pattern "%an%"; surrounding spaces are trimmed first, and an empty search adds no
    // parameter.
    QVariantList params;
    if (filtered)
        params << filter_->currentText();
    if (!searched.isEmpty())
        params << QStringLiteral("%") + searched + QStringLiteral("%");
    model_->load(choices::editorListSql(s.table, s.key, s.orderBy, filtered ? config_.filterColumn : QString(),
                                        searched.isEmpty() ? QString() : config_.searchColumn),
                 params);
    while (model_->canFetchMore())
        model_->fetchMore();  // catalogue lists are short; find the saved row anywhere
    fitColumns(grid_, -1);
    // UniqueConnection keeps repeated reloads from connecting the slot more than once.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &UiCatalogueEditor::rowChanged,
            Qt::UniqueConnection);
    // Row 0 is kept when selectId is 0 or is not found. When several rows match, the last match
    // wins.
    int row = 0;
    for (int i = 0; i < model_->rowCount(); ++i)
        if (selectId != 0 && model_->value(i, s.key).toInt() == selectId)
            row = i;
    selectRow(row);
}

// rowChanged is called directly because currentRowChanged fires only when the row index changes,
// and after a reload the same index can hold another record. With no rows, the fields are cleared
// and an empty record is loaded.
void UiCatalogueEditor::selectRow(int row)
{
    if (model_->rowCount() == 0) {
        fields_->clear();
        rowChanged();
        return;
    }
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->selectRow(row);
    rowChanged();
}

int UiCatalogueEditor::currentId() const
{
    const int row = grid_->currentIndex().row();
    // An id of 0 means no record throughout, whether because there is no current row or because
    // the key reads as 0.
    return row < 0 ? 0 : model_->value(row, catalogue_.table().key).toInt();
}

bool UiCatalogueEditor::isProtected() const
{
    if (config_.protectedColumn.isEmpty())
        return false;
    const int row = grid_->currentIndex().row();
    // A row is locked when its protectedColumn value is 1, as with KHOA in frmDMThuChi. With no
    // current row, nothing is locked.
    return row >= 0 && model_->value(row, config_.protectedColumn).toInt() == 1;
}

void UiCatalogueEditor::rowChanged()
{
    // Selection changes are ignored during an edit so the typed values stay. An id of 0 loads an
    // empty record.
    if (editing_)
        return;
    const int id = currentId();
    attempt(prompt_, [&] {
        fields_->load(id ? catalogue_.record(id) : QSqlRecord());
    });
    setEditing(false);
}

void UiCatalogueEditor::setEditing(bool editing)
{
    editing_ = editing;
    fields_->setEditable(editing);
    // The snapshot is taken only on entering an edit and is emptied on leaving it.
    typedAtStart_ = editing ? typedNow() : QStringList();
    // With buttonsAlwaysEnabled, all six buttons stay enabled in both states. Otherwise browsing
    // enables Thêm mới, Sửa, Xóa and Đóng, and editing enables only Lưu and Bỏ qua.
    const bool browse = !editing || config_.buttonsAlwaysEnabled;
    btThemMoi_->setEnabled(browse);
    btSua_->setEnabled(browse);
    btXoa_->setEnabled(browse);
    btDong_->setEnabled(browse);
    btLuu_->setEnabled(editing || config_.buttonsAlwaysEnabled);
    btBoQua_->setEnabled(editing || config_.buttonsAlwaysEnabled);
    if (filter_)
        filter_->setEnabled(!editing);
    if (search_)
        search_->setEnabled(!editing);
    grid_->setEnabled(!editing);
    // These lines run after setEditable, so on a locked row the protected editors and Xóa end up
    // disabled while browsing.
    if (!editing && isProtected()) {
        for (const QString& c : config_.protectedFields)
            fields_->editor(c)->setEnabled(false);
        btXoa_->setEnabled(false);
    }
}

void UiCatalogueEditor::btThemMoiClick()
{
    // An editingId_ of 0 marks the entry as new, both for save and for clearPicture.
    editingId_ = 0;
    fields_->clear();
    for (auto it = config_.newRowValues.cbegin(); it != config_.newRowValues.cend(); ++it)
        fields_->setValue(it.key(), it.value());
    // When a filter is chosen, its text is put into the filterColumn field.
    if (filter_ && filter_->currentIndex() > 0 && !config_.filterColumn.isEmpty())
        fields_->setValue(config_.filterColumn, filter_->currentText());
    setEditing(true);
    // Focus goes to addFocus, or to the first field when addFocus is not set.
    const QString focus = config_.addFocus.isEmpty() ? config_.fields.value(0).column : config_.addFocus;
    if (QWidget* w = fields_->editor(focus))
        w->setFocus();
}

void UiCatalogueEditor::btSuaClick()
{
    // There is nothing to edit without rows or a record id. A locked row is refused with its
    // message instead of entering an edit.
    if (editing_ || model_->rowCount() == 0 || currentId() == 0)
        return;
    if (isProtected()) {
        prompt_.error(config_.protectedEditMessage);
        return;
    }
    editingId_ = currentId();
    setEditing(true);
    const QString focus = config_.editFocus.isEmpty() ? config_.fields.value(0).column : config_.editFocus;
    if (QWidget* w = fields_->editor(focus))
        w->setFocus();
}

void UiCatalogueEditor::btLuuClick()
{
    if (!editing_)
        return;
    const auto values = fields_->values(prompt_);
    // An empty result stops here, and the entry stays open.
    if (!values)
        return;
    int id = 0;
    try {
        // The id that save returns is the one reload selects afterwards.
        id = catalogue_.save(editingId_, *values);
    } catch (const HkdError& e) {
        // The entry stays so that the user can correct it, in the box the refusal names.
        prompt_.error(e.text());
        // Focus goes to the field a Refusal names when that field has an editor here, else to
        // editFocus, else to the first field. Only HkdError is caught; any other exception leaves
        // this method.
        const auto* refusal = dynamic_cast<const Refusal*>(&e);
        QString focus = refusal && fields_->editor(refusal->field()) ? refusal->field() : config_.editFocus;
        if (focus.isEmpty())
            focus = config_.fields.value(0).column;
        if (QWidget* w = fields_->editor(focus))
            w->setFocus();
        return;
    }
    // editing_ is cleared before reload, so rowChanged inside reload loads the saved row and
    // returns the buttons to browse state.
    editing_ = false;
    attempt(prompt_, [&] {
        reload(id);
    });
    if (!config_.savedMessage.isEmpty())
        prompt_.info(config_.savedMessage);
}

void UiCatalogueEditor::btBoQuaClick()
{
    if (!editing_)
        return;
    // The flag must be cleared first, because rowChanged ignores calls during an edit. The current
    // row's record then replaces whatever was typed, and a new, unsaved entry is dropped.
    editing_ = false;
    rowChanged();
}

void UiCatalogueEditor::btXoaClick()
{
    if (editing_ || model_->rowCount() == 0)
        return;
    // The id is read before the question is asked. After the removal, reload() selects the first
    // row.
    const int id = currentId();
    if (!prompt_.confirm(config_.deleteQuestion, config_.deleteTitle))
        return;
    attempt(prompt_, [&] {
        catalogue_.remove(id);
        reload();
    });
}

void UiCatalogueEditor::choosePictureFor(const QString& column, const QByteArray& bytes)
{
    // Choosing a picture starts an edit of the current row when none is under way.
    if (!editing_) {
        // With no current record there is nothing to attach the picture to. btSuaClick can still
        // refuse, as on a locked row, and then the picture is dropped.
        if (currentId() == 0)
            return;
        btSuaClick();
        if (!editing_)
            return;
    }
    fields_->setPicture(column, bytes);
}

void UiCatalogueEditor::clearPicture(const QString& column)
{
    // Removing a picture is saved at once.
    fields_->setPicture(column, {});
    // A new entry has no id yet, so the whole entry is saved to create it.
    if (editing_ && editingId_ == 0) {
        btLuuClick();
        return;
    }
    // Otherwise only this column is written as null to the record, and the rest of an edit in
    // progress stays unsaved until Lưu.
    const int id = editing_ ? editingId_ : currentId();
    if (id == 0)
        return;
    attempt(prompt_, [&] {
        catalogue_.save(id, {{column, QVariant()}});
    });
}

namespace editors {

void exec(UiCatalogueEditor* editor)
{
    // deleteLater frees the dialog that the factories allocate with new once the modal loop ends,
    // so the pointer must not be used after this returns.
    editor->exec();
    editor->deleteLater();
}

UiCatalogueEditor* frmAddCategory(Tdata& data, Prompt& prompt, QWidget* parent)
{
    // Only the members a catalogue needs are set here; the others keep the values
    // CatalogueEditorConfig starts with.
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddCategory");
    c.caption = CommonTexts::nhomHangCap1();
    c.note = CatalogueTexts::viDuMay();
    c.grid = {{QStringLiteral("CategoryName"), CommonTexts::nhomHangCap1()}};
    c.fields = {{QStringLiteral("CategoryName"), CommonTexts::nhomHangCap1()}};
    return new UiCatalogueEditor(data, prompt, catalogues::categories(data), c, parent);
}

UiCatalogueEditor* frmAddSubCategory(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddSubCategory");
    c.caption = CommonTexts::nhomHangCap2();
    c.note = CatalogueTexts::nhanThemMoi();
    c.grid = {{QStringLiteral("SubCategoryName"), CommonTexts::nhomHangCap2()}};
    // The category is picked in a combo filled by categoryItemsSql, while the list filter matches
    // rows by category name.
    c.fields = {{QStringLiteral("CategoryID"), CatalogueTexts::chonNhomHang(), FieldDef::Kind::Combo,
                 choices::categoryItemsSql()},
                {QStringLiteral("SubCategoryName"), CatalogueTexts::tenNhomHangCap()}};
    c.savedMessage = CommonTexts::daLuu();
    c.deleteQuestion = CatalogueTexts::banCoChacXoaNhomHang();
    c.addFocus = QStringLiteral("CategoryID");
    c.editFocus = QStringLiteral("SubCategoryName");
    c.filterLabel = CommonTexts::nhomHangCap1();
    c.filterAll = CatalogueTexts::chonTatCaNhom();
    c.filterItemsSql = choices::categoryNamesSql();
    c.filterColumn = QStringLiteral("CategoryName");
    return new UiCatalogueEditor(data, prompt, catalogues::subCategories(data), c, parent);
}

UiCatalogueEditor* frmAddUnit(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddUnit");
    c.caption = CatalogueTexts::danhMucDon();
    c.grid = {{QStringLiteral("UnitName"), CatalogueTexts::tenDonVi()}};
    c.fields = {{QStringLiteral("UnitName"), CatalogueTexts::tenDonVi()}};
    return new UiCatalogueEditor(data, prompt, catalogues::units(data), c, parent);
}

UiCatalogueEditor* frmAddCustomerGroup(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddCustomerGroup");
    c.caption = CommonTexts::nhomKhachHang();
    c.note = CatalogueTexts::theNaoLa();
    c.grid = {{QStringLiteral("GroupName"), CommonTexts::nhomKhachHang()}};
    c.fields = {{QStringLiteral("GroupName"), CommonTexts::nhomKhachHang()}};
    c.deleteQuestion = CatalogueTexts::banCoChacXoaNhomNay();
    return new UiCatalogueEditor(data, prompt, catalogues::customerGroups(data), c, parent);
}

UiCatalogueEditor* frmAddEmployee(Tdata& data, Prompt& prompt, QWidget* parent)
{
    using K = FieldDef::Kind;
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddEmployee");
    // Setting searchColumn is what makes the constructor add the search box, and fieldColumns set
    // to 2 spreads the 19 fields across two columns.
    c.newRowValues = {{QStringLiteral("ConHoatDong"), 1}};  // a new employee is working
    c.searchColumn = QStringLiteral("EmployeeName");
    c.caption = CatalogueTexts::themMoiSuaThongTinNhan();
    c.grid = {{QStringLiteral("AnhNV"), CatalogueTexts::anh(), UiSqlModel::Show::Picture},
              {QStringLiteral("MaNV"), CatalogueTexts::maNhanVien()},
              {QStringLiteral("EmployeeName"), CatalogueTexts::tenNhanVien()},
              {QStringLiteral("EmpAddress"), CommonTexts::diaChi()},
              {QStringLiteral("EmpPhone"), CatalogueTexts::dienThoai()},
              {QStringLiteral("EmpEmail"), CatalogueTexts::diaChiEmail()},
              {QStringLiteral("Manager"), CatalogueTexts::quanLy(), UiSqlModel::Show::YesNo}};
    c.fields = {{QStringLiteral("EmployeeName"), CatalogueTexts::tenNhanVien()},
                {QStringLiteral("MaNV"), CatalogueTexts::maNhanVien()},
                {QStringLiteral("ChucDanh"), CatalogueTexts::chucDanh()},
                {QStringLiteral("MaSoThue"), CommonTexts::maSoThue()},
                {QStringLiteral("EmpPhone"), CommonTexts::soDienThoai()},
                {QStringLiteral("EmpEmail"), CommonTexts::email()},
                {QStringLiteral("ID_Gioitinh"), CatalogueTexts::gioiTinh(), K::Combo,
                 choices::genderItemsSql()},
                {QStringLiteral("SoCMND"), CatalogueTexts::soCmndThe()},
                {QStringLiteral("NoiCap"), CatalogueTexts::noiCap()},
                {QStringLiteral("NgayCap"), CatalogueTexts::ngayCap(), K::Date},
                {QStringLiteral("NgaySinh"), CatalogueTexts::ngaySinh(), K::Date},
                {QStringLiteral("EmpAddress"), CatalogueTexts::diaChiHien()},
                {QStringLiteral("PhuCapQuyLuong"), CommonTexts::phuCapThuoc(), K::Number},
                {QStringLiteral("PhuCapKhac"), CommonTexts::phuCapKhac(), K::Number},
                {QStringLiteral("BacLuong"), CatalogueTexts::bacHeSo(), K::Number},
                {QStringLiteral("GhiChu"), CatalogueTexts::ghiChuLabel()},
                {QStringLiteral("Manager"), CatalogueTexts::quanLy(), K::Check},
                {QStringLiteral("ConHoatDong"), CatalogueTexts::nhanVienDang(), K::Check},
                {QStringLiteral("AnhNV"), CatalogueTexts::anh(), K::Picture}};
    c.fieldColumns = 2;
    c.deleteQuestion = CatalogueTexts::areYouSureToDelete();
    c.deleteTitle = CommonTexts::confirmation();
    return new UiCatalogueEditor(data, prompt, catalogues::employees(data), c, parent);
}

UiCatalogueEditor* frmDMKho(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmDMKho");
    c.caption = CatalogueTexts::danhMucKho();
    c.grid = {{QStringLiteral("TenKho"), CatalogueTexts::tenKho()},
              {QStringLiteral("DiaDiem"), CatalogueTexts::diaDiem()},
              {QStringLiteral("GhiChu"), CatalogueTexts::ghiChu()}};
    c.fields = {{QStringLiteral("TenKho"), CatalogueTexts::tenKho()},
                {QStringLiteral("DiaDiem"), CatalogueTexts::diaDiem()},
                {QStringLiteral("DiaDiemKDID"), CatalogueTexts::diaDiemKinhDoanh(), FieldDef::Kind::Combo,
                 choices::locationItemsSql()},
                {QStringLiteral("GhiChu"), CatalogueTexts::ghiChu()}};
    // With this flag, Lưu and Bỏ qua stay enabled while browsing, and Thêm mới, Sửa, Xóa and Đóng
    // stay enabled during an edit.
    c.buttonsAlwaysEnabled = true;
    return new UiCatalogueEditor(data, prompt, catalogues::warehouses(data), c, parent);
}

UiCatalogueEditor* frmDMTKNganHang(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmDMTKNganHang");
    c.caption = CatalogueTexts::danhMucTai();
    c.grid = {{QStringLiteral("SoTK"), CommonTexts::soTaiKhoan()},
              {QStringLiteral("TenNH"), CommonTexts::tenNganHang()},
              {QStringLiteral("ChiNhanh"), CatalogueTexts::chiNhanh()}};
    c.fields = {{QStringLiteral("LoaiTK"), CatalogueTexts::loaiTaiKhoan(), FieldDef::Kind::Combo,
                 choices::accountKindItemsSql()},
                {QStringLiteral("SoTK"), CommonTexts::soTaiKhoan()},
                {QStringLiteral("TenNH"), CommonTexts::tenNganHang()},
                {QStringLiteral("ChiNhanh"), CatalogueTexts::chiNhanh()},
                {QStringLiteral("TenCTK"), CommonTexts::tenChuTaiKhoan()},
                {QStringLiteral("Tinh"), CommonTexts::tinhThanhPho()},
                {QStringLiteral("Ghichu"), CommonTexts::ghiChu(), FieldDef::Kind::Memo}};
    c.buttonsAlwaysEnabled = true;
    c.savedMessage = CatalogueTexts::daLuuXong();
    return new UiCatalogueEditor(data, prompt, catalogues::bankAccounts(data), c, parent);
}

UiCatalogueEditor* frmDiaDiemKD(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmDiaDiemKD");
    c.caption = CatalogueTexts::danhMucDiaDiem();
    c.grid = {{QStringLiteral("TenDiaDiem"), CatalogueTexts::tenDiaDiem()},
              {QStringLiteral("MaDiaDiem"), CatalogueTexts::maDiaDiem()},
              {QStringLiteral("XaPhuong"), CatalogueTexts::xaPhuongDacKhu()}};
    c.fields = {{QStringLiteral("TenDiaDiem"), CatalogueTexts::tenDiaDiem()},
                {QStringLiteral("MaDiaDiem"), CatalogueTexts::maDiaDiem()},
                {QStringLiteral("DiaChi"), CatalogueTexts::diaChiDiaDiem()},
                {QStringLiteral("XaPhuong"), CatalogueTexts::xaPhuongDacKhu()},
                {QStringLiteral("TinhThanh"), CatalogueTexts::tinhThanhPho()},
                {QStringLiteral("TruSoChinh"), CatalogueTexts::truSoChinh(), FieldDef::Kind::Check}};
    c.buttonsAlwaysEnabled = true;
    c.savedMessage = CatalogueTexts::daLuuXong();
    return new UiCatalogueEditor(data, prompt, catalogues::locations(data), c, parent);
}

UiCatalogueEditor* frmMayMocTB(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmMayMocTB");
    c.caption = CatalogueTexts::danhMucMayMoc();
    c.note = CatalogueTexts::ghiChuMayMoc();
    c.grid = {{QStringLiteral("TenMayMoc"), CatalogueTexts::tenMayMoc()},
              {QStringLiteral("Dvt"), CommonTexts::donViTinh()},
              {QStringLiteral("SoLuong"), CatalogueTexts::soLuong()},
              {QStringLiteral("GiaTri"), CatalogueTexts::giaTri()}};
    c.fields = {{QStringLiteral("TenMayMoc"), CatalogueTexts::tenMayMoc()},
                {QStringLiteral("Dvt"), CommonTexts::donViTinh()},
                {QStringLiteral("SoLuong"), CatalogueTexts::soLuong(), FieldDef::Kind::Number},
                {QStringLiteral("GiaTri"), CatalogueTexts::giaTri(), FieldDef::Kind::Amount}};
    c.buttonsAlwaysEnabled = true;
    c.savedMessage = CatalogueTexts::daLuuXong();
    return new UiCatalogueEditor(data, prompt, catalogues::equipment(data), c, parent);
}

UiCatalogueEditor* frmDMThuChi(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmDMThuChi");
    c.caption = CatalogueTexts::danhMucLy();
    c.note = CatalogueTexts::theoQuiDinh();
    c.grid = {{QStringLiteral("TenThuChi"), CatalogueTexts::ten()},
              {QStringLiteral("LoaiThuChi"), CatalogueTexts::loai()},
              {QStringLiteral("GhiChu"), CatalogueTexts::ghiChu()}};
    c.fields = {{QStringLiteral("TenThuChi"), CatalogueTexts::ten()},
                {QStringLiteral("LoaiThuChi"), CatalogueTexts::loai(), FieldDef::Kind::TextCombo,
                 choices::voucherKindNamesSql()},
                {QStringLiteral("GhiChu"), CommonTexts::ghiChu()}};
    c.savedMessage = CatalogueTexts::daLuuXongCham();
    // Rows whose KHOA is 1 cannot be opened for edit. While browsing such a row, its name and kind
    // editors and Xóa are disabled.
    c.protectedColumn = QStringLiteral("KHOA");
    c.protectedFields = {QStringLiteral("TenThuChi"), QStringLiteral("LoaiThuChi")};
    c.protectedEditMessage = catalogues::cashReasonLockedEdit();
    return new UiCatalogueEditor(data, prompt, catalogues::cashReasons(data), c, parent);
}

}  // namespace editors
