/*
 * A base window for one document, with a party box, date, number, line grid and button bar.
 * Subclasses supply the document through doc(), plus the hooks for header fields, lines, lists and
 * printing. The window is either browsing or in entry, and btSave_ being enabled is the mark of
 * entry. Add creates and numbers a row at once, and Edit snapshots the lines; both enter entry.
 * Save, Cancel, hiding the window or opening a party's history leave it. mode_ records which entry
 * is open, filling_ mutes lineEdited while the code itself fills the grid, and editing_ holds the
 * quarter of the document's date during entry.
 */
#include "UiDocumentWindow.h"
#include "TfrmTraLai.h"
#include "UiAttempt.h"

#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Period.h"
#include "Prompt.h"
#include "Query.h"
#include "Report.h"
#include "TfrmAddItemTo.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// These are the values of mode_; an empty mode_ means no entry is open.
const QString insertMode = QStringLiteral("INSERT");
const QString editMode = QStringLiteral("EDIT");
}  // namespace

// Only the widgets every document shares are made here. warehouse_ is not created here, so code
// that uses it checks it for null. The line buttons, scan box and totals come from
// layOutStockDocument.
UiDocumentWindow::UiDocumentWindow(Tdata& data, Prompt& prompt, DocumentWindowOptions options, QWidget* parent)
    : QWidget(parent), data_(data), prompt_(prompt), options_(std::move(options))
{
    setObjectName(options_.objectName);
    party_ = new QComboBox;
    party_->setEditable(true);
    // A typed name is never added to the list as an item.
    party_->setInsertPolicy(QComboBox::NoInsert);
    party_->setMinimumWidth(300);
    address_ = new QPlainTextEdit;
    address_->setReadOnly(true);
    date_ = docui::dateBox();
    // A document moved to another day is held in that day's quarter.
    connect(date_, &QDateEdit::dateChanged, this, [this] {
        // The date box exists before the buttons, hence the null check. The quarter is held again
        // only while entry is open.
        if (btSave_ && btSave_->isEnabled())
            holdQuarter();
    });
    number_ = new QLineEdit;
    setField(number_, options_.numberField);
    number_->setReadOnly(true);
    btHistory_ = new QPushButton(options_.historyCaption);
    lines_ = new QStandardItemModel(this);
    grid_ = docui::makeLineGrid(lines_, options_.gridTitles);

    bar_ = new QHBoxLayout;
    // Buttons appear on the bar in the order they are created.
    auto button = [this](const QString& text) { return docui::barButton(bar_, text); };
    btAdd_ = button(CommonTexts::themMoi());
    btSave_ = button(CommonTexts::luu());
    btEdit_ = button(CommonTexts::sua());
    btCancel_ = button(CommonTexts::boQua());
    btprint_ = button(CommonTexts::in());
    // Without a list caption btList_ stays null; setEntry and the connections below skip it.
    if (!options_.listCaption.isEmpty())
        btList_ = button(options_.listCaption);
    btDel_ = button(options_.deleteCaption);
    // A non-zero returnKind adds the two return buttons. btReturn_ and btReturns_ are always both
    // set or both null.
    if (options_.returnKind) {
        btReturn_ = button(DocumentTexts::traLaiHang());
        btReturns_ = button(DocumentTexts::dsTraLai());
    }
    bar_->addStretch();

    // One picker serves both the add-item button and the scanner for the window's whole life.
    picker_ = new TfrmAddItemTo(data_, prompt_, this);

    connect(party_, &QComboBox::activated, this, &UiDocumentWindow::partyChosen);
    connect(party_, &QComboBox::currentTextChanged, this, [this](const QString& text) { partyTextChanged(text); });
    connect(btHistory_, &QPushButton::clicked, this, &UiDocumentWindow::btCustomerTransClick);
    connect(lines_, &QStandardItemModel::itemChanged, this, &UiDocumentWindow::lineEdited);
    connect(btAdd_, &QPushButton::clicked, this, &UiDocumentWindow::btAddClick);
    connect(btSave_, &QPushButton::clicked, this, &UiDocumentWindow::btSaveClick);
    connect(btEdit_, &QPushButton::clicked, this, &UiDocumentWindow::btEditClick);
    connect(btCancel_, &QPushButton::clicked, this, &UiDocumentWindow::btCancelClick);
    connect(btprint_, &QPushButton::clicked, this, &UiDocumentWindow::btprintClick);
    connect(btDel_, &QPushButton::clicked, this, &UiDocumentWindow::btDelClick);
    if (btList_)
        connect(btList_, &QPushButton::clicked, this, &UiDocumentWindow::btListClick);
    if (btReturn_) {
        connect(btReturn_, &QPushButton::clicked, this, &UiDocumentWindow::btTraLaiClick);
        connect(btReturns_, &QPushButton::clicked, this, &UiDocumentWindow::btDSTraLaiClick);
    }
}

