#pragma once
// What receipts and issues share: their numbers, the closed-quarter refusals and the
// header row handed to a printed form.
#include <QDate>
#include <QString>
#include <QVariant>

class Query;
class Tdata;
namespace rpt {
struct Dataset;
}

namespace docs {
// prefix + the clock's year + "%.5d" of one more than the sequence in characters 9 to
// 13 of the newest number, or of `start` (at least 1) when there is no document yet.
QString nextNumber(const QString& prefix, const QVariant& newestNumber, const QVariant& start, const QDate& today);
// Refusals of a document dated in a closed quarter.
void checkEditable(Tdata& data, const QDate& date);
void checkDeletable(Tdata& data, const QDate& date);
// On save; the message says whether a new document or an edit was refused.
void checkSaveDate(Tdata& data, const QDate& date, bool editing);
// The one row of a header query as a named dataset; Refusal `missing` when there is none.
rpt::Dataset headerDataset(const QString& name, Query& q, const QString& missing);
}  // namespace docs
