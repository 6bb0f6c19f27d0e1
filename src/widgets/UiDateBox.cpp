#include "UiDateBox.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

UiDateBox::UiDateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

namespace {
const QDate blankDate(1900, 1, 1);
}

void UiDateBox::allowBlank()
{
    setMinimumDate(blankDate);
    setSpecialValueText(QStringLiteral(" "));
}

void UiDateBox::setDateOrBlank(const QDate& d) { setDate(d.isValid() ? d : minimumDate()); }

QDate UiDateBox::dateOrNull() const { return isBlank() ? QDate() : date(); }

bool UiDateBox::isBlank() const { return date() == minimumDate() && !specialValueText().isEmpty(); }

// The calendar of a box that shows nothing opens on today, never on its 1900 stand-in.
void UiDateBox::showTodayWhenBlank()
{
    if (isBlank() && calendarWidget())
        calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
}

QDate UiDateBox::parse(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    static const QRegularExpression parts(QStringLiteral("^(\\d{1,2})[/.\\-](\\d{1,2})[/.\\-](\\d{4})$"));
    const QString t = text.trimmed();
    QRegularExpressionMatch m = digits.match(t);
    if (!m.hasMatch())
        m = parts.match(t);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

void UiDateBox::keyPressEvent(QKeyEvent* e)
{
    // Qt's date box edits one part at a time; typing replaces the whole date instead.
    const QString t = e->text();
    if (!isReadOnly() && !t.isEmpty() && (t[0].isDigit() || t[0] == u'/' || t[0] == u'.' || t[0] == u'-')) {
        if (!typing_) {
            typing_ = true;
            typed_.clear();
        }
        typed_ += t;
        lineEdit()->setText(typed_);
        return;
    }
    if (typing_ && e->key() == Qt::Key_Backspace) {
        typed_.chop(1);
        lineEdit()->setText(typed_);
        return;
    }
    if (typing_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
        finishTyping();
    if (e->key() == Qt::Key_F4 || ((e->key() == Qt::Key_Down || e->key() == Qt::Key_Up) && (e->modifiers() & Qt::AltModifier)))
        showTodayWhenBlank();  // the keys that open the calendar
    // Tab leaves the box, as in every other field of a form (Qt's box moves between its parts).
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !(e->modifiers() & Qt::ControlModifier)) {
        finishTyping();
        QWidget::focusNextPrevChild(e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
        return;
    }
    QDateEdit::keyPressEvent(e);
}

void UiDateBox::focusOutEvent(QFocusEvent* e)
{
    finishTyping();
    QDateEdit::focusOutEvent(e);
}

bool UiDateBox::focusNextPrevChild(bool next)
{
    // Tab leaves the box, as in every other field of a form.
    finishTyping();
    return QWidget::focusNextPrevChild(next);
}

void UiDateBox::mousePressEvent(QMouseEvent* e)
{
    showTodayWhenBlank();
    QDateEdit::mousePressEvent(e);
}

QValidator::State UiDateBox::validate(QString& input, int& pos) const
{
    return typing_ ? QValidator::Intermediate : QDateEdit::validate(input, pos);
}

void UiDateBox::finishTyping()
{
    if (!typing_)
        return;
    typing_ = false;
    const QDate d = parse(typed_);
    if (d.isValid() && d >= minimumDate() && d <= maximumDate())
        setDate(d);
    lineEdit()->setText(isBlank() ? specialValueText() : textFromDateTime(dateTime()));
}
