#pragma once
// The login's choice of the data: this machine's file, or a server's database shared by the
// shop's tills. A server is tried before it is kept; its password goes to the user's ~/.pgpass.
#include <QDialog>

class Tdata;
class Prompt;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TfrmNguonDuLieu : public QDialog {
public:
    TfrmNguonDuLieu(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    QRadioButton* rbFile() const { return file_; }
    QRadioButton* rbServer() const { return server_; }
    QLineEdit* eHost() const { return host_; }
    QSpinBox* ePort() const { return port_; }
    QLineEdit* eDatabase() const { return database_; }
    QLineEdit* eUser() const { return user_; }
    QLineEdit* ePassword() const { return password_; }
    void connectClick();

private:
    void showChoice();
    Tdata& data_;
    Prompt& prompt_;
    QRadioButton *file_, *server_;
    QLineEdit *host_, *database_, *user_, *password_;
    QSpinBox* port_;
};
