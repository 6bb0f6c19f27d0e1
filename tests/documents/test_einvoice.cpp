// Suppliers' e-invoices read as untrusted input, and the receipt lines they make. The
// invoice files are written here, small, for these tests.
#include "EInvoice.h"
#include "EInvoiceImport.h"
#include "Fixtures.h"
#include "RefusalOf.h"
#include "TestDb.h"
#include "Zip.h"
#include "Report.h"
#include "RenderedReport.h"

#include <QFile>
#include <QTemporaryDir>
#include "PurchaseDocument.h"
#include "Formats.h"
#include "Tdata.h"
#include "Transaction.h"
#include "Vouchers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace einvoice;

namespace {
// An invoice with the given TTChung extras, lines and totals.
QByteArray invoice(const QString& common, const QString& lines, const QString& totals, const QString& tail = QString())
{
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<HDon><DLHDon Id="data">
<TTChung><PBan>2.0.1</PBan><THDon>Hóa đơn giá trị gia tăng</THDon><KHMSHDon>1</KHMSHDon><KHHDon>C25TAA</KHHDon>
<SHDon>123</SHDon><NLap>2025-05-14</NLap>%1</TTChung>
<NDHDon>
<NBan><Ten>Công ty TNHH Gạo Ngon</Ten><MST>0312345678</MST><DChi>12 Lê Lợi, Huế</DChi><SDThoai>0234 3822</SDThoai>
<STKNHang>0071000999</STKNHang><TNHang>Vietcombank</TNHang></NBan>
<NMua><Ten>Tạp hóa Minh Anh</Ten><MST>3300123456</MST><DChi>Chợ Đông Ba</DChi></NMua>
<DSHHDVu>%2</DSHHDVu>
<TToan>%3</TToan>
</NDHDon></DLHDon>%4</HDon>)")
        .arg(common, lines, totals, tail)
        .toUtf8();
}

QString line(int kind, const QString& code, const QString& name, const QString& qty, const QString& price, const QString& amount,
             const QString& rate = QString())
{
    return QStringLiteral("<HHDVu><TChat>%1</TChat><MHHDVu>%2</MHHDVu><THHDVu>%3</THHDVu><DVTinh>Bao</DVTinh>"
                          "<SLuong>%4</SLuong><DGia>%5</DGia><ThTien>%6</ThTien>%7</HHDVu>")
        .arg(kind)
        .arg(code, name, qty, price, amount, rate.isEmpty() ? QString() : QStringLiteral("<TSuat>%1</TSuat>").arg(rate));
}

QString totals(const QString& before, const QString& vat, const QString& payable, const QString& discount = QStringLiteral("0"))
{
    return QStringLiteral("<TgTCThue>%1</TgTCThue><TgTThue>%2</TgTThue><TTCKTMai>%3</TTCKTMai><TgTTTBSo>%4</TgTTTBSo>")
        .arg(before, vat, discount, payable);
}

double sumStock(const QList<ReceiptLine>& lines)
{
    double s = 0;
    for (const ReceiptLine& l : lines)
        s += l.stockValue;
    return s;
}
}  // namespace

// Two rates and a trade discount: VAT kept apart per line, stock values carry their share of
// VAT and discount and add up to the payable amount to the đồng; the signature and the
// authority's code are seen.
TEST(EInvoice, VatInvoiceWithTwoRatesAndADiscount)
{
    const QByteArray xml = invoice(QStringLiteral("<DVTTe>VND</DVTTe><HTTToan>TM/CK</HTTToan>"),
                                   line(1, QStringLiteral("G25"), QStringLiteral("Gạo ST25"), QStringLiteral("10"),
                                        QStringLiteral("200000"), QStringLiteral("2000000"), QStringLiteral("5%")) +
                                       line(1, QStringLiteral("NM"), QStringLiteral("Nước mắm"), QStringLiteral("3"),
                                            QStringLiteral("33333.33"), QStringLiteral("100000"), QStringLiteral("10%")) +
                                       line(3, QString(), QStringLiteral("Chiết khấu thương mại"), QString(), QString(),
                                            QStringLiteral("100000"), QStringLiteral("5%")) +
                                       line(4, QString(), QStringLiteral("Giao tại kho"), QString(), QString(), QString()),
                                   totals(QStringLiteral("2000000"), QStringLiteral("105000"), QStringLiteral("2105000"),
                                          QStringLiteral("100000")),
                                   QStringLiteral("<MCCQT>00ABCDEF1234</MCCQT><DSCKS><NBan><Signature>xyz</Signature></NBan></DSCKS>"));
    const Invoice inv = read(xml);
    EXPECT_EQ(inv.reference(), QStringLiteral("1C25TAA số 123"));
    EXPECT_EQ(inv.date, QDate(2025, 5, 14));
    EXPECT_EQ(inv.seller.taxCode, QStringLiteral("0312345678"));
    EXPECT_EQ(inv.seller.bank, QStringLiteral("Vietcombank"));
    EXPECT_EQ(inv.buyer.taxCode, QStringLiteral("3300123456"));
    EXPECT_EQ(inv.authorityCode, QStringLiteral("00ABCDEF1234"));
    EXPECT_TRUE(inv.sellerSigned);
    ASSERT_EQ(inv.lines.size(), 4);

    const QList<ReceiptLine> lines = receiptLines(inv);
    ASSERT_EQ(lines.size(), 2);  // the discount on its rate's line, the note left out
    // The 5 % discount is the rice's: 2 000 000 − 100 000 at 5 % = 95 000; the fish sauce keeps
    // its 100 000 and 10 000.
    EXPECT_EQ(lines[0].discount, 100000.0);
    EXPECT_EQ(lines[0].vat, 95000.0);
    EXPECT_EQ(lines[1].discount, 0.0);
    EXPECT_EQ(lines[1].vat, 10000.0);
    EXPECT_EQ(sumStock(lines), 2105000.0);
    EXPECT_EQ(lines[0].stockValue, 1995000.0);
    EXPECT_EQ(lines[1].stockValue, 110000.0);
    EXPECT_EQ(lines[1].price, 33333.33);
}

