#pragma once
// "Thanh toán tiền lương và các khoản thu nhập người lao động": the payroll of a month.
// While a row is added or edited, every change of an input recomputes the row.
#include "UiUnsavedTyping.h"
#include "Payroll.h"
#include "UiFields.h"
#include "UiSqlModel.h"

#include <QWidget>

class Prompt;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class Tdata;

class TfrmTienLuong : public QWidget, public UnsavedTyping {
    Q_OBJECT
public:
    TfrmTienLuong(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    QComboBox* cboThang() const { return cboThang_; }
    QLineEdit* eNam() const { return eNam_; }
    QComboBox* dblkHoten() const { return employee_; }
    UiFieldSet* fields() const { return fields_; }
    UiSqlModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    bool editing() const { return editing_; }
    // Turns the automatic computation off (the closing dialog does, before it opens).
    void switchOff() { computing_ = false; }

    bool hasUnsavedTyping() override { return editing_ && typedValues(this) != typedAtStart_; }
    bool saveTyping() override
    {
        btLuuClick();
        return !editing_;
    }
    void dropTyping() override { btBoquaClick(); }

    void loadMonth();
    void btThemmoiClick();
    void btSuaClick();
    void btLuuClick();
    void btBoquaClick();
    void btXoaClick();
    void btInClick();
    void employeeChosen();
    // An input changed: refill the rates when the days off or the leave share changed, then compute.
    void inputChanged(const QString& column);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    std::optional<PayInputs> inputs();
    void showResult(const PayResult& r);
    void setEditing(bool editing);
    void rowChanged();
    int month() const;
    std::optional<int> year();
    void fillEmployees(const QList<std::pair<int, QString>>& list);

    Tdata& data_;
    Prompt& prompt_;
    Payroll payroll_;
    QComboBox* cboThang_;
    QLineEdit* eNam_;
    QComboBox* employee_;
    QLineEdit *address_, *grade_, *words_;
    QLabel* photo_;
    UiFieldSet* fields_;
    UiSqlModel* model_;
    QTableView* grid_;
    QPushButton *btThem_, *btSua_, *btLuu_, *btBoqua_, *btXoa_, *btIn_;
    bool editing_ = false;
    QStringList typedAtStart_;  // the boxes when the entry began, with its defaults
    bool computing_ = false;
    int editingId_ = 0;
};
