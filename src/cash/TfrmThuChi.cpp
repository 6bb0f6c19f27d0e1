/*
 * Builds the receipts and payments window as two UiVoucherSide tabs, one per Vouchers::Side. Each
 * side shows a month of vouchers in a grid and copies the selected row into an entry form. All SQL
 * goes through its Vouchers object. "Thêm mới" or "Sửa" switches a side into editing through
 * setEditing, which locks navigation and unlocks the entry boxes. Save passes a VoucherEntry to
 * Vouchers::save and reloads the month; Cancel only reloads. TfrmThuChi reopens both sides each
 * time it is shown, and through UnsavedTyping it saves, drops or reports typing left in either
 * side.
 */
#include "TfrmThuChi.h"
#include "UiFolders.h"
#include "UiFoldedCompleter.h"
#include "UiDateBox.h"
#include "Rules.h"

#include "Choices.h"

#include "AppPaths.h"
#include "Errors.h"
#include "Formats.h"
#include "AmountInWords.h"
#include "Prompt.h"
#include "Report.h"
#include "Tdata.h"
#include "TfrmPreview.h"
#include "TfrmSupplier.h"
#include "UiCatalogueEditor.h"
#include "UiWidgets.h"
#include "CashTexts.h"
#include "CommonTexts.h"

#include "UiAttempt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The lines that stand for "nothing chosen yet" at the top of the lists.
const QString reasonSeparator = QStringLiteral("==============");
// btSaveClick compares the chosen party text with this string to mean "none chosen", so it must
// stay the same as the row loadParties puts in the supplier list.
const QString partySeparator = QStringLiteral("=============");
}  // namespace

