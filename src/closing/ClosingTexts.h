/*
 * Holds the quarter-closing captions and messages as tr() functions under the context
 * "ClosingTexts". Some are used by KhoaSo.cpp: quyPhaiTu by quarterOf, quyNamChua by reopen, and
 * dongTonAm with vaDongKhac by negativeStockText.
 */
#pragma once

#include <QCoreApplication>

// The captions and messages of the closing of a quarter,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class ClosingTexts {
    Q_DECLARE_TR_FUNCTIONS(ClosingTexts)

public:
    // KhoaSo
    static QString quyPhaiTu() { return tr("Quý phải từ 1 đến 4."); }
    // negativeStockText adds this once the rows run past the count shown; %1 is the remainder. For
    // example, 25 rows with 20 shown gives 5.
    static QString vaDongKhac() { return tr("  … và %1 dòng khác (xem sổ chi tiết vật liệu, dụng cụ, sản phẩm, hàng hóa)\n"); }
    // reopen throws this with the quarter and year when TblKhoaso has no row for them.
    static QString quyNamChua() { return tr("Quý %1 năm %2 chưa khóa sổ."); }
    static QString quyNayDa() { return tr("Qúy này đã khóa rồi !"); }
    static QString coQuyMoi() { return tr("Có quý mới hơn đang khóa, bạn cần mở khóa của quý mới trước khi mở quý này !"); }
    // Product, warehouse and quantity formatted by fmt::number; negativeStockText ends each line
    // with a newline.
    static QString dongTonAm() { return tr("  %1 - kho %2: %3"); }

    // TfrmKhoaSo
    static QString khoaMoKhoa() { return tr("Khóa/Mở khóa sổ kế toán"); }
    static QString chonThoiGian() { return tr("Chọn thời gian khóa"); }
    static QString sauKhiKet() { return tr("Sau khi kết thúc quý và in báo cáo thuế của quý xong. Cần khóa sổ \n"
                                           "quý để phần mềm chuyển số liệu của cuối quý sang đầy quý sau\n"
                                           "đồng thời khóa các phiếu thu/chi; nhập/xuất...của quý đã khóa"); }
    static QString moKhoaSo() { return tr("Mở khóa sổ"); }
    static QString daKhoaSo() { return tr("Đã khóa sổ"); }
    static QString ngayKhoa() { return tr("Ngày khóa"); }
    static QString banMuonKhoa() { return tr("Bạn muốn khóa sổ quý này ?"); }
    static QString cacMatHang() { return tr("Các mặt hàng sau sẽ mang số lượng tồn âm sang quý sau:\n%1\nBạn vẫn muốn khóa sổ quý này ?"); }
    static QString tonKhoAm() { return tr("Tồn kho âm"); }
    // Four placeholders: quarter, year, documents locked and stock lines carried.
    static QString daKhoaSoQuy() { return tr("Đã khóa sổ quý %1 năm %2: khóa %3 chứng từ, chuyển %4 dòng tồn kho sang quý sau."); }
    // The leading newline puts this on its own line when it is appended to daKhoaSoQuy.
    static QString daChuyenCong() { return tr("\nĐã chuyển công nợ của %1 đối tác đang ngừng theo dõi."); }
    static QString hayChonQuy() { return tr("Hãy chọn quý cần mở khóa trong danh sách !"); }
    static QString banMuonMo() { return tr("Bạn muốn mở khóa sổ quý này ?"); }
};