void UiDocumentWindow::connectLineButtons()
{
    // This must run after layOutStockDocument, which creates these two buttons. setEntry also uses
    // them without a null check, so the layout must exist before the window is first shown.
    connect(btAddItem_, &QPushButton::clicked, this, &UiDocumentWindow::btAddItemClick);
    connect(btDelRow_, &QPushButton::clicked, this, &UiDocumentWindow::btDelRowClick);
}

void UiDocumentWindow::layOutStockDocument(const QString& title, QLayout* top, const QString& hints, const QString& totalCaption)
{
    auto* middle = new QHBoxLayout;
    middle->addWidget(docui::redHints(hints));
    middle->addWidget(grid_, 1);
    const docui::TotalsArea under = docui::makeTotalsArea(totalCaption);
    btAddItem_ = under.addItem;
    btDelRow_ = under.delRow;
    scan_ = under.scan;
    // Enter in the scan box, which a scanner usually sends, adds the scanned item.
    connect(scan_, &QLineEdit::returnPressed, this, &UiDocumentWindow::scanned);
    total_ = under.total;
    words_ = under.words;
    sourceDocuments_ = under.sourceDocuments;
    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(title));
    v->addLayout(top);
    v->addLayout(middle, 1);
    v->addLayout(under.layout);
    v->addLayout(bar_);
}

int UiDocumentWindow::warehouseId() const
{
    // With no warehouse box, or an entry with no data, the id falls back to 1, the same id
    // btAddClick treats as the main warehouse.
    return warehouse_ && warehouse_->currentData().isValid() ? warehouse_->currentData().toInt() : 1;
}

void UiDocumentWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Shows the window system sends on its own, such as a restore, keep what is on screen. Only
    // shows the program asks for start afresh.
    if (e->spontaneous())
        return;
    if (warehouse_) {
        // Warehouses are filled before any new document, so btAddClick can find id 1 in the box.
        attempt(prompt_, [&] {
            docui::fillWarehouses(warehouse_, data_);
        });
    }
    if (options_.newOnShow) {
        btAddClick();  // loads the parties
        return;
    }
    loadParties();
    setEntry(false);
    clearWindow();
}

void UiDocumentWindow::hideEvent(QHideEvent* e)
{
    // As in showEvent, a hide the window system sends on its own leaves the entry open.
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    if (!leaveEntry()) {
        // An edit that could not be saved changes nothing.
        if (mode_ == editMode)
            docui::restoreLines(doc(), id_, editLines_, prompt_);
        endEntry();
    }
    mode_.clear();
}

bool UiDocumentWindow::leaveEntry()
{
    // Outside entry there is nothing to keep.
    if (!btSave_->isEnabled())
        return true;
    if (!hasLines()) {
        // An entry with no lines is cancelled, so an empty new document is dropped rather than
        // saved.
        btCancelClick();
        return true;
    }
    // Lines were entered: keep them, under the anonymous party if none was chosen.
    if (!options_.anonymousParty.isEmpty() && party_->currentText().trimmed().isEmpty())
        party_->setCurrentText(options_.anonymousParty);
    return save();
}

bool UiDocumentWindow::hasLines()
{
    // Without a document row there can be no lines.
    if (!id_)
        return false;
    try {
        return doc().lineCount(id_) > 0;
    } catch (const HkdError&) {
        return true;  // unsure: try the save rather than drop lines
    }
}

void UiDocumentWindow::loadParties()
{
    filling_ = true;
    try {
        docui::fillPartyBox(party_, partyNames());
    } catch (const HkdError& e) {
        // On failure the box still gets its three fixed entries before the message is shown.
        docui::fillPartyBox(party_, {});
        prompt_.error(e.text());
    }
    filling_ = false;
}

