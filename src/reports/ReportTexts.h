/*
 * Every caption and message of the report engine, its preview and its exports, each returned by a
 * static function of its own through tr(). Messages with %1, %2 or %3 come back with the
 * placeholders unfilled, so whoever shows them must fill each one in. Captions with a trailing
 * space, colon or dash are meant to have a name, number or path added after them.
 */
#pragma once

#include <QCoreApplication>

// The captions and messages of the report engine, its preview and exports,
// each written once and marked for translation.
// The text is what the program shows; lupdate gathers them under this class's name.
class ReportTexts {
    // Gives the class a static tr() that translates under the context "ReportTexts" without the
    // class being a QObject. That context is why lupdate files every string below under this
    // class's name.
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)

public:
    // RenderedReport
    static QString dauTrangVa() { return tr("đầu trang và chân trang chiếm hết trang giấy"); }
    // %1 is the file name that was refused; the sentence lists the six extensions the export
    // accepts.
    static QString khongXuatDuoc() { return tr("Không xuất được ra tập tin \"%1\": chỉ có các dạng .pdf, .png, .jpg, .csv, .xlsx, .odt."); }

    // Report
    static QString dauKhongCo() { return tr("dấu [ không có dấu ] đóng"); }
    // %1 is the dataset's name as the template wrote it.
    static QString khongCoDataset() { return tr("không có dataset \"%1\""); }
    // Two placeholders: %1 the dataset, %2 the field it lacks.
    static QString datasetKhongCo() { return tr("dataset \"%1\" không có trường \"%2\""); }
    static QString khongCoBien() { return tr("không có biến \"%1\""); }

    // ReportExpression
    static QString tuyChonKhong() { return tr("tùy chọn không hiểu \"%1\" (chỉ có blank-if-zero)"); }
    // The ds."Tên" shape here and in the next messages is shown to the user literally, so it must
    // stay as it is in every translation.
    static QString sauBlankIf() { return tr("sau blank-if-zero cần một trường dạng ds.\"Tên\""); }
    static QString bieuThucRong() { return tr("biểu thức rỗng"); }
    static QString canMotTruong() { return tr("%1 cần một trường dạng ds.\"Tên\""); }
    static QString tenTruongPhai() { return tr("tên trường phải có dạng ds.\"Tên\""); }
    // %1 is a count of decimal places, such as the 15 of Limits::decimals.
    static QString quaNhieuSoLe() { return tr("định dạng số có nhiều hơn %1 chữ số thập phân"); }
    static QString dinhDangDai() { return tr("định dạng dài quá %1 ký tự"); }

    // ReportTemplate
    static QString khongTimThay() { return tr("Không tìm thấy mẫu in: "); }
    // %1 is the template's path, %2 the line number and %3 one of the fault texts below, such as a
    // missing closing tag.
    static QString mauInCo() { return tr("Mẫu in %1 có lỗi ở dòng %2: %3"); }
    // %1 occurs twice, so a single arg() fills both the opening tag and the closing tag with the
    // same name.
    static QString theKhongCoTheDong() { return tr("thẻ <%1> không có thẻ đóng </%1>"); }
    static QString trongDaiBang() { return tr("trong dải bảng chỉ được có các hàng <tr>…</tr>"); }
    // %1 is a size in megabytes.
    static QString tapTinLon() { return tr("tập tin lớn quá %1 MB"); }
    // %1 is the src of the picture and %2 the size limit in megabytes.
    static QString anhPhaiLa() { return tr("ảnh \"%1\" phải là tập tin nằm trong thư mục của mẫu in và không lớn quá %2 MB"); }
    static QString bangLongNhau() { return tr("bảng lồng nhau quá %1 tầng"); }
    static QString thieuThe() { return tr("thiếu thẻ <report>"); }
    // Shown as written, including the example with a decimal comma, width="215,9".
    static QString khoGiayCustom() { return tr("khổ giấy custom cần width và height (mm), ví dụ width=\"215,9\" height=\"135\""); }
    static QString khoGiayLon() { return tr("khổ giấy lớn quá %1 mm"); }
    static QString khoGiayKhong() { return tr("khổ giấy \"%1\" không hiểu (A4, A5, Letter hoặc custom)"); }
    static QString huongGiayKhong() { return tr("hướng giấy \"%1\" không hiểu (portrait hoặc landscape)"); }
    static QString leKhongPhai() { return tr("lề \"%1\" không phải là số mm"); }
    // %1 is the margin that was given and %2 the largest margin allowed, both in millimetres.
    static QString leMmLon() { return tr("lề %1 mm lớn quá %2 mm"); }
    static QString marginsCan1() { return tr("margins cần 1 hoặc 4 số mm (trái trên phải dưới)"); }
    static QString coChuKhong() { return tr("cỡ chữ \"%1\" không hợp lệ"); }
    static QString noiDungNam() { return tr("nội dung nằm ngoài các dải: \"%1\""); }
    static QString quaDai() { return tr("quá %1 dải"); }
    static QString bangCanThuoc() { return tr("bảng cần thuộc tính dataset=\"tên\""); }
    // The same sentence as theKhongCoTheDong() with the tag name fixed to table, so it needs no
    // arg().
    static QString theKhongCoTheDong2() { return tr("thẻ <table> không có thẻ đóng </table>"); }
    static QString trongBangChi() { return tr("trong bảng chỉ có các dải <columnheader>, <data>, <footer>"); }
    static QString bangCanDai() { return tr("bảng cần dải <data> với ít nhất một hàng <tr>"); }

    // TfrmPreview
    static QString tapTinPdf() { return tr("Tập tin PDF"); }
    static QString bangTinhExcel() { return tr("Bảng tính Excel (XLSX)"); }
    static QString tapTinCsv() { return tr("Tập tin CSV (dấu ;)"); }
    static QString vanBanOdt() { return tr("Văn bản ODT"); }
    static QString anhPngMoi() { return tr("Ảnh PNG (mỗi trang một ảnh)"); }
    static QString anhJpegMoi() { return tr("Ảnh JPEG (mỗi trang một ảnh)"); }
    // Ends in "- " so that the report's title can follow in the window caption.
    static QString xemTruoc() { return tr("Xem trước - "); }
    static QString inRaMay() { return tr("In ra máy in"); }
    static QString xuatRa() { return tr("Xuất ra"); }
    static QString trangDau() { return tr("Trang đầu"); }
    static QString trangTruoc() { return tr("Trang trước"); }
    static QString trangCuoi() { return tr("Trang cuối"); }
    static QString thuPhong() { return tr("Thu phóng"); }
    static QString vuaChieuRong() { return tr("Vừa chiều rộng"); }
    static QString caTrang() { return tr("Cả trang"); }
    static QString dangXuat() { return tr("Đang xuất "); }
    static QString dung() { return tr("Dừng"); }
    static QString xuatTapTin() { return tr("Xuất tập tin"); }
    // %1 is the page being exported and %2 the number of pages.
    static QString dangXuatTrang() { return tr("Đang xuất trang %1/%2"); }
    static QString daXuatRa() { return tr("Đã xuất ra: "); }
    // Names a Debian package and an apt command; a translation should keep those two as they are.
    static QString chuaCoMayIn() { return tr("Máy này chưa có máy in nào. Hãy cài gói cups-client (sudo apt install cups-client) và thêm máy in trong phần cài đặt máy in của máy; vẫn có thể in ra tệp PDF."); }
    static QString khongInDuoc() { return tr("Không in được: máy in không sẵn sàng."); }
    static QString dangIn() { return tr("Đang in..."); }
    static QString dangInTrang() { return tr("Đang in trang %1/%2"); }
    static QString daDungIn() { return tr("Đã dừng in."); }
    static QString inHoi() { return tr("In..."); }
    static QString trangSau() { return tr("Trang sau"); }
    // %1 is the current page and %2 the page count; %3 is a suffix that follows the count with no
    // space in between.
    static QString trangTrenTong() { return tr("Trang %1 / %2%3"); }
};
