// The declaration's XML file for HTKK: period, element order, figures of every business
// line, appendix rows and costs, escaping, and where the file goes.
#include "Checks.h"
#include "DeclarationXml.h"
#include "Report.h"
#include "Errors.h"
#include "Fixtures.h"
#include "RefusalOf.h"
#include "TestDb.h"
#include "Tdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// One parsed element: `path` is its element names joined by '/' from the root, `text` its
// non-whitespace character data, `id` its id attribute, `nil` whether xsi:nil is "true", and `ns`
// its namespace URI.
struct Element {
    QString path, text, id;
    bool nil = false;
    QString ns;
};

// Every element with its path from the root, text, id and nil mark, in document order.
QList<Element> elements(const QByteArray& xml)
{
    // `open` holds the index in `out` of each element still open, so character data always goes to
    // the innermost one, even after its children have closed.
    QList<Element> out;
    QStringList path;
    QList<int> open;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            path << r.name().toString();
            open << out.size();
            // The element is appended at start with empty text, so `out` stays in document order
            // of start tags, parents before children.
            out.append({path.join(u'/'), {}, r.attributes().value(QStringLiteral("id")).toString(),
                        r.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("nil")) ==
                            QLatin1String("true"),
                        r.namespaceUri().toString()});
        } else if (r.isCharacters() && !r.isWhitespace()) {
            // Text is appended, not assigned, because the reader can report one element's data in
            // several chunks, for example around an entity such as &amp;.
            out[open.last()].text += r.text();
        } else if (r.isEndElement()) {
            path.removeLast();
            open.removeLast();
        }
    }
    // A parse error only fails the test; the elements read before the error are still returned.
    EXPECT_FALSE(r.hasError()) << qPrintable(r.errorString());
    return out;
}

// The text of the only element whose path ends in `tail`.
QString at(const QList<Element>& all, const QString& tail)
{
    // A tail matches a whole path or its last segments after a '/', so "ct09" does not match
    // "ct09a" and "Header/ct09" picks one ct09 when several groups have one.
    QStringList found;
    for (const Element& e : all)
        if (e.path == tail || e.path.endsWith(u'/' + tail))
            found << e.text;
    // Zero or several matches fail the test; with none, value(0) returns an empty string, so the
    // caller's comparison fails too.
    EXPECT_EQ(found.size(), 1) << qPrintable(tail);
    return found.value(0);
}

// Names of the children of `parent`, in order.
QStringList children(const QList<Element>& all, const QString& parent)
{
    // Only direct children count: the rest of the path after the parent must hold no further '/'.
    // Repeated children, such as appendix rows, appear once per occurrence.
    QStringList names;
    for (const Element& e : all)
        if (e.path.startsWith(parent + u'/') && !e.path.mid(parent.size() + 1).contains(u'/'))
            names << e.path.mid(parent.size() + 1);
    return names;
}

// `main` and `costs` end in '/', so cell names are appended directly; `rows` does not, so callers
// add the '/' themselves.
const QString main = QStringLiteral("HSoThueDTu/HSoKhaiThue/");
const QString rows = main + QStringLiteral("PLuc/PLuc_01_2_BK_HDKD/VlieuDcuSPHH/BKeVLDCSPHH");
const QString costs = main + QStringLiteral("PLuc/PLuc_01_2_BK_HDKD/ChiPhiQL/");

// Sales in May 2025 in the four business lines, three products, costs 1000 of each reason.
void quarterWithEverything(Tdata& data)
{
    // The company name holds '&', '<' and '>' so the test can check that they are escaped in the
    // file and read back unchanged.
    data.exec(QStringLiteral("update TblSettings set CompanyName = 'Hàng & Quà <Tết>', ThueMB = 1, DienTichKD = 25.5, SoLD = 3, "
                             "MA_CQT = '46101', Address = '5 Lê Lợi', Phuong = 'Phú Hội', MaNNKD = '4711'"));
    data.reloadSettings();
    // Each entry is a product: its business line, its VAT and PIT rates in percent, and the value
    // of its sale.
    const struct {
        const char* name;
        int line;
        double vat, pit, value;
    } sold[] = {{"Trà", 1, 1, 0.5, 2000000}, {"Sửa xe", 2, 5, 2, 1000000}, {"Bánh", 3, 3, 1.5, 300000}, {"Cho thuê", 4, 2, 1, 50000}};
    // Each product is bought in April, two units for half its sale value, and 1.5 units are sold
    // in May for the full value, which leaves half a unit in stock.
    for (const auto& s : sold) {
        const int id = fixture::product(data, QString::fromUtf8(s.name));
        data.exec(QStringLiteral("update TblProduct set MaDMNN = :L, PtGTGT = :G, ptTNCN = :T where ProductID = :P"), {s.line, s.vat, s.pit, id});
        fixture::purchase(data, 0, 1, id, QDate(2025, 4, 3), 2, s.value / 2);
        fixture::delivery(data, QStringLiteral("Lan"), 1, id, QDate(2025, 5, 10), 1.5, s.value);
    }
    // One voucher of 1000 for each reason 1 to 7, dated in June so that it falls in the same
    // quarter as the May sales.
    for (int reason = 1; reason <= 7; ++reason) {
        const int v = fixture::voucher(data, false, QDateTime(QDate(2025, 6, 1), QTime(9, 0)), 1000);
        data.exec(QStringLiteral("update TblChi set ID_ThuChi = :R where ID_CHI = :I"), {reason, v});
    }
}
}  // namespace