// Only builds the widgets, the layout and the signal wiring; the lists and the month are first
// filled by open().
UiVoucherSide::UiVoucherSide(Tdata& data, Prompt& prompt, Vouchers::Side side, QWidget* parent)
    : QWidget(parent), data_(data), prompt_(prompt), vouchers_(data, side), side_(side)
{
    // The side decides the labels, the list headings and whether the party column is SupplierName
    // or CustomerName.
    const bool chi = side == Vouchers::Side::Chi;
    setObjectName(chi ? QStringLiteral("tabChi") : QStringLiteral("tabThu"));
    number_ = new QLineEdit;
    // The number comes from Vouchers::nextNumber or the stored record; setEditing never enables
    // this box, so it is never typed.
    number_->setEnabled(false);
    date_ = new UiDateBox;
    // A blank date is needed when no voucher is selected: showVoucher then passes an invalid date,
    // and Vouchers::save refuses an invalid date and names NgayCT.
    date_->allowBlank();
    party_ = new QComboBox;
    party_->setEditable(true);
    // Typed names are not added to the list; btSaveClick reads currentText, so a typed name is
    // still saved.
    party_->setInsertPolicy(QComboBox::NoInsert);
    party_->setMinimumWidth(280);
    employee_ = new QCheckBox(chi ? CashTexts::nguoiNhanLa() : CashTexts::nguoiNopLa());
    address_ = new QPlainTextEdit;
    address_->setReadOnly(true);
    address_->setFixedHeight(44);
    reason_ = new QComboBox;
    reason_->setEditable(true);
    reason_->setInsertPolicy(QComboBox::NoInsert);
    amount_ = new QLineEdit;
    amount_->setAlignment(Qt::AlignRight);
    words_ = new QLineEdit;
    // Filled only by the amount's textChanged handler below.
    words_->setEnabled(false);
    method_ = new QComboBox;
    account_ = new QComboBox;
    bankName_ = new QLineEdit;
    // Filled by methodChosen from the chosen account.
    bankName_->setEnabled(false);
    // The boxes a refusal may name.
    setField(number_, QStringLiteral("SOCT"));
    setField(date_, QStringLiteral("NgayCT"));
    // Uses the same column name that Vouchers::save passes with its party refusals.
    setField(party_, chi ? QStringLiteral("SupplierName") : QStringLiteral("CustomerName"));
    setField(reason_, QStringLiteral("Lydo"));
    setField(amount_, QStringLiteral("Tien_TT"));
    // Vouchers::save names this column when a payment with method id 2 has no account.
    setField(account_, QStringLiteral("ID_TKNganHang"));
    view_ = new QPushButton(CashTexts::xemChungTu());
    attach_ = new QPushButton(CashTexts::dinhKemChung());

    auto* entry = new QGridLayout;
    int r = 0;
    // Each call puts the label in column 0 and the widget in column 1 of row r, then moves r down;
    // the employee check box below takes its own row without a label.
    auto row = [&](const QString& label, QWidget* w, int span = 1) {
        entry->addWidget(new QLabel(label), r, 0);
        entry->addWidget(w, r++, 1, 1, span);
    };
    row(CommonTexts::soChungTuLabel(), number_);
    row(CommonTexts::ngayChungTu(), date_);
    row(chi ? CashTexts::nguoiNhanLabel() : CashTexts::nguoiNopLabel(), party_);
    entry->addWidget(employee_, r++, 1);
    row(CommonTexts::diaChiLabel(), address_);
    row(CashTexts::lyDo(), reason_);
    row(CashTexts::soTienLabel(), amount_);
    row(CashTexts::soTienViet(), words_);
    auto* methodBox = new QGroupBox(CashTexts::phuongThucThanh());
    auto* mh = new QHBoxLayout(methodBox);
    mh->addWidget(method_);
    accountGroup_ = new QGroupBox(chi ? CashTexts::chonSoTaiKhoanChi() : CashTexts::chonSoTaiKhoanNhan());
    auto* ah = new QHBoxLayout(accountGroup_);
    ah->addWidget(account_);
    ah->addWidget(bankName_, 1);
    auto* files = new QHBoxLayout;
    files->addWidget(attach_);
    files->addWidget(view_);
    files->addStretch();
    // Only the input column stretches, so the labels keep their width.
    entry->setColumnStretch(1, 1);

    auto* buttons = new QGridLayout;
    // Unlike row, each button gets an explicit cell, giving two rows of three.
    auto button = [&](const QString& text, int rowIx, int col) {
        auto* b = new QPushButton(text);
        buttons->addWidget(b, rowIx, col);
        return b;
    };
    add_ = button(CommonTexts::themMoi(), 0, 0);
    save_ = button(CommonTexts::luu(), 0, 1);
    edit_ = button(CommonTexts::sua(), 0, 2);
    cancel_ = button(CommonTexts::boQua(), 1, 0);
    print_ = button(CommonTexts::in(), 1, 1);
    del_ = button(CommonTexts::xoa(), 1, 2);
    auto* hints = makeNote(chi ? CashTexts::huongDanPhieuChi()
                               : CashTexts::huongDanPhieuThu());
    auto* month = new QGroupBox(CashTexts::chonThoiGian());
    auto* mg = new QHBoxLayout(month);
    eThang_ = new QLineEdit;
    eThang_->setMaximumWidth(40);
    eNam_ = new QLineEdit;
    eNam_->setMaximumWidth(60);
    back_ = new QPushButton(QStringLiteral("<"));
    next_ = new QPushButton(QStringLiteral(">"));
    mg->addWidget(new QLabel(CommonTexts::thang()));
    mg->addWidget(eThang_);
    mg->addWidget(new QLabel(CommonTexts::nam()));
    mg->addWidget(eNam_);
    mg->addWidget(back_);
    mg->addWidget(next_);
    auto* right = new QVBoxLayout;
    right->addLayout(buttons);
    right->addWidget(hints);
    right->addWidget(month);
    // The payment method and the attachment beside the entry, so that the month's list
    // below keeps room for its rows.
    right->addWidget(methodBox);
    right->addWidget(accountGroup_);
    right->addLayout(files);
    right->addStretch();

    // Each entry is a column name, its heading and an optional display format; Lydo is column 1,
    // the column fitColumns widens in loadMonth.
    model_ = new UiSqlModel(data_,
                            {{chi ? QStringLiteral("SupplierName") : QStringLiteral("CustomerName"),
                              chi ? CashTexts::nguoiNhan() : CashTexts::nguoiNop()},
                             {QStringLiteral("Lydo"), chi ? CashTexts::lyDoChiCot() : CashTexts::lyDoNop()},
                             {QStringLiteral("SOCT"), CommonTexts::soChungTu()},
                             {QStringLiteral("NgayCT"), CommonTexts::ngay(), UiSqlModel::Show::Date},
                             {QStringLiteral("Tien_TT"), CommonTexts::soTien(), UiSqlModel::Show::Amount}},
                            this);
    grid_ = makeGrid(model_);
    grid_->verticalHeader()->setDefaultSectionSize(24);  // more of the month in view
    auto* gridBox = new QGroupBox(chi ? CashTexts::danhSachPhieuChi() : CashTexts::danhSachPhieuThu());
    auto* gv = new QVBoxLayout(gridBox);
    gv->addWidget(grid_);

    auto* top = new QHBoxLayout;
    // The entry form takes three parts of the width and the button column two.
    top->addLayout(entry, 3);
    top->addSpacing(12);
    top->addLayout(right, 2);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    // The stretch gives the month list all height left over.
    v->addWidget(gridBox, 1);

    connect(add_, &QPushButton::clicked, this, &UiVoucherSide::btAddClick);
    connect(save_, &QPushButton::clicked, this, &UiVoucherSide::btSaveClick);
    connect(edit_, &QPushButton::clicked, this, &UiVoucherSide::btEditClick);
    connect(cancel_, &QPushButton::clicked, this, &UiVoucherSide::btCancelClick);
    connect(del_, &QPushButton::clicked, this, &UiVoucherSide::btDelClick);
    connect(print_, &QPushButton::clicked, this, &UiVoucherSide::btPrintClick);
    connect(view_, &QPushButton::clicked, this, &UiVoucherSide::btViewClick);
    // The chosen file is read whole into memory and handed to attach, which may start an edit of
    // the current voucher; nothing reaches the database until Save.
    connect(attach_, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, CashTexts::dinhKemChung(), folders::start(QStringLiteral("attachFolder")));
        if (file.isEmpty())
            return;
        folders::remember(QStringLiteral("attachFolder"), file);
        QFile f(file);
        // An unreadable file is reported and no attachment is kept.
        if (!f.open(QIODevice::ReadOnly)) {
            prompt_.error(CommonTexts::khongMoDuocTapTin().arg(QDir::toNativeSeparators(file)));
            return;
        }
        attach(file, f.readAll());
    });
    connect(back_, &QPushButton::clicked, this, [this] { step(-1); });
    connect(next_, &QPushButton::clicked, this, [this] { step(1); });
    // loadMonth does nothing while editing, so leaving these boxes during an entry does not reload
    // the list.
    connect(eThang_, &QLineEdit::editingFinished, this, &UiVoucherSide::loadMonth);
    connect(eNam_, &QLineEdit::editingFinished, this, &UiVoucherSide::loadMonth);
    // Switching between an employee and an outside party rebuilds the whole party list.
    connect(employee_, &QCheckBox::clicked, this, [this] { loadParties(); });
    // activated fires only when the user picks an item, not when showVoucher sets the text, so
    // showing a voucher does not trigger these handlers.
    connect(party_, &QComboBox::activated, this, &UiVoucherSide::partyChosen);
    connect(reason_, &QComboBox::activated, this, &UiVoucherSide::reasonChosen);
    connect(method_, &QComboBox::activated, this, &UiVoucherSide::methodChosen);
    // A different account also goes through methodChosen, so that the bank name follows it.
    connect(account_, &QComboBox::activated, this, &UiVoucherSide::methodChosen);
    connect(amount_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The words follow the amount; a half-typed amount shows none.
        words_->clear();
        if (t.trimmed().isEmpty())
            return;
        // parseAmount yields no value for text such as "12a", and the words then stay empty.
        if (const auto v = fmt::parseAmount(t))
            words_->setText(SoThanhChu(*v));
    });
}

