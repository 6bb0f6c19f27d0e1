#pragma once
// A fresh database from the shipped schema and rows, in a temporary folder, opened
// on its own connection. Every test group starts from one.
#include "Tdata.h"

#include <QTemporaryDir>

class TestDb {
public:
    TestDb();
    Tdata& data() { return data_; }
    QString path() const { return path_; }
    QString dir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString path_;
    Tdata data_;
};
