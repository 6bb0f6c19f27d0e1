/*
 * A modal dialog that previews and then performs an import of one sheet. Opening a file keeps the
 * workbook in book_ and lists its sheets. Any change of kind, sheet or the update option runs
 * preview(), which tries every row with importRows in trial mode and keeps the outcome in result_
 * for the grid, the summary and the import button. btNhapClick asks for confirmation and repeats
 * the same call for real. btMauClick writes a template of the current kind. The two file pickers
 * are held in std::function members, so they can be replaced.
 */
#include "TfrmNhapExcel.h"

#include "Errors.h"
#include "Prompt.h"
#include "SheetTexts.h"
#include "UiAttempt.h"
#include "UiFolders.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace {
// Every row of a sheet is tried or saved at once: a second for thousands, under a wait cursor
// that is gone before any message.
template <class F>
auto busy(F work)
{
    // The guard restores the cursor when busy returns and also when work throws. The catch that
    // shows the error therefore runs with the normal cursor again.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    return work();
}
}  // namespace

TfrmNhapExcel::TfrmNhapExcel(Tdata& data, Prompt& prompt, QWidget* parent) : QDialog(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmNhapExcel"));
    setWindowTitle(SheetTexts::nhapTuExcel());
    cboKind_ = new QComboBox;
    cboKind_->setObjectName(QStringLiteral("cboLoai"));
    // Each entry carries its Kind as int data, which kind() and setKind read back. This keeps the
    // mapping independent of the order of the entries.
    for (sheets::Kind k : sheets::kinds())
        cboKind_->addItem(sheets::titleOf(k), int(k));
    txtFile_ = new QLineEdit;
    txtFile_->setObjectName(QStringLiteral("txtTep"));
    txtFile_->setReadOnly(true);
    auto* btFile = new QPushButton(SheetTexts::chonTep());
    btFile->setObjectName(QStringLiteral("btChonTep"));
    auto* btMau = new QPushButton(SheetTexts::taiMau());
    btMau->setObjectName(QStringLiteral("btTaiMau"));
    cboSheet_ = new QComboBox;
    cboSheet_->setObjectName(QStringLiteral("cboTrang"));
    cboSheet_->setMinimumWidth(220);
    optUpdate_ = new QRadioButton(SheetTexts::capNhat());
    optUpdate_->setObjectName(QStringLiteral("optCapNhat"));
    optSkip_ = new QRadioButton(SheetTexts::boQuaDaCo());
    optSkip_->setObjectName(QStringLiteral("optBoQua"));
    // Checking Skip here, before the toggled connection exists, triggers no preview.
    optSkip_->setChecked(true);  // nothing the user typed is overwritten unless asked

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(SheetTexts::loaiDuLieu()), 0, 0);
    top->addWidget(cboKind_, 0, 1);
    top->addWidget(btMau, 0, 2);
    top->addWidget(new QLabel(SheetTexts::tepLabel()), 1, 0);
    top->addWidget(txtFile_, 1, 1);
    top->addWidget(btFile, 1, 2);
    top->addWidget(new QLabel(SheetTexts::trangTinh()), 2, 0);
    auto* sheetRow = new QHBoxLayout;
    sheetRow->addWidget(cboSheet_);
    sheetRow->addSpacing(24);
    sheetRow->addWidget(new QLabel(SheetTexts::daCo()));
    sheetRow->addWidget(optSkip_);
    sheetRow->addWidget(optUpdate_);
    sheetRow->addStretch();
    top->addLayout(sheetRow, 2, 1, 1, 2);
    top->setColumnStretch(1, 1);

    grid_ = new QTableWidget;
    grid_->setObjectName(QStringLiteral("grdXemTruoc"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    lblSummary_ = new QLabel;
    lblSummary_->setObjectName(QStringLiteral("lblTongKet"));
    lblSummary_->setWordWrap(true);
    btNhap_ = new QPushButton(SheetTexts::nhap());
    btNhap_->setObjectName(QStringLiteral("btNhap"));
    // Stays off until a preview finds at least one row to add or update.
    btNhap_->setEnabled(false);
    auto* btClose = new QPushButton(SheetTexts::dong_());
    btClose->setObjectName(QStringLiteral("btDong"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblSummary_, 1);
    buttons->addWidget(btNhap_);
    buttons->addWidget(btClose);

    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(grid_, 1);
    v->addLayout(buttons);
    resize(1000, 600);

    // Starts in the folder remembered under "sheetFolder", the same key that openFile and
    // btMauClick store to.
    chooseFile = [this] {
        return QFileDialog::getOpenFileName(this, SheetTexts::nhapTuExcel(), folders::start(QStringLiteral("sheetFolder")), SheetTexts::locTep());
    };
    chooseTemplateFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, SheetTexts::taiMau(), suggested, SheetTexts::locMau());
    };
    // An empty name means the dialog was cancelled, and the current file stays as it is.
    connect(btFile, &QPushButton::clicked, this, [this] {
        const QString file = chooseFile();
        if (!file.isEmpty())
            openFile(file);
    });
    connect(btMau, &QPushButton::clicked, this, &TfrmNhapExcel::btMauClick);
    connect(btNhap_, &QPushButton::clicked, this, &TfrmNhapExcel::btNhapClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cboKind_, &QComboBox::currentIndexChanged, this, &TfrmNhapExcel::preview);
    connect(cboSheet_, &QComboBox::currentIndexChanged, this, &TfrmNhapExcel::preview);
    // The two radio buttons share a parent and are auto-exclusive, so any switch toggles
    // optUpdate_. Watching only this one catches both directions.
    connect(optUpdate_, &QRadioButton::toggled, this, &TfrmNhapExcel::preview);
    // With no book this only lays out the empty grid under the first kind's headings.
    preview();
}

