#include "UiCatalogueEditor.h"
#include "UiEnterKey.h"
#include "UiShortcuts.h"

#include "Choices.h"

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
        connect(filter_, &QComboBox::activated, this, [this] { reload(); });
    }
    if (!config_.searchColumn.isEmpty()) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Tìm kiếm:")));
        search_ = new QLineEdit;
        search_->setObjectName(QStringLiteral("eSearch"));
        search_->setPlaceholderText(QStringLiteral("Gõ tên cần tìm (có dấu hay không dấu đều được)"));
        search_->setClearButtonEnabled(true);
        keepEnter(search_);
        row->addWidget(search_, 1);
        v->addLayout(row);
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
    auto button = [&](const QString& text) {
        auto* b = new QPushButton(text);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    btThemMoi_ = button(QStringLiteral("Thêm mới"));
    btSua_ = button(QStringLiteral("Sửa"));
    btLuu_ = button(QStringLiteral("Lưu"));
    btXoa_ = button(QStringLiteral("Xóa"));
    btBoQua_ = button(QStringLiteral("Bỏ qua"));
    btDong_ = button(QStringLiteral("Đóng"));
    v->addLayout(buttons);
    connect(btThemMoi_, &QPushButton::clicked, this, &UiCatalogueEditor::btThemMoiClick);
    connect(btSua_, &QPushButton::clicked, this, &UiCatalogueEditor::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &UiCatalogueEditor::btLuuClick);
    connect(btXoa_, &QPushButton::clicked, this, &UiCatalogueEditor::btXoaClick);
    connect(btBoQua_, &QPushButton::clicked, this, &UiCatalogueEditor::btBoQuaClick);
    connect(btDong_, &QPushButton::clicked, this, &UiCatalogueEditor::btDongClick);
    connect(fields_, &UiFieldSet::pictureChooseClicked, this, [this](const QString& column) {
        if (const auto bytes = choosePicture(this, prompt_, QStringLiteral("Chọn ảnh")))
            choosePictureFor(column, *bytes);
    });
    connect(fields_, &UiFieldSet::pictureClearClicked, this, &UiCatalogueEditor::clearPicture);
    resize(config_.fields.size() > 6 ? 980 : 620, config_.fields.size() > 6 ? 680 : 480);
    addButtonShortcuts(this);
    enterMovesOn(this);
}

void UiCatalogueEditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    try {
        if (filter_) {
            filter_->clear();
            filter_->addItem(config_.filterAll);
            Query q = data_.query(config_.filterItemsSql);
            while (q.next())
                filter_->addItem(q.value(0).toString());
        }
        fields_->reloadItems();
        reload();
    } catch (const HkdError& err) {
        prompt_.error(err.text());
    }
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

QStringList UiCatalogueEditor::typedNow() const
{
    QStringList values;
    for (const FieldDef& f : fields_->fields())
        if (const QWidget* w = fields_->editor(f.column))
            values << typedValue(w);
    return values;
}

bool UiCatalogueEditor::hasUnsavedTyping() { return editing_ && typedNow() != typedAtStart_; }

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
    grid_->resizeColumnsToContents();
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &UiCatalogueEditor::rowChanged,
            Qt::UniqueConnection);
    int row = 0;
    for (int i = 0; i < model_->rowCount(); ++i)
        if (selectId != 0 && model_->value(i, s.key).toInt() == selectId)
            row = i;
    selectRow(row);
}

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
    return row < 0 ? 0 : model_->value(row, catalogue_.table().key).toInt();
}

bool UiCatalogueEditor::isProtected() const
{
    if (config_.protectedColumn.isEmpty())
        return false;
    const int row = grid_->currentIndex().row();
    return row >= 0 && model_->value(row, config_.protectedColumn).toInt() == 1;
}

