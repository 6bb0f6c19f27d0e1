#include "TfrmQuote.h"

#include "Errors.h"
#include "DocumentParties.h"
#include "Formats.h"
#include "Prompt.h"
#include "Report.h"
#include "Tdata.h"
#include "TfrmAddItemTo.h"
#include "TfrmCustomer.h"
#include "TfrmPreview.h"
#include "UiDocumentList.h"
#include "UiDocumentParts.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using docui::addNew;
using docui::separator;

enum Col { ColName, ColCode, ColQty, ColRate, ColTotal, ColNotes };
}  // namespace

TfrmQuote::TfrmQuote(Tdata& data, Prompt& prompt, QWidget* parent) : QWidget(parent), data_(data), prompt_(prompt), doc_(data)
{
    setObjectName(QStringLiteral("frmQuote"));
    CboCustomer_ = new QComboBox;
    CboCustomer_->setEditable(true);
    CboCustomer_->setInsertPolicy(QComboBox::NoInsert);
    CboCustomer_->setMinimumWidth(300);
    MAddress_ = new QPlainTextEdit;
    MAddress_->setReadOnly(true);
    MAddress_->setFixedHeight(66);
    eDate_ = docui::dateBox();
    eDateExpire_ = docui::dateBox();
    eQuoteNo_ = new QLineEdit;
    eQuoteNo_->setReadOnly(true);
    btCustomerTrans_ = new QPushButton(QStringLiteral("Lịch sử báo giá"));

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Tên khách hàng:")), 0, 0);
    head->addWidget(CboCustomer_, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Ngày:")), 0, 2);
    head->addWidget(eDate_, 0, 3);
    head->addWidget(new QLabel(QStringLiteral("Địa chỉ:")), 1, 0, Qt::AlignTop);
    head->addWidget(MAddress_, 1, 1, 2, 1);
    head->addWidget(new QLabel(QStringLiteral("Ngày hết hạn:")), 1, 2);
    head->addWidget(eDateExpire_, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("Số:")), 2, 2);
    head->addWidget(eQuoteNo_, 2, 3);
    head->addWidget(btCustomerTrans_, 3, 3);
    auto* hints = docui::redHints(QStringLiteral("(1.Chọn tên khách hàng)\n(2.Thêm sản phẩm vào báo giá)\n(3. Lưu và in báo giá)"));
    head->addWidget(hints, 0, 4, 4, 1, Qt::AlignTop);
    head->setColumnStretch(1, 1);

    lines_ = new QStandardItemModel(this);
    grid_ = docui::makeLineGrid(lines_, {QStringLiteral("Tên sản phẩm"), QStringLiteral("Mã sản phẩm"), QStringLiteral("Số lượng"),
                                         QStringLiteral("Đơn giá"), QStringLiteral("Tổng cộng"), QStringLiteral("Ghi chú")});

    btAddItem_ = new QPushButton(QStringLiteral("Thêm sản phẩm vào báo giá (+)"));
    btDelRow_ = new QPushButton(QStringLiteral("Xóa sản phẩm khỏi báo giá (-)"));
    eAmountTotal_ = new QLineEdit;
    eAmountTotal_->setReadOnly(true);
    eAmountTotal_->setAlignment(Qt::AlignRight);
    dbeBangChu_ = new QLineEdit;
    dbeBangChu_->setReadOnly(true);
    mNotes_ = new QPlainTextEdit;
    mNotes_->setFixedHeight(56);
    dbeNguoiKy_ = new QLineEdit;
    dbeChucVu_ = new QLineEdit;
    for (QLineEdit* e : {eAmountTotal_, dbeNguoiKy_, dbeChucVu_})
        e->setMinimumWidth(240);
    auto* under = new QGridLayout;
    under->addWidget(btAddItem_, 0, 0);
    under->addWidget(btDelRow_, 0, 1);
    under->addWidget(new QLabel(QStringLiteral("Tổng tiền:")), 0, 3, Qt::AlignRight);
    under->addWidget(eAmountTotal_, 0, 4);
    under->addWidget(new QLabel(QStringLiteral("Tổng tiền bằng chữ:")), 1, 0);
    under->addWidget(dbeBangChu_, 1, 1, 1, 4);
    auto* notes = new QGroupBox(QStringLiteral("Ghi chú"));
    auto* nv = new QVBoxLayout(notes);
    nv->addWidget(mNotes_);
    under->addWidget(notes, 2, 0, 2, 3);
    under->addWidget(new QLabel(QStringLiteral("Người ký báo giá")), 2, 3, Qt::AlignRight);
    under->addWidget(dbeNguoiKy_, 2, 4);
    under->addWidget(new QLabel(QStringLiteral("Chức vụ")), 3, 3, Qt::AlignRight);
    under->addWidget(dbeChucVu_, 3, 4);
    under->setColumnStretch(2, 1);

    auto* bar = new QHBoxLayout;
    auto button = [bar](const QString& text) { return docui::barButton(bar, text); };
    btAdd_ = button(QStringLiteral("Thêm mới"));
    btSave_ = button(QStringLiteral("Lưu"));
    btEdit_ = button(QStringLiteral("Sửa"));
    btCancel_ = button(QStringLiteral("Bỏ qua"));
    btprint_ = button(QStringLiteral("In"));
    btDel_ = button(QStringLiteral("Xóa báo giá"));
    bar->addStretch();

    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(QStringLiteral("Báo giá")));
    v->addLayout(head);
    v->addWidget(grid_, 1);
    v->addLayout(under);
    v->addLayout(bar);

    picker_ = new TfrmAddItemTo(data_, prompt_, this);
    quoteList_ = new TfrmQuoteList(data_, prompt_, [this](int id) { loadQuote(id); }, this);
    connect(quoteList_, &QDialog::rejected, this, &TfrmQuote::btAddClick);

    connect(CboCustomer_, &QComboBox::activated, this, &TfrmQuote::customerChosen);
    connect(CboCustomer_, &QComboBox::currentTextChanged, this, &TfrmQuote::customerTextChanged);
    connect(btCustomerTrans_, &QPushButton::clicked, this, &TfrmQuote::btCustomerTransClick);
    connect(lines_, &QStandardItemModel::itemChanged, this, &TfrmQuote::lineEdited);
    connect(btAddItem_, &QPushButton::clicked, this, &TfrmQuote::btAddItemClick);
    connect(btDelRow_, &QPushButton::clicked, this, &TfrmQuote::btDelRowClick);
    connect(btAdd_, &QPushButton::clicked, this, &TfrmQuote::btAddClick);
    connect(btSave_, &QPushButton::clicked, this, &TfrmQuote::btSaveClick);
    connect(btEdit_, &QPushButton::clicked, this, &TfrmQuote::btEditClick);
    connect(btCancel_, &QPushButton::clicked, this, &TfrmQuote::btCancelClick);
    connect(btprint_, &QPushButton::clicked, this, &TfrmQuote::btprintClick);
    connect(btDel_, &QPushButton::clicked, this, &TfrmQuote::btDelClick);
    setEntry(false);
}

