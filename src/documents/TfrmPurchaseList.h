#pragma once
// "Danh sách phiếu nhập kho": receipts of a date range, all or one supplier's; the
// chosen one is loaded into the receipt window.
#include <QDialog>
#include <functional>

class Prompt;
class QDateEdit;
class QPushButton;
class QTableView;
class Tdata;
class UiSqlModel;

class TfrmPurchaseList : public QDialog {
    Q_OBJECT
public:
    // `load` shows the receipt of that PurchaseID in the receipt window.
    TfrmPurchaseList(Tdata& data, Prompt& prompt, std::function<void(int)> load, QWidget* parent = nullptr);

    // "TC" for all receipts, anything else for those of `supplier`; cleared on close.
    void setScope(const QString& scope, const QString& supplier);
    QDateEdit* d1() const { return d1_; }
    QDateEdit* d2() const { return d2_; }
    UiSqlModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    QPushButton* btSelect() const { return btSelect_; }

    void run();
    void btSelectClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void enableSelect();

    Tdata& data_;
    Prompt& prompt_;
    std::function<void(int)> load_;
    QString scope_, supplier_;
    UiSqlModel* model_;
    QTableView* grid_;
    QDateEdit *d1_, *d2_;
    QPushButton *btSelect_, *btClose_;
};
