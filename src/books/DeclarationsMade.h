#pragma once
// The declarations the household has made: printed, exported (PDF and the like) or written as
// the XML file for HTKK, each with its period and how. The overview asks whether the last
// finished quarter's was made; nothing else depends on it.
#include "Period.h"

#include <QString>

class Tdata;

class DeclarationsMade {
public:
    explicit DeclarationsMade(Tdata& data) : data_(data) {}

    // Kept in a transaction of its own; how: "xml", "in" (printed), or the exported file's kind.
    void record(const Period& period, const QString& how, const QDateTime& when = QDateTime::currentDateTime());
    // The same, a failure only logged: the declaration itself went out all the same.
    void recordQuietly(const Period& period, const QString& how);
    // The quarter's declaration was made, or one for each of its months.
    bool made(const Period& quarter);

private:
    Tdata& data_;
};