// May 2025 lies in the second quarter, so the file name, period and date range all describe
// quarter 2 of 2025 from 01/04 to 30/06.
TEST(DeclarationXml, QuarterOfAMonth)
{
    TestDb db;
    Tdata& data = db.data();
    quarterWithEverything(data);
    const Period may = Period::month(2025, 5);
    EXPECT_EQ(DeclarationXml::fileName(may), QStringLiteral("BCT_2_2025.XML"));
    const QByteArray xml = DeclarationXml(data).build(may, QDate(2026, 1, 15));
    // The exact prefix pins the XML declaration, the line break and the namespace declarations on
    // the root.
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<HSoThueDTu xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "xmlns=\"http://kekhaithue.gdt.gov.vn/TKhaiThue\">"));
    const QList<Element> all = elements(xml);
    // Every element, not only the root, must be in the declared default namespace.
    for (const Element& e : all)
        ASSERT_EQ(e.ns, QLatin1String(DeclarationXml::nameSpace)) << qPrintable(e.path);

    const struct {
        const char* tail;
        const char* text;
    } fields[] = {
        {"kyKKhai", "2/2025"},         {"kyKKhaiTuNgay", "01/04/2025"},   {"kyKKhaiDenNgay", "30/06/2025"},
        {"kyKKhaiTuThang", "04/2025"}, {"kyKKhaiDenThang", "06/2025"},    {"ngayLapTKhai", "2026-01-15"},
        {"ngayKy", "2026-01-15"},      {"maTKhai", "473"},                {"pbanTKhaiXML", "2.8.3"},
        {"maCQTNoiNop", "46101"},      {"dchiNNT", "5 Lê Lợi ,Phú Hội"},  {"ct05", "Hàng & Quà <Tết>"},
        {"Header/ct09", "25.5"},       {"ct09a", "true"},                 {"Header/ct10", "3"},
        {"hkdcnkdnopkekhai", "true"},  {"hkdcnkdnopthuekhoan", "false"},  {"ct08a", "false"},
        {"ct12a_tdtt", "false"},       {"ct12e_kdbiengioi", "false"},     {"nganhNgheKD", "4711"},
        {"ct18d_ten", "Hộ chiếu"},     {"ct18c_2_noiCap_loai", "01"},     {"ct18k", "0"},
    };
    for (const auto& f : fields)
        EXPECT_EQ(at(all, QLatin1String(f.tail)), QString::fromUtf8(f.text)) << f.tail;
    // The raw bytes show the escaping; `at` above saw the same name unescaped after parsing.
    EXPECT_TRUE(xml.contains("<ct05>Hàng &amp; Quà &lt;Tết&gt;</ct05>"));

    EXPECT_EQ(children(all, QStringLiteral("HSoThueDTu/HSoKhaiThue")), (QStringList{"TTinChung", "CTieuTKhaiChinh", "PLuc"}));
    EXPECT_EQ(children(all, main + QStringLiteral("CTieuTKhaiChinh")),
              (QStringList{"Header", "KKThueGTGT_TNCN", "KKhaiThueTTDB", "KKhaiTBVMT_TN"}));
    EXPECT_EQ(children(all, main + QStringLiteral("TTinChung/TTinTKhaiThue/TKhaiThue")),
              (QStringList{"maTKhai", "tenTKhai", "moTaBMau", "pbanTKhaiXML", "loaiTKhai", "soLan", "KyKKhaiThue", "maCQTNoiNop",
                           "tenCQTNoiNop", "ngayLapTKhai", "GiaHan", "nguoiKy", "ngayKy", "nganhNgheKD"}));
    // Only the last segment of each nil path is kept; the list gives both which elements are nil
    // and their order.
    QStringList nils;
    for (const Element& e : all)
        if (e.nil)
            nils << e.path.section(u'/', -1);
    EXPECT_EQ(nils, (QStringList{"ct17_ngay", "ct18a_ngaySinh", "ct18c_1_ngayCap", "ct18d_1_ngayCap", "ct18dd_1_ngayCap", "ct18e_1_ngayCap",
                                 "ct18f_1_ngayCap", "ct18i_ngayCap", "ct23"}));

    // Every business line in its own column, the total in ct32.
    const struct {
        const char* group;
        const char* cells[5];
    } declared[] = {
        {"DoanhThuThueGTGT", {"2000000", "1000000", "300000", "50000", "3350000"}},
        {"SoThueGTGT", {"20000", "50000", "9000", "1000", "80000"}},
        {"DoanhThuThueTNCN", {"2000000", "1000000", "300000", "50000", "3350000"}},
        {"SoThueTNCN", {"10000", "20000", "4500", "500", "35000"}},
    };
    for (const auto& g : declared)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(at(all, QStringLiteral("KKThueGTGT_TNCN/%1/ct%2").arg(QLatin1String(g.group)).arg(28 + i)), QLatin1String(g.cells[i]))
                << g.group << " ct" << 28 + i;

    // Appendix rows in product-name order, numbered from 1, and their totals.
    QStringList ids, names;
    // Each appendix row's id comes from its CTietHKDCNKD element, and its name from that row's
    // ct06 child.
    for (const Element& e : all)
        if (e.path == rows + QStringLiteral("/CTietHKDCNKD"))
            ids << e.id;
        else if (e.path == rows + QStringLiteral("/CTietHKDCNKD/ct06"))
            names << e.text;
    EXPECT_EQ(ids, (QStringList{"ID_1", "ID_2", "ID_3", "ID_4"}));
    EXPECT_EQ(names, (QStringList{"Bánh", "Cho thuê", "Sửa xe", "Trà"}));
    // The four sales total 3350000, and bought at half that comes to 1675000.
    EXPECT_EQ(at(all, rows + QStringLiteral("/ct19")), QStringLiteral("1675000"));  // two of each bought at half its sale
    // 0.5 of 2 bought units is a quarter of the cost: 1675000 / 4 = 418750.
    EXPECT_EQ(at(all, rows + QStringLiteral("/ct23")), QStringLiteral("418750"));   // half a unit of each left
    // The first four children are the four rows; the totals follow them in this order.
    EXPECT_EQ(children(all, rows).mid(4), (QStringList{"ct16", "ct17", "ct18", "ct19", "ct20", "ct21", "ct22", "ct23"}));
    EXPECT_EQ(at(all, rows + QStringLiteral("/ct18")), QStringLiteral("8"));   // two of each of four bought
    EXPECT_EQ(at(all, rows + QStringLiteral("/ct22")), QStringLiteral("2"));   // half a unit of each left
    // Every row's ct14 must be "0.5", which checks that the fraction is written with a '.'
    // whatever the locale.
    for (const Element& e : all)
        if (e.path == rows + QStringLiteral("/CTietHKDCNKD/ct14")) {
            EXPECT_EQ(e.text, QStringLiteral("0.5"));  // "." before decimals
        }

    // ct31 is the sum of this run's costs, however often the export runs.
    for (int run = 0; run < 2; ++run) {
        // The file is built afresh on each pass; the costs staying at 7000 on the second pass
        // shows that an export does not add to what it reads.
        const QList<Element> again = elements(DeclarationXml(data).build(may, QDate(2026, 1, 15)));
        for (int i = 24; i <= 30; ++i)
            EXPECT_EQ(at(again, costs + QStringLiteral("ct%1").arg(i)), QStringLiteral("1000"));
        EXPECT_EQ(at(again, costs + QStringLiteral("ct31")), QStringLiteral("7000"));
    }

    // The agent block is absent while the settings name no agent.
    EXPECT_TRUE(children(all, main + QStringLiteral("TTinChung/TTinTKhaiThue")).indexOf(QStringLiteral("DLyThue")) < 0);  // no agent

    // Setting ThueMB to 0 turns ct09a to "false", and filling in the three agent fields makes the
    // DLyThue block appear.
    data.exec(QStringLiteral("update TblSettings set ThueMB = 0, TenDLThue = 'Đại lý thuế Minh Long', MSTDLTHUE = '3300111222', "
                             "SoHDDLT = '12/HĐ-2025'"));
    data.reloadSettings();
    // build with only a period also works; the agent's figures do not depend on the date.
    const QList<Element> withAgent = elements(DeclarationXml(data).build(may));
    EXPECT_EQ(at(withAgent, QStringLiteral("ct09a")), QStringLiteral("false"));
    EXPECT_EQ(at(withAgent, QStringLiteral("DLyThue/tenDLyThue")), QStringLiteral("Đại lý thuế Minh Long"));
    EXPECT_EQ(at(withAgent, QStringLiteral("DLyThue/mstDLyThue")), QStringLiteral("3300111222"));
    EXPECT_EQ(at(withAgent, QStringLiteral("DLyThue/soHDongDLyThue")), QStringLiteral("12/HĐ-2025"));
}

