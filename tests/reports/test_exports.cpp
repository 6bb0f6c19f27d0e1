#include "Books.h"
#include "Errors.h"
#include "Fixtures.h"
#include "Exporters.h"
#include "RenderedReport.h"
#include "Report.h"
#include "TestDb.h"
#include "Vouchers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString unzipped(const QString& file, const QString& part)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, part});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A sheet read back: its numeric cells' values and its texts.
struct Sheet {
    QStringList numbers, texts;
    QString xml;
};

Sheet readXlsx(const QString& file)
{
    Sheet s;
    s.xml = unzipped(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    static const QRegularExpression number(QStringLiteral("<c r=\"[A-Z]+\\d+\"(?: s=\"\\d+\")?><v>([^<]*)</v>"));
    for (auto it = number.globalMatch(s.xml); it.hasNext();)
        s.numbers << it.next().captured(1);
    static const QRegularExpression text(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    const QString strings = unzipped(file, QStringLiteral("xl/sharedStrings.xml"));
    for (auto it = text.globalMatch(strings); it.hasNext();)
        s.texts << it.next().captured(1);
    return s;
}

// A quarter with two sales and a payment, and the forms made of it.
struct Quarter {
    TestDb db;
    Quarter()
    {
        Tdata& data = db.data();
        data.exec(QStringLiteral("update TblSettings set CompanyName = 'Tạp hóa Lan', MaSoThue = '3301234568'"));
        data.reloadSettings();
        const int tea = fixture::product(data, QStringLiteral("Trà"));
        data.exec(QStringLiteral("update TblProduct set MaDMNN = 1, PtGTGT = 1, PtTNCN = 0.5"));
        fixture::delivery(data, QStringLiteral("Lan"), 1, tea, QDate(2025, 5, 10), 3, 1500000);
        fixture::delivery(data, QStringLiteral("Lan"), 1, tea, QDate(2025, 6, 2), 4, 2000000);
        voucher = fixture::voucher(data, false, QDateTime(QDate(2025, 5, 12), QTime(9, 0)), 1250000);
        data.exec(QStringLiteral("update TblChi set Lydo = 'Chi phí điện', ID_ThuChi = 2 where ID_CHI = :I"), {voucher});
    }
    std::unique_ptr<rpt::RenderedReport> book(Books::Book which)
    {
        rpt::Report report;
        Books(db.data()).fill(report, which, {Period::quarter(2025, 2), QStringLiteral("Kho chính"), 1, {}, {}});
        return report.render();
    }
    int voucher = 0;
};
}  // namespace

// Spreadsheets hold what was printed the way a spreadsheet holds it: every amount a number
// of its own, dates as dates, a book's captions frozen above its rows.
TEST(Exports, SpreadsheetsOfAFormAVoucherAndABook)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    Quarter q;
    QTemporaryDir dir;
    static const QRegularExpression amount(QStringLiteral("\\d{1,3}(?:\\.\\d{3})+"));
    auto noGluedAmounts = [&](const Sheet& s, const char* what) {
        for (const QString& t : s.texts)
            EXPECT_LE(t.count(amount), 1) << what << ": " << t.toStdString();
    };

    const QString declaration = dir.filePath(QStringLiteral("tk.xlsx"));
    rpt::exportTo(*q.book(Books::Book::Declaration), declaration);
    const Sheet tk = readXlsx(declaration);
    for (const char* n : {"3500000", "35000", "17500"})  // [28] revenue, its VAT and PIT
        EXPECT_TRUE(tk.numbers.contains(QLatin1String(n))) << n;
    EXPECT_TRUE(tk.texts.contains(QStringLiteral("[28]")));
    noGluedAmounts(tk, "declaration");

    rpt::Report voucher;
    Vouchers(q.db.data(), Vouchers::Side::Chi).fillVoucher(voucher, q.voucher);
    const QString pc = dir.filePath(QStringLiteral("pc.xlsx"));
    rpt::exportTo(*voucher.render(), pc);
    const Sheet chi = readXlsx(pc);
    EXPECT_TRUE(chi.numbers.contains(QStringLiteral("1250000")));
    EXPECT_TRUE(chi.texts.contains(QStringLiteral("PHIẾU CHI")));
    noGluedAmounts(chi, "voucher");

    const QString book = dir.filePath(QStringLiteral("s1.xlsx"));
    const auto revenue = q.book(Books::Book::Revenue);
    rpt::exportTo(*revenue, book);
    const Sheet s1 = readXlsx(book);
    EXPECT_TRUE(s1.numbers.contains(QString::number(QDate(1899, 12, 30).daysTo(QDate(2025, 5, 10)))));  // a date cell
    EXPECT_TRUE(s1.numbers.contains(QStringLiteral("3500000")));                                      // the total
    EXPECT_TRUE(s1.xml.contains(QStringLiteral("state=\"frozen\"")));
    EXPECT_TRUE(s1.xml.contains(QStringLiteral("orientation=\"landscape\"")));

    // Its CSV: the printed captions, the rows as printed, the total.
    const QString csv = dir.filePath(QStringLiteral("s1.csv"));
    rpt::exportTo(*revenue, csv);
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Chứng từ - Số hiệu;Chứng từ - Ngày, tháng;Diễn giải;"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral(";10/05/2025;"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral("Tổng cộng"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral(";3500000;"))) << lines[3].toStdString();

    // The declaration's CSV is never empty: its lines, amounts in fields of their own.
    const QString tkCsv = dir.filePath(QStringLiteral("tk.csv"));
    rpt::exportTo(*q.book(Books::Book::Declaration), tkCsv);
    QFile t(tkCsv);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(t.readAll()).contains(QStringLiteral(";[28];3500000;35000;3500000;17500")));
}

