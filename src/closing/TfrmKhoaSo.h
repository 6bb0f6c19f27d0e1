#pragma once
// "Khóa/Mở khóa sổ kế toán": the closed quarters, and closing or reopening one.
#include <QDialog>

class Prompt;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class Tdata;
class UiSqlModel;

class TfrmKhoaSo : public QDialog {
    Q_OBJECT
public:
    TfrmKhoaSo(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    QTableView* DBGrid1() const { return grid_; }
    UiSqlModel* model() const { return model_; }
    QComboBox* cboQuy() const { return cboQuy_; }
    QLineEdit* eNam() const { return eNam_; }
    void selectRow(int row);
    void btKhoaSoClick();
    void btMoKhoaClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void load();
    void rowChanged();
    Tdata& data_;
    Prompt& prompt_;
    UiSqlModel* model_ = nullptr;
    QTableView* grid_;
    QComboBox* cboQuy_;
    QLineEdit* eNam_;
};