// Runs each time the window is shown, so the method, account, party and reason lists are rebuilt
// from the database every time.
void UiVoucherSide::open()
{
    // The month is zero-padded, e.g. month 3 shows "03"; step later writes it unpadded, and
    // parseInt reads both.
    eThang_->setText(QStringLiteral("%1").arg(QDate::currentDate().month(), 2, 10, QChar(u'0')));
    eNam_->setText(QString::number(QDate::currentDate().year()));
    attempt(prompt_, [&] {
        method_->clear();
        for (const choices::Choice& m : choices::paymentMethods(data_))
            method_->addItem(m.text, m.id);
        account_->clear();
        // The blank first account has an invalid QVariant: methodChosen then shows no bank name,
        // and btSaveClick's toInt() turns it into account id 0.
        account_->addItem(QString(), QVariant());
        for (const choices::BankAccount& a : choices::bankAccounts(data_))
            account_->addItem(a.soTK, a.id);
    });
    employee_->setChecked(false);
    loadParties();
    loadReasons();
    setEditing(false);
    loadMonth();
}

// Each list starts with a placeholder row. The supplier list reads blank, add-new, separator, then
// names, so partyChosen finds add-new at index 1. The employee list's first row is one btSaveClick
// treats as "none". The customer list's first row, CashTexts::khachLe(), is not filtered and is
// saved as a party name.
void UiVoucherSide::loadParties()
{
    party_->clear();
    attempt(prompt_, [&] {
        if (employee_->isChecked()) {
            party_->addItem(CashTexts::chonTenNhanVien());
            for (const choices::Choice& e : choices::workingEmployees(data_))
                party_->addItem(e.text, e.id);
        } else if (side_ == Vouchers::Side::Chi) {
            party_->addItems({QString(), CommonTexts::chonThemMoi(), partySeparator});
            party_->addItems(choices::activeSupplierNames(data_));
        } else {
            party_->addItem(CashTexts::khachLe());
            party_->addItems(choices::activeCustomerNames(data_));
        }
    });
    // With the placeholder selected, the address of an earlier party no longer applies.
    party_->setCurrentIndex(0);
    completeWithoutAccents(party_);
    address_->clear();
}

