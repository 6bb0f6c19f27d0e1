/*
 * Declares the issue window as a UiDocumentWindow with a DeliveryDocument. The protected overrides
 * are the hooks the base calls. The public accessors and one-line wrappers expose the base's
 * widgets and actions under this window's own names, and customerId_ holds the customer chosen or
 * loaded.
 */
#pragma once
// "Xuất kho & Bán hàng": one goods issue (a sale) at a time — customer, warehouse, lines
// from the item picker. Unlike receipts it leaves the main toolbar alone.
#include "DeliveryDocument.h"
#include "UiDocumentWindow.h"

class QCheckBox;
class TfrmInvoiceList;

class TfrmInvoice : public UiDocumentWindow {
    Q_OBJECT
public:
    TfrmInvoice(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    TfrmInvoiceList* invoiceList() const { return invoiceList_; }
    QComboBox* CboCustomer() const { return party_; }
    QLineEdit* dbeMasothue() const { return dbeMasothue_; }
    QLineEdit* eInvoiceNo() const { return number_; }
    QCheckBox* dbcheckNKSC() const { return dbcheckNKSC_; }
    QLineEdit* eTongtienhang() const { return total_; }
    QLineEdit* dbeSoTienVBC() const { return words_; }
    int deliveryId() const { return id(); }
    int customerId() const { return customerId_; }

    // Each wrapper forwards to the base member of the same action with no extra steps.
    void customerChosen(int index) { partyChosen(index); }
    void customerTextChanged(const QString& text) { partyTextChanged(text); }
    void btDelrowClick() { btDelRowClick(); }
    void btDSDHClick() { btListClick(); }
    void loadIssue(int deliveryId) { loadDocument(deliveryId); }

protected:
    // The base reaches the document only through this override, which returns the member doc_.
    docs::EntryDocument& doc() override { return doc_; }
    QStringList partyNames() override;
    void newParty() override;
    void partyTextChanged(const QString& text) override;
    void clearHeader() override;
    void setHeaderEntry(bool entry) override;
    void loadHeader(const QSqlRecord& r) override;
    QList<docui::LineColumn> lineColumns() const override;
    // Name of the record field that identifies a line of this issue.
    const char* lineKey() const override { return "DeliveryItemID"; }
    QList<int> figureColumns() const override;
    void storeLine(int row, int lineId, int column, const QList<double>& figures) override;
    void aimPicker(int id) override;
    void fillTillReceipt(rpt::Report& report, int id, int widthMm) override;
    bool saveHeader(bool editing) override;
    void fillForm(rpt::Report& report, int id) override { doc_.fillIssue(report, id); }
    std::function<void()> historyOf(const QString& party) override;
    void openList() override;

private:
    DeliveryHeader header() const;

    DeliveryDocument doc_;
    // 0 until a customer is looked up or loaded; clearHeader sets it back to 0.
    int customerId_ = 0;
    QCheckBox* dbcheckNKSC_;
    QLineEdit *dbeMasothue_, *dbeLydoxuat_;
    TfrmInvoiceList* invoiceList_;
};
