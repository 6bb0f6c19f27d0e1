#pragma once
// The login window: user name and password, or a swiped staff card. While it shows,
// every key press of the application also feeds the card reader.
#include "CardReader.h"
#include "Login.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class Prompt;
class Tdata;

class TfrmLogin : public QWidget {
    Q_OBJECT
public:
    TfrmLogin(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    ~TfrmLogin() override;

    const LoginState& state() const { return state_; }
    QLineEdit* eUser() const { return eUser_; }
    QLineEdit* ePassword() const { return ePassword_; }
    QPushButton* Button1() const { return button1_; }
    QPushButton* Button2() const { return button2_; }
    // "Phục hồi dữ liệu…": shown only while the database cannot be opened.
    QPushButton* btRestore() const { return restore_; }
    // How the restore picks its file (a file dialog unless a test sets another).
    void setFileChooser(std::function<QString()> choose) { chooseFile_ = std::move(choose); }
    void restoreClick();

    // "Đồng ý": logs in with the boxes as they are.
    void Button1Click();

signals:
    void loggedIn(const LoginState& state);
    void cancelled();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accept(LoginState s);
    void fail(const QString& message);

    void showSource();
    Tdata& data_;
    QLabel* source_ = nullptr;
    Prompt& prompt_;
    Login login_;
    CardReader cardReader_;
    LoginState state_;
    QLineEdit* eUser_;
    QLineEdit* ePassword_;
    QPushButton* button1_;
    QPushButton* button2_;
    QPushButton* restore_;
    std::function<QString()> chooseFile_;
};
