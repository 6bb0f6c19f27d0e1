#pragma once
// The windows' one way of showing a failure: a refusal and a database failure are shown as
// they are, never turned into each other, and the box a refusal names takes the cursor. A box
// names its field with the property "field" (setField), the stored column's name.
#include <functional>

class Prompt;
class QString;
class QWidget;

// Runs `work`; false, after the message, when it failed with a refusal or a database failure.
bool attempt(Prompt& prompt, const std::function<void()>& work, QWidget* form = nullptr);
// Marks `box` as the box of `field` within its window.
void setField(QWidget* box, const QString& field);
// The box of `field` within `form`, or none.
QWidget* boxOf(QWidget* form, const QString& field);