// On an empty database the appendix has only its totals and no row elements, and every total, cost
// and ct32 is written as "0" rather than left out.
TEST(DeclarationXml, QuarterWithoutMovements)
{
    TestDb db;
    Tdata& data = db.data();
    const QList<Element> all = elements(DeclarationXml(data).build(Period::quarter(2025, 3)));
    EXPECT_EQ(children(all, rows), (QStringList{"ct16", "ct17", "ct18", "ct19", "ct20", "ct21", "ct22", "ct23"}));
    for (const char* cell : {"ct16", "ct17", "ct18", "ct19", "ct20", "ct21", "ct22", "ct23"})
        EXPECT_EQ(at(all, rows + u'/' + QLatin1String(cell)), QStringLiteral("0"));
    for (int i = 24; i <= 31; ++i)
        EXPECT_EQ(at(all, costs + QStringLiteral("ct%1").arg(i)), QStringLiteral("0"));
    EXPECT_EQ(at(all, QStringLiteral("DoanhThuThueGTGT/ct32")), QStringLiteral("0"));
}

// Covers refusals for a year period and for a malformed tax code, and where write() puts the file
// and how it fails.
TEST(DeclarationXml, WhereTheFileGoes)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("update TblSettings set MaSoThue = '3301234568', NguoiNopThue = 'Nguyễn Thị Lan', Address = '5 Lê Lợi'"));
    data.reloadSettings();
    // In this setup a year period is refused, and the message is the one expected for a quarterly
    // export.
    EXPECT_EQ(refusalOf([&] { DeclarationXml(data).build(Period::year(2025)); }),
              QStringLiteral("Chưa có số liệu báo cáo thuế của Quý để xuất ra file XML"));
    // A code stored before codes were checked, and wrong, goes into no file and onto no form.
    data.exec(QStringLiteral("update TblSettings set MaSoThue = '12345'"));
    data.reloadSettings();
    // checkRequired quotes the bad code in its refusal.
    EXPECT_TRUE(refusalOf([&] { DeclarationXml(data).checkRequired(); }).contains(QStringLiteral("\"12345\" không hợp lệ")));
    rpt::Report form;
    form.addSettings(data);
    const rpt::Dataset* header = form.dataset(QStringLiteral("frxDB_Settings"));
    // The settings dataset given to the printed form carries an empty MaSoThue rather than the
    // malformed value.
    EXPECT_TRUE(header->rows.first()[header->column(QStringLiteral("MaSoThue"))].toString().isEmpty());
    // The valid code is restored so that the writes below are accepted.
    data.exec(QStringLiteral("update TblSettings set MaSoThue = '3301234568'"));
    data.reloadSettings();

    QTemporaryDir dir;
    // A folder given with or without its closing separator; an older file is replaced.
    QFile old(dir.filePath(QStringLiteral("BCT_4_2025.XML")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The folder is tried with and without a trailing '/'. Canonical paths are compared so that a
    // doubled separator does not cause a mismatch.
    for (const QString& folder : {dir.path(), dir.path() + u'/'}) {
        const QString path = DeclarationXml(data).write(Period::quarter(2025, 4), folder, QDate(2026, 1, 15));
        EXPECT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(dir.filePath(QStringLiteral("BCT_4_2025.XML"))).canonicalFilePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file read back is a full declaration for quarter 4, not the "old" contents.
        EXPECT_EQ(at(elements(f.readAll()), QStringLiteral("kyKKhai")), QStringLiteral("4/2025"));
    }
    const QString missing = dir.filePath(QStringLiteral("không có"));
    // write to a folder that does not exist must throw DataError; if it returns normally, the test
    // fails explicitly.
    try {
        DeclarationXml(data).write(Period::quarter(2025, 4), missing);
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const DataError& e) {
        // The message must hold the folder in native separators after the quoted prefix, so a user
        // sees the path in their platform's form.
        EXPECT_TRUE(e.text().contains(QStringLiteral("thư mục \"") + QDir::toNativeSeparators(missing))) << qPrintable(e.text());
    }
    // The failed write must not create the folder.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// The element paths the tax authority's 2.8.3 viewer reads for the appendix 01-2/BK-HĐKD
// and for the header it shares with the declaration: each is in the exported file.
TEST(DeclarationXml, EveryPathTheViewerReadsIsWritten)
{
    TestDb db;
    Tdata& data = db.data();
    quarterWithEverything(data);
    // Agent settings are filled in so that the DLyThue paths below are written.
    data.exec(QStringLiteral("update TblSettings set TenDLThue = 'Đại lý', MSTDLTHUE = '3300111222', SoHDDLT = '12/HĐ'"));
    data.reloadSettings();
    QSet<QString> written;
    // Only the set of paths matters here, not their order, text or count.
    for (const Element& e : elements(DeclarationXml(data).build(Period::month(2025, 5), QDate(2026, 1, 15))))
        written << e.path;
    const QString info = QStringLiteral("HSoThueDTu/HSoKhaiThue/TTinChung/TTinTKhaiThue/");
    const QString appendix = QStringLiteral("HSoThueDTu/HSoKhaiThue/PLuc/PLuc_01_2_BK_HDKD/");
    QStringList read;
    for (const char* p : {"TKhaiThue/tenTKhai", "TKhaiThue/loaiTKhai", "TKhaiThue/soLan", "TKhaiThue/KyKKhaiThue/kyKKhai",
                          "TKhaiThue/KyKKhaiThue/kieuKy", "TKhaiThue/KyKKhaiThue/kyKKhaiTuNgay", "TKhaiThue/KyKKhaiThue/kyKKhaiDenNgay",
                          "NNT/tenNNT", "NNT/mst", "NNT/dchiNNT", "NNT/tenHuyenNNT", "NNT/tenTinhNNT", "NNT/dthoaiNNT", "NNT/faxNNT",
                          "NNT/emailNNT", "DLyThue/tenDLyThue", "DLyThue/mstDLyThue", "DLyThue/dchiDLyThue", "DLyThue/tenHuyenDLyThue",
                          "DLyThue/tenTinhDLyThue", "DLyThue/dthoaiDLyThue", "DLyThue/faxDLyThue", "DLyThue/emailDLyThue",
                          "DLyThue/soHDongDLyThue", "DLyThue/ngayKyHDDLyThue"})
        read << info + QLatin1String(p);
    // Row cells are zero-padded to two digits, giving ct06 to ct15; cells from ct16 upward are
    // unpadded.
    for (int c = 6; c <= 15; ++c)
        read << appendix + QStringLiteral("VlieuDcuSPHH/BKeVLDCSPHH/CTietHKDCNKD/ct%1").arg(c, 2, 10, QChar(u'0'));
    for (int c = 16; c <= 23; ++c)
        read << appendix + QStringLiteral("VlieuDcuSPHH/BKeVLDCSPHH/ct%1").arg(c);
    for (int c = 24; c <= 31; ++c)
        read << appendix + QStringLiteral("ChiPhiQL/ct%1").arg(c);
    // The declaration itself: sections A, B and C.
    const QString main = QStringLiteral("HSoThueDTu/HSoKhaiThue/CTieuTKhaiChinh/");
    // Each of the four groups must hold cells ct28 to ct32.
    for (const char* group : {"DoanhThuThueGTGT", "SoThueGTGT", "DoanhThuThueTNCN", "SoThueTNCN"})
        for (int c = 28; c <= 32; ++c)
            read << main + QStringLiteral("KKThueGTGT_TNCN/%1/ct%2").arg(QLatin1String(group)).arg(c);
    read << main + QStringLiteral("KKhaiThueTTDB/tong_ct5") << main + QStringLiteral("KKhaiThueTTDB/tong_ct7");
    for (const char* p : {"ct2_ten", "ct3", "ct4", "ct5", "ct6", "ct7"})
        read << main + QStringLiteral("KKhaiThueTTDB/CTietKKhaiThueTTDB/") + QLatin1String(p);
    // The three environmental groups share the same row cell names, ct2_ten to ct8, and each has
    // its own row element and a tongCong total.
    for (const auto& [group, row] : {std::pair{"ThueTaiNguyen", "CTietThueTaiNguyen"}, std::pair{"ThueBVMT", "CTietThueBVMT"},
                                     std::pair{"PhiBVMT", "CTietPhiBVMT"}}) {
        const QString at = main + QStringLiteral("KKhaiTBVMT_TN/") + QLatin1String(group);
        read << at + QStringLiteral("/tongCong");
        for (const char* p : {"ct2_ten", "ct3", "ct4", "ct5", "ct6", "ct7", "ct8"})
            read << at + u'/' + QLatin1String(row) + u'/' + QLatin1String(p);
    }
    // One failure is reported per path that was not written.
    for (const QString& path : read)
        EXPECT_TRUE(written.contains(path)) << qPrintable(path);
}

namespace {
// Two locations (the head office and a market stall with its own warehouse), two groups of trades
// in the first quarter of 2026, an account and an e-wallet, stock carried from 2025 and a machine.
void firstQuarterOf2026(Tdata& data)
{
    // The settings give the tax office and ward codes and names that appear in the payment part of
    // the declaration.
    data.exec(QStringLiteral("update TblSettings set MaSoThue = '3301234568', NguoiNopThue = 'Lê Văn Tâm', Address = '5 Lê Lợi', "
                             "MA_CQT = '46101', TEN_CQT = 'Thuế cơ sở 1', MaPhuong = '19999', Phuong = 'Phú Hội'"));
    // The existing location becomes the head office, '00001'. A second location, '00002', is
    // inserted without a ward.
    data.exec(QStringLiteral("update TblDiaDiemKD set TenDiaDiem = 'Cửa hàng', MaDiaDiem = '00001', DiaChi = '5 Lê Lợi', XaPhuong = 'Phú Hội'"));
    data.exec(QStringLiteral("insert into TblDiaDiemKD (TenDiaDiem, MaDiaDiem, DiaChi) values ('Quầy chợ', '00002', 'Chợ Đông Ba')"));
    data.reloadSettings();
    const int stall = fixture::warehouse(data, QStringLiteral("Kho chợ"));
    // The new warehouse is tied to the most recently inserted location, which is the stall,
    // because max(DiaDiemKDID) picks it.
    data.exec(QStringLiteral("update TblDMKho set DiaDiemKDID = (select max(DiaDiemKDID) from TblDiaDiemKD) where ID_Kho = :K"), {stall});
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    const int repair = fixture::product(data, QStringLiteral("Sửa xe"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = 2 where ProductID = :P"), {repair});
    // Three sales of one unit each: rice from warehouse 1 in January, repairs in February and rice
    // from the stall in March, all in quarter 1 of 2026.
    fixture::delivery(data, QStringLiteral("Khách lẻ"), 1, rice, QDate(2026, 1, 15), 1, 400000000);
    fixture::delivery(data, QStringLiteral("Khách lẻ"), 1, repair, QDate(2026, 2, 15), 1, 50000000);
    fixture::delivery(data, QStringLiteral("Khách lẻ"), stall, rice, QDate(2026, 3, 15), 1, 150000000);
    // LoaiTK 1 and 2 give one bank account and one e-wallet, both listed on the account appendix.
    data.exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH, ChiNhanh, TenCTK, LoaiTK) values ('0161001234567', 'Vietcombank', 'Huế', "
                             "'Lê Văn Tâm', 1), ('0905123456', 'Ví MoMo', '', 'Lê Văn Tâm', 2)"));
    // Opening stock for quarter 1 of 2026: 120.5 kg of rice worth 2410000 in warehouse 1, and 10
    // kg worth 200000 at the stall.
    data.exec(QStringLiteral("insert into TblTonHangBD (Quy, Nam, ID_Kho, ProductID, ProductName, UnitName, SoluongBD, GiatriBD) "
                             "values (1, 2026, 1, :P, 'Gạo', 'kg', 120.5, 2410000), (1, 2026, :K, :P, 'Gạo', 'kg', 10, 200000)"),
              {rice, stall, rice});
    data.exec(QStringLiteral("insert into TblMayMocTB (TenMayMoc, Dvt, SoLuong, GiaTri) values ('Tủ mát', 'Cái', 1, 15000000)"));
}
}  // namespace

// The quarter as the viewer of the authority shows it: the figures computed by hand at the paths
// its stylesheets read, the appendices with the first quarter only.
TEST(Declaration2026Xml, TheQuarterAsTheViewerReadsIt)
{
    TestDb db;
    Tdata& data = db.data();
    firstQuarterOf2026(data);
    // A month period, February, is exported as its quarter: kieuKy "Q" and kyKKhai "1/2026".
    const QList<Element> all = elements(DeclarationXml(data).build(Period::month(2026, 2), QDate(2026, 4, 20)));
    const QString info = QStringLiteral("HSoThueDTu/HSoKhaiThue/TTinChung/TTinTKhaiThue/TKhaiThue/");
    EXPECT_EQ(at(all, info + QStringLiteral("maTKhai")), QStringLiteral("1240"));
    EXPECT_EQ(at(all, info + QStringLiteral("pbanTKhaiXML")), QStringLiteral("2.8.9"));
    EXPECT_EQ(at(all, info + QStringLiteral("KyKKhaiThue/kieuKy")), QStringLiteral("Q"));
    EXPECT_EQ(at(all, info + QStringLiteral("KyKKhaiThue/kyKKhai")), QStringLiteral("1/2026"));

    const QString a = QStringLiteral("HSoThueDTu/HSoKhaiThue/CTieuTKhaiChinh/");
    EXPECT_EQ(at(all, a + QStringLiteral("Header/nopThueTNCNDoanhThu")), QStringLiteral("true"));
    // Head office: rice 400 000 000 (VAT 1 %, all deducted), repairs 50 000 000 (VAT 5 %, all
    // deducted); the stall: rice 150 000 000 with the last 50 000 000 of the deduction, PIT
    // 0,5 % × 100 000 000.
    const QString loc = a + QStringLiteral("KhaiThueGTGTTNCN/KinhDoanhDiaDiemCoDinh/DoanhThuThueGTGTTNCN");
    // Only the elements under the location groups that have text are collected, with names ending
    // in truSoChinh or ma_diaDiemKD or holding "/ct", as name=value pairs in document order. This
    // gives each location's flag, code and line cells in turn.
    QStringList seen;
    for (const Element& e : all)
        if (e.path.startsWith(loc + u'/') && !e.text.isEmpty() &&
            (e.path.endsWith(QLatin1String("truSoChinh")) || e.path.endsWith(QLatin1String("ma_diaDiemKD")) || e.path.contains(QLatin1String("/ct"))))
            seen << e.path.section(u'/', -1) + u'=' + e.text;
    EXPECT_EQ(seen, QStringList({"truSoChinh=true", "ma_diaDiemKD=00001", "ct09_ma=1", "ct09_ten=Phân phối, cung cấp hàng hóa", "ct11=400000000",
                                 "ct12_soThue=4000000", "ct13=400000000", "ct14=400000000", "ct15_soThue=0", "ct09_ma=2",
                                 "ct09_ten=Dịch vụ, xây dựng không bao thầu nguyên vật liệu", "ct11=50000000", "ct12_soThue=2500000",
                                 "ct13=50000000", "ct14=50000000", "ct15_soThue=0", "truSoChinh=false", "ma_diaDiemKD=00002", "ct09_ma=1",
                                 "ct09_ten=Phân phối, cung cấp hàng hóa", "ct11=150000000", "ct12_soThue=1500000", "ct13=150000000",
                                 "ct14=50000000", "ct15_soThue=500000"}));
    // tongCT11 is 400000000 + 50000000 + 150000000; tongCT12 is 4000000 + 2500000 + 1500000;
    // tongCT14 is 400000000 + 50000000 + 50000000; tongCT15 is the stall's 500000.
    const QString totals = a + QStringLiteral("KhaiThueGTGTTNCN/");
    const struct {
        const char* path;
        const char* value;
    } expected[] = {{"TongCongCT16/tongCT11", "600000000"},       {"TongCongCT16/tongCT12", "8000000"},  {"TongCongCT16/tongCT14", "500000000"},
                    {"TongCongCT16/tongCT15", "500000"},          {"SoThueConPhaiNopCT18/soThueGTGT_ct12", "8000000"},
                    {"SoThueConPhaiNopCT18/soThueTNCN_ct15", "500000"}};
    for (const auto& e : expected)
        EXPECT_EQ(at(all, totals + QLatin1String(e.path)), QLatin1String(e.value)) << e.path;
    EXPECT_EQ(at(all, a + QStringLiteral("soTienTruKyTiep")), QStringLiteral("0"));
    // tongTienCT44 is 8000000 of VAT plus 500000 of PIT.
    EXPECT_EQ(at(all, a + QStringLiteral("HoTroThongTinNopThue/tongTienCT44")), QStringLiteral("8500000"));

    // 01/BK-STK: the account and the e-wallet; 01/BK-HTK: rice in both warehouses and the machine.
    const QString stk = QStringLiteral("HSoThueDTu/HSoKhaiThue/PLuc/PLuc_01_BK_STK/CTietSTK/ct06");
    // Both accounts are listed in insertion order, one CTietSTK row each.
    QStringList accounts;
    for (const Element& e : all)
        if (e.path == stk)
            accounts << e.text;
    EXPECT_EQ(accounts, QStringList({"0161001234567", "0905123456"}));
    const QString htk = QStringLiteral("HSoThueDTu/HSoKhaiThue/PLuc/PLuc_01_BK_HTK/");
    // Rice from both warehouses is merged into one row: 120.5 + 10 = 130.5 kg, worth 2410000 +
    // 200000 = 2610000. ct13 adds the machine: 2610000 + 15000000 = 17610000.
    EXPECT_EQ(at(all, htk + QStringLiteral("HHoaSPhamTonKho/CTietHHoaSPham/ct06")), QStringLiteral("130.5"));
    EXPECT_EQ(at(all, htk + QStringLiteral("HHoaSPhamTonKho/ct09")), QStringLiteral("2610000"));
    EXPECT_EQ(at(all, htk + QStringLiteral("ct13")), QStringLiteral("17610000"));

    // Every element path the 2.8.9 stylesheets of 01/CNKD, 01/BK-STK and 01/BK-HTK read.
    QSet<QString> written;
    // The set is built from the same build as above, so every check below refers to that file.
    for (const Element& e : all)
        written << e.path;
    QStringList read;
    for (const char* p : {"TTinChung/TTinTKhaiThue/TKhaiThue/loaiTKhai", "TTinChung/TTinTKhaiThue/TKhaiThue/soLan",
                          "TTinChung/TTinTKhaiThue/TKhaiThue/ngayKy", "TTinChung/TTinTKhaiThue/TKhaiThue/nguoiKy",
                          "TTinChung/TTinTKhaiThue/TKhaiThue/KyKKhaiThue/kyKKhaiTuNgay", "TTinChung/TTinTKhaiThue/TKhaiThue/KyKKhaiThue/kyKKhaiDenNgay",
                          "TTinChung/TTinTKhaiThue/NNT/tenNNT", "TTinChung/TTinTKhaiThue/NNT/mst"})
        read << QStringLiteral("HSoThueDTu/HSoKhaiThue/") + QLatin1String(p);
    for (const char* p : {"nopThueTNCNDoanhThu", "nopThueTNCNThunhapTinhThue", "hoatDongTMDT", "hoatDongKhac", "hoatDongLPS",
                          "ToChucNopThueThay/ct7_ten", "ToChucNopThueThay/ct7_1_ma", "ToChucNopThueThay/ct7_2_so", "ToChucNopThueThay/ct7_2_ngay"})
        read << a + QStringLiteral("Header/") + QLatin1String(p);
    for (const char* p : {"truSoChinh", "ma_diaDiemKD", "ten_diaDiemKD", "diaChi_diaDiemKD/diaChi", "diaChi_diaDiemKD/ten_xaPhuong",
                          "diaChi_diaDiemKD/ten_tinh", "CTietDoanhThu/ct09_ten", "CTietDoanhThu/ct10", "CTietDoanhThu/ct11",
                          "CTietDoanhThu/ct12_soThue", "CTietDoanhThu/ct13", "CTietDoanhThu/ct14", "CTietDoanhThu/ct15_soThue"})
        read << loc + u'/' + QLatin1String(p);
    for (const char* p : {"TongCongCT16/tongCT11", "TongCongCT16/tongCT12", "TongCongCT16/tongCT13", "TongCongCT16/tongCT14",
                          "TongCongCT16/tongCT15", "SoThueMienCT17/soThueDuocMienCT12", "SoThueMienCT17/soThueDuocMienCT15",
                          "SoThueConPhaiNopCT18/soThueGTGT_ct12", "SoThueConPhaiNopCT18/soThueTNCN_ct15"})
        read << totals + QLatin1String(p);
    for (const char* p : {"KKhaiThueTTDB/TongCongCT20/tongCT5", "KKhaiThueTTDB/TongCongCT20/tongCT7", "KKhaiThueTTDB/soThueMienCT21",
                          "KKhaiThueTTDB/soThueConPhaiNopCT22", "KKhaiTaiNguyen/ThueTaiNguyen/tongCongCT24", "KKhaiTaiNguyen/ThueTaiNguyen/soThueMienCT25",
                          "KKhaiTaiNguyen/ThueTaiNguyen/soThueConPhaiNopCT26", "KKhaiTaiNguyen/ThueBVMT/tongCongCT28",
                          "KKhaiTaiNguyen/ThueBVMT/soThueMienCT29", "KKhaiTaiNguyen/ThueBVMT/soThueConPhaiNopCT30",
                          "KKhaiTaiNguyen/PhiBVMT/tongCongCT32", "KKhaiTaiNguyen/PhiBVMT/soThueMienCT33", "KKhaiTaiNguyen/PhiBVMT/soThueConPhaiNopCT34",
                          "HoTroThongTinNopThue/tongTienCT44", "soTienTruKyTiep"})
        read << a + QLatin1String(p);
    for (const char* p : {"ct36_ma", "ct37", "ct38", "ct39_ma", "ct40_ma", "ct41_maDBHC", "ct41_tenDBHC", "ct42_maCQThu", "ct42_tenCQThu",
                          "ct43_maCQThue", "ct43_tenCQThue", "ct44"})
        read << a + QStringLiteral("HoTroThongTinNopThue/ChiTietThongTinNopTHue/") + QLatin1String(p);
    for (const char* p : {"ct04_ten", "ct05_ma", "ct06", "ct07", "ct08_ten", "ct09_ten"})
        read << QStringLiteral("HSoThueDTu/HSoKhaiThue/PLuc/PLuc_01_BK_STK/CTietSTK/") + QLatin1String(p);
    for (const char* p : {"HHoaSPhamTonKho/CTietHHoaSPham/ct04", "HHoaSPhamTonKho/CTietHHoaSPham/ct05", "HHoaSPhamTonKho/CTietHHoaSPham/ct06",
                          "HHoaSPhamTonKho/CTietHHoaSPham/ct07", "HHoaSPhamTonKho/ct08", "HHoaSPhamTonKho/ct09",
                          "MayMocThietBi/CTietMayMocThietBi/ct04", "MayMocThietBi/CTietMayMocThietBi/ct05", "MayMocThietBi/CTietMayMocThietBi/ct06",
                          "MayMocThietBi/CTietMayMocThietBi/ct07", "MayMocThietBi/ct10", "MayMocThietBi/ct11", "ct12", "ct13"})
        read << htk + QLatin1String(p);
    for (const QString& path : read)
        EXPECT_TRUE(written.contains(path)) << qPrintable(path);

    // `check` finds the form's totals in their rows, [18] = [16] − [17], the revenue books and the
    // printed form in the file.
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    const QList<Checks::Identity> checks = Checks(data).run(Period::quarter(2026, 1));
    // Exactly three identities named "Tờ khai [1…" must be produced, and every identity must hold.
    EXPECT_EQ(std::count_if(checks.cbegin(), checks.cend(), [](const Checks::Identity& i) { return i.name.startsWith(QStringLiteral("Tờ khai [1")); }), 3);
    EXPECT_TRUE(Checks::allHold(checks)) << qPrintable(Checks::text(checks));
    // A file changed by hand in one row: the check names the row and the column.
    QByteArray changed = DeclarationXml(data).build(Period::quarter(2026, 1), QDate(2026, 4, 20));
    // The replace depends on the exact serialization of that element, with no attributes or
    // whitespace. Only the repairs row carries 2500000, so a single cell changes.
    changed.replace("<ct12_soThue>2500000</ct12_soThue>", "<ct12_soThue>2500001</ct12_soThue>");
    // The checks run against the changed bytes rather than a fresh build and must report row 1.2,
    // column [12] and the difference of 1.
    const QString said = Checks::text(Checks(data).run(Period::quarter(2026, 1), changed));
    EXPECT_TRUE(said.contains(QStringLiteral("dòng 1.2 cột [12]: lệch 1 (2.500.001 và 2.500.000)"))) << qPrintable(said);

    // The second quarter carries no stock list.
    const QByteArray second = DeclarationXml(data).build(Period::quarter(2026, 2), QDate(2026, 7, 20));
    // The second quarter's file omits the stock appendix but keeps the account appendix.
    EXPECT_FALSE(second.contains("PLuc_01_BK_HTK"));
    EXPECT_TRUE(second.contains("PLuc_01_BK_STK"));
}

// The year of a household taxed on income as 02/CNKD: revenue, costs (goods sold at their
// carried value and the cost book), income, the rate of its revenue, the PIT.
TEST(Declaration2026Xml, TheYearOnIncome)
{
    TestDb db;
    Tdata& data = db.data();
    firstQuarterOf2026(data);
    // With the default settings the year is refused. Once ThueTNCNTheo is 2, the same period is
    // accepted.
    EXPECT_FALSE(refusalOf([&] { DeclarationXml(data).build(Period::year(2026)); }).isEmpty());  // taxed on revenue
    data.exec(QStringLiteral("update TblSettings set ThueTNCNTheo = 2"));
    data.reloadSettings();
    // A 10000000 voucher in May with reason 5 is added to the year's costs.
    const int v = fixture::voucher(data, false, QDateTime(QDate(2026, 5, 2), QTime(9, 0)), 10000000);
    data.exec(QStringLiteral("update TblChi set ID_ThuChi = 5 where ID_CHI = :I"), {v});  // rent, a cost of the cost book
    const QList<Element> all = elements(DeclarationXml(data).build(Period::year(2026), QDate(2027, 3, 1)));
    EXPECT_EQ(at(all, QStringLiteral("TTinChung/TTinTKhaiThue/TKhaiThue/maTKhai")), QStringLiteral("1244"));
    EXPECT_EQ(at(all, QStringLiteral("KyKKhaiThue/kieuKy")), QStringLiteral("Y"));
    EXPECT_EQ(at(all, QStringLiteral("KyKKhaiThue/kyKKhai")), QStringLiteral("2026"));
    // The rice sold (one unit from each warehouse) leaves at the average of its warehouse:
    // 2 410 000 / 120,5 = 20 000 and 200 000 / 10 = 20 000; the repair carries no stock.
    const QString k = QStringLiteral("KeKhaiTTTinhThue/");
    // ct12 is 10000000 of rent plus 2 × 20000 for the two rice units sold, which gives 10040000.
    // ct13 is 600000000 − 10040000 = 589960000. ct15 is 15% of that, 88494000, and the same amount
    // is due in ct17.
    const struct {
        const char* cell;
        const char* value;
    } expected[] = {{"ct11", "600000000"}, {"ct12", "10040000"}, {"ct13", "589960000"}, {"ct14", "15"},
                    {"ct15", "88494000"},  {"ct17", "88494000"}, {"ct18", "0"}};
    for (const auto& e : expected)
        EXPECT_EQ(at(all, k + QLatin1String(e.cell)), QLatin1String(e.value)) << e.cell;
    // The payment deadline is 30 April of the year after the period, and the total to pay equals
    // ct17.
    EXPECT_EQ(at(all, QStringLiteral("HoTroThongTinNopThue/ChiTietThongTinNopTHue/hanNopThue")), QStringLiteral("2027-04-30"));
    EXPECT_EQ(at(all, QStringLiteral("HoTroThongTinNopThue/tong_sotien")), QStringLiteral("88494000"));
    for (const char* p : {"DeNghiXuLyKhoanNopThua/thueTNCNDeNghiHT", "DeNghiXuLyKhoanNopThua/DeNghiBuTru/deNghiBuTruKyKhac",
                          "DeNghiXuLyKhoanNopThua/HinhThucHoanTra/chuyenKhoan", "DeNghiXuLyKhoanNopThua/HinhThucHoanTra/tienMat",
                          "KeKhaiTTTinhThue/ct11a", "KeKhaiTTTinhThue/ct16", "Header/ct06", "Header/ct07", "Header/ct08"}) {
        // These elements only have to exist; their text, if any, is not checked.
        bool found = false;
        for (const Element& e : all)
            found = found || e.path == QStringLiteral("HSoThueDTu/HSoKhaiThue/CTieuTKhaiChinh/") + QLatin1String(p);
        EXPECT_TRUE(found) << p;
    }
}
