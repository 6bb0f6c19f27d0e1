#pragma once

#include "SettingsTexts.h"
// The users who may log in (group "Quản lý người dùng" of the settings window).
// User 1 is the administrator: never deleted, its user name and right never change.
#include <QString>
#include <QStringList>

class Tdata;

struct UserRow {
    int UserID = 0;
    QString FullName;
    QString UserName;
    QString RightName;
};

class UserAccounts {
public:
    static constexpr int AdminID = 1;
    static QString adminRefusal() { return SettingsTexts::dayLaTaiKhoanQuanTriKhong(); }

    explicit UserAccounts(Tdata& data) : data_(data) {}

    QStringList rights();
    // The user list's statement: UserID, FullName, UserName, RightName.
    static QString listSql();
    UserRow user(int userId);
    // Adds a user; the password is stored hashed. Returns the new UserID.
    int add(const UserRow& row, const QString& password);
    // Saves the row; an empty password keeps the old one.
    void update(const UserRow& row, const QString& newPassword);
    // Refused for the administrator account, the logged-in user's own account and the
    // last account with an administrator's right.
    void remove(int userId, int loggedInUserId = 0);

private:
    void check(const UserRow& row);
    Tdata& data_;
};
