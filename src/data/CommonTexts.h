#pragma once

#include <QCoreApplication>

// The words several subsystems show (buttons, the confirmation title, month, year, common
// captions), each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class CommonTexts {
    Q_DECLARE_TR_FUNCTIONS(CommonTexts)

public:
    // The two kinds of return, as the books, the lists and the debt reports name them.
    static QString hangBanBiTraLai() { return tr("Hàng bán bị trả lại"); }
    static QString traLaiNguoiBan() { return tr("Trả lại hàng cho người bán"); }
    static QString danhMucKhachHang() { return tr("Danh mục khách hàng"); }
    static QString nhomHangCap1() { return tr("Nhóm hàng cấp 1"); }
    static QString nhomHangCap2() { return tr("Nhóm hàng cấp 2"); }
    static QString donViTinh() { return tr("Đơn vị tính"); }
    static QString taiKhoanNganHang() { return tr("Tài khoản ngân hàng"); }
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
    static QString ellipsis() { return tr("…"); }
    static QString thangSo() { return tr("Tháng %1"); }
    static QString quySo() { return tr("Quý %1"); }
    static QString caNam() { return tr("Cả năm"); }
    static QString thangNam() { return tr("Tháng %1 năm %2"); }
    static QString quyNam() { return tr("Quý %1 năm %2"); }
    static QString namSo() { return tr("Năm %1"); }
    static QString thangNgan() { return tr("tháng %1/%2"); }
    static QString quyNgan() { return tr("quý %1/%2"); }
    static QString namNgan() { return tr("năm %1"); }
    static QString ngayNgan() { return tr("ngày %1"); }
    static QString ngaySo() { return tr("Ngày %1"); }
    static QString danhMuc() { return tr("Danh mục"); }
    static QString danhMucNhaCungCap() { return tr("Danh mục nhà cung cấp"); }
    static QString nhomKhachHang() { return tr("Nhóm khách hàng"); }
    static QString noPhaiTraDauKy() { return tr("Nợ phải trả nhà cung cấp đầu kỳ"); }
    static QString tenDangNhap() { return tr("Tên đăng nhập"); }
    static QString matKhau() { return tr("Mật khẩu"); }
    static QString baoGia() { return tr("Báo giá"); }
    // A printed document's title: its kind, then its number.
    static QString tieuDePhieuNhap() { return tr("Phiếu nhập kho %1"); }
    static QString tieuDePhieuXuat() { return tr("Phiếu xuất kho %1"); }
    static QString tieuDeBaoGia() { return tr("Báo giá %1"); }
    static QString tieuDePhieuTraLai() { return tr("Phiếu trả lại %1"); }
    static QString tieuDePhieuThu() { return tr("Phiếu thu %1"); }
    static QString tieuDePhieuChi() { return tr("Phiếu chi %1"); }
    static QString tieuDeBangLuong() { return tr("Bảng lương tháng %1/%2"); }
    static QString nhapKho() { return tr("Nhập kho"); }
    static QString xuatKho() { return tr("Xuất kho"); }
    static QString khoaSo() { return tr("Khóa sổ"); }
    static QString thuChi() { return tr("Thu/Chi"); }
    static QString khongCoKho() { return tr("Không có kho \"%1\"."); }
    static QString thueTncn() { return tr("Thuế TNCN"); }
    static QString den() { return tr("Đến"); }
    static QString soChungTuLabel() { return tr("Số chứng từ:"); }
    static QString ngayChungTu() { return tr("Ngày chứng từ:"); }
    static QString soChungTu() { return tr("Số chứng từ"); }
    static QString ngay() { return tr("Ngày"); }
    static QString soTien() { return tr("Số tiền"); }
    static QString khongMoDuocTapTin() { return tr("Không mở được tập tin \"%1\"."); }
    static QString quyNayDaKhoaKhongTheXoa() { return tr("Quý này đã khóa, không thể xóa! Nếu thật sự muốn xóa hãy liên hệ quản trị phần mềm để mở khóa "); }
    static QString banCoChacXoaChungTu() { return tr("Bạn có chắc xóa chứng từ này ?"); }
    static QString quyNayDaKhoaKhongTheSua() { return tr("Quý này đã khóa, không thể sửa! Nếu thật sự muốn sửa hãy liên hệ quản trị phần mềm để mở khóa "); }
    static QString khongTaoDuocThuMuc() { return tr("Không tạo được thư mục \"%1\"."); }
    static QString phieuXuat() { return tr("phiếu xuất"); }
    static QString tenKhachHang() { return tr("Tên khách hàng"); }
    static QString soDienThoai() { return tr("Số điện thoại"); }
    static QString maSoThue() { return tr("Mã số thuế"); }
    static QString ghiChu() { return tr("Ghi chú"); }
    static QString confirmation() { return tr("Confirmation!"); }
    static QString ma() { return tr("Mã"); }
    static QString tenSanPham() { return tr("Tên sản phẩm"); }
    static QString giaMua() { return tr("Giá mua"); }
    static QString timKiem() { return tr("Tìm kiếm"); }
    static QString banCoChacXoa() { return tr("Bạn có chắc xóa ?"); }
    static QString nhaCungCap() { return tr("Nhà cung cấp"); }
    static QString tenNhaCungCap() { return tr("Tên nhà cung cấp"); }
    static QString chonAnh() { return tr("Chọn ảnh"); }
    static QString daLuu() { return tr("Đã lưu !"); }
    static QString phuCapThuoc() { return tr("Phụ cấp thuộc quỹ lương"); }
    static QString phuCapKhac() { return tr("Phụ cấp khác"); }
    static QString soTaiKhoan() { return tr("Số tài khoản"); }
    static QString tenNganHang() { return tr("Tên ngân hàng"); }
    static QString tenChuTaiKhoan() { return tr("Tên chủ tài khoản"); }
    static QString tinhThanhPho() { return tr("Tỉnh/Thành phố"); }
    static QString khongCoChuKyNguoiBan() { return tr("không có chữ ký người bán"); }
    static QString quy1() { return tr("Quý 1"); }
    static QString quy2() { return tr("Quý 2"); }
    static QString quy3() { return tr("Quý 3"); }
    static QString quy4() { return tr("Quý 4"); }
    static QString loiTruyVanDuLieu() { return tr("Lỗi truy vấn dữ liệu: %1"); }
    static QString hayChonNha() { return tr("Hãy chọn nhà cung cấp !"); }
    static QString hoTen() { return tr("Họ tên"); }
    static QString hoVaTen() { return tr("Họ và tên"); }
    static QString anhBmpJpg() { return tr("Ảnh (*.bmp *.jpg *.jpeg *.png)"); }
};
