#pragma once
// "Nhập kho": one goods receipt at a time — supplier, warehouse, lines from the item
// picker. The logic is PurchaseDocument's; a receipt being typed locks the main toolbar.
#include "PurchaseDocument.h"
#include "UiDocumentWindow.h"

class TfrmPurchaseList;

class TfrmPurchase : public UiDocumentWindow {
    Q_OBJECT
public:
    TfrmPurchase(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    TfrmPurchaseList* purchaseList() const { return purchaseList_; }
    QComboBox* CboSupplier() const { return party_; }
    QLineEdit* ePurchaseNo() const { return number_; }
    QComboBox* dblkKhoNhap() const { return warehouse_; }
    QLineEdit* dbeNguoiGiao() const { return dbeNguoiGiao_; }
    QLineEdit* eTongGtNhapKho() const { return total_; }
    QLineEdit* dbeSoTienVBC() const { return words_; }
    int purchaseId() const { return id(); }

    void supplierChosen(int index) { partyChosen(index); }
    void supplierTextChanged(const QString& text) { partyTextChanged(text); }
    void btDSPNKClick() { btListClick(); }
    // "Nhập từ HĐĐT": suppliers' e-invoices chosen as files, each shown, then a receipt.
    void btEInvoiceClick();
    QPushButton* btEInvoice() const { return btEInvoice_; }
    // The file chooser (a test gives its own): the invoices' paths, none when cancelled.
    void setFileChooser(std::function<QStringList()> chooser) { fileChooser_ = std::move(chooser); }
    void loadReceipt(int purchaseId) { loadDocument(purchaseId); }

protected:
    docs::EntryDocument& doc() override { return doc_; }
    QStringList partyNames() override;
    void newParty() override;
    void partyTextChanged(const QString& text) override;
    void clearHeader() override;
    void setHeaderEntry(bool entry) override;
    void loadHeader(const QSqlRecord& r) override;
    QList<docui::LineColumn> lineColumns() const override;
    const char* lineKey() const override { return "PurchaseItemID"; }
    QList<int> figureColumns() const override;
    void storeLine(int row, int lineId, int column, const QList<double>& figures) override;
    void aimPicker(int id) override;
    bool saveHeader(bool editing) override;
    void fillForm(rpt::Report& report, int id) override { doc_.fillReceipt(report, id); }
    std::function<void()> historyOf(const QString& party) override;
    void openList() override;

private:
    PurchaseHeader header() const;

    PurchaseDocument doc_;
    QLineEdit *dbeNguoiGiao_, *dbeLydonhap_;
    TfrmPurchaseList* purchaseList_;
    QPushButton* btEInvoice_;
    std::function<QStringList()> fileChooser_;
};
