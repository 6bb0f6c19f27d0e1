/*
 * Exercises the Vouchers logic for both sides, Chi and Thu, against a fresh TestDb. It covers
 * voucher numbering, the columns a save writes, the order of refusals, the locks KhoaSo sets on a
 * closed quarter, and attachment files. Each test builds entries through the entry helper and
 * calls save with id 0 to insert a new row, or with an existing id to rewrite that row. It then
 * reads the row back through record or a count query. Refusals are read as text through refusalOf,
 * or caught as Refusal or ClosedQuarter when the focused field or the exception type also matters.
 */
#include "Fixtures.h"
#include "KhoaSo.h"
#include "RefusalOf.h"
#include "TestDb.h"
#include "CashTexts.h"
#include "Vouchers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Builds a minimal voucher with a fixed number and a date inside the second quarter of 2026, which
// is the quarter closed later on. The default amount is written with a dot as the thousands
// separator, and the SoTien_Chu checks show it is read as one hundred fifty thousand.
VoucherEntry entry(const QString& party, const QString& reason, const QString& amount = QStringLiteral("150.000"))
{
    VoucherEntry e;
    // This fixed number is also the first one nextNumber gives on an empty table, so two saves of
    // it collide on purpose in the first test.
    e.SOCT = QStringLiteral("CHI-202600001");
    e.NgayCT = QDate(2026, 5, 10);
    e.party = party;
    e.reason = reason;
    e.amount = amount;
    return e;
}
}  // namespace

TEST(Vouchers, NumbersFollowTheHighestKeyAndTheClocksYear)
{
    TestDb db;
    Vouchers chi(db.data(), Vouchers::Side::Chi), thu(db.data(), Vouchers::Side::Thu);
    // A number is the side's prefix, the four-digit year of the date passed in, and a five-digit
    // counter that starts at 1 when the table is empty.
    EXPECT_EQ(chi.nextNumber(QDate(2026, 12, 12)), QStringLiteral("CHI-202600001"));
    chi.save(0, entry({}, {}));
    // After one stored voucher the counter moves to 2 because it follows the highest key saved.
    EXPECT_EQ(chi.nextNumber(QDate(2026, 12, 12)), QStringLiteral("CHI-202600002"));
    EXPECT_EQ(chi.nextNumber(QDate(2027, 1, 2)), QStringLiteral("CHI-202700002"));  // does not restart with the year
    // Thu counts on its own, so the Chi save above leaves its counter at 1.
    EXPECT_EQ(thu.nextNumber(QDate(2026, 12, 12)), QStringLiteral("THU-202600001"));

    // Two windows showed the same number: the second save takes the next free one, never a twin.
    const int second = chi.save(0, entry({}, {}));
    // Both saves carried the same SOCT, so the second one had to be given a different number.
    EXPECT_NE(chi.record(second).value(QStringLiteral("SOCT")).toString(), QStringLiteral("CHI-202600001"));
    // Two distinct numbers across the two rows proves that no duplicate was written.
    EXPECT_EQ(db.data().scalar(QStringLiteral("select count(distinct SOCT) from TblChi")).toInt(), 2);
}

