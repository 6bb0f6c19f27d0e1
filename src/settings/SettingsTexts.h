/*
 * Holds the user-visible texts of the backup, login, password and settings code as static
 * functions that return tr() strings, so each message exists once and is translated under the
 * class's context. Messages with %1, %2 or %3 are filled by the caller with arg(). Texts that end
 * in a space have a reason appended directly after them.
 */
#pragma once

#include <QCoreApplication>

// The captions and messages of the settings, the users and the backups,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class SettingsTexts {
    // Gives the class tr() with SettingsTexts as the translation context, without making it a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(SettingsTexts)

public:
    // Backup
    static QString banSaoTapTinKhongVaoMayChu() { return tr("Đây là bản sao lưu của một tập tin dữ liệu, không phải của dữ liệu trên máy chủ. "
                                                            "Để chuyển dữ liệu của tập tin lên máy chủ, hãy dùng lệnh kavora-cli copy-to-server."); }
    // The refusal from restoreFrom when a server archive is chosen for file data.
    static QString banSaoMayChuKhongVaoTapTin() { return tr("Đây là bản sao lưu của dữ liệu trên máy chủ; chỉ phục hồi được vào máy chủ."); }
    // %1 is the comma-separated list of other machines still connected.
    static QString conMayDangDung() { return tr("Chưa phục hồi được: các máy sau còn đang dùng dữ liệu trên máy chủ: %1. Hãy thoát chương trình ở các máy đó rồi làm lại."); }
    // The refusal from backupTo for a blank folder.
    static QString chonThuMucLuuTapTinSaoLuu2() { return tr("Chọn thư mục lưu tập tin sao lưu !"); }
    // %1 is a folder that is not a directory, shown with native separators.
    static QString khongSaoLuuDuocThu() { return tr("Không sao lưu được: thư mục \"%1\" không có."); }
    // %1 is a folder without write permission.
    static QString khongSaoLuuDuocKhong() { return tr("Không sao lưu được: không có quyền ghi vào thư mục \"%1\"."); }
    // Ends with a space because copyTo's reason is appended right after it.
    static QString khongSaoLuuDuoc() { return tr("Không sao lưu được. "); }
    // %1 is the written backup and %2 the settings error: the file exists although its time was
    // not recorded.
    static QString banSaoLuu() { return tr("Bản sao lưu \"%1\" đã ghi xong và kiểm tra tốt, nhưng không ghi được thời điểm sao lưu vào dữ liệu: %2"); }
    // %1 is the missing file named in checkBackupFile.
    static QString tapTinKhong() { return tr("Tập tin \"%1\" không tồn tại. Hãy chọn lại tập tin sao lưu."); }
    static QString hayChonTap() { return tr("Hãy chọn tập tin sao lưu cần phục hồi !"); }
    // Used when the connection has no database path to restore over.
    static QString khongPhucHoiDuocChua() { return tr("Không phục hồi được: chưa biết tập tin dữ liệu cần thay."); }
    // The refusal when the chosen file is the database itself.
    static QString tapTinNayChinh() { return tr("Tập tin này chính là dữ liệu đang dùng; hãy chọn một tập tin sao lưu."); }
    // %1 is the safety folder that could not be created.
    static QString khongPhucHoiDuocKhongTaoDuocThu() { return tr("Không phục hồi được: không tạo được thư mục \"%1\"."); }
    // Ends with a space; the safety copy's own reason follows it.
    static QString khongPhucHoiDuocKhongTaoDuocBan() { return tr("Không phục hồi được: không tạo được bản lưu an toàn. "); }
    // %1 is the chosen backup that could not be copied next to the database.
    static QString khongPhucHoiDuocKhongChep() { return tr("Không phục hồi được: không chép được \"%1\"."); }
    // %1 takes the underlying reason, from a server restore or a failed rename.
    static QString khongPhucHoiDuoc() { return tr("Không phục hồi được: %1"); }
    // Has no final period because checkBackupFile adds ": ", the problem and ".".
    static QString tapTinNayKhong() { return tr("Tập tin này không phải là dữ liệu của phần mềm"); }
    // The text of damagedSource(): it says no backup was written and suggests restoring or getting
    // help.
    static QString duLieuDang() { return tr("Dữ liệu đang dùng đã bị hỏng nên bản sao của nó cũng hỏng; chưa có bản sao lưu nào được ghi. "
                                            "Hãy phục hồi từ bản sao lưu gần nhất (nút \"Phục hồi\") hoặc nhờ người hỗ trợ kiểm tra tập tin dữ liệu."); }

    // Login
    static QString hayNhapMatKhauMoi() { return tr("Hãy nhập mật khẩu mới !"); }
    static QString haiLanNhap() { return tr("Hai lần nhập mật khẩu mới không giống nhau !"); }
    static QString matKhauMoi() { return tr("Mật khẩu mới phải khác mật khẩu mặc định !"); }
    // Shown for both an unknown name and a wrong password.
    static QString tenNguoiDung() { return tr("Tên người dùng hoặc mật khẩu không chính xác !"); }

    // PasswordHash
    static QString khongKhoiTao() { return tr("Không khởi tạo được thư viện mã hóa mật khẩu."); }
    // Thrown when crypto_pwhash_str fails.
    static QString khongDuBo() { return tr("Không đủ bộ nhớ để mã hóa mật khẩu."); }

    // Settings
    static QString cotKhongCo() { return tr("Cột \"%1\" không có trong bảng thiết lập."); }
    // The refusal from KhoiTao_KyKeKhai without a start date.
    static QString hayNhapNgay() { return tr("Hãy nhập ngày bắt đầu năm tài chính!"); }

    // TfrmBackup
    static QString saoLuuPhuc() { return tr("Sao lưu  - Phục hồi dữ liệu"); }
    static QString saoLuuDuLieu() { return tr("Sao lưu dữ liệu"); }
    static QString viTriLuu() { return tr("Vị trí lưu file dữ liệu"); }
    static QString thoiGianSao() { return tr("Thời gian sao lưu mới nhất"); }
    static QString saoLuuDuLieuTuc() { return tr("* Sao lưu dữ liệu tức là lưu dữ liệu hiện có đến một tập tin để phòng khi mất dữ liệu "
                                                 "do máy tính hư, do xóa nhầm...sẽ phục hồi lại dữ liệu"); }
    static QString banNenCopy() { return tr("* Bạn nên copy tập tin sao lưu ra một nơi riêng như usb hoặc ổ cứng khác."); }
    static QString chonThuMucLuuTapTinSaoLuu() { return tr("Chọn thư mục lưu tập tin sao lưu "); }
    static QString batDauSao() { return tr("Bắt đầu sao lưu"); }
    static QString phucHoiDu() { return tr("Phục hồi dữ liệu"); }
    static QString viTriLay() { return tr("Vị trí lấy tập tin để phục hồi dữ liệu"); }
    static QString thoiGianChay() { return tr("Thời gian chạy phục hồi mới nhất"); }
    static QString chonViTri() { return tr("Chọn vị trí chứa tập tin sao lưu "); }
    static QString batDauKhoi() { return tr("Bắt đầu khôi phục"); }
    static QString chonThuMucDe() { return tr("Chọn thư mục để lưu tập tin sao lưu"); }
    // A file-dialog filter: .bkp files first, then all files, separated by ";;".
    static QString tapTinSao() { return tr("Tập tin sao lưu (*.bkp);;Tất cả tập tin (*)"); }
    // The success text that the damaged-copy refusal stands in for.
    static QString saoLuuXong() { return tr("Sao lưu xong !"); }
    static QString banCoChacPhuc() { return tr("Bạn có chắc phục hồi dữ liều từ tập tin đã chọn (Lưu ý dữ liệu hiện tại sẽ xóa "
                                               "để phục hồi dữ liệu từ tập tin bạn chọn)?"); }
    static QString daPhucHoi() { return tr("Đã phục hồi xong !"); }
    // %1 is the safety copy that restoreFrom returns.
    static QString daPhucHoiGiuLai() { return tr("Đã phục hồi xong ! Tập tin dữ liệu cũ được giữ lại ở \"%1\"."); }

    // TfrmSettings
    static QString thietLap() { return tr("Thiết lập"); }
    static QString thongTinHo() { return tr("Thông tin hộ kinh doanh"); }
    static QString luuYAnh() { return tr("(Lưu ý: Ảnh Logo định dạng .JPG)"); }
    // Also the label of the "ten" key in Settings::keys().
    static QString tenCuaHang() { return tr("Tên cửa hàng/Thương hiệu"); }
    // The label of the "nguoi-nop-thue" key.
    static QString nguoiNopThue() { return tr("Người nộp thuế"); }
    // The label of the "dia-chi" key.
    static QString soNhaDuongPhoXom() { return tr("Số nhà, đường phố/xóm/ấp/thôn"); }
    static QString maVaTenPhuong() { return tr("Mã và tên Phường/Xã/Thị trấn"); }
    static QString maVaTenQuan() { return tr("Mã và tên Quận/Huyện"); }
    static QString maVaTenTinh() { return tr("Mã và tên Tỉnh/Thành phố"); }
    static QString soFax() { return tr("Số Fax"); }
    // The label of the "email" key.
    static QString diaChiEmail() { return tr("Địa chỉ email"); }
    static QString diaChiWebsite() { return tr("Địa chỉ Website"); }
    static QString maVaTenNganh() { return tr("Mã và tên ngành nghề kinh doanh"); }
    // Carries an explicit line break, so the label shows on two lines.
    static QString neuBanKhong() { return tr("(Nếu bạn không biết Mã và tên ngành nghề kinh doanh chính xác, bạn tham\n"
                                             "khảo file báo cáo thuế dạng XML của phần mềm HTKK của Tổng cực thuế)"); }
    static QString diThue() { return tr("Đi thuê"); }
    static QString soLaoDong() { return tr("Số lao động"); }
    static QString dienTichKinh() { return tr("Diện tích kinh doanh (m2)"); }
    static QString chonLogo() { return tr("Chọn logo"); }
    static QString diaChiCu() { return tr("Địa chỉ cư trú"); }
    static QString soNhaDuongPho() { return tr("Số nhà, đường phố"); }
    static QString phuongXaThi() { return tr("Phường/Xã/Thị trấn"); }
    static QString quanHuyen() { return tr("Quận/Huyện"); }
    static QString thoiGianHoat() { return tr("Thời gian hoạt động trong ngày"); }
    static QString gio() { return tr("giờ"); }
    static QString phutDen() { return tr("phút, đến"); }
    static QString phut() { return tr("phút"); }
    static QString thongTinDai() { return tr("Thông tin đại lý thuế (Nếu có)"); }
    static QString tenDaiLy() { return tr("Tên đại lý thuế"); }
    static QString hopDongDai() { return tr("Hợp đồng đại lý: số, ngày"); }
    static QString thongTinTo() { return tr("Thông tin tổ chức khai thay (Nếu có)"); }
    static QString tenToChuc() { return tr("Tên tổ chức"); }
    static QString tinhNangNghiep() { return tr("Tính năng - Nghiệp vụ"); }
    static QString kyKeKhaiThue() { return tr("1.Kỳ kê khai thuế "); }
    static QString ngayBatDauNamTaiChinh() { return tr("2.Ngày bắt đầu năm tài chính"); }
    static QString ngaySuDungPhanMem() { return tr("3.Ngày sử dụng phần mềm"); }
    static QString quanLyNguoi() { return tr("Quản lý người dùng"); }
    static QString deTrongNeu() { return tr("(để trống nếu không đổi)"); }
    static QString quyen() { return tr("Quyền"); }
    static QString themMoiNguoi() { return tr("Thêm mới người dùng"); }
    static QString xoaNguoiDung() { return tr("Xóa người dùng"); }
    static QString chuaCoLogo() { return tr("(chưa có logo)"); }
    static QString logo() { return tr("Logo"); }

    // UserAccounts
    static QString khongTimThay() { return tr("Không tìm thấy người dùng này."); }
    static QString hayNhapTen() { return tr("Hãy nhập tên đăng nhập !"); }
    static QString hayChonQuyen() { return tr("Hãy chọn quyền cho người dùng !"); }
    // %1 is a right not found in the list of rights.
    static QString quyenKhongCo() { return tr("Quyền \"%1\" không có trong danh sách quyền."); }
    // %1 is a login name that is already taken.
    static QString tenDangNhapDa() { return tr("Tên đăng nhập \"%1\" đã có, hãy chọn tên khác !"); }
    static QString hayNhapMatKhau() { return tr("Hãy nhập mật khẩu !"); }
    static QString banDangDang() { return tr("Bạn đang đăng nhập bằng tài khoản này nên không thể tự xóa nó."); }
    static QString dayLaTaiKhoanQuanTriCuoi() { return tr("Đây là tài khoản quản trị cuối cùng, không thể xóa !"); }
    static QString dayLaTaiKhoanQuanTriKhong() { return tr("Đây là tài khoản quản trị - không thể sửa hoặc xóa !"); }
    // Settings (the command line's particulars)
    static QString tenXaPhuong() { return tr("Xã/phường/đặc khu"); }
    // The label of the "tinh" key.
    static QString tenTinhThanhPho() { return tr("Tỉnh/thành phố"); }
    // The label of the "co-quan-thue" key.
    static QString coQuanThue() { return tr("Cơ quan thuế quản lý"); }
    // The label of the "ma-co-quan-thue" key.
    static QString maCoQuanThue() { return tr("Mã cơ quan thuế"); }
    static QString chonTuDanhMucTaiKhoan() { return tr("Chọn từ danh mục tài khoản ngân hàng"); }
    static QString chuaCoTaiKhoan() { return tr("(Danh mục tài khoản ngân hàng chưa có tài khoản nào)"); }
    static QString thueTncnNam2026() { return tr("4.Thuế TNCN (từ 2026) tính trên"); }
    static QString tncnTrenDoanhThu() { return tr("Doanh thu tính thuế"); }
    static QString tncnTrenThuNhap() { return tr("Thu nhập tính thuế"); }
    // The label of the "thue-tncn" key, whose values are "doanh-thu" and "thu-nhap".
    static QString thueTncnTinhTren() { return tr("Thuế TNCN tính trên (doanh thu hoặc thu nhập)"); }
    // %1 is the value, %2 the key and %3 the comma-separated words that Settings::set allows.
    static QString giaTriKhongHop() { return tr("Giá trị \"%1\" không dùng được cho mục \"%2\"; hãy chọn: %3."); }
    // %1 is the unknown key and %2 every known key, joined with commas.
    static QString khongCoMucCaiDat() { return tr("Không có mục \"%1\" trong thông tin chung; các mục là: %2."); }
};
