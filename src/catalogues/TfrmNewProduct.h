#pragma once
// "Thêm mới/Sửa sản phẩm": one product, its groups, unit, business line and tax rates.
#include "UiRecordDialog.h"

class QComboBox;

class TfrmNewProduct : public UiRecordDialog {
    Q_OBJECT
public:
    // The product list, open or not, learns of a new group or product from Tdata::changes().
    TfrmNewProduct(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    QComboBox* cboCategory() const { return cboCategory_; }
    QComboBox* cboSubCategory() const { return cboSubCategory_; }
    QComboBox* cboUnit() const { return cboUnit_; }
    QComboBox* cboNganhNghe() const { return cboNganhNghe_; }
    QComboBox* cboKind() const { return cboKind_; }
    // The choice of a list item as the user makes it ("<< Thêm mới >>" opens its editor).
    void categoryChosen(int index);
    void subCategoryChosen(int index);
    void unitChosen(int index);
    void lineChosen(int index);
    void chooseImage(const QByteArray& bytes);
    void btXoaAnhClick();

protected:
    void loadExtra(const QSqlRecord& r) override;
    void clearExtra() override;
    bool extraValues(QVariantMap& v) override;
    void setExtraEditable(bool editable) override;

private:
    void fillNames(QComboBox* box, const QStringList& names);
    void fillSubCategories();
    QComboBox *cboCategory_, *cboSubCategory_, *cboUnit_, *cboNganhNghe_, *cboKind_;
};
