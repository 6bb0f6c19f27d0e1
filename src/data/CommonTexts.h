#pragma once

#include <QCoreApplication>

// The words several subsystems show (buttons, the confirmation title, month, year, common
// captions), each written once and marked for translation.
// The text is what the program shows; a translation loaded at start replaces it.
class CommonTexts {
    Q_DECLARE_TR_FUNCTIONS(CommonTexts)

public:
    static QString danhMucKhach() { return tr("Danh mục khách hàng"); }
    static QString nhomHangCap1() { return tr("Nhóm hàng cấp 1"); }
    static QString nhomHangCap2() { return tr("Nhóm hàng cấp 2"); }
    static QString donViTinh() { return tr("Đơn vị tính"); }
    static QString taiKhoanNgan() { return tr("Tài khoản ngân hàng"); }
    static QString luu() { return tr("Lưu"); }
    static QString boQua() { return tr("Bỏ qua"); }
    static QString dong() { return tr("Đóng"); }
    static QString thueGtgt() { return tr("Thuế GTGT"); }
    static QString namKhongHop() { return tr("Năm \"%1\" không hợp lệ. Hãy nhập năm bằng số, ví dụ 2025."); }
    static QString tu() { return tr("Từ"); }
    static QString nam() { return tr("Năm"); }
    static QString sua() { return tr("Sửa"); }
    static QString diaChiLabel() { return tr("Địa chỉ:"); }
    static QString chonTatCa() { return tr("<< Tất cả >>"); }
    static QString chonThemMoi() { return tr("<< Thêm mới >>"); }
    static QString themMoi() { return tr("Thêm mới"); }
    static QString xoa() { return tr("Xóa"); }
    static QString in() { return tr("In"); }
    static QString xem() { return tr("Xem"); }
    static QString email() { return tr("Email"); }
    static QString thang() { return tr("Tháng"); }
    static QString xacNhan() { return tr("Xác nhận!"); }
    static QString diaChi() { return tr("Địa chỉ"); }
    static QString quy() { return tr("Quý"); }
};
