/*
 * Tests the Settings service and UserAccounts against a fresh TestDb for each case. Saving the
 * financial-year start and declaration kind, then calling KhoiTao_KyKeKhai, rebuilds the rows of
 * TblKhoaKyKetoan and the current month, quarter and year in the settings record. Refusals are
 * checked to leave both the record and the period rows untouched. Further tests cover column and
 * tax-code validation, logo bytes, protection of the administrator account, and password hashing.
 */
#include "Errors.h"
#include "Fixtures.h"
#include "Picture.h"
#include "Settings.h"
#include "RefusalOf.h"
#include "TestDb.h"
#include "UserAccounts.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Rows = std::vector<std::array<int, 3>>;  // Quy, Nam, Thang

// Reads the rows in Nam, Quy, Thang order, so the comparison with the expected vectors does not
// depend on insertion order.
Rows periodRows(Tdata& data)
{
    Rows rows;
    Query q = data.query(QStringLiteral("select Quy, Nam, Thang from TblKhoaKyKetoan order by Nam, Quy, Thang"));
    while (q.next())
        rows.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    return rows;
}

// Writes the start date and kind, then rebuilds the periods. The tests call it twice to show that
// a rebuild replaces the rows.
void saveStart(Settings& s, const QDate& start, int kind)
{
    s.save({{QStringLiteral("Ngay_BD_NAM_TC"), start}, {QStringLiteral("ID_Ky_KeKhai"), kind}});
    s.KhoiTao_KyKeKhai();
}
}  // namespace

TEST(SettingsPeriods, RebuiltFromTheStartOfTheFinancialYear)
{
    const struct {
        QDate start;
        int kind;
        Rows rows;
        int thang, quy;
    } cases[] = {
        {{2025, 5, 15}, 1, {{2, 2025, 0}, {3, 2025, 0}, {4, 2025, 0}}, 5, 2},
        {{2025, 5, 15}, 2, {{2, 2025, 5}, {2, 2025, 6}, {3, 2025, 7}, {3, 2025, 8}, {3, 2025, 9},
                            {4, 2025, 10}, {4, 2025, 11}, {4, 2025, 12}}, 5, 2},
        {{2024, 10, 1}, 1, {{4, 2024, 0}}, 10, 4},
        {{2024, 10, 1}, 2, {{4, 2024, 10}, {4, 2024, 11}, {4, 2024, 12}}, 10, 4},
        {{2024, 1, 1}, 1, {{1, 2024, 0}, {2, 2024, 0}, {3, 2024, 0}, {4, 2024, 0}}, 1, 1},
    };
    for (const auto& c : cases) {
        TestDb db;
        Settings s(db.data());
        saveStart(s, c.start, c.kind);
        saveStart(s, c.start, c.kind);  // a second save rebuilds, never duplicates
        EXPECT_EQ(periodRows(db.data()), c.rows) << c.start.toString().toStdString() << " kind " << c.kind;
        const QSqlRecord r = db.data().settings();
        // The current month and quarter come from the start date: month 10 lies in quarter 4, and
        // month 1 in quarter 1.
        EXPECT_EQ(r.value(QStringLiteral("ThangHT")).toInt(), c.thang);
        EXPECT_EQ(r.value(QStringLiteral("QuiHT")).toInt(), c.quy);
        EXPECT_EQ(r.value(QStringLiteral("NamHT")).toInt(), c.start.year());
    }
}

TEST(SettingsPeriods, SwitchingToMonthlyReplacesQuarterRows)
{
    TestDb db;
    Settings s(db.data());
    saveStart(s, QDate(2024, 10, 1), 1);
    // Saving the same start with kind 2 drops the single quarter row and writes the three months
    // of that quarter.
    saveStart(s, QDate(2024, 10, 1), 2);
    EXPECT_EQ(periodRows(db.data()), (Rows{{4, 2024, 10}, {4, 2024, 11}, {4, 2024, 12}}));
}

