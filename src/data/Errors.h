#pragma once

#include "DataTexts.h"
// The two kinds of failure the logic reports to windows and to the command line, and a stop.
// Refusal: a rule said no, with the system's exact message; nothing was written.
// DataError: the database failed; the text says what, in Vietnamese where we can.
#include <QString>
#include <stdexcept>

class HkdError : public std::runtime_error {
public:
    explicit HkdError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A refusal may name the field it is about (the stored column's name, "Lydo", "SoTK"…), so a
// window puts the cursor in that box without reading the message.
class Refusal : public HkdError {
public:
    explicit Refusal(const QString& text, QString field = {}) : HkdError(text), field_(std::move(field)) {}
    const QString& field() const { return field_; }

private:
    QString field_;
};

// A save refused because the document's quarter is closed; the window then drops the entry.
class ClosedQuarter : public Refusal {
public:
    explicit ClosedQuarter(const QString& text) : Refusal(text) {}
};

class DataError : public HkdError {
public:
    using HkdError::HkdError;
};

// The user stopped a long task ("Dừng"); whatever it was writing is gone.
class Cancelled : public HkdError {
public:
    Cancelled() : HkdError(DataTexts::daDungKhong()) {}
};
