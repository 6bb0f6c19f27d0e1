#pragma once

#include <QCoreApplication>

// The captions and messages of the payroll,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class PayrollTexts {
    Q_DECLARE_TR_FUNCTIONS(PayrollTexts)

public:
    // Payroll
    static QString hayChonNhan() { return tr("Hãy chọn nhân viên !"); }
    static QString thangPhaiTu() { return tr("Tháng phải từ 1 đến 12."); }
    static QString bangLuongQuyNayDaKhoaKhongTheSua() { return tr("Bảng lương quý này đã khóa, không thể sửa - Nếu thật sự muốn sửa vào tài khoản quản trị phần mềm "
                                                                  "để mở khóa !"); }
    static QString bangLuongQuyNayDaKhoaKhongTheXoa() { return tr("Bảng lương quý này đã khóa, không thể xóa - Nếu thật sự muốn xóa vào tài khoản quản trị phần mềm "
                                                                  "để mở khóa !"); }
    static QString khongConNhan() { return tr("Không còn nhân viên để thêm!"); }
    static QString chuaCoBang() { return tr("Chưa có bảng lương của tháng này"); }

    // TfrmThongSoTinhLuong
    static QString khaiBaoThong() { return tr("Khai báo thông số tính lương"); }
    static QString moiSanPham() { return tr("Mỗi sản phẩm hoàn thành hưởng tiền"); }
    static QString moiCongHuong() { return tr("Mỗi công hưởng tiền"); }
    static QString nguoiSuDung() { return tr("Người sử dụng lao động nộp"); }
    static QString nguoiLaoDong() { return tr("Người lao động nộp"); }
    static QString khiNghiViec() { return tr("- Khi nghỉ việc, hưởng "); }
    static QString thueTncnPhai() { return tr("- Thuế TNCN phải nộp"); }
    static QString dong() { return tr("đồng"); }
    static QString luong() { return tr("% lương"); }
    static QString luongSanPham() { return tr("Lương sản phẩm"); }
    static QString luongThoiGian() { return tr("Lương thời gian"); }
    static QString dayLaThong() { return tr("Đây là thông số để tính lương hàng tháng cho nhân viên\n"
                                            "Phần mềm sẽ dựa vào các thông số này khi tính lương \n"
                                            "tháng trong bảng lương. Ví dụ : mỗi sản phẩm hưởng\n"
                                            "5000 đồng - khi qua bảng lương, bạn chỉ cần nhập số sản\n"
                                            "phẩm của nhân viên trong tháng, ví dụ 100 sản phẩm\n"
                                            "Phần mềm sẽ tính lương 5000x100 - đồng thời tự động\n"
                                            "tính các khoản khác như BHXH, BHYT...và tổng thực nhận"); }
    static QString daLuuXong() { return tr("Đã lưu xong !"); }
    static QString baoHiemXaHoi() { return tr("Bảo hiểm xã hội"); }
    static QString baoHiemYTe() { return tr("Bảo hiểm y tế"); }
    static QString baoHiemThatNghiep() { return tr("Bảo hiểm thất nghiệp"); }

    // TfrmTienLuong
    static QString buoc2ChonThang() { return tr("(2. Chọn tháng/năm tính lương)"); }
    static QString buoc3ChonTen() { return tr("(3. Chọn tên nhân viên)"); }
    static QString bacHeSo() { return tr("Bậc/Hệ số lương"); }
    static QString soSP() { return tr("Số S.P"); }
    static QString soCong() { return tr("Số công"); }
    static QString nghiViec() { return tr("Nghỉ việc"); }
    static QString huongLuong() { return tr("Hưởng  (% lương)"); }
    static QString phuCapThuong() { return tr("Phụ cấp - thưởng"); }
    static QString tienThuong() { return tr("Tiền thưởng"); }
    static QString cacKhoanPhai() { return tr("Các khoản phải khấu trừ vào lương"); }
    static QString phanTramLuong() { return tr("%Lương"); }
    static QString khac() { return tr("Khác"); }
    static QString tongKhauTru() { return tr("Tổng khấu trừ"); }
    static QString tongChuaKhau() { return tr("Tổng chưa khấu trừ"); }
    static QString tongTienLinh() { return tr("Tổng tiền lĩnh"); }
    static QString tongLinhBang() { return tr("Tổng lĩnh bằng chữ"); }
    static QString xoaDong() { return tr("Xóa dòng"); }
    static QString huongDanBangLuong() { return tr("(1. Nhấn Thêm mới) (4. Nhập số sản phẩm, số công, phụ cấp) "
                                            "(5. Kiểm tra số tiền) (6. Lưu và in bảng lương)"); }
    static QString bacHSo() { return tr("Bậc/H.số"); }
    static QString tongLinh() { return tr("Tổng Lĩnh"); }
    static QString thanhToanTien() { return tr("Thanh toán tiền lương và các khoản thu nhập người lao động"); }
    static QString banCoChac() { return tr("Bạn có chắc xóa dòng này ?"); }
    static QString huong() { return tr("Hưởng "); }
    static QString bhxh() { return tr("BHXH"); }
    static QString bhyt() { return tr("BHYT"); }
    static QString bhtn() { return tr("BHTN"); }
};
