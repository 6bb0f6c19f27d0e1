#pragma once
// A fresh database from the shipped schema and rows, in a temporary folder, opened
// on its own connection. Every test group starts from one. With KAVORA_TEST_ENGINE=server it
// is a fresh database on the throwaway PostgreSQL server instead (KAVORA_TEST_SERVER: the
// server's folder), made the same way and dropped at the end; path() is then its address.
#include "Tdata.h"

#include <QTemporaryDir>

class TestDb {
public:
    TestDb();
    ~TestDb();
    Tdata& data() { return data_; }
    QString path() const { return path_; }
    QString dir() const { return dir_.path(); }
    // The tests run on a server's database.
    static bool onServer();
    // The address of a new empty database on the throwaway server (left to go with it).
    static QString emptyServerDatabase();

private:
    QTemporaryDir dir_;
    QString path_;
    QString serverDb_;  // the database's name on the server
    Tdata data_;
};
