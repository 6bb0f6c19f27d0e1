#include "TfrmTonHangBD.h"

#include "Errors.h"
#include "OpeningBalances.h"
#include "Prompt.h"
#include "Tdata.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmTonHangBD::TfrmTonHangBD(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiOpeningWindow(data, prompt, opening::stock(data),
                      {QStringLiteral("frmTonHangBD"), QStringLiteral("Nhập số tồn hàng hóa"),
                       QStringLiteral("Phần này để nhập hàng hóa hiện có khi bắt đầu sử dụng phần mềm \n"
                                      "- Ít mặt hàng: nhấn \"Thêm hàng hóa\", chọn nhóm hàng và tên hàng, nhập tháng, năm, số lượng "
                                      "và giá trị rồi nhấn \"Lưu\".\n"
                                      "- Nhiều mặt hàng: nhấn \"Cập nhật tự động từ danh mục sản phẩm\", rồi kiểm tra số lượng, giá trị "
                                      "từng mặt hàng và xóa những mặt hàng không còn tồn."),
                       QStringLiteral("Tháng"),
                       {{QStringLiteral("ProductCode"), QStringLiteral("Mã Hàng")},
                        {QStringLiteral("ProductName"), QStringLiteral("Tên hàng")},
                        {QStringLiteral("UnitName"), QStringLiteral("Đơn vị tính")},
                        {QStringLiteral("SoluongBD"), QStringLiteral("Số lượng ban đầu"), UiSqlModel::Show::Number},
                        {QStringLiteral("GiatriBD"), QStringLiteral("Giá trị ban đầu"), UiSqlModel::Show::Amount},
                        {QStringLiteral("Thang"), QStringLiteral("Tháng")},
                        {QStringLiteral("Nam"), QStringLiteral("Năm")}},
                       QStringLiteral("TblTonHangBD"), QStringLiteral("Khoa"), QStringLiteral("Thêm hàng hóa"),
                       QStringLiteral("Bạn có chắc xóa chứng từ này ?"), false, QStringLiteral("ProductName")},
                      {{QStringLiteral("SoluongBD"), QStringLiteral("Số lượng đầu kỳ"), FieldDef::Kind::Number},
                       {QStringLiteral("GiatriBD"), QStringLiteral("Giá trị đầu kỳ"), FieldDef::Kind::Number}},
                      parent)
{
    build({});
    connect(cboKho_, &QComboBox::activated, this, &UiOpeningWindow::loadRows);
    connect(nhomC1_, &QComboBox::activated, this, &TfrmTonHangBD::nhomC1Chosen);
    connect(nhomC2_, &QComboBox::activated, this, &TfrmTonHangBD::nhomC2Chosen);
}

void TfrmTonHangBD::addFilters(QHBoxLayout* row)
{
    cboKho_ = new QComboBox;
    cboKho_->setObjectName(QStringLiteral("cboKho"));
    cboKho_->setMinimumWidth(200);
    row->addWidget(new QLabel(QStringLiteral("Kho")));
    row->addWidget(cboKho_);
}

void TfrmTonHangBD::addLookups(QGridLayout* grid, int& row)
{
    auto add = [&](const QString& label, const char* name) {
        auto* box = new QComboBox;
        box->setObjectName(QLatin1String(name));
        auto* l = new QLabel(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row++, 1);
        return box;
    };
    nhomC1_ = add(QStringLiteral("Nhóm hàng cấp 1"), "dblkNhomC1");
    nhomC2_ = add(QStringLiteral("Nhóm hàng cấp 2"), "dblkNhomC2");
    tenHang_ = add(QStringLiteral("Tên hàng"), "dblkTenhang");
}

void TfrmTonHangBD::extraButtons(QHBoxLayout* row)
{
    fill_ = new QPushButton(QStringLiteral("Cập nhật tự động từ danh mục sản phẩm"));
    fill_->setObjectName(QStringLiteral("btCapNhatDMSP"));
    fill_->setAutoDefault(false);
    row->addWidget(fill_);
    browseButtons_ << fill_;
    connect(fill_, &QPushButton::clicked, this, &TfrmTonHangBD::btCapNhatDMSPClick);
}

