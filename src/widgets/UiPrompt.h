/*
 * A Prompt that shows message boxes over parent_. setParent lets one instance follow the current
 * window, and a null parent falls back to the active window.
 */
#pragma once
// The message boxes of the running program.
#include "Prompt.h"

class QWidget;

class MessageBoxPrompt : public Prompt {
public:
    explicit MessageBoxPrompt(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void info(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text, const QString& title) override;
    Answer choose(const QString& text) override;

private:
    QWidget* parent_;
};