void UiDocumentWindow::partyChosen(int index)
{
    // The index is checked against the text because names begin only at index 3.
    if (index == 1 && party_->itemText(1) == CommonTexts::chonThemMoi()) {
        newParty();
        // The list is reloaded so a party just added shows up in it.
        loadParties();
        partyTextChanged(QString());
    } else if (index == 2 && party_->itemText(2) == docui::separator) {
        party_->setCurrentIndex(0);
        address_->clear();
    }
}

void UiDocumentWindow::clearWindow()
{
    filling_ = true;
    // id_ goes to 0 first, so loadLines below empties the grid and showTotal blanks both boxes.
    id_ = 0;
    party_->setCurrentIndex(0);
    party_->setEditText(QString());
    filling_ = false;
    address_->clear();
    date_->setDate(QDate::currentDate());
    number_->clear();
    if (warehouse_) {
        warehouse_->setCurrentIndex(0);
        sourceDocuments_->clear();
    }
    clearHeader();
    loadLines();
}

void UiDocumentWindow::setEntry(bool entry)
{
    // These are enabled during entry and dereferenced without null checks. The group below is
    // enabled only while browsing and may contain null buttons.
    for (QWidget* w : {static_cast<QWidget*>(btSave_), static_cast<QWidget*>(btCancel_), static_cast<QWidget*>(btAddItem_),
                       static_cast<QWidget*>(btDelRow_), static_cast<QWidget*>(party_), static_cast<QWidget*>(date_)})
        w->setEnabled(entry);
    for (QWidget* w : {static_cast<QWidget*>(btAdd_), static_cast<QWidget*>(btEdit_), static_cast<QWidget*>(btDel_),
                       static_cast<QWidget*>(btprint_), static_cast<QWidget*>(btList_), static_cast<QWidget*>(btReturn_),
                       static_cast<QWidget*>(btReturns_)})
        if (w)
            w->setEnabled(!entry);
    if (warehouse_) {
        warehouse_->setEnabled(entry);
        sourceDocuments_->setReadOnly(!entry);
    }
    setHeaderEntry(entry);
    docui::setGridEditable(grid_, entry);
    // The typed values at the start of entry are what hasUnsavedTyping compares against later.
    typedAtStart_ = entry ? typedValues(this) : QStringList();
    if (entry)
        holdQuarter();
    else
        editing_.release();
}

void UiDocumentWindow::holdQuarter()
{
    try {
        // The quarter comes from the date currently in the box, so changing the date moves the
        // hold to that date's quarter.
        const Period q = Period::quarterOf(date_->date());
        editing_.hold(q.quarterNumber(), q.yearNumber());
    } catch (const HkdError&) {
        // a connection lost says so at the save, which keeps what was typed
    }
}

bool UiDocumentWindow::hasUnsavedTyping()
{
    // It checks, in this order: the typed fields, then for a new document whether any line exists,
    // then for an edit whether the lines differ from the snapshot. Any read error counts as
    // unsaved.
    if (!btSave_->isEnabled())
        return false;
    if (typedValues(this) != typedAtStart_)
        return true;
    if (mode_ == insertMode)
        return hasLines();
    try {
        return doc().snapshot(id_) != editLines_;
    } catch (const HkdError&) {
        return true;
    }
}

bool UiDocumentWindow::saveTyping()
{
    // questionAnswered_ is raised only for the length of this save and lowered afterwards,
    // whatever the result.
    questionAnswered_ = true;
    const bool saved = save();
    questionAnswered_ = false;
    return saved;
}

void UiDocumentWindow::endEntry()
{
    setEntry(false);
    // This undoes the lock_(true) made by Add and Edit.
    if (lock_)
        lock_(false);
}

void UiDocumentWindow::loadLines()
{
    // filling_ stops lineEdited from treating the model's own refill as typing.
    filling_ = true;
    if (id_) {
        attempt(prompt_, [&] {
            Query q = doc().lines(id_);
            docui::fillLines(lines_, q, lineColumns(), lineKey());
        });
    } else {
        lines_->removeRows(0, lines_->rowCount());
    }
    filling_ = false;
    fitColumns(grid_, options_.nameColumn);
    showTotal();
}