// The invoice's own figures: a discount reduces its rate's lines only, the per-rate summary and a
// line's own VAT are taken as written, and figures that disagree are refused by name.
TEST(EInvoice, DiscountsAndVatAsTheInvoiceSaysThem)
{
    const QString summary = QStringLiteral("<THTTLTSuat><LTSuat><TSuat>5%</TSuat><ThTien>1500000</ThTien><TThue>75000</TThue></LTSuat>"
                                           "<LTSuat><TSuat>8%</TSuat><ThTien>800000</ThTien><TThue>64000</TThue></LTSuat></THTTLTSuat>");
    const QString goods = line(1, QStringLiteral("G"), QStringLiteral("Gạo"), QStringLiteral("10"), QStringLiteral("150000"),
                               QStringLiteral("1500000"), QStringLiteral("5%")) +
                          line(1, QStringLiteral("D"), QStringLiteral("Dầu ăn"), QStringLiteral("6"), QStringLiteral("150000"),
                               QStringLiteral("900000"), QStringLiteral("8%")) +
                          line(3, QString(), QStringLiteral("Chiết khấu"), QString(), QString(), QStringLiteral("100000"), QStringLiteral("8%"));
    const QList<ReceiptLine> lines =
        receiptLines(read(invoice(QString(), goods, summary + totals(QStringLiteral("2300000"), QStringLiteral("139000"), QStringLiteral("2439000"),
                                                                      QStringLiteral("100000")))));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].stockValue, 1575000.0);  // 1 500 000 + 75 000
    EXPECT_EQ(lines[1].stockValue, 864000.0);   // 900 000 − 100 000 + 64 000
    EXPECT_EQ(lines[1].vat, 64000.0);

    // A line's own VAT stands, a đồng off what the rate would give.
    QString own = line(1, QStringLiteral("M"), QStringLiteral("Máy xay"), QStringLiteral("1"), QStringLiteral("1131405"),
                       QStringLiteral("1131405"), QStringLiteral("10%"));
    own.replace(QStringLiteral("</HHDVu>"), QStringLiteral("<TThue>113140</TThue></HHDVu>"));
    const QList<ReceiptLine> mill =
        receiptLines(read(invoice(QString(), own, totals(QStringLiteral("1131405"), QStringLiteral("113140"), QStringLiteral("1244545")))));
    EXPECT_EQ(mill[0].vat, 113140.0);
    EXPECT_EQ(mill[0].stockValue, 1244545.0);

    // A discount of a rate no line has: shared over all, and said.
    QStringList warnings;
    const QString odd = line(1, QStringLiteral("G"), QStringLiteral("Gạo"), QStringLiteral("10"), QStringLiteral("100000"),
                             QStringLiteral("1000000"), QStringLiteral("5%")) +
                        line(3, QString(), QStringLiteral("Chiết khấu"), QString(), QString(), QStringLiteral("100000"), QStringLiteral("10%"));
    const QList<ReceiptLine> shared =
        receiptLines(read(invoice(QString(), odd, totals(QStringLiteral("900000"), QStringLiteral("45000"), QStringLiteral("945000")))), &warnings);
    EXPECT_EQ(shared[0].discount, 100000.0);
    EXPECT_EQ(warnings.size(), 1);

    // Figures that disagree: each refused by what disagrees.
    const QString rice = line(1, QStringLiteral("G"), QStringLiteral("Gạo"), QStringLiteral("10"), QStringLiteral("100000"),
                              QStringLiteral("1000000"), QStringLiteral("5%"));
    const struct {
        const char* what;
        QByteArray xml;
        const char* says;
    } refused[] = {
        {"payable ten times", invoice(QString(), rice, totals(QStringLiteral("1000000"), QStringLiteral("50000"), QStringLiteral("10500000"))),
         "tổng tiền thanh toán 10.500.000"},
        {"a tiny quantity", invoice(QString(), line(1, QStringLiteral("G"), QStringLiteral("Gạo"), QStringLiteral("1e-300"), QStringLiteral("1"),
                                                    QStringLiteral("2000000"), QStringLiteral("5%")),
                                    totals(QStringLiteral("2000000"), QStringLiteral("100000"), QStringLiteral("2100000"))),
         "không bằng thành tiền 2.000.000"},
        {"the VAT total", invoice(QString(), rice, totals(QStringLiteral("1000000"), QStringLiteral("80000"), QStringLiteral("1080000"))),
         "tiền thuế các dòng cộng lại 50.000"},
        {"a rate's summary", invoice(QString(), rice, QStringLiteral("<THTTLTSuat><LTSuat><TSuat>5%</TSuat><ThTien>900000</ThTien></LTSuat></THTTLTSuat>") +
                                                         totals(QStringLiteral("1000000"), QStringLiteral("50000"), QStringLiteral("1050000"))),
         "thuế suất 5%"},
    };
    for (const auto& r : refused)
        EXPECT_TRUE(refusalOf([&] { receiptLines(read(r.xml)); }).contains(QString::fromUtf8(r.says))) << r.what;
}

