#include "TfrmDanhmuc.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct HubButton {
    const char* name;
    QString caption;
};

QGroupBox* group(const QString& title, const QString& note, const QList<HubButton>& buttons, QWidget* owner)
{
    auto* box = new QGroupBox(title);
    auto* v = new QVBoxLayout(box);
    auto* n = new QLabel(note);
    n->setStyleSheet(QStringLiteral("color: #1a4f8b; font-style: italic;"));
    v->addWidget(n);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    for (int i = 0; i < buttons.size(); ++i) {
        auto* b = new QPushButton(buttons[i].caption, owner);
        b->setObjectName(QLatin1String(buttons[i].name));
        b->setMinimumSize(230, 44);
        b->setEnabled(false);
        grid->addWidget(b, i / 4, i % 4);
    }
    v->addLayout(grid);
    return box;
}
}  // namespace

TfrmDanhmuc::TfrmDanhmuc(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDanhmuc"));
    setAutoFillBackground(true);
    auto* header = new QLabel(QStringLiteral("Dữ liệu ban đầu"));
    header->setObjectName(QStringLiteral("lblHeader"));
    QFont f = header->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    header->setFont(f);
    header->setStyleSheet(QStringLiteral("color: #0d47a1;"));

    auto* danhMuc = group(
        QStringLiteral("Danh mục"),
        QStringLiteral("Phần Danh mục bạn chỉ nhập 1 lần, bạn có thể sửa hoặc nhập \nmới khi phát sinh một danh mục mới."),
        {{"btSanPham", QStringLiteral("Danh mục sản phẩm")},
         {"btDMKhachHang", QStringLiteral("Danh mục khách hàng")},
         {"btNhaCC", QStringLiteral("Danh mục nhà cung cấp")},
         {"btNhomCap1", QStringLiteral("Nhóm hàng cấp 1")},
         {"btNhomcap2", QStringLiteral("Nhóm hàng cấp 2")},
         {"btNhomKH", QStringLiteral("Nhóm khách hàng")},
         {"btDVT", QStringLiteral("Đơn vị tính")},
         {"btKho", QStringLiteral("Danh mục kho")},
         {"btNhanVien", QStringLiteral("Danh mục nhân viên")},
         {"btThuChi", QStringLiteral("Lý do thu/chi")},
         {"btTaikhoanNH", QStringLiteral("Tài khoản ngân hàng")},
         {"btLoaiThuChi", QStringLiteral("Thông số tính lương")}},
        this);
    auto* soDu = group(QStringLiteral("Nhập số dư ban đầu (Các kỳ sau sẽ tự động chuyển khi khóa sổ)"),
                       QStringLiteral("Phần nhập số dư ban đầu, bạn chỉ nhập 1 lần khi bắt đầu sử dụng phần mềm\n"
                                      "khi khóa sổ  để sang kỳ sau thì phần mềm sẽ tự động chuyển số liệu cuối kỳ\n"
                                      "sang đầu kỳ sau."),
                       {{"btHanghoa", QStringLiteral("Số dư hàng hóa đầu kỳ")},
                        {"btNhacungcap", QStringLiteral("Nợ phải trả nhà cung cấp đầu kỳ")},
                        {"btKhachhang", QStringLiteral("Nợ phải thu khách hàng đầu kỳ")},
                        {"btSoDuTKNganHang", QStringLiteral("Số dư tài khoản ngân hàng đầu kỳ")},
                        {"btSoduTienMat", QStringLiteral("Số dư tiền mặt đầu kỳ")}},
                       this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(24, 16, 24, 16);
    v->addWidget(header);
    v->addSpacing(8);
    v->addWidget(danhMuc);
    v->addSpacing(8);
    v->addWidget(soDu);
    v->addStretch();
}

QPushButton* TfrmDanhmuc::button(const QString& name) const { return findChild<QPushButton*>(name); }

void TfrmDanhmuc::setOpener(const QString& name, std::function<void()> open)
{
    QPushButton* b = button(name);
    if (!b)
        return;
    disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    connect(b, &QPushButton::clicked, this, [open = std::move(open)] { open(); });
    b->setEnabled(true);
}