void UiDocumentWindow::showTotal()
{
    attempt(prompt_, [&] {
        // With no document or no rows, the value passed is 0 and both boxes are blanked.
        docui::showTotal(total_, words_, id_ && lines_->rowCount() > 0, id_ ? doc().total(id_) : 0);
    });
}

void UiDocumentWindow::lineEdited(QStandardItem* item)
{
    // Changes made while filling, or with no document row, are not stored.
    if (filling_ || !id_)
        return;
    const int row = item->row();
    const auto read = docui::readFigures(lines_, row, figureColumns(), prompt_);
    if (!read) {
        // The line goes back to what is stored once the editor has closed.
        QTimer::singleShot(0, this, &UiDocumentWindow::loadLines);
        return;
    }
    // Whether or not Enter was pressed, the amounts follow the committed figures.
    filling_ = true;
    try {
        storeLine(row, docui::lineId(lines_, row), item->column(), *read);
    } catch (const HkdError& e) {
        filling_ = false;
        prompt_.error(e.text());
        QTimer::singleShot(0, this, &UiDocumentWindow::loadLines);
        return;
    }
    filling_ = false;
    showTotal();
}

void UiDocumentWindow::btAddClick()
{
    clearWindow();
    loadParties();
    try {
        // The row is created and dated today straight away, so its number can be shown while the
        // rest is typed.
        id_ = doc().create(QDate::currentDate());
        number_->setText(doc().header(id_).value(options_.numberField).toString());
    } catch (const HkdError& e) {
        // On failure the window stays in the browse state with no document.
        id_ = 0;
        docui::createFailed(prompt_, e);
        return;
    }
    if (warehouse_)
        warehouse_->setCurrentIndex(std::max(0, warehouse_->findData(1)));  // the main warehouse
    loadLines();
    setEntry(true);
    if (lock_)
        lock_(true);
    // mode_ is set last, after entry is enabled and the lock taken.
    mode_ = insertMode;
    party_->setFocus();
}

void UiDocumentWindow::btAddItemClick()
{
    // Lines can be added only to an open entry with a document row.
    if (id_ && btSave_->isEnabled()) {
        aimPicker(id_);
        picker_->exec();
    }
}

void UiDocumentWindow::scanned()
{
    const QString code = scan_->text().trimmed();
    // The box is cleared before the checks, so the next scan always starts empty.
    scan_->clear();
    if (code.isEmpty())
        return;
    if (!id_ || !btSave_->isEnabled()) {
        prompt_.error(DocumentTexts::quetKhiDangNhap());
        return;
    }
    aimPicker(id_);
    if (!picker_->addScanned(code))
        prompt_.error(DocumentTexts::khongCoMaVach().arg(code));
    // Focus returns to the box so the next scan lands there.
    scan_->setFocus();
}

void UiDocumentWindow::btDelRowClick()
{
    if (!btSave_->isEnabled())
        return;
    docui::deleteCurrentLine(grid_, lines_, prompt_, [this](int line) { doc().deleteLine(line); });
    // The grid is reloaded whether or not the delete succeeded.
    loadLines();
}

void UiDocumentWindow::btSaveClick()
{
    if (btSave_->isEnabled())
        save();
}

bool UiDocumentWindow::save()
{
    if (!id_)
        return false;
    // A cell still in its editor is committed first, so its figure is stored before the header is
    // saved.
    grid_->commitPending();
    // When saveHeader refuses, the window stays in entry with everything typed.
    if (!saveHeader(mode_ == editMode))
        return false;
    endEntry();
    mode_.clear();
    return true;
}

void UiDocumentWindow::closedQuarterRefused(bool editing)
{
    btCancelClick();
    // A refused new document is replaced by a fresh one, unless the window is going away.
    if (!editing && isVisible())
        btAddClick();
}

void UiDocumentWindow::btCancelClick()
{
    if (!btSave_->isEnabled())
        return;
    if (mode_ == insertMode) {
        // A new document's row already exists, and cancelNew removes it.
        attempt(prompt_, [&] {
            if (id_)
                doc().cancelNew(id_);
        });
        clearWindow();
    } else if (id_) {
        // An edit puts the snapshot lines back, then reloads the header and lines from storage.
        docui::restoreLines(doc(), id_, editLines_, prompt_);
        loadDocument(id_);
    }
    endEntry();
}

