#include "TfrmQuote.h"
#include "ItemPicker.h"

#include "Choices.h"
#include "CommonTexts.h"
#include "DocumentParties.h"
#include "DocumentTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "UiAttempt.h"
#include "TfrmAddItemTo.h"
#include "TfrmCustomer.h"
#include "UiDocumentList.h"
#include "UiWidgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
enum Col { ColName, ColCode, ColQty, ColRate, ColTotal, ColNotes };

DocumentWindowOptions quoteOptions()
{
    DocumentWindowOptions o;
    o.objectName = QStringLiteral("frmQuote");
    o.gridTitles = {CommonTexts::tenSanPham(), DocumentTexts::maSanPham(), DocumentTexts::soLuong(),
                    DocumentTexts::donGia(),      DocumentTexts::tongCong(),   CommonTexts::ghiChu()};
    o.nameColumn = ColName;
    o.historyCaption = DocumentTexts::lichSuBao();
    o.noPartyMessage = DocumentTexts::pleaseChooseCustomer();
    o.deleteCaption = DocumentTexts::xoaBaoGia();
    o.deleteQuestion = DocumentTexts::areYouSureToDeleteQuote();
    o.deleteTitle = CommonTexts::confirmation();
    o.newOnShow = true;
    o.numberField = QStringLiteral("QuoteNo");
    o.partyField = QStringLiteral("CustomerName");
    o.addressField = QStringLiteral("CustomerAddress");
    o.dateField = QStringLiteral("QuoteDate");
    return o;
}
}  // namespace

TfrmQuote::TfrmQuote(Tdata& data, Prompt& prompt, QWidget* parent) : UiDocumentWindow(data, prompt, quoteOptions(), parent), doc_(data)
{
    address_->setFixedHeight(66);
    eDateExpire_ = docui::dateBox();

    auto* head = new QGridLayout;
    head->addWidget(new QLabel(DocumentTexts::tenKhachHangLabel()), 0, 0);
    head->addWidget(party_, 0, 1);
    head->addWidget(new QLabel(DocumentTexts::ngayLabel()), 0, 2);
    head->addWidget(date_, 0, 3);
    head->addWidget(new QLabel(CommonTexts::diaChiLabel()), 1, 0, Qt::AlignTop);
    head->addWidget(address_, 1, 1, 2, 1);
    head->addWidget(new QLabel(DocumentTexts::ngayHetHan()), 1, 2);
    head->addWidget(eDateExpire_, 1, 3);
    head->addWidget(new QLabel(DocumentTexts::soLabel()), 2, 2);
    head->addWidget(number_, 2, 3);
    head->addWidget(btHistory_, 3, 3);
    auto* hints = docui::redHints(DocumentTexts::huongDanBaoGia());
    head->addWidget(hints, 0, 4, 4, 1, Qt::AlignTop);
    head->setColumnStretch(1, 1);

    btAddItem_ = new QPushButton(DocumentTexts::themSanPhamVaoBao());
    btDelRow_ = new QPushButton(DocumentTexts::xoaSanPhamKhoiBao());
    total_ = new QLineEdit;
    total_->setReadOnly(true);
    total_->setAlignment(Qt::AlignRight);
    words_ = new QLineEdit;
    words_->setReadOnly(true);
    mNotes_ = new QPlainTextEdit;
    mNotes_->setFixedHeight(56);
    dbeNguoiKy_ = new QLineEdit;
    dbeChucVu_ = new QLineEdit;
    for (QLineEdit* e : {total_, dbeNguoiKy_, dbeChucVu_})
        e->setMinimumWidth(240);
    auto* under = new QGridLayout;
    under->addWidget(btAddItem_, 0, 0);
    under->addWidget(btDelRow_, 0, 1);
    under->addWidget(new QLabel(DocumentTexts::tongTienLabel()), 0, 3, Qt::AlignRight);
    under->addWidget(total_, 0, 4);
    under->addWidget(new QLabel(DocumentTexts::tongTienBang()), 1, 0);
    under->addWidget(words_, 1, 1, 1, 4);
    auto* notes = new QGroupBox(CommonTexts::ghiChu());
    auto* nv = new QVBoxLayout(notes);
    nv->addWidget(mNotes_);
    under->addWidget(notes, 2, 0, 2, 3);
    under->addWidget(new QLabel(DocumentTexts::nguoiKyBao()), 2, 3, Qt::AlignRight);
    under->addWidget(dbeNguoiKy_, 2, 4);
    under->addWidget(new QLabel(DocumentTexts::chucVu()), 3, 3, Qt::AlignRight);
    under->addWidget(dbeChucVu_, 3, 4);
    under->setColumnStretch(2, 1);

    auto* v = new QVBoxLayout(this);
    v->addWidget(makeHeader(CommonTexts::baoGia()));
    v->addLayout(head);
    v->addWidget(grid_, 1);
    v->addLayout(under);
    v->addLayout(bar_);

    quoteList_ = new TfrmQuoteList(data_, prompt_, [this](int id) { loadQuote(id); }, this);
    connect(quoteList_, &QDialog::rejected, this, &TfrmQuote::btAddClick);
    connectLineButtons();
    setEntry(false);
}

