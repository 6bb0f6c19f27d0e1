#include "TfrmThamSoXML.h"
#include "UiAttempt.h"

#include "BookTexts.h"
#include "CommonTexts.h"
#include "DeclarationXml.h"
#include "Errors.h"
#include "Prompt.h"
#include "Settings.h"
#include "Tdata.h"
#include "UiFields.h"
#include "UiWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmThamSoXML::TfrmThamSoXML(Tdata& data, Prompt& prompt, QWidget* parent) : QDialog(parent), data_(data), prompt_(prompt)
{
    setObjectName(QStringLiteral("frmThamSoXML"));
    setWindowTitle(BookTexts::thongTinChung());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QList<FieldDef> defs;
    for (const auto& p : DeclarationXml::parameters())
        defs.append({QLatin1String(p.field), p.label, FieldDef::Kind::Text, {}});
    fields_ = new UiFieldSet(data_, defs, this);
    for (const FieldDef& f : defs)
        fields_->editor(f.column)->setMinimumWidth(540);
    QGridLayout* g = fields_->layout();
    auto* tags = makeNote(BookTexts::phanTenNam());
    g->addWidget(tags, 0, 2, 3, 1, Qt::AlignTop);
    auto* hint = makeNote(BookTexts::luuYNeu());
    hint->setStyleSheet(QStringLiteral("color: #c00000;"));

    btLuu_ = new QPushButton(CommonTexts::luu());
    btLuu_->setObjectName(QStringLiteral("btLuu"));
    btSua_ = new QPushButton(CommonTexts::sua());
    btSua_->setObjectName(QStringLiteral("btSua"));
    btDong_ = new QPushButton(CommonTexts::dong());
    btDong_->setObjectName(QStringLiteral("btDong"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btLuu_, btSua_, btDong_}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(hint);
    v->addLayout(buttons);
    connect(btSua_, &QPushButton::clicked, this, &TfrmThamSoXML::btSuaClick);
    connect(btLuu_, &QPushButton::clicked, this, &TfrmThamSoXML::btLuuClick);
    connect(btDong_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmThamSoXML::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    load();
}

QLineEdit* TfrmThamSoXML::edit(const QString& field) const { return qobject_cast<QLineEdit*>(fields_->editor(field)); }

void TfrmThamSoXML::load()
{
    attempt(prompt_, [&] {
        data_.reloadSettings();
        fields_->load(data_.settings());
    });
    setEditing(false);
}

void TfrmThamSoXML::setEditing(bool editing)
{
    fields_->setEditable(editing);
    btLuu_->setEnabled(editing);
    btSua_->setEnabled(!editing);
    btDong_->setEnabled(!editing);
}

void TfrmThamSoXML::btSuaClick()
{
    setEditing(true);
    fields_->editor(QLatin1String(DeclarationXml::parameters().front().field))->setFocus();
}

void TfrmThamSoXML::btLuuClick()
{
    const auto values = fields_->values(prompt_);
    if (!values)
        return;
    try {
        Settings(data_).save(*values);
    } catch (const HkdError& err) {
        prompt_.error(err.text());
        return;  // the edits keep what was typed
    }
    setEditing(false);
}

void TfrmThamSoXML::reject()
{
    // Escape closes only where "Đóng" would.
    if (btDong_->isEnabled())
        QDialog::reject();
}
