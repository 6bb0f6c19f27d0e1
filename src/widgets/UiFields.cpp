/*
 * UiFieldSet makes one editor widget per FieldDef and keeps it in editors_ under the field's
 * column. Every other method finds fields through that map, choosing by the FieldDef kind or by
 * the widget's actual type. The constructor fills the combo lists first and then blanks every
 * editor. load and clear both go through setValue, and values reads the editors back, checking
 * numbers. Picture fields keep their bytes in pictures_, apart from the preview label, and
 * setPicture updates both. choosePicture is a free helper that gets bytes for such a field from a
 * file dialog.
 */
#include "UiFields.h"
#include "UiFolders.h"
#include "UiDateBox.h"

#include "Errors.h"
#include "Formats.h"
#include "Prompt.h"
#include "Picture.h"
#include "Tdata.h"
#include "CommonTexts.h"
#include "WidgetTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

UiFieldSet::UiFieldSet(Tdata& data, QList<FieldDef> fields, QObject* parent)
    : QObject(parent), data_(data), fields_(std::move(fields))
{
    // editors_ is keyed by column, so a later field with the same column takes over the map entry
    // of the earlier one.
    for (const FieldDef& f : fields_) {
        QWidget* w = nullptr;
        switch (f.kind) {
        case FieldDef::Kind::Text:
            w = new QLineEdit;
            break;
        // Number and Amount boxes are right-aligned, and setValue relies on that alignment to tell
        // them from Text boxes.
        case FieldDef::Kind::Number: {
            auto* e = new QLineEdit;
            e->setAlignment(Qt::AlignRight);
            w = e;
            break;
        }
        case FieldDef::Kind::Amount: {
            auto* e = new QLineEdit;
            e->setAlignment(Qt::AlignRight);
            // What was typed is shown as it was read: "30,000" becomes "30.000" once left.
            QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
                // When the text does not read as an amount it stays as typed, and values() reports
                // it on saving.
                if (const auto n = fmt::parseAmount(e->text()))
                    e->setText(fmt::number(*n, 4));
            });
            w = e;
            break;
        }
        case FieldDef::Kind::Memo: {
            auto* e = new QPlainTextEdit;
            // Tab moves the focus on instead of typing a tab character into the memo.
            e->setTabChangesFocus(true);
            e->setFixedHeight(60);
            w = e;
            break;
        }
        case FieldDef::Kind::Check:
            w = new QCheckBox(f.label);
            break;
        case FieldDef::Kind::Date: {
            auto* d = new UiDateBox;
            d->allowBlank();
            d->setDateOrBlank(QDate());
            w = d;
            break;
        }
        case FieldDef::Kind::Combo:
        case FieldDef::Kind::TextCombo:
            w = new QComboBox;
            break;
        // The picture buttons only emit the column; the owning window gets the bytes (for instance
        // with choosePicture) and calls setPicture.
        case FieldDef::Kind::Picture: {
            auto* box = new QWidget;
            auto* h = new QHBoxLayout(box);
            h->setContentsMargins(0, 0, 0, 0);
            auto* view = new QLabel;
            view->setFixedSize(120, 120);
            view->setFrameShape(QFrame::StyledPanel);
            view->setAlignment(Qt::AlignCenter);
            h->addWidget(view);
            auto* v = new QVBoxLayout;
            auto* choose = new QPushButton(CommonTexts::chonAnh());
            auto* clear = new QPushButton(CommonTexts::xoa());
            choose->setObjectName(f.column + QStringLiteral("_Chon"));
            clear->setObjectName(f.column + QStringLiteral("_Xoa"));
            v->addWidget(choose);
            v->addWidget(clear);
            v->addStretch();
            h->addLayout(v);
            h->addStretch();
            connect(choose, &QPushButton::clicked, this, [this, c = f.column] { emit pictureChooseClicked(c); });
            connect(clear, &QPushButton::clicked, this, [this, c = f.column] { emit pictureClearClicked(c); });
            // setValue recognises Picture columns through pictureViews_, since their editor is a
            // plain QWidget.
            pictureViews_[f.column] = view;
            pictureButtons_[f.column] = {choose, clear};
            w = box;
            break;
        }
        }
        w->setObjectName(f.column);
        editors_[f.column] = w;
    }
    // The lists are filled before clear() so that clearing can select each combo's leading blank
    // item.
    reloadItems();
    clear();
}

