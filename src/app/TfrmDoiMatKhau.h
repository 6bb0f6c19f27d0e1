#pragma once
// Asks for a new password, twice, when a user logs in with the shipped one.
#include <QDialog>

class Login;
class Prompt;
class QLineEdit;

class TfrmDoiMatKhau : public QDialog {
    Q_OBJECT
public:
    TfrmDoiMatKhau(Login& login, Prompt& prompt, int userId, QWidget* parent = nullptr);
    QLineEdit* eMatKhau() const { return eMatKhau_; }
    QLineEdit* eNhapLai() const { return eNhapLai_; }
    void btLuuClick();

private:
    Login& login_;
    Prompt& prompt_;
    int userId_;
    QLineEdit* eMatKhau_;
    QLineEdit* eNhapLai_;
};
