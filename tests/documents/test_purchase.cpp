/*
 * Exercises the purchase-receipt logic without windows: numbering, how added lines merge and are
 * priced, the checks a save makes in order, closed quarters, removal, the data a receipt print
 * gets, the purchase list's filters and the item picker's queries. Each test builds its own TestDb
 * and seeds rows with plain SQL or the fixture helpers. It then drives PurchaseDocument or the
 * list and picker query builders and reads results back through scalar queries or the document's
 * header record. refusalOf turns a refused call into its message text, so tests match a fragment
 * of what the user would be told.
 */
#include "Fixtures.h"
#include "KhoaSo.h"
#include "DocumentLists.h"
#include "ItemPicker.h"
#include "PurchaseDocument.h"
#include "Query.h"
#include "RefusalOf.h"
#include "Report.h"
#include "TestDb.h"

#include <gtest/gtest.h>

namespace {
// A fixed date in 2026, so the expected numbers such as NKH-202600001 do not depend on the day the
// tests run.
const QDate today(2026, 12, 12);

// Builds a header with a fixed supplier name. The number is passed in, and the date defaults to
// the fixed day unless a test needs another one.
PurchaseHeader header(const QString& number, const QDate& date = today)
{
    PurchaseHeader h;
    h.supplier = QStringLiteral("NCC Gạo");
    h.date = date;
    h.number = number;
    return h;
}

// The column name is pasted into the SQL with arg, so callers pass a literal column. The value
// read comes from the receipt's lowest-id line.
double lineValue(Tdata& data, int purchaseId, const char* column)
{
    return data.scalar(QStringLiteral("select %1 from TblPurchaseItem where PurchaseID = :P order by PurchaseItemID limit 1")
                           .arg(QLatin1String(column)),
                       {purchaseId})
        .toDouble();
}
}  // namespace

TEST(PurchaseNumbers, StartFromTheSettingsAndFollowTheNewest)
{
    // Each starting value in the settings and the first number it gives. 25 gives sequence 00025,
    // while a null or 0 both fall back to 00001.
    const struct {
        QVariant start;
        const char* first;
    } starts[] = {{25, "NKH-202600025"}, {QVariant(), "NKH-202600001"}, {0, "NKH-202600001"}};
    for (const auto& s : starts) {
        TestDb db;
        db.data().exec(QStringLiteral("update TblSettings set StartPurchase = :S"), {s.start});
        // Settings are read into memory, so they are reloaded after the update for nextNumber to
        // see the new start.
        db.data().reloadSettings();
        PurchaseDocument doc(db.data());
        EXPECT_EQ(doc.nextNumber(today), QString::fromLatin1(s.first));
    }
    TestDb db;
    PurchaseDocument doc(db.data());
    // create stores a header at once and takes the next number, so a gets 00001 and b gets 00002.
    const int a = doc.create(today);
    const int b = doc.create(today);
    EXPECT_EQ(doc.header(b).value(QStringLiteral("PONo")).toString(), QStringLiteral("NKH-202600002"));
    // The year in the number comes from the date passed, but the sequence does not restart: after
    // 00002 the next is 00003, even in 2027.
    EXPECT_EQ(doc.nextNumber(QDate(2027, 1, 3)), QStringLiteral("NKH-202700003"));  // the sequence runs on across years
    doc.cancelNew(b);  // deleting the newest gives its sequence back
    EXPECT_EQ(doc.nextNumber(today), QStringLiteral("NKH-202600002"));
    // A new receipt goes to warehouse 1.
    EXPECT_EQ(doc.header(a).value(QStringLiteral("ID_Kho")).toInt(), 1);
}

