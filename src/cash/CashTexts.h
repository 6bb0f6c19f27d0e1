/*
 * Collects the captions and messages of the receipt and payment vouchers as static functions. Each
 * call returns the text through tr, so it comes out in the language loaded at the time of that
 * call.
 */
#pragma once

#include <QCoreApplication>

// The captions and messages of the cash and bank vouchers,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class CashTexts {
    // Gives the class a static tr that translates in the "CashTexts" context without deriving from
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(CashTexts)

public:
    // TfrmThuChi
    static QString nguoiNhanLa() { return tr("Người nhận là nhân viên"); }
    // The trailing space belongs to the source text; translations are found by the exact text, so
    // any change to it, even a space, needs the translation files updated to match.
    static QString nguoiNopLa() { return tr("Người nộp là nhân viên "); }
    static QString xemChungTu() { return tr("Xem chứng từ gốc"); }
    static QString dinhKemChung() { return tr("Đính kèm chứng từ gốc"); }
    static QString nguoiNhanLabel() { return tr("Người nhận:"); }
    static QString nguoiNopLabel() { return tr("Người nộp:"); }
    static QString lyDo() { return tr("Lý do:"); }
    static QString soTienLabel() { return tr("Số tiền:"); }
    static QString soTienViet() { return tr("Số tiền viết bằng chữ:"); }
    static QString phuongThucThanh() { return tr("Phương thức thanh toán"); }
    static QString chonSoTaiKhoanChi() { return tr("Chọn số tài khoản chi"); }
    static QString chonSoTaiKhoanNhan() { return tr("Chọn số tài khoản nhận"); }
    // The two literals join into one source text whose line breaks show the five steps for a
    // payment voucher, one per line.
    static QString huongDanPhieuChi() { return tr("(1. Nhấn Thêm mới)\n(2. Chọn người nhận)\n(3. Chọn lý do chi)\n"
                                                             "(4. Nhập số tiền chi và chọn phương thức thanh toán)\n(5. Lưu và in phiếu)"); }
    // The same five steps for a receipt voucher, with the giver and the reason for paying in.
    static QString huongDanPhieuThu() { return tr("(1. Nhấn Thêm mới)\n(2. Chọn người nộp)\n(3. Chọn lý do nộp)\n"
                                                            "(4. Nhập số tiền thu và chọn phương thức thanh toán)\n(5. Lưu và in phiếu)"); }
    static QString chonThoiGian() { return tr("Chọn thời gian xem"); }
    static QString nguoiNhan() { return tr("Người nhận"); }
    static QString nguoiNop() { return tr("Người nộp"); }
    static QString lyDoNop() { return tr("Lý do nộp"); }
    static QString danhSachPhieuChi() { return tr("Danh sách phiếu chi trong tháng"); }
    static QString danhSachPhieuThu() { return tr("Danh sách phiếu thu trong tháng"); }
    static QString banCoChacXoaLoai() { return tr("Bạn có chắc xóa loại chứng từ này ?"); }
    // %1 is meant to be filled with QString::arg, here with the name of the file that could not be
    // opened.
    static QString khongMoDuocMay() { return tr("Không mở được \"%1\": máy chưa có chương trình xem loại tập tin này."); }
    // This is a column heading; its spelling is the lookup key for its translation like every
    // other text here.
    static QString lyDoChiCot() { return tr("Ly do chi"); }
    static QString thu() { return tr("Thu"); }
    static QString chi() { return tr("Chi"); }

    // Vouchers
    static QString thangNamKhong() { return tr("Tháng \"%1\" năm \"%2\" không thành một ngày. Hãy nhập tháng từ 1 đến 12 và năm bằng số."); }
    static QString khongGhiDuocPhieu() { return tr("Không ghi được: phiếu này không còn trong dữ liệu (có thể đã bị xóa)."); }
    static QString canChonTen() { return tr("Cần chọn tên nhân viên công ty"); }
    static QString canChonLyDoChi() { return tr("Cần chọn lý do chi"); }
    static QString canChonLyDoThu() { return tr("Cần chọn lý do thu"); }
    static QString canChonNguoiNhan() { return tr("Cần chọn người nhận"); }
    static QString canChonNguoiNop() { return tr("Cần chọn người nộp"); }
    static QString canNhapSo() { return tr("Cần nhập số chứng từ và ngày chứng từ."); }
    static QString canChonSo() { return tr("Cần chon số tài khoản trước khi lưu !"); }
    // The payment and receipt forms of this message differ only in the voucher named, and each is
    // translated separately.
    static QString quyDaKhoaKhongThemPhieuChi() { return tr("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể thêm mới phiếu chi cho ngày này !"); }
    static QString quyDaKhoaKhongThemPhieuThu() { return tr("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể thêm mới phiếu thu cho ngày này !"); }
    static QString soTienKhong() { return tr("Số tiền không được âm."); }
    static QString chuaCoHoa() { return tr("Chưa có hóa đơn đính kèm"); }
    // %1 takes the path of the file that could not be written.
    static QString khongGhiDuocTap() { return tr("Không ghi được tập tin \"%1\"."); }
    // %1 takes the voucher number that was looked for.
    static QString khongCoPhieu() { return tr("Không có phiếu số \"%1\"."); }
    static QString phieuNayKhong() { return tr("Phiếu này không còn trong dữ liệu."); }
    static QString khachLe() { return tr("Khách lẻ"); }
    static QString chonTenNhanVien() { return tr("Chọn tên nhân viên"); }
};