TEST(Vouchers, ColumnsWrittenOnSave)
{
    TestDb db;
    Tdata& data = db.data();
    // Each row is the first in its table, so the supplier and the account both get id 1, which
    // SupplierID and accountId = 1 below rely on.
    data.exec(QStringLiteral("insert into TblSupplier (SupplierName) values ('NCC Sữa')"));
    data.exec(QStringLiteral("insert into TblTKNganHang (SoTK, TenNH) values ('0071000123456789', 'Vietcombank')"));
    Vouchers chi(data, Vouchers::Side::Chi);
    const QStringList reasons = chi.reasons();
    // At least eight reasons are needed because the cases index reasons[7].
    ASSERT_GE(reasons.size(), 8);
    // Each case pairs a reason with the LoaiChi and ID_ThuChi the save must derive. The first
    // seven built-in reasons keep LoaiChi 0 and their own id, whether chosen or typed. The eighth
    // reason, the empty reason and free text get LoaiChi 1, and only reasons that exist in the
    // list keep a nonzero ID_ThuChi.
    const struct {
        const char* what;
        QString reason;
        int loaiChi, idThuChi;
    } cases[] = {
        {"built-in reason 1", reasons[0], 0, 1},
        {"built-in reason 7", reasons[6], 0, 7},
        {"a built-in reason typed, not chosen", QStringLiteral("Chi phí điện"), 0, 2},  // the kind is the reason's, not a list position
        {"the eighth reason", reasons[7], 1, 8},
        {"the empty reason", QString(), 1, 0},
        {"a typed reason", QStringLiteral("Mua văn phòng phẩm lẻ"), 1, 0},
    };
    for (const auto& c : cases) {
        // Every case saves a new voucher for the same supplier name, so the name lookup must
        // resolve to id 1 each time.
        const int id = chi.save(0, entry(QStringLiteral("NCC Sữa"), c.reason));
        const QSqlRecord r = chi.record(id);
        EXPECT_EQ(r.value(QStringLiteral("LoaiChi")).toInt(), c.loaiChi) << c.what;
        EXPECT_EQ(r.value(QStringLiteral("ID_ThuChi")).toInt(), c.idThuChi) << c.what;
        EXPECT_EQ(r.value(QStringLiteral("SupplierID")).toInt(), 1) << c.what;
        EXPECT_EQ(r.value(QStringLiteral("SoTien_Chu")).toString(), QStringLiteral("Một trăm năm mươi nghìn đồng"));
    }
    // "30,000" typed for an amount is thirty thousand, never 30 đồng.
    const QSqlRecord typedWithCommas = chi.record(chi.save(0, entry(QStringLiteral("NCC Sữa"), {}, QStringLiteral("30,000"))));
    // The comma is taken as a thousands separator, so the stored Tien_TT is 30000 and the words
    // match it.
    EXPECT_DOUBLE_EQ(typedWithCommas.value(QStringLiteral("Tien_TT")).toDouble(), 30000);
    EXPECT_EQ(typedWithCommas.value(QStringLiteral("SoTien_Chu")).toString(), QStringLiteral("Ba mươi nghìn đồng"));

    // Bank transfer: refused without an account; the account's number kept as text.
    VoucherEntry bank = entry(QStringLiteral("NCC Sữa"), {});
    // Method 2 is the bank transfer; with no accountId the save refuses before writing anything.
    bank.method = 2;
    EXPECT_EQ(refusalOf([&] { chi.save(0, bank); }), QStringLiteral("Cần chon số tài khoản trước khi lưu !"));
    bank.accountId = 1;
    const int id = chi.save(0, bank);
    // Once an account is chosen, its SoTK and TenNH are copied into the voucher row, and the
    // method's description is stored next to them.
    EXPECT_EQ(chi.record(id).value(QStringLiteral("SoTK")).toString(), QStringLiteral("0071000123456789"));
    EXPECT_EQ(chi.record(id).value(QStringLiteral("TenNH")).toString(), QStringLiteral("Vietcombank"));
    EXPECT_EQ(chi.record(id).value(QStringLiteral("DienGiaiPTTT")).toString(), QStringLiteral("Chuyển khoản"));
    bank.method = 1;  // back to cash: the bank columns are cleared
    // Saving under the same id rewrites that row in place rather than adding a new one.
    chi.save(id, bank);
    EXPECT_EQ(chi.record(id).value(QStringLiteral("ID_TKNganHang")).toInt(), 0);
    EXPECT_EQ(chi.record(id).value(QStringLiteral("SoTK")).toString(), QString());
    EXPECT_EQ(chi.record(id).value(QStringLiteral("TenNH")).toString(), QString());

    // A walk-in customer: CustomerID 0; an employee: EmployeeID, no party id.
    Vouchers thu(data, Vouchers::Side::Thu);
    // The walk-in party text from CashTexts is stored as CustomerID 0 rather than looked up by
    // name.
    const int walkIn = thu.save(0, entry(CashTexts::khachLe(), QStringLiteral("Thu khác")));
    EXPECT_EQ(thu.record(walkIn).value(QStringLiteral("CustomerID")).toInt(), 0);
    VoucherEntry staff = entry(QStringLiteral("NV01-Lan"), {});
    // With employee set, the party is recorded through employeeId, and SupplierID stays 0 even
    // though a party text is filled in.
    staff.employee = true;
    staff.employeeId = 7;
    const int s = chi.save(0, staff);
    EXPECT_EQ(chi.record(s).value(QStringLiteral("EmployeeID")).toInt(), 7);
    EXPECT_EQ(chi.record(s).value(QStringLiteral("SupplierID")).toInt(), 0);
}