TEST(PurchaseLines, MergeByCodeAtTheSamePriceAndAmountsFollowPriceAndQuantity)
{
    TestDb db;
    Tdata& data = db.data();
    // Two products share the code G1 under different names; the salt is a separate code.
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName, RetailPrice) values "
                             "('G1', 'Gạo ST25', 'Bao', 300000), ('G1', 'Gạo ST25 loại 2', 'Bao', 280000), ('M1', 'Muối', 'Gói', 5000)"));
    PurchaseDocument doc(data);
    const int id = doc.create(today);
    // First line: 10 ordered and 10 received at 250.000, with an amount typed.
    doc.addProduct(id, QStringLiteral("Gạo ST25"), QStringLiteral("Bao"), QStringLiteral("10"), QStringLiteral("10"),
                   QStringLiteral("250.000"), QStringLiteral("2.500.000"));
    // Same name and price in another unit, 5 ordered and 4 received, with no amount typed. It
    // merges into the first line, and the check below shows the unit stays Bao.
    doc.addProduct(id, QStringLiteral("Gạo ST25"), QStringLiteral("Kg"), QStringLiteral("5"), QStringLiteral("4"),
                   QStringLiteral("250.000"), QString());
    // The same code under another name, at the same price, merges into the same line.
    doc.addProduct(id, QStringLiteral("Gạo ST25 loại 2"), QStringLiteral("Bao"), QStringLiteral("1"), QStringLiteral("1"),
                   QStringLiteral("250.000"), QStringLiteral("250.000"));
    // After three adds there is still one line. Ordered is 10 + 5 + 1 = 16 and received is 10 + 4
    // + 1 = 15.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPurchaseItem")).toInt(), 1);
    EXPECT_DOUBLE_EQ(lineValue(data, id, "Qty"), 16);
    EXPECT_DOUBLE_EQ(lineValue(data, id, "Qty_NhapKHo"), 15);
    // The amount follows the received quantity, not the ordered one: 15 × 250.000 = 3.750.000,
    // where 16 would give 4.000.000.
    EXPECT_DOUBLE_EQ(lineValue(data, id, "SubTotal"), 3750000);  // quantity × price
    EXPECT_DOUBLE_EQ(lineValue(data, id, "GiaTriNhapKho"), 3750000);
    EXPECT_EQ(data.scalar(QStringLiteral("select UnitName from TblPurchaseItem")).toString(), QStringLiteral("Bao"));
    // At another price it is a line of its own.
    doc.addProduct(id, QStringLiteral("Gạo ST25"), QStringLiteral("Bao"), QStringLiteral("1"), QStringLiteral("1"),
                   QStringLiteral("260.000"), QString());
    EXPECT_EQ(doc.lineCount(id), 2);

    // A changed line: amount = price × received quantity, rounded; the total and the
    // header (with its words) follow at once.
    const int line = data.scalar(QStringLiteral("select min(PurchaseItemID) from TblPurchaseItem")).toInt();
    // Sets the unit, 16 ordered, 3 received and a price of 1000.5, so 3 × 1000.5 = 3001.5 before
    // rounding.
    doc.updateLine(line, QStringLiteral("Bao"), 16, 3, 1000.5);
    EXPECT_DOUBLE_EQ(lineValue(data, id, "SubTotal"), 3002);  // 3001.5 to the even neighbour
    EXPECT_DOUBLE_EQ(lineValue(data, id, "GiaTriNhapKho"), 3002);
    // The total is 3002 plus the separate line's 1 × 260.000, which is 263.002. It is written to
    // the header, in figures and in words, without a save.
    EXPECT_DOUBLE_EQ(doc.total(id), 263002);
    EXPECT_DOUBLE_EQ(doc.header(id).value(QStringLiteral("TongGtNhapKho")).toDouble(), 263002);
    EXPECT_EQ(doc.header(id).value(QStringLiteral("Tong_Chu")).toString(),
              QStringLiteral("Hai trăm sáu mươi ba nghìn không trăm lẻ hai đồng"));

    const struct {
        const char* name;
        const char* qty;
        const char* price;
        const char* message;
    } refused[] = {
        {"Không có hàng này", "1", "1000", "Không tìm thấy sản phẩm"},
        {"Muối", "", "1000", "Hãy nhập số lượng theo chứng từ."},
        {"Muối", "2", "5k", "không phải là số hợp lệ"},
        {"Muối", "-2", "1000", "không được âm"},  // a return is not a negative receipt line
        {"Muối", "2", "-1000", "không được âm"},
        {"Muối", "1", "1.000.000.000.000.000", "quá lớn"},
    };
    // Every refused add must give a message containing its fragment. The product name streamed
    // after the check shows which case failed.
    for (const auto& r : refused)
        EXPECT_TRUE(refusalOf([&] {
                        doc.addProduct(id, QString::fromUtf8(r.name), QStringLiteral("Gói"), QString::fromUtf8(r.qty),
                                       QString::fromUtf8(r.qty), QString::fromUtf8(r.price), QString());
                    }).contains(QString::fromUtf8(r.message)))
            << r.name;
    // Still the two earlier lines: none of the refused adds wrote anything.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPurchaseItem")).toInt(), 2);
}

