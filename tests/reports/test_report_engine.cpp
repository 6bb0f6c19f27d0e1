/*
 * Checks the report engine end to end: value formatting, expression parsing, rendering templates
 * into pages, cutting long tables row by row, glyph-drawn rows measured against Qt's own table
 * layout, replay of recorded painting, exports, and refusals. Most tests build a Report through
 * listReport, which parses listTemplate, adds a TestDb's settings, a dataset made by items(), a
 * variable and a variable callback. They then call render() and inspect the result's text, cells,
 * page images or exported files. PDF, XLSX and ODT files are read back by running pdftotext or
 * unzip through run(). Template faults and unknown formats surface as Refusal, and files that
 * cannot be written surface as DataError.
 */
#include "Errors.h"
#include "Exporters.h"
#include "Query.h"
#include "PaintRecording.h"
#include "TablePainter.h"
#include "RenderedReport.h"
#include "Report.h"
#include "ReportExpression.h"
#include "TestDb.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

using namespace rpt;

namespace {
// Returns the program's standard output decoded as UTF-8 after waiting up to 30 seconds. If the
// tool cannot start or times out, the text is whatever was read, possibly empty, so the callers'
// contains checks fail.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Builds rows 1..n under the dataset name that listTemplate's table binds. Every fifth row gets
// Qty 0.0 to exercise blank-if-zero, and Rate is 1250.5 × i, so i = 5 gives Qty 0 and Rate 6252.5.
// Ngay cycles through days 01..28.
Dataset items(int n)
{
    Dataset ds;
    ds.name = QStringLiteral("frxDB_Items");
    ds.columns = {QStringLiteral("ProductName"), QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("Ngay")};
    for (int i = 1; i <= n; ++i)
        ds.rows << QVariantList{QStringLiteral("Bánh mì số %1").arg(i), i % 5 == 0 ? 0.0 : double(i), 1250.5 * i,
                                QStringLiteral("2025-03-%1 00:00:00").arg(i % 28 + 1, 2, 10, QChar(u'0'))};
    return ds;
}

// An A5 form with a page header drawn from settings and a title using THANG. It has a two-row
// column header joined by rowspan and colspan, and a data row whose Qty blanks at zero and whose
// Rate blanks when Qty is zero. A footer sums Rate, the summary uses TONG_CHU, and the page footer
// counts pages.
const char* listTemplate = R"(<report page="A5" orientation="portrait" margins="10" size="9">
<pageheader><p>[frxDB_Settings."CompanyName"] - đầu trang</p></pageheader>
<title><p>PHIẾU NHẬP KHO tháng [THANG]</p></title>
<table dataset="frxDB_Items" shade="#eeeeee" border="1" cellspacing="0" width="100%">
<columnheader><tr><th rowspan="2">STT</th><th rowspan="2">Tên hàng</th><th colspan="2">Số lượng</th></tr>
<tr><th>Theo chứng từ</th><th>Đơn giá</th></tr></columnheader>
<data><tr><td>[Line#]</td><td>[frxDB_Items."ProductName"]</td><td>[frxDB_Items."Qty" #,##0 ; blank-if-zero]</td><td>[frxDB_Items."Rate" #,##0 ; blank-if-zero frxDB_Items."Qty"]</td></tr></data>
<footer><tr><td colspan="3">Cộng</td><td>[SUM(frxDB_Items."Rate") #,##0]</td></tr></footer>
</table>
<summary><p>Bằng chữ: [TONG_CHU]</p></summary>
<pagefooter><p>Trang [Page#] của [TotalPages#]</p></pagefooter>
</report>)";

// THANG in the template is set here as "Thang", and the render check expects "tháng 3", so
// variable names match regardless of case. TONG_CHU is answered only by the callback, which
// returns nothing for every other name.
Report listReport(TestDb& db, int rows)
{
    Report r;
    r.setTemplate(Template::parse(QString::fromUtf8(listTemplate), QStringLiteral("PhieuThu.krp")));
    r.addSettings(db.data());
    r.addDataset(items(rows));
    r.setVariable(QStringLiteral("Thang"), QStringLiteral("3"));
    r.setVariableCallback([](const QString& name) -> std::optional<QString> {
        if (name.compare(QLatin1String("tong_chu"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Một nghìn đồng");
        return std::nullopt;
    });
    return r;
}
}  // namespace

// Expected texts use a dot for thousands and a comma for decimals. For example, 1234567.5 with
// #,##0 rounds to 1.234.568, and #,##0.## drops a zero fraction. Numeric text takes a number
// format, but text with no format is kept as is. A date at midnight with no format prints only the
// date.
TEST(ReportFormats, ValuesPrintAsTheTemplateAsks)
{
    const struct {
        QVariant value;
        const char* format;
        const char* text;
    } cases[] = {
        {1234567.5, "#,##0", "1.234.568"},
        {1234567.5, "#,##0.00", "1.234.567,50"},
        {1234567.456, "#,##0.##", "1.234.567,46"},
        {1234567.0, "#,##0.##", "1.234.567"},
        {-1500.0, "#,##0", "-1.500"},
        {1500.25, "0.00", "1500,25"},
        {1250000.0, "%2.0n", "1.250.000"},
        {12.5, "%2.0f", "12"},
        {1234.5, "%2.2n", "1.234,50"},
        {1500.5, "", "1500,5"},
        {qlonglong(42), "", "42"},
        {QStringLiteral("1500"), "#,##0", "1.500"},  // numeric text with a number format
        {QStringLiteral("0123"), "", "0123"},        // account numbers keep their zeros
        {QStringLiteral("2025-03-05 00:00:00"), "dd/MM/yyyy", "05/03/2025"},
        {QStringLiteral("2025-03-05 00:00:00"), "dd/mm/yyyy", "05/03/2025"},
        {QStringLiteral("2025-03-05 00:00:00"), "", "05/03/2025"},
        {QStringLiteral("2025-03-05 14:30:05"), "", "05/03/2025 14:30:05"},
        {QVariant(), "#,##0", ""},
    };
    // On failure, the message names the value and the format, so the failing row of the table can
    // be identified.
    for (const auto& c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value.toString().toStdString() << " " << c.format;
}

TEST(ReportExpressions, ParseAndRefuse)
{
    QString err;
    // The quoted field name may contain a space. The format follows the field, and the field after
    // blank-if-zero is the one whose zero blanks this cell; the parse keeps only its name, without
    // the dataset prefix.
    auto e = Expression::parse(QStringLiteral("frxDB_Items.\"Qty Nhap\" #,##0.00 ; blank-if-zero frxDB.\"Rate\""), &err);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Expression::Kind::Field);
    EXPECT_EQ(e->field, QStringLiteral("Qty Nhap"));
    EXPECT_EQ(e->format, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(e->blankIfZero);
    EXPECT_EQ(e->blankIfZeroField, QStringLiteral("Rate"));
    // A lowercase sum is accepted, and its name is stored upper-cased.
    e = Expression::parse(QStringLiteral("sum(frxDB.\"Tien_TT\") #,##0"), &err);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Expression::Kind::Aggregate);
    EXPECT_EQ(e->name, QStringLiteral("SUM"));
    e = Expression::parse(QStringLiteral("12đ"), &err);  // indicator codes are variables
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Expression::Kind::Variable);
    EXPECT_EQ(e->name, QStringLiteral("12đ"));
    EXPECT_EQ(Expression::parse(QStringLiteral("TotalPages#"), &err)->kind, Expression::Kind::TotalPages);
    // Refused cases: an unknown option after the semicolon, an aggregate given a dataset with no
    // field, and an expression that is only blanks.
    EXPECT_FALSE(Expression::parse(QStringLiteral("frxDB.\"A\" ; hide"), &err));
    EXPECT_FALSE(Expression::parse(QStringLiteral("SUM(frxDB)"), &err));
    EXPECT_FALSE(Expression::parse(QStringLiteral("  "), &err));
}

TEST(ReportEngine, FillsRowsSumsBlanksAndVariables)
{
    TestDb db;
    Report r = listReport(db, 5);
    const auto out = r.render();
    const QString text = out->plainText();
    // THANG comes from setVariable and TONG_CHU from the callback, and both must have been
    // substituted into the rendered text.
    EXPECT_TRUE(text.contains(QStringLiteral("PHIẾU NHẬP KHO tháng 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bằng chữ: Một nghìn đồng")));  // the callback, any letter case
    // The sum is 1250.5 × 15 = 18757.5, which rounds to 18.758 under #,##0. Blanked rows still
    // count toward it.
    EXPECT_TRUE(text.contains(QStringLiteral("18.758")));                     // SUM of 1250.5 * (1..5)
    // Row 5 has Qty 0: its quantity and its price are blank.
    const QList<CellRow> cells = out->cells();
    // The two column header rows come first in cells(), so data row k sits at index 2 + k - 1.
    const CellRow& row5 = cells[2 + 4];
    EXPECT_EQ(row5[0].html, QStringLiteral("5"));
    EXPECT_EQ(row5[2].html, QString());
    EXPECT_EQ(row5[3].html, QString());
    // Row 4's Rate is 1250.5 × 4 = 5002. The cell keeps that number next to its formatted text
    // "5.002".
    EXPECT_EQ(cells[2 + 3][3].number, 5002.0);  // a numeric cell stays a number for spreadsheets
    EXPECT_EQ(cells[2 + 3][3].html, QStringLiteral("5.002"));
}

// A statement's rows keep the columns the form prints (a book's statement reads whole rows);
// before a template is loaded, or when it names none of them, every column stays.
TEST(ReportEngine, DatasetsKeepThePrintedColumns)
{
    TestDb db;
    const QString sql = QStringLiteral("select 'Bánh mì' as ProductName, 2 as Qty, 1250 as Rate, '2025-03-01' as Ngay, 'x' as Internal");
    // With no template yet, there is nothing to cut by, so all five selected columns are kept.
    Report before;
    Query all = db.data().query(sql);
    before.addDataset(QStringLiteral("frxDB_Items"), all);
    EXPECT_EQ(before.dataset(QStringLiteral("frxDB_Items"))->columns.size(), 5);

    Report r = listReport(db, 1);
    Query q = db.data().query(sql);
    // Adding a dataset under a name the template uses replaces the earlier one. Its columns are
    // cut to those the template prints, so Ngay and Internal go, and each row loses the same
    // positions.
    r.addDataset(QStringLiteral("frxDB_Items"), q);
    const Dataset* ds = r.dataset(QStringLiteral("frxDB_Items"));
    EXPECT_EQ(ds->columns, (QStringList{"ProductName", "Qty", "Rate"}));
    EXPECT_EQ(ds->rows, (QList<QVariantList>{{QStringLiteral("Bánh mì"), 2, 1250}}));
    EXPECT_TRUE(r.render()->plainText().contains(QStringLiteral("Bánh mì")));

    Query other = db.data().query(sql);
    // The template never names frxOther, so none of its columns are printed fields and all five
    // stay.
    r.addDataset(QStringLiteral("frxOther"), other);
    EXPECT_EQ(r.dataset(QStringLiteral("frxOther"))->columns.size(), 5);

    // A picture's field is named by its <img>: kept too.
    Report pictured;
    // The only text field named here is ProductName. Internal is named only through the img's blob
    // source, and it must be kept as well.
    pictured.setTemplate(Template::parse(QStringLiteral("<report><table dataset=\"frxDB_Items\"><data><tr><td>[frxDB_Items.\"ProductName\"]"
                                                        "<img src=\"blob:frxDB_Items.Internal\"/></td></tr></data></table></report>"),
                                         QStringLiteral("Anh.krp")));
    Query withPicture = db.data().query(sql);
    pictured.addDataset(QStringLiteral("frxDB_Items"), withPicture);
    EXPECT_EQ(pictured.dataset(QStringLiteral("frxDB_Items"))->columns, (QStringList{"ProductName", "Internal"}));
}

TEST(ReportEngine, FaultsNameTheTemplateAndLine)
{
    TestDb db;
    const QString missing = db.dir() + QStringLiteral("/Reports/KhongCo.krp");
    try {
        // A missing file is refused with a message that quotes the full path.
        Report().loadFromFile(missing);
        FAIL();
    } catch (const Refusal& r) {
        EXPECT_EQ(r.text(), QStringLiteral("Không tìm thấy mẫu in: ") + missing);
    }
    const struct {
        const char* text;
        const char* message;
    } broken[] = {
        {"<p>no report</p>", "dòng 1: thiếu thẻ <report>"},
        {"<report>\n<title>abc\n</report>", "dòng 2: thẻ <title> không có thẻ đóng </title>"},
        {"<report page=\"B9\"></report>", "khổ giấy \"b9\" không hiểu"},
        {"<report>\n\n<table dataset=\"x\"><columnheader><tr><td>a</td></tr></columnheader></table></report>",
         "dòng 3: bảng cần dải <data>"},
        {"<report>stray</report>", "nội dung nằm ngoài các dải"},
    };
    for (const auto& b : broken) {
        try {
            Template::parse(QString::fromUtf8(b.text), QStringLiteral("X.krp"));
            ADD_FAILURE() << b.text;
        } catch (const Refusal& r) {
            EXPECT_TRUE(r.text().contains(QString::fromUtf8(b.message))) << r.text().toStdString();
        }
    }
    const struct {
        const char* band;
        const char* message;
    } unknown[] = {
        {"<title>\n[NoSuchVar]</title>", "dòng 2: không có biến \"NoSuchVar\""},
        {"<title>[frxDB_Settings.\"NoSuchField\"]</title>", "không có trường \"NoSuchField\""},
        {"<title>[nods.\"A\"]</title>", "không có dataset \"nods\""},
        {"<title>[frxDB_Settings.\"CompanyName\"</title>", "dấu [ không có dấu ] đóng"},
    };
    for (const auto& u : unknown) {
        Report r;
        // These templates parse without complaint. Unknown names and the unclosed bracket are
        // refused only when render() resolves them against the settings and datasets.
        r.setTemplate(Template::parse(QStringLiteral("<report>") + QString::fromUtf8(u.band) + QStringLiteral("</report>"),
                                      QStringLiteral("Y.krp")));
        // Settings are added so that the settings dataset exists, and only the deliberately wrong
        // field or name fails.
        r.addSettings(db.data());
        try {
            r.render();
            ADD_FAILURE() << u.band;
        } catch (const Refusal& e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(u.message))) << e.text().toStdString();
        }
    }
}

TEST(ReportEngine, PagesRepeatTheColumnHeaderAndCountThemselves)
{
    TestDb db;
    db.data().exec(QStringLiteral("update TblSettings set CompanyName = 'Tạp hóa Minh Anh'"));
    // The settings are reloaded so that addSettings picks up the changed company name.
    db.data().reloadSettings();
    // 120 rows run past two A5 pages, so header repeats and page counts are checked on more than
    // one page.
    const auto out = listReport(db, 120).render();
    ASSERT_GT(out->pageCount(), 2);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    rpt::exportTo(*out, pdf);
    for (int p = 1; p <= out->pageCount(); ++p) {
        // Each page is extracted on its own with -f and -l. Its footer must give this page and the
        // full total, and it must carry the page header and the column header's second-row
        // caption.
        const QString page = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                                               QString::number(p), pdf, QStringLiteral("-")});
        EXPECT_TRUE(page.contains(QStringLiteral("Trang %1 của %2").arg(p).arg(out->pageCount()))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Theo chứng từ"))) << p;
        EXPECT_TRUE(page.contains(QStringLiteral("Tạp hóa Minh Anh - đầu trang"))) << p;
    }
    const QString all = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(all.contains(QStringLiteral("Bánh mì số 120")));
    // The title band prints once for the whole report, not once per page.
    EXPECT_EQ(all.count(QStringLiteral("PHIẾU NHẬP KHO")), 1);
}

// A long table is cut into pages row by row: every page repeats the column header, every
// row prints once and whole, in order, and the total and the summary close the last page.
TEST(ReportEngine, LongTablesPageRowByRow)
{
    TestDb db;
    // The test runs twice. With plain cells, rows go through the row painter. With a span inside a
    // cell, the pages are laid out as documents instead.
    for (const bool plainRows : {true, false}) {
        QString text = QString::fromUtf8(listTemplate);
        if (!plainRows)  // a cell the row painter does not draw: pages laid out as documents
            text.replace(QStringLiteral("<td>[frxDB_Items.\"ProductName\"]</td>"),
                         QStringLiteral("<td><span style=\"color:#000000\">[frxDB_Items.\"ProductName\"]</span></td>"));
        Report r = listReport(db, 700);
        r.setTemplate(Template::parse(text, QStringLiteral("PhieuThu.krp")));
        const auto out = r.render();
        const int pages = out->pageCount();
        ASSERT_GT(pages, 20) << plainRows;
        // This counter walks the rows in order. Each product line must start with its row number,
        // a tab, and the same number in the name, for example "7\tBánh mì số 7", so no row is
        // skipped, repeated, or split.
        int next = 1;
        for (int p = 0; p < pages; ++p) {
            const QString page = out->pageText(p);
            EXPECT_TRUE(page.contains(QStringLiteral("Theo chứng từ"))) << plainRows << " page " << p + 1;
            for (const QString& line : page.split(u'\n'))
                if (line.contains(QStringLiteral("Bánh mì số "))) {
                    EXPECT_TRUE(line.startsWith(QStringLiteral("%1\tBánh mì số %1").arg(next++))) << line.toStdString();
                }
            EXPECT_EQ(page.contains(QStringLiteral("Bằng chữ")), p == pages - 1) << plainRows << " page " << p + 1;
            EXPECT_EQ(page.contains(QStringLiteral("Cộng")), p == pages - 1) << plainRows << " page " << p + 1;
        }
        // After 700 rows the counter stands at 701 only if each row appeared exactly once.
        EXPECT_EQ(next, 701) << plainRows;
        // The pages print: the last one names the count.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        rpt::exportTo(*out, pdf);
        const QString last = run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(pages), QStringLiteral("-l"),
                                                               QString::number(pages), pdf, QStringLiteral("-")});
        EXPECT_TRUE(last.contains(QStringLiteral("Bánh mì số 700"))) << plainRows;
        EXPECT_TRUE(last.contains(QStringLiteral("Trang %1 của %1").arg(pages))) << plainRows;
    }
}

