/*
 * Runs a piece of work and turns its two kinds of failure into error boxes. A refusal that names a
 * field also moves the focus to the widget tagged with that field through a dynamic property.
 */
#include "UiAttempt.h"

#include "Errors.h"
#include "Prompt.h"

#include <QVariant>
#include <QWidget>

namespace {
const char* const fieldProperty = "field";
}

void setField(QWidget* box, const QString& field) { box->setProperty(fieldProperty, field); }

QWidget* boxOf(QWidget* form, const QString& field)
{
    if (!form || field.isEmpty())
        return nullptr;
    // Searches every descendant of form and returns the first one whose "field" matches.
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->property(fieldProperty).toString() == field)
            return w;
    return nullptr;
}

bool attempt(Prompt& prompt, const std::function<void()>& work, QWidget* form)
{
    try {
        work();
        return true;
    } catch (const Refusal& r) {
        prompt.error(r.text());
        if (QWidget* box = boxOf(form, r.field()))
            box->setFocus();
    } catch (const HkdError& e) {
        prompt.error(e.text());
    }
    return false;
}