TEST(PurchaseSave, ChecksInOrderAndTotalsWritten)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblSupplier (SupplierName) values ('NCC Gạo')"));
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName) values ('G1', 'Gạo')"));
    PurchaseDocument doc(data);
    // a takes 00001 and b takes 00002. Only b gets a line: 2 × 21 = 42.
    const int a = doc.create(today);
    const int b = doc.create(today);
    doc.addProduct(b, QStringLiteral("Gạo"), QStringLiteral("Bao"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("21"),
                   QString());
    PurchaseHeader noSupplier = header(QStringLiteral("NKH-202600002"));
    // A name of spaces only counts as no supplier and gets the first refusal.
    noSupplier.supplier = QStringLiteral("  ");
    EXPECT_EQ(refusalOf([&] { doc.save(b, noSupplier, false); }),
              QStringLiteral("Vui lòng kiểm tra đã chọn tên nhà cung cấp hoặc nhập số chứng từ !"));
    // 00001 already belongs to receipt a, so saving b under it is refused with the
    // duplicate-number message.
    EXPECT_EQ(refusalOf([&] { doc.save(b, header(QStringLiteral("NKH-202600001")), false); }), PurchaseDocument::duplicateNumber());
    doc.save(b, header(QStringLiteral("NKH-202600002")), false);
    const QSqlRecord r = doc.header(b);
    // The typed supplier name is matched to catalogue id 1. Quantity 2 and 42 in figures and words
    // follow from the single line.
    EXPECT_EQ(r.value(QStringLiteral("SupplierID")).toInt(), 1);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("TongGtNhapKho")).toDouble(), 42);
    EXPECT_EQ(r.value(QStringLiteral("QtyTotal")).toInt(), 2);
    EXPECT_EQ(r.value(QStringLiteral("Tong_Chu")).toString(), QStringLiteral("Bốn mươi hai đồng"));

    // A supplier typed that is not in the catalogue keeps its name, without an id.
    PurchaseHeader unknown = header(QStringLiteral("NKH-202600001"));
    unknown.supplier = QStringLiteral("Vô danh");
    // A receipt with no lines can still be saved; the supplier name unknown to the catalogue
    // leaves SupplierID null.
    doc.save(a, unknown, false);
    EXPECT_TRUE(doc.header(a).value(QStringLiteral("SupplierID")).isNull());

    // Closed quarters: refused as a new receipt and as an edit.
    KhoaSo(data).close(Period::quarter(2026, 1));
    const QDate closed(2026, 2, 1);
    try {
        // The third argument picks the case: false for a new receipt and true for an edit. Each
        // gets its own closed-quarter message.
        doc.save(a, header(QStringLiteral("NKH-202600001"), closed), false);
        FAIL();
    } catch (const ClosedQuarter& c) {
        EXPECT_EQ(c.text(), QStringLiteral("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể thêm mới phiếu nhập cho ngày này !"));
    }
    try {
        doc.save(a, header(QStringLiteral("NKH-202600001"), closed), true);
        FAIL();
    } catch (const ClosedQuarter& c) {
        EXPECT_EQ(c.text(), QStringLiteral("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể sửa lui về ngày đã khóa !"));
    }
    // checkEditable and remove also refuse any date in the locked quarter.
    EXPECT_FALSE(refusalOf([&] { doc.checkEditable(closed); }).isEmpty());
    EXPECT_FALSE(refusalOf([&] { doc.remove(a, closed); }).isEmpty());

    // Cancelling a new receipt removes it with its lines.
    doc.cancelNew(b);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPurchaseItem")).toInt(), 0);
    EXPECT_TRUE(doc.header(b).isEmpty());
}