// Rows drawn from glyphs break their lines where Qt's own layout of the table does: each
// row is as tall as Qt makes it, whatever its text (one line, several, a word wider than
// its column, bold, a line break), so the pages are cut as they would be laid out.
TEST(ReportEngine, RowsDrawnFromGlyphsAreAsTallAsQtLaysThemOut)
{
    // A 1×1 image set to 300 dpi (300 / 0.0254 ≈ 11811 dots per metre) acts as the layout device,
    // so text is measured at print resolution.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(8.5);
    // Each document uses design metrics and no margin, and it is laid out at a fixed width of
    // 1200. Calling size() forces the layout before the document is returned.
    const auto layOut = [&](const QString& html) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setUseDesignMetrics(true);
        doc->setDocumentMargin(0);
        doc->setDefaultFont(font);
        doc->setHtml(html);
        doc->documentLayout()->setPaintDevice(&device);
        doc->setTextWidth(1200);
        doc->size();
        return doc;
    };
    Piece piece;
    piece.table = true;
    piece.html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    piece.head = QStringLiteral("<tr><th width=\"12%\">Số hiệu</th><th width=\"24%\">Diễn giải</th><th>Đơn giá</th></tr>");
    // Each row has a no-wrap code, a middle cell whose text varies, and a right-aligned amount.
    // Only the middle cell changes between cases.
    auto cells = [](const QString& text) {
        return CellRow{Cell{QStringLiteral("XKH-202500303"), QStringLiteral("<td style=\"white-space:nowrap\">")},
                       Cell{text, QStringLiteral("<td>")}, Cell{QStringLiteral("1.266.700"), QStringLiteral("<td align=\"right\">")}};
    };
    auto html = [](const CellRow& row) {
        QString tr = QStringLiteral("<tr>");
        for (const Cell& c : row)
            tr += c.open + c.html + QStringLiteral("</td>");
        return tr + QStringLiteral("</tr>");
    };
    const CellRow sample = cells(QStringLiteral("Xuất kho"));
    // The painter is built from one sample row. It must then give the right height for rows it
    // never saw.
    const auto painter = TablePainter::make(piece, html(sample), {sample}, font, layOut);
    // make can yield nothing, and for this plain table it must not.
    ASSERT_TRUE(painter);
    const QString texts[] = {
        QStringLiteral("Xuất kho - Khách Vãng Lai"),
        QStringLiteral("<b>Tên hàng: Bàn gỗ thông gói lớn #53 (mã SP00053), đơn vị tính: Cái</b>"),
        QStringLiteral("Nước mắm Phú Quốc loại đặc biệt chai thủy tinh 500ml, thùng 12 chai, giao tại cửa hàng số 7 đường Lê Lợi"),
        QStringLiteral("MÃHÀNGKHÔNGCÓKHOẢNGTRẮNGNÀOGIỮACÁCCHỮCẢ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QStringLiteral("Bột giặt OMO 3kg/túi - khuyến mãi tháng 12-2025 cho khách hàng thân thiết"),
        QStringLiteral("Dòng một<br/>dòng hai"),
        QStringLiteral("<i>Ghi chú: hàng trả lại</i> cho nhà cung cấp"),
        QStringLiteral("Cà phê  hạt   rang xay &amp; đóng gói (loại 1kg)"),
    };
    for (const QString& text : texts) {
        const CellRow row = cells(text);
        const auto doc = layOut(piece.html + QStringLiteral("<thead>") + piece.head + QStringLiteral("</thead>") + html(row) +
                                QStringLiteral("</table>"));
        // Qt's height for a header plus one row, minus the painter's header height, is Qt's own
        // row height. The painter must match it within half a unit.
        EXPECT_NEAR(painter->rowHeight(row), doc->size().height() - painter->headHeight(), 0.5) << text.toStdString();
    }
}

