/*
 * Holds the command line's captions and messages as static functions that each call tr(). The text
 * is looked up in whichever translator is installed at the moment of the call, not once at
 * start-up. Many commands have two strings: a syntax line and a separate description. Placeholders
 * %1, %2… are left for QString::arg, which fills the lowest-numbered remaining one first, so
 * chained arg calls must follow that numbering.
 */
#pragma once

#include <QCoreApplication>

// The captions and messages of the command line,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class CliTexts {
    // Gives the class a static tr() whose translation context is "CliTexts", without deriving from
    // QObject; a translation file must use that same context for its entries to be found.
    Q_DECLARE_TR_FUNCTIONS(CliTexts)

public:
    // Cli
    static QString rdangInTrang() { return tr("\rĐang in trang %1/%2"); }
    // Four placeholders in this order: the name of the value, the lowest allowed, the highest
    // allowed, and the text actually given (quoted). For example, 0, 1, 4 and "5" as the last
    // three say that "5" is not an integer from 1 to 4.
    static QString phaiLaSo() { return tr("%1 phải là số nguyên từ %2 đến %3, không phải \"%4\"."); }
    static QString thamSoKhong() { return tr("Tham số không hiểu: \"%1\"."); }
    static QString thieuGiaTri() { return tr("Thiếu giá trị sau %1."); }
    // The spellings listed here (thang-1…thang-12, quy-1…quy-4, ca-nam) are the same ones the
    // syntax lines of overview and report show, so a change to the accepted forms touches all
    // three. check and export-xml list no ca-nam.
    static QString kyKhongHop() { return tr("Kỳ \"%1\" không hợp lệ: dùng thang-1 … thang-12, quy-1 … quy-4 hoặc ca-nam."); }
    // %1 is the option that takes a NAME=VALUE pair and %2 is the text given after it, quoted.
    static QString canDangTen() { return tr("%1 cần dạng TÊN=GIÁ_TRỊ, không phải \"%2\"."); }
    static QString lenhRenderCan() { return tr("Lệnh render cần: render MẪU_IN --out TẬP_TIN [--sql TÊN=SELECT…] [--var TÊN=GIÁ_TRỊ]"); }
    // %1 is the dataset name, the NAME part of a --sql NAME=SELECT pair.
    static QString datasetChiNhan() { return tr("Dataset %1: chỉ nhận câu lệnh SELECT."); }
    static QString datasetCauLenh() { return tr("Dataset %1: câu lệnh muốn sửa dữ liệu; lệnh render chỉ được đọc."); }
    static QString khongCoTep() { return tr("Không có tệp hóa đơn (.xml) nào để nhập."); }
    // The text sets out two rules of this command: an existing file is never overwritten, and
    // --if-missing turns "already there" from an error into a non-error.
    static QString taoTapTin() { return tr("tạo tập tin dữ liệu mới (không ghi đè; --if-missing: không báo lỗi khi đã có)"); }
    static QString checkPeriodQuy() { return tr("check --period quy-1…quy-4|thang-1…thang-12 --year NĂM [--xml FILE]"); }
    // The text gives exit code 1 for a mismatch found. That keeps it apart from exit code 2, which
    // Cli.h gives for bad input.
    static QString kiemTraCac() { return tr("kiểm tra các số liệu phải khớp nhau của quý (sổ quỹ, công nợ, tồn kho, tờ khai, file XML); mã thoát 1 khi có chỗ lệch"); }
    static QString nangTapTin() { return tr("nâng tập tin dữ liệu của phiên bản cũ lên phiên bản của chương trình (giữ bản cũ trong data/Backup)"); }
    static QString wordsSoTien() { return tr("words SỐ_TIỀN"); }
    static QString findProductSyntax() { return tr("find-product CHỮ… [--kho TÊN_KHO]"); }
    static QString timSanPham() { return tr("tìm sản phẩm như ô \"Tên sản phẩm\" của bảng chọn hàng (mỗi CHỮ một lần tìm): mã, tên, tồn kho"); }
    static QString docSoTien() { return tr("đọc số tiền bằng chữ, ví dụ words 1.250.000"); }
    // The trailing ellipses mark --sql and --var as repeatable, unlike the shorter form in
    // lenhRenderCan.
    static QString renderMauIn() { return tr("render MẪU_IN --out TẬP_TIN [--sql TÊN=SELECT…]… [--var TÊN=GIÁ_TRỊ]…"); }
    static QString inMotMau() { return tr("in một mẫu in ra .pdf .png .jpg .csv .xlsx .odt"); }
    static QString backupThuMuc() { return tr("backup THƯ_MỤC"); }
    static QString saoLuuDu() { return tr("sao lưu dữ liệu vào thư mục (tên db_bkddMMyy_hhmmss.bkp)"); }
    static QString restoreTapTin() { return tr("restore TẬP_TIN"); }
    static QString phucHoiDu() { return tr("phục hồi dữ liệu từ tập tin sao lưu (giữ bản an toàn trong data/Backup)"); }
    // Unlike check, this form accepts ca-nam, and --json asks for output meant for another program
    // to read.
    static QString overviewPeriod() { return tr("overview --period thang-1…thang-12|quy-1…quy-4|ca-nam --year NĂM [--json]"); }
    static QString tongQuanKinh() { return tr("tổng quan kinh doanh của kỳ: doanh thu theo tháng (năm nay và năm trước), theo ngành nghề, theo kho, "
                                              "mười mặt hàng bán chạy, giá vốn và lãi gộp, công nợ phải thu và phải trả, tiền mặt và tiền gửi cuối kỳ; --json cho chương trình khác đọc"); }
    static QString tongQuanTieuDe() { return tr("Tổng quan kinh doanh %1"); }
    static QString doanhThuKy() { return tr("Doanh thu: %1"); }
    static QString doanhThuTheoThang() { return tr("Doanh thu theo tháng năm %1 (năm %2):"); }
    static QString thangDong() { return tr("  Tháng %1: %2 (%3)"); }
    static QString theoNganh() { return tr("Theo ngành nghề:"); }
    static QString theoKho() { return tr("Theo kho:"); }
    static QString banChay() { return tr("Mặt hàng bán chạy:"); }
    static QString giaVonLai() { return tr("Giá vốn hàng bán: %1; lãi gộp: %2; chi phí: %3"); }
    static QString phaiThu() { return tr("Khách hàng còn nợ: %1"); }
    static QString phaiTra() { return tr("Còn nợ nhà cung cấp: %1"); }
    static QString tienMat() { return tr("Tiền mặt: "); }
    static QString taiKhoanNgan() { return tr("Tài khoản %1: "); }
    static QString chuaCoSoDu() { return tr("chưa có số dư đầu quý"); }
    static QString thueKy() { return tr("Thuế GTGT %1, thuế TNCN %2 của %3; hạn nộp %4"); }
    static QString importSheetLoai() { return tr("import-sheet LOẠI TẬP_TIN [--dry-run] [--update] [--sheet SỐ|TÊN]  |  import-sheet LOẠI --template TẬP_TIN.xlsx"); }
    // %1 is the list of accepted kinds. The text also fixes the command's behaviour: rows matching
    // an existing code or name are skipped unless --update is given, --dry-run writes nothing, and
    // exit code 1 means some row failed.
    static QString nhapBangTinh() { return tr("nhập danh mục hoặc số dư đầu kỳ từ bảng tính (.xlsx, .csv); LOẠI: %1. Dòng đã có (cùng mã hoặc tên) "
                                              "được bỏ qua, --update để sửa theo bảng tính; --dry-run kiểm tra mà không ghi gì; --template ghi mẫu "
                                              "của loại đó (dòng tiêu đề rồi các dòng đang có); mã thoát 1 khi có dòng không nhập được"); }
    // %1 is the sheet asked for and %2 the sheets the workbook does have.
    static QString khongCoTrangTinh() { return tr("Bảng tính không có trang \"%1\". Các trang: %2"); }
    static QString trangTinhDung() { return tr("Trang \"%1\", dòng tiêu đề %2."); }
    static QString importEinvoiceTap() { return tr("import-einvoice TẬP_TIN|THƯ_MỤC… [--kho TÊN_KHO] [--any-buyer] [--replace] "
                                                   "[--services-as-payment LÝ_DO_CHI]"); }
    static QString nhapHoaDon() { return tr("nhập hóa đơn điện tử (XML) của nhà cung cấp thành phiếu nhập kho, mỗi hóa đơn một phiếu (hóa đơn điều chỉnh: "
                                            "sửa phiếu nhập của hóa đơn gốc theo phần chênh lệch; --services-as-payment: các khoản dịch vụ thành "
                                            "phiếu chi với lý do chi đó); mã thoát 1 khi có tệp không nhập được"); }
    // Four placeholders: the file, the receipt voucher adjusted, the number of lines, and the
    // difference in đồng.
    static QString daDieuChinhPhieu() { return tr("%1: đã điều chỉnh phiếu nhập %2 (%3 dòng, chênh lệch %4 đồng)"); }
    static QString lyDoChiKhong() { return tr("\"%1\" không phải lý do chi của một khoản chi phí (Chi phí nhân công … Chi phí khác)."); }
    static QString closeQuarterQuy() { return tr("close-quarter QUÝ NĂM [--strict]"); }
    static QString khoaSoMot() { return tr("khóa sổ một quý và chuyển số dư sang quý sau (--strict: không khóa khi có tồn kho âm)"); }
    // %1 is a block of lines, one per product, like the block KhoaSo::negativeStockText builds. It
    // follows a newline, so it starts on a line of its own.
    static QString khongKhoaSo() { return tr("Không khóa sổ: các mặt hàng sau sẽ mang số lượng tồn âm sang quý sau:\n%1"); }
    // The report names here must match the list in khongCoSo; adding a report means editing both
    // strings.
    static QString reportRevenueReceived() { return tr("report revenue|received|costs|cash|bank|stock|customers|suppliers|debt-customers|debt-suppliers|debt-balances-customers|debt-balances-suppliers|declaration|appendix|goods-book|tax-obligations|payroll-book "
                                                       "--period thang-1…thang-12|quy-1…quy-4|ca-nam --year NĂM [--kho TÊN_KHO] [--nganh 1-4] [--account SỐ_TK] [--id SỐ] "
                                                       "--out TẬP_TIN"); }
    static QString inMotSo() { return tr("in một sổ kế toán hay danh mục của kỳ, như nút \"Xem\" của Sổ sách - Báo cáo"); }
    // %1 is the unknown report name as typed; the list after it repeats the names of
    // reportRevenueReceived.
    static QString khongCoSo() { return tr("Không có sổ \"%1\". Hãy chọn một trong: revenue, received, costs, cash, bank, stock, "
                                           "customers, suppliers, debt-customers, debt-suppliers, debt-balances-customers, debt-balances-suppliers, declaration, appendix, goods-book, tax-obligations, payroll-book."); }
    static QString lenhReportCan() { return tr("Lệnh report cần --out TẬP_TIN."); }
    static QString nganhNghe() { return tr("Ngành nghề"); }
    static QString maDoiTac() { return tr("Mã đối tác"); }
    static QString soTienGui() { return tr("Sổ tiền gửi ngân hàng cần --account SỐ_TK."); }
    static QString exportXmlPeriod() { return tr("export-xml --period quy-1…quy-4|thang-1…thang-12 --year NĂM --out THƯ_MỤC"); }
    static QString tinhVaXuat() { return tr("tính và xuất tờ khai 01/CNKD cùng phụ lục của quý ra file XML cho phần mềm HTKK"); }
    static QString reopenQuarterQuy() { return tr("reopen-quarter QUÝ NĂM"); }
    static QString moKhoaSo() { return tr("mở khóa sổ một quý (quý mới nhất trước)"); }
    static QString demoDataScale() { return tr("demo-data --scale small|large [--seed N] [--year NĂM] [--years SỐ_NĂM]"); }
    static QString taoDuLieu() { return tr("tạo dữ liệu mẫu của một hộ kinh doanh (trên tập tin mới): không ghi năm là năm trước và năm nay, năm sau mở sổ bằng số khóa sổ của năm trước; --year một năm"); }
    static QString scaleLaSmall() { return tr("--scale là small hoặc large."); }
    // The three forms are repeated word for word in lenhPrintCan, so both must change together.
    // Till receipts alone take --width, with 80 or 58 mm paper.
    static QString printPayrollThang() { return tr("print payroll THÁNG NĂM --out TẬP_TIN | print receipt|issue|quote|receipt-voucher|payment-voucher SỐ --out TẬP_TIN | print till-receipt SỐ [--width 80|58] --out TẬP_TIN"); }
    static QString inBangLuong() { return tr("in bảng lương của một tháng, một phiếu nhập kho, phiếu xuất kho, báo giá, phiếu thu, phiếu chi hay phiếu tính tiền "
                                             "(giấy cuộn 80 hoặc 58 mm) ra .pdf .png .jpg .csv .xlsx .odt"); }
    static QString lenhPrintCan() { return tr("Lệnh print cần: print payroll THÁNG NĂM --out TẬP_TIN, hoặc "
                                              "print receipt|issue|quote|receipt-voucher|payment-voucher SỐ --out TẬP_TIN, hoặc "
                                              "print till-receipt SỐ [--width 80|58] --out TẬP_TIN"); }
    static QString khoGiay() { return tr("khổ giấy"); }
    static QString checkLockThang() { return tr("check-lock THÁNG NĂM"); }
    static QString inClosedNeu() { return tr("in closed nếu quý của tháng đã khóa sổ, open nếu chưa"); }
    static QString thieuTenTap() { return tr("Thiếu tên tập tin sau --db."); }
    static QString copyToServerDiaChi() { return tr("copy-to-server ĐỊA_CHỈ"); }
    static QString tillSalesCu() { return tr("till-sales SỐ_PHIẾU --till MÁY --date YYYY-MM-DD"); }
    static QString banHangTaiMay() { return tr("(đo tải) một máy bán hàng: SỐ_PHIẾU phiếu xuất bán hai dòng, mỗi phiếu một phiếu thu, lưu như cửa sổ lưu"); }
    static QString soPhieu() { return tr("Số phiếu"); }
    static QString may() { return tr("Máy"); }
    static QString ngayCanDang() { return tr("Ngày \"%1\" cần dạng YYYY-MM-DD."); }
    // Five placeholders: the till, the issue vouchers, their lines, the receipt vouchers, and the
    // elapsed time in milliseconds.
    static QString daBanTaiMay() { return tr("Máy %1: %2 phiếu xuất (%3 dòng), %4 phiếu thu trong %5 ms"); }
    static QString chepLenMayChu() { return tr("chép dữ liệu của tập tin (--db) vào một cơ sở dữ liệu trống trên máy chủ, rồi so từng bảng và các kiểm tra của lệnh check"); }
    // %1 is the table and %2 and %3 are its row counts in the file and on the server, in that
    // order.
    static QString bangLech() { return tr("Bảng %1: tập tin có %2 dòng, máy chủ có %3 dòng."); }
    // %1 names the check, and the two blocks after the newlines show its result from the file and
    // from the server.
    static QString kiemTraLech() { return tr("Kiểm tra %1 khác nhau.\nTập tin:\n%2\nMáy chủ:\n%3"); }
    // %1 tables, %2 rows, %3 the server address, %4 the number of quarters whose checks matched.
    static QString daChepLenMayChu() { return tr("Đã chép %1 bảng (%2 dòng) lên %3; số dòng từng bảng và các kiểm tra của %4 quý giống hệt tập tin."); }
    static QString thieuDiaChiMayChu() { return tr("Thiếu địa chỉ máy chủ sau --server."); }
    // The server address form shown here is the same as the one in cachDung's --server line.
    static QString diaChiMayChuLa() { return tr("\"%1\" không phải địa chỉ máy chủ: hãy viết postgresql://NGƯỜI_DÙNG@MÁY:CỔNG/CƠ_SỞ_DỮ_LIỆU."); }
    static QString thieuLenh() { return tr("Thiếu lệnh."); }
    static QString khongCoLenh() { return tr("Không có lệnh \"%1\"."); }
    // %1 is the command name and %2 the syntax it needs.
    static QString lenhCan() { return tr("Lệnh %1 cần: %2"); }
    static QString canhBao() { return tr("Cảnh báo: %1"); }
    static QString daInTrang() { return tr("Đã in %1 trang ra %2 (%3 ms)"); }
    static QString boQuaHoaDon() { return tr("%1: bỏ qua, hóa đơn %2 đã nhập ở phiếu %3"); }
    // Five placeholders: the file, the new voucher, its lines, its amount in đồng, and a note such
    // as coChuKyNguoiBan.
    static QString daNhapThanhPhieu() { return tr("%1: đã nhập thành phiếu %2 (%3 dòng, %4 đồng, %5)"); }
    static QString coChuKyNguoiBan() { return tr("có chữ ký người bán, chương trình không kiểm tra chữ ký"); }
    // The two leading spaces indent this line under the file's own line. taoSanPhamMoi does the
    // same.
    static QString taoNhaCungCapMoi() { return tr("  tạo nhà cung cấp mới: %1"); }
    static QString taoSanPhamMoi() { return tr("  tạo sản phẩm mới: %1"); }
    static QString khongNhapTep() { return tr("%1: không nhập, %2"); }
    // Three counts: files imported, files skipped, and files not imported.
    static QString tongKetNhap() { return tr("Đã nhập %1, bỏ qua %2, không nhập %3 tệp."); }
    static QString duLieuDaCo() { return tr("Dữ liệu đã có: %1"); }
    static QString daTaoDuLieuMoi() { return tr("Đã tạo dữ liệu mới: %1"); }
    static QString khongCanNangCap() { return tr("Dữ liệu đã ở phiên bản %1: không cần nâng cấp."); }
    static QString daNangDuLieu() { return tr("Đã nâng dữ liệu từ phiên bản %1 lên %2. Bản cũ: %3"); }
    static QString saoLuuXong() { return tr("Sao lưu xong: %1"); }
    static QString banAnToan() { return tr("Bản an toàn của dữ liệu cũ: %1"); }
    static QString daPhucHoiXong() { return tr("Đã phục hồi xong ! Dữ liệu lấy từ %1"); }
    static QString canhBaoTonAm() { return tr("Cảnh báo: các mặt hàng sau mang số lượng tồn âm sang quý sau:\n%1"); }
    static QString daKhoaSoQuy() { return tr("Đã khóa sổ quý %1 năm %2 (%3 ms)"); }
    // Placeholders: %1 documents locked and %2 payroll lines locked.
    static QString chungTuDaKhoa() { return tr("  chứng từ đã khóa: %1, dòng lương đã khóa: %2"); }
    // %1 stock lines valued, %2 lines carried, and %3/%4 the quarter and year they are carried to.
    static QString hangTonTinhGia() { return tr("  hàng tồn: %1 dòng tính giá, %2 dòng chuyển sang quý %3/%4"); }
    static QString tienMatDauQuySau() { return tr("  tiền mặt đầu quý sau: %1"); }
    // %1 and %2 are the account number and bank, and %3 its carried balance.
    static QString taiKhoanSoDu() { return tr("  tài khoản %1 %2: %3"); }
    static QString noChuyenSang() { return tr("  nợ chuyển sang quý sau: %1 khách hàng, %2 nhà cung cấp"); }
    // Begins with a space so that it can be joined straight onto the end of another line.
    static QString trongDoNgungTheoDoi() { return tr(" (trong đó %1 đối tác đang ngừng theo dõi)"); }
    static QString daInSo() { return tr("Đã in %1 %2 - %3 ra %4"); }
    static QString daXuat() { return tr("Đã xuất: %1"); }
    static QString daMoKhoaSo() { return tr("Đã mở khóa sổ quý %1 năm %2: %3 dòng được mở khóa"); }
    // Twelve placeholders. QString::arg handles numbers above 9, so %10, %11 and %12 are filled by
    // the tenth, eleventh and twelfth arg calls, and %1 is never matched inside %10.
    static QString daTaoDuLieuMau() { return tr("Đã tạo dữ liệu mẫu năm %1 (%2 ms): %3 sản phẩm, %4 khách hàng, %5 nhà cung cấp, %6 phiếu nhập (%7 dòng), %8 phiếu xuất (%9 dòng), %10 phiếu thu/chi, %11 dòng lương, %12 phiếu trả lại"); }
    static QString daInPhieu() { return tr("Đã in phiếu %1 ra %2"); }
    static QString daInBangLuong() { return tr("Đã in bảng lương tháng %1/%2: %3 trang ra %4"); }
    // %1 is the default data file. The text spans several lines, and it ends with the heading for
    // the list of commands.
    static QString cachDung() { return tr("Cách dùng: kavora-cli [--db TẬP_TIN | --server ĐỊA_CHỈ] LỆNH [THAM SỐ]\n  --db TẬP_TIN  dữ liệu cần dùng (mặc định: %1)\n  --server ĐỊA_CHỈ  dữ liệu trên máy chủ PostgreSQL (postgresql://NGƯỜI_DÙNG@MÁY:CỔNG/CƠ_SỞ_DỮ_LIỆU)\n  --version     in phiên bản của chương trình\n\nLệnh:"); }
    // settings
    static QString khongDocDuocFile() { return tr("Không đọc được file %1: %2"); }
    static QString soNam() { return tr("Số năm"); }
    // MÃ=SỐ_LƯỢNG may repeat, one pair per returned product. The date takes DD/MM/YYYY, unlike
    // till-sales, which takes YYYY-MM-DD.
    static QString returnSyntax() { return tr("return sale|purchase SỐ_PHIẾU_GỐC --date DD/MM/YYYY MÃ=SỐ_LƯỢNG... [--reason LÝ_DO]"); }
    static QString lapPhieuTraLai() { return tr("Lập phiếu trả lại: hàng bán bị khách trả lại (sale, theo phiếu xuất) hoặc hàng trả lại nhà cung cấp "
                                                "(purchase, theo phiếu nhập), vào kỳ của ngày trả lại; in số phiếu"); }
    static QString lenhReturnCan() { return tr("Lệnh return cần: sale|purchase SỐ_PHIẾU_GỐC --date DD/MM/YYYY MÃ=SỐ_LƯỢNG..."); }
    // %1 is the argument that failed; the example SP001=2 shows the expected shape.
    static QString dongTraLaiCan() { return tr("\"%1\": hãy ghi mã hoặc tên hàng và số lượng trả lại dạng MÃ=SỐ_LƯỢNG (ví dụ SP001=2)"); }
    static QString ngayKhongHopLe() { return tr("Ngày không hợp lệ: %1 (dạng DD/MM/YYYY)"); }
    static QString daLapPhieuTraLai() { return tr("Đã lập phiếu trả lại %1"); }
    static QString returnsSyntax() { return tr("returns list --period KỲ --year NĂM | returns print SỐ_PHIẾU --out FILE"); }
    static QString lietKeHoacIn() { return tr("Liệt kê các phiếu trả lại của một kỳ (số, ngày, loại, phiếu gốc, đối tác, tiền hàng, giá vốn) hoặc in một phiếu"); }
    static QString lenhReturnsCan() { return tr("Lệnh returns cần: list --period KỲ --year NĂM, hoặc print SỐ_PHIẾU --out FILE"); }
    static QString settingsSet() { return tr("settings [set KHÓA GIÁ_TRỊ]"); }
    static QString inHoacDoi() { return tr("in thông tin chung của hộ kinh doanh, hoặc đổi một mục với các kiểm tra của cửa sổ (ví dụ settings set ma-so-thue 0100109106)"); }
    static QString lenhSettingsCan() { return tr("Lệnh settings cần: settings, hoặc settings set KHÓA GIÁ_TRỊ."); }
    // Three bare parts, %1 %2: %3, so that the fixed text around a setting's value can be
    // translated.
    static QString mucCaiDat() { return tr("%1 %2: %3"); }
};
