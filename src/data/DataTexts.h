#pragma once

#include <QCoreApplication>

// The captions and messages of the data file, its versions and its errors,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class DataTexts {
    Q_DECLARE_TR_FUNCTIONS(DataTexts)

public:
    // DatabaseFile
    static QString thieuTapTin() { return tr("Thiếu tập tin cấu trúc dữ liệu %1 trong chương trình."); }
    static QString tapTinDuLieuDaCo() { return tr("Tập tin dữ liệu \"%1\" đã có; không ghi đè lên dữ liệu đang có."); }
    static QString khongTaoDuocThuMucCho() { return tr("Không tạo được thư mục cho \"%1\"."); }
    static QString khongKetNoiMayChu() { return tr("Không kết nối được máy chủ dữ liệu %1: %2"); }
    static QString mayChuDaCoDuLieu() { return tr("Cơ sở dữ liệu %1 trên máy chủ đã có dữ liệu; chương trình chỉ tạo dữ liệu mới trong một cơ sở dữ liệu trống."); }
    static QString mayChuChuaCoDuLieu() { return tr("Cơ sở dữ liệu %1 trên máy chủ chưa có dữ liệu của KAVORA HKD."); }
    static QString mayChuPhienBanCu() { return tr("Cơ sở dữ liệu %1 trên máy chủ thuộc phiên bản %2, cũ hơn chương trình này (phiên bản %3); chương trình chưa nâng cấp được dữ liệu trên máy chủ."); }
    static QString khongTaoDuocMayChu() { return tr("Không tạo được cơ sở dữ liệu trên máy chủ: máy chủ không nhận câu lệnh \"%1\" (%2)."); }
    static QString trigerChuaBiet() { return tr("trigger này chưa có cách viết cho PostgreSQL"); }
    static QString khongTaoDuocTap() { return tr("Không tạo được tập tin dữ liệu \"%1\": %2"); }
    static QString cauTrucPhien() { return tr("cấu trúc phiên bản %1, mới hơn chương trình này (phiên bản %2)"); }
    static QString khongCoBang() { return tr("không có bảng nào của chương trình (có thể là dữ liệu của một phần mềm khác)"); }
    static QString laMotView() { return tr("\"%1\" là một view chứ không phải bảng"); }
    static QString thieuBang() { return tr("thiếu bảng \"%1\""); }
    static QString bangThieuCot() { return tr("bảng \"%1\" thiếu cột \"%2\""); }
    static QString cotCuaBang() { return tr("cột \"%2\" của bảng \"%1\" khác kiểu"); }
    static QString bangCoCot() { return tr("bảng \"%1\" có cột lạ \"%2\""); }
    static QString coBangLa() { return tr("có bảng lạ \"%1\""); }
    static QString viewKhacVoi() { return tr("view \"%1\" khác với của chương trình"); }
    static QString coViewLa() { return tr("có view lạ \"%1\""); }
    static QString thieuView() { return tr("thiếu view \"%1\""); }
    static QString thieuChiMuc() { return tr("thiếu chỉ mục \"%1\""); }
    static QString chiMucKhac() { return tr("chỉ mục \"%1\" khác với của chương trình"); }
    static QString coChiMucLa() { return tr("có chỉ mục lạ \"%1\""); }
    static QString coTriggerLa() { return tr("có trigger lạ \"%1\" (tự động sửa dữ liệu)"); }
    static QString khongMoDuocTapTinLyDo() { return tr("không mở được tập tin"); }
    static QString tapTinKhongPhaiSqlite() { return tr("tập tin không phải là dữ liệu hoặc đã bị hỏng"); }
    static QString vaChoKhac() { return tr("; … và %1 chỗ khác"); }

    // DatabaseLock
    static QString tienTrinh() { return tr(" (tiến trình %1"); }
    static QString trenMay() { return tr(" trên máy %1)"); }
    static QString duLieuMayChuDangDuoc() { return tr("Dữ liệu trên máy chủ \"%1\" đang được một chương trình KAVORA HKD khác của máy này mở%2. "
                                                      "Mỗi máy bán hàng chỉ mở một chương trình; hãy dùng chương trình đang mở."); }
    static QString tapTinDuLieuDangDuoc() { return tr("Tập tin dữ liệu \"%1\" đang được một chương trình KAVORA HKD khác sử dụng%2. "
                                                      "Hãy đóng chương trình đó rồi thử lại; chỉ một chương trình được ghi vào dữ liệu này."); }

    // Errors
    static QString daDungKhong() { return tr("Đã dừng; không có tập tin nào được ghi."); }

    // Formats
    static QString quaLonChuong() { return tr("\"%1\" quá lớn: chương trình ghi được số tiền đến 999.999.999.999.999 đồng."); }
    static QString khongPhaiLa() { return tr("\"%1\" không phải là số hợp lệ cho \"%2\". Hãy nhập số, dùng dấu chấm ngăn cách "
                                             "hàng nghìn và dấu phẩy trước phần thập phân (ví dụ 1.234.567,5)."); }

    // Picture
    static QString tapTinKhongPhaiLa() { return tr("Tập tin \"%1\" không phải là ảnh .bmp, .jpg hoặc .png."); }

    // Query
    static QString tapTinDuLieuDangBi() { return tr("Tập tin dữ liệu đang bị một chương trình khác giữ (đang sao lưu, khóa sổ hoặc đọc tập tin). "
                                                    "Hãy đợi chương trình đó xong rồi thử lại."); }
    static QString oDiaDa() { return tr("Ổ đĩa đã đầy nên không ghi được dữ liệu; thao tác này đã được hủy. "
                                        "Hãy giải phóng chỗ trống trên ổ đĩa rồi làm lại."); }
    static QString loiDocGhi() { return tr("Lỗi đọc/ghi ổ đĩa khi làm việc với tập tin dữ liệu; thao tác này đã được hủy. "
                                           "Hãy kiểm tra ổ đĩa (còn chỗ trống, còn cắm, không bị hỏng) rồi làm lại."); }
    static QString tapTinDuLieuDaBi() { return tr("Tập tin dữ liệu đã bị hỏng. Hãy phục hồi từ bản sao lưu gần nhất (nút \"Sao lưu/Phục hồi\")."); }
    static QString khongCoQuyen() { return tr("Không có quyền ghi vào tập tin dữ liệu hoặc thư mục của nó. "
                                              "Hãy kiểm tra quyền của thư mục dữ liệu."); }
    static QString matKetNoiMayChu() { return tr("Mất kết nối với máy chủ dữ liệu; thao tác này chưa được ghi. "
                                                 "Những gì đang nhập vẫn còn trên màn hình: khi máy chủ chạy lại, hãy lưu lại."); }
    static QString mayKhacDangGhi() { return tr("Máy khác đang ghi đúng những dữ liệu này nên thao tác chưa được ghi. Hãy thử lại."); }
    static QString mayChuHetCho() { return tr("Ổ đĩa của máy chủ dữ liệu đã đầy nên không ghi được; thao tác này đã được hủy. "
                                              "Hãy giải phóng chỗ trống trên máy chủ rồi làm lại."); }
    static QString mayChuKhongChoGhi() { return tr("Người dùng này không được máy chủ dữ liệu cho ghi; thao tác này đã được hủy. "
                                                   "Hãy nhờ người quản lý máy chủ cấp quyền."); }
    static QString thieuCongCuMayChu() { return tr("Máy này chưa có công cụ %1 của PostgreSQL; hãy cài gói postgresql-client."); }
    static QString congCuMayChuLoi() { return tr("Công cụ %1 của PostgreSQL báo lỗi: %2"); }
    static QString khongPhaiBanSaoMayChu() { return tr("tập tin không phải bản sao lưu dữ liệu trên máy chủ (của pg_dump)"); }
    static QString banSaoMayChuThieu() { return tr("bản sao lưu thiếu bảng %1 của KAVORA HKD"); }
    static QString quyDangDuocSua() { return tr("Chưa khóa sổ được quý %1/%2: máy %3 đang ghi hoặc đang mở sửa một chứng từ của quý này. "
                                                "Hãy lưu hoặc đóng chứng từ đó ở máy kia rồi khóa sổ lại."); }
    static QString tenMayBan() { return tr("KAVORA HKD – %1 – %2"); }
    static QString chepLenMayChuTuTapTin() { return tr("Lệnh copy-to-server chép dữ liệu của một tập tin (--db TẬP_TIN) lên máy chủ."); }
    static QString mayChuThieuBang() { return tr("Cơ sở dữ liệu trên máy chủ không có bảng %1 của tập tin: chương trình và tập tin khác phiên bản."); }
    static QString khongGhiDuocLuaChon() { return tr("Không ghi được lựa chọn nguồn dữ liệu vào %1."); }
    static QString khongNangCapMayChu() { return tr("Không nâng cấp được dữ liệu trên máy chủ %1 lên phiên bản %2 của chương trình; dữ liệu giữ nguyên. %3"); }
    static QString nangCapCanMoiMayRa() { return tr("Dữ liệu trên máy chủ %1 cần nâng cấp lên phiên bản %2, nhưng các máy sau còn đang dùng: %3. "
                                                    "Hãy thoát chương trình ở các máy đó rồi mở lại."); }
    static QString thieuTrinhDieuKhienMayChu() { return tr("Máy này chưa có thư viện kết nối máy chủ PostgreSQL của Qt; hãy cài gói libqt6sql6-psql."); }
    static QString maLoiMayChu() { return tr("máy chủ báo lỗi mã %1"); }
    static QString loiTruyVanDuLieuCau() { return tr("Lỗi truy vấn dữ liệu: câu lệnh cần %1 tham số nhưng nhận %2.\n%3"); }

    // Tdata
    static QString khongMoDuocDu() { return tr("Không mở được dữ liệu: tập tin \"%1\" không phải là dữ liệu của "
                                               "phần mềm KAVORA HKD."); }
    static QString khongCoTapTinDuLieu() { return tr("Không mở được dữ liệu: không có tập tin \"%1\"."); }
    static QString tapTinDuLieuBiHong() { return tr("Tập tin dữ liệu \"%1\" đã bị hỏng, chương trình không đọc được. Hãy bấm "
                                                    "\"Phục hồi dữ liệu…\" và chọn bản sao lưu gần nhất; tập tin hỏng được giữ lại."); }
    static QString khongNangCap() { return tr("Không nâng cấp được dữ liệu \"%1\" lên phiên bản %2 của chương trình; tập tin giữ nguyên. %3"); }

    // Reasons
    static QString lyDoKhongCoTapTin() { return tr("không có tập tin này"); }
    static QString lyDoLaThuMuc() { return tr("đây là một thư mục, không phải tập tin"); }
    static QString lyDoKhongCoQuyenDoc() { return tr("không có quyền đọc tập tin này"); }
    static QString lyDoKhongDocDuoc() { return tr("tập tin đang bị khóa hoặc ổ đĩa bị lỗi"); }
    static QString lyDoKhongCoQuyenGhi() { return tr("không có quyền ghi vào thư mục hoặc tập tin này"); }
    static QString lyDoODiaDay() { return tr("ổ đĩa đã đầy"); }
    static QString lyDoChiDoc() { return tr("ổ đĩa chỉ cho đọc, không cho ghi"); }
    static QString lyDoKhongCoThuMuc() { return tr("thư mục không có hoặc đã bị xóa"); }
    static QString lyDoLoiODia() { return tr("lỗi ghi ổ đĩa"); }
    static QString lyDoDangBiGiu() { return tr("tập tin đang bị một chương trình khác giữ"); }
    static QString lyDoHong() { return tr("tập tin đã bị hỏng"); }
    static QString lyDoMa() { return tr("lỗi dữ liệu mã %1"); }

    // Transaction
    static QString khongGhiDuocDu() { return tr("Không ghi được dữ liệu, mọi thay đổi của thao tác này đã được hủy: %1"); }

    // WholeFile
    static QString khongGhiDuocTap() { return tr("Không ghi được tập tin \"%1\": ổ đĩa có thể đã đầy, hoặc không có quyền ghi vào thư mục này. "
                                                 "Hãy giải phóng chỗ trống hoặc chọn nơi khác rồi thử lại; tập tin cũ (nếu có) vẫn giữ nguyên."); }

    // Migrations
    static QString buocNangCap() { return tr("bước %1: %2"); }
    static QString tapTinDuLieuMoiHon() { return tr("Tập tin dữ liệu \"%1\" thuộc phiên bản %2, mới hơn chương trình này (đọc được đến phiên bản %3). Hãy cập nhật KAVORA HKD rồi mở lại; tập tin không bị thay đổi."); }

    // TaxCode
    static QString maSoThueKhongHopLe() { return tr("Mã số thuế \"%1\" không hợp lệ: mã số thuế gồm 10 chữ số (0100109106), 10 chữ số, dấu \"-\" và 3 chữ số của đơn vị phụ thuộc (0100109106-001), hoặc 12 chữ số của số định danh cá nhân."); }
    static QString maSoThueSaiChuSoKiemTra() { return tr("Mã số thuế \"%1\" không đúng: với 9 chữ số đầu như vậy, chữ số thứ 10 phải là %2. Hãy xem lại mã số thuế."); }
    static QString maSoThueKhongCo() { return tr("Mã số thuế \"%1\" không đúng: không có mã số thuế nào bắt đầu bằng 9 chữ số này. Hãy xem lại mã số thuế."); }
};