// Each field takes a label column and an editor column. With columns = 2, the third field (i = 2)
// lands in row 1 at grid columns 0 and 1. Check fields get no separate label because the check box
// shows f.label itself. columns must be at least 1.
QGridLayout* UiFieldSet::layout(int columns)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int i = 0;
    for (const FieldDef& f : fields_) {
        const int row = i / columns, col = (i % columns) * 2;
        if (f.kind != FieldDef::Kind::Check) {
            auto* l = new QLabel(f.label);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(l, row, col);
        }
        grid->addWidget(editors_.value(f.column), row, col + 1);
        ++i;
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c * 2 + 1, 1);
    return grid;
}

// Each combo with itemsSql is rebuilt behind one blank item with null data. A Combo reads value
// from column 0 and text from column 1, while a TextCombo uses column 0 for both.
void UiFieldSet::reloadItems()
{
    for (const FieldDef& f : fields_) {
        auto* cb = qobject_cast<QComboBox*>(editors_.value(f.column));
        if (!cb || f.itemsSql.isEmpty())
            continue;
        // The current choice is remembered by data for a Combo and by text for a TextCombo, then
        // found again in the new list.
        const QVariant keep = f.kind == FieldDef::Kind::Combo ? cb->currentData() : QVariant(cb->currentText());
        cb->clear();
        cb->addItem(QString(), QVariant());
        // After an HkdError the list holds only the blank item.
        try {
            Query q = data_.query(f.itemsSql);
            while (q.next()) {
                if (f.kind == FieldDef::Kind::Combo)
                    cb->addItem(q.value(1).toString(), q.value(0));
                else
                    cb->addItem(q.value(0).toString(), q.value(0));
            }
        } catch (const HkdError&) {
            // A closed database shows empty lists; the window reports the failure itself.
        }
        const int i = f.kind == FieldDef::Kind::Combo ? cb->findData(keep) : cb->findText(keep.toString());
        // When the remembered choice is gone, findData/findText give -1 and the blank item at 0 is
        // selected.
        cb->setCurrentIndex(std::max(0, i));
    }
}

void UiFieldSet::setValue(const QString& column, const QVariant& v)
{
    QWidget* w = editors_.value(column);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const bool number = e->alignment() & Qt::AlignRight;
        // A numeric box shows blank for null or empty values; otherwise the value is formatted
        // with fmt::number.
        e->setText(number ? (v.isNull() || v.toString().isEmpty() ? QString() : fmt::number(v.toDouble(), 4)) : v.toString());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(v.toString());
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(v.toInt() != 0);
    } else if (auto* d = dynamic_cast<UiDateBox*>(w)) {
        d->setDateOrBlank(fmt::dateFromDb(v));
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        // Matching goes by item data first, then by case-insensitive text (MatchFixedString). A
        // null or empty value ends on the blank item.
        int i = cb->findData(v);
        if (i < 0 && !v.isNull())
            i = cb->findText(v.toString(), Qt::MatchFixedString);
        if (i < 0 && !v.toString().isEmpty()) {
            // A stored name no longer in the list stays visible as it was saved.
            cb->addItem(v.toString(), v);
            i = cb->count() - 1;
        }
        cb->setCurrentIndex(std::max(0, i));
    } else if (pictureViews_.contains(column)) {
        setPicture(column, v.toByteArray());
    }
}

void UiFieldSet::load(const QSqlRecord& record)
{
    for (const FieldDef& f : fields_)
        setValue(f.column, record.value(f.column));
}

