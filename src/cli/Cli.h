#pragma once
// kavora-cli: the program's logic without windows, for automation, support and
// benchmarks. Each command prints what it did; bad input gives a message and exit 2.
#include <QStringList>
#include <QTextStream>

class Cli {
public:
    Cli(QTextStream& out, QTextStream& err) : out_(out), err_(err) {}
    // args without the program name; returns the exit code.
    int run(QStringList args);

private:
    int usage(const QString& problem = {});
    QTextStream& out_;
    QTextStream& err_;
};