QStringList TfrmQuote::partyNames() { return choices::activeCustomerNames(data_); }

void TfrmQuote::newParty()
{
    TfrmNewCustomer editor(data_, prompt_, this);
    editor.setEditMode(QStringLiteral("INSERT"));
    editor.exec();
}

void TfrmQuote::partyTextChanged(const QString& text)
{
    if (filling_ || text.isEmpty() || !isVisible())
        return;
    attempt(prompt_, [&] {
        address_->setPlainText(parties::customer(data_, text).block());
    });
    showTotal();
}

void TfrmQuote::clearHeader()
{
    eDateExpire_->setDate(QDate::currentDate().addDays(30));
    mNotes_->clear();
    dbeNguoiKy_->clear();
    dbeChucVu_->clear();
}

void TfrmQuote::setHeaderEntry(bool entry)
{
    eDateExpire_->setEnabled(entry);
    mNotes_->setReadOnly(!entry);
    dbeNguoiKy_->setReadOnly(!entry);
    dbeChucVu_->setReadOnly(!entry);
}

void TfrmQuote::loadHeader(const QSqlRecord& r)
{
    eDateExpire_->setDate(fmt::dateFromDb(r.value(QStringLiteral("DateFinish"))));
    mNotes_->setPlainText(r.value(QStringLiteral("Notes")).toString());
    dbeNguoiKy_->setText(r.value(QStringLiteral("TenNVBG")).toString());
    dbeChucVu_->setText(r.value(QStringLiteral("ChucVuBG")).toString());
}

QList<docui::LineColumn> TfrmQuote::lineColumns() const
{
    using docui::LineColumn;
    return {{"ProductName", LineColumn::Text, true}, {"ProductCode", LineColumn::Text, true},     {"Qty", LineColumn::Number, true},
            {"Rate", LineColumn::Number, true},      {"AmountTotal", LineColumn::Amount, false}, {"Notes", LineColumn::Text, true}};
}

QList<int> TfrmQuote::figureColumns() const { return {ColQty, ColRate}; }

void TfrmQuote::storeLine(int row, int lineId, int, const QList<double>& figures)
{
    // Discount and tax follow the committed figures, Enter or not.
    const double lineTotal = doc_.updateLine(lineId, lines_->item(row, ColName)->text(), lines_->item(row, ColCode)->text(), figures[0],
                                             figures[1], lines_->item(row, ColNotes)->text());
    lines_->item(row, ColQty)->setText(fmt::number(figures[0]));
    lines_->item(row, ColRate)->setText(fmt::number(figures[1]));
    lines_->item(row, ColTotal)->setText(fmt::amount(lineTotal));
}

void TfrmQuote::aimPicker(int id)
{
    picker_->setTarget(QStringLiteral("QUOTE"), [this, id](const PickedItem& item) {
        const PickedItem::Figures f = item.figures();
        doc_.addProduct(id, item.productId, f.qty, f.price, 0, 0);
        loadLines();
    }, picker::allWarehouses);  // a quotation names no warehouse: what the shop holds
}

QuoteHeader TfrmQuote::header() const
{
    QuoteHeader h;
    h.customer = party_->currentText();
    h.address = address_->toPlainText();
    h.date = date_->date();
    h.expiry = eDateExpire_->date();
    h.number = number_->text();
    h.notes = mNotes_->toPlainText();
    h.signer = dbeNguoiKy_->text();
    h.position = dbeChucVu_->text();
    return h;
}

bool TfrmQuote::saveHeader(bool)
{
    return attempt(prompt_, [&] { doc_.save(id(), header()); }, this);
}

std::function<void()> TfrmQuote::historyOf(const QString& party)
{
    return [this, party] {
        quoteList_->setCustomer(party);
        quoteList_->exec();
    };
}
