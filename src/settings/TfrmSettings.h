#pragma once
// "Thiết lập": the business particulars, the declaration period and the start of the
// financial year, and the users. Read-only until "Sửa"; "Đóng" is off while editing.
#include <QDialog>
#include <functional>
#include <QMap>

class Prompt;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class Tdata;
class UiSqlModel;

class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    TfrmSettings(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    // Who is logged in: that account cannot delete itself.
    // Who is logged in: the user may not delete himself.
    void setLoggedInUser(std::function<int()> user) { loggedInUser_ = std::move(user); }

    // The edit bound to a settings column (QLineEdit, QSpinBox, QCheckBox, QDateEdit, QComboBox).
    QWidget* field(const QString& column) const { return fields_.value(column); }
    QPushButton* btSua() const { return btSua_; }
    QPushButton* btLuu() const { return btLuu_; }
    QPushButton* btDong() const { return btDong_; }
    QPushButton* btChonLogo() const { return btChonLogo_; }
    QPushButton* btXoaLogo() const { return btXoaLogo_; }
    bool editing() const { return editing_; }

    void btSuaClick();
    void btLuuClick();
    // Loads a logo picture into the record (saved with "Lưu").
    void chooseLogo(const QString& path);
    void btXoaLogoClick();

    // User group.
    QTableView* gridUsers() const { return gridUsers_; }
    QLineEdit* eFullName() const { return eFullName_; }
    QLineEdit* eUserName() const { return eUserName_; }
    QLineEdit* eUserPassword() const { return eUserPassword_; }
    QComboBox* cboRight() const { return cboRight_; }
    void selectUser(int row);
    void btThemNguoiDungClick();
    void btLuuNguoiDungClick();
    void btXoaNguoiDungClick();

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    QWidget* buildBusinessGroup();
    QWidget* buildSideGroups();
    QWidget* buildPeriodGroup();
    QWidget* buildUserGroup();
    void loadRecord();
    void setEditing(bool editing);
    void showLogo(const QByteArray& bytes);
    void loadUsers(int selectId = 0);
    void userRowChanged();
    int currentUserId() const;

    Tdata& data_;
    Prompt& prompt_;
    QMap<QString, QWidget*> fields_;
    QStringList alwaysEnabled_;
    bool editing_ = false;
    std::function<int()> loggedInUser_;
    QByteArray logo_;
    bool logoChanged_ = false;
    QLabel* logoView_ = nullptr;
    QPushButton* btSua_ = nullptr;
    QPushButton* btLuu_ = nullptr;
    QWidget* btChonTaiKhoan_ = nullptr;  // picks [06] from the bank-account catalogue
    QPushButton* btDong_ = nullptr;
    QPushButton* btChonLogo_ = nullptr;
    QPushButton* btXoaLogo_ = nullptr;

    UiSqlModel* users_ = nullptr;
    QTableView* gridUsers_ = nullptr;
    QLineEdit* eFullName_ = nullptr;
    QLineEdit* eUserName_ = nullptr;
    QLineEdit* eUserPassword_ = nullptr;
    QComboBox* cboRight_ = nullptr;
    bool newUser_ = false;
};