// A book's spreadsheet reads as printed: named after the book, its heading lines laid over
// the table's width (the period on one line), the column heads repeated on every printed
// page, no layout spaces in its texts. Its text document keeps the column widths and heads.
TEST(Exports, ABookReadsAsPrintedInASpreadsheetAndAText)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    Quarter q;
    QTemporaryDir dir;
    const auto revenue = q.book(Books::Book::Revenue);
    const QString xlsx = dir.filePath(QStringLiteral("s1.xlsx"));
    rpt::exportTo(*revenue, xlsx);
    const QString workbook = unzipped(xlsx, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains(QStringLiteral("<sheet name=\"Sổ doanh thu quý 2-2025\""))) << workbook.toStdString();
    static const QRegularExpression titles(QStringLiteral("Print_Titles[^>]*>[^<]*!\\$(\\d+):\\$(\\d+)<"));
    const auto printTitles = titles.match(workbook);
    ASSERT_TRUE(printTitles.hasMatch()) << workbook.toStdString();
    const Sheet s1 = readXlsx(xlsx);
    // The heads repeated are the table's own: "Chứng từ" on the first of them, the codes on the last.
    const int first = printTitles.captured(1).toInt(), last = printTitles.captured(2).toInt();
    auto rowXml = [&](int row) {
        const QRegularExpression re(QStringLiteral("<row r=\"%1\"[^>]*>(.*?)</row>").arg(row));
        return re.match(s1.xml).captured(1);
    };
    auto textAt = [&](const QString& cellXml) {
        static const QRegularExpression shared(QStringLiteral("t=\"s\"><v>(\\d+)</v>"));
        QStringList out;
        for (auto it = shared.globalMatch(cellXml); it.hasNext();)
            out << s1.texts.value(it.next().captured(1).toInt());
        return out;
    };
    EXPECT_TRUE(textAt(rowXml(first)).contains(QStringLiteral("Chứng từ")));
    EXPECT_TRUE(textAt(rowXml(last)).contains(QStringLiteral("A")));
    // The title and the period each merged over the six columns of the table, the period whole.
    EXPECT_TRUE(s1.texts.contains(QStringLiteral("Kỳ kê khai: từ ngày 01/04/2025 đến ngày 30/06/2025")));
    for (const QString& text : {QStringLiteral("SỔ CHI TIẾT DOANH THU BÁN HÀNG HÓA, DỊCH VỤ"), QStringLiteral("Kỳ kê khai: từ ngày 01/04/2025 đến ngày 30/06/2025")}) {
        int row = 0;
        for (int r = 1; r < first && !row; ++r)
            if (textAt(rowXml(r)).contains(text))
                row = r;
        ASSERT_GT(row, 0) << text.toStdString();
        EXPECT_TRUE(s1.xml.contains(QStringLiteral("<mergeCell ref=\"A%1:F%1\"/>").arg(row))) << text.toStdString();
    }
    // The business and its tax code each on a line of their own.
    EXPECT_TRUE(s1.texts.contains(QStringLiteral("Mã số thuế: 3301234568")));
    for (const QString& t : s1.texts)
        EXPECT_FALSE(t.contains(QChar::Nbsp)) << t.toStdString();

    const QString odt = dir.filePath(QStringLiteral("s1.odt"));
    rpt::exportTo(*revenue, odt);
    const QString content = unzipped(odt, QStringLiteral("content.xml"));
    EXPECT_FALSE(content.contains(QStringLiteral("column-width=\"44%\"")));
    EXPECT_TRUE(content.contains(QStringLiteral("style:rel-column-width=\"4400*\""))) << "the description's share, as in the template";
    // The form's own font for the text that names none, as the PDF prints it.
    EXPECT_TRUE(unzipped(odt, QStringLiteral("styles.xml")).contains(QStringLiteral("fo:font-size=\"%1pt\"").arg(revenue->templ().fontSize)));
    EXPECT_FALSE(content.contains(QStringLiteral("style:width=\"100pt\"")));
    EXPECT_EQ(content.count(QStringLiteral("<table:table-header-rows>")), 1);
    const QString head = content.section(QStringLiteral("<table:table-header-rows>"), 1).section(QStringLiteral("</table:table-header-rows>"), 0, 0);
    EXPECT_EQ(head.count(QStringLiteral("<table:table-row")), 3);  // the two rows of captions and the codes
    EXPECT_TRUE(head.contains(QStringLiteral("Chứng từ")));
}

// "Dừng" stops an export between two pages and leaves no file, whole or partial.
TEST(Exports, AStoppedExportLeavesNothing)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    Quarter q;
    const int tea = fixture::product(q.db.data(), QStringLiteral("Cà phê"));
    for (int i = 0; i < 150; ++i)
        fixture::delivery(q.db.data(), QStringLiteral("Lan"), 1, tea, QDate(2025, 4, 1 + i % 28), 1, 1000 + i);
    q.db.data().exec(QStringLiteral("update TblProduct set MaDMNN = 1"));
    const auto revenue = q.book(Books::Book::Revenue);
    ASSERT_GT(revenue->pageCount(), 2);
    for (const char* name : {"s1.pdf", "s1.png"}) {
        QTemporaryDir dir;
        int calls = 0;
        EXPECT_THROW(rpt::exportTo(*revenue, dir.filePath(QLatin1String(name)), [&](int done, int) { return ++calls < 2 && done < 2; }),
                     Cancelled)
            << name;
        EXPECT_EQ(calls, 2) << name;
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << name << ": " << QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').toStdString();
    }
}
