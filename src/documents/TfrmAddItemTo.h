#pragma once
// "Thêm hàng hóa/dịch vụ đến phiếu": the one way products get onto a receipt, an issue
// or a quotation. The opener sets the target and what adding means for it.
#include "PurchaseDocument.h"

struct ListQuery;

#include <QDialog>
#include <functional>

class Prompt;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class Tdata;
class UiSqlModel;

class TfrmAddItemTo : public QDialog {
    Q_OBJECT
public:
    using Handler = std::function<void(const PickedItem&)>;

    TfrmAddItemTo(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    // "PURCHASE", "INVOICE" or "QUOTE"; cleared when the picker closes. The handler
    // throws HkdError to refuse the product.
    // Where the picked items go, and the warehouse whose stock the list shows (0: none).
    void setTarget(const QString& target, Handler add, int khoId = 0);
    const QString& target() const { return target_; }

    QComboBox* cboCategory() const { return cboCategory_; }
    QComboBox* cboSubCategory() const { return cboSubCategory_; }
    QLineEdit* eProduct() const { return eProduct_; }
    UiSqlModel* products() const { return products_; }
    QTableView* grid() const { return grid_; }
    QLineEdit* eProductName() const { return eProductName_; }
    QLineEdit* edvt() const { return edvt_; }
    QLineEdit* eqty() const { return eqty_; }
    QLineEdit* eprice() const { return eprice_; }
    QLineEdit* eSLNhapKho() const { return eSLNhapKho_; }
    QLineEdit* eGiaNhapKho() const { return eGiaNhapKho_; }
    QLabel* lbSoluongNHapKho() const { return lbSoluongNHapKho_; }

    void showSteps();
    void categoryChosen(int index);
    void subCategoryChosen(int index);
    void search();
    // A scanner's code: the product that carries it is added, one of it, without a question;
    // false when no product carries it.
    bool addScanned(const QString& code);
    void selectRow(int row);
    void AddItemClick();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void fillSubCategories();
    void loadProducts(const ListQuery& q);
    void qtyOrPriceChanged();
    void stockQtyChanged();
    PickedItem picked() const;
    void add(bool tell);

    Tdata& data_;
    Prompt& prompt_;
    QString target_;
    Handler add_;
    int khoId_ = 0;
    bool filling_ = false;
    QComboBox *cboCategory_, *cboSubCategory_;
    QLineEdit *eProduct_, *eProductName_, *eProductCode_, *edvt_, *eqty_, *eprice_, *eSLNhapKho_, *eGiaNhapKho_;
    QPlainTextEdit* mnotes_;
    QLabel *lbSoluongNHapKho_, *lbTongGT_;
    UiSqlModel* products_;
    QTableView* grid_;
};
