/*
 * Reads and writes the TblUser rows behind the settings window's user list. add and update both go
 * through check, which refuses a blank user name or right, a right TblRight does not list, and a
 * user name another UserID already has. update first reads the stored row so that the
 * administrator's user name and right can be compared with it. remove refuses the administrator,
 * the caller's own account and the last account whose right is not "User". Each refusal is a
 * Refusal carrying a SettingsTexts message.
 */
#include "UserAccounts.h"

#include "Errors.h"
#include "PasswordHash.h"
#include "SettingsTexts.h"
#include "Tdata.h"
#include "Transaction.h"

QStringList UserAccounts::rights()
{
    QStringList out;
    Query q = data_.query(QStringLiteral("select RightName from TblRight order by RightName"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

UserRow UserAccounts::user(int userId)
{
    Query q = data_.query(QStringLiteral("select * from TblUser where UserID = :ID"), {userId});
    // An unknown UserID is a Refusal, not an empty row, so update refuses a user that is gone
    // before it saves anything.
    if (!q.next())
        throw Refusal(SettingsTexts::khongTimThay());
    return {userId, q.value(QStringLiteral("FullName")).toString(), q.value(QStringLiteral("UserName")).toString(),
            q.value(QStringLiteral("RightName")).toString()};
}

void UserAccounts::check(const UserRow& row)
{
    if (row.UserName.trimmed().isEmpty())
        throw Refusal(SettingsTexts::hayNhapTen());
    if (row.RightName.trimmed().isEmpty())
        throw Refusal(SettingsTexts::hayChonQuyen());
    // The right has to match a listed name only up to letter case: "admin" passes when TblRight
    // has "Admin".
    if (!rights().contains(row.RightName, Qt::CaseInsensitive))
        throw Refusal(SettingsTexts::quyenKhongCo().arg(row.RightName));
    // Leaving out the row's own UserID lets an update keep its own user name, while a new row is
    // compared with the stored users.
    const QVariant other = data_.scalar(
        QStringLiteral("select UserID from TblUser where UserName = :U and UserID <> :ID"),
        {row.UserName.trimmed(), row.UserID});
    if (other.isValid())
        throw Refusal(SettingsTexts::tenDangNhapDa().arg(row.UserName.trimmed()));
}

int UserAccounts::add(const UserRow& row, const QString& password)
{
    check(row);
    // The password is checked after check(), so a row with a blank name reports the name even when
    // the password is empty too.
    if (password.isEmpty())
        throw Refusal(SettingsTexts::hayNhapMatKhau());
    Query q = data_.query(QStringLiteral("insert into TblUser (FullName, UserName, UserPassword, RightName) "
                                         "values (:F, :U, :P, :R)"),
                          {row.FullName, row.UserName.trimmed(), hashPassword(password), row.RightName});
    return q.lastInsertId().toInt();
}

void UserAccounts::update(const UserRow& row, const QString& newPassword)
{
    const UserRow old = user(row.UserID);
    // The administrator may still change its full name and password. Only a different user name or
    // right is refused, and a change of letter case alone passes the case-insensitive comparison.
    if (row.UserID == AdminID &&
        (old.UserName.compare(row.UserName.trimmed(), Qt::CaseInsensitive) != 0 ||
         old.RightName.compare(row.RightName, Qt::CaseInsensitive) != 0))
        throw Refusal(adminRefusal());
    check(row);
    if (newPassword.isEmpty()) {
        data_.exec(QStringLiteral("update TblUser set FullName = :F, UserName = :U, RightName = :R where UserID = :ID"),
                   {row.FullName, row.UserName.trimmed(), row.RightName, row.UserID});
    } else {
        data_.exec(QStringLiteral("update TblUser set FullName = :F, UserName = :U, RightName = :R, "
                                  "UserPassword = :P where UserID = :ID"),
                   {row.FullName, row.UserName.trimmed(), row.RightName, hashPassword(newPassword), row.UserID});
    }
}

void UserAccounts::remove(int userId, int loggedInUserId)
{
    if (userId == AdminID)
        throw Refusal(adminRefusal());
    if (userId == loggedInUserId)
        throw Refusal(SettingsTexts::banDangDang());
    Transaction t(data_);
    // Any right but "User" administers; the program must always keep one such account.
    const QString admins = QStringLiteral("select count(*) from TblUser where coalesce(RightName, '') <> 'User' collate nocase");
    const bool isAdmin = data_.scalar(QStringLiteral("select coalesce(RightName, '') <> 'User' collate nocase from TblUser where UserID = :ID"),
                                      {userId})
                             .toBool();
    // The count includes the row being deleted. With two administrators it is 2 and the delete
    // goes ahead; with one it is 1 and the delete is refused.
    if (isAdmin && data_.scalar(admins).toInt() <= 1)
        throw Refusal(SettingsTexts::dayLaTaiKhoanQuanTriCuoi());
    data_.exec(QStringLiteral("delete from TblUser where UserID = :ID"), {userId});
    t.commit();
}

QString UserAccounts::listSql() { return QStringLiteral("select UserID, FullName, UserName, RightName from TblUser order by UserID"); }
