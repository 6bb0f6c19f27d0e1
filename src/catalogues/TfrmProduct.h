#pragma once
// "Hàng hóa, Dịch vụ": the product list with its group filters and name search.
#include "UiSqlModel.h"

#include <QWidget>

class Prompt;
class QComboBox;
class QLineEdit;
class QTableView;
class Tdata;

class TfrmProduct : public QWidget {
    Q_OBJECT
public:
    TfrmProduct(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    UiSqlModel* model() const { return model_; }
    QTableView* grid() const { return grid_; }
    QComboBox* cboCategory() const { return cboCategory_; }
    QComboBox* cboSubCategory() const { return cboSubCategory_; }
    QLineEdit* eProduct() const { return eProduct_; }

    void LoadCategory();
    void LoadSubCategory(const QString& category);
    void cboCategoryChange();
    void cboSubCategoryChange();
    void search();
    // Shows the product editor in this mode and reloads the grid afterwards.
    void openEditor(const QString& mode);
    void btXoaClick();
    int currentProductId() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void load(const QString& category, const QString& subCategory, const QString& name);
    void reload();

    Tdata& data_;
    Prompt& prompt_;
    UiSqlModel* model_;
    QTableView* grid_;
    QComboBox *cboCategory_, *cboSubCategory_;
    QLineEdit* eProduct_;
};