// A column header is painted once and replayed on every page: the replay paints what the
// document paints, pixel for pixel.
TEST(ReportEngine, ARecordedPaintingReplaysAsPainted)
{
    // A 96 dpi image stands in for the screen as the paint device for both layout and recording.
    QImage like(1, 1, QImage::Format_RGB32);
    like.setDotsPerMeterX(qRound(96 / 0.0254));
    like.setDotsPerMeterY(qRound(96 / 0.0254));
    QTextDocument doc;
    doc.setUseDesignMetrics(true);
    doc.setHtml(QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"border-color:#555555\" width=\"100%\">"
                               "<tr bgcolor=\"#dde6ef\"><th colspan=\"2\">Chứng từ</th><th rowspan=\"2\">Diễn giải</th></tr>"
                               "<tr><th>Số hiệu</th><th><i>Ngày, tháng</i></th></tr></table>"));
    doc.documentLayout()->setPaintDevice(&like);
    doc.setTextWidth(400);
    // Text is painted in black through the layout's draw, which both the direct image and the
    // recording go through.
    auto draw = [&](QPainter& painter) {
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, ctx);
    };
    const PaintRecording recording = PaintRecording::record(&like, draw);
    ASSERT_FALSE(recording.isEmpty());
    auto image = [&](const std::function<void(QPainter&)>& paint) {
        QImage img(440, 140, QImage::Format_RGB32);
        img.setDotsPerMeterX(like.dotsPerMeterX());
        img.setDotsPerMeterY(like.dotsPerMeterY());
        img.fill(Qt::white);
        QPainter painter(&img);
        // Both images are painted under the same offset. The replay must therefore follow the
        // painter's current transform to match.
        painter.translate(20, 30);  // the band's place on the page
        paint(painter);
        return img;
    };
    const QImage direct = image(draw);
    const QImage replayed = image([&](QPainter& painter) { recording.replay(painter); });
    // The images are compared pixel for pixel.
    EXPECT_EQ(direct, replayed);
}

