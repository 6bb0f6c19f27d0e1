#include "TfrmNoBD.h"
#include "UiAttempt.h"

#include "CommonTexts.h"
#include "Errors.h"
#include "OpeningBalances.h"
#include "OpeningTexts.h"
#include "Prompt.h"
#include "Tdata.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
OpeningWindowConfig config(bool customers)
{
    OpeningWindowConfig c;
    c.objectName = customers ? QStringLiteral("frmNOKHBD") : QStringLiteral("frmNONCCBD");
    c.caption = customers ? OpeningTexts::noPhaiThu() : CommonTexts::noPhaiTraDauKy();
    if (customers)
        c.help = OpeningTexts::phanNayBan();
    c.periodLabel = customers ? CommonTexts::thang() : CommonTexts::quy();
    c.grid = {{customers ? QStringLiteral("CustomerName") : QStringLiteral("SupplierName"),
               customers ? OpeningTexts::hoTenKhach() : CommonTexts::tenNhaCungCap()},
              {QStringLiteral("Address"), CommonTexts::diaChi()},
              {QStringLiteral("NoBD"), OpeningTexts::noDauKy(), UiSqlModel::Show::Amount},
              {QStringLiteral("Thang"), CommonTexts::thang()},
              {QStringLiteral("Nam"), CommonTexts::nam()}};
    c.deleteQuestion = OpeningTexts::banCoChacXoaDong();
    return c;
}
}  // namespace

UiDebtWindow::UiDebtWindow(Tdata& data, Prompt& prompt, bool customers, QWidget* parent)
    : UiOpeningWindow(data, prompt, customers ? opening::customerDebts(data) : opening::supplierDebts(data), config(customers),
                      {{QStringLiteral("NoBD"), OpeningTexts::noDauKyViet(), FieldDef::Kind::Amount}}, parent),
      customers_(customers),
      idColumn_(customers ? QStringLiteral("CustomerID") : QStringLiteral("SupplierID"))
{
    build({});
    connect(party_, &QComboBox::activated, this, &UiDebtWindow::partyChosen);
}

void UiDebtWindow::addLookups(QGridLayout* grid, int& row)
{
    party_ = new QComboBox;
    party_->setObjectName(QStringLiteral("dblkHoten"));
    address_ = new QLineEdit;
    address_->setObjectName(QStringLiteral("dbeDiachi"));
    address_->setEnabled(false);
    auto add = [&](const QString& label, QWidget* w) {
        auto* l = new QLabel(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, 0);
        grid->addWidget(w, row++, 1);
    };
    add(customers_ ? OpeningTexts::hoTenKhach() : CommonTexts::tenNhaCungCap(), party_);
    add(CommonTexts::diaChi(), address_);
}

void UiDebtWindow::fillParties(const QList<std::pair<int, QString>>& parties)
{
    party_->clear();
    party_->addItem(QString(), QVariant());
    for (const auto& [id, name] : parties)
        party_->addItem(name, id);
}

void UiDebtWindow::clearLookups()
{
    attempt(prompt_, [&] {
        fillParties(opening::activeParties(data_, customers_));
    });
    address_->clear();
}

void UiDebtWindow::loadLookups(const QSqlRecord& r)
{
    if (party_->count() == 0)
        clearLookups();
    int i = party_->findData(r.value(idColumn_).toInt());
    if (i < 0 && !r.value(idColumn_).isNull()) {
        // An inactive party of an older row still shows by name.
        party_->addItem(r.value(customers_ ? QStringLiteral("CustomerName") : QStringLiteral("SupplierName")).toString(),
                        r.value(idColumn_));
        i = party_->count() - 1;
    }
    party_->setCurrentIndex(std::max(0, i));
    address_->setText(r.value(QStringLiteral("Address")).toString());
}

void UiDebtWindow::prepareAdd()
{
    // Only parties without a row in the quarter shown are offered.
    const auto year = shownYear();
    if (!year)
        return;
    attempt(prompt_, [&] {
        fillParties(opening::partiesWithoutRow(data_, customers_, selectedQuarter(), *year));
    });
}

void UiDebtWindow::prepareEdit()
{
    const QVariant keep = party_->currentData();
    const QString name = party_->currentText();
    clearLookups();
    int i = party_->findData(keep);
    if (i < 0 && keep.isValid()) {
        party_->addItem(name, keep);
        i = party_->count() - 1;
    }
    party_->setCurrentIndex(std::max(0, i));
}

void UiDebtWindow::partyChosen()
{
    attempt(prompt_, [&] {
        address_->setText(opening::partyAddress(data_, customers_, party_->currentData()));
    });
    if (QWidget* w = fields()->editor(QStringLiteral("NoBD")))
        w->setFocus();
}

bool UiDebtWindow::lookupValues(QVariantMap& v)
{
    v[idColumn_] = party_->currentData();
    return true;
}

void UiDebtWindow::setLookupsEnabled(bool on) { party_->setEnabled(on); }

QWidget* UiDebtWindow::addFocus() { return party_; }

UiDebtWindow* makeFrmNOKHBD(Tdata& data, Prompt& prompt, QWidget* parent) { return new UiDebtWindow(data, prompt, true, parent); }
UiDebtWindow* makeFrmNONCCBD(Tdata& data, Prompt& prompt, QWidget* parent) { return new UiDebtWindow(data, prompt, false, parent); }
