#include "TfrmDanhmuc.h"
#include "AppTexts.h"
#include "CommonTexts.h"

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
    auto* header = new QLabel(AppTexts::duLieuBan());
    header->setObjectName(QStringLiteral("lblHeader"));
    QFont f = header->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    header->setFont(f);
    header->setStyleSheet(QStringLiteral("color: #0d47a1;"));

    auto* danhMuc = group(
        CommonTexts::danhMuc(),
        AppTexts::phanDanhMuc(),
        {{"btSanPham", AppTexts::danhMucSan()},
         {"btDMKhachHang", CommonTexts::danhMucKhachHang()},
         {"btNhaCC", CommonTexts::danhMucNhaCungCap()},
         {"btNhomCap1", CommonTexts::nhomHangCap1()},
         {"btNhomcap2", CommonTexts::nhomHangCap2()},
         {"btNhomKH", CommonTexts::nhomKhachHang()},
         {"btDVT", CommonTexts::donViTinh()},
         {"btKho", AppTexts::danhMucKho()},
         {"btNhanVien", AppTexts::danhMucNhan()},
         {"btThuChi", AppTexts::lyDoThu()},
         {"btTaikhoanNH", CommonTexts::taiKhoanNganHang()},
         {"btDiaDiemKD", AppTexts::diaDiemKinhDoanh()},
         {"btMayMoc", AppTexts::mayMocThietBi()},
         {"btLoaiThuChi", AppTexts::thongSoTinh()}},
        this);
    auto* soDu = group(AppTexts::nhapSoDu(),
                       AppTexts::phanNhapSo(),
                       {{"btHanghoa", AppTexts::soDuHang()},
                        {"btNhacungcap", CommonTexts::noPhaiTraDauKy()},
                        {"btKhachhang", AppTexts::noPhaiThu()},
                        {"btSoDuTKNganHang", AppTexts::soDuTai()},
                        {"btSoduTienMat", AppTexts::soDuTien()},
                        {"btThueBD", AppTexts::thueConPhaiNop()},
                        {"btNhapExcel", AppTexts::nhapTuExcel()}},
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