void TfrmQuote::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    loadCustomers();
    btAddClick();
}

void TfrmQuote::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    if (e->spontaneous())
        return;
    if (!leaveEntry()) {
        // An edit that could not be saved changes nothing.
        if (mode_ == QLatin1String("EDIT"))
            docui::restoreLines(doc_, quoteId_, editLines_, prompt_);
        setEntry(false);
    }
    mode_.clear();
}

bool TfrmQuote::leaveEntry()
{
    if (!btSave_->isEnabled())
        return true;
    bool hasLines = true;
    try {
        hasLines = quoteId_ && doc_.lineCount(quoteId_) > 0;
    } catch (const HkdError&) {
    }
    if (!hasLines) {
        btCancelClick();
        return true;
    }
    return save();
}

void TfrmQuote::loadCustomers()
{
    filling_ = true;
    try {
        docui::fillPartyBox(CboCustomer_, parties::activeCustomers(data_));
    } catch (const HkdError& e) {
        docui::fillPartyBox(CboCustomer_, {});
        prompt_.error(e.text());
    }
    filling_ = false;
}

void TfrmQuote::customerChosen(int index)
{
    if (index == 1 && CboCustomer_->itemText(1) == addNew) {
        TfrmNewCustomer editor(data_, prompt_, this);
        editor.setEditMode(QStringLiteral("INSERT"));
        editor.exec();
        loadCustomers();
    } else if (index == 2 && CboCustomer_->itemText(2) == separator) {
        CboCustomer_->setCurrentIndex(0);
    }
}