// The closing bands (the words of the total, the signatures) never stand alone on a page:
// whatever the number of rows, the last page also holds the last row and the total.
TEST(ReportEngine, TheSignaturesKeepTheLastRowsCompany)
{
    TestDb db;
    QString text = QString::fromUtf8(listTemplate);
    // The signature block and its empty paragraphs make the summary tall enough that it often does
    // not fit after the last rows.
    text.replace(QStringLiteral("<summary><p>Bằng chữ: [TONG_CHU]</p></summary>"),
                 QStringLiteral("<summary><p>Bằng chữ: [TONG_CHU]</p><p>NGƯỜI LẬP BIỂU</p><p>(Ký, họ tên)</p>"
                                "<p>&nbsp;</p><p>&nbsp;</p><p>&nbsp;</p><p>Nguyễn Văn A</p></summary>"));
    // Every row count from 10 to 60 is tried, so the page break falls at each position relative to
    // the summary.
    for (int rows = 10; rows <= 60; ++rows) {
        Report r = listReport(db, rows);
        r.setTemplate(Template::parse(text, QStringLiteral("PhieuThu.krp")));
        const auto out = r.render();
        const int pages = out->pageCount();
        const QString last = out->pageText(pages - 1);
        EXPECT_TRUE(last.contains(QStringLiteral("NGƯỜI LẬP BIỂU"))) << rows;
        // The negative lookahead stops "Bánh mì số 1" from matching inside "Bánh mì số 10".
        const QRegularExpression lastRow(QStringLiteral("Bánh mì số %1(?!\\d)").arg(rows));
        EXPECT_TRUE(last.contains(lastRow)) << rows << " rows, " << pages << " pages";
        EXPECT_TRUE(last.contains(QStringLiteral("Cộng"))) << rows;
        if (pages > 1) {  // every row printed once
            // The last row must have moved to the last page, not been printed on both pages.
            EXPECT_FALSE(out->pageText(pages - 2).contains(lastRow)) << rows;
        }
    }
}

