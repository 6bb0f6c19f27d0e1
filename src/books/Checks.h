#pragma once
// The identities the books of a quarter must keep, each with its two figures: what a
// closed quarter carries equals what the books end with, the declaration equals the
// revenue books and the XML file. Checking writes only the work tables the books write.
#include "ReportPeriod.h"

#include <QList>
#include <QString>

class Tdata;

class Checks {
public:
    struct Identity {
        QString name;
        double left = 0, right = 0;
        QString skipped;  // why it could not be checked (the quarter is not closed), or empty
        bool holds() const { return !skipped.isEmpty() || qAbs(left - right) < 0.5; }
    };

    explicit Checks(Tdata& data) : data_(data) {}

    // Refusal for a period that is not a quarter (a month stands for its quarter).
    QList<Identity> run(const ReportPeriod& period);
    // One line each: "đúng", "lệch <amount>" or why it was skipped.
    static QString text(const QList<Identity>& all);
    static bool allHold(const QList<Identity>& all);

private:
    Tdata& data_;
};
