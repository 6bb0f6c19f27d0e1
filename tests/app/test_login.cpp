#include "CardReader.h"
#include "Errors.h"
#include "Fixtures.h"
#include "Login.h"
#include "Rights.h"
#include "TestDb.h"

#include <gtest/gtest.h>

TEST(Login, UserNameIgnoresCasePasswordDoesNot)
{
    TestDb db;
    fixture::user(db.data(), QStringLiteral("lan"), QStringLiteral("Mat-Khau"), QStringLiteral("User"));
    fixture::user(db.data(), QStringLiteral("ke toan"), QStringLiteral("123"), QStringLiteral("Kế toán"));
    Login login(db.data());
    const struct {
        const char* user;
        const char* password;
        bool ok;
        const char* right;
        bool mustChange;
    } cases[] = {
        {"lan", "Mat-Khau", true, "User", false},
        {"LAN", "Mat-Khau", true, "User", false},
        {"lan", "mat-khau", false, "", false},
        {"lan ", "Mat-Khau", false, "", false},  // typed text is not trimmed
        {"ke toan", "123", true, "Admin", false},  // any right but "User" is an administrator
        {"admin", "admin", true, "Admin", true},   // the shipped password must be changed
        {"", "", false, "", false},
        {"nobody", "admin", false, "", false},
    };
    for (const auto& c : cases) {
        try {
            const LoginState s = login.login(QString::fromUtf8(c.user), QString::fromUtf8(c.password));
            EXPECT_TRUE(c.ok) << c.user;
            EXPECT_EQ(s.CurrentRight, QString::fromUtf8(c.right)) << c.user;
            EXPECT_EQ(s.mustChangePassword, c.mustChange) << c.user;
        } catch (const Refusal& r) {
            EXPECT_FALSE(c.ok) << c.user;
            EXPECT_EQ(r.text(), Login::wrongCredentials());
        }
    }
}

TEST(Login, ChangingTheDefaultPassword)
{
    TestDb db;
    Login login(db.data());
    EXPECT_THROW(login.changePassword(1, QStringLiteral("abc"), QStringLiteral("abd")), Refusal);
    EXPECT_THROW(login.changePassword(1, QString(), QString()), Refusal);
    EXPECT_THROW(login.changePassword(1, QStringLiteral("admin"), QStringLiteral("admin")), Refusal);
    EXPECT_NO_THROW(login.login(QStringLiteral("admin"), QStringLiteral("admin")));  // unchanged so far
    login.changePassword(1, QStringLiteral("Cửa hàng 2025"), QStringLiteral("Cửa hàng 2025"));
    EXPECT_THROW(login.login(QStringLiteral("admin"), QStringLiteral("admin")), Refusal);
    const LoginState s = login.login(QStringLiteral("admin"), QStringLiteral("Cửa hàng 2025"));
    EXPECT_EQ(s.CurrentUserID, 1);
    EXPECT_FALSE(s.mustChangePassword);
}

TEST(Login, WithoutDatabaseReportsTheFile)
{
    Tdata data(QStringLiteral("none"));
    data.DataModuleCreate(QStringLiteral("/tmp/khong-co-du-lieu/data.kvd"));
    Login login(data);
    try {
        login.login(QStringLiteral("admin"), QStringLiteral("admin"));
        FAIL();
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("khong-co-du-lieu")));
    }
}

namespace {
// Types keys into a reader: digits of the main keyboard, 'k' for a keypad digit,
// '\n' for Enter, anything else as itself. Returns the card read at each Enter.
QStringList type(CardReader& reader, const QString& keys)
{
    QStringList cards;
    for (int i = 0; i < keys.size(); ++i) {
        CardReader::Key k;
        const QChar c = keys[i];
        if (c == u'\n') {
            k.enter = true;
        } else if (c == u'k') {
            k.text = keys[++i];  // keypad digit: same text, not a main-keyboard key
        } else {
            k.text = c;
            k.mainDigit = c.isDigit();
        }
        QString card;
        if (reader.keyDown(k, card))
            cards << card;
    }
    return cards;
}
}  // namespace

TEST(CardReaderKeys, FourMainDigitsThenEnterReadACard)
{
    const struct {
        const char* keys;
        const char* card;
    } cases[] = {
        {"1234\n", "1234"},
        {"12345\n", ""},      // the fifth digit empties the buffer
        {"12a34\n", ""},      // a letter empties it
        {"a1234\n", "1234"},  // what came before a non-digit is forgotten
        {"12k34\n", ""},      // keypad digits do not count
        {"123\n", ""},
        {"\n", ""},
        {"99991234\n", ""},   // emptied at the fifth, then 234 only
    };
    for (const auto& c : cases) {
        CardReader reader;
        const QStringList cards = type(reader, QString::fromUtf8(c.keys).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        ASSERT_EQ(cards.size(), 1) << c.keys;
        EXPECT_EQ(cards[0], QString::fromUtf8(c.card)) << c.keys;
        EXPECT_TRUE(reader.buffer().isEmpty());
    }
}

TEST(CardReaderKeys, ACardThatAUserCarriesLogsHimIn)
{
    TestDb db;
    const int id = fixture::user(db.data(), QStringLiteral("thu ngan"), QStringLiteral("x"), QStringLiteral("User"),
                                 QStringLiteral("1234"));
    Login login(db.data());
    const auto s = login.loginByCard(QStringLiteral("1234"));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->CurrentUserID, id);
    EXPECT_EQ(s->CurrentRight, QStringLiteral("User"));
    fixture::user(db.data(), QStringLiteral("quay 1"), QStringLiteral("x"), QStringLiteral("Cashier"), QStringLiteral("5678"));
    EXPECT_EQ(login.loginByCard(QStringLiteral("5678"))->CurrentRight, QStringLiteral("Cashier"));
    EXPECT_FALSE(login.loginByCard(QStringLiteral("9999")).has_value());
    EXPECT_FALSE(login.loginByCard(QString()).has_value());
}

TEST(RightsTable, PlainUserGetsSixButtonsAdministratorEleven)
{
    using enum ToolButton;
    const QList<ToolButton> user = Rights::enabledFor(QStringLiteral("User"));
    EXPECT_EQ(user.size(), 6);
    // The overview shows the profit and the debts: the administrator's.
    for (ToolButton b : {btSetting, btReport, btKhoaSo, btBackup, btTongQuan})
        EXPECT_FALSE(user.contains(b));
    EXPECT_EQ(Rights::enabledFor(QStringLiteral("Admin")).size(), 11);
    // A cashier at the counter: sales and receipts, no books, no settings, no catalogues.
    EXPECT_EQ(Rights::enabledFor(QStringLiteral("Cashier")), (QList<ToolButton>{btInvoice, btThuChi}));
    EXPECT_FALSE(Rights::rightControlled().contains(btHelp));
    EXPECT_FALSE(Rights::rightControlled().contains(btExit));
    const QList<ToolButton> locked = Rights::lockedWhileEditing();
    EXPECT_EQ(locked.size(), 12);
    EXPECT_TRUE(locked.contains(btExit));
    EXPECT_FALSE(locked.contains(btHelp));
}
