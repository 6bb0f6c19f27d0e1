/*
 * Exercises the reading of .xlsx and .csv files into rows of cell values, the import of those rows
 * into catalogue and opening-balance tables, the template writer and the EAN check-digit test.
 * Workbooks are built in memory by xlsx(), which zips a one-sheet package, and read with
 * Workbook::fromBytes, whose second argument is true for CSV input. Import tests run
 * sheets::importRows against a fresh TestDb seeded by Shop. They then check each row's line,
 * problem text and action, the result summary and what landed in the tables. Each TEST builds its
 * own Shop, so no database state carries from one test to the next.
 */
#include "Barcode.h"
#include "Catalogue.h"
#include "Errors.h"
#include "Fixtures.h"
#include "Products.h"
#include "RefusalOf.h"
#include "SheetFile.h"
#include "SheetImport.h"
#include "TestDb.h"
#include "Zip.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using sheetfile::Row;
using sheetfile::Workbook;

namespace {

// A workbook of one sheet whose XML is given, with shared strings and two styles: 0 general,
// 1 a custom date format.
QByteArray xlsx(const QByteArray& sheetXml, const QByteArray& shared = {}, const QByteArray& workbookPr = {})
{
    // The same main and relationship namespaces go on the workbook, shared-string, style and sheet
    // roots so every part parses as SpreadsheetML; workbookPr is spliced in just before <sheets>
    // to switch the date system.
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // Only sheetXml, shared and workbookPr vary. In cellXfs, style index 0 is general, 1 uses
    // format 164 (a day/month/year date) and 2 uses 165, a number format with a đ suffix. The
    // single sheet "Hàng" is reached through relationship rId1.
    return zipfile::write(
        {{"[Content_Types].xml", "<Types/>"},
         {"xl/workbook.xml", "<workbook " + ns + ">" + workbookPr + "<sheets><sheet name=\"Hàng\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
         {"xl/_rels/workbook.xml.rels",
          "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
         {"xl/sharedStrings.xml", "<sst " + ns + ">" + shared + "</sst>"},
         {"xl/styles.xml", "<styleSheet " + ns + "><numFmts><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy;@\"/>"
                           "<numFmt numFmtId=\"165\" formatCode=\"#,##0&quot;đ&quot;\"/></numFmts>"
                           "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/></cellXfs></styleSheet>"},
         {"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData>" + sheetXml + "</sheetData></worksheet>"}});
}

// Wraps a UTF-8 literal as a QString inside a QVariant, so expected rows compare by string value
// and not as a char pointer.
QVariant s(const char* t) { return QString::fromUtf8(t); }

}  // namespace

TEST(SheetFile, ReadsWhatAWorkbookShows)
{
    // Row 1 holds a shared string and an inline string with B1 absent. Row 2 is absent. Row 3
    // holds a date serial in style 1, a formula with its cached value in style 2, and a string
    // formula. The last row has no r attributes.
    const Workbook w = Workbook::fromBytes(
        xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>Giá</t></is></c></row>"
             "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>1</v></c><c r=\"B3\" s=\"1\"><v>45689</v></c>"
             "<c r=\"C3\" s=\"2\"><f>B3*0+30000</f><v>30000</v></c><c r=\"D3\" t=\"str\"><f>A3</f><v>Kẹo</v></c></row>"
             "<row><c t=\"b\"><v>1</v></c><c><v>1.5</v></c></row>",
             "<si><t>Tên</t></si><si><r><t>Kẹo </t></r><r><t>dừa</t></r><rPh><t>phonetic</t></rPh></si>"),
        false);
    EXPECT_EQ(w.sheetNames(), QStringList{QStringLiteral("Hàng")});
    // Shared string 1 is made of two runs plus a phonetic part; the expected "Kẹo dừa" shows the
    // runs joined and the rPh text dropped. Serial 45689 in date style 1 reads as 1 February 2025.
    const QList<Row> rows = w.rows(0);
    ASSERT_EQ(rows.size(), 4);
    // B1 is absent, so the middle cell is an invalid QVariant and C1 still lands third.
    EXPECT_EQ(rows[0], (Row{s("Tên"), QVariant(), s("Giá")}));
    // Row 2 is not in the XML, yet it comes back as an empty row, so later rows keep their
    // positions.
    EXPECT_TRUE(rows[1].isEmpty());
    // A date format gives the date (the 1900 system), a formula the value it last showed, a
    // number format with a currency word stays a number.
    EXPECT_EQ(rows[2], (Row{s("Kẹo dừa"), QDate(2025, 2, 1), 30000.0, s("Kẹo")}));
    // The boolean cell comes back as the number 1.0, not as a bool.
    EXPECT_EQ(rows[3], (Row{1.0, 1.5}));  // cells without references follow each other

    // Same date style as above, but with date1904 set a serial of 0 reads as 1 January 1904.
    const Workbook w1904 = Workbook::fromBytes(xlsx("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0</v></c></row>", {},
                                                    "<workbookPr date1904=\"1\"/>"),
                                               false);
    EXPECT_EQ(w1904.rows(0)[0][0], QVariant(QDate(1904, 1, 1)));
}

TEST(SheetFile, RefusesWhatIsNotAHarmlessWorkbook)
{
    // Limits of 100 rows and 10 columns, so references at the far end of the sheet grid trip them.
    sheetfile::Limits small;
    small.rows = 100;
    small.columns = 10;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"not a zip", "PK\x03\x04 not really"},
        {"an old .xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(512, '\0')},
        {"entities", xlsx("</sheetData></worksheet>").replace("<worksheet", "<!DOCTYPE w [<!ENTITY a \"aaaa\">]><worksheet")},
        {"a shared string that is not there", xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>")},
        {"a row beyond the limit", xlsx("<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>")},
        {"a column beyond the limit", xlsx("<row r=\"1\"><c r=\"XFD1\"><v>1</v></c></row>")},
        {"broken XML", xlsx("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // rows(0) is inside the check, so a refusal raised while opening and one raised only while
        // reading the sheet both pass. Each case must throw Refusal specifically.
        EXPECT_THROW(Workbook::fromBytes(c.bytes, false, small).rows(0), Refusal);
    }
}

TEST(SheetFile, ReadsCsvAsExcelWritesIt)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QList<Row> rows;
    } cases[] = {
        {"ours: BOM and ;", "\xEF\xBB\xBFT\xC3\xAAn;Gi\xC3\xA1\r\nK\xE1\xBA\xB9o;30.000\r\n",
         {{s("Tên"), s("Giá")}, {s("Kẹo"), s("30.000")}}},
        {"an English sheet: , and quotes", "Name,Price\n\"Candy, \"\"red\"\"\",\"30,000\"\n\"two\nlines\",",
         {{s("Name"), s("Price")}, {s("Candy, \"red\""), s("30,000")}, {s("two\nlines")}}},
        {"tabs", "a\tb\n1\t2", {{s("a"), s("b")}, {s("1"), s("2")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The separator is found from the content: semicolon, comma or tab. In the second case a
        // quoted field keeps its comma, doubled quotes become one, and a quoted newline stays
        // inside the cell. The trailing comma adds no empty cell to the last row. In the first
        // case "30.000" stays text; turning it into a number is left to the import.
        EXPECT_EQ(Workbook::fromBytes(c.bytes, true).rows(0), c.rows);
    }
    EXPECT_THROW(Workbook::fromBytes("T\xEAn;Gi\xE1\n", true).rows(0), Refusal);  // a legacy code page
}

namespace {
// Import lookups match against these rows: units Gói and Chai, groups Bánh kẹo and Đồ uống, and
// sub-group Kẹo under CategoryID 1. The K16 check shows that ID is Bánh kẹo.
struct Shop {
    TestDb db;
    Tdata& data = db.data();
    Shop()
    {
        data.exec(QStringLiteral("insert into TblUnit (UnitName) values ('Gói'), ('Chai')"));
        data.exec(QStringLiteral("insert into TblCategory (CategoryName) values ('Bánh kẹo'), ('Đồ uống')"));
        data.exec(QStringLiteral("insert into TblSubCategory (CategoryID, CategoryName, SubCategoryName) values (1, 'Bánh kẹo', 'Kẹo')"));
    }
    // The table name is pasted into the SQL, so count takes only the fixed names the tests pass.
    int count(const char* table) { return data.scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(); }
};

// The eight product columns, in the order the cases below fill them; a row shorter than the
// heading leaves the remaining columns empty.
const Row productHeading{s("Mã hàng"), s("Tên hàng"), s("Đơn vị tính"), s("Nhóm hàng"), s("Giá bán lẻ"), s("Mã vạch"), s("Ngành nghề"),
                         s("Nhóm hàng cấp 2")};
}  // namespace

TEST(SheetImport, LeavesOutEachBadRowWithItsProblem)
{
    Shop shop;
    const struct {
        Row row;
        const char* problem;  // empty: imported
    } cases[] = {
        {{s("K1"), s("Kẹo dừa"), s("Gói"), s("Bánh kẹo"), 30000.0, s("4006381333931")}, ""},
        {{s("K2"), s("Kẹo gừng"), s("gói"), s("BÁNH KẸO"), s("12.500"), QVariant()}, ""},
        {{s("K3"), QVariant(), s("Gói"), QVariant(), 1.0}, "Thiếu Tên hàng."},
        {{s("K4"), s("Nước mắm"), s("Lít"), QVariant(), 1.0}, "Đơn vị tính \"Lít\" chưa có trong danh mục."},
        {{s("K5"), s("Bia"), s("Chai"), s("Rượu bia"), 1.0}, "Nhóm hàng \"Rượu bia\" chưa có trong danh mục."},
        {{s("k1"), s("Kẹo lạc"), s("Gói")}, "Mã hàng \"k1\" trùng với dòng 3."},
        {{s("K6"), s("Kẹo dừa ")}, "Tên hàng \"Kẹo dừa\" trùng với dòng 3."},
        {{s("K7"), s("Sữa"), s("Chai"), QVariant(), s("30,000")},
         "Giá bán lẻ \"30,000\" không rõ là bao nhiêu: dấu phẩy ở đây là dấu thập phân. Hãy ghi 30000 hoặc 30.000."},
        {{s("K8"), s("Sữa chua"), s("Chai"), QVariant(), s("ba chục")}, "Giá bán lẻ \"ba chục\" không phải là số."},
        {{s("K9"), s("Trà"), s("Chai"), QVariant(), -5.0}, "Giá bán lẻ không được âm."},
        {{s("K10"), s("Cà phê"), s("Gói"), QVariant(), 1.0, s("4006381333932")},
         "Mã vạch \"4006381333932\" sai: số cuối của mã EAN không khớp, hãy quét hoặc gõ lại."},
        {{s("K11"), s("Cà phê sữa"), s("Gói"), QVariant(), 1.0, s("4006381333931")},
         "Mã vạch \"4006381333931\" đã dùng cho \"Kẹo dừa\"."},
        {{s("K12"), s("Nhãn riêng"), s("Gói"), QVariant(), 1.0, s("SHOP-001")}, ""},
        {{s("K13"), s("Sửa xe"), s("Gói"), QVariant(), 1.0, QVariant(), s("dich vu, xay dung khong bao thau nguyen vat lieu")}, ""},
        {{s("K14"), s("Chở hàng"), s("Gói"), QVariant(), 1.0, QVariant(), 7.0}, "Ngành nghề \"7\" chưa có trong danh mục."},
        {{s("K15"), s("Kẹo me"), s("Gói"), s("Đồ uống"), 1.0, QVariant(), QVariant(), s("Kẹo")}, "Nhóm hàng cấp 2 \"Kẹo\" không thuộc nhóm hàng \"Đồ uống\"."},
        {{s("K16"), s("Kẹo me chua"), s("Gói"), QVariant(), 1.0, QVariant(), QVariant(), s("kẹo")}, ""},
    };
    QList<Row> rows{{s("DANH MỤC HÀNG")}, productHeading};
    for (const auto& c : cases)
        rows << c.row;
    rows << Row{};  // a blank line is no row

    const sheets::Result r = sheets::importRows(shop.data, sheets::Kind::Products, rows, sheets::Existing::Skip, false);
    EXPECT_EQ(r.headingLine, 2);
    // 17 cases give 17 outcomes; the trailing blank row yields none.
    ASSERT_EQ(r.rows.size(), std::size(cases));
    for (int i = 0; i < r.rows.size(); ++i) {
        SCOPED_TRACE(r.rows[i].line);
        // Outcomes keep sheet order: case i sits on line i + 3, after the title and the heading.
        EXPECT_EQ(r.rows[i].line, i + 3);
        EXPECT_EQ(r.rows[i].problem, QString::fromUtf8(cases[i].problem));
        // A row is left out exactly when it has a problem. Since no product exists beforehand,
        // every row without a problem is added.
        EXPECT_EQ(r.rows[i].action == sheets::RowOutcome::Action::LeftOut, *cases[i].problem != '\0');
    }
    EXPECT_EQ(shop.count("TblProduct"), 5);
    // A sub-group without its group: the group it belongs to.
    EXPECT_EQ(shop.data.scalar(QStringLiteral("select CategoryName || '/' || SubCategoryName || ' ' || CategoryID || ' ' || SubCategoryID "
                                              "from TblProduct where ProductCode = 'K16'")).toString(),
              QStringLiteral("Bánh kẹo/Kẹo 1 1"));
    // A business line named (without its accents) gives its code and its rates.
    EXPECT_EQ(fixture::row(shop.data, QStringLiteral("select MaDMNN, PtGTGT, ptTNCN from TblProduct where ProductCode = 'K13'"), QStringLiteral(" ")),
              QStringLiteral("2 5 2"));
    // The catalogue's spelling, the price as đồng, goods with the first line's rates.
    Query q = shop.data.query(QStringLiteral("select UnitName, CategoryName, CategoryID, RetailPrice, IDLoaiSP, MaDMNN, PtGTGT "
                                             "from TblProduct where ProductCode = 'K2'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Gói"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Bánh kẹo"));
    EXPECT_EQ(q.value(2).toInt(), 1);
    // The text "12.500" is read with the dot as a thousands separator, giving 12500, while
    // "30,000" was refused as ambiguous.
    EXPECT_EQ(q.value(3).toDouble(), 12500.0);
    EXPECT_EQ(q.value(4).toInt(), Products::goodsKind);
    EXPECT_EQ(q.value(5).toInt(), 1);
    EXPECT_EQ(q.value(6).toDouble(), 1.0);
    // 17 cases less the 5 written gives the 12 left out.
    EXPECT_EQ(r.summary(), QStringLiteral("Đã thêm 5, sửa 0, bỏ qua 0 dòng đã có; 12 dòng không nhập."));
}

TEST(SheetImport, ExistingRowsAreSkippedOrUpdatedAndATrialWritesNothing)
{
    Shop shop;
    const QList<Row> first{productHeading, {s("K1"), s("Kẹo dừa"), s("Gói"), s("Bánh kẹo"), 30000.0}};
    // Seeds K1 at 30000 with unit Gói, the state the first case below starts from.
    sheets::importRows(shop.data, sheets::Kind::Products, first, sheets::Existing::Skip, false);
    // Headings without accents or in capitals are the same columns; a column the sheet has
    // not is left as it is.
    const QList<Row> again{{s("MA HANG"), s("ten hang"), s("Gia ban le")},
                           {s("K1"), s("Kẹo dừa Bến Tre"), 35000.0},
                           {s("K9"), s("Kẹo mới"), 1000.0}};
    // Joins K1's price, name and unit with spaces, so one string shows all three after each case.
    const auto price = [&] {
        return fixture::row(shop.data, QStringLiteral("select RetailPrice, ProductName, UnitName from TblProduct where ProductCode = 'K1'"), QStringLiteral(" "));
    };
    using A = sheets::RowOutcome::Action;
    const struct {
        sheets::Existing existing;
        bool trial;
        A first;
        QString after;
        int products;
    } cases[] = {
        {sheets::Existing::Update, true, A::Update, QStringLiteral("30000 Kẹo dừa Gói"), 1},
        {sheets::Existing::Skip, false, A::Skip, QStringLiteral("30000 Kẹo dừa Gói"), 2},
        {sheets::Existing::Update, false, A::Update, QStringLiteral("35000 Kẹo dừa Bến Tre Gói"), 2},
    };
    // Cases run in order on one database. The trial adds nothing, so K9 is still new when the Skip
    // case adds it. The Update case then finds both K1 and K9 and leaves the count at 2. Its unit
    // stays Gói because the sheet has no unit column.
    for (const auto& c : cases) {
        const sheets::Result r = sheets::importRows(shop.data, sheets::Kind::Products, again, c.existing, c.trial);
        // The first data row is K1; a trial still reports Update, while the price stays 30000.
        EXPECT_EQ(r.rows[0].action, c.first);
        EXPECT_EQ(price(), c.after);
        EXPECT_EQ(shop.count("TblProduct"), c.products);
    }
    // A sheet without the heading of a required column is refused, nothing written.
    EXPECT_EQ(refusalOf([&] {
                  // Neither "Mã" nor "Giá" is the name column, so no heading row is found and the
                  // whole sheet is refused.
                  sheets::importRows(shop.data, sheets::Kind::Products, {{s("Mã"), s("Giá")}, {s("X"), 1.0}}, sheets::Existing::Skip, false);
              }),
              QStringLiteral("Không tìm thấy dòng tiêu đề trong trang tính: cần có cột \"Tên hàng\". Hãy tải mẫu của chương trình để xem tên các cột."));
}

TEST(SheetImport, PartiesEmployeesAndOpeningBalances)
{
    Shop shop;
    Tdata& data = shop.data;
    data.exec(QStringLiteral("insert into TblCustomerGroup (GroupName) values ('Khách sỉ')"));
    const int kho = fixture::warehouse(data, QStringLiteral("Kho Đông"));
    fixture::product(data, QStringLiteral("Kẹo dừa"));
    // Only one product exists, so this unfiltered update just replaces its SP- code with K1, the
    // code the stock rows name.
    data.exec(QStringLiteral("update TblProduct set ProductCode = 'K1'"));
    using K = sheets::Kind;
    const struct {
        K kind;
        QList<Row> rows;
        QStringList problems;
    } cases[] = {
        {K::Customers,
         {{s("Tên khách hàng"), s("Mã số thuế"), s("Nhóm khách hàng")},
          {s("Chị Lan"), s("0100109106"), s("khách sỉ")},
          {s("Anh Bình"), s("0100109107")},
          {s("Cô Hoa"), QVariant(), s("Khách VIP")}},
         {QString(), QStringLiteral("Mã số thuế"), QStringLiteral("Nhóm khách hàng \"Khách VIP\" chưa có trong danh mục.")}},
        // A tax code in a number cell lost its leading zero.
        {K::Suppliers, {{s("Nhà cung cấp"), s("MST"), s("Điện thoại")}, {s("Công ty Kẹo"), 100109106.0, 912345678.0}}, {QString()}},
        {K::Employees,
         {{s("Mã NV"), s("Họ và tên"), s("Giới tính"), s("Ngày sinh")},
          {s("NV1"), s("Trần An"), s("Nữ"), QDate(1990, 5, 2)},
          {s("NV2"), s("Lê Bá"), s("khác")},
          {s("NV3"), s("Võ Cường"), s("Nam"), s("32/13/1990")}},
         {QString(), QStringLiteral("Giới tính \"khác\" không rõ: ghi \"Nam\" hoặc \"Nữ\"."),
          QStringLiteral("Ngày sinh \"32/13/1990\" không phải là ngày (ngày/tháng/năm).")}},
        {K::OpeningStock,
         {{s("Kho"), s("Mã hàng"), s("Số lượng"), s("Giá trị"), s("Tháng"), s("Năm")},
          {s("kho đông"), s("K1"), 10.0, 250000.0, 1.0, 2026.0},
          {s("Kho Đông"), s("K9"), 1.0, 1.0, 1.0, 2026.0},
          {s("Kho Đông"), s("K1"), 5.0, 1.0, 2.0, 2026.0},
          {s("Kho Đông"), s("K1"), 5.0, 1.0, 13.0, 2026.0},
          {QVariant(), s("K1"), 5.0, 1.0, 1.0, 2026.0}},
         {QString(), QStringLiteral("Không có hàng \"K9\" trong danh mục."), QStringLiteral("Mã hàng \"K1\" trùng với dòng 2."),
          QStringLiteral("Tháng"), QStringLiteral("Thiếu Kho.")}},
        {K::OpeningDebts,
         {{s("Đối tượng"), s("Tên"), s("Nợ đầu kỳ"), s("Tháng"), s("Năm")},
          {s("Khách hàng"), s("chị lan"), 1500000.0, 1.0, 2026.0},
          {s("NCC"), s("Công ty Kẹo"), -200000.0, 1.0, 2026.0},
          {s("Khách hàng"), s("Người lạ"), 1.0, 1.0, 2026.0}},
         {QString(), QString(), QStringLiteral("Không có khách hàng \"Người lạ\" trong danh mục.")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(sheets::nameOf(c.kind).toStdString());
        // Every kind is imported with Skip into the same database in case order. That lets the
        // debts case find the customer Chị Lan and the supplier Công ty Kẹo added by earlier
        // cases.
        const sheets::Result r = sheets::importRows(data, c.kind, c.rows, sheets::Existing::Skip, false);
        // One outcome per data row; the heading line yields none.
        ASSERT_EQ(r.rows.size(), c.problems.size());
        // An empty expectation means no problem. Others are prefixes, so only the start of longer
        // messages is fixed, as with "Mã số thuế" and "Tháng".
        for (int i = 0; i < c.problems.size(); ++i)
            if (c.problems[i].isEmpty())
                EXPECT_EQ(r.rows[i].problem, QString());
            else
                EXPECT_TRUE(r.rows[i].problem.startsWith(c.problems[i])) << r.rows[i].problem.toStdString();
    }
    // The group was typed as "khách sỉ" but is stored in the catalogue's spelling.
    EXPECT_EQ(data.scalar(QStringLiteral("select CustomerGroup from TblCustomer where CustomerName = 'Chị Lan'")).toString(), QStringLiteral("Khách sỉ"));
    // "Nữ" is stored as gender code 2, and the date cell as the date 1990-05-02.
    EXPECT_EQ(data.scalar(QStringLiteral("select ID_Gioitinh || ' ' || date(NgaySinh) from TblEmployee where MaNV = 'NV1'")).toString(),
              QStringLiteral("2 1990-05-02"));
    EXPECT_EQ(fixture::row(data, QStringLiteral("select ID_Kho, SoluongBD, GiatriBD, Quy from TblTonHangBD"), QStringLiteral(" ")),
              QStringLiteral("%1 10 250000 1").arg(kho));
    // A supplier debt may be negative and keeps its sign.
    EXPECT_EQ(data.scalar(QStringLiteral("select NoBD from TblNoNccBD")).toDouble(), -200000.0);
    // The number cells 100109106 and 912345678 come back as text with a leading 0.
    EXPECT_EQ(data.scalar(QStringLiteral("select TaxCode || ' ' || BusPhone from TblSupplier")).toString(), QStringLiteral("0100109106 0912345678"));
    // The customer debt lands in TblNoBD with quarter 1 from month 1 and no address.
    EXPECT_EQ(data.scalar(QStringLiteral("select Address is null and Quy = 1 from TblNoBD")).toInt(), 1);
}

TEST(SheetImport, ATemplateReadsBackAsTheRowsItWasMadeFrom)
{
    Shop shop;
    // "007" has leading zeros, "96385074" is an 8-digit EAN, and K2 has only a name and a unit.
    const QList<Row> rows{productHeading,
                          {s("007"), s("Kẹo dừa"), s("Gói"), s("Bánh kẹo"), 30000.0, s("96385074")},
                          {s("K2"), s("Sửa xe"), s("Gói")}};
    sheets::importRows(shop.data, sheets::Kind::Products, rows, sheets::Existing::Skip, false);
    // Making K2 kind 2 lets the template show it as "Dịch vụ" in the Loại column.
    shop.data.exec(QStringLiteral("update TblProduct set IDLoaiSP = 2 where ProductCode = 'K2'"));
    // Each pass writes a template with that extension, reads it back through Workbook::open, and
    // re-imports it with Update into the same database.
    for (const char* ext : {"xlsx", "csv"}) {
        SCOPED_TRACE(ext);
        const QString path = QDir(shop.db.dir()).filePath(QStringLiteral("mau.") + QLatin1String(ext));
        sheets::writeTemplate(shop.data, sheets::Kind::Products, path);
        const QList<Row> back = Workbook::open(path).rows(0);
        ASSERT_EQ(back.size(), 3);
        // The template's third column is Loại rather than Đơn vị tính as in productHeading, so
        // re-import depends on matching columns by heading, not by position.
        EXPECT_EQ(back[0].mid(0, 3), (Row{s("Mã hàng"), s("Tên hàng"), s("Loại")}));
        EXPECT_EQ(sheetfile::text(back[1][0]), QStringLiteral("007"));  // a code keeps its zeros
        EXPECT_EQ(sheetfile::text(back[2][2]), QStringLiteral("Dịch vụ"));
        const sheets::Result r = sheets::importRows(shop.data, sheets::Kind::Products, back, sheets::Existing::Update, false);
        // Both products already exist, so both are updated and none added; the second pass gives
        // the same summary.
        EXPECT_EQ(r.summary(), QStringLiteral("Đã thêm 0, sửa 2, bỏ qua 0 dòng đã có; 0 dòng không nhập."));
        // The round trip keeps price 30000, kind 1 and the barcode.
        EXPECT_EQ(fixture::row(shop.data, QStringLiteral("select RetailPrice, IDLoaiSP, Barcode from TblProduct where ProductCode = '007'"), QStringLiteral(" ")),
                  QStringLiteral("30000 1 96385074"));
    }
    // The extension picks the format; any other extension is refused, and the message quotes the
    // path.
    EXPECT_EQ(refusalOf([&] { sheets::writeTemplate(shop.data, sheets::Kind::Products, QStringLiteral("mau.pdf")); }),
              QStringLiteral("Mẫu được ghi dạng .xlsx hoặc .csv: \"mau.pdf\"."));
}

TEST(Barcode, EanCodesCarryTheirCheckDigit)
{
    const struct {
        const char* code;
        bool right;
    } cases[] = {{"4006381333931", true}, {"4006381333932", false}, {"96385074", true}, {"96385075", false},
                 {"SHOP-001", true},      {"123", true},            {"", true}};
    // The 13- and 8-digit codes with the right last digit pass, and the same codes with it changed
    // fail. The text code, the three-digit number and the empty code are all accepted.
    for (const auto& c : cases)
        EXPECT_EQ(barcode::checkDigitRight(QLatin1String(c.code)), c.right) << c.code;
    // normalized drops the spaces between groups of digits, leaving the bare code.
    EXPECT_EQ(barcode::normalized(QStringLiteral(" 400 638 1333931 ")), QStringLiteral("4006381333931"));
}
