#pragma once
// Typing that is not saved yet, and the question that settles it before it would be lost:
// leaving a work window, "Đóng", Esc or the end of the program never drops it unasked.
#include <QStringList>

class Prompt;
class QWidget;

class UnsavedTyping {
public:
    virtual ~UnsavedTyping() = default;
    virtual bool hasUnsavedTyping() = 0;
    // Saves what was typed; false when the save was refused and the typing stays.
    virtual bool saveTyping() = 0;
    virtual void dropTyping() = 0;
};

// "Lưu thay đổi?": Có saves, Không drops, Hủy stays. True when the window may be left.
bool settleTyping(UnsavedTyping& window, Prompt& prompt);

// What the boxes below `root` hold (texts, choices, dates, ticks; not those of its own
// dialogs), so that an entry can tell whether anything was typed since it began.
QStringList typedValues(const QWidget* root);
// The same of one box (empty for a widget that takes no typing).
QString typedValue(const QWidget* w);