void UiCatalogueEditor::rowChanged()
{
    if (editing_)
        return;
    const int id = currentId();
    try {
        fields_->load(id ? catalogue_.record(id) : QSqlRecord());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    setEditing(false);
}

void UiCatalogueEditor::setEditing(bool editing)
{
    editing_ = editing;
    fields_->setEditable(editing);
    typedAtStart_ = editing ? typedNow() : QStringList();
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
    if (!editing && isProtected()) {
        for (const QString& c : config_.protectedFields)
            fields_->editor(c)->setEnabled(false);
        btXoa_->setEnabled(false);
    }
}

void UiCatalogueEditor::btThemMoiClick()
{
    editingId_ = 0;
    fields_->clear();
    for (auto it = config_.newRowValues.cbegin(); it != config_.newRowValues.cend(); ++it)
        fields_->setValue(it.key(), it.value());
    if (filter_ && filter_->currentIndex() > 0 && !config_.filterColumn.isEmpty())
        fields_->setValue(config_.filterColumn, filter_->currentText());
    setEditing(true);
    const QString focus = config_.addFocus.isEmpty() ? config_.fields.value(0).column : config_.addFocus;
    if (QWidget* w = fields_->editor(focus))
        w->setFocus();
}

void UiCatalogueEditor::btSuaClick()
{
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
    if (!values)
        return;
    int id = 0;
    try {
        id = catalogue_.save(editingId_, *values);
    } catch (const HkdError& e) {
        // The entry stays so that the user can correct it.
        prompt_.error(e.text());
        const QString focus = config_.editFocus.isEmpty() ? config_.fields.value(0).column : config_.editFocus;
        if (QWidget* w = fields_->editor(focus))
            w->setFocus();
        return;
    }
    editing_ = false;
    try {
        reload(id);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    if (!config_.savedMessage.isEmpty())
        prompt_.info(config_.savedMessage);
}

void UiCatalogueEditor::btBoQuaClick()
{
    if (!editing_)
        return;
    editing_ = false;
    rowChanged();
}

void UiCatalogueEditor::btXoaClick()
{
    if (editing_ || model_->rowCount() == 0)
        return;
    const int id = currentId();
    if (!prompt_.confirm(config_.deleteQuestion, config_.deleteTitle))
        return;
    try {
        catalogue_.remove(id);
        reload();
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void UiCatalogueEditor::choosePictureFor(const QString& column, const QByteArray& bytes)
{
    // Choosing a picture starts an edit of the current row when none is under way.
    if (!editing_) {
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
    if (editing_ && editingId_ == 0) {
        btLuuClick();
        return;
    }
    const int id = editing_ ? editingId_ : currentId();
    if (id == 0)
        return;
    try {
        catalogue_.save(id, {{column, QVariant()}});
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

namespace editors {

void exec(UiCatalogueEditor* editor)
{
    editor->exec();
    editor->deleteLater();
}

UiCatalogueEditor* frmAddCategory(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddCategory");
    c.caption = QStringLiteral("Nhóm hàng cấp 1");
    c.note = QStringLiteral("Ví dụ: máy tính xách tay Dell Vostro thuộc nhóm hàng cấp 1 \"Máy tính\"\n"
                            "và nhóm hàng cấp 2 \"Máy tính xách tay\".");
    c.grid = {{QStringLiteral("CategoryName"), QStringLiteral("Nhóm hàng cấp 1")}};
    c.fields = {{QStringLiteral("CategoryName"), QStringLiteral("Nhóm hàng cấp 1")}};
    return new UiCatalogueEditor(data, prompt, catalogues::categories(data), c, parent);
}

UiCatalogueEditor* frmAddSubCategory(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddSubCategory");
    c.caption = QStringLiteral("Nhóm hàng cấp 2");
    c.note = QStringLiteral("Nhấn \"Thêm mới\", chọn nhóm hàng cấp 1, nhập tên nhóm hàng cấp 2\nrồi nhấn \"Lưu\".");
    c.grid = {{QStringLiteral("SubCategoryName"), QStringLiteral("Nhóm hàng cấp 2")}};
    c.fields = {{QStringLiteral("CategoryID"), QStringLiteral("Chọn nhóm hàng cấp 1:"), FieldDef::Kind::Combo,
                 choices::categoryItemsSql()},
                {QStringLiteral("SubCategoryName"), QStringLiteral("Tên nhóm hàng cấp 2:")}};
    c.savedMessage = QStringLiteral("Đã lưu !");
    c.deleteQuestion = QStringLiteral("Bạn có chắc xóa nhóm hàng này ?");
    c.addFocus = QStringLiteral("CategoryID");
    c.editFocus = QStringLiteral("SubCategoryName");
    c.filterLabel = QStringLiteral("Nhóm hàng cấp 1");
    c.filterAll = QStringLiteral("<< ===== Tất cả =====>>");
    c.filterItemsSql = choices::categoryNamesSql();
    c.filterColumn = QStringLiteral("CategoryName");
    return new UiCatalogueEditor(data, prompt, catalogues::subCategories(data), c, parent);
}

UiCatalogueEditor* frmAddUnit(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddUnit");
    c.caption = QStringLiteral("Danh mục đơn vị tính");
    c.grid = {{QStringLiteral("UnitName"), QStringLiteral("Tên đơn vị")}};
    c.fields = {{QStringLiteral("UnitName"), QStringLiteral("Tên đơn vị")}};
    return new UiCatalogueEditor(data, prompt, catalogues::units(data), c, parent);
}

UiCatalogueEditor* frmAddCustomerGroup(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddCustomerGroup");
    c.caption = QStringLiteral("Nhóm khách hàng");
    c.note = QStringLiteral("Thế nào là nhóm khách hàng ? Để tiện chăm sóc khách hàng, nên chia khách hàng \n"
                            "vào các nhóm khác nhau như : Nhóm VIP, Nhóm bán buôn, Nhóm khách lẻ...");
    c.grid = {{QStringLiteral("GroupName"), QStringLiteral("Nhóm khách hàng")}};
    c.fields = {{QStringLiteral("GroupName"), QStringLiteral("Nhóm khách hàng")}};
    c.deleteQuestion = QStringLiteral("Bạn có chắc xóa nhóm này ?");
    return new UiCatalogueEditor(data, prompt, catalogues::customerGroups(data), c, parent);
}

UiCatalogueEditor* frmAddEmployee(Tdata& data, Prompt& prompt, QWidget* parent)
{
    using K = FieldDef::Kind;
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmAddEmployee");
    c.newRowValues = {{QStringLiteral("ConHoatDong"), 1}};  // a new employee is working
    c.searchColumn = QStringLiteral("EmployeeName");
    c.caption = QStringLiteral("Thêm mới /Sửa thông tin nhân viên");
    c.grid = {{QStringLiteral("AnhNV"), QStringLiteral("Ảnh"), UiSqlModel::Show::Picture},
              {QStringLiteral("MaNV"), QStringLiteral("Mã nhân viên")},
              {QStringLiteral("EmployeeName"), QStringLiteral("Tên nhân viên")},
              {QStringLiteral("EmpAddress"), QStringLiteral("Địa chỉ")},
              {QStringLiteral("EmpPhone"), QStringLiteral("Điện thoại")},
              {QStringLiteral("EmpEmail"), QStringLiteral("Địa chỉ Email")},
              {QStringLiteral("Manager"), QStringLiteral("Quản lý"), UiSqlModel::Show::YesNo}};
    c.fields = {{QStringLiteral("EmployeeName"), QStringLiteral("Tên nhân viên")},
                {QStringLiteral("MaNV"), QStringLiteral("Mã nhân viên")},
                {QStringLiteral("ChucDanh"), QStringLiteral("Chức danh")},
                {QStringLiteral("MaSoThue"), QStringLiteral("Mã số thuế")},
                {QStringLiteral("EmpPhone"), QStringLiteral("Số điện thoại")},
                {QStringLiteral("EmpEmail"), QStringLiteral("Email")},
                {QStringLiteral("ID_Gioitinh"), QStringLiteral("Giới tính"), K::Combo,
                 choices::genderItemsSql()},
                {QStringLiteral("SoCMND"), QStringLiteral("Số CMND/Thẻ căn cước")},
                {QStringLiteral("NoiCap"), QStringLiteral("Nơi cấp")},
                {QStringLiteral("NgayCap"), QStringLiteral("Ngày cấp"), K::Date},
                {QStringLiteral("NgaySinh"), QStringLiteral("Ngày sinh"), K::Date},
                {QStringLiteral("EmpAddress"), QStringLiteral("Địa chỉ hiện tại")},
                {QStringLiteral("PhuCapQuyLuong"), QStringLiteral("Phụ cấp thuộc quỹ lương"), K::Number},
                {QStringLiteral("PhuCapKhac"), QStringLiteral("Phụ cấp khác"), K::Number},
                {QStringLiteral("BacLuong"), QStringLiteral("Bậc/hệ số lương"), K::Number},
                {QStringLiteral("GhiChu"), QStringLiteral("Ghi chú:")},
                {QStringLiteral("Manager"), QStringLiteral("Quản lý"), K::Check},
                {QStringLiteral("ConHoatDong"), QStringLiteral("Nhân viên đang làm việc"), K::Check},
                {QStringLiteral("AnhNV"), QStringLiteral("Ảnh"), K::Picture}};
    c.fieldColumns = 2;
    c.deleteQuestion = QStringLiteral("Are you sure to delete ?");
    c.deleteTitle = QStringLiteral("Confirmation!");
    return new UiCatalogueEditor(data, prompt, catalogues::employees(data), c, parent);
}

UiCatalogueEditor* frmDMKho(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmDMKho");
    c.caption = QStringLiteral("Danh mục Kho");
    c.grid = {{QStringLiteral("TenKho"), QStringLiteral("Tên Kho")},
              {QStringLiteral("DiaDiem"), QStringLiteral("Địa điểm")},
              {QStringLiteral("GhiChu"), QStringLiteral("Ghi Chú")}};
    c.fields = {{QStringLiteral("TenKho"), QStringLiteral("Tên Kho")},
                {QStringLiteral("DiaDiem"), QStringLiteral("Địa điểm")},
                {QStringLiteral("GhiChu"), QStringLiteral("Ghi Chú")}};
    c.buttonsAlwaysEnabled = true;
    return new UiCatalogueEditor(data, prompt, catalogues::warehouses(data), c, parent);
}

UiCatalogueEditor* frmDMTKNganHang(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmDMTKNganHang");
    c.caption = QStringLiteral("Danh mục tài khoản ngân hàng");
    c.grid = {{QStringLiteral("SoTK"), QStringLiteral("Số tài khoản")},
              {QStringLiteral("TenNH"), QStringLiteral("Tên ngân hàng")},
              {QStringLiteral("ChiNhanh"), QStringLiteral("Chi nhánh")}};
    c.fields = {{QStringLiteral("SoTK"), QStringLiteral("Số tài khoản")},
                {QStringLiteral("TenNH"), QStringLiteral("Tên ngân hàng")},
                {QStringLiteral("ChiNhanh"), QStringLiteral("Chi nhánh")},
                {QStringLiteral("TenCTK"), QStringLiteral("Tên chủ tài khoản")},
                {QStringLiteral("Tinh"), QStringLiteral("Tỉnh/Thành phố")},
                {QStringLiteral("Ghichu"), QStringLiteral("Ghi chú"), FieldDef::Kind::Memo}};
    c.buttonsAlwaysEnabled = true;
    c.savedMessage = QStringLiteral("Đã lưu xong");
    return new UiCatalogueEditor(data, prompt, catalogues::bankAccounts(data), c, parent);
}

UiCatalogueEditor* frmDMThuChi(Tdata& data, Prompt& prompt, QWidget* parent)
{
    CatalogueEditorConfig c;
    c.objectName = QStringLiteral("frmDMThuChi");
    c.caption = QStringLiteral("Danh mục lý do thu chi");
    c.note = QStringLiteral("Theo qui định báo cáo thuế gồm có 6 loại chi phí phần mềm đã có sẵn - bạn không cần nhập\n"
                            "Ngoài 6 loại chi phí này ra, trong hoạt động sản xuất - kinh doanh bạn có các loại thu/chi "
                            "khác thì bạn thêm vào.");
    c.grid = {{QStringLiteral("TenThuChi"), QStringLiteral("Tên")},
              {QStringLiteral("LoaiThuChi"), QStringLiteral("Loại")},
              {QStringLiteral("GhiChu"), QStringLiteral("Ghi Chú")}};
    c.fields = {{QStringLiteral("TenThuChi"), QStringLiteral("Tên")},
                {QStringLiteral("LoaiThuChi"), QStringLiteral("Loại"), FieldDef::Kind::TextCombo,
                 choices::voucherKindNamesSql()},
                {QStringLiteral("GhiChu"), QStringLiteral("Ghi chú")}};
    c.savedMessage = QStringLiteral("Đã lưu xong!");
    c.protectedColumn = QStringLiteral("KHOA");
    c.protectedFields = {QStringLiteral("TenThuChi"), QStringLiteral("LoaiThuChi")};
    c.protectedEditMessage = catalogues::cashReasonLockedEdit();
    return new UiCatalogueEditor(data, prompt, catalogues::cashReasons(data), c, parent);
}

}  // namespace editors
