#include "UiRecordDialog.h"
#include "UiAttempt.h"

#include "CommonTexts.h"
#include "Errors.h"
#include "Prompt.h"
#include "UiEnterKey.h"
#include "UiUnsavedTyping.h"

#include <QHBoxLayout>
#include <QPushButton>

UiRecordDialog::UiRecordDialog(Tdata& data, Prompt& prompt, QList<FieldDef> fields, Loader load, Saver save,
                               QWidget* parent)
    : QDialog(parent), data_(data), prompt_(prompt), load_(std::move(load)), save_(std::move(save))
{
    fields_ = new UiFieldSet(data_, std::move(fields), this);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    auto button = [&](const QString& text) {
        auto* b = new QPushButton(text);
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
        buttons_->addWidget(b);
        return b;
    };
    btThemMoi_ = button(CommonTexts::themMoi());
    btLuu_ = button(CommonTexts::luu());
    btBoQua_ = button(CommonTexts::boQua());
    btDong_ = button(CommonTexts::dong());
    connect(btThemMoi_, &QPushButton::clicked, this, &UiRecordDialog::btThemMoiClick);
    connect(btLuu_, &QPushButton::clicked, this, &UiRecordDialog::btLuuClick);
    connect(btBoQua_, &QPushButton::clicked, this, &UiRecordDialog::btBoQuaClick);
    connect(btDong_, &QPushButton::clicked, this, &QDialog::reject);
    enterMovesOn(this);
}

void UiRecordDialog::reject()
{
    if (!settleTyping(*this, prompt_))
        return;
    if (isVisible())  // not when "Có" saved and closed it
        QDialog::reject();
}

bool UiRecordDialog::hasUnsavedTyping() { return editing_ && typedValues(this) != typedAtStart_; }

bool UiRecordDialog::saveTyping()
{
    btLuuClick();  // closes the dialog when saved
    return !editing_;
}

void UiRecordDialog::setEditMode(const QString& mode, int id)
{
    editMode_ = mode;
    id_ = mode == QLatin1String("EDIT") ? id : 0;
}

void UiRecordDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    loadEntry();
}

void UiRecordDialog::loadEntry()
{
    attempt(prompt_, [&] {
        fields_->reloadItems();
        if (editMode_ == QLatin1String("EDIT")) {
            const QSqlRecord r = load_(id_);
            fields_->load(r);
            loadExtra(r);
            setEditing(true);
        } else {
            btThemMoiClick();
        }
    });
}

void UiRecordDialog::done(int r)
{
    // Closing empties the mode; a pending entry is dropped.
    editMode_.clear();
    editing_ = false;
    QDialog::done(r);
}

void UiRecordDialog::setEditing(bool editing)
{
    editing_ = editing;
    fields_->setEditable(editing, alwaysEnabled);
    setExtraEditable(editing);
    btThemMoi_->setEnabled(!editing);
    btDong_->setEnabled(!editing);
    btLuu_->setEnabled(editing);
    btBoQua_->setEnabled(editing);
    typedAtStart_ = editing ? typedValues(this) : QStringList();
}

void UiRecordDialog::btThemMoiClick()
{
    id_ = 0;
    editMode_ = QStringLiteral("INSERT");
    fields_->clear();
    clearExtra();
    setEditing(true);
    if (QWidget* w = fields_->editor(fields_->fields().value(0).column))
        w->setFocus();
}

bool UiRecordDialog::saveNow()
{
    auto values = fields_->values(prompt_);
    if (!values || !extraValues(*values))
        return false;
    try {
        id_ = save_(id_, *values);
        editMode_ = QStringLiteral("EDIT");
        return true;
    } catch (const HkdError& e) {
        prompt_.error(e.text());
        if (QWidget* w = fields_->editor(nameColumn))
            w->setFocus();
        return false;
    }
}

void UiRecordDialog::btLuuClick()
{
    if (!editing_ || !saveNow())
        return;
    setEditing(false);
    accept();
}

void UiRecordDialog::btBoQuaClick()
{
    setEditing(false);
    QDialog::reject();
}