TEST(PurchaseLines, NoLineWithoutItsHeaderAndPrintingByTheChosenRow)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, UnitName) values ('M1', 'Muối', 'Gói')"));
    PurchaseDocument doc(data);
    // Another program deleted the receipt this window still shows: its lines are refused.
    const int gone = doc.create(today);
    const int kept = doc.create(today);
    doc.addProduct(kept, QStringLiteral("Muối"), QStringLiteral("Gói"), QStringLiteral("2"), QStringLiteral("2"),
                   QStringLiteral("5.000"), QString());
    doc.remove(kept, today);
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPurchaseItem")).toInt(), 0);  // lines go with their header
    // Deletes the header with raw SQL, as another program would, leaving the document holding an
    // id with no row.
    data.exec(QStringLiteral("delete from TblPurchase where PurchaseID = :I"), {gone});
    EXPECT_TRUE(refusalOf([&] {
                    doc.addProduct(gone, QStringLiteral("Muối"), QStringLiteral("Gói"), QStringLiteral("1"), QStringLiteral("1"),
                                   QStringLiteral("5.000"), QString());
                }).contains(QStringLiteral("không còn trong dữ liệu")));
    PurchaseHeader h;
    h.supplier = QStringLiteral("NCC");
    h.date = today;
    h.number = QStringLiteral("NKH-X");
    // Saving onto the missing header is refused with the same message as adding a line to it.
    EXPECT_TRUE(refusalOf([&] { doc.save(gone, h, false); }).contains(QStringLiteral("không còn trong dữ liệu")));
    // The refused add left no line without a header.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblPurchaseItem")).toInt(), 0);

    // Two rows with one number (made before numbers were taken in the write): each prints itself.
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    // Both are created with their own numbers. The update below has no where clause, so every
    // stored receipt, and only these two exist now, gets the same number and a different
    // deliverer.
    const int older = doc.create(today);
    const int newer = doc.create(today);
    data.exec(QStringLiteral("update TblPurchase set PONo = 'NKH-202600007', NguoiGiaoHang = case PurchaseID when :O then 'Cũ' else 'Mới' end"),
              {older});
    // fillReceipt works by id. The first row of the header dataset carries each receipt's own
    // deliverer, not the other's with the same number.
    for (const auto& [id, who] : {std::pair{older, "Cũ"}, std::pair{newer, "Mới"}}) {
        rpt::Report report;
        doc.fillReceipt(report, id);
        const rpt::Dataset* head = report.dataset(QStringLiteral("frxDB_Purchase"));
        ASSERT_TRUE(head);
        EXPECT_EQ(head->rows[0][head->column(QStringLiteral("NguoiGiaoHang"))].toString(), QString::fromUtf8(who));
    }
}

TEST(PurchaseList, ScopesAndWholeDays)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblSupplier (SupplierName) values ('NCC Gạo')"));
    // Three receipts: one late on 12 December, one on 1 December with no time and no supplier id,
    // and one on the morning of 30 November.
    data.exec(QStringLiteral("insert into TblPurchase (PONo, PurchaseDate, SupplierID, SupplierName) values "
                             "('NKH-1', '2026-12-12 23:59:00', 1, 'NCC Gạo'), ('NKH-2', '2026-12-01', NULL, 'Vô danh'), "
                             "('NKH-3', '2026-11-30 10:00:00', 1, 'NCC Gạo')"));
    // Builds the list query for a scope, supplier and date range, then joins the numbers it
    // returns in order.
    auto numbers = [&](const QString& scope, const QString& supplier, const QDate& from, const QDate& to) {
        const ListQuery q = lists::purchases(data, scope, supplier, from, to);
        QStringList out;
        Query r = data.query(q.sql, q.params);
        while (r.next())
            out << r.value(QStringLiteral("PONo")).toString();
        return out.join(u',');
    };
    const struct {
        const char* scope;
        const char* supplier;
        QDate from, to;
        const char* listed;
    } cases[] = {
        {"TC", "", QDate(2026, 12, 1), today, "NKH-1,NKH-2"},   // late on "Đến" and a date without time on "Từ"
        {"", "NCC Gạo", QDate(2026, 11, 1), today, "NKH-1,NKH-3"},  // no supplier id: only in "TC"
        {"", "NCC không có", QDate(2026, 11, 1), today, ""},
        {"TC", "", today, QDate(2026, 12, 1), ""},                // "Từ" after "Đến": empty, not refused
    };
    // Each case's name is streamed with a failure to show which scope and supplier gave the wrong
    // list.
    for (const auto& c : cases)
        EXPECT_EQ(numbers(QString::fromLatin1(c.scope), QString::fromUtf8(c.supplier), c.from, c.to), QString::fromLatin1(c.listed))
            << c.scope << " " << c.supplier;
}

