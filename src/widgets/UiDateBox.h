#pragma once
// A date box that takes typing at once: click, type "15/05/2025", "1/5/2025" or "15052025",
// then Tab or Enter. What is not a date puts the previous one back. A blank box (its
// minimum date shown as blank text) opens its calendar on today, never on 1900.
#include <QDateEdit>

class UiDateBox : public QDateEdit {
public:
    explicit UiDateBox(QWidget* parent = nullptr);
    // "15052025", "15/05/2025", "1/5/2025" (also with "." or "-"); invalid for anything else.
    static QDate parse(const QString& text);

    // A box that may hold no date: it then shows nothing (its minimum date stands for none).
    void allowBlank();
    // The date, or nothing for an invalid one.
    void setDateOrBlank(const QDate& d);
    // The date; invalid when the box shows nothing.
    QDate dateOrNull() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* e) override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    bool isBlank() const;
    void showTodayWhenBlank();
    void finishTyping();
    bool typing_ = false;
    QString typed_;
};
