/*
 * Matches each push button of a window against a fixed table of captions and attaches that entry's
 * keys as shortcuts that click the button. A key acts only while the button is visible and
 * enabled. A property marks buttons already handled, so calling again adds nothing.
 */
#include "UiShortcuts.h"

#include "CommonTexts.h"
#include "Prompt.h"
#include "UiUnsavedTyping.h"
#include "WidgetTexts.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {
struct Key {
    QString caption;  // the button's text, or its beginning when it ends with "…"
    QList<QKeySequence> keys;
};

// The entries are tried in order and the first matching caption wins.
const QList<Key>& keys()
{
    static const QList<Key> all{
        {CommonTexts::themMoi(), {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {CommonTexts::luu(), {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {CommonTexts::sua(), {QKeySequence(Qt::Key_F4)}},
        {CommonTexts::in(), {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {WidgetTexts::xoaSanPhamKhoi(), {QKeySequence(Qt::Key_Delete)}},
        {CommonTexts::boQua(), {QKeySequence(Qt::Key_Escape)}},
    };
    return all;
}

// Mnemonic ampersands and surrounding spaces are removed first. A caption ending in "…" matches by
// prefix, so "Delete…" would match "&Delete line".
bool matches(const QString& text, const QString& c)
{
    const QString plain = QString(text).remove(u'&').trimmed();
    return c.endsWith(u'…') ? plain.startsWith(c.chopped(1)) : plain == c;
}
}  // namespace

void addButtonShortcuts(QWidget* window, Prompt* prompt)
{
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->property("kavoraKeys").toBool())
            continue;  // a window registered twice
        for (const Key& k : keys()) {
            if (!matches(b->text(), k.caption))
                continue;
            // The Esc entry is recognised by its first key.
            const bool drops = k.keys.first() == QKeySequence(Qt::Key_Escape);
            // Without a prompt the Esc button gets no shortcut, and no other entry is tried for
            // it.
            if (drops && !prompt)
                break;
            QStringList names;
            for (const QKeySequence& seq : k.keys) {
                // Active while the focus is in the part of the window that holds the button
                // (each side of "Thu/Chi" has its own).
                auto* s = new QShortcut(seq, b->parentWidget() ? b->parentWidget() : window);
                s->setContext(Qt::WidgetWithChildrenShortcut);
                QObject::connect(s, &QShortcut::activated, b, [b, window, prompt, drops] {
                    if (!b->isVisible() || !b->isEnabled())
                        return;
                    auto* typing = dynamic_cast<UnsavedTyping*>(window);
                    // Esc on a window that is an UnsavedTyping with typing not yet saved asks
                    // first, and a "no" keeps everything.
                    if (drops && typing && typing->hasUnsavedTyping() && !prompt->confirm(WidgetTexts::boQuaNhung()))
                        return;
                    b->click();
                });
                names << seq.toString(QKeySequence::NativeText);
            }
            const QString tip = WidgetTexts::phimTat().arg(names.join(QStringLiteral(", ")));
            // The key names are added after any tooltip the button already has.
            b->setToolTip(b->toolTip().isEmpty() ? tip : b->toolTip() + u'\n' + tip);
            b->setProperty("kavoraKeys", true);
            break;
        }
    }
}
