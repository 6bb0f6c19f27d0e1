#pragma once
// What keeps several tills apart on one server database. SQLite has one writer at a time,
// which keeps them apart already: there every call here does nothing. On a server they are
// advisory locks, gone with the transaction or the connection that took them, so a till
// killed in the middle never leaves one behind.
#include <QString>
#include <QStringList>

class Tdata;

namespace tills {

// In a write transaction: the numbers of `series` ("XKH", "THU"…) are read and taken by this
// till alone until it commits, so two tills never take the same.
void lockSeries(Tdata& data, const QString& series);

// In a write transaction: a document of the quarter is written; a closing of that quarter
// waits for the commit (and the writer then sees the quarter closed).
void shareQuarter(Tdata& data, int quarter, int year);

// In the closing's transaction: the quarter to this till alone. Refusal naming the tills that
// write in it or hold one of its documents open, when they do not let go in time.
void takeQuarter(Tdata& data, int quarter, int year);

// The tills (as they name themselves) holding the quarter, this one left out.
QStringList quarterHolders(Tdata& data, int quarter, int year);

// A document of a quarter open for editing in a window: a closing of that quarter is refused
// while it is, naming this till. Let go when destroyed, or moved to another day.
class Editing {
public:
    explicit Editing(Tdata& data) : data_(data) {}
    ~Editing();
    Editing(const Editing&) = delete;
    Editing& operator=(const Editing&) = delete;
    // The document is now of the quarter of `day` (an invalid day: none).
    void hold(int quarter, int year);
    void release();

private:
    Tdata& data_;
    int key_ = 0;
};

// The name this till gives itself on a server: the program, its user and its machine.
void nameTill(Tdata& data, const QString& userName);

}  // namespace tills