void TfrmTonHangBD::showEvent(QShowEvent* e)
{
    const QString keep = cboKho_->currentText();
    cboKho_->clear();
    try {
        Query q = data_.query(QStringLiteral("select * from TblDMKho\norder by TenKho"));
        while (q.next())
            cboKho_->addItem(q.value(QStringLiteral("TenKho")).toString(), q.value(QStringLiteral("ID_Kho")));
    } catch (const HkdError& err) {
        prompt_.error(err.text());
    }
    cboKho_->setCurrentIndex(0);
    UiOpeningWindow::showEvent(e);
}

int TfrmTonHangBD::khoId() { return cboKho_->currentData().toInt(); }

void TfrmTonHangBD::rowsFilter(int year, QString& where, QVariantList& params)
{
    where = QStringLiteral("where ID_Kho = :K and Nam = :N and Quy = :T");
    params << khoId() << year << selectedQuarter();
}

void TfrmTonHangBD::fill(QComboBox* box, const QString& sql, const QVariantList& params)
{
    box->clear();
    box->addItem(QString(), QVariant());
    Query q = data_.query(sql, params);
    while (q.next())
        box->addItem(q.value(1).toString(), q.value(0));
}

void TfrmTonHangBD::clearLookups()
{
    try {
        fill(nhomC1_, QStringLiteral("select CategoryID, CategoryName from TblCategory\norder by CategoryName"));
        fill(nhomC2_, QStringLiteral("select SubCategoryID, SubCategoryName from TblSubCategory\norder by SubCategoryName"));
        fill(tenHang_, QStringLiteral("select ProductID, ProductName from TblProduct\norder by ProductName"));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmTonHangBD::loadLookups(const QSqlRecord& r)
{
    if (nhomC1_->count() <= 1)
        clearLookups();
    auto select = [](QComboBox* box, const QVariant& v) { box->setCurrentIndex(std::max(0, box->findData(v.toInt()))); };
    select(nhomC1_, r.value(QStringLiteral("CategoryID")));
    select(nhomC2_, r.value(QStringLiteral("SubCategoryID")));
    select(tenHang_, r.value(QStringLiteral("ProductID")));
}

void TfrmTonHangBD::nhomC1Chosen()
{
    try {
        const QVariant group = nhomC1_->currentData();
        fill(nhomC2_, QStringLiteral("select SubCategoryID, SubCategoryName from TblSubCategory\nwhere CategoryID = :D\n"
                                     "order by SubCategoryName"),
             {group});
        // With subgroups, the products of the first one; otherwise those of the group.
        if (nhomC2_->count() > 1) {
            nhomC2_->setCurrentIndex(1);
            nhomC2Chosen();
        } else {
            fill(tenHang_, QStringLiteral("select ProductID, ProductName from TblProduct\nwhere CategoryID = :D\norder by ProductName"),
                 {group});
        }
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmTonHangBD::nhomC2Chosen()
{
    try {
        fill(tenHang_, QStringLiteral("select ProductID, ProductName from TblProduct\nwhere SubCategoryID = :D\norder by ProductName"),
             {nhomC2_->currentData()});
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

bool TfrmTonHangBD::lookupValues(QVariantMap& v)
{
    v[QStringLiteral("ProductID")] = tenHang_->currentData();
    v[QStringLiteral("ID_Kho")] = khoId();
    return true;
}

void TfrmTonHangBD::setLookupsEnabled(bool on)
{
    for (QComboBox* b : {nhomC1_, nhomC2_, tenHang_})
        b->setEnabled(on);
    cboKho_->setEnabled(!editing());
}

QWidget* TfrmTonHangBD::addFocus() { return nhomC1_; }

void TfrmTonHangBD::btCapNhatDMSPClick()
{
    if (editing() || locked())
        return;
    const auto year = shownYear();
    if (!year)
        return;
    const int quy = selectedQuarter();
    const int month = opening::monthInQuarter(quy);
    try {
        opening::fillStock(data_, khoId(), quy, *year, month);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    loadRows();
}
