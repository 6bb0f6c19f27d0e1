#pragma once
// "Nhập kho": one goods receipt at a time — supplier, warehouse, lines from the item
// picker, save, edit, delete, print. The logic is PurchaseDocument's; this window keeps
// the entry state and locks the main toolbar during an entry.
#include "DocumentRules.h"
#include "PurchaseDocument.h"

#include <QWidget>
#include <functional>

class Prompt;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class TfrmAddItemTo;
class TfrmPurchaseList;
class UiLineGrid;

class TfrmPurchase : public QWidget {
    Q_OBJECT
public:
    TfrmPurchase(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    // true locks the main toolbar for an entry, false unlocks it.
    void setToolbarLock(std::function<void(bool)> lock) { lock_ = std::move(lock); }
    TfrmAddItemTo* picker() const { return picker_; }
    TfrmPurchaseList* purchaseList() const { return purchaseList_; }

    QComboBox* CboSupplier() const { return CboSupplier_; }
    QPlainTextEdit* MAddress() const { return MAddress_; }
    QDateEdit* eDate() const { return eDate_; }
    QLineEdit* ePurchaseNo() const { return ePurchaseNo_; }
    QComboBox* dblkKhoNhap() const { return dblkKhoNhap_; }
    QLineEdit* dbeNguoiGiao() const { return dbeNguoiGiao_; }
    QLineEdit* eTongGtNhapKho() const { return eTongGtNhapKho_; }
    QLineEdit* dbeSoTienVBC() const { return dbeSoTienVBC_; }
    QStandardItemModel* lines() const { return lines_; }
    UiLineGrid* grid() const { return grid_; }
    QPushButton* btSave() const { return btSave_; }
    QPushButton* btCustomerTrans() const { return btCustomerTrans_; }
    int purchaseId() const { return purchaseId_; }
    const QString& mode() const { return mode_; }

    void btAddClick();
    void supplierChosen(int index);
    void supplierTextChanged(const QString& text);
    void btAddItemClick();
    void btDelRowClick();
    void btSaveClick();
    void btCancelClick();
    void btEditClick();
    void btDelClick();
    void btprintClick();
    void btCustomerTransClick();
    void btDSPNKClick();
    // Shows a stored receipt in the saved state (the receipt list's choice).
    void loadReceipt(int purchaseId);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void loadSuppliers();
    void loadWarehouses();
    void loadLines();
    void showTotal();
    void lineEdited(QStandardItem* item);
    void clearWindow();
    void setEntry(bool entry);
    void endEntry();
    bool save();
    bool hasLines();
    // Ends an entry the way leaving the window does; false when the entry goes on.
    bool leaveEntry();
    PurchaseHeader header() const;

    Tdata& data_;
    Prompt& prompt_;
    PurchaseDocument doc_;
    std::function<void(bool)> lock_;
    int purchaseId_ = 0;
    docs::LineSnapshot editLines_;  // the lines when "Sửa" began
    QString mode_;
    bool filling_ = false;
    QComboBox *CboSupplier_, *dblkKhoNhap_;
    QPlainTextEdit* MAddress_;
    QDateEdit* eDate_;
    QLineEdit *ePurchaseNo_, *dbeNguoiGiao_, *dbeLydonhap_, *eTongGtNhapKho_, *dbeSoTienVBC_, *dbeSoCT_Goc_;
    QStandardItemModel* lines_;
    UiLineGrid* grid_;
    QPushButton *btCustomerTrans_, *btAddItem_, *btDelRow_, *btAdd_, *btSave_, *btEdit_, *btCancel_, *btprint_, *btDSPNK_, *btDel_;
    TfrmAddItemTo* picker_;
    TfrmPurchaseList* purchaseList_;
};
