/*
 * Builds the modal dialog that picks the customer or supplier for the debt report and keeps the
 * chosen partner's id. The combo box holds the all entry at index 0, followed by the active names.
 * selectionChanged looks up the picked name to show its address and set chosenId_. The button
 * closes the dialog as accepted, with the id reset to 0 whenever the all entry is current.
 */
#include "TfrmbcCongNo.h"
#include "UiAttempt.h"

#include "BookTexts.h"
#include "Choices.h"
#include "CommonTexts.h"
#include "DocumentParties.h"
#include "Errors.h"
#include "Prompt.h"
#include "Tdata.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmbcCongNo::TfrmbcCongNo(Tdata& data, Prompt& prompt, const QString& kind, QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), customers_(kind == QLatin1String("KH"))
{
    setObjectName(QStringLiteral("TfrmbcCongNo"));
    setWindowTitle(BookTexts::baoCaoCong());
    setModal(true);
    lbLuachon_ = new QLabel(customers_ ? BookTexts::chonKhachHang() : BookTexts::chonNhaCung());
    cboLuaChon_ = new QComboBox;
    cboLuaChon_->setMinimumWidth(320);
    eDiaChi_ = new QLineEdit;
    eDiaChi_->setEnabled(false);
    auto* btXemBC = new QPushButton(BookTexts::xemBaoCao());
    auto* g = new QGridLayout(this);
    g->addWidget(lbLuachon_, 0, 0);
    g->addWidget(cboLuaChon_, 0, 1);
    g->addWidget(new QLabel(CommonTexts::diaChiLabel()), 1, 0);
    g->addWidget(eDiaChi_, 1, 1);
    g->addWidget(btXemBC, 2, 1, Qt::AlignRight);

    // The all entry goes in first so that it is index 0, which selectionChanged and btXemBCClick
    // both read as every partner.
    cboLuaChon_->addItem(CommonTexts::chonTatCa());
    attempt(prompt_, [&] {
        cboLuaChon_->addItems(customers_ ? choices::activeCustomerNames(data_) : choices::activeSupplierNames(data_));
    });
    cboLuaChon_->setCurrentIndex(0);
    // This is connected only after the index is set to 0, so building the list never runs a
    // lookup.
    connect(cboLuaChon_, &QComboBox::currentIndexChanged, this, &TfrmbcCongNo::selectionChanged);
    connect(btXemBC, &QPushButton::clicked, this, &TfrmbcCongNo::btXemBCClick);
}

void TfrmbcCongNo::selectionChanged(int index)
{
    eDiaChi_->clear();
    // Index 0 is the all entry and -1 means an empty combo box; both mean every partner.
    if (index <= 0) {
        chosenId_ = 0;
        return;
    }
    attempt(prompt_, [&] {
        const QString name = cboLuaChon_->itemText(index);
        const PartyInfo p = customers_ ? parties::customer(data_, name) : parties::supplier(data_, name);
        // chosenId_ changes only when the name is found; otherwise it keeps its earlier value
        // while the address stays cleared.
        if (p.found) {
            eDiaChi_->setText(p.address);
            chosenId_ = p.id;
        }
    });
}

void TfrmbcCongNo::btXemBCClick()
{
    if (cboLuaChon_->currentIndex() <= 0)
        chosenId_ = 0;
    accept();
}
