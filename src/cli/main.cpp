#include "Cli.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    Cli cli(out, err);
    const int rc = cli.run(app.arguments().mid(1));
    out.flush();
    err.flush();
    return rc;
}
