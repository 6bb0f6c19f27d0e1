#include "Cli.h"
#include "Fixtures.h"
#include "TestDb.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct CliRun {
    int code;
    QString out, err;
};

CliRun cli(const QStringList& args)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    Cli c(o, e);
    const int code = c.run(args);
    o.flush();
    e.flush();
    return {code, out, err};
}
}  // namespace

TEST(Cli, InitDbCreatesOnceAndRefusesToOverwrite)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("sub/data.kvd"));
    CliRun r = cli({QStringLiteral("init-db"), QStringLiteral("--db"), db});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(db));
    r = cli({QStringLiteral("--db"), db, QStringLiteral("init-db")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("đã có")));
    EXPECT_EQ(cli({QStringLiteral("--db"), db, QStringLiteral("check-lock"), QStringLiteral("5"), QStringLiteral("2025")}).out,
              QStringLiteral("open\n"));
}

TEST(Cli, CommandsAndTheirBadInput)
{
    TestDb db;
    fixture::khoaSo(db.data(), 2, 2025);
    const QString path = db.path();
    const struct {
        QStringList args;
        int code;
        const char* out;
    } cases[] = {
        {{QStringLiteral("words"), QStringLiteral("1.250.000.000")}, 0, "Một tỷ hai trăm năm mươi triệu đồng\n"},
        {{QStringLiteral("words"), QStringLiteral("21")}, 0, "Hai mươi mốt đồng\n"},
        {{QStringLiteral("words"), QStringLiteral("abc")}, 2, ""},
        {{QStringLiteral("--db"), path, QStringLiteral("check-lock"), QStringLiteral("5"), QStringLiteral("2025")}, 0, "closed\n"},
        {{QStringLiteral("check-lock"), QStringLiteral("7"), QStringLiteral("2025"), QStringLiteral("--db"), path}, 0, "open\n"},
        {{QStringLiteral("--db"), path, QStringLiteral("check-lock"), QStringLiteral("13"), QStringLiteral("2025")}, 2, ""},
        {{QStringLiteral("--db"), path, QStringLiteral("check-lock"), QStringLiteral("5"), QStringLiteral("hai")}, 2, ""},
        {{QStringLiteral("--db"), path + QStringLiteral(".missing"), QStringLiteral("check-lock"), QStringLiteral("5"),
          QStringLiteral("2025")}, 2, ""},
        {{QStringLiteral("no-such-command")}, 2, ""},
        {{}, 2, ""},
        {{QStringLiteral("words")}, 2, ""},
        {{QStringLiteral("--db")}, 2, ""},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.args.join(u' ').toStdString();
        if (c.code != 0) {
            EXPECT_FALSE(r.err.isEmpty()) << c.args.join(u' ').toStdString();
        }
    }
}