// A sales invoice has no VAT; a cash-register invoice has neither signature nor code; a
// promotion line enters at zero value; a foreign invoice is turned into đồng by its rate.
TEST(EInvoice, SalesPromotionAndForeignCurrency)
{
    const Invoice sales = read(invoice(QString(),
                                       line(1, QStringLiteral("B1"), QStringLiteral("Bánh quy"), QStringLiteral("5"),
                                            QStringLiteral("30000"), QStringLiteral("150000")) +
                                           line(2, QStringLiteral("B2"), QStringLiteral("Bánh tặng"), QStringLiteral("1"),
                                                QStringLiteral("0"), QStringLiteral("0")),
                                       totals(QStringLiteral("150000"), QStringLiteral("0"), QStringLiteral("150000")))
                                   .replace("<KHMSHDon>1</KHMSHDon>", "<KHMSHDon>2</KHMSHDon>"));
    EXPECT_TRUE(sales.salesInvoice());
    EXPECT_FALSE(sales.sellerSigned);
    EXPECT_TRUE(sales.authorityCode.isEmpty());
    const QList<ReceiptLine> lines = receiptLines(sales);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].stockValue, 150000.0);
    EXPECT_TRUE(lines[1].promotion);
    EXPECT_EQ(lines[1].stockValue, 0.0);
    EXPECT_EQ(lines[1].qty, 1.0);

    const Invoice usd = read(invoice(QStringLiteral("<DVTTe>USD</DVTTe><TGia>25000</TGia>"),
                                     line(1, QStringLiteral("M"), QStringLiteral("Máy hàn"), QStringLiteral("1"),
                                          QStringLiteral("100.5"), QStringLiteral("100.5"), QStringLiteral("10%")),
                                     totals(QStringLiteral("100.5"), QStringLiteral("10.05"), QStringLiteral("110.55"))));
    EXPECT_EQ(usd.payable, 2763750.0);
    EXPECT_EQ(sumStock(receiptLines(usd)), 2763750.0);
}

// Each bad file is refused with its reason; nothing is read from it.
TEST(EInvoice, RefusesWhatIsNotAnInvoice)
{
    const QString goods = line(1, QStringLiteral("G"), QStringLiteral("Gạo"), QStringLiteral("1"), QStringLiteral("100"),
                               QStringLiteral("100"), QStringLiteral("KCT"));
    const QString ok = totals(QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("100"));
    struct Case {
        const char* name;
        QByteArray xml;
        QString says;
    } cases[] = {
        {"other root", "<?xml version=\"1.0\"?><TKhai><DLTKhai/></TKhai>", QStringLiteral("thẻ gốc là <TKhai>")},
        {"no invoice data", "<HDon><DSCKS/></HDon>", QStringLiteral("không có phần dữ liệu hóa đơn")},
        {"broken", invoice(QString(), goods, ok).replace("</NDHDon>", ""), QStringLiteral("Tệp XML hỏng ở dòng 11: sai cú pháp XML")},
        {"cut short", invoice(QString(), goods, ok).left(300), QStringLiteral("tệp kết thúc giữa chừng")},
        {"billion laughs",
         "<?xml version=\"1.0\"?><!DOCTYPE HDon [<!ENTITY a \"ha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><HDon><DLHDon>&c;</DLHDon></HDon>",
         QStringLiteral("DTD")},
        {"foreign without rate", invoice(QStringLiteral("<DVTTe>USD</DVTTe>"), goods, ok), QStringLiteral("không ghi tỷ giá")},
        {"letters in a figure", invoice(QString(), goods, totals(QStringLiteral("1OO"), QStringLiteral("0"), QStringLiteral("100"))),
         QStringLiteral("\"1OO\" ở thẻ TgTCThue")},
        {"bad date", invoice(QString(), goods, ok).replace("2025-05-14", "14/05/2025"), QStringLiteral("Ngày lập hóa đơn")},
        {"the layout before 2022", "<HDon><DLHDon><TTChung><PBan>1.0.0</PBan><SoHoaDon>12</SoHoaDon></TTChung></DLHDon></HDon>",
         QStringLiteral("định dạng trước năm 2022 (phiên bản 1.0.0)")},
        {"a 2.x invoice without its number", invoice(QString(), goods, ok).replace("<SHDon>123</SHDon>", ""), QStringLiteral("thiếu số (SHDon)")},
        // Plausibility: what no real invoice holds.
        {"a date of 1999", invoice(QString(), goods, ok).replace("2025-05-14", "1999-05-14"), QStringLiteral("nằm ngoài các năm")},
        {"a date years ahead", invoice(QString(), goods, ok).replace("2025-05-14", "2099-05-14"), QStringLiteral("nằm ngoài các năm")},
        {"an unknown currency", invoice(QStringLiteral("<DVTTe>XYZ</DVTTe><TGia>1</TGia>"), goods, ok), QStringLiteral("Loại tiền \"XYZ\"")},
        {"a rate not the authority's", invoice(QString(), QString(goods).replace(QStringLiteral("KCT"), QStringLiteral("7%")), ok),
         QStringLiteral("Thuế suất \"7%\"")},
    };
    for (const Case& c : cases) {
        const QString said = refusalOf([&] { read(c.xml); });
        EXPECT_TRUE(said.contains(c.says)) << c.name << ": " << said.toStdString();
    }
    // Lines that do not add up to the totals would give the stock a wrong cost.
    const Invoice wrong = read(invoice(QString(), goods, totals(QStringLiteral("5000"), QStringLiteral("0"), QStringLiteral("5000"))));
    EXPECT_TRUE(refusalOf([&] { receiptLines(wrong); }).contains(QStringLiteral("cộng lại 100 đồng, khác tổng tiền trước thuế 5.000")));
}