TEST(ReportEngine, EveryExportOpensInItsOwnTool)
{
    TestDb db;
    const auto out = listReport(db, 30).render();
    QTemporaryDir dir;
    // Pictures: one per page.
    const QStringList pngs = rpt::exportTo(*out, dir.filePath(QStringLiteral("p.png")));
    // The PNG export writes one file per page and returns their paths.
    ASSERT_EQ(pngs.size(), out->pageCount());
    const QImage first(pngs[0]);
    // A5 is 148 mm wide, and 148 / 25.4 × 150 ≈ 874 pixels.
    EXPECT_NEAR(first.width(), 148.0 / 25.4 * 150, 2);  // A5 at 150 dpi
    EXPECT_FALSE(QImage(rpt::exportTo(*out, dir.filePath(QStringLiteral("p.jpg")))[0]).isNull());

    // CSV: the printed columns under their printed captions, then the total, read back with ";".
    const QString csv = dir.filePath(QStringLiteral("p.csv"));
    rpt::exportTo(*out, csv);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file starts with a byte-order mark, which is removed before splitting on CRLF.
    const QStringList lines = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The 32 lines are one header line merging both header rows, 30 data rows, and the total.
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines[0].split(u';'), (QStringList{"STT", "Tên hàng", "Số lượng - Theo chứng từ", "Số lượng - Đơn giá"}));
    // Row 2 has Qty 2 and Rate 1250.5 × 2 = 2501, written without grouping separators.
    EXPECT_EQ(lines[2].split(u';'), (QStringList{"2", "Bánh mì số 2", "2", "2501"}));
    // Row 1 sits at index 1, after the merged header.
    EXPECT_EQ(lines[31].split(u';'), (QStringList{"Cộng", "", "", "581482,5"}));  // 1 250,5 × (1 + … + 30)

    // XLSX: numbers stay numbers, the column captions stay in view.
    const QString xlsx = dir.filePath(QStringLiteral("p.xlsx"));
    rpt::exportTo(*out, xlsx);
    const QString sheet = run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
    // 5002 is row 4's Rate, stored as a number value rather than a shared string.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>5002</v>"))) << sheet.left(400).toStdString();
    // The spans of the two-row header become merged cells, and the header rows are frozen.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("state=\"frozen\""))) << sheet.left(800).toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<pageSetup paperSize=\"11\""))) << sheet.right(600).toStdString();  // A5
    const QString strings = run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/sharedStrings.xml")});
    EXPECT_TRUE(strings.contains(QStringLiteral("Bánh mì số 30")));

    // ODT
    const QString odt = dir.filePath(QStringLiteral("p.odt"));
    rpt::exportTo(*out, odt);
    EXPECT_TRUE(run(QStringLiteral("unzip"), {QStringLiteral("-p"), odt, QStringLiteral("content.xml")})
                    .contains(QStringLiteral("Bánh mì số 30")));
    // with the form's page: A5 upright, 10 mm margins
    const QString styles = run(QStringLiteral("unzip"), {QStringLiteral("-p"), odt, QStringLiteral("styles.xml")});
    EXPECT_TRUE(styles.contains(QStringLiteral("fo:page-width=\"148.0mm\" fo:page-height=\"210.0mm\" style:print-orientation=\"portrait\" "
                                               "fo:margin-top=\"10.0mm\""))) << styles.toStdString();
    // unzip -t tests the archive's integrity and prints "No errors" only when every entry checks.
    EXPECT_TRUE(run(QStringLiteral("unzip"), {QStringLiteral("-t"), odt}).contains(QStringLiteral("No errors")));

    // An unknown extension is refused, while a folder that does not exist is a write failure.
    EXPECT_THROW(rpt::exportTo(*out, dir.filePath(QStringLiteral("p.doc"))), Refusal);
    EXPECT_THROW(rpt::exportTo(*out, dir.filePath(QStringLiteral("no/such/dir/p.pdf"))), DataError);
}