void TfrmQuote::customerTextChanged(const QString& text)
{
    if (filling_ || text.isEmpty() || !isVisible())
        return;
    try {
        MAddress_->setPlainText(parties::customer(data_, text).block());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
    showTotal();
}

void TfrmQuote::clearWindow()
{
    filling_ = true;
    quoteId_ = 0;
    CboCustomer_->setCurrentIndex(0);
    CboCustomer_->setEditText(QString());
    filling_ = false;
    MAddress_->clear();
    eDate_->setDate(QDate::currentDate());
    eDateExpire_->setDate(QDate::currentDate().addDays(30));
    eQuoteNo_->clear();
    mNotes_->clear();
    dbeNguoiKy_->clear();
    dbeChucVu_->clear();
    loadLines();
}

void TfrmQuote::setEntry(bool entry)
{
    for (QWidget* w : {static_cast<QWidget*>(btSave_), static_cast<QWidget*>(btCancel_), static_cast<QWidget*>(btAddItem_),
                       static_cast<QWidget*>(btDelRow_), static_cast<QWidget*>(CboCustomer_), static_cast<QWidget*>(eDate_),
                       static_cast<QWidget*>(eDateExpire_)})
        w->setEnabled(entry);
    for (QWidget* w : {static_cast<QWidget*>(btAdd_), static_cast<QWidget*>(btEdit_), static_cast<QWidget*>(btDel_),
                       static_cast<QWidget*>(btprint_)})
        w->setEnabled(!entry);
    mNotes_->setReadOnly(!entry);
    dbeNguoiKy_->setReadOnly(!entry);
    dbeChucVu_->setReadOnly(!entry);
    docui::setGridEditable(grid_, entry);
}

void TfrmQuote::loadLines()
{
    filling_ = true;
    if (quoteId_) {
        try {
            Query q = doc_.lines(quoteId_);
            using docui::LineColumn;
            docui::fillLines(lines_, q,
                {{"ProductName", LineColumn::Text, true}, {"ProductCode", LineColumn::Text, true}, {"Qty", LineColumn::Number, true},
                 {"Rate", LineColumn::Number, true}, {"AmountTotal", LineColumn::Amount, false}, {"Notes", LineColumn::Text, true}},
                "QuoteItemID");
        } catch (const HkdError& e) {
            prompt_.error(e.text());
        }
    } else {
        lines_->removeRows(0, lines_->rowCount());
    }
    filling_ = false;
    docui::fitLineGrid(grid_, ColName);
    showTotal();
}

void TfrmQuote::showTotal()
{
    try {
        docui::showTotal(eAmountTotal_, dbeBangChu_, quoteId_ && lines_->rowCount() > 0, quoteId_ ? doc_.total(quoteId_) : 0);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
}

void TfrmQuote::lineEdited(QStandardItem* item)
{
    if (filling_ || !quoteId_)
        return;
    const int row = item->row();
    const int lineId = docui::lineId(lines_, row);
    const auto read = docui::readFigures(lines_, row, {ColQty, ColRate}, prompt_);
    if (!read) {
        QTimer::singleShot(0, this, &TfrmQuote::loadLines);
        return;
    }
    const QList<double>& figures = *read;
    try {
        // Discount and tax follow the committed figures, Enter or not.
        const double lineTotal = doc_.updateLine(lineId, lines_->item(row, ColName)->text(), lines_->item(row, ColCode)->text(), figures[0], figures[1],
                        lines_->item(row, ColNotes)->text());
        filling_ = true;
        lines_->item(row, ColQty)->setText(fmt::number(figures[0]));
        lines_->item(row, ColRate)->setText(fmt::number(figures[1]));
        lines_->item(row, ColTotal)->setText(fmt::amount(lineTotal));
        filling_ = false;
    } catch (const HkdError& e) {
        filling_ = false;
        prompt_.error(e.text());
        QTimer::singleShot(0, this, &TfrmQuote::loadLines);
        return;
    }
    showTotal();
}

QuoteHeader TfrmQuote::header() const
{
    QuoteHeader h;
    h.customer = CboCustomer_->currentText();
    h.address = MAddress_->toPlainText();
    h.date = eDate_->date();
    h.expiry = eDateExpire_->date();
    h.number = eQuoteNo_->text();
    h.notes = mNotes_->toPlainText();
    h.signer = dbeNguoiKy_->text();
    h.position = dbeChucVu_->text();
    return h;
}

void TfrmQuote::btAddClick()
{
    clearWindow();
    try {
        quoteId_ = doc_.create();
    } catch (const HkdError& e) {
        quoteId_ = 0;
        docui::createFailed(prompt_, e);
        return;
    }
    eQuoteNo_->setText(doc_.header(quoteId_).value(QStringLiteral("QuoteNo")).toString());
    loadLines();
    setEntry(true);
    mode_ = QStringLiteral("INSERT");
}

void TfrmQuote::btAddItemClick()
{
    if (!quoteId_ || !btSave_->isEnabled())
        return;
    const int id = quoteId_;
    picker_->setTarget(QStringLiteral("QUOTE"), [this, id](const PickedItem& item) {
        const PickedItem::Figures f = item.figures();
        doc_.addProduct(id, item.productId, f.qty, f.price, 0, 0);
        loadLines();
    });
    picker_->exec();
}

void TfrmQuote::btDelRowClick()
{
    if (!btSave_->isEnabled())
        return;
    docui::deleteCurrentLine(grid_, lines_, prompt_, [this](int line) { doc_.deleteLine(line); });
    loadLines();
}

void TfrmQuote::btSaveClick()
{
    if (btSave_->isEnabled())
        save();
}

bool TfrmQuote::save()
{
    if (!quoteId_)
        return false;
    grid_->commitPending();
    try {
        doc_.save(quoteId_, header());
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        if (e.text() == QuoteDocument::duplicateNumber())
            eQuoteNo_->setFocus();
        return false;
    }
    setEntry(false);
    return true;
}

void TfrmQuote::btCancelClick()
{
    setEntry(false);
    if (!quoteId_)
        return;
    if (mode_ == QLatin1String("INSERT")) {
        try {
            doc_.remove(quoteId_);
        } catch (const HkdError& e) {
            prompt_.error(e.text());
        }
        clearWindow();
    } else if (mode_ == QLatin1String("EDIT")) {
        docui::restoreLines(doc_, quoteId_, editLines_, prompt_);
        loadQuote(quoteId_);
    }
}

void TfrmQuote::btEditClick()
{
    if (!quoteId_ || btSave_->isEnabled())
        return;
    try {
        editLines_ = doc_.snapshot(quoteId_);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    setEntry(true);
    mode_ = QStringLiteral("EDIT");
}

void TfrmQuote::btDelClick()
{
    if (!quoteId_ || btSave_->isEnabled())
        return;
    if (!prompt_.confirm(QStringLiteral("Are you sure to delete Quote ?"), QStringLiteral("Confirmation!")))
        return;
    try {
        doc_.remove(quoteId_);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    btAddClick();
}

void TfrmQuote::btprintClick()
{
    if (!quoteId_ || btSave_->isEnabled())
        return;
    docui::preview(prompt_, this, [this](rpt::Report& report) { doc_.fillQuote(report, quoteId_); });
}

void TfrmQuote::btCustomerTransClick()
{
    const QString customer = CboCustomer_->currentText();
    if (customer.trimmed().isEmpty()) {
        prompt_.info(QStringLiteral("Please choose customer !"));
        return;
    }
    if (!leaveEntry())
        return;
    quoteList_->setCustomer(customer);
    quoteList_->exec();
}

void TfrmQuote::loadQuote(int quoteId)
{
    QSqlRecord r;
    try {
        r = doc_.header(quoteId);
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        return;
    }
    if (r.isEmpty())
        return;
    quoteId_ = quoteId;
    filling_ = true;
    CboCustomer_->setEditText(r.value(QStringLiteral("CustomerName")).toString());
    filling_ = false;
    MAddress_->setPlainText(r.value(QStringLiteral("CustomerAddress")).toString());
    eDate_->setDate(fmt::dateFromDb(r.value(QStringLiteral("QuoteDate"))));
    eDateExpire_->setDate(fmt::dateFromDb(r.value(QStringLiteral("DateFinish"))));
    eQuoteNo_->setText(r.value(QStringLiteral("QuoteNo")).toString());
    mNotes_->setPlainText(r.value(QStringLiteral("Notes")).toString());
    dbeNguoiKy_->setText(r.value(QStringLiteral("TenNVBG")).toString());
    dbeChucVu_->setText(r.value(QStringLiteral("ChucVuBG")).toString());
    loadLines();
    setEntry(false);
}
