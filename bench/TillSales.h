#pragma once
// One till's day for the load benchmark: sales typed and saved as the goods-issue window saves
// them (a new number, lines added, the header's checks and save), each paid at once with its
// receipt voucher, through the program's own documents. The same `till` and `count` make the
// same documents whatever the engine, so that several tills on a server and one writer on a
// file can be compared.
#include <QDate>

class Tdata;

struct TillDay {
    int sales = 0, lines = 0, receipts = 0;
    qint64 milliseconds = 0;
};

TillDay sellAtTill(Tdata& data, int till, int count, const QDate& day);
