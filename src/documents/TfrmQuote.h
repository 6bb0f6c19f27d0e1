#pragma once
// "Báo giá": price offers for a customer. A new quotation is started whenever the window
// is shown; leaving it keeps the quotation only when it has lines.
#include "DocumentRules.h"
#include "QuoteDocument.h"

#include <QWidget>

class Prompt;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class TfrmAddItemTo;
class TfrmQuoteList;
class UiLineGrid;

class TfrmQuote : public QWidget {
    Q_OBJECT
public:
    TfrmQuote(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    TfrmAddItemTo* picker() const { return picker_; }
    TfrmQuoteList* quoteList() const { return quoteList_; }
    QComboBox* CboCustomer() const { return CboCustomer_; }
    QPlainTextEdit* MAddress() const { return MAddress_; }
    QLineEdit* eQuoteNo() const { return eQuoteNo_; }
    QLineEdit* eAmountTotal() const { return eAmountTotal_; }
    QLineEdit* dbeBangChu() const { return dbeBangChu_; }
    QLineEdit* dbeNguoiKy() const { return dbeNguoiKy_; }
    QStandardItemModel* lines() const { return lines_; }
    QPushButton* btSave() const { return btSave_; }
    int quoteId() const { return quoteId_; }
    const QString& mode() const { return mode_; }

    void btAddClick();
    void customerChosen(int index);
    void customerTextChanged(const QString& text);
    void btAddItemClick();
    void btDelRowClick();
    void btSaveClick();
    void btCancelClick();
    void btEditClick();
    void btDelClick();
    void btprintClick();
    void btCustomerTransClick();
    void loadQuote(int quoteId);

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
    QuoteHeader header() const;

    Tdata& data_;
    Prompt& prompt_;
    QuoteDocument doc_;
    int quoteId_ = 0;
    docs::LineSnapshot editLines_;  // the lines when "Sửa" began
    QString mode_;
    bool filling_ = false;
    QComboBox* CboCustomer_;
    QPlainTextEdit *MAddress_, *mNotes_;
    QDateEdit *eDate_, *eDateExpire_;
    QLineEdit *eQuoteNo_, *eAmountTotal_, *dbeBangChu_, *dbeNguoiKy_, *dbeChucVu_;
    QStandardItemModel* lines_;
    UiLineGrid* grid_;
    QPushButton *btCustomerTrans_, *btAddItem_, *btDelRow_, *btAdd_, *btSave_, *btEdit_, *btCancel_, *btprint_, *btDel_;
    TfrmAddItemTo* picker_;
    TfrmQuoteList* quoteList_;
};