TEST(EInvoice, VatRatesAsWritten)
{
    const struct {
        const char* rate;
        double fraction;
    } cases[] = {{"10%", 0.10}, {"8%", 0.08}, {"0%", 0}, {"KCT", 0}, {"KKKNT", 0}, {"KHAC:3.5%", 0.035}, {"", 0}, {"abc%", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vatFraction(QString::fromUtf8(c.rate)), c.fraction) << c.rate;
}

namespace {
QByteArray rice(const QString& number, const QString& code, const QString& name)
{
    return invoice(QString(),
                   line(1, code, name, QStringLiteral("10"), QStringLiteral("20000"), QStringLiteral("200000"), QStringLiteral("5%")),
                   totals(QStringLiteral("200000"), QStringLiteral("10000"), QStringLiteral("210000")),
                   QStringLiteral("<MCCQT>00AB</MCCQT>"))
        .replace("<SHDon>123</SHDon>", QStringLiteral("<SHDon>%1</SHDon>").arg(number).toUtf8());
}
// The household the test invoices are made out to.
Tdata& buyer(TestDb& db)
{
    db.data().exec(QStringLiteral("update TblSettings set MaSoThue = '3300123456'"));
    db.data().reloadSettings();
    return db.data();
}
int count(Tdata& data, const char* table) { return data.scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt(); }
}  // namespace

// One invoice, one receipt: the supplier created from the seller, products found or created,
// the item codes remembered for the next invoice, the invoice never imported twice.
TEST(EInvoiceImport, ReceiptSupplierProductsAndMemory)
{
    TestDb db;
    Tdata& data = buyer(db);
    data.exec(QStringLiteral("insert into TblCategory (CategoryName) values ('Gạo các loại')"));
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName, CategoryID, CategoryName) "
                             "values ('SP9', 'Gạo ST25', 'Bao', 1, 'Gạo các loại')"));
    EInvoiceImport imp(data);

    const EInvoiceImported first = imp.import(read(rice(QStringLiteral("1"), QStringLiteral("G25"), QStringLiteral("gao st25"))));
    // Numbered as the window numbers, with the current year, whatever the invoice's date.
    EXPECT_TRUE(first.number.startsWith(QStringLiteral("NKH-%1").arg(QDate::currentDate().year()))) << first.number.toStdString();
    EXPECT_EQ(fmt::dateFromDb(data.scalar(QStringLiteral("select PurchaseDate from TblPurchase where PONo = :N"), {first.number})).year(), 2025);
    EXPECT_TRUE(first.supplierCreated);
    EXPECT_TRUE(first.newProducts.isEmpty());  // found by name, diacritics optional
    EXPECT_EQ(first.total, 210000.0);
    const QSqlRecord h = PurchaseDocument(data).header(first.purchaseId);
    EXPECT_EQ(h.value(QStringLiteral("SupplierName")).toString(), QStringLiteral("Công ty TNHH Gạo Ngon"));
    EXPECT_EQ(h.value(QStringLiteral("SOCT_GOC")).toString(), QStringLiteral("Hóa đơn điện tử 1C25TAA số 1, mã CQT 00AB"));
    EXPECT_EQ(fmt::dateFromDb(h.value(QStringLiteral("PurchaseDate"))), QDate(2025, 5, 14));
    EXPECT_EQ(data.scalar(QStringLiteral("select TaxCode from TblSupplier")).toString(), QStringLiteral("0312345678"));
    EXPECT_EQ(fixture::row(data, QStringLiteral("select GiaTriNhapKho, TaxAmount, SubTotal, ProductCode from TblPurchaseItem")),
              QStringLiteral("210000/10000/200000/SP9"));

    // The printed receipt names the invoice; quantity × price, the VAT and the stock value each in its column.
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    rpt::Report report;
    PurchaseDocument(data).fillReceipt(report, first.purchaseId);
    const QString printed = report.render()->plainText();
    EXPECT_TRUE(printed.contains(QStringLiteral("Theo hóa đơn điện tử 1C25TAA số 1 ngày 14/05/2025 của Công ty TNHH Gạo Ngon")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Số chứng từ gốc kèm theo: Hóa đơn điện tử 1C25TAA số 1, mã CQT 00AB")));
    for (const char* figure : {"20.000", "200.000", "10.000", "210.000"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(figure))) << figure;
    EXPECT_FALSE(printed.contains(QStringLiteral("21.000"))) << "the price as the invoice gives it, not a unit cost";

    // The same invoice again: refused, nothing written.
    const int receipts = count(data, "TblPurchase");
    EXPECT_EQ(refusalOf([&] { imp.import(read(rice(QStringLiteral("1"), QStringLiteral("G25"), QStringLiteral("gao st25")))); }),
              QStringLiteral("Hóa đơn 1C25TAA số 1 của Công ty TNHH Gạo Ngon đã nhập ở phiếu %1.").arg(first.number));
    // Written otherwise by another provider (leading zeros, the series in small letters, the
    // form with a zero, the code with separators), it is the same invoice.
    QByteArray otherwise = rice(QStringLiteral("00000001"), QStringLiteral("G25"), QStringLiteral("gao st25"));
    otherwise.replace("<KHHDon>C25TAA</KHHDon>", "<KHHDon>c25taa</KHHDon>").replace("<KHMSHDon>1</KHMSHDon>", "<KHMSHDon>01</KHMSHDon>");
    otherwise.replace("<MST>0312345678</MST>", "<MST>031-234-5678</MST>");
    EXPECT_EQ(imp.importedAs(read(otherwise)), first.number);
    EXPECT_EQ(count(data, "TblPurchase"), receipts);

    // The supplier's code is remembered: another name for it finds the same product; a new
    // code and name make a new product.
    const EInvoiceImported second = imp.import(read(rice(QStringLiteral("2"), QStringLiteral("G25"), QStringLiteral("Gạo thơm ST25 bao 10kg"))));
    EXPECT_FALSE(second.supplierCreated);
    EXPECT_TRUE(second.newProducts.isEmpty());
    const EInvoiceImported third = imp.import(read(rice(QStringLiteral("3"), QStringLiteral("N1"), QStringLiteral("Nếp cái hoa vàng"))));
    EXPECT_EQ(third.newProducts, QStringList{QStringLiteral("Nếp cái hoa vàng")});
    // A new product is put in the group of the supplier's other products, sold at its unit cost
    // until the user says otherwise.
    EXPECT_EQ(fixture::row(data, QStringLiteral("select CategoryName, RetailPrice, ProductCost from TblProduct "
                                           "where ProductName = 'Nếp cái hoa vàng'")),
              QStringLiteral("Gạo các loại/21000/21000"));
    EXPECT_EQ(count(data, "TblSupplier"), 1);
    EXPECT_EQ(count(data, "TblSupplierItemCode"), 2);

    // What the window shows before writing: the supplier known now, each line's match and
    // how it was found; the user's choice of product wins over the match.
    const Invoice fourth = read(rice(QStringLiteral("4"), QStringLiteral("G25"), QStringLiteral("Gạo khác")));
    const EInvoicePlan plan = imp.plan(fourth);
    EXPECT_FALSE(plan.newSupplier);
    EXPECT_TRUE(plan.importedAs.isEmpty());
    ASSERT_EQ(plan.lines.size(), 1);
    EXPECT_EQ(plan.lines[0].how, QStringLiteral("mã hàng đã nhớ"));
    EXPECT_EQ(imp.plan(read(rice(QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("Gạo")))).importedAs, first.number);
    EXPECT_EQ(plan.lines[0].groupId, 1);
    EXPECT_EQ(plan.lines[0].salePrice, 21000.0);
    EInvoiceImportOptions chosen;
    chosen.products = {0};  // a new product after all, of no group, at the price typed
    chosen.groups = {0};
    chosen.prices = {25000};
    const EInvoiceImported fourthIn = imp.import(fourth, chosen);
    EXPECT_EQ(fourthIn.newProducts, QStringList{QStringLiteral("Gạo khác")});
    EXPECT_EQ(fixture::row(data, QStringLiteral("select CategoryID, RetailPrice from TblProduct where ProductName = 'Gạo khác'")),
              QStringLiteral("0/25000"));
    EXPECT_EQ(imp.plan(read(rice(QStringLiteral("5"), QStringLiteral("G25"), QStringLiteral("?")))).lines[0].productId,
              data.scalar(QStringLiteral("select ProductID from TblProduct where ProductName = 'Gạo khác'")).toInt());  // remembered anew

    // Half the quantity typed in the window: the stock value and VAT keep their share.
    PurchaseDocument doc(data);
    const int firstLine = data.scalar(QStringLiteral("select min(PurchaseItemID) from TblPurchaseItem where PurchaseID = :P"),
                                      {first.purchaseId}).toInt();
    doc.updateLine(firstLine, QStringLiteral("Bao"), 5, 5, 20000);
    EXPECT_EQ(doc.total(first.purchaseId), 105000.0);
    EXPECT_EQ(data.scalar(QStringLiteral("select TaxAmount from TblPurchaseItem where PurchaseItemID = :I"), {firstLine}).toDouble(), 5000.0);

    // Deleting the receipt frees its invoice.
    PurchaseDocument(data).remove(third.purchaseId, QDate(2025, 5, 14));
    EXPECT_TRUE(imp.importedAs(read(rice(QStringLiteral("3"), QStringLiteral("N1"), QStringLiteral("Nếp cái hoa vàng")))).isEmpty());
}

TEST(EInvoiceImport, RefusalsWriteNothing)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("update TblSettings set MaSoThue = '0400999888'"));
    data.reloadSettings();
    EInvoiceImport imp(data);
    const Invoice inv = read(rice(QStringLiteral("7"), QStringLiteral("G25"), QStringLiteral("Gạo")));
    EXPECT_TRUE(refusalOf([&] { imp.import(inv); }).contains(QStringLiteral("lập cho mã số thuế 3300123456")));
    EXPECT_TRUE(refusalOf([&] { imp.import(inv, {1, false, false}); }).contains(QStringLiteral("lập cho mã số thuế")));
    EXPECT_TRUE(refusalOf([&] { imp.import(inv, {1, true, false}); }).contains(QStringLiteral("chưa có trong danh mục")));
    EXPECT_TRUE(refusalOf([&] { imp.import(inv, {9, true, true}); }).contains(QStringLiteral("Không có kho số 9")));
    fixture::khoaSo(data, 2, 2025);
    EXPECT_TRUE(refusalOf([&] { imp.import(inv, {1, true, true}); }).contains(QStringLiteral("quý đã khóa sổ")));
    for (const char* table : {"TblPurchase", "TblPurchaseItem", "TblSupplier", "TblProduct", "TblPurchaseEInvoice", "TblSupplierItemCode"})
        EXPECT_EQ(count(data, table), 0) << table;
}