sheets::Kind TfrmNhapExcel::kind() const { return sheets::Kind(cboKind_->currentData().toInt()); }

// The preview runs only if the index actually changes, through currentIndexChanged.
void TfrmNhapExcel::setKind(sheets::Kind k) { cboKind_->setCurrentIndex(cboKind_->findData(int(k))); }

// Checking the button that is off flips optUpdate_ and so reruns the preview. Asking for the
// current state does nothing.
void TfrmNhapExcel::setUpdateExisting(bool update) { (update ? optUpdate_ : optSkip_)->setChecked(true); }

sheets::Existing TfrmNhapExcel::existing() const { return optUpdate_->isChecked() ? sheets::Existing::Update : sheets::Existing::Skip; }

void TfrmNhapExcel::openFile(const QString& path)
{
    // The folder is remembered even when the file then fails to open.
    folders::remember(QStringLiteral("sheetFolder"), path);
    // Dropping the old workbook first means a failed open leaves no stale sheets to preview.
    book_.reset();
    txtFile_->setText(QDir::toNativeSeparators(path));
    // The blocker keeps clear(), addItems() and setCurrentIndex() from running a preview against a
    // half-filled list. It lasts to the end of the function, which is why preview() is called by
    // hand below.
    const QSignalBlocker quiet(cboSheet_);
    cboSheet_->clear();
    // attempt shows the failure. book_ then stays empty, and the preview clears the grid and the
    // summary.
    if (!attempt(prompt_, [&] { book_ = sheetfile::Workbook::open(path); }, this)) {
        txtFile_->clear();
        preview();
        return;
    }
    cboSheet_->addItems(book_->sheetNames());
    cboSheet_->setCurrentIndex(0);
    preview();
}

