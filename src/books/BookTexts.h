/*
 * Gathers the visible texts of the books, the overview, the tax declaration, its XML export, the
 * cross-checks and the report dialogs as static functions. Each function returns one string
 * through tr() under the BookTexts context. No state is kept: every call translates again, so the
 * string follows whatever translator is installed at that moment. Texts holding %1, %2 and so on
 * are templates that the caller completes with QString::arg, so a translation must keep every
 * placeholder. In Books.cpp the long business-line names build Books::businessLines, the short
 * book names become Books::caption, and the two HTML paragraphs head the sections of repeated
 * tables.
 */
#pragma once

#include <QCoreApplication>

// The captions and messages of the books, the declaration and its XML,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class BookTexts {
    // Q_DECLARE_TR_FUNCTIONS gives the class static tr() overloads that translate with the context
    // "BookTexts" without deriving from QObject, which is what lets every member here be a plain
    // static function.
    Q_DECLARE_TR_FUNCTIONS(BookTexts)

public:
    // The overview
    static QString tongQuan() { return tr("Tổng quan"); }
    static QString tongQuanKinhDoanh() { return tr("Tổng quan kinh doanh %1"); }
    static QString ky() { return tr("Kỳ:"); }
    static QString nam() { return tr("Năm:"); }
    static QString lamMoi() { return tr("Làm mới"); }
    static QString inTongQuan() { return tr("In..."); }
    static QString xuatTongQuan() { return tr("Xuất ra PDF/PNG..."); }
    // A file-dialog filter in Qt's syntax: two filters split by ";;", each with its pattern in
    // parentheses. A translation that drops the separator or a pattern merges or breaks the
    // choices the dialog offers.
    static QString locTongQuan() { return tr("PDF (*.pdf);;Ảnh PNG (*.png)"); }
    static QString daXuat() { return tr("Đã xuất tổng quan ra %1"); }
    static QString khongXuatDuoc() { return tr("Không ghi được %1"); }
    static QString doanhThu() { return tr("Doanh thu"); }
    static QString laiGop() { return tr("Lãi gộp"); }
    static QString giaVonLaiGop() { return tr("giá vốn %1"); }
    static QString chiPhi() { return tr("Chi phí"); }
    static QString theoSoChiPhi() { return tr("theo sổ chi phí; lãi sau chi phí %1"); }
    static QString khachConNo() { return tr("Khách hàng còn nợ"); }
    static QString noNhaCungCap() { return tr("Còn nợ nhà cung cấp"); }
    static QString cuoiKy() { return tr("cuối %1"); }
    static QString tienMatNganHang() { return tr("Tiền mặt và tiền gửi"); }
    // Two placeholders, %1 for cash and %2 for the bank. QString::arg fills the lowest number
    // first wherever it stands, so a translation may reorder them but must keep both.
    static QString tienMatVa() { return tr("tiền mặt %1, ngân hàng %2"); }
    static QString chuaCoSoDuDauQuy() { return tr("chưa có số dư đầu quý"); }
    static QString chuaKhoaSoQuyTruoc() { return tr("ngày %1: quý này chưa có số dư đầu kỳ (hãy khóa sổ quý trước hoặc nhập số dư)"); }
    // Short names of the four business lines, in the same order as nganhPhanPhoi to nganhKhac
    // below, so entry n here names the same line as entry n there.
    static QString nganhNgan1() { return tr("Phân phối hàng hóa"); }
    static QString nganhNgan2() { return tr("Dịch vụ"); }
    static QString nganhNgan3() { return tr("Sản xuất, vận tải"); }
    static QString nganhNgan4() { return tr("Khác"); }
    static QString ngay() { return tr("ngày %1"); }
    static QString doanhThuTheoThang() { return tr("Doanh thu theo tháng (triệu đồng)"); }
    static QString namSo() { return tr("Năm %1"); }
    // A compact month label: the letter followed by the month number given through %1.
    static QString thangNgan() { return tr("T%1"); }
    static QString theoNganhNghe() { return tr("Doanh thu theo ngành nghề"); }
    static QString theoKho() { return tr("Doanh thu theo kho"); }
    static QString theoKhoDiaDiem() { return tr("Theo kho (vòng ngoài) và địa điểm"); }
    static QString banChay() { return tr("Mười mặt hàng bán chạy (triệu đồng)"); }
    static QString chuaCoDoanhThu() { return tr("Chưa có doanh thu trong kỳ"); }
    static QString congNoLonNhat() { return tr("Khách hàng nợ nhiều nhất"); }
    static QString noNccLonNhat() { return tr("Nhà cung cấp được nợ nhiều nhất"); }
    static QString khongCo() { return tr("(không có)"); }
    // Two placeholders, filled in number order; the sentence reads the first as the declaration
    // and the second as the filing deadline.
    static QString toKhaiChuaLap() { return tr("Tờ khai %1 chưa lập: quý đã hết mà tờ khai chưa in, chưa xuất ra tệp; hạn nộp tờ khai và thuế: %2."); }
    static QString noTu() { return tr("từ %1 (%2 ngày)"); }
    static QString dangTinh() { return tr("Đang tính các con số…"); }
    static QString bamDeXem() { return tr("Bấm để xem sổ của con số này, cùng kỳ"); }
    static QString bamDeXemToKhai() { return tr("Bấm để xem tờ khai của quý đó, rồi in hoặc xuất ra tệp"); }
    static QString thueKy() { return tr("Thuế GTGT và TNCN"); }
    // Four placeholders filled in number order by the caller; a translation has to keep all four.
    static QString thueGtgtTncn() { return tr("GTGT %1, TNCN %2 của %3; hạn nộp %4"); }
    static QString sapHetHang() { return tr("Hàng sắp hết (tồn kho / bán mỗi tháng)"); }
    static QString banThang() { return tr("bán %1/tháng"); }

    // Books
    static QString chuaKhaiBao() { return tr("Chưa khai báo kho hàng!"); }
    // moneyBook raises this one or the next when the period's first quarter has no opening row:
    // this one for a bank account, the next for the cash fund.
    static QString chuaCoSoDuTaiKhoan() { return tr("Chưa thấy số dư ban đầu, hãy cập nhật số dư ban đầu cho tài khoản này"); }
    static QString chuaCoSoDuTienMat() { return tr("Chưa thấy số dư ban đầu, hãy cập nhật số dư ban đầu của quỹ tiền mặt"); }
    // Two placeholders, quarter then year in the order the text shows them.
    static QString conPhaiNopDauQuy() { return tr("Số còn phải nộp đầu quý %1/%2 (đã nhập)"); }
    static QString khoanBhxh() { return tr("1. Bảo hiểm xã hội (BHXH)"); }
    static QString khoanBhyt() { return tr("2. Bảo hiểm y tế (BHYT)"); }
    static QString khoanBhtn() { return tr("3. Bảo hiểm thất nghiệp (BHTN)"); }
    static QString khoanTncnNld() { return tr("4. Thuế TNCN khấu trừ của người lao động"); }
    static QString nopTheoLuongThang() { return tr("Phải nộp theo bảng lương tháng %1/%2"); }
    // Set as the report variable K by the goods book and byWarehouseAndLine when every warehouse
    // is printed, replacing the single name setVariables put there.
    static QString tatCaKho() { return tr("Tất cả các kho"); }
    // Set as the report variable N when every business line is printed.
    static QString tatCaNganh() { return tr("Tất cả các ngành nghề"); }
    // HTML heading of one warehouse's section in the goods book. The caller escapes the warehouse
    // name with toHtmlEscaped before arg, so a translation must keep the markup and the single %1.
    static QString phanKho() { return tr("<p style=\"margin-top:8px; margin-bottom:2px;\"><b>Kho: %1</b></p>"); }
    // HTML heading of a section in the revenue and received books: %1 is the warehouse and %2 the
    // business line from Books::businessLines, both escaped by the caller.
    static QString phanKhoNganh() { return tr("<p style=\"margin-top:8px; margin-bottom:2px;\"><b>Địa điểm kinh doanh: %1 &nbsp;—&nbsp; Ngành nghề: %2</b></p>"); }
    // Ballot-box characters for the report variable DITHUE. setVariables picks the checked one
    // when the settings' ThueMB field is non-zero and the empty one otherwise.
    static QString checkedBox() { return tr("☒"); }
    static QString emptyBox() { return tr("☐"); }
    // Stands in for the report variable HDDLT when the settings' SoHDDLT field is blank, leaving
    // dotted spaces on the form to fill in by hand.
    static QString soNgayHopDongDaiLy() { return tr("Số: ............ Ngày: ..../..../........"); }
    static QString nganhPhanPhoi() { return tr("Phân phối, cung cấp hàng hóa"); }
    static QString nganhDichVu() { return tr("Dịch vụ, xây dựng không bao thầu nguyên vật liệu"); }
    static QString nganhSanXuat() { return tr("Sản xuất, vận tải, dịch vụ có gắn với hàng hóa, xây dựng có bao thầu nguyên vật liệu"); }
    static QString nganhKhac() { return tr("Hoạt động kinh doanh khác"); }

    // Checks
    static QString kiemTraSoLieuTheo() { return tr("Kiểm tra số liệu theo quý: hãy chọn một quý (hoặc một tháng của quý đó)."); }
    static QString quyChuaKhoa() { return tr("quý %1/%2 chưa khóa sổ"); }
    static QString congNoNhaCungCap() { return tr("Công nợ nhà cung cấp: nợ cuối kỳ của báo cáo = nợ chuyển sang quý sau"); }
    static QString congNoKhach() { return tr("Công nợ khách hàng: nợ cuối kỳ của báo cáo = nợ chuyển sang quý sau"); }
    static QString toKhai16() { return tr("Tờ khai [16] = tổng các dòng doanh thu, thuế GTGT, thuế TNCN"); }
    static QString toKhai18() { return tr("Tờ khai [18] = [16] - [17]"); }
    static QString toKhai11() { return tr("Tờ khai [16] doanh thu = sổ doanh thu"); }
    static QString fileXmlCot() { return tr("File XML = tờ khai in ra, %1"); }
    static QString fileXmlDong() { return tr("File XML = tờ khai in ra, dòng %1 cột %2"); }
    static QString fileXmlSoDong() { return tr("File XML = tờ khai in ra: số dòng mục A"); }
    static QString phuLuc15() { return tr("Phụ lục [15] = giá trị hàng tồn chuyển sang quý sau"); }
    static QString toKhai32() { return tr("Tờ khai [32] = tổng các sổ doanh thu"); }
    static QString fileXml32() { return tr("File XML [32] = tờ khai in"); }
    // %1 carries the reason a check could not be made.
    static QString chuaKiemTra() { return tr("chưa kiểm tra được (%1)"); }
    static QString dung() { return tr("đúng"); }
    // Three placeholders filled in number order: the difference first, then the two compared
    // figures.
    static QString lechVa() { return tr("lệch %1 (%2 và %3)"); }
    static QString tienMatKhop() { return tr("Tiền mặt: số dư cuối quý = số dư đầu quý sau"); }
    static QString tienGuiKhop() { return tr("Tiền gửi ngân hàng: số dư cuối quý = số dư đầu quý sau"); }

    // DeclarationXml
    static QString chuaXuatDuoc() { return tr("Chưa xuất được file XML: còn thiếu %1. Hãy nhập ở nút \"Thông tin chung\" trên thanh công cụ "
                                              "rồi xuất lại."); }
    // %1 is the folder the user picked; the two messages tell a missing folder from one that
    // cannot be written to.
    static QString khongXuatDuocFileXmlThu() { return tr("Không xuất được file XML: thư mục \"%1\" không có."); }
    static QString khongXuatDuocFileXmlKhong() { return tr("Không xuất được file XML: không có quyền ghi vào thư mục \"%1\"."); }
    static QString chuaCoSo() { return tr("Chưa có số liệu báo cáo thuế của Quý để xuất ra file XML"); }
    // Two placeholders: the file first, then the error text.
    static QString khongGhiDuoc() { return tr("Không ghi được file %1: %2"); }
    // Each field caption carries its XML tag in angle brackets, the convention that phanTenNam
    // explains to the user, so a translation keeps the bracketed part as written.
    static QString phienBanPhanMem() { return tr("Phiên bản phần mềm HTKT (<pbanDVu>)"); }
    static QString thongTinNhaCungCapDichVu() { return tr("Thông tin nhà cung cấp dịch vụ (<ttinNhaCCapDVu>)"); }
    static QString maToKhai() { return tr("Mã tờ khai (<maTKhai>)"); }
    static QString tenToKhai() { return tr("Tên tờ khai (<tenTKhai>)"); }
    static QString moTaBieuMau() { return tr("Mô tả biểu mẫu (<moTaBMau>)"); }
    static QString phienBanToKhaiXml() { return tr("Phiên bản tờ khai XML (<pbanTKhaiXML>)"); }
    static QString maCoQuanThue() { return tr("Mã cơ quan thuế nơi nộp (<maCQTNoiNop>)"); }
    static QString tenCoQuanThue() { return tr("Tên cơ quan thuế nơi nộp (<tenCQTNoiNop>)"); }
    static QString maPhuong() { return tr("Mã phường (địa chỉ kinh doanh - <ct12c_maPhuong>)"); }
    static QString tenPhuong() { return tr("Tên phường (địa chỉ kinh doanh - <ct12c_tenPhuong>)"); }
    static QString maQuanHuyen() { return tr("Mã quận/huyện (địa chỉ kinh doanh - <ct12d_maQuan>)"); }
    static QString tenQuanHuyen() { return tr("Tên quận/huyện (địa chỉ kinh doanh - <ct12d_tenQuan>)"); }
    static QString maTinh() { return tr("Mã tỉnh (địa chỉ kinh doanh - <ct12d_maTinh>)"); }
    static QString tenTinh() { return tr("Tên tỉnh (địa chỉ kinh doanh - <ct12d_tenTinh>)"); }
    static QString maNganhNghe() { return tr("Mã ngành nghề kinh doanh (<maNNgheKDoanh>)"); }
    static QString tenNganhNghe() { return tr("Tên ngành nghề kinh doanh (<tenNNgheKDoanh>)"); }
    // Lower-case item names, worded to sit inside a longer sentence rather than stand alone as
    // captions.
    static QString mucMaSoThue() { return tr("mã số thuế"); }
    static QString mucTenNguoiNopThue() { return tr("tên người nộp thuế"); }
    static QString mucDiaChiKinhDoanh() { return tr("địa chỉ kinh doanh"); }

    // DetailBooks
    static QString soChiTietVatLieuHang() { return tr("Sổ chi tiết vật liệu, hàng hóa lập theo quý (giá xuất kho là giá bình quân của quý): hãy chọn một quý."); }
    static QString nhomThueGtgt() { return tr("1. Thuế giá trị gia tăng (GTGT)"); }
    static QString nhomThueTncn() { return tr("2. Thuế thu nhập cá nhân (TNCN)"); }
    static QString nhomThueChuaRo() { return tr("3. Nộp thuế chưa ghi rõ loại thuế (lý do \"Nộp thuế\")"); }
    // Besides its other uses, moneyBook writes this text into its ledger SQL through
    // Query::literal as the description of the opening row.
    static QString soDuDau() { return tr("Số dư đầu kỳ"); }
    static QString phaiNopQuy() { return tr("%1 phải nộp quý %2/%3 theo tờ khai 01/CNKD"); }
    static QString congSoPhat() { return tr("Cộng số phát sinh trong kỳ"); }
    static QString soDuCuoi() { return tr("Số dư cuối kỳ"); }
    static QString tongCongCac() { return tr("Tổng cộng các loại thuế"); }
    // Fragments glued around other values. The leading and trailing spaces and the punctuation are
    // part of the text, so a translation that trims them runs the words together.
    static QString tenHang() { return tr("Tên hàng: "); }
    static QString ma() { return tr(" (mã "); }
    static QString donViTinh() { return tr(", đơn vị tính: "); }
    static QString congPhatSinh() { return tr("Cộng phát sinh trong kỳ"); }
    static QString tienLuongThang() { return tr("Tiền lương tháng %1/%2 (bảng thanh toán tiền lương)"); }

    // ReportPeriod
    static QString thang() { return tr("Tháng %1"); }
    static QString quy() { return tr("Quý %1"); }
    static QString caNam() { return tr("Cả năm"); }

    // ReportTables
    static QString phuLucChi() { return tr("Phụ lục chỉ lập theo quý, hãy chọn quý"); }
    static QString tonKhoXem() { return tr("Tồn kho xem theo quý: hãy chọn một quý (hoặc một tháng của quý đó)."); }

    // TfrmReport
    static QString chonThoiGianBao() { return tr("Chọn thời gian báo cáo"); }
    static QString thangQuy() { return tr("Tháng/Quý"); }
    static QString chonThoiGianXem() { return tr("(Chọn thời gian xem báo cáo - Riêng với báo cáo thuế phần mềm hỗ trợ báo  theo quý)"); }
    static QString chonKhoHang() { return tr("Chọn Kho hàng / Địa điểm kinh doanh"); }
    static QString chonNganhNghe() { return tr("Chọn ngành nghề báo cáo"); }
    static QString chonBaoCao() { return tr("Chọn báo cáo"); }
    static QString baoCaoThue() { return tr("Báo cáo thuế"); }
    static QString toKhaiThue() { return tr("Tờ khai thuế Mẫu số 01/CNKD"); }
    static QString phuLucCua() { return tr("Phụ lục của tờ khai thuế mẫu số 01/CNKD - Mẫu số: 01-2/BK-HĐKD "); }
    static QString xuatSangDinh() { return tr("Xuất sang định dạng XML (để cập nhật đến phần mềm HTKK của Tổng cục thuế) "); }
    static QString kiemTraThong() { return tr("Kiểm tra thông tin chung để xuất sang định dạng XML cập nhật đến phần mềm HTKK "); }
    // Two adjacent literals joined into one message, like the other split texts here.
    static QString nhanNutTren() { return tr("(Nhấn nút trên để kiểm tra thông tin chung trước khi xuất file XML - chỉ cập nhật 1 lần duy nhất "
                                             "và chỉ thay đổi thông tin nếu biểu mẫu báo cáo thuế thay đôi)"); }
    static QString soKeToan() { return tr("Sổ kế toán"); }
    static QString soChiTietDoanh() { return tr("Sổ chi tiết doanh thu bán hàng hóa, dịch vụ"); }
    static QString soChiTietVatLieuDung() { return tr("Sổ chi tiết vật liệu, dụng cụ, sản phẩm, hàng hóa"); }
    static QString soChiTietHang() { return tr("Sổ chi tiết hàng nhập kho"); }
    static QString soChiPhi() { return tr("Sổ chi phí sản xuất kinh doanh"); }
    static QString soTheoDoiNghia() { return tr("Sổ theo dõi nghĩa vụ thuế với NSNN"); }
    static QString soTheoDoiThanh() { return tr("Sổ theo dõi thanh toán tiền lương"); }
    static QString soQuyTien() { return tr("Sổ quỹ tiền mặt"); }
    static QString soTienGui() { return tr("Sổ tiền gửi ngân hàng"); }
    static QString tonKhoCong() { return tr("Tồn kho - Công nợ"); }
    // A book's short name, before its period: the preview's title, the sheet's name.
    static QString tenSoDoanhThu() { return tr("Sổ doanh thu"); }
    static QString tenSoNhapKho() { return tr("Sổ nhập kho"); }
    static QString tenSoChiPhi() { return tr("Sổ chi phí"); }
    // Same source text as soQuyTien. Within one context lupdate keeps identical texts as one
    // message, so the two share a translation.
    static QString tenSoQuy() { return tr("Sổ quỹ tiền mặt"); }
    static QString tenSoTienGui() { return tr("Sổ tiền gửi"); }
    static QString tenHangTon() { return tr("Hàng tồn kho"); }
    static QString tenDanhMucKhach() { return tr("Danh mục khách hàng"); }
    static QString tenDanhMucNcc() { return tr("Danh mục nhà cung cấp"); }
    static QString tenCongNoKhach() { return tr("Công nợ khách hàng"); }
    static QString tenCongNoNcc() { return tr("Công nợ nhà cung cấp"); }
    // Identical to toKhai01Cnkd below, so both get the same translation.
    static QString tenToKhaiNgan() { return tr("Tờ khai 01/CNKD"); }
    static QString tenPhuLuc() { return tr("Phụ lục 01-2/BK-HĐKD"); }
    static QString tenSoHangHoa() { return tr("Sổ chi tiết hàng hóa"); }
    static QString tenSoNghiaVuThue() { return tr("Sổ nghĩa vụ thuế"); }
    static QString tenSoTienLuong() { return tr("Sổ tiền lương"); }
    static QString tenBangCongNoKhach() { return tr("Bảng công nợ khách hàng"); }
    static QString tenBangCongNoNcc() { return tr("Bảng công nợ nhà cung cấp"); }
    // The balance tables of all partners.
    static QString bangCongNoPhaiThu() { return tr("BẢNG TỔNG HỢP CÔNG NỢ PHẢI THU KHÁCH HÀNG"); }
    static QString bangCongNoPhaiTra() { return tr("BẢNG TỔNG HỢP CÔNG NỢ PHẢI TRẢ NHÀ CUNG CẤP"); }
    static QString khachHang() { return tr("Khách hàng"); }
    static QString banTrongKy() { return tr("Bán trong kỳ"); }
    static QString muaTrongKy() { return tr("Mua trong kỳ"); }
    static QString daThuTraLai() { return tr("Đã thu, hàng trả lại"); }
    static QString daTraTraLai() { return tr("Đã trả, hàng trả lại"); }
    static QString bangNoPhaiThu() { return tr("Tổng hợp nợ phải thu"); }
    static QString bangNoPhaiTra() { return tr("Tổng hợp nợ phải trả"); }
    static QString xemHangTon() { return tr("Xem hàng tồn kho"); }
    static QString noPhaiThu() { return tr("Nợ phải thu của khách hàng"); }
    static QString noPhaiTra() { return tr("Nợ phải trả nhà cung cấp"); }
    static QString soSachBao() { return tr("Sổ sách báo cáo"); }
    static QString kiemTraSoLieu() { return tr("Kiểm tra số liệu"); }
    static QString kiemTraCac() { return tr("Kiểm tra các số liệu của quý phải khớp nhau: sổ quỹ, công nợ, tồn kho, tờ khai và file XML"); }
    static QString chonThuMuc() { return tr("Chọn thư mục để lưu file xml"); }
    static QString banDaXem() { return tr("Bạn đã xem và kiểm tra tờ khai thuế và phụ lục tờ khai thuế trước khi xuất sang định dạng xml ?"); }
    static QString banCanXem() { return tr("Bạn cần xem tờ khai thuế và phụ lục tờ khai thuế trước khi xuất sang định dạng xml"); }
    static QString banChuaChon() { return tr("Bạn chưa chọn thư mục để lưu file xml !"); }
    static QString daXuatBao() { return tr("Đã xuất báo thuế sang dạng XML (tên file : %1) đến thư mục bạn chọn - Bạn lấy file XML này để cập nhật vào "
                                           "phần mềm HTKT và kiểm tra lại thông tin chính xác trước khi in để báo cáo thuế hoặc gửi file xml khi báo cáo thuế online"); }
    // Ends in a newline, so whatever is added after it starts on a line of its own.
    static QString coSoLieu() { return tr("Có số liệu không khớp:\n"); }

    // TfrmThamSoXML
    static QString thongTinChung() { return tr("Thông tin chung xuất định dạng XML"); }
    static QString phanTenNam() { return tr("(Phần tên nằm giữa 2 dấu <> là tên thẻ trong file XML của \nphần mềm hỗ trợ khai thuế.)"); }
    // The embedded newlines decide where the label wraps, and a translation places them where the
    // lines should break.
    static QString luuYNeu() { return tr("(Lưu ý : Nếu bạn không biết chính xác thông tin cần nhập\n - Ví dụ như mã phường ...thì vào phần mềm HKKT và\n"
                                         " xuất ra file XML, mở file XML và lấy thông tin cần nhập)"); }

    // TfrmbcCongNo
    static QString baoCaoCong() { return tr("Báo cáo công nợ"); }
    static QString chonKhachHang() { return tr("Chọn khách hàng:"); }
    static QString chonNhaCung() { return tr("Chọn nhà cung cấp:"); }
    static QString xemBaoCao() { return tr("Xem báo cáo"); }
    // Declaration2026
    static QString toKhai01Cnkd() { return tr("Tờ khai 01/CNKD"); }
    static QString toKhai02Cnkd() { return tr("Tờ khai quyết toán thuế thu nhập cá nhân đối với hộ kinh doanh, cá nhân kinh doanh"); }
    static QString keoTheoThongTu18() { return tr("Kèm theo Thông tư số 18/2026/TT-BTC ngày 05/3/2026 của Bộ trưởng Bộ Tài chính"); }
    static QString mucThueThuNhapCaNhan() { return tr("Thuế thu nhập cá nhân"); }
    static QString tieuMucThueTncnKinhDoanh() { return tr("Thuế thu nhập cá nhân từ hoạt động sản xuất, kinh doanh của cá nhân"); }
    static QString phanCoDinh() { return tr("Hoạt động sản xuất, kinh doanh hàng hóa, cung cấp dịch vụ có địa điểm kinh doanh cố định"); }
    static QString phanTmdt() { return tr("Hoạt động kinh doanh trên nền tảng thương mại điện tử, nền tảng số khác không có chức năng đặt hàng "
                                          "trực tuyến và chức năng thanh toán"); }
    static QString phanLanPhatSinh() { return tr("Hoạt động đã cấp hóa đơn điện tử có mã của cơ quan thuế theo từng lần phát sinh"); }
    // Two placeholders each, filled in number order.
    static QString truSoKinhDoanh() { return tr("Trụ sở kinh doanh: %1; %2"); }
    static QString diaDiemKinhDoanh() { return tr("Địa điểm kinh doanh: %1; %2"); }
    static QString thangNam() { return tr("Tháng %1 năm %2"); }
    static QString quyNam() { return tr("Quý %1 năm %2"); }
    static QString thueGtgt() { return tr("Thuế GTGT"); }
    static QString thueTncn() { return tr("Thuế TNCN"); }
    static QString khaiLanDau() { return tr("Khai lần đầu"); }
    // %1 takes the year the declaration was asked for.
    static QString khongQuyetToanNam() { return tr("Hộ kinh doanh nộp thuế TNCN trên doanh thu không quyết toán năm %1: tờ khai 02/CNKD chỉ dành cho hộ "
                                                   "nộp thuế TNCN trên thu nhập tính thuế (Cài đặt, mục \"4.Thuế TNCN (từ 2026) tính trên\")."); }
    // %1 names the chosen period that does not fit within a single year.
    static QString kyKhongThuocMau2026() { return tr("%1 không nằm trọn trong một năm từ 2026: tờ khai 01/CNKD mẫu mới lập cho một kỳ từ năm 2026, trong một năm."); }
};
