#include "TfrmTonHangBD.h"
#include "UiAttempt.h"

#include "Choices.h"

#include "CommonTexts.h"
#include "Errors.h"
#include "OpeningBalances.h"
#include "OpeningTexts.h"
#include "Prompt.h"
#include "Tdata.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TfrmTonHangBD::TfrmTonHangBD(Tdata& data, Prompt& prompt, QWidget* parent)
    : UiOpeningWindow(data, prompt, opening::stock(data),
                      {QStringLiteral("frmTonHangBD"), OpeningTexts::nhapSoTon(),
                       OpeningTexts::phanNayDe(),
                       CommonTexts::thang(),
                       {{QStringLiteral("ProductCode"), OpeningTexts::maHang()},
                        {QStringLiteral("ProductName"), OpeningTexts::tenHang()},
                        {QStringLiteral("UnitName"), CommonTexts::donViTinh()},
                        {QStringLiteral("SoluongBD"), OpeningTexts::soLuongBan(), UiSqlModel::Show::Number},
                        {QStringLiteral("GiatriBD"), OpeningTexts::giaTriBan(), UiSqlModel::Show::Amount},
                        {QStringLiteral("Thang"), CommonTexts::thang()},
                        {QStringLiteral("Nam"), CommonTexts::nam()}},
                       OpeningTexts::themHangHoa(),
                       CommonTexts::banCoChacXoaChungTu(), false, QStringLiteral("ProductName")},
                      {{QStringLiteral("SoluongBD"), OpeningTexts::soLuongDau(), FieldDef::Kind::Number},
                       {QStringLiteral("GiatriBD"), OpeningTexts::giaTriDau(), FieldDef::Kind::Amount}},
                      parent)
{
    build({});
    connect(cboKho_, &QComboBox::activated, this, &UiOpeningWindow::loadRows);
    connect(nhomC1_, &QComboBox::activated, this, &TfrmTonHangBD::nhomC1Chosen);
    connect(nhomC2_, &QComboBox::activated, this, &TfrmTonHangBD::nhomC2Chosen);
}

void TfrmTonHangBD::addFilters(QHBoxLayout* row)
{
    cboKho_ = new QComboBox;
    cboKho_->setObjectName(QStringLiteral("cboKho"));
    cboKho_->setMinimumWidth(200);
    row->addWidget(new QLabel(OpeningTexts::kho()));
    row->addWidget(cboKho_);
}

void TfrmTonHangBD::addLookups(QGridLayout* grid, int& row)
{
    auto add = [&](const QString& label, const char* name) {
        auto* box = new QComboBox;
        box->setObjectName(QLatin1String(name));
        auto* l = new QLabel(label);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row++, 1);
        return box;
    };
    nhomC1_ = add(CommonTexts::nhomHangCap1(), "dblkNhomC1");
    nhomC2_ = add(CommonTexts::nhomHangCap2(), "dblkNhomC2");
    tenHang_ = add(OpeningTexts::tenHang(), "dblkTenhang");
}

void TfrmTonHangBD::extraButtons(QHBoxLayout* row)
{
    fill_ = new QPushButton(OpeningTexts::capNhatTu());
    fill_->setObjectName(QStringLiteral("btCapNhatDMSP"));
    fill_->setAutoDefault(false);
    row->addWidget(fill_);
    browseButtons_ << fill_;
    connect(fill_, &QPushButton::clicked, this, &TfrmTonHangBD::btCapNhatDMSPClick);
}

void TfrmTonHangBD::showEvent(QShowEvent* e)
{
    const QString keep = cboKho_->currentText();
    cboKho_->clear();
    attempt(prompt_, [&] {
        for (const choices::Choice& c : choices::warehouses(data_))
            cboKho_->addItem(c.text, c.id);
    });
    cboKho_->setCurrentIndex(0);
    UiOpeningWindow::showEvent(e);
}

int TfrmTonHangBD::khoId() { return cboKho_->currentData().toInt(); }


void TfrmTonHangBD::fill(QComboBox* box, const QList<choices::Choice>& items)
{
    box->clear();
    box->addItem(QString(), QVariant());
    for (const choices::Choice& c : items)
        box->addItem(c.text, c.id);
}

void TfrmTonHangBD::clearLookups()
{
    attempt(prompt_, [&] {
        fill(nhomC1_, choices::categories(data_));
        fill(nhomC2_, choices::subCategories(data_));
        fill(tenHang_, choices::products(data_));
    });
}

void TfrmTonHangBD::loadLookups(const QSqlRecord& r)
{
    if (nhomC1_->count() <= 1)
        clearLookups();
    auto select = [](QComboBox* box, const QVariant& v) { box->setCurrentIndex(std::max(0, box->findData(v.toInt()))); };
    select(nhomC1_, r.value(QStringLiteral("CategoryID")));
    select(nhomC2_, r.value(QStringLiteral("SubCategoryID")));
    select(tenHang_, r.value(QStringLiteral("ProductID")));
}

void TfrmTonHangBD::nhomC1Chosen()
{
    attempt(prompt_, [&] {
        const QVariant group = nhomC1_->currentData();
        fill(nhomC2_, choices::subCategoriesOf(data_, group));
        // With subgroups, the products of the first one; otherwise those of the group.
        if (nhomC2_->count() > 1) {
            nhomC2_->setCurrentIndex(1);
            nhomC2Chosen();
        } else {
            fill(tenHang_, choices::productsOfCategory(data_, group));
        }
    });
}

void TfrmTonHangBD::nhomC2Chosen()
{
    attempt(prompt_, [&] {
        fill(tenHang_, choices::productsOfSubCategory(data_, nhomC2_->currentData()));
    });
}

bool TfrmTonHangBD::lookupValues(QVariantMap& v)
{
    v[QStringLiteral("ProductID")] = tenHang_->currentData();
    v[QStringLiteral("ID_Kho")] = khoId();
    return true;
}

void TfrmTonHangBD::setLookupsEnabled(bool on)
{
    for (QComboBox* b : {nhomC1_, nhomC2_, tenHang_})
        b->setEnabled(on);
    cboKho_->setEnabled(!editing());
}

QWidget* TfrmTonHangBD::addFocus() { return nhomC1_; }

void TfrmTonHangBD::btCapNhatDMSPClick()
{
    if (editing() || locked())
        return;
    const auto year = shownYear();
    if (!year)
        return;
    const int quy = selectedQuarter();
    const int month = opening::monthInQuarter(quy);
    attempt(prompt_, [&] {
        opening::fillStock(data_, khoId(), quy, *year, month);
    });
    loadRows();
}