TEST(ItemPicker, GroupsSubgroupsAndNames)
{
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblCategory (CategoryName) values ('Thực phẩm'), ('Đồ uống')"));
    data.exec(QStringLiteral("insert into TblSubCategory (CategoryName, SubCategoryName) values ('Thực phẩm', 'Gạo'), ('Thực phẩm', 'Gia vị')"));
    data.exec(QStringLiteral("insert into TblProduct (ProductCode, ProductName, CategoryName, SubCategoryName, HandQty, SellQty) values "
                             "('B2', 'Muối i-ốt', 'Thực phẩm', 'Gia vị', 10, 4), ('B1', 'Nước mắm', 'Thực phẩm', 'Gia vị', 5, 0), "
                             "('A1', 'Trà xanh', 'Đồ uống', NULL, 0, 0)"));
    // Vietnamese order: đ after d (before t), "Gạo" before "Gia vị".
    EXPECT_EQ(picker::categories(data), (QStringList{QStringLiteral("Đồ uống"), QStringLiteral("Thực phẩm")}));
    EXPECT_EQ(picker::subCategories(data, QStringLiteral("Thực phẩm")), (QStringList{QStringLiteral("Gạo"), QStringLiteral("Gia vị")}));
    auto codes = [&](const ListQuery& q, const char* extra = nullptr) {
        QStringList out;
        Query r = data.query(q.sql, q.params);
        while (r.next())
            out << r.value(QStringLiteral("ProductCode")).toString() + (extra ? QStringLiteral("=") + r.value(QLatin1String(extra)).toString() : QString());
        return out.join(u',');
    };
    // No group or subgroup given lists every product, A1, B1 and B2.
    EXPECT_EQ(codes(picker::bySubCategory({}, {})), QStringLiteral("A1,B1,B2"));
    EXPECT_EQ(codes(picker::bySubCategory(QStringLiteral("Thực phẩm"), {})), QStringLiteral("B1,B2"));
    // NowQty is on-hand less sold: B1 gives 5 − 0 = 5 and B2 gives 10 − 4 = 6.
    EXPECT_EQ(codes(picker::bySubCategory(QStringLiteral("Thực phẩm"), QStringLiteral("Gia vị")), "NowQty"), QStringLiteral("B1=5,B2=6"));
    EXPECT_EQ(codes(picker::byName(QStringLiteral("muoi"))), QStringLiteral("B2"));  // case and accents aside
    EXPECT_EQ(codes(picker::byCategory(QStringLiteral("Đồ uống"))), QStringLiteral("A1"));
}

// The picker shows each product's quantity now in the document's warehouse: the latest
// opening stock there plus what came in and less what went out since that quarter began.
TEST(ItemPicker, StockNowInTheWarehouse)
{
    TestDb db;
    Tdata& data = db.data();
    // Creates the rice product and a second warehouse; warehouse 1 is the one the fixtures already
    // provide.
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    const int second = fixture::warehouse(data, QStringLiteral("Kho phụ"));
    // 100 bought into warehouse 1 in February 2025, before the opening below, so it counts only
    // through that opening.
    fixture::purchase(data, 0, 1, rice, QDate(2025, 2, 1), 100, 1000);  // before the opening below: counted in it
    // Opening stock in warehouse 1 of 10 at the start of the second quarter of 2025.
    fixture::openingStock(data, 1, rice, 10, 1000, 2, 2025);
    fixture::purchase(data, 0, 1, rice, QDate(2025, 4, 5), 5, 500);
    fixture::delivery(data, QStringLiteral("Lan"), 1, rice, QDate(2025, 5, 1), 3, 600);
    // 7 bought into the second warehouse, which has no opening row at all.
    fixture::purchase(data, 0, second, rice, QDate(2025, 4, 6), 7, 700);
    fixture::openingStock(data, 1, rice, 0, 0, 4, 2025);  // a later quarter's window shown: a row of 0 counts for nothing
    // Reads TonKho of the first rice row found by name for a warehouse. The "no row" text tells a
    // missing product apart from a null stock value.
    auto stock = [&](int kho) {
        const ListQuery q = picker::byName(QStringLiteral("gao"), kho);
        Query r = data.query(q.sql, q.params);
        return r.next() ? r.value(QStringLiteral("TonKho")) : QVariant(QStringLiteral("no row"));
    };
    EXPECT_EQ(stock(1).toDouble(), 12);       // 10 + 5 - 3
    EXPECT_EQ(stock(second).toDouble(), 7);   // no opening there: every movement
    // All warehouses together: 12 in warehouse 1 plus 7 in the second gives 19.
    EXPECT_EQ(stock(picker::allWarehouses).toDouble(), 19);  // a quotation's: every warehouse
    EXPECT_TRUE(stock(0).isNull());           // no warehouse chosen
    // Every list of the picker carries it.
    for (const ListQuery& q : {picker::byCategory({}, 1), picker::bySubCategory({}, {}, 1)}) {
        // The category and subgroup lists for warehouse 1 give the same 12 as the name search.
        Query r = data.query(q.sql, q.params);
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.value(QStringLiteral("TonKho")).toDouble(), 12);
    }
}
