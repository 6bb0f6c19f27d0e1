#pragma once
// "Thêm mới/Sửa sản phẩm": one product, its groups, unit, business line and tax rates.
#include "UiRecordDialog.h"

class QComboBox;
class TfrmProduct;

class TfrmNewProduct : public UiRecordDialog {
    Q_OBJECT
public:
    TfrmNewProduct(Tdata& data, Prompt& prompt, TfrmProduct* list = nullptr, QWidget* parent = nullptr);

    QComboBox* cboCategory() const { return cboCategory_; }
    QComboBox* cboSubCategory() const { return cboSubCategory_; }
    QComboBox* cboUnit() const { return cboUnit_; }
    QComboBox* cboNganhNghe() const { return cboNganhNghe_; }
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
    TfrmProduct* list_;
    QComboBox *cboCategory_, *cboSubCategory_, *cboUnit_, *cboNganhNghe_;
};
