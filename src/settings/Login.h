#pragma once

#include "SettingsTexts.h"
// Who may log in and with which right. User names ignore case, passwords do not.
// A card number that a user carries logs that user in without a password.
#include <QString>
#include <optional>

class Tdata;

struct LoginState {
    int CurrentUserID = 0;
    QString CurrentFullName;
    QString CurrentRight;  // "User" for a plain user, "Cashier" at a till, "Admin" for anybody else
    bool mustChangePassword = false;
};

class Login {
public:
    // The administrator's password as shipped; it must be changed at the first login.
    static QString defaultPassword() { return QStringLiteral("admin"); }
    static QString wrongCredentials() { return SettingsTexts::tenNguoiDung(); }

    explicit Login(Tdata& data) : data_(data) {}

    // Throws Refusal(wrongCredentials()) when no user matches, DataError when the
    // database is not open.
    LoginState login(const QString& userName, const QString& password);
    // The user whose CardSwipeNumber is card, if any.
    std::optional<LoginState> loginByCard(const QString& card);
    void changePassword(int userId, const QString& password, const QString& repeated);

private:
    Tdata& data_;
};
