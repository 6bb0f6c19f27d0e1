/*
 * Declares both widgets. UiVoucherSide holds one side's form, its month list and the state of an
 * entry: the editing flag, the id being edited, the remembered employee, a pending attachment and
 * the typing snapshot. It exposes its child widgets through accessors and its button handlers as
 * public methods. TfrmThuChi owns the two sides in a tab widget and answers UnsavedTyping for
 * both.
 */
#pragma once
// "Thu/Chi": receipts on the tab "Thu", payments on the tab "Chi", one month at a time.
// Each tab is a UiVoucherSide; the two sides browse and edit independently.
#include "UiDateBox.h"
#include "UiSqlModel.h"
#include "UiUnsavedTyping.h"
#include "Vouchers.h"

#include <QWidget>

class Prompt;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

class UiVoucherSide : public QWidget {
    Q_OBJECT
public:
    UiVoucherSide(Tdata& data, Prompt& prompt, Vouchers::Side side, QWidget* parent = nullptr);

    QComboBox* party() const { return party_; }
    QCheckBox* employeeBox() const { return employee_; }
    QComboBox* reason() const { return reason_; }
    QLineEdit* amount() const { return amount_; }
    QLineEdit* words() const { return words_; }
    QComboBox* method() const { return method_; }
    QComboBox* account() const { return account_; }
    QGroupBox* accountGroup() const { return accountGroup_; }
    QDateEdit* date() const { return date_; }
    QLineEdit* number() const { return number_; }
    QLineEdit* eThang() const { return eThang_; }
    QLineEdit* eNam() const { return eNam_; }
    QPushButton* viewButton() const { return view_; }
    UiSqlModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    bool editing() const { return editing_; }
    // Something typed or attached since "Thêm mới" or "Sửa".
    bool hasTyping() const;

    void open();
    void loadMonth();
    void step(int months);  // "<" and ">"
    void btAddClick();
    void btSaveClick();
    void btEditClick();
    void btCancelClick();
    void btDelClick();
    void btPrintClick();
    void attach(const QString& name, const QByteArray& bytes);
    void btViewClick();
    void partyChosen();
    void reasonChosen();
    void methodChosen();

private:
    void loadParties();
    void loadReasons();
    void showVoucher();
    void setEditing(bool editing);
    int currentId() const;

    Tdata& data_;
    Prompt& prompt_;
    // Built for this side; it runs all of the side's SQL.
    Vouchers vouchers_;
    Vouchers::Side side_;
    QLineEdit *number_, *amount_, *words_, *bankName_, *eThang_, *eNam_;
    UiDateBox* date_;
    QComboBox *party_, *reason_, *method_, *account_;
    QCheckBox* employee_;
    QPlainTextEdit* address_;
    QGroupBox* accountGroup_;
    QPushButton *add_, *save_, *edit_, *cancel_, *print_, *del_, *view_, *attach_, *back_, *next_;
    UiSqlModel* model_;
    QTableView* grid_;
    // True from "Thêm mới" or "Sửa" until a successful save or a cancel; loadMonth, step and
    // showVoucher do nothing while it is set.
    bool editing_ = false;
    // 0 makes the next save an insert; otherwise it is the key of the voucher to update.
    int editingId_ = 0;
    // Set by partyChosen for an employee and saved as EmployeeID.
    int rememberedEmployee_ = 0;
    // File name and bytes waiting for the next save; showVoucher, add and cancel clear it.
    std::optional<std::pair<QString, QByteArray>> attachment_;
    // Values typed when the entry began; empty outside editing.
    QStringList typedAtStart_;
};

class TfrmThuChi : public QWidget, public UnsavedTyping {
    Q_OBJECT
public:
    TfrmThuChi(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);
    UiVoucherSide* thu() const { return thu_; }
    UiVoucherSide* chi() const { return chi_; }
    QTabWidget* tabs() const { return tabs_; }

    bool hasUnsavedTyping() override;
    bool saveTyping() override;
    void dropTyping() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QTabWidget* tabs_;
    UiVoucherSide *thu_, *chi_;
};