TEST(Vouchers, ChecksInOrderLocksAndClosedQuarters)
{
    TestDb db;
    Tdata& data = db.data();
    Vouchers chi(data, Vouchers::Side::Chi);
    // Counted before the refused saves, so the check after the loop proves none of them wrote a
    // row.
    const int before = data.scalar(QStringLiteral("select count(*) from TblChi")).toInt();
    VoucherEntry noDate = entry({}, {});
    noDate.NgayCT = QDate();
    VoucherEntry noNumber = entry({}, {});
    // A number made only of spaces counts as missing, just like an invalid date.
    noNumber.SOCT = QStringLiteral("  ");
    // Nothing chosen reaches the logic as no value (the lists' first lines are the window's).
    auto noneChosen = [](bool employee, bool reason) {
        VoucherEntry e = entry({}, {});
        e.party.reset();
        e.employee = employee;
        if (!reason)
            e.reason.reset();
        return e;
    };
    // Entries with several gaps show which check runs first. An employee entry lacking both party
    // and reason reports the employee. A non-employee entry lacking both reports the reason before
    // the party. Number and date are checked next, then the amount. The field is the column name
    // the window focuses.
    const struct {
        VoucherEntry e;
        const char* message;
        const char* field;  // the box the window puts the cursor in
    } refused[] = {
        {noneChosen(true, false), "Cần chọn tên nhân viên công ty", "SupplierName"},
        {noneChosen(false, false), "Cần chọn lý do chi", "Lydo"},
        {noneChosen(false, true), "Cần chọn người nhận", "SupplierName"},
        {noDate, "Cần nhập số chứng từ và ngày chứng từ.", "NgayCT"},
        {noNumber, "Cần nhập số chứng từ và ngày chứng từ.", "SOCT"},
        {entry({}, {}, QStringLiteral("12k")), "không phải là số hợp lệ", "Tien_TT"},
    };
    for (const auto& r : refused) {
        try {
            chi.save(0, r.e);
            // Reaching this line means save accepted an entry it should have refused.
            ADD_FAILURE() << "saved: " << r.message;
        } catch (const Refusal& e) {
            // Only containment is checked, so the message may carry text around these words.
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(r.message))) << r.message;
            EXPECT_EQ(e.field(), QLatin1String(r.field)) << r.message;
        }
    }
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblChi")).toInt(), before);

    // Saved while the quarter is still open, so this row later exercises the edit and delete
    // locks.
    const int open = chi.save(0, entry({}, {}));
    // Closing the quarter that holds the entry's fixed date makes any later save with that date
    // throw ClosedQuarter instead of a plain Refusal.
    KhoaSo(data).close(Period::quarter(2026, 2));
    try {
        chi.save(0, entry({}, {}));
        FAIL();
    } catch (const ClosedQuarter& c) {
        EXPECT_TRUE(c.text().startsWith(QStringLiteral("Ngày chứng từ thuộc quý đã khóa sổ")));
    }
    EXPECT_TRUE(refusalOf([&] { chi.checkEditable(open); }).startsWith(QStringLiteral("Quý này đã khóa, không thể sửa!")));
    EXPECT_TRUE(refusalOf([&] { chi.remove(open); }).startsWith(QStringLiteral("Quý này đã khóa, không thể xóa!")));
    // One row remains: the open voucher survived the refused delete, and the save after the close
    // wrote nothing.
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblChi")).toInt(), 1);

    // monthRange refuses a month outside 1 to 12 and a year that is not a number.
    EXPECT_THROW(Vouchers::monthRange(QStringLiteral("13"), QStringLiteral("2026")), Refusal);
    EXPECT_THROW(Vouchers::monthRange(QStringLiteral("2"), QStringLiteral("hai")), Refusal);
    // A zero-padded month is accepted, and the second date is the month's last day, here the leap
    // day of 2024.
    EXPECT_EQ(Vouchers::monthRange(QStringLiteral("02"), QStringLiteral("2024")).second, QDate(2024, 2, 29));
}

TEST(Vouchers, AttachmentsStayInsideTheirFolder)
{
    TestDb db;
    Vouchers thu(db.data(), Vouchers::Side::Thu);
    VoucherEntry e = entry(CashTexts::khachLe(), {});
    // The file name carries parent-directory parts; only the final name is kept, so the written
    // file lands inside the given folder.
    e.attachment = std::make_pair(QStringLiteral("../../etc/hoa don 01.pdf"), QByteArray("%PDF-1.4 scan"));
    const int id = thu.save(0, e);
    EXPECT_EQ(thu.record(id).value(QStringLiteral("TenFileCT")).toString(), QStringLiteral("hoa don 01.pdf"));
    const QString folder = db.dir() + QStringLiteral("/FileHoaDon");
    // writeAttachment writes the stored bytes under the kept name and returns the full path it
    // used.
    const QString path = thu.writeAttachment(id, folder);
    EXPECT_EQ(path, folder + QStringLiteral("/hoa don 01.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 scan"));
    // A voucher saved with no attachment is refused when asked to write one.
    const int bare = thu.save(0, entry(CashTexts::khachLe(), {}));
    EXPECT_EQ(refusalOf([&] { thu.writeAttachment(bare, folder); }), QStringLiteral("Chưa có hóa đơn đính kèm"));
}
