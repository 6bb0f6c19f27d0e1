#pragma once

#include <QCoreApplication>

// The captions and messages of receipts, issues, quotations and e-invoices,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class DocumentTexts {
    Q_DECLARE_TR_FUNCTIONS(DocumentTexts)

public:
    static QString khoGiayCuon() { return tr("Khổ giấy %1 mm không có: phiếu tính tiền in trên giấy cuộn 80 mm hoặc 58 mm."); }
    static QString dienThoaiNgan() { return tr("ĐT: %1"); }
    static QString mstNgan() { return tr("MST: %1"); }
    static QString phieuTinhTien() { return tr("Phiếu tính tiền %1"); }
    static QString inPhieuTinhTien() { return tr("Phiếu tính tiền (F9)"); }
    static QString phimPhieuTinhTien() { return tr("In phiếu tính tiền của lần bán này trên giấy cuộn: F9 khổ 80 mm, Shift+F9 khổ 58 mm"); }
    static QString quetMaVach() { return tr("Quét mã vạch (hoặc gõ mã rồi Enter)"); }
    static QString khongCoMaVach() { return tr("Không có hàng nào mang mã vạch \"%1\". Hãy ghi mã vạch cho hàng trong danh mục sản phẩm."); }
    static QString quetKhiDangNhap() { return tr("Hãy bấm \"Thêm\" hoặc \"Sửa\" phiếu trước khi quét mã vạch."); }
    // DeliveryDocument
    static QString khongTimThay() { return tr("Không tìm thấy sản phẩm"); }
    static QString tenKhachHangKhong() { return tr("Tên khách hàng không được trống"); }
    static QString phieuXuatNay() { return tr("Phiếu xuất này không còn trong dữ liệu."); }
    static QString soChungTuNayDaCo() { return tr("Số chứng từ này đã có,hãy kiểm tra lại !"); }

    // DocumentRules
    // Returns
    static QString thongDiepNhieuHoaDon() { return tr("Thông điệp có nhiều hóa đơn: hãy lưu mỗi hóa đơn thành một tệp rồi nhập."); }
    static QString khongPhaiTepThuong() { return tr("không phải là một tệp thông thường (thư mục, thiết bị hay đường ống): không đọc."); }
    static QString traLaiChuaCoHang() { return tr("Phiếu trả lại chưa có hàng: hãy ghi mã hàng và số lượng trả lại."); }
    static QString khongCoPhieuXuat() { return tr("Không có phiếu xuất bán số \"%1\"."); }
    static QString khongCoPhieuNhap() { return tr("Không có phiếu nhập số \"%1\"."); }
    static QString traLaiTruocNgay() { return tr("Ngày trả lại không được trước ngày của phiếu gốc (%1)."); }
    static QString traLaiQuyDaKhoa() { return tr("Ngày trả lại thuộc quý đã khóa sổ - hãy ghi phiếu trả lại vào quý đang mở."); }
    static QString soLuongTraLai() { return tr("Số lượng trả lại của \"%1\" phải lớn hơn 0."); }
    static QString khongCoHangTrenPhieu() { return tr("Phiếu %2 không có hàng \"%1\"."); }
    static QString traLaiQuaSo() { return tr("\"%1\": chỉ còn %2 chưa trả lại trên phiếu gốc."); }
    static QString traLaiHang() { return tr("Trả lại hàng"); }
    static QString dsTraLai() { return tr("DS trả lại"); }
    static QString tieuDeTraLaiBan() { return tr("Hàng bán bị trả lại - phiếu xuất %1"); }
    static QString tieuDeTraLaiMua() { return tr("Trả lại hàng cho nhà cung cấp - phiếu nhập %1"); }
    static QString cotMaHang() { return tr("Mã hàng"); }
    static QString cotTenHang() { return tr("Tên hàng"); }
    static QString cotDvt() { return tr("ĐVT"); }
    static QString cotSoLuongPhieu() { return tr("SL trên phiếu"); }
    static QString cotDaTraLai() { return tr("Đã trả lại"); }
    static QString cotTraLaiLanNay() { return tr("Trả lại lần này"); }
    static QString ngayTraLai() { return tr("Ngày trả lại"); }
    static QString lyDoTraLai() { return tr("Lý do"); }
    static QString ghiPhieuTraLai() { return tr("Ghi phiếu trả lại"); }
    static QString daLapPhieuTraLaiIn() { return tr("Đã lập phiếu trả lại %1. In phiếu ngay?"); }
    static QString chuaGhiSoLuongTraLai() { return tr("Hãy ghi số lượng trả lại ở cột \"Trả lại lần này\" cho ít nhất một dòng."); }
    static QString soLuongKhongHopLe() { return tr("Dòng %1: \"%2\" không phải là số lượng."); }
    static QString luuPhieuTruocKhiTraLai() { return tr("Hãy chọn (hoặc lưu) một phiếu trước khi ghi hàng trả lại."); }
    static QString danhSachTraLai() { return tr("Danh sách phiếu trả lại"); }
    static QString cotSoPhieu() { return tr("Số phiếu"); }
    static QString cotNgay() { return tr("Ngày"); }
    static QString cotLoai() { return tr("Loại"); }
    static QString cotPhieuGoc() { return tr("Phiếu gốc"); }
    static QString cotDoiTac() { return tr("Khách hàng / NCC"); }
    static QString cotKho() { return tr("Kho"); }
    static QString cotTienHang() { return tr("Tiền hàng"); }
    static QString cotGiaVon() { return tr("Giá vốn"); }
    static QString kyLabel() { return tr("Kỳ"); }
    static QString namLabel() { return tr("Năm"); }
    static QString khongCoPhieuTraLai() { return tr("Không có phiếu trả lại số \"%1\"."); }
    static QString phieuNhapHangBanTraLai() { return tr("PHIẾU NHẬP HÀNG BÁN BỊ TRẢ LẠI"); }
    static QString phieuXuatTraLaiHangMua() { return tr("PHIẾU XUẤT TRẢ LẠI HÀNG MUA"); }
    static QString khachHangTraLai() { return tr("Khách hàng"); }
    static QString nhaCungCapTraLai() { return tr("Nhà cung cấp"); }
    static QString giaTriHangVeKho() { return tr("Giá vốn nhập lại kho"); }
    static QString giaTriHangXuatTra() { return tr("Giá trị xuất kho"); }
    static QString hayNhapNgay() { return tr("Hãy nhập ngày chứng từ !"); }
    static QString quyDaKhoaKhongSuaLuiNgay() { return tr("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể sửa lui về ngày đã khóa !"); }
    static QString quyDaKhoaKhongThemPhieuNhap() { return tr("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể thêm mới phiếu nhập cho ngày này !"); }
    static QString khongGhiDuocNay() { return tr("Không ghi được: %1 này không còn trong dữ liệu (có thể đã bị xóa). Hãy mở lại danh sách chứng từ."); }
    static QString khongCoSo() { return tr("Không có %1 số \"%2\"."); }
    static QString soLuongDon() { return tr("Số lượng, đơn giá và thành tiền không được âm. Hàng trả lại hãy lập chứng từ riêng."); }
    static QString thanhTien() { return tr("Thành tiền"); }
    static QString loaiBaoGia() { return tr("báo giá"); }
    static QString loaiPhieuNhap() { return tr("phiếu nhập"); }

    // EInvoice
    static QString hoaDonGhi() { return tr("Hóa đơn ghi \"%1\" ở thẻ %2, không phải một số."); }
    static QString ngayLapHoa() { return tr("Ngày lập hóa đơn \"%1\" (NLap) không đọc được."); }
    static QString tepCoKhai() { return tr("Tệp có khai báo DTD (<!DOCTYPE …>): hóa đơn điện tử không có, tệp không được đọc."); }
    static QString tepDungThuc() { return tr("Tệp dùng thực thể XML không rõ (&%1;), không được đọc."); }
    static QString tepKhongPhaiHoaDonDienTuThe() { return tr("Tệp không phải hóa đơn điện tử: thẻ gốc là <%1>, không phải <HDon>."); }
    static QString tepLongQua() { return tr("Tệp lồng quá nhiều thẻ, không phải một hóa đơn."); }
    // What the XML reader found, said in Vietnamese (it says it in English).
    static QString xmlCutNgang() { return tr("tệp kết thúc giữa chừng (bị cắt ngang hoặc tải về chưa xong)"); }
    static QString xmlSaiCuPhap() { return tr("sai cú pháp XML (thẻ không đóng đúng, ký tự không hợp lệ)"); }
    static QString xmlKhongDocDuoc() { return tr("nội dung XML không đọc được"); }
    static QString tepXmlHong() { return tr("Tệp XML hỏng ở dòng %1: %2"); }
    static QString tepKhongPhaiHoaDonDienTuKhong() { return tr("Tệp không phải hóa đơn điện tử: không có phần dữ liệu hóa đơn (DLHDon)."); }
    static QString so() { return tr("%1%2 số %3"); }
    static QString tepQuaLonChoMotHoaDonMb() { return tr("Tệp quá lớn cho một hóa đơn (%1 MB)."); }
    static QString dinhDangCu() { return tr("Hóa đơn theo định dạng trước năm 2022 (phiên bản %1): phần mềm chỉ nhập hóa đơn điện tử theo định dạng "
                                            "của Thông tư 78/2021/TT-BTC (phiên bản 2.x). Hãy nhập phiếu nhập kho bằng tay."); }
    static QString khongGhi() { return tr("không ghi"); }
    static QString hoaDonThieu() { return tr("Hóa đơn thiếu số (SHDon) hoặc ngày lập (NLap)."); }
    static QString hoaDonBang() { return tr("Hóa đơn bằng %1 không ghi tỷ giá (TGia): không quy được ra đồng."); }
    static QString khongMoDuocTep() { return tr("Không mở được tệp \"%1\": %2"); }
    static QString tepQuaLonChoMotHoaDon() { return tr("Tệp \"%1\" quá lớn cho một hóa đơn."); }
    static QString khongMoDuocTepLyDo() { return tr("Không mở được tệp: %1"); }
    static QString tepQuaLonChoHoa() { return tr("Tệp quá lớn cho hóa đơn (%1 MB)."); }
    static QString tepNenHong() { return tr("Tệp nén hỏng, có mật khẩu hoặc chứa tệp quá lớn."); }
    static QString tepQuaLonChoMotHoaDonNen() { return tr("Tệp quá lớn cho một hóa đơn."); }
    static QString trongTepNen() { return tr("Trong tệp nén không có hóa đơn điện tử (.xml)."); }
    static QString ngayLapNgoai() { return tr("Ngày lập hóa đơn %1 nằm ngoài các năm phần mềm làm việc (từ 2020 đến nay): không phải một hóa đơn thật."); }
    static QString loaiTienLa() { return tr("Loại tiền \"%1\" không phải là mã tiền tệ được dùng trên hóa đơn."); }
    static QString thueSuatLa() { return tr("Thuế suất \"%1\" của dòng \"%2\" không phải là thuế suất GTGT của cơ quan thuế (0%, 5%, 8%, 10%, KCT, KKKNT, KHAC:…%)."); }
    static QString dongDichVu() { return tr("\"%1\" (%2 đồng) là dịch vụ, không nhập kho: hãy ghi phiếu chi hoặc công nợ riêng cho khoản này."); }
    static QString hoaDonChiCoDichVu() { return tr("Hóa đơn %1 chỉ có dịch vụ, không có hàng nhập kho: hãy ghi phiếu chi cho các khoản này."); }
    static QString coPhieuTraLai() { return tr("Phiếu này đã có hàng trả lại (%1): không xóa được, các phiếu trả lại ghi theo nó."); }
    static QString dieuChinhChuaNhap() { return tr("Hóa đơn %1 điều chỉnh hóa đơn %2, mà hóa đơn đó chưa được nhập: hãy nhập hóa đơn gốc trước."); }
    static QString dieuChinhTangGiam() { return tr("Hóa đơn điều chỉnh %1 vừa tăng vừa giảm: hãy sửa phiếu nhập %2 bằng tay theo hóa đơn này."); }
    static QString dieuChinhKhongKhop() { return tr("Hóa đơn điều chỉnh %1, \"%2\": không có dòng hàng này trên phiếu nhập %3."); }
    static QString dieuChinhQuyKhoa() { return tr("Hóa đơn %1 điều chỉnh giá trị phiếu nhập %2, thuộc quý đã khóa sổ: hãy mở lại quý đó trước."); }
    static QString dieuChinhAm() { return tr("Hóa đơn điều chỉnh %1 giảm \"%2\" quá giá trị còn lại trên phiếu nhập %3."); }
    static QString lyDoDieuChinhGiam() { return tr("Giảm theo hóa đơn điều chỉnh %1"); }
    static QString daDieuChinh() { return tr("Phiếu nhập %1 đã được điều chỉnh theo hóa đơn %2 (%3 đồng)."); }
    static QString daTraLaiTheo() { return tr("Hàng giảm theo hóa đơn điều chỉnh được ghi ở phiếu trả lại %1."); }
    static QString daGhiPhieuChi() { return tr("Các khoản dịch vụ (%1 đồng) được ghi ở phiếu chi %2, lý do \"%3\"."); }
    static QString nhomHang() { return tr("Nhóm hàng"); }
    static QString giaBan() { return tr("Giá bán"); }
    static QString chietKhau() { return tr("Chiết khấu"); }
    static QString khongNhom() { return tr("(không nhóm)"); }
    static QString ghiDichVu() { return tr("Ghi các khoản dịch vụ thành phiếu chi, lý do:"); }
    static QString dongCuaPhieu() { return tr("dòng của phiếu nhập %1"); }
    static QString dieuChinhPhieu() { return tr("Hóa đơn điều chỉnh %1 phiếu nhập %2: các dòng dưới đây là phần chênh lệch%3."); }
    static QString dieuChinhTang() { return tr("tăng"); }
    static QString dieuChinhGiam() { return tr("giảm"); }
    static QString giamSoLuongTraLai() { return tr("; số lượng giảm được ghi thành phiếu trả lại hàng cho người bán"); }
    static QString thayTheHoaDon() { return tr("Hóa đơn %1 thay thế hóa đơn %2 đã nhập ở phiếu %3: hãy xác nhận thay thế (dòng lệnh: --replace)."); }
    static QString hoiThayThe() { return tr("Hóa đơn %1 thay thế hóa đơn đã nhập ở phiếu %2. Xóa phiếu %2 và nhập hóa đơn thay thế?"); }
    static QString daThayThe() { return tr("Phiếu nhập %1 của hóa đơn bị thay thế đã được xóa."); }
    static QString dongSo() { return tr("dòng %1 (không tên)"); }
    static QString dongKhongKhop() { return tr("Hóa đơn %1, \"%2\": số lượng %3 × đơn giá %4 không bằng thành tiền %5 đồng."); }
    static QString thueSuatKhongKhop() { return tr("Hóa đơn %1: các dòng thuế suất %2 cộng lại %3 đồng, khác dòng tổng hợp của thuế suất đó %4 đồng."); }
    static QString tienThueKhongKhop() { return tr("Hóa đơn %1: tiền thuế các dòng cộng lại %2 đồng, khác tổng tiền thuế %3 đồng trên hóa đơn."); }
    static QString tongThanhToanKhongKhop() { return tr("Hóa đơn %1: tổng tiền thanh toán %2 đồng khác tiền hàng sau chiết khấu cộng tiền thuế %3 đồng."); }
    static QString chietKhauKhongCoDong() { return tr("Chiết khấu %1 đồng ghi thuế suất %2 nhưng không có dòng hàng nào thuế suất đó: đã chia cho mọi dòng."); }
    static QString cacDongHang() { return tr("Các dòng hàng của hóa đơn %1 cộng lại %2 đồng, khác tổng tiền trước thuế %3 đồng trên hóa đơn."); }
    static QString hoaDonKhongGhiTong() { return tr("Hóa đơn %1 không ghi tổng tiền thanh toán (TgTTTBSo)."); }
    static QString hoaDonCo() { return tr("Hóa đơn %1 có tiền thanh toán nhưng không có dòng hàng nào có giá trị."); }

    // EInvoiceImport
    static QString nhaCungCapMa() { return tr("Nhà cung cấp \"%1\" (mã số thuế %2) chưa có trong danh mục."); }
    static QString hoaDonKhongGhiTen() { return tr("Hóa đơn %1 không ghi tên người bán."); }
    static QString taoTuHoa() { return tr("Tạo từ hóa đơn điện tử %1"); }
    static QString timTheoMaHangDaNho() { return tr("mã hàng đã nhớ"); }
    static QString timTheoMaSanPham() { return tr("mã sản phẩm"); }
    static QString timTheoTenSanPham() { return tr("tên sản phẩm"); }
    static QString motDongHang() { return tr("Một dòng hàng của hóa đơn không có tên hàng."); }
    static QString hoaDonKhongCo() { return tr("Hóa đơn %1 không có dòng hàng nào."); }
    static QString hoaDonLap() { return tr("Hóa đơn %1 lập cho mã số thuế %2, không phải mã số thuế của hộ kinh doanh (%3)."); }
    static QString soSanPham() { return tr("Số sản phẩm đã chọn không khớp với số dòng hàng của hóa đơn."); }
    static QString hoaDonCua() { return tr("Hóa đơn %1 của %2 đã nhập ở phiếu %3."); }
    static QString khongCoKho() { return tr("Không có kho số %1."); }
    static QString hoaDonDienTu() { return tr("Hóa đơn điện tử %1"); }
    static QString maCqt() { return tr(", mã CQT %1"); }
    static QString nhapHangTheo() { return tr("Nhập hàng theo hóa đơn điện tử"); }
    static QString sanPhamDa() { return tr("Sản phẩm đã chọn cho \"%1\" không còn trong danh mục."); }

    // PurchaseDocument
    static QString hayNhap() { return tr("Hãy nhập %1."); }
    static QString mucSoLuongTheoChungTu() { return tr("số lượng theo chứng từ"); }
    static QString mucSoLuongXuatKho() { return tr("số lượng xuất kho"); }
    static QString mucDonGia() { return tr("đơn giá"); }
    static QString mucTongGiaTri() { return tr("tổng giá trị"); }
    static QString mucSoLuongNhapKho() { return tr("số lượng nhập kho"); }
    static QString mucTongGiaTriNhapKho() { return tr("tổng giá trị nhập kho"); }
    static QString vuiLongKiem() { return tr("Vui lòng kiểm tra đã chọn tên nhà cung cấp hoặc nhập số chứng từ !"); }
    static QString theoSoNgay() { return tr("Theo.................Số.........................ngày..................tháng...........năm................."
                                            "của..........................................."); }
    static QString phieuNhapNay() { return tr("Phiếu nhập này không còn trong dữ liệu."); }
    static QString soChungTuNayDaTon() { return tr("Số chứng từ này đã tồn tại, vui lòng kiểm tra lại số chứng từ !"); }
    static QString theoHoaDonDienTu() { return tr("Theo hóa đơn điện tử %1%2 số %3 ngày %4 của %5"); }

    // QuoteDocument
    static QString tyLeChiet() { return tr("Tỷ lệ chiết khấu"); }
    static QString thueSuat() { return tr("Thuế suất"); }
    static QString phaiTu0Den100() { return tr("%1 phải từ 0 đến 100 %."); }
    static QString hayChonTen() { return tr("Hãy chọn tên khách hàng !"); }
    static QString baoGiaNay() { return tr("Báo giá này không còn trong dữ liệu."); }
    static QString soBaoGia() { return tr("Số báo giá đã có, hãy nhập số báo giá khác !"); }

    // TfrmAddItemTo
    static QString themHangHoa() { return tr("Thêm hàng hóa/dịch vụ đến phiếu"); }
    static QString goTenRoi() { return tr("Gõ tên rồi nhấn Enter"); }
    static QString maSanPham() { return tr("Mã sản phẩm"); }
    static QString tonKho() { return tr("Tồn kho"); }
    static QString soLuongNhapXuat() { return tr("Số lượng nhập/xuất kho"); }
    static QString tongGiaTriNhapKho() { return tr("Tổng giá trị nhập kho"); }
    static QString donViTinh() { return tr("Đơn vị tính:"); }
    static QString soLuongTheoChungTu() { return tr("Số lượng theo chứng từ"); }
    static QString donGia() { return tr("Đơn giá"); }
    static QString themSanPhamDen() { return tr("Thêm sản phẩm đến phiếu"); }
    static QString themMoiSan() { return tr("Thêm mới sản phẩm (Nếu sản phẩm mới chưa có trong danh mục sản phẩm)"); }
    static QString huongDanThemSanPham() { return tr("(1.Chọn sản phẩm cần thêm trong danh mục trên)\n(2. kiểm tra lại số lượng, đơn giá...của sản phẩm)\n"
                                           "(3. Nhấn nút \"Thêm sản phẩm đến phiếu\" )"); }
    static QString soLuongXuatKho() { return tr("Số lượng xuất kho"); }
    static QString soLuongNhapKho() { return tr("Số lượng nhập kho"); }
    static QString tongGiaTriXuat() { return tr("Tổng giá trị xuất kho"); }
    static QString trongKhoChi() { return tr("Trong kho chỉ còn %1 %2 \"%3\", phiếu xuất %4. Sản phẩm vẫn được thêm vào phiếu; "
                                             "hãy kiểm tra lại phiếu nhập kho."); }
    static QString sanPhamBan() { return tr("Sản phẩm bạn chọn đã thêm vào phiếu"); }

    // TfrmEInvoice
    static QString nhapHoaDonDienTu() { return tr("Nhập hóa đơn điện tử"); }
    static QString hoaDon() { return tr("Hóa đơn:"); }
    static QString ngay() { return tr("%1 (%2), ngày %3"); }
    static QString hoaDonChu() { return tr("hóa đơn"); }
    static QString nguoiBan() { return tr("Người bán:"); }
    static QString maSoThue() { return tr("%1, mã số thuế %2 — %3"); }
    static QString chuaCoTrong() { return tr("chưa có trong danh mục, sẽ được thêm khi nhập"); }
    static QString nhaCungCapTrong() { return tr("nhà cung cấp \"%1\" trong danh mục"); }
    static QString nguoiMua() { return tr("Người mua:"); }
    static QString maSoThue2() { return tr(", mã số thuế %1"); }
    static QString chuKyMa() { return tr("Chữ ký, mã CQT:"); }
    static QString coChuKy() { return tr("có chữ ký người bán (chương trình không kiểm tra chữ ký)"); }
    static QString khongCoMa() { return tr("không có mã của cơ quan thuế"); }
    static QString maCuaCo() { return tr("mã của cơ quan thuế %1"); }
    static QString tongTienThanh() { return tr("Tổng tiền thanh toán:"); }
    static QString dong() { return tr("%1 đồng"); }
    static QString khoNhapLabel() { return tr("Kho nhập:"); }
    static QString chonTaoSanPhamMoi() { return tr("<< Tạo sản phẩm mới >>"); }
    static QString maHangNcc() { return tr("Mã hàng NCC"); }
    static QString tenHangTren() { return tr("Tên hàng trên hóa đơn"); }
    static QString dvt() { return tr("ĐVT"); }
    static QString soLuong() { return tr("Số lượng"); }
    static QString giaTriNhapKho() { return tr("Giá trị nhập kho"); }
    static QString timThayTheo() { return tr("Tìm thấy theo"); }
    static QString sanPhamTrong() { return tr("Sản phẩm trong danh mục"); }
    static QString khuyenMai() { return tr(" (khuyến mại)"); }
    static QString sanPhamMoiChu() { return tr("sản phẩm mới"); }
    static QString giaTriNhapKhoCua() { return tr("Giá trị nhập kho của mỗi dòng gồm cả thuế GTGT và phần chiết khấu của dòng đó "
                                                  "(hộ kinh doanh nộp thuế theo doanh thu không được khấu trừ thuế GTGT đầu vào)."); }
    static QString nhap() { return tr("Nhập"); }
    static QString hoaDonNay() { return tr("Hóa đơn này lập cho mã số thuế %1, không phải mã số thuế của hộ kinh doanh. Vẫn nhập?"); }
    static QString nguoiBanChua() { return tr("Người bán \"%1\" chưa có trong danh mục nhà cung cấp. Thêm vào danh mục và nhập hóa đơn?"); }
    static QString daNhapHoa() { return tr("Đã nhập hóa đơn %1 thành phiếu nhập kho %2 (%3 đồng)."); }
    static QString sanPhamMoi() { return tr("\nSản phẩm mới: %1."); }

    // TfrmInvoice
    static QString soLuongYeu() { return tr("Số lượng yêu cầu"); }
    static QString soLuongThucXuat() { return tr("Số lượng thực xuất"); }
    static QString timPhieuTruoc() { return tr("Tìm phiếu trước"); }
    static QString chuaThayKhach() { return tr("Chưa thấy khách hàng, Vui lòng chọn khách hàng !"); }
    static QString danhSachPhieuXuat() { return tr("Danh sách Phiếu xuất kho"); }
    static QString xoaPhieu() { return tr("Xóa Phiếu"); }
    static QString banCoChacXoa() { return tr("Bạn có chắc xóa đơn hàng này ?"); }
    static QString khachVangLai() { return tr("Khách Vãng Lai"); }
    static QString ghiSoDoanh() { return tr("Ghi sổ doanh thu bán hàng"); }
    static QString khachHang() { return tr("Khách hàng:"); }
    static QString ngayCTu() { return tr("Ngày C.Từ:"); }
    static QString soCTu() { return tr("Số C.từ:"); }
    static QString maSoThueLabel() { return tr("Mã số thuế:"); }
    static QString khoXuat() { return tr("Kho Xuất"); }
    static QString lyDo() { return tr("Lý do"); }
    static QString xuatKhoBan() { return tr("Xuất kho & Bán hàng"); }
    static QString huongDanPhieuXuat() { return tr("(1.Click chuột \"Thêm mới\")\n\n(2. Chọn khách hàng)\n\n(3. Chọn kho xuất)\n\n(4.Thêm sản phẩm\n"
                                              "vào phiếu xuất)\n\n(5. Lưu và in phiếu)"); }
    static QString tongTienHang() { return tr("Tổng tiền hàng"); }
    static QString banMuonLuu() { return tr("Bạn muốn lưu hóa đơn này ?"); }

    // TfrmPurchase
    static QString soLuongTheoC() { return tr("Số lượng theo C.từ"); }
    static QString soLuongThucNhap() { return tr("Số lượng thực nhập"); }
    static QString timPhieuNhap() { return tr("Tìm phiếu nhập trước"); }
    static QString danhSachPhieuNhapKho() { return tr("Danh sách Phiếu nhập kho"); }
    static QString xoaDonHang() { return tr("Xóa đơn hàng"); }
    static QString voDanh() { return tr("Vô danh"); }
    static QString nhaCungCapLabel() { return tr("Nhà cung cấp:"); }
    static QString khoNhap() { return tr("Kho nhập"); }
    static QString nguoiGiao() { return tr("Người giao "); }
    static QString lyDoNhap() { return tr("Lý do nhập"); }
    static QString huongDanPhieuNhap() { return tr("(1. Click \"Thêm mới\")\n\n(2. Chọn nhà C.cấp)\n\n(3. Chọn kho nhập)\n\n(4.Thêm sản phẩm\n"
                                             "vào phiếu nhập)\n\n(5. Lưu và in phiếu)"); }
    static QString tongSoTien() { return tr("Tổng số tiền:"); }
    static QString nhapTuHddt() { return tr("Nhập từ HĐĐT"); }
    static QString nhapHoaDonDienTuTep() { return tr("Nhập hóa đơn điện tử (tệp XML) của nhà cung cấp thành phiếu nhập kho"); }
    static QString chonHoaDon() { return tr("Chọn hóa đơn điện tử"); }
    static QString hoaDonDienTuXml() { return tr("Hóa đơn điện tử (*.xml *.XML *.zip *.ZIP)"); }
    static QString banCoChacLuu() { return tr("Bạn có chắc lưu chứng từ này ?"); }
    static QString hoaDonDa() { return tr("%1: hóa đơn %2 đã nhập ở phiếu %3, bỏ qua."); }
    static QString khongNhapDuoc() { return tr("%1: không nhập được. %2"); }

    // TfrmQuote
    static QString tongCong() { return tr("Tổng cộng"); }
    static QString lichSuBao() { return tr("Lịch sử báo giá"); }
    static QString xoaBaoGia() { return tr("Xóa báo giá"); }
    static QString tenKhachHangLabel() { return tr("Tên khách hàng:"); }
    static QString ngayLabel() { return tr("Ngày:"); }
    static QString ngayHetHan() { return tr("Ngày hết hạn:"); }
    static QString soLabel() { return tr("Số:"); }
    static QString huongDanBaoGia() { return tr("(1.Chọn tên khách hàng)\n(2.Thêm sản phẩm vào báo giá)\n(3. Lưu và in báo giá)"); }
    static QString themSanPhamVaoBao() { return tr("Thêm sản phẩm vào báo giá (+)"); }
    static QString xoaSanPhamKhoiBao() { return tr("Xóa sản phẩm khỏi báo giá (-)"); }
    static QString tongTienLabel() { return tr("Tổng tiền:"); }
    static QString tongTienBang() { return tr("Tổng tiền bằng chữ:"); }
    static QString nguoiKyBao() { return tr("Người ký báo giá"); }
    static QString chucVu() { return tr("Chức vụ"); }
    static QString pleaseChooseCustomer() { return tr("Please choose customer !"); }
    static QString areYouSureToDeleteQuote() { return tr("Are you sure to delete Quote ?"); }

    // UiDocumentList
    static QString chon() { return tr("Chọn"); }
    static QString khoangThoiGian() { return tr("Khoảng thời gian hiển thị"); }
    static QString danhSachPhieuNhapKho2() { return tr("Danh sách phiếu nhập kho"); }
    static QString so2() { return tr("Số"); }
    static QString tongTien() { return tr("Tổng tiền"); }
    static QString danhMucPhieu() { return tr("Danh mục phiếu Xuất kho/Bán hàng"); }
    static QString ngayChungTu() { return tr("Ngày chứng từ"); }
    static QString nguoiNhanHang() { return tr("Người nhận hàng"); }
    static QString danhSachBao() { return tr("Danh sách báo giá"); }
    static QString so3() { return tr("Số#"); }
    static QString ngayBaoGia() { return tr("Ngày báo giá"); }

    // UiDocumentParts
    static QString themSanPhamVaoPhieu() { return tr("+ Thêm sản phẩm vào phiếu"); }
    static QString xoaSanPhamKhoiPhieu() { return tr("- Xóa sản phẩm khỏi phiếu"); }
    static QString tongSoTienViet() { return tr("- Tổng số tiền (Viết bằng chữ):"); }
    static QString soChungTuGoc() { return tr("- Số chứng từ gốc kèm theo:"); }
    static QString khongGhiDuocDu() { return tr("Không ghi được dữ liệu, chưa tạo được chứng từ mới: %1"); }
};