TEST(ReportEngine, ShippedListsRenderFromTheDatabase)
{
    TestDb db;
    db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName, Address, Phone) values ('Nguyễn Thị Hồng', 'Hà Nội', '0912')"));
    db.data().exec(QStringLiteral("insert into TblSupplier (SupplierName, Address) values ('Công ty Sữa Việt', 'Bình Dương')"));
    // Both shipped templates bind the dataset name frxDB. Each row inserted above must show in its
    // list.
    for (const auto& [file, table, name] : {std::tuple{"Customer.krp", "TblCustomer", "Nguyễn Thị Hồng"},
                                            std::tuple{"Supplier.krp", "TblSupplier", "Công ty Sữa Việt"}}) {
        Report r;
        r.loadFromFile(QStringLiteral(KAVORA_SOURCE_DIR "/Reports/") + QString::fromLatin1(file));
        r.addSettings(db.data());
        Query q = db.data().query(QStringLiteral("select * from ") + QString::fromLatin1(table));
        r.addDataset(QStringLiteral("frxDB"), q);
        const auto out = r.render();
        EXPECT_TRUE(out->plainText().contains(QString::fromUtf8(name))) << file;
    }
}

TEST(ReportEngine, PrintsAPictureFromABlobField)
{
    TestDb db;
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    red.save(&buf, "PNG");
    // A 20×20 red PNG is stored as the company logo, and reloadSettings makes addSettings see it.
    db.data().exec(QStringLiteral("update TblSettings set CompanyLogo = :L"), {png});
    db.data().reloadSettings();
    Report r;
    r.setTemplate(Template::parse(QStringLiteral("<report margins=\"10\"><title><img src=\"blob:frxDB_Settings.CompanyLogo\" "
                                                 "width=\"60\" height=\"60\"/></title></report>"),
                                  QStringLiteral("Logo.krp")));
    r.addSettings(db.data());
    const auto shown = r.render();
    const QImage page = Paginator(*shown).pageImage(0, RenderedReport::Dpi);
    // The 10 mm margin is converted to pixels at the render's resolution.
    const int margin = qRound(10 / 25.4 * RenderedReport::Dpi);
    // A point 30 pixels into the 60-wide picture area must be red, which shows the logo is
    // stretched over that area. A point 90 pixels in must be past it and white.
    EXPECT_EQ(page.pixelColor(margin + 30, margin + 30), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(margin + 90, margin + 30), QColor(Qt::white));
}