TEST(SettingsPeriods, WithoutStartDateRefusesAndKeepsRows)
{
    TestDb db;
    Settings s(db.data());
    saveStart(s, QDate(2024, 10, 1), 1);
    // The start date is cleared in the same save as a new company name. The save itself succeeds,
    // and only the rebuild refuses.
    s.save({{QStringLiteral("Ngay_BD_NAM_TC"), QVariant()}, {QStringLiteral("CompanyName"), QStringLiteral("Tạp hóa Lan")}});
    try {
        s.KhoiTao_KyKeKhai();
        FAIL() << "expected a refusal";
    } catch (const Refusal& r) {
        EXPECT_EQ(r.text(), QStringLiteral("Hãy nhập ngày bắt đầu năm tài chính!"));
    }
    EXPECT_EQ(db.data().settings().value(QStringLiteral("CompanyName")).toString(), QStringLiteral("Tạp hóa Lan"));
    // The refused rebuild leaves the quarter row from the earlier save in place.
    EXPECT_EQ(periodRows(db.data()), (Rows{{4, 2024, 0}}));
}

TEST(SettingsPeriods, ALockedPeriodFixesTheStart)
{
    TestDb db;
    Settings s(db.data());
    saveStart(s, QDate(2024, 10, 1), 1);
    // Every period row is marked locked, and after that a new start and kind change none of them.
    db.data().exec(QStringLiteral("update TblKhoaKyKetoan set khoa = 1"));
    EXPECT_TRUE(s.periodsLocked());
    saveStart(s, QDate(2025, 1, 1), 2);
    EXPECT_EQ(periodRows(db.data()), (Rows{{4, 2024, 0}}));
}

TEST(SettingsRecord, UnknownColumnIsRejectedAndLogoIsChecked)
{
    TestDb db;
    Settings s(db.data());
    // The key contains SQL text rather than a column name. It must be rejected as a DataError
    // rather than written into the statement.
    EXPECT_THROW(s.save({{QStringLiteral("CompanyName = 'x', MaSoThue"), 1}}), DataError);
    // A tax code that fails the authority's rule is refused with its reason; nothing is written.
    try {
        // The valid company name in the same save is not written, because the bad tax code stops
        // the whole save. The Refusal names the MaSoThue field.
        s.save({{QStringLiteral("CompanyName"), QStringLiteral("Tạp hóa Lan")}, {QStringLiteral("MaSoThue"), QStringLiteral("12345")}});
        ADD_FAILURE() << "saved a tax code of five digits";
    } catch (const Refusal& r) {
        EXPECT_EQ(r.field(), QStringLiteral("MaSoThue"));
    }
    EXPECT_NE(db.data().settings().value(QStringLiteral("CompanyName")).toString(), QStringLiteral("Tạp hóa Lan"));
    // MSTDLTHUE has its own length rule, so a ten-digit value accepted elsewhere is refused here.
    EXPECT_TRUE(refusalOf([&] { s.save({{QStringLiteral("MSTDLTHUE"), QStringLiteral("0100109107")}}); }).contains(QStringLiteral("phải là 6")));  // the tax agent's

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(png));
    // The bytes returned by readPicture are stored unchanged. clearLogo then sets the column back
    // to null.
    const QByteArray bytes = readPicture(png);
    s.save({{QStringLiteral("CompanyLogo"), bytes}});
    EXPECT_EQ(db.data().settings().value(QStringLiteral("CompanyLogo")).toByteArray(), bytes);
    s.clearLogo();
    EXPECT_TRUE(db.data().settings().value(QStringLiteral("CompanyLogo")).isNull());

    const QString fake = dir.filePath(QStringLiteral("fake.jpg"));
    QFile f(fake);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain text");
    f.close();
    // A text file named .jpg and a file that does not exist are both refused by readPicture.
    EXPECT_THROW(readPicture(fake), Refusal);
    EXPECT_THROW(readPicture(dir.filePath(QStringLiteral("missing.png"))), Refusal);
}