// The list is the blank row, the side's reasons, then the separator and the add-new row at the
// end.
void UiVoucherSide::loadReasons()
{
    reason_->clear();
    reason_->addItem(QString());
    attempt(prompt_, [&] {
        // If the query fails, the list still holds the blank, separator and add-new rows.
        reason_->addItems(vouchers_.reasons());
    });
    reason_->addItems({reasonSeparator, CommonTexts::chonThemMoi()});
    reason_->setCurrentIndex(0);
    // Sets whether the blank choice can be edited.
    reasonChosen();
}

void UiVoucherSide::reasonChosen()
{
    // After the editor closes, loadReasons selects the blank row and calls reasonChosen again. The
    // blank is not the add-new row, so this recursion stops after one level.
    if (reason_->currentText() == CommonTexts::chonThemMoi()) {
        editors::exec(editors::frmDMThuChi(data_, prompt_, this));
        loadReasons();
        return;
    }
    // The seven built-in expense categories are chosen, never typed.
    bool builtIn = false;
    attempt(prompt_, [&] {
        // reasonId looks the name up within this side. Only payments can have a built-in reason,
        // and a built-in one locks the combo so its text cannot be altered.
        builtIn = side_ == Vouchers::Side::Chi && rules::isCostReason(vouchers_.reasonId(reason_->currentText()));
    });
    reason_->setEditable(!builtIn);
}

