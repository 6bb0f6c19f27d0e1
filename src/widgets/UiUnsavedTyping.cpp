/*
 * Asks the user to save, drop or keep unsaved typing, and reads what each input box below a widget
 * shows as one string, so a window can compare a snapshot taken when an entry began with one taken
 * now. settleTyping relies only on the UnsavedTyping interface and a Prompt, and typedValues walks
 * the child widgets with typedValue.
 */
#include "UiUnsavedTyping.h"

#include "Prompt.h"
#include "WidgetTexts.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

bool settleTyping(UnsavedTyping& window, Prompt& prompt)
{
    // With nothing typed there is no question, and the window may be left.
    if (!window.hasUnsavedTyping())
        return true;
    switch (prompt.choose(WidgetTexts::luuThayDoi())) {
    case Prompt::Answer::Yes:
        // A refused save returns false, so the window stays open with the typing still in it.
        return window.saveTyping();
    case Prompt::Answer::No:
        window.dropTyping();
        return true;
    case Prompt::Answer::Cancel:
        // Cancel falls through to false, as does any answer not listed: the window stays.
        break;
    }
    return false;
}

QString typedValue(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    // Checkable buttons give "1" or "0", so changing a tick changes the snapshot; a button that
    // cannot be checked gives an empty string, like any widget that takes no typing.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

QStringList typedValues(const QWidget* root)
{
    QStringList values;
    // The search is recursive; widgets whose top-level window differs from root's, such as dialogs
    // parented under it, are skipped. Two snapshots of the same form line up entry by entry in
    // findChildren order.
    for (const QWidget* w : root->findChildren<QWidget*>())
        if (w->window() == root->window())
            values << typedValue(w);
    return values;
}
