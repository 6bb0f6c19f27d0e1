#include "TfrmSupplier.h"

#include "Choices.h"

#include "Catalogue.h"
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

TfrmNewSupplier::TfrmNewSupplier(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiRecordDialog(data, prompt,
                     {{QStringLiteral("SupplierName"), QStringLiteral("Tên cá nhân/nhà cung cấp")},
                      {QStringLiteral("Address"), QStringLiteral("Địa chỉ"), FieldDef::Kind::Memo},
                      {QStringLiteral("BusPhone"), QStringLiteral("Điện thoại cố định")},
                      {QStringLiteral("BusEmail"), QStringLiteral("Email Công ty")},
                      {QStringLiteral("Website"), QStringLiteral("Website")},
                      {QStringLiteral("ContactName"), QStringLiteral("Tên người liên hệ")},
                      {QStringLiteral("ContactPhone"), QStringLiteral("Điện thoại người liên hệ")},
                      {QStringLiteral("ContactEmail"), QStringLiteral("Email người liên hệ")},
                      {QStringLiteral("TaxCode"), QStringLiteral("Mã số thuế")},
                      {QStringLiteral("TKNganhang"), QStringLiteral("Tài khoản ngân hàng")},
                      {QStringLiteral("SOCMND"), QStringLiteral("Số CMND/Số Căn cước (Nếu Cá nhân)")},
                      {QStringLiteral("Note"), QStringLiteral("Ghi chú"), FieldDef::Kind::Memo},
                      {QStringLiteral("Active"), QStringLiteral("Đang hoạt động"), FieldDef::Kind::Check}},
                     [&data](int id) { return catalogues::suppliers(data).record(id); },
                     [&data](int id, const QVariantMap& v) { return catalogues::suppliers(data).save(id, v); }, parent)
{
    setObjectName(QStringLiteral("frmNewSupplier"));
    setWindowTitle(QStringLiteral("Thêm/Sửa thông tin nhà cung cấp/Nhân công"));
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
    auto* head = makeHeader(QStringLiteral("Nhà cung cấp"));
    model_ = new UiSqlModel(data_,
                            {{QStringLiteral("SupplierName"), QStringLiteral("Tên nhà cung cấp")},
                             {QStringLiteral("Address"), QStringLiteral("Địa chỉ")},
                             {QStringLiteral("BusPhone"), QStringLiteral("Điện thoại")},
                             {QStringLiteral("TaxCode"), QStringLiteral("Mã số thuế")},
                             {QStringLiteral("BusEmail"), QStringLiteral("Email")}},
                            this);
    grid_ = makeGrid(model_);
    makeSortable(grid_);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Thêm nhà cung cấp"));
    auto* edit = new QPushButton(QStringLiteral("Sửa nhà cung cấp"));
    auto* del = new QPushButton(QStringLiteral("Xóa nhà cung cấp"));
    for (auto* b : {add, edit, del})
        buttons->addWidget(b);
    buttons->addStretch();
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("eSearch"));
    search_->setPlaceholderText(QStringLiteral("Tìm theo tên, có dấu hay không dấu đều được"));
    search_->setClearButtonEnabled(true);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("Tìm")));
    find->addWidget(search_, 1);
    connect(search_, &QLineEdit::textChanged, this, &TfrmSupplier::loadGrid);
    auto* tab = new QGroupBox(QStringLiteral("Danh sách nhà cung cấp"));
    auto* tv = new QVBoxLayout(tab);
    tv->addLayout(find);
    tv->addWidget(grid_, 1);
    tv->addLayout(buttons);
    auto* v = new QVBoxLayout(this);
    v->addWidget(head);
    v->addWidget(tab, 1);
    connect(add, &QPushButton::clicked, this, [this] { openEditor(QStringLiteral("INSERT")); });
    connect(edit, &QPushButton::clicked, this, [this] {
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

void TfrmSupplier::loadGrid()
{
    try {
        const auto [sql, params] = choices::supplierList(search_->text());
        model_->load(sql, params);
        grid_->setColumnWidth(0, 260);
        grid_->setColumnWidth(1, 360);
        grid_->setColumnWidth(2, 130);
        grid_->setColumnWidth(3, 130);
        if (model_->rowCount() > 0)
            grid_->selectRow(0);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmSupplier::openEditor(const QString& mode)
{
    const int row = grid_->currentIndex().row();
    TfrmNewSupplier editor(data_, prompt_, this);
    editor.setEditMode(mode, row >= 0 ? model_->value(row, QStringLiteral("SupplierID")).toInt() : 0);
    editor.exec();
    loadGrid();
}

void TfrmSupplier::checkXoaNCC()
{
    if (!prompt_.confirm(QStringLiteral("Bạn có chắc xóa Cá nhân/nhà cung cấp này ?"), QStringLiteral("Xác nhận!")))
        return;
    const int row = grid_->currentIndex().row();
    if (model_->rowCount() == 0 || row < 0) {
        prompt_.error(QStringLiteral("Không còn nhà cung cấp nào để xóa !"));
        return;
    }
    try {
        catalogues::suppliers(data_).remove(model_->value(row, QStringLiteral("SupplierID")).toInt());
        loadGrid();
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}