TEST(UserGroup, RefusalsWriteNothing)
{
    TestDb db;
    UserAccounts users(db.data());
    // add returns the new user's id. That id is used below both as the user to delete and as the
    // logged-in user.
    const int lan = users.add({0, QStringLiteral("Trần Thị Lan"), QStringLiteral("lan"), QStringLiteral("User")},
                              QStringLiteral("matkhau"));
    auto count = [&] { return db.data().scalar(QStringLiteral("select count(*) from TblUser")).toInt(); };
    const struct {
        const char* what;
        std::function<void()> act;
        QString message;
    } cases[] = {
        {"delete the administrator", [&] { users.remove(1); }, UserAccounts::adminRefusal()},
        {"delete the account logged in", [&] { users.remove(lan, lan); },
         QStringLiteral("Bạn đang đăng nhập bằng tài khoản này nên không thể tự xóa nó.")},
        {"rename the administrator",
         [&] { users.update({1, QStringLiteral("Quản trị"), QStringLiteral("boss"), QStringLiteral("Admin")}, {}); },
         UserAccounts::adminRefusal()},
        {"demote the administrator",
         [&] { users.update({1, QStringLiteral("Quản trị"), QStringLiteral("admin"), QStringLiteral("User")}, {}); },
         UserAccounts::adminRefusal()},
        {"same user name in other letters",
         [&] { users.add({0, QStringLiteral("Lan 2"), QStringLiteral("LAN"), QStringLiteral("User")}, QStringLiteral("x")); },
         QStringLiteral("Tên đăng nhập \"LAN\" đã có, hãy chọn tên khác !")},
        {"empty user name",
         [&] { users.add({0, QStringLiteral("Ai đó"), QStringLiteral("  "), QStringLiteral("User")}, QStringLiteral("x")); },
         QStringLiteral("Hãy nhập tên đăng nhập !")},
        {"no password for a new user",
         [&] { users.add({0, QStringLiteral("Bình"), QStringLiteral("binh"), QStringLiteral("User")}, {}); },
         QStringLiteral("Hãy nhập mật khẩu !")},
        {"no right",
         [&] { users.add({0, QStringLiteral("Bình"), QStringLiteral("binh"), {}}, QStringLiteral("x")); },
         QStringLiteral("Hãy chọn quyền cho người dùng !")},
    };
    for (const auto& c : cases) {
        const int before = count();
        try {
            c.act();
            ADD_FAILURE() << c.what << ": expected a refusal";
        } catch (const Refusal& r) {
            EXPECT_EQ(r.text(), c.message) << c.what;
        }
        EXPECT_EQ(count(), before) << c.what;
    }
    // After all the refused attempts, the administrator's login name and right are unchanged.
    EXPECT_EQ(users.user(1).UserName, QStringLiteral("admin"));
    EXPECT_EQ(users.user(1).RightName, QStringLiteral("Admin"));

    // The administrator's full name and password stay editable; other users can go.
    users.update({1, QStringLiteral("Chủ cửa hàng"), QStringLiteral("admin"), QStringLiteral("Admin")}, QStringLiteral("moi"));
    EXPECT_EQ(users.user(1).FullName, QStringLiteral("Chủ cửa hàng"));
    users.remove(lan);
    EXPECT_EQ(count(), 1);
}

TEST(UserGroup, PasswordsAreStoredHashed)
{
    TestDb db;
    UserAccounts users(db.data());
    const int id = users.add({0, QStringLiteral("Lan"), QStringLiteral("lan"), QStringLiteral("User")}, QStringLiteral("bí mật"));
    const QString stored = db.data().scalar(QStringLiteral("select UserPassword from TblUser where UserID = :I"), {id}).toString();
    EXPECT_NE(stored, QStringLiteral("bí mật"));
    // The stored password is not the plain text and carries the argon2id prefix.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$argon2id$")));
}
