#pragma once
// The one window behind goods receipts, goods issues and quotations: a party, a date and a
// number above, lines from the item picker in the grid, a total below, and the entry's
// course ("Thêm mới", "Lưu", "Sửa", "Bỏ qua", "In", "Xóa", leaving the window). Each kind
// of document adds its own header boxes and says what differs through the hooks below.
#include "CommonTexts.h"
#include "DocumentRules.h"
#include "TillLocks.h"
#include "UiDocumentParts.h"
#include "UiUnsavedTyping.h"

#include <QWidget>
#include <functional>

class Prompt;
class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class TfrmAddItemTo;
class Tdata;

struct DocumentWindowOptions {
    QString objectName;
    QStringList gridTitles;
    int nameColumn = 0;                 // the grid's column that takes the spare width
    QString historyCaption;             // the button that lists the party's earlier documents
    QString noPartyMessage;             // that button without a party
    QString listCaption;                // the list of all documents; empty: none
    QString deleteCaption, deleteQuestion, deleteTitle = CommonTexts::xacNhan();
    // Lines kept on leaving go to this party when none was chosen; empty: none.
    QString anonymousParty;
    // A new document is started on showing the window and after a delete (quotations).
    bool newOnShow = false;
    // The header's fields: number, party name and address, date.
    QString numberField, partyField, addressField, dateField;
    // Issues (1) and receipts (2) take goods back: "Trả lại hàng" and the list of returns; 0 none.
    int returnKind = 0;
};

class UiDocumentWindow : public QWidget, public UnsavedTyping {
    Q_OBJECT
public:
    UiDocumentWindow(Tdata& data, Prompt& prompt, DocumentWindowOptions options, QWidget* parent = nullptr);

    // true locks the main toolbar for an entry, false unlocks it (receipts only).
    void setToolbarLock(std::function<void(bool)> lock) { lock_ = std::move(lock); }
    TfrmAddItemTo* picker() const { return picker_; }
    QPlainTextEdit* MAddress() const { return address_; }
    QDateEdit* eDate() const { return date_; }
    QStandardItemModel* lines() const { return lines_; }
    UiLineGrid* grid() const { return grid_; }
    QPushButton* btSave() const { return btSave_; }
    QPushButton* btCustomerTrans() const { return btHistory_; }
    const QString& mode() const { return mode_; }

    void btAddClick();
    void partyChosen(int index);
    void btAddItemClick();
    // A scanner's code and Enter in the box under the lines: its product joins the lines.
    void scanned();
    void btDelRowClick();
    void btSaveClick();
    void btCancelClick();
    void btEditClick();
    void btDelClick();
    void btprintClick();
    // The till receipt of the sale shown, on a roll `widthMm` wide; an entry is saved first.
    void printTillReceipt(int widthMm);
    void btCustomerTransClick();
    void btListClick();
    // The return of the document shown, and the list of returns.
    void btTraLaiClick();
    void btDSTraLaiClick();
    // Shows a stored document in the saved state (a document list's choice).
    void loadDocument(int id);

    // Lines or header boxes changed since "Thêm mới" or "Sửa"; saving after "Lưu thay
    // đổi?" asks nothing more, "Không" drops the entry like "Bỏ qua".
    bool hasUnsavedTyping() override;
    bool saveTyping() override;
    void dropTyping() override { btCancelClick(); }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    // What each kind of document says for itself.
    virtual docs::EntryDocument& doc() = 0;
    virtual QStringList partyNames() = 0;
    virtual void newParty() = 0;  // "<< Thêm mới >>" in the party box
    virtual void partyTextChanged(const QString& text) = 0;
    virtual void clearHeader() = 0;
    virtual void setHeaderEntry(bool entry) = 0;
    virtual void loadHeader(const QSqlRecord& r) = 0;
    virtual QList<docui::LineColumn> lineColumns() const = 0;
    virtual const char* lineKey() const = 0;
    // The cells read as figures when a line is edited, and the line's store.
    virtual QList<int> figureColumns() const = 0;
    virtual void storeLine(int row, int lineId, int column, const QList<double>& figures) = 0;
    // Points the item picker at this document: what adding a product means for it.
    virtual void aimPicker(int id) = 0;
    // The save checks, the question and the write; false when refused or declined.
    virtual bool saveHeader(bool editing) = 0;
    virtual void fillForm(rpt::Report& report, int id) = 0;
    // A sale's till receipt; documents that have none print nothing.
    virtual void fillTillReceipt(rpt::Report&, int, int) {}
    // Opens the list of the party's documents; taken before the entry ends.
    virtual std::function<void()> historyOf(const QString& party) = 0;
    virtual void openList() {}

    // A save refused for a closed quarter: the entry ends, a new one is offered again.
    void closedQuarterRefused(bool editing);
    // The question before a save; none when "Lưu thay đổi?" was answered already.
    QString saveQuestion(const QString& question) const { return questionAnswered_ ? QString() : question; }
    void loadParties();
    void loadLines();
    void showTotal();
    int id() const { return id_; }

    Tdata& data_;
    Prompt& prompt_;
    // The quarter of the document being typed, held against a closing on another till.
    tills::Editing editing_{data_};
    void holdQuarter();
    bool filling_ = false;
    QComboBox* party_;
    QPlainTextEdit* address_;
    QDateEdit* date_;
    QLineEdit* number_;
    QPushButton* btHistory_;
    // Made by each kind under its grid.
    QPushButton *btAddItem_ = nullptr, *btDelRow_ = nullptr;
    QLineEdit* scan_ = nullptr;
    QLineEdit *total_ = nullptr, *words_ = nullptr;
    QStandardItemModel* lines_;
    UiLineGrid* grid_;
    QHBoxLayout* bar_;
    TfrmAddItemTo* picker_;
    // Receipts and issues: the warehouse box (made by the kind, placed in its header), the
    // steps beside the grid, the totals area under it with the source documents, all under
    // the window's title.
    QComboBox* warehouse_ = nullptr;
    QLineEdit* sourceDocuments_ = nullptr;
    void layOutStockDocument(const QString& title, QLayout* top, const QString& hints, const QString& totalCaption);
    int warehouseId() const;
    // The subclass's constructor ends with it, once its own boxes exist.
    void setEntry(bool entry);
    // Connects the line buttons made by the subclass.
    void connectLineButtons();

private:
    void lineEdited(QStandardItem* item);
    void clearWindow();
    void endEntry();
    bool save();
    bool hasLines();
    // Ends an entry the way leaving the window does; false when the entry goes on.
    bool leaveEntry();

    DocumentWindowOptions options_;
    std::function<void(bool)> lock_;
    int id_ = 0;
    docs::LineSnapshot editLines_;  // the lines when "Sửa" began
    QString mode_;
    QStringList typedAtStart_;
    bool questionAnswered_ = false;
    QPushButton *btAdd_, *btSave_, *btEdit_, *btCancel_, *btprint_, *btList_ = nullptr, *btDel_;
    QPushButton *btReturn_ = nullptr, *btReturns_ = nullptr;
};
