#include "TfrmNoBD.h"

#include "Errors.h"
#include "OpeningBalances.h"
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
    c.caption = customers ? QStringLiteral("Nợ phải thu của khách hàng đầu kỳ") : QStringLiteral("Nợ phải trả nhà cung cấp đầu kỳ");
    if (customers)
        c.help = QStringLiteral("Phần này bạn chỉ nhập số liệu nợ đầu kỳ của khách hàng khi bắt đầu sử dụng phần mềm, các kỳ sau "
                                "phần mềm sẽ tự \nđộng chuyển sang khi khóa sổ.");
    c.periodLabel = customers ? QStringLiteral("Tháng") : QStringLiteral("Quý");
    c.grid = {{customers ? QStringLiteral("CustomerName") : QStringLiteral("SupplierName"),
               customers ? QStringLiteral("Họ tên khách hàng") : QStringLiteral("Tên nhà cung cấp")},
              {QStringLiteral("Address"), QStringLiteral("Địa chỉ")},
              {QStringLiteral("NoBD"), QStringLiteral("Nợ đầu kỳ"), UiSqlModel::Show::Amount},
              {QStringLiteral("Thang"), QStringLiteral("Tháng")},
              {QStringLiteral("Nam"), QStringLiteral("Năm")}};
    c.table = customers ? QStringLiteral("TblNoBD") : QStringLiteral("TblNoNccBD");
    c.lockColumn = QStringLiteral("KHOA");
    c.deleteQuestion = QStringLiteral("Bạn có chắc xóa dòng này?");
    return c;
}
}  // namespace

UiDebtWindow::UiDebtWindow(Tdata& data, Prompt& prompt, bool customers, QWidget* parent)
    : UiOpeningWindow(data, prompt, customers ? opening::customerDebts(data) : opening::supplierDebts(data), config(customers),
                      {{QStringLiteral("NoBD"), QStringLiteral("Nợ đầu kỳ (Việt Nam Đồng)"), FieldDef::Kind::Number}}, parent),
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
    add(customers_ ? QStringLiteral("Họ tên khách hàng") : QStringLiteral("Tên nhà cung cấp"), party_);
    add(QStringLiteral("Địa chỉ"), address_);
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
    try {
        fillParties(opening::activeParties(data_, customers_));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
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
    try {
        fillParties(opening::partiesWithoutRow(data_, customers_, selectedQuarter(), *year));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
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
    try {
        address_->setText(opening::partyAddress(data_, customers_, party_->currentData()));
    } catch (const HkdError& e) {
        prompt_.error(e.text());
    }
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
