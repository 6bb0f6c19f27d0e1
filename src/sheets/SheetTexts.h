/*
 * Each static function hands back one translated text, found by lupdate and tr() under the context
 * SheetTexts; callers fill the %1, %2… places with QString::arg in order. The texts come in
 * groups: file reading failures, the kinds' captions, the column headings with their alternatives,
 * the values a cell may hold, the problems of a row, the outcome of an import and the captions of
 * the import window. TfrmNhapExcel, for one, uses the outcome and window texts for its grid
 * headings, its summary line, its confirmation and its buttons.
 */
#pragma once

#include <QCoreApplication>

// The captions and messages of the import from spreadsheets,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class SheetTexts {
    // Gives this plain class a static tr() that looks texts up under the context "SheetTexts", so
    // no QObject is needed to translate them.
    Q_DECLARE_TR_FUNCTIONS(SheetTexts)

public:
    // Reading a file
    static QString khongMoDuoc() { return tr("Không mở được tệp \"%1\": %2"); }
    // %1 is the path that was given.
    static QString khongPhaiTep() { return tr("\"%1\" không phải là một tệp bảng tính."); }
    // %1 is the size limit in megabytes.
    static QString tepQuaLon() { return tr("Tệp quá lớn để nhập (tối đa %1 MB)."); }
    static QString khongPhaiXlsx() { return tr("Tệp này không phải là bảng tính Excel (.xlsx) đọc được: tệp hỏng, có mật khẩu, hoặc là dạng .xls cũ. Hãy mở bằng Excel và lưu lại dạng .xlsx hoặc CSV UTF-8."); }
    static QString tepHong() { return tr("Bảng tính bị hỏng: không đọc được nội dung."); }
    static QString khongCoTrang() { return tr("Bảng tính không có trang tính nào có dữ liệu."); }
    // %1 is the greatest number of rows a sheet may have.
    static QString quaNhieuDong() { return tr("Trang tính có quá nhiều dòng (tối đa %1)."); }
    // %1 is the greatest number of columns a sheet may have.
    static QString quaNhieuCot() { return tr("Trang tính có quá nhiều cột (tối đa %1)."); }
    static QString quaNhieuChu() { return tr("Bảng tính có quá nhiều chuỗi chữ."); }
    // %1 is the greatest number of characters a cell may hold.
    static QString oQuaDai() { return tr("Có ô dài quá %1 ký tự."); }
    // Tells the user how to save the file again from Excel as CSV in UTF-8.
    static QString csvKhongPhaiUtf8() { return tr("Tệp CSV không ở mã UTF-8: hãy lưu lại bằng Excel dạng \"CSV UTF-8\"."); }

    // The kinds, their names on the command line, and the headings of their columns: the
    // first heading is the template's, the others are read as the same column.
    static QString hangHoa() { return tr("Hàng hóa, dịch vụ"); }
    // The captions of the kinds, as titleOf may show them in the kind box and in the confirmation
    // question.
    static QString khachHang() { return tr("Khách hàng"); }
    static QString nhaCungCap() { return tr("Nhà cung cấp"); }
    static QString nhanVien() { return tr("Nhân viên"); }
    static QString tonDauKy() { return tr("Tồn kho đầu kỳ"); }
    static QString noDauKy() { return tr("Công nợ đầu kỳ"); }

    // The alternatives of a column share one translatable string, separated by "|", so a
    // translation has to keep the bars and keep the template's heading first.
    static QString cotMaHang() { return tr("Mã hàng|Mã|Mã SP|Mã sản phẩm|Mã hàng hóa"); }
    // "Tên" closes this list and also appears in the customer, supplier, employee and counterpart
    // name lists, so a bare "Tên" heading is accepted as the name column of each of these kinds.
    static QString cotTenHang() { return tr("Tên hàng|Tên sản phẩm|Tên hàng hóa|Tên SP|Tên hàng hóa, dịch vụ|Tên"); }
    static QString cotLoai() { return tr("Loại|Loại sản phẩm|Hàng hóa/Dịch vụ"); }
    static QString cotNhomHang() { return tr("Nhóm hàng|Nhóm hàng cấp 1|Nhóm"); }
    static QString cotNhomCap2() { return tr("Nhóm hàng cấp 2|Nhóm cấp 2"); }
    static QString cotDonViTinh() { return tr("Đơn vị tính|ĐVT|Đơn vị"); }
    static QString cotGiaMua() { return tr("Giá mua|Giá nhập|Giá vốn"); }
    static QString cotGiaBanLe() { return tr("Giá bán lẻ|Giá bán|Đơn giá"); }
    static QString cotGiaBanSi() { return tr("Giá bán sỉ|Giá sỉ|Giá bán buôn"); }
    static QString cotMaVach() { return tr("Mã vạch|Barcode|Mã EAN"); }
    static QString cotKichThuoc() { return tr("Kích thước|Quy cách"); }
    static QString cotNganhNghe() { return tr("Ngành nghề|Mã ngành nghề|Ngành"); }
    static QString cotGhiChu() { return tr("Ghi chú"); }
    // The customer's name column. It also accepts "Khách hàng", which is the same text as
    // khachHang(), the caption of the customer kind.
    static QString cotTenKhach() { return tr("Tên khách hàng|Khách hàng|Tên"); }
    static QString cotDiaChi() { return tr("Địa chỉ"); }
    static QString cotDienThoai() { return tr("Điện thoại|Số điện thoại|SĐT|ĐT"); }
    static QString cotEmail() { return tr("Email|Thư điện tử"); }
    static QString cotMaSoThue() { return tr("Mã số thuế|MST"); }
    static QString cotNhomKhach() { return tr("Nhóm khách hàng|Nhóm khách"); }
    static QString cotSoNgayNo() { return tr("Số ngày được nợ|Hạn nợ (ngày)"); }
    // The supplier's name column. It also accepts "Nhà cung cấp", which is the same text as
    // nhaCungCap(), the caption of the supplier kind.
    static QString cotTenNcc() { return tr("Tên nhà cung cấp|Nhà cung cấp|Tên"); }
    static QString cotWebsite() { return tr("Website|Trang web"); }
    static QString cotNguoiLienHe() { return tr("Người liên hệ"); }
    static QString cotDienThoaiLienHe() { return tr("Điện thoại người liên hệ"); }
    static QString cotTaiKhoan() { return tr("Tài khoản ngân hàng|Số tài khoản"); }
    // "Mã" is accepted here and also in cotMaHang, so a bare "Mã" heading is read as the code
    // column of either kind.
    static QString cotMaNhanVien() { return tr("Mã nhân viên|Mã NV|Mã"); }
    static QString cotHoTen() { return tr("Họ và tên|Họ tên|Tên nhân viên|Tên"); }
    static QString cotChucDanh() { return tr("Chức danh|Chức vụ"); }
    static QString cotGioiTinh() { return tr("Giới tính"); }
    static QString cotNgaySinh() { return tr("Ngày sinh"); }
    static QString cotSoCccd() { return tr("Số CCCD|Số CMND|CCCD|CMND|Số CMND/CCCD"); }
    static QString cotNoiCap() { return tr("Nơi cấp"); }
    static QString cotNgayCap() { return tr("Ngày cấp"); }
    // Several different wage headings all count as this one column.
    static QString cotBacLuong() { return tr("Bậc/hệ số lương|Bậc lương|Hệ số lương|Lương cơ bản"); }
    static QString cotPhuCapQuy() { return tr("Phụ cấp thuộc quỹ lương"); }
    static QString cotPhuCapKhac() { return tr("Phụ cấp khác"); }
    static QString cotKho() { return tr("Kho|Tên kho"); }
    static QString cotSoLuong() { return tr("Số lượng|Số lượng tồn|Tồn đầu kỳ"); }
    static QString cotGiaTri() { return tr("Giá trị|Giá trị tồn|Thành tiền"); }
    static QString cotThang() { return tr("Tháng"); }
    static QString cotNam() { return tr("Năm"); }
    static QString cotDoiTuong() { return tr("Đối tượng|Loại đối tượng"); }
    // The name column of an opening debt. It may name either a customer or a supplier, as the
    // row's cotDoiTuong cell tells.
    static QString cotTenDoiTuong() { return tr("Tên khách hàng/nhà cung cấp|Tên đối tượng|Tên"); }
    static QString cotNoDauKy() { return tr("Nợ đầu kỳ|Số nợ|Dư nợ"); }

    // The two values the type column may hold. loaiKhongRo quotes them in its own literal text, so
    // a translation has to keep the two in step.
    static QString hangHoaGiaTri() { return tr("Hàng hóa"); }
    static QString dichVuGiaTri() { return tr("Dịch vụ"); }

    // The problems of a row
    static QString khongThayTieuDe() { return tr("Không tìm thấy dòng tiêu đề trong trang tính: cần có cột \"%1\". Hãy tải mẫu của chương trình để xem tên các cột."); }
    // %1 is what the row lacks.
    static QString thieu() { return tr("Thiếu %1."); }
    // %1 is the column's heading and %2 the cell's text.
    static QString khongPhaiSo() { return tr("%1 \"%2\" không phải là số."); }
    // %1 and %2 are the heading and the cell as for khongPhaiSo. %3 and %4 are two unambiguous
    // ways of writing the number, given by the caller.
    static QString soKhongRo() { return tr("%1 \"%2\" không rõ là bao nhiêu: dấu phẩy ở đây là dấu thập phân. Hãy ghi %3 hoặc %4."); }
    static QString soAm() { return tr("%1 không được âm."); }
    // %1 and %2 as for khongPhaiSo. The expected order is day, month, year.
    static QString khongPhaiNgay() { return tr("%1 \"%2\" không phải là ngày (ngày/tháng/năm)."); }
    // %1 is the catalogue column and %2 the value that was not found there.
    static QString chuaCo() { return tr("%1 \"%2\" chưa có trong danh mục."); }
    // %1 is the second-level group and %2 the first-level group it was checked against.
    static QString khongThuocNhom() { return tr("Nhóm hàng cấp 2 \"%1\" không thuộc nhóm hàng \"%2\"."); }
    static QString loaiKhongRo() { return tr("Loại \"%1\" không rõ: ghi \"Hàng hóa\" hoặc \"Dịch vụ\"."); }
    static QString gioiTinhKhongRo() { return tr("Giới tính \"%1\" không rõ: ghi \"Nam\" hoặc \"Nữ\"."); }
    static QString doiTuongKhongRo() { return tr("Đối tượng \"%1\" không rõ: ghi \"Khách hàng\" hoặc \"Nhà cung cấp\"."); }
    // %1 and %2 name the repeated value, and %3 is the sheet line where the value first appeared.
    static QString trungVoiDong() { return tr("%1 \"%2\" trùng với dòng %3."); }
    static QString khongCoSanPham() { return tr("Không có hàng \"%1\" trong danh mục."); }
    // %1 says which kind of counterpart it is and %2 is its name.
    static QString khongCoDoiTuong() { return tr("Không có %1 \"%2\" trong danh mục."); }

    // The outcome
    static QString them() { return tr("Thêm"); }
    static QString sua() { return tr("Sửa"); }
    // The grid's outcome text for a skipped row. It differs from boQuaDaCo, which is the caption
    // of the radio button.
    static QString boQua() { return tr("Bỏ qua (đã có)"); }
    // The first two headings of the preview grid: the sheet line, then the outcome.
    static QString dong() { return tr("Dòng"); }
    static QString ketQua() { return tr("Kết quả"); }
    // %1 is a line number and %2 its problem.
    static QString dongLoi() { return tr("Dòng %1: %2"); }
    // %1 to %4 are the counts of rows added, updated, skipped and left out.
    static QString tongKet() { return tr("Đã thêm %1, sửa %2, bỏ qua %3 dòng đã có; %4 dòng không nhập."); }
    static QString thuChuaGhi() { return tr("Chạy thử: chưa ghi gì vào dữ liệu."); }
    // btMauClick fills %1 with the kind's title and %2 with the file path in native separators.
    static QString daGhiMau() { return tr("Đã ghi mẫu \"%1\" vào %2"); }
    // %1 is the name that was asked for and %2 the list of known names.
    static QString loaiKhongCo() { return tr("Không có loại \"%1\". Các loại: %2"); }
    // %1 is the path that was refused.
    static QString mauCanXlsx() { return tr("Mẫu được ghi dạng .xlsx hoặc .csv: \"%1\"."); }

    // The window
    static QString nhapTuExcel() { return tr("Nhập từ Excel"); }
    static QString loaiDuLieu() { return tr("Loại dữ liệu:"); }
    static QString tepLabel() { return tr("Tệp:"); }
    static QString chonTep() { return tr("Chọn tệp..."); }
    static QString trangTinh() { return tr("Trang tính:"); }
    static QString taiMau() { return tr("Tải mẫu..."); }
    // The label in front of the two radio buttons that decide what happens to rows already in the
    // catalogue.
    static QString daCo() { return tr("Dòng đã có (cùng mã hoặc tên):"); }
    static QString capNhat() { return tr("Cập nhật"); }
    static QString boQuaDaCo() { return tr("Bỏ qua"); }
    static QString nhap() { return tr("Nhập"); }
    // The caption of the close button. dong() is the grid heading for the line number.
    static QString dong_() { return tr("Đóng"); }
    // These are QFileDialog filter strings: ";;" separates the filters, and each filter's patterns
    // go in parentheses.
    static QString locTep() { return tr("Bảng tính (*.xlsx *.csv);;Tất cả (*)"); }
    // The save filter has no catch-all entry. btMauClick adds ".xlsx" when the chosen name has no
    // suffix.
    static QString locMau() { return tr("Bảng tính Excel (*.xlsx);;CSV (*.csv)"); }
    // preview fills these in order: the total rows, then those to add, update, skip and leave out.
    static QString xemTruoc() { return tr("%1 dòng: %2 sẽ thêm, %3 sẽ sửa, %4 bỏ qua, %5 có lỗi (tô đỏ) sẽ không nhập."); }
    static QString khongCoDongNao() { return tr("Không có dòng nào để nhập."); }
    // btNhapClick fills these with the rows to add or update, the kind's title and the rows left
    // out.
    static QString hoiNhap() { return tr("Nhập %1 dòng vào danh mục \"%2\"? %3 dòng có lỗi sẽ không được nhập."); }
    // %1 is Result::summary() of the real run.
    static QString daNhap() { return tr("Đã nhập xong. %1"); }
};