// A full disk, played by a limit on the size of any file this process writes: every kind
// of output fails with DataError, leaves no partial file, and an older file stays as it was.
TEST(ReportEngine, AFullDiskLeavesNoPartialFile)
{
    TestDb db;
    // 400 rows make every output kind larger than the 2048-byte limit set below.
    const auto out = listReport(db, 400).render();
    QTemporaryDir dir;
    const QString before = QStringLiteral("tập tin cũ");
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    // With SIGXFSZ ignored, writes past the limit fail with an error instead of killing the
    // process.
    auto sighandler = signal(SIGXFSZ, SIG_IGN);
    for (const char* kind : {"pdf", "png", "jpg", "csv", "xlsx", "odt"}) {
        const QString file = dir.filePath(QStringLiteral("bao-cao.") + QLatin1String(kind));
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(before.toUtf8());
        }
        // The copy keeps the hard limit from old, so only the soft limit is lowered. Afterwards it
        // can be raised back.
        struct rlimit small = old;
        small.rlim_cur = 2048;  // bytes
        setrlimit(RLIMIT_FSIZE, &small);
        try {
            rpt::exportTo(*out, file);
            ADD_FAILURE() << kind << ": reported as written";
        } catch (const DataError& e) {
            // The limit is lifted as soon as the export fails, so the test's own writes are not
            // cut short.
            setrlimit(RLIMIT_FSIZE, &old);
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Không ghi được tập tin"))) << e.text().toStdString();
            // The reason in words; the library's own line goes to the log only.
            EXPECT_FALSE(e.text().contains(QStringLiteral("workbook_close")) || e.text().contains(QStringLiteral("libpng")))
                << e.text().toStdString();
        }
        // This also restores the limit when the export wrongly succeeded and no exception was
        // caught.
        setrlimit(RLIMIT_FSIZE, &old);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll()), before) << kind;
        QFile::remove(file);
        // After the old file is removed, the folder must be empty, so no temporary or half-written
        // file was left beside it.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << kind;  // nothing half written
    }
    signal(SIGXFSZ, sighandler);
}

