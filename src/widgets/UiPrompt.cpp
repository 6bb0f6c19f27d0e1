/*
 * Implements Prompt with QMessageBox. Each box is parented to the given widget, or else to the
 * active window, and titled with the program's title.
 */
#include "UiPrompt.h"
#include "WidgetTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {
QWidget* owner(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }
const QString title = QStringLiteral("KAVORA HKD");
}  // namespace

void MessageBoxPrompt::info(const QString& text) { QMessageBox::information(owner(parent_), title, text); }

void MessageBoxPrompt::error(const QString& text) { QMessageBox::warning(owner(parent_), title, text); }

// No is the default button, so Enter alone does not confirm. This box uses the caller's title.
bool MessageBoxPrompt::confirm(const QString& text, const QString& boxTitle)
{
    QMessageBox box(QMessageBox::Question, boxTitle, text, QMessageBox::Yes | QMessageBox::No, owner(parent_));
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(WidgetTexts::co());
    box.button(QMessageBox::No)->setText(WidgetTexts::khong());
    return box.exec() == QMessageBox::Yes;
}

// Enter answers Yes and Esc gives Cancel; any result other than Yes or No counts as Cancel.
Prompt::Answer MessageBoxPrompt::choose(const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner(parent_));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    box.button(QMessageBox::Yes)->setText(WidgetTexts::co());
    box.button(QMessageBox::No)->setText(WidgetTexts::khong());
    box.button(QMessageBox::Cancel)->setText(WidgetTexts::huy());
    const int answer = box.exec();
    return answer == QMessageBox::Yes ? Answer::Yes : answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}