void UiVoucherSide::partyChosen()
{
    const QString text = party_->currentText();
    // A blank choice keeps whatever address is shown.
    if (text.trimmed().isEmpty())
        return;
    address_->clear();
    try {
        if (employee_->isChecked()) {
            const Vouchers::Contact c = vouchers_.contact(true, text);
            // A name that matches no employee gives employeeId 0; the address then stays empty and
            // the remembered id is left as it was.
            if (c.employeeId != 0) {
                address_->setPlainText(c.address);
                rememberedEmployee_ = c.employeeId;
            }
            return;
        }
        // A non-employee party must not carry an earlier employee id into the save.
        rememberedEmployee_ = 0;
        // Add-new sits at index 1 only on the supplier list, so both the index and the text are
        // checked.
        if (side_ == Vouchers::Side::Chi && party_->currentIndex() == 1 && text == CommonTexts::chonThemMoi()) {
            TfrmNewSupplier editor(data_, prompt_, this);
            editor.setEditMode(QStringLiteral("INSERT"));
            editor.exec();
            // Rebuilding the list picks up a supplier just added and selects the first row again.
            loadParties();
            return;
        }
        address_->setPlainText(vouchers_.contact(false, text).address);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void UiVoucherSide::methodChosen()
{
    // Only method id 2 shows the account group; any other method hides it and blanks the bank
    // name.
    const bool bank = method_->currentData().toInt() == 2;
    accountGroup_->setVisible(bank);
    QString name;
    if (bank && account_->currentData().isValid()) {
        attempt(prompt_, [&] {
            name = choices::bankName(data_, account_->currentData().toInt());
        });
    }
    bankName_->setText(name);
}

void UiVoucherSide::step(int months)
{
    // While editing, the month boxes and the list are disabled and must keep the voucher being
    // typed in view.
    if (editing_)
        return;
    auto m = fmt::parseInt(eThang_->text()), y = fmt::parseInt(eNam_->text());
    // For a bad month or year, loadMonth's Vouchers::monthRange throws a Refusal, and attempt
    // shows it.
    if (!m || !y || *m < 1 || *m > 12) {
        loadMonth();  // says what is wrong
        return;
    }
    // Stepping goes through day 1, so it crosses years: month 12 of year Y with step(1) gives
    // month 1 of year Y+1.
    const QDate d = QDate(*y, *m, 1).addMonths(months);
    eThang_->setText(QString::number(d.month()));
    eNam_->setText(QString::number(d.year()));
    loadMonth();
}

void UiVoucherSide::loadMonth()
{
    if (editing_)
        return;
    attempt(prompt_, [&] {
        // monthRange returns the first and last day of the month, or throws a Refusal for a bad
        // month or year.
        const auto [d1, d2] = Vouchers::monthRange(eThang_->text(), eNam_->text());
        model_->load(vouchers_.monthListSql(),
                     {d1, QDateTime(d2, QTime(23, 59, 59))});
        fitColumns(grid_, 1);  // the reason
        // UniqueConnection keeps repeated loads from connecting the same slot more than once.
        connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &UiVoucherSide::showVoucher,
                Qt::UniqueConnection);
        // Selects the last row, the latest by NgayCT and then by key.
        if (model_->rowCount() > 0)
            grid_->selectRow(model_->rowCount() - 1);
        // Called directly so that the form is also cleared when the month has no vouchers.
        showVoucher();
    });
}

int UiVoucherSide::currentId() const
{
    const int row = grid_->currentIndex().row();
    // 0 means "no voucher"; every caller treats it so.
    return row >= 0 && model_->rowCount() > 0 ? model_->value(row, vouchers_.key()).toInt() : 0;
}

void UiVoucherSide::showVoucher()
{
    // Selection changes during an entry must not overwrite the typing.
    if (editing_)
        return;
    // A file picked but not saved belongs to the voucher that was shown before.
    attachment_.reset();
    const int id = currentId();
    // With no voucher selected, the record is empty and every value below reads as null, which
    // clears the form.
    const QSqlRecord r = id ? vouchers_.record(id) : QSqlRecord();
    const bool chi = side_ == Vouchers::Side::Chi;
    employee_->setChecked(r.value(QStringLiteral("NhanVienCty")).toInt() != 0);
    // The party list must match the stored kind of party (employee or not) before the name is put
    // in.
    loadParties();
    number_->setText(r.value(QStringLiteral("SOCT")).toString());
    const QDate d = fmt::dateFromDb(r.value(QStringLiteral("NgayCT")));
    date_->setDateOrBlank(d);
    party_->setCurrentText(r.value(chi ? QStringLiteral("SupplierName") : QStringLiteral("CustomerName")).toString());
    address_->setPlainText(r.value(QStringLiteral("Address")).toString());
    // Setting the text of a combo box that cannot be edited only selects an item that matches.
    // Making it editable first lets a reason no longer in the list still show.
    reason_->setEditable(true);
    reason_->setCurrentText(r.value(QStringLiteral("Lydo")).toString());
    const int ri = reason_->findText(r.value(QStringLiteral("Lydo")).toString());
    if (ri >= 0)
        reason_->setCurrentIndex(ri);
    amount_->setText(r.isEmpty() ? QString() : fmt::amount(r.value(QStringLiteral("Tien_TT")).toDouble()));
    // A null ID_PTTT shows as method id 1; an id not in the list falls back to index 0 through
    // max(0, -1).
    method_->setCurrentIndex(std::max(0, method_->findData(r.value(QStringLiteral("ID_PTTT")).isNull() ? 1 : r.value(QStringLiteral("ID_PTTT")).toInt())));
    // An account id that is not listed, including 0, gives -1 and so the blank row at index 0.
    account_->setCurrentIndex(std::max(0, account_->findData(r.value(QStringLiteral("ID_TKNganHang")).toInt())));
    // Shows or hides the account group for the method just set.
    methodChosen();
    // View is only offered when a file name is stored with the voucher.
    view_->setEnabled(!r.value(QStringLiteral("TenFileCT")).toString().trimmed().isEmpty());
    setEditing(false);
}

void UiVoucherSide::setEditing(bool editing)
{
    editing_ = editing;
    // The two lists are disjoint: navigation and the grid work only outside an entry, the entry
    // boxes only inside one.
    for (QWidget* w : {static_cast<QWidget*>(add_), static_cast<QWidget*>(edit_), static_cast<QWidget*>(print_),
                       static_cast<QWidget*>(del_), static_cast<QWidget*>(back_), static_cast<QWidget*>(next_),
                       static_cast<QWidget*>(eThang_), static_cast<QWidget*>(eNam_), static_cast<QWidget*>(grid_)})
        w->setEnabled(!editing);
    for (QWidget* w : {static_cast<QWidget*>(save_), static_cast<QWidget*>(cancel_), static_cast<QWidget*>(party_),
                       static_cast<QWidget*>(reason_), static_cast<QWidget*>(date_), static_cast<QWidget*>(amount_),
                       static_cast<QWidget*>(employee_), static_cast<QWidget*>(method_), static_cast<QWidget*>(account_)})
        w->setEnabled(editing);
    // The snapshot taken at the start of an entry is what hasTyping compares against later.
    typedAtStart_ = editing ? typedValues(this) : QStringList();
}

// A pending attachment counts as typing even when no text has changed.
bool UiVoucherSide::hasTyping() const { return editing_ && (attachment_ || typedValues(this) != typedAtStart_); }

// Starts a new voucher (editingId_ 0, so save inserts), with fresh lists, today's date, method id
// 1 and no account.
void UiVoucherSide::btAddClick()
{
    editingId_ = 0;
    attachment_.reset();
    employee_->setChecked(false);
    loadParties();
    loadReasons();
    address_->clear();
    amount_->clear();
    date_->setDate(QDate::currentDate());
    // Method id 1 is the default; index 0 is used if it is not listed.
    method_->setCurrentIndex(std::max(0, method_->findData(1)));
    account_->setCurrentIndex(0);
    methodChosen();
    try {
        // The number shown is provisional; Vouchers::save takes the next free one if another
        // program has used it meanwhile.
        number_->setText(vouchers_.nextNumber());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        // The cleared form stays outside editing mode when no number can be made.
        return;
    }
    view_->setEnabled(false);
    setEditing(true);
    party_->setFocus();
}

void UiVoucherSide::btEditClick()
{
    const int id = currentId();
    // Ignored without a selected voucher, or while an entry is already open.
    if (!id || editing_)
        return;
    try {
        // Throws a Refusal when the stored voucher's Khoa is 1, and the voucher is then not opened
        // for editing.
        vouchers_.checkEditable(id);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    editingId_ = id;
    setEditing(true);
}

void UiVoucherSide::btSaveClick()
{
    if (!editing_)
        return;
    VoucherEntry e;
    e.SOCT = number_->text();
    e.NgayCT = date_->dateOrNull();
    // The first lines of the lists are no choice: the logic hears "none chosen".
    const QString party = party_->currentText();
    // The blank first row of the supplier list is not filtered and arrives as an empty name.
    if (party != CashTexts::chonTenNhanVien() && party != partySeparator)
        e.party = party;
    e.employee = employee_->isChecked();
    e.employeeId = rememberedEmployee_;
    e.address = address_->toPlainText();
    if (reason_->currentText() != reasonSeparator)
        e.reason = reason_->currentText();
    e.amount = amount_->text();
    e.method = method_->currentData().toInt();
    // The blank account row gives 0 here.
    e.accountId = account_->currentData().toInt();
    e.attachment = attachment_;
    bool closed = false;
    attempt(
        prompt_,
        [&] {
            try {
                const int id = vouchers_.save(editingId_, e);
                // editing_ must be false before loadMonth, because loadMonth and showVoucher do
                // nothing during an entry. On any refusal this line is not reached, and the form
                // keeps its typing.
                editing_ = false;
                // The list turns to the voucher's month, where it is shown selected.
                eThang_->setText(QString::number(e.NgayCT.month()));
                eNam_->setText(QString::number(e.NgayCT.year()));
                loadMonth();
                // Selects the saved voucher in the reloaded list by its key.
                showRow(grid_, model_, vouchers_.key(), id);
            } catch (const ClosedQuarter&) {
                closed = true;  // the entry is dropped once the message is shown
                // Rethrown so that attempt still shows the message before the entry is dropped
                // below.
                throw;
            }
        },
        this);
    if (closed)
        btCancelClick();
}

// Clearing editing_ first lets loadMonth run; showVoucher then refills the form from the last row
// and leaves editing mode.
void UiVoucherSide::btCancelClick()
{
    editing_ = false;
    editingId_ = 0;
    attachment_.reset();
    loadMonth();
}

void UiVoucherSide::btDelClick()
{
    const int id = currentId();
    if (!id || editing_)
        return;
    try {
        vouchers_.checkEditable(id);
    } catch (const Refusal&) {
        prompt_.error(CommonTexts::quyNayDaKhoaKhongTheXoa());
        return;
    } catch (const DataError& e) {
        prompt_.error(e.text());
        return;
    }
    if (!prompt_.confirm(side_ == Vouchers::Side::Chi ? CashTexts::banCoChacXoaLoai()
                                                      : CommonTexts::banCoChacXoaChungTu(),
                         CommonTexts::xacNhan()))
        return;
    attempt(prompt_, [&] {
        // Vouchers::remove checks the lock again inside its transaction.
        vouchers_.remove(id);
    });
    // Reloads even after a failed delete, so the list matches the database.
    loadMonth();
}

void UiVoucherSide::btPrintClick()
{
    const int id = currentId();
    if (!id)
        return;
    attempt(prompt_, [&] {
        rpt::Report report;
        vouchers_.fillVoucher(report, id);
        TfrmPreview::preview(report, prompt_, this);
    });
}

void UiVoucherSide::attach(const QString& name, const QByteArray& bytes)
{
    // Attaching starts an edit of the current voucher; the file is stored with the next save.
    if (!editing_) {
        // With nothing selected outside an entry, the file has no voucher to go to.
        if (!currentId())
            return;
        btEditClick();
        // btEditClick refuses a locked voucher, and the file is then dropped.
        if (!editing_)
            return;
    }
    // Replaces any file picked earlier in the same entry.
    attachment_ = std::make_pair(name, bytes);
    view_->setEnabled(true);
}

void UiVoucherSide::btViewClick()
{
    const int id = currentId();
    if (!id)
        return;
    attempt(prompt_, [&] {
        // Writes the stored file into the attachments folder under its bare name and opens it with
        // the system's handler; a voucher without a file throws a Refusal.
        const QString path = vouchers_.writeAttachment(id, paths::attachmentsDir());
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            prompt_.error(CashTexts::khongMoDuocMay().arg(QDir::toNativeSeparators(path)));
    });
}

// The receipts side is tab 0 and the payments side tab 1.
TfrmThuChi::TfrmThuChi(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmThuChi"));
    setAutoFillBackground(true);
    tabs_ = new QTabWidget;
    thu_ = new UiVoucherSide(data, prompt, Vouchers::Side::Thu);
    chi_ = new UiVoucherSide(data, prompt, Vouchers::Side::Chi);
    tabs_->addTab(thu_, CashTexts::thu());
    tabs_->addTab(chi_, CashTexts::chi());
    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(CommonTexts::thuChi()));
    v->addWidget(tabs_, 1);
}

void TfrmThuChi::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Every show returns to the receipts tab and reloads both sides.
    tabs_->setCurrentIndex(0);
    thu_->open();
    chi_->open();
}

bool TfrmThuChi::hasUnsavedTyping() { return thu_->hasTyping() || chi_->hasTyping(); }

bool TfrmThuChi::saveTyping()
{
    // Receipts are saved before payments; a receipt that was saved stays saved even if the payment
    // is then refused.
    for (UiVoucherSide* side : {thu_, chi_}) {
        if (!side->hasTyping())
            continue;
        side->btSaveClick();
        // btSaveClick leaves editing_ true only when the save failed.
        if (side->editing()) {
            // Refused: the message said why, the voucher stays in view to be mended.
            tabs_->setCurrentWidget(side);
            return false;
        }
    }
    return true;
}

void TfrmThuChi::dropTyping()
{
    // Cancels every open entry, typed or not, and reloads its month.
    for (UiVoucherSide* side : {thu_, chi_})
        if (side->editing())
            side->btCancelClick();
}

void TfrmThuChi::hideEvent(QHideEvent* e)
{
    // The frame has asked about typed vouchers before; an entry still open here had
    // nothing typed, or the program is going away.
    for (UiVoucherSide* side : {thu_, chi_})
        if (side->editing())
            side->btCancelClick();
    // The entries are cancelled before the base handler runs.
    QWidget::hideEvent(e);
}