void UiDocumentWindow::btEditClick()
{
    if (!id_ || btSave_->isEnabled())
        return;
    try {
        // The date is checked before the snapshot is taken; a refusal leaves the window browsing.
        doc().checkEditable(date_->date());
        // The snapshot serves Cancel, a failed save on hide and hasUnsavedTyping.
        editLines_ = doc().snapshot(id_);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    setEntry(true);
    if (lock_)
        lock_(true);
    mode_ = editMode;
}

void UiDocumentWindow::btDelClick()
{
    if (!id_ || btSave_->isEnabled())
        return;
    if (!prompt_.confirm(options_.deleteQuestion, options_.deleteTitle))
        return;
    try {
        // The date goes with the delete, next to the id.
        doc().remove(id_, date_->date());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    // After a delete the window returns to the same state a show would give it.
    if (options_.newOnShow) {
        btAddClick();
        return;
    }
    loadParties();
    setEntry(false);
    clearWindow();
}

void UiDocumentWindow::btprintClick()
{
    if (!id_ || btSave_->isEnabled())
        return;
    // The id is copied, so the report is built for the document open at the click.
    const int id = id_;
    docui::preview(prompt_, this, [this, id](rpt::Report& report) { fillForm(report, id); });
}

void UiDocumentWindow::printTillReceipt(int widthMm)
{
    // One key at the counter: the sale being typed is saved (after its question), then printed.
    if (id_ && btSave_->isEnabled() && !save())
        return;
    if (!id_)
        return;
    const int id = id_;
    docui::preview(prompt_, this, [this, id, widthMm](rpt::Report& report) { fillTillReceipt(report, id, widthMm); });
}

void UiDocumentWindow::btTraLaiClick()
{
    // Returns can be started only from a saved document in the browse state.
    if (!id_ || btSave_->isEnabled()) {
        prompt_.info(DocumentTexts::luuPhieuTruocKhiTraLai());
        return;
    }
    TfrmTraLai dialog(data_, prompt_, Returns::Kind(options_.returnKind), number_->text(), this);
    dialog.exec();
}

void UiDocumentWindow::btDSTraLaiClick()
{
    TfrmDSTraLai list(data_, prompt_, this);
    list.exec();
}

void UiDocumentWindow::btCustomerTransClick()
{
    const QString party = party_->currentText();
    if (party.trimmed().isEmpty()) {
        prompt_.info(options_.noPartyMessage);
        return;
    }
    // Another document must not leave this entry behind half done (no numbered document
    // without a party); the list is taken before the entry ends and clears the window.
    const std::function<void()> open = historyOf(party);
    if (!leaveEntry())
        return;
    mode_.clear();
    open();
}

void UiDocumentWindow::btListClick()
{
    // mode_ is cleared before the list opens, so no entry is thought to be open while choosing.
    mode_.clear();
    openList();
}

void UiDocumentWindow::loadDocument(int id)
{
    QSqlRecord r;
    try {
        r = doc().header(id);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    // An empty record leaves the window as it was.
    if (r.isEmpty())
        return;
    // id_ is set before loadLines and showTotal run, since both read it.
    id_ = id;
    // filling_ is raised only around setting the party text.
    filling_ = true;
    party_->setEditText(r.value(options_.partyField).toString());
    filling_ = false;
    address_->setPlainText(r.value(options_.addressField).toString());
    date_->setDate(fmt::dateFromDb(r.value(options_.dateField)));
    number_->setText(r.value(options_.numberField).toString());
    if (warehouse_) {
        // A warehouse id not found in the box falls back to the first entry. ID_Kho and SOCT_GOC
        // are read only for windows that have a warehouse box.
        warehouse_->setCurrentIndex(std::max(0, warehouse_->findData(r.value(QStringLiteral("ID_Kho")).toInt())));
        sourceDocuments_->setText(r.value(QStringLiteral("SOCT_GOC")).toString());
    }
    loadHeader(r);
    loadLines();
    // A loaded document is always shown in the browse state.
    setEntry(false);
}