void TfrmNhapExcel::preview()
{
    // Cleared first, so a failing trial leaves an empty result, an empty grid and the import
    // button off.
    result_ = {};
    if (!book_) {
        showRows(result_);
        lblSummary_->setText(QString());
        return;
    }
    QString refused;
    try {
        // Trial run: importRows rolls back its transaction, so the catalogue is untouched.
        result_ = busy([&] { return sheets::importRows(data_, kind(), book_->rows(cboSheet_->currentIndex()), existing(), true); });
    } catch (const Refusal& r) {
        // A refusal replaces the summary text instead of opening a box. This keeps a box from
        // popping up on every change of kind or sheet.
        refused = r.text();  // no heading row, a damaged sheet: said under the grid
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    showRows(result_);
    using A = sheets::RowOutcome::Action;
    if (!refused.isEmpty())
        lblSummary_->setText(refused);
    else if (result_.rows.isEmpty())
        lblSummary_->setText(SheetTexts::khongCoDongNao());
    else
        lblSummary_->setText(SheetTexts::xemTruoc()
                                 .arg(result_.rows.size())
                                 .arg(result_.count(A::Add))
                                 .arg(result_.count(A::Update))
                                 .arg(result_.count(A::Skip))
                                 .arg(result_.count(A::LeftOut)));
    // For example, 10 rows with 3 to add, 0 to update, 5 to skip and 2 left out enable the button.
    // A sheet of skipped or bad rows only keeps it off.
    btNhap_->setEnabled(result_.count(A::Add) + result_.count(A::Update) > 0);
}

void TfrmNhapExcel::showRows(const sheets::Result& r)
{
    // The headings come from the kind currently chosen, so r has to belong to that kind for the
    // cells to line up.
    const QStringList heads = sheets::headings(kind());
    // clear() drops both the items and the header labels, which are then set again for the new
    // column count.
    grid_->clear();
    grid_->setColumnCount(int(heads.size()) + 2);
    grid_->setHorizontalHeaderLabels(QStringList{SheetTexts::dong(), SheetTexts::ketQua()} + heads);
    grid_->setRowCount(int(r.rows.size()));
    using A = sheets::RowOutcome::Action;
    // The rows left out come first: they are what the user has to mend.
    QList<const sheets::RowOutcome*> order;
    for (const sheets::RowOutcome& row : r.rows)
        if (row.action == A::LeftOut)
            order << &row;
    for (const sheets::RowOutcome& row : r.rows)
        if (row.action != A::LeftOut)
            order << &row;
    for (int i = 0; i < order.size(); ++i) {
        const sheets::RowOutcome& row = *order[i];
        // A left-out row shows its problem in place of an action word.
        const QString outcome = row.action == A::Add      ? SheetTexts::them()
                                : row.action == A::Update ? SheetTexts::sua()
                                : row.action == A::Skip   ? SheetTexts::boQua()
                                                          : row.problem;
        // Column 0 is the sheet line and column 1 the outcome. The row's cells follow under the
        // template's headings.
        QStringList cells{QString::number(row.line), outcome};
        cells += row.cells;
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (row.action == A::LeftOut) {
                item->setForeground(QColor(0xb7, 0x1c, 0x1c));
                item->setBackground(QColor(0xff, 0xeb, 0xee));
            }
            // The outcome column is capped at 360 pixels below, so a long problem can be read in
            // full from the tooltip.
            if (c == 1)
                item->setToolTip(outcome);
            grid_->setItem(i, c, item);
        }
    }
    grid_->resizeColumnsToContents();
    grid_->setColumnWidth(1, std::min(grid_->columnWidth(1), 360));
}

void TfrmNhapExcel::btNhapClick()
{
    // The function is public and may be called with no file open.
    if (!book_)
        return;
    using A = sheets::RowOutcome::Action;
    // The count in the question comes from the last preview. The real run below checks the sheet
    // again and may end with other counts.
    const int good = result_.count(A::Add) + result_.count(A::Update);
    if (!prompt_.confirm(SheetTexts::hoiNhap().arg(good).arg(sheets::titleOf(kind())).arg(result_.count(A::LeftOut))))
        return;
    sheets::Result done;
    // On failure attempt has shown the message. result_, the grid and the button keep the
    // preview's state.
    if (!attempt(
            prompt_,
            [&] { done = busy([&] { return sheets::importRows(data_, kind(), book_->rows(cboSheet_->currentIndex()), existing(), false); }); },
            this))
        return;
    result_ = done;
    showRows(result_);
    lblSummary_->setText(done.summary());
    btNhap_->setEnabled(false);  // imported: a second press would only find them again
    prompt_.info(SheetTexts::daNhap().arg(done.summary()));
}

void TfrmNhapExcel::btMauClick()
{
    // Suggests the kind's command-line name with ".xlsx", in the remembered folder.
    const QString suggested = QDir(folders::start(QStringLiteral("sheetFolder"))).filePath(sheets::nameOf(kind()) + QStringLiteral(".xlsx"));
    QString file = chooseTemplateFile(suggested);
    if (file.isEmpty())
        return;
    // writeTemplate chooses the format by extension and refuses any other, so a bare name is given
    // ".xlsx".
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".xlsx");
    folders::remember(QStringLiteral("sheetFolder"), file);
    if (attempt(prompt_, [&] { sheets::writeTemplate(data_, kind(), file); }, this))
        prompt_.info(SheetTexts::daGhiMau().arg(sheets::titleOf(kind()), QDir::toNativeSeparators(file)));
}
