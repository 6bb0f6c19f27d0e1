#pragma once
// "Xuất kho & Bán hàng": one goods issue (a sale) at a time — customer, warehouse, lines
// from the item picker, save, edit, delete, print. Unlike receipts it leaves the main
// toolbar alone; leaving the window during an entry saves or drops it.
#include "DocumentRules.h"
#include "DeliveryDocument.h"

#include <QWidget>

class Prompt;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class TfrmAddItemTo;
class TfrmInvoiceList;
class UiLineGrid;

class TfrmInvoice : public QWidget {
    Q_OBJECT
public:
    TfrmInvoice(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    TfrmAddItemTo* picker() const { return picker_; }
    TfrmInvoiceList* invoiceList() const { return invoiceList_; }
    QComboBox* CboCustomer() const { return CboCustomer_; }
    QPlainTextEdit* MAddress() const { return MAddress_; }
    QLineEdit* dbeMasothue() const { return dbeMasothue_; }
    QDateEdit* eDate() const { return eDate_; }
    QLineEdit* eInvoiceNo() const { return eInvoiceNo_; }
    QCheckBox* dbcheckNKSC() const { return dbcheckNKSC_; }
    QLineEdit* eTongtienhang() const { return eTongtienhang_; }
    QLineEdit* dbeSoTienVBC() const { return dbeSoTienVBC_; }
    QStandardItemModel* lines() const { return lines_; }
    UiLineGrid* grid() const { return grid_; }
    QPushButton* btSave() const { return btSave_; }
    int deliveryId() const { return deliveryId_; }
    int customerId() const { return customerId_; }
    const QString& mode() const { return mode_; }

    void btAddClick();
    void customerChosen(int index);
    void customerTextChanged(const QString& text);
    void btAddItemClick();
    void btDelrowClick();
    void btSaveClick();
    void btCancelClick();
    void btEditClick();
    void btDelClick();
    void btprintClick();
    void btCustomerTransClick();
    void btDSDHClick();
    // Shows a stored issue in the saved state (the issue list's choice).
    void loadIssue(int deliveryId);

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void loadCustomers();
    void loadLines();
    void showTotal();
    void lineEdited(QStandardItem* item);
    void clearWindow();
    void setEntry(bool entry);
    bool save();
    bool leaveEntry();
    DeliveryHeader header() const;

    Tdata& data_;
    Prompt& prompt_;
    DeliveryDocument doc_;
    int deliveryId_ = 0;
    docs::LineSnapshot editLines_;  // the lines when "Sửa" began
    int customerId_ = 0;
    QString mode_;
    bool filling_ = false;
    QComboBox *CboCustomer_, *dblkKhoNhap_;
    QPlainTextEdit* MAddress_;
    QDateEdit* eDate_;
    QCheckBox* dbcheckNKSC_;
    QLineEdit *dbeMasothue_, *eInvoiceNo_, *dbeLydoxuat_, *eTongtienhang_, *dbeSoTienVBC_, *dbeSoCT_Goc_;
    QStandardItemModel* lines_;
    UiLineGrid* grid_;
    QPushButton *btCustomerTrans_, *btAddItem_, *btDelrow_, *btAdd_, *btSave_, *btEdit_, *btCancel_, *btprint_, *btDSDH_, *btDel_;
    TfrmAddItemTo* picker_;
    TfrmInvoiceList* invoiceList_;
};
