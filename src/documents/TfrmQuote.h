#pragma once
// "Báo giá": price offers for a customer. A new quotation is started whenever the window
// is shown; leaving it keeps the quotation only when it has lines.
#include "QuoteDocument.h"
#include "UiDocumentWindow.h"

class TfrmQuoteList;

class TfrmQuote : public UiDocumentWindow {
    Q_OBJECT
public:
    TfrmQuote(Tdata& data, Prompt& prompt, QWidget* parent = nullptr);

    TfrmQuoteList* quoteList() const { return quoteList_; }
    QComboBox* CboCustomer() const { return party_; }
    QLineEdit* eQuoteNo() const { return number_; }
    QLineEdit* eAmountTotal() const { return total_; }
    QLineEdit* dbeBangChu() const { return words_; }
    QLineEdit* dbeNguoiKy() const { return dbeNguoiKy_; }
    int quoteId() const { return id(); }

    void customerChosen(int index) { partyChosen(index); }
    void customerTextChanged(const QString& text) { partyTextChanged(text); }
    void loadQuote(int quoteId) { loadDocument(quoteId); }

protected:
    docs::EntryDocument& doc() override { return doc_; }
    QStringList partyNames() override;
    void newParty() override;
    void partyTextChanged(const QString& text) override;
    void clearHeader() override;
    void setHeaderEntry(bool entry) override;
    void loadHeader(const QSqlRecord& r) override;
    QList<docui::LineColumn> lineColumns() const override;
    const char* lineKey() const override { return "QuoteItemID"; }
    QList<int> figureColumns() const override;
    void storeLine(int row, int lineId, int column, const QList<double>& figures) override;
    void aimPicker(int id) override;
    bool saveHeader(bool editing) override;
    void fillForm(rpt::Report& report, int id) override { doc_.fillQuote(report, id); }
    std::function<void()> historyOf(const QString& party) override;

private:
    QuoteHeader header() const;

    QuoteDocument doc_;
    QPlainTextEdit* mNotes_;
    QDateEdit* eDateExpire_;
    QLineEdit *dbeNguoiKy_, *dbeChucVu_;
    TfrmQuoteList* quoteList_;
};