// A folder's invoices are imported one after another in one transaction, the catalogue looked
// up once for all of them; an invoice refused halfway takes back the product it made, and the
// next one does not take that product for one that exists.
TEST(EInvoiceImport, ABatchForgetsWhatARefusedInvoiceMade)
{
    TestDb db;
    Tdata& data = buyer(db);
    EInvoiceImport imp(data);
    imp.setBatch(true);
    Transaction batch(data);
    const QString twoLines = line(1, QStringLiteral("DN1"), QStringLiteral("Bánh quy bơ Danisa"), QStringLiteral("2"), QStringLiteral("100000"),
                                  QStringLiteral("200000")) +
                             line(1, QStringLiteral("X9"), QStringLiteral("Kẹo dừa"), QStringLiteral("1"), QStringLiteral("50000"),
                                  QStringLiteral("50000"));
    const Invoice first = read(invoice(QString(), twoLines, totals(QStringLiteral("250000"), QStringLiteral("0"), QStringLiteral("250000"))));
    EInvoiceImportOptions chosen;
    chosen.products = {0, 999};  // the first line a new product, the second one that is gone
    EXPECT_TRUE(refusalOf([&] { imp.import(first, chosen); }).contains(QStringLiteral("Kẹo dừa")));
    EXPECT_EQ(count(data, "TblProduct"), 0);

    const Invoice second = read(rice(QStringLiteral("2"), QStringLiteral("DN1"), QStringLiteral("Bánh quy bơ Danisa")));
    const EInvoiceImported r = imp.import(second);
    EXPECT_EQ(r.newProducts, QStringList{QStringLiteral("Bánh quy bơ Danisa")});
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPurchaseItem it join TblProduct p on p.ProductID = it.ProductID "
                                         "where p.ProductName = 'Bánh quy bơ Danisa'")).toInt(), 1);
    // A product the batch made serves the next invoice that names it.
    const EInvoiceImported again = imp.import(read(rice(QStringLiteral("3"), QStringLiteral("DN1"), QStringLiteral("BÁNH QUY BƠ DANISA"))));
    EXPECT_TRUE(again.newProducts.isEmpty());
    EXPECT_EQ(count(data, "TblProduct"), 1);
    batch.commit();
}