// Null to every field leaves line edits empty, check boxes off, dates blank, combos on their blank
// item and pictures empty.
void UiFieldSet::clear()
{
    for (const FieldDef& f : fields_)
        setValue(f.column, QVariant());
}

void UiFieldSet::setPicture(const QString& column, const QByteArray& bytes)
{
    // The bytes are kept even when they do not decode, so values() still returns them while the
    // preview shows the placeholder text.
    pictures_[column] = bytes;
    QLabel* view = pictureViews_.value(column);
    if (!view)
        return;
    QPixmap p;
    if (!bytes.isEmpty() && p.loadFromData(bytes))
        view->setPixmap(p.scaled(view->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        view->setText(WidgetTexts::chuaCoAnh());
}

// The static casts rely on the constructor having made each kind's widget. Reading stops at the
// first bad number, which gets the focus.
std::optional<QVariantMap> UiFieldSet::values(Prompt& prompt) const
{
    QVariantMap out;
    for (const FieldDef& f : fields_) {
        QWidget* w = editors_.value(f.column);
        switch (f.kind) {
        case FieldDef::Kind::Text:
            out[f.column] = static_cast<QLineEdit*>(w)->text().trimmed();
            break;
        case FieldDef::Kind::Number:
        case FieldDef::Kind::Amount: {
            const QString text = static_cast<QLineEdit*>(w)->text();
            if (text.trimmed().isEmpty()) {
                // An empty number box gives 0, not null.
                out[f.column] = 0;
            } else if (const auto n = f.kind == FieldDef::Kind::Amount ? fmt::parseAmount(text) : fmt::parseNumber(text)) {
                out[f.column] = *n;
            } else {
                prompt.error(fmt::notANumber(f.label, text));
                w->setFocus();
                return std::nullopt;
            }
            break;
        }
        case FieldDef::Kind::Memo:
            out[f.column] = static_cast<QPlainTextEdit*>(w)->toPlainText();
            break;
        case FieldDef::Kind::Check:
            out[f.column] = static_cast<QCheckBox*>(w)->isChecked() ? 1 : 0;
            break;
        case FieldDef::Kind::Date: {
            const QDate d = static_cast<UiDateBox*>(w)->dateOrNull();
            out[f.column] = d.isValid() ? QVariant(d) : QVariant();
            break;
        }
        case FieldDef::Kind::Combo:
            // The blank combo item gives null data.
            out[f.column] = static_cast<QComboBox*>(w)->currentData();
            break;
        case FieldDef::Kind::TextCombo:
            out[f.column] = static_cast<QComboBox*>(w)->currentText().trimmed();
            break;
        case FieldDef::Kind::Picture:
            out[f.column] = pictures_.value(f.column).isEmpty() ? QVariant() : QVariant(pictures_.value(f.column));
            break;
        }
    }
    return out;
}

// Picture fields enable only their buttons, so their preview stays visible in either mode.
void UiFieldSet::setEditable(bool editable, const QStringList& except)
{
    for (const FieldDef& f : fields_) {
        const bool on = editable || except.contains(f.column);
        if (pictureButtons_.contains(f.column)) {
            for (QWidget* b : pictureButtons_.value(f.column))
                b->setEnabled(on);
            continue;
        }
        editors_.value(f.column)->setEnabled(on);
    }
}

std::optional<QByteArray> choosePicture(QWidget* parent, Prompt& prompt, const QString& title)
{
    const QString file =
        QFileDialog::getOpenFileName(parent, title, folders::start(QStringLiteral("pictureFolder")), CommonTexts::anhBmpJpg());
    if (file.isEmpty())
        return std::nullopt;
    // The folder is remembered before the file is read, so a failed read still changes where the
    // next dialog opens. Cancelling returns nullopt with no message.
    folders::remember(QStringLiteral("pictureFolder"), file);
    try {
        return readPicture(file);
    } catch (const HkdError& e) {
        prompt.error(e.text());
        return std::nullopt;
    }
}
