/*
 * Authenticates users of TblUser, either by name and password or by card number, and turns the
 * matching row into a LoginState. Both logins build the state with stateOf and then pass it
 * through named, which labels this till with the user's name. changePassword validates a new
 * password and stores only its hash.
 */
#include "Login.h"

#include "Errors.h"
#include "PasswordHash.h"
#include "SettingsTexts.h"
#include "Tdata.h"
#include "TillLocks.h"

namespace {
LoginState stateOf(Query& q)
{
    LoginState s;
    s.CurrentUserID = q.value(QStringLiteral("UserID")).toInt();
    s.CurrentFullName = q.value(QStringLiteral("FullName")).toString();
    // Any other right is the administrator's, as it always was.
    const QString right = q.value(QStringLiteral("RightName")).toString();
    // Compared without regard to case. The result is exactly "User", "Cashier" or "Admin", so an
    // empty or unknown RightName becomes "Admin".
    s.CurrentRight = right.compare(QLatin1String("User"), Qt::CaseInsensitive) == 0      ? QStringLiteral("User")
                     : right.compare(QLatin1String("Cashier"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Cashier")
                                                                                           : QStringLiteral("Admin");
    return s;
}

// On a server the other tills see who works here (a closing refused names them).
LoginState named(Tdata& data, Query& q, LoginState s)
{
    const QString name = q.value(QStringLiteral("FullName")).toString().trimmed();
    // Uses the trimmed full name, or the login name when the full name is blank.
    tills::nameTill(data, name.isEmpty() ? q.value(QStringLiteral("UserName")).toString() : name);
    return s;
}
}  // namespace

LoginState Login::login(const QString& userName, const QString& password)
{
    // UserName is COLLATE NOCASE: "ADMIN" finds "admin".
    Query q = data_.query(QStringLiteral("select * from TblUser\nwhere UserName = :U"), {userName});
    // An unknown name and a wrong password give the same refusal.
    if (!q.next() || !verifyPassword(q.value(QStringLiteral("UserPassword")).toString(), password))
        throw Refusal(wrongCredentials());
    LoginState s = stateOf(q);
    // Compares the typed password, not the stored hash, with the default.
    s.mustChangePassword = password == defaultPassword();
    return named(data_, q, s);
}

std::optional<LoginState> Login::loginByCard(const QString& card)
{
    // An empty card, which CardReader gives for any length other than four, runs no query.
    if (card.isEmpty())
        return std::nullopt;
    Query q = data_.query(QStringLiteral("select * from TblUser\nwhere CardSwipeNumber = :CID"), {card});
    // Only the first matching row is used.
    if (!q.next())
        return std::nullopt;
    return named(data_, q, stateOf(q));
}

void Login::changePassword(int userId, const QString& password, const QString& repeated)
{
    if (password.isEmpty())
        throw Refusal(SettingsTexts::hayNhapMatKhauMoi());
    if (password != repeated)
        throw Refusal(SettingsTexts::haiLanNhap());
    // The default password cannot be chosen again, so a user flagged by mustChangePassword has to
    // pick another.
    if (password == defaultPassword())
        throw Refusal(SettingsTexts::matKhauMoi());
    // Only the hash is written; the plain password is never stored.
    data_.exec(QStringLiteral("update TblUser set UserPassword = :P where UserID = :ID"),
               {hashPassword(password), userId});
}