// A zip is read for its XML files only, and a zip claiming a huge entry is refused before
// anything is inflated.
TEST(EInvoice, InvoicesInsideAZip)
{
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.filePath(name);
    };
    const QByteArray xml = rice(QStringLiteral("9"), QStringLiteral("G"), QStringLiteral("Gạo"));
    const QList<InvoiceFile> files = invoiceFiles(write(QStringLiteral("goi.zip"), zipfile::write({{"a.pdf", "%PDF"}, {"hd9.XML", xml}})));
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].name, QStringLiteral("goi.zip/hd9.XML"));
    EXPECT_TRUE(files[0].problem.isEmpty());
    EXPECT_EQ(read(files[0].bytes).number, QStringLiteral("9"));

    QByteArray bomb = zipfile::write({{"hd.xml", xml}});
    const qsizetype central = bomb.indexOf(QByteArray("\x50\x4b\x01\x02", 4));
    ASSERT_GT(central, 0);
    bomb[central + 24] = bomb[central + 25] = bomb[central + 26] = bomb[central + 27] = char(0xff);  // "4 GB inside"
    const QList<InvoiceFile> refused = invoiceFiles(write(QStringLiteral("bom.zip"), bomb));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].problem.startsWith(QStringLiteral("Tệp nén hỏng")));
    EXPECT_TRUE(invoiceFiles(write(QStringLiteral("chi-pdf.zip"), zipfile::write({{"a.pdf", "%PDF"}})))[0].problem.contains(
        QStringLiteral("không có hóa đơn")));

    // Content changed after zipping: its CRC no longer holds.
    QByteArray changed = zipfile::write({{"hd9.xml", xml}});
    changed.replace("<SHDon>9</SHDon>", "<SHDon>8</SHDon>");
    EXPECT_TRUE(invoiceFiles(write(QStringLiteral("sua.zip"), changed))[0].problem.startsWith(QStringLiteral("Tệp nén hỏng")));
    // Many entries that each say they stay under the limit but add up to far more than a zip
    // may hold (1 000 entries of one large one): refused before anything is inflated.
    QList<zipfile::Entry> many;
    for (int i = 0; i < 20; ++i)
        many.append({QByteArray("hd") + QByteArray::number(i) + ".xml", xml});
    QByteArray swollen = zipfile::write(many);
    for (qsizetype at = swollen.indexOf(QByteArray("\x50\x4b\x01\x02", 4)); at >= 0; at = swollen.indexOf(QByteArray("\x50\x4b\x01\x02", 4), at + 4)) {
        const quint32 big = 3 * 1024 * 1024;  // each "3 MB", 60 MB together
        for (int b = 0; b < 4; ++b)
            swollen[at + 24 + b] = char((big >> (8 * b)) & 0xff);
    }
    EXPECT_TRUE(invoiceFiles(write(QStringLiteral("nhieu.zip"), swollen))[0].problem.startsWith(QStringLiteral("Tệp nén hỏng")));
    // Only regular files are read: a FIFO would wait for a writer for ever.
    const QString fifo = dir.filePath(QStringLiteral("hd.xml"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_TRUE(invoiceFiles(fifo)[0].problem.contains(QStringLiteral("không phải là một tệp thông thường")));
}

// The envelope invoices are often exchanged in: the invoice inside is read; an envelope of two
// is refused rather than half read.
TEST(EInvoice, InsideItsTransmissionEnvelope)
{
    const QByteArray one = rice(QStringLiteral("5"), QStringLiteral("G25"), QStringLiteral("Gạo"));
    const QByteArray body = one.mid(one.indexOf("<HDon>"));
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TDiep><TTChung><PBan>2.0.0</PBan><MNGui>V0100</MNGui>"
                            "<MLTDiep>200</MLTDiep><SLuong>1</SLuong></TTChung><DLieu>";
    const Invoice inv = read(head + body + "</DLieu></TDiep>");
    EXPECT_EQ(inv.number, QStringLiteral("5"));
    EXPECT_EQ(inv.seller.taxCode, QStringLiteral("0312345678"));
    EXPECT_EQ(inv.lines.size(), 1);
    EXPECT_EQ(inv.payable, 210000.0);
    EXPECT_TRUE(refusalOf([&] { read(head + body + body + "</DLieu></TDiep>"); }).contains(QStringLiteral("nhiều hóa đơn")));
    EXPECT_TRUE(refusalOf([&] { read("<TDiep><TTChung/></TDiep>"); }).contains(QStringLiteral("không")));
}

// A line with an amount and no quantity (transport) is no stock: the receipt has the goods only,
// the service is said; an invoice of services only is refused with the reason.
TEST(EInvoiceImport, ServiceLinesAreNotStock)
{
    TestDb db;
    Tdata& data = buyer(db);
    EInvoiceImport imp(data);
    const QString rice = line(1, QStringLiteral("G"), QStringLiteral("Gạo"), QStringLiteral("10"), QStringLiteral("20000"),
                              QStringLiteral("200000"), QStringLiteral("5%"));
    const QString transport = line(1, QStringLiteral("VC"), QStringLiteral("Phí vận chuyển"), QString(), QString(), QStringLiteral("50000"),
                                   QStringLiteral("10%"));
    const Invoice both = read(invoice(QString(), rice + transport, totals(QStringLiteral("250000"), QStringLiteral("15000"), QStringLiteral("265000"))));
    EXPECT_EQ(imp.plan(both).lines.size(), 1);
    EXPECT_EQ(imp.plan(both).leftOut.size(), 1);
    const EInvoiceImported r = imp.import(both);
    EXPECT_EQ(r.lines, 1);
    EXPECT_EQ(r.total, 210000.0);  // the rice and its VAT
    ASSERT_EQ(r.warnings.size(), 1);
    EXPECT_TRUE(r.warnings[0].contains(QStringLiteral("\"Phí vận chuyển\" (55.000 đồng) là dịch vụ")));
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblProduct where ProductName = 'Phí vận chuyển'")).toInt(), 0);

    QByteArray only = invoice(QString(), transport, totals(QStringLiteral("50000"), QStringLiteral("5000"), QStringLiteral("55000")));
    only.replace("<SHDon>123</SHDon>", "<SHDon>124</SHDon>");
    EXPECT_TRUE(refusalOf([&] { imp.import(read(only)); }).contains(QStringLiteral("chỉ có dịch vụ")));

    // Asked for, the services become one payment voucher with a cost reason, owed to no one.
    EInvoiceImportOptions asCost;
    asCost.serviceReason = data.scalar(QStringLiteral("select TenThuChi from TblThuChi where ID_ThuChi = 7")).toString();
    const EInvoiceImported cost = imp.import(read(only), asCost);
    EXPECT_EQ(cost.purchaseId, 0);
    EXPECT_EQ(cost.lines, 0);
    EXPECT_EQ(fixture::row(data, QStringLiteral("select SOCT, Tien_TT, LoaiChi, SupplierName, date(NgayCT) from TblChi")),
              QStringLiteral("%1/55000/0/Công ty TNHH Gạo Ngon/2025-05-14").arg(cost.voucher));
    EXPECT_EQ(imp.importedAs(read(only)), cost.voucher);
    Vouchers(data, Vouchers::Side::Chi).remove(data.scalar(QStringLiteral("select ID_CHI from TblChi")).toInt());
    EXPECT_EQ(imp.importedAs(read(only)), QString());
}

// A replacing invoice takes the place of the receipt of the one it replaces, only when told to;
// an adjusting one is never a new purchase.
TEST(EInvoiceImport, ReplacementAndAdjustment)
{
    TestDb db;
    Tdata& data = buyer(db);
    EInvoiceImport imp(data);
    const EInvoiceImported first = imp.import(read(rice(QStringLiteral("1"), QStringLiteral("G25"), QStringLiteral("Gạo"))));
    auto related = [](const char* kind, const char* number, const char* of) {
        QByteArray x = rice(QString::fromLatin1(number), QStringLiteral("G25"), QStringLiteral("Gạo"));
        return x.replace("<NLap>2025-05-14</NLap>",
                         QByteArray("<NLap>2025-05-20</NLap><TTHDLQuan><TCHDon>") + kind + "</TCHDon><LHDCLQuan>1</LHDCLQuan><KHMSHDCLQuan>1</KHMSHDCLQuan>"
                             "<KHHDCLQuan>C25TAA</KHHDCLQuan><SHDCLQuan>" + of + "</SHDCLQuan><NLHDCLQuan>2025-05-14</NLHDCLQuan></TTHDLQuan>");
    };
    const Invoice replacing = read(related("1", "2", "1"));
    EXPECT_EQ(imp.plan(replacing).replaces, first.number);
    EXPECT_TRUE(refusalOf([&] { imp.import(replacing); }).contains(QStringLiteral("hãy xác nhận thay thế")));
    EXPECT_EQ(count(data, "TblPurchase"), 1);
    EInvoiceImportOptions replace;
    replace.replace = true;
    const EInvoiceImported second = imp.import(replacing, replace);
    EXPECT_EQ(count(data, "TblPurchase"), 1);  // one iPad, not two
    EXPECT_EQ(data.scalar(QStringLiteral("select PONo from TblPurchase")).toString(), second.number);
    EXPECT_TRUE(second.warnings.join(u' ').contains(first.number));

    EXPECT_TRUE(refusalOf([&] { imp.import(read(related("2", "4", "99"))); }).contains(QStringLiteral("chưa được nhập")));
    EXPECT_EQ(count(data, "TblPurchase"), 1);
}

// An adjusting invoice changes the receipt of the invoice it adjusts by the difference: more
// goods or a lower price on the receipt's line, fewer goods as a return to the supplier.
TEST(EInvoiceImport, AdjustmentsByTheDifference)
{
    TestDb db;
    Tdata& data = buyer(db);
    EInvoiceImport imp(data);
    const EInvoiceImported original = imp.import(read(rice(QStringLiteral("1"), QStringLiteral("G25"), QStringLiteral("Gạo"))));
    // 10 bags at 20 000, VAT 5 %: 210 000.
    auto adjusting = [](const char* number, const char* kind, const QString& lines, const QString& sums) {
        return read(invoice(QStringLiteral("<TTHDLQuan><TCHDon>2</TCHDon><KHMSHDCLQuan>1</KHMSHDCLQuan><KHHDCLQuan>C25TAA</KHHDCLQuan>"
                                           "<SHDCLQuan>1</SHDCLQuan></TTHDLQuan>%1")
                                .arg(kind[0] ? QStringLiteral("<TCDChinh>%1</TCDChinh>").arg(QLatin1String(kind)) : QString()),
                            lines, sums)
                        .replace("<SHDon>123</SHDon>", QByteArray("<SHDon>") + number + "</SHDon>")
                        .replace("<NLap>2025-05-14</NLap>", "<NLap>2025-05-20</NLap>"));
    };
    auto item = [&] {
        return fixture::row(data, QStringLiteral("select Qty_NhapKHo, Rate, SubTotal, TaxAmount, GiaTriNhapKho from TblPurchaseItem"));
    };
    struct Case {
        const char* what;
        const char* number;
        const char* kind;  // TCDChinh
        QString lines, totals;
        double difference;
        const char* line;  // the receipt's line after it
        double stockQty, stockValue;
    } cases[] = {
        {"one bag more", "2", "1", line(1, QStringLiteral("G25"), QStringLiteral("Gạo"), QStringLiteral("1"), QStringLiteral("20000"),
                                        QStringLiteral("20000"), QStringLiteral("5%")),
         totals(QStringLiteral("20000"), QStringLiteral("1000"), QStringLiteral("21000")), 21000, "11/20000/220000/11000/231000", 11,
         231000},
        // Written with positive figures, marked a decrease, named after the product.
        {"2 000 less a bag", "3", "2", line(1, QString(), QStringLiteral("Gạo - điều chỉnh giảm giá"), QString(), QString(),
                                              QStringLiteral("22000"), QStringLiteral("5%")),
         totals(QStringLiteral("22000"), QStringLiteral("1100"), QStringLiteral("23100")), -23100, "11/18000/198000/9900/207900", 11,
         207900},
        // Written with negative figures: two bags go back to the supplier at the invoice's value.
        {"two bags fewer", "4", "", line(1, QStringLiteral("G25"), QStringLiteral("Gạo"), QStringLiteral("-2"), QStringLiteral("18000"),
                                           QStringLiteral("-36000"), QStringLiteral("5%")),
         totals(QStringLiteral("-36000"), QStringLiteral("-1800"), QStringLiteral("-37800")), -37800, "11/18000/198000/9900/207900", 9,
         170100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Invoice inv = adjusting(c.number, c.kind, c.lines, c.totals);
        EXPECT_EQ(imp.plan(inv).adjusts, original.number);
        const EInvoiceImported r = imp.import(inv);
        EXPECT_TRUE(r.adjusted);
        EXPECT_EQ(r.number, original.number);
        EXPECT_EQ(r.total, c.difference);
        EXPECT_EQ(item(), QString::fromLatin1(c.line));
        EXPECT_EQ(count(data, "TblPurchase"), 1);
        EXPECT_EQ(fixture::row(data, QStringLiteral("select total(SoLuong), total(GiaTri) from qryNhapKho")),
                  QStringLiteral("%1/%2").arg(c.stockQty).arg(c.stockValue, 0, 'f', 0));
        EXPECT_EQ(imp.importedAs(inv), original.number);
    }
    EXPECT_EQ(fixture::row(data, QStringLiteral("select ReturnNo, Total, Reason from TblReturn")),
              QStringLiteral("TLM-%1/37800/Giảm theo hóa đơn điều chỉnh 1C25TAA số 4").arg(QDate::currentDate().year() * 100000 + 1));

    // Once only; nor an invoice that raises one line and lowers another.
    EXPECT_TRUE(refusalOf([&] { imp.import(adjusting("4", "", cases[2].lines, cases[2].totals)); }).contains(QStringLiteral("đã nhập ở phiếu")));
    const QString up = line(1, QStringLiteral("G25"), QStringLiteral("Gạo"), QStringLiteral("1"), QStringLiteral("18000"), QStringLiteral("18000"),
                            QStringLiteral("5%"));
    const QString both = QString(up).replace(QStringLiteral("<TChat>"), QStringLiteral("<TCDChinh>1</TCDChinh><TChat>")) +
                         QString(up).replace(QStringLiteral("<TChat>"), QStringLiteral("<TCDChinh>2</TCDChinh><TChat>"));
    EXPECT_TRUE(refusalOf([&] { imp.import(adjusting("5", "", both, totals(QStringLiteral("36000"), QStringLiteral("1800"),
                                                                                                 QStringLiteral("37800")))); })
                    .contains(QStringLiteral("vừa tăng vừa giảm")));
    EXPECT_EQ(item(), QString::fromLatin1(cases[2].line));
}