// Templates are input: each limit refuses with the file, the line and the limit, long before
// memory or time run out; a picture beside the template still prints.
TEST(ReportEngine, HostileTemplatesAreRefusedAtTheirLimits)
{
    QTemporaryDir dir;
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(dir.filePath(QStringLiteral("logo.png"))));
    const QString path = dir.filePath(QStringLiteral("Hostile.krp"));
    // nested(n) wraps n tables, one inside another, in a single cell.
    auto nested = [](int n) { return QStringLiteral("<table><tr><td>").repeated(n) + QStringLiteral("</td></tr></table>").repeated(n); };
    const struct {
        QString text;
        const char* message;  // empty: accepted
    } cases[] = {
        {QStringLiteral("<report>\n<title><img src=\"/dev/zero\"/></title></report>"), "dòng 2: ảnh \"/dev/zero\" phải là tập tin nằm trong thư mục của mẫu in"},
        {QStringLiteral("<report><title><img src=\"../../etc/passwd\"/></title></report>"), "phải là tập tin nằm trong thư mục của mẫu in"},
        {QStringLiteral("<report><title><img src=\"logo.png\"/></title></report>"), ""},
        {QStringLiteral("<report><title>") + nested(8) + QStringLiteral("</title></report>"), ""},
        {QStringLiteral("<report><title>") + nested(9) + QStringLiteral("</title></report>"), "bảng lồng nhau quá 8 tầng"},
        {QStringLiteral("<report><title>") + nested(5000) + QStringLiteral("</title></report>"), "bảng lồng nhau quá 8 tầng"},
        {QStringLiteral("<report page=\"custom\" width=\"6000\" height=\"6000\"></report>"), "khổ giấy lớn quá 1000 mm"},
        {QStringLiteral("<report margins=\"500\"></report>"), "lề 500 mm lớn quá 200 mm"},
        {QStringLiteral("<report>") + QStringLiteral("<band><p>x</p></band>\n").repeated(201) + QStringLiteral("</report>"), "dòng 201: quá 200 dải"},
        {QStringLiteral("<report><title>[frxDB_Settings.\"CompanyName\" #,##") + QStringLiteral("0").repeated(5000000) +
             QStringLiteral("]</title></report>"),
         "tập tin lớn quá 2 MB"},
        {QStringLiteral("<report><title>[frxDB_Settings.\"CompanyName\" #,##") + QStringLiteral("0").repeated(100) +
             QStringLiteral("]</title></report>"),
         "định dạng dài quá 64 ký tự"},
        // 61 bytes that asked for five million decimals and hung the layout.
        {QStringLiteral("<report><title>[Line# %2.5000000n]</title></report>"), "nhiều hơn 15 chữ số thập phân"},
        {QStringLiteral("<report><title>[Line# %2.16f]</title></report>"), "nhiều hơn 15 chữ số thập phân"},
    };
    TestDb db;
    for (const auto& c : cases) {
        QFile f(path);
        // Each case overwrites the same file in the template's folder, where logo.png already
        // lies.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text.toUtf8());
        f.close();
        try {
            Report r;
            r.loadFromFile(path);
            r.addSettings(db.data());
            const auto out = r.render();
            // An accepted case passes only when its expected message is empty. Otherwise, the
            // message it should have raised is printed.
            EXPECT_EQ(QString::fromUtf8(c.message), QString()) << "accepted: " << c.message;
            if (c.text.contains(QLatin1String("logo.png"))) {
                // No margins are given in the logo template, yet the test expects the picture 10
                // mm from the corner.
                const QImage page = Paginator(*out).pageImage(0, RenderedReport::Dpi);
                const int margin = qRound(10 / 25.4 * RenderedReport::Dpi);
                EXPECT_EQ(page.pixelColor(margin + 2, margin + 2), QColor(Qt::blue));
            }
        } catch (const Refusal& e) {
            // A refusal passes only when a message was expected and appears in the text. The
            // refusal must also name the template file.
            EXPECT_TRUE(*c.message && e.text().contains(QString::fromUtf8(c.message))) << e.text().left(300).toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("Hostile.krp"))) << e.text().left(300).toStdString();
        }
    }
}
