#include "ClosedPeriods.h"
#include "AppPaths.h"
#include "Cli.h"
#include "DatabaseLock.h"
#include "Fixtures.h"
#include "KhoaSo.h"
#include "Migrations.h"
#include "Settings.h"
#include "TestDb.h"
#include "Zip.h"

#include <QDir>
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
    // What the launchers call on every start: the existing data stays as it is.
    r = cli({QStringLiteral("--db"), db, QStringLiteral("init-db"), QStringLiteral("--if-missing")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Dữ liệu đã có: ")));
    const QString fresh = dir.filePath(QStringLiteral("fresh.kvd"));
    EXPECT_EQ(cli({QStringLiteral("--db"), fresh, QStringLiteral("init-db"), QStringLiteral("--if-missing")}).code, 0);
    EXPECT_TRUE(QFile::exists(fresh));
    EXPECT_EQ(cli({QStringLiteral("--db"), fresh, QStringLiteral("init-db"), QStringLiteral("--force")}).code, 2);
}

TEST(Cli, DataBesideTheProgramUnlessItIsReadOnly)
{
    EXPECT_EQ(paths::dataRoot(QStringLiteral("/home/an/kavora"), true, QStringLiteral("/home/an/.local/share/kavora-hkd")),
              QStringLiteral("/home/an/kavora"));
    EXPECT_EQ(paths::dataRoot(QStringLiteral("/opt/kavora-hkd"), false, QStringLiteral("/home/an/.local/share/kavora-hkd")),
              QStringLiteral("/home/an/.local/share/kavora-hkd"));
    EXPECT_TRUE(paths::userDataDir().endsWith(QStringLiteral("/kavora-hkd")));
    // Installed, it writes to the user's folder even when it could write beside itself (root).
    EXPECT_EQ(paths::dataRoot(QStringLiteral("/usr/lib/kavora-hkd"), true, QStringLiteral("/root/.local/share/kavora-hkd"), true),
              QStringLiteral("/root/.local/share/kavora-hkd"));
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(QStringLiteral("lib/kavora-hkd"));
    QDir(prefix.path()).mkpath(QStringLiteral("share/kavora-hkd/Reports"));
    const QString program = prefix.filePath(QStringLiteral("lib/kavora-hkd"));
    EXPECT_TRUE(paths::isInstalled(program));
    EXPECT_EQ(paths::resourceDir(program), prefix.filePath(QStringLiteral("share/kavora-hkd")));
    EXPECT_FALSE(paths::isInstalled(prefix.filePath(QStringLiteral("build/bin"))));
    EXPECT_EQ(paths::resourceDir(QStringLiteral("/work/build/bin")), QStringLiteral("/work/build/bin"));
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
        {{QStringLiteral("words"), QStringLiteral("1.000.000.000.000")}, 0, "Một nghìn tỷ đồng\n"},
        {{QStringLiteral("words"), QStringLiteral("1234.5")}, 2, ""},  // "." only between thousands, as the windows read it
        {{QStringLiteral("words"), QStringLiteral("1.000.000.000.000.000")}, 2, ""},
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
    // Asked for, the usage is an answer, not a fault.
    for (const char* help : {"-h", "--help", "help"}) {
        const CliRun r = cli({QString::fromLatin1(help)});
        EXPECT_EQ(r.code, 0) << help;
        EXPECT_TRUE(r.out.contains(QStringLiteral("import-einvoice"))) << help;
        EXPECT_TRUE(r.err.isEmpty()) << help;
    }
}

TEST(Cli, WritersWaitForTheProgramReadersDoNot)
{
    if (TestDb::onServer())
        GTEST_SKIP() << "the lock file of one writer; on a server the tills write beside each other";
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    QTemporaryDir dir;
    db.data().exec(QStringLiteral("update TblSettings set MaSoThue = '3301234568', NguoiNopThue = 'Nguyễn Thị Lan', Address = '5 Lê Lợi'"));
    const int rice = fixture::product(db.data(), QStringLiteral("Gạo"));
    db.data().exec(QStringLiteral("update TblProduct set MaDMNN = 1, PtGTGT = 1, ptTNCN = 0.5"));
    fixture::openingStock(db.data(), 1, rice, 10, 200000, 1, 2025);
    fixture::delivery(db.data(), QStringLiteral("Lan"), 1, rice, QDate(2025, 2, 10), 3, 90000);
    const QString path = db.path();
    const QStringList writers[] = {
        {QStringLiteral("close-quarter"), QStringLiteral("1"), QStringLiteral("2025")},
        {QStringLiteral("reopen-quarter"), QStringLiteral("1"), QStringLiteral("2025")},
        {QStringLiteral("demo-data")},
        {QStringLiteral("restore"), path},
    };
    // Readers: each run twice, with the program closed and beside it, into files of their own.
    auto readers = [&](const QString& tag) {
        const QString out = dir.filePath(tag);
        QDir().mkpath(out);
        return QList<QStringList>{
            {QStringLiteral("report"), QStringLiteral("revenue"), QStringLiteral("--period"), QStringLiteral("quy-1"), QStringLiteral("--year"),
             QStringLiteral("2025"), QStringLiteral("--out"), out + QStringLiteral("/revenue.csv")},
            {QStringLiteral("report"), QStringLiteral("appendix"), QStringLiteral("--period"), QStringLiteral("thang-2"), QStringLiteral("--year"),
             QStringLiteral("2025"), QStringLiteral("--out"), out + QStringLiteral("/appendix.csv")},
            {QStringLiteral("export-xml"), QStringLiteral("--period"), QStringLiteral("quy-1"), QStringLiteral("--year"), QStringLiteral("2025"),
             QStringLiteral("--out"), out},
            {QStringLiteral("check"), QStringLiteral("--period"), QStringLiteral("quy-1"), QStringLiteral("--year"), QStringLiteral("2025")},
            {QStringLiteral("check-lock"), QStringLiteral("5"), QStringLiteral("2025")},
            {QStringLiteral("backup"), out},
        };
    };
    QStringList closedOutput;
    for (const QStringList& args : readers(QStringLiteral("closed")))
        closedOutput << cli(QStringList{QStringLiteral("--db"), path} + args).out.replace(QStringLiteral("closed/"), QStringLiteral("/"));

    DatabaseLock program(path);  // the desktop program has the file open
    ASSERT_TRUE(program.acquire());
    for (const QStringList& args : writers) {
        const CliRun r = cli(QStringList{QStringLiteral("--db"), path} + args);
        EXPECT_EQ(r.code, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("đang được một chương trình KAVORA HKD khác sử dụng"))) << r.err.toStdString();
    }
    QStringList besideOutput;
    for (const QStringList& args : readers(QStringLiteral("beside"))) {
        const CliRun r = cli(QStringList{QStringLiteral("--db"), path} + args);
        EXPECT_EQ(r.code, 0) << args.join(u' ').toStdString() << r.err.toStdString();
        besideOutput << QString(r.out).replace(QStringLiteral("beside/"), QStringLiteral("/"));
    }
    // The same lines (the backup's name carries the time) and the same files.
    EXPECT_EQ(closedOutput.mid(0, 5), besideOutput.mid(0, 5));
    for (const char* file : {"revenue.csv", "appendix.csv", "BCT_1_2025.XML"}) {
        QFile closed(dir.filePath(QStringLiteral("closed/") + QLatin1String(file))), beside(dir.filePath(QStringLiteral("beside/") + QLatin1String(file)));
        ASSERT_TRUE(closed.open(QIODevice::ReadOnly) && beside.open(QIODevice::ReadOnly)) << file;
        EXPECT_EQ(closed.readAll(), beside.readAll()) << file;
    }
    EXPECT_EQ(db.data().scalar(QStringLiteral("select count(*) from TblKhoaso")).toInt(), 0);
    program.release();
    EXPECT_EQ(cli({QStringLiteral("--db"), path, QStringLiteral("close-quarter"), QStringLiteral("1"), QStringLiteral("2025")}).code, 0);
}

TEST(Cli, SettingsShownAndSetWithTheWindowsChecks)
{
    TestDb db;
    const QString path = db.path();
    CliRun r = cli({QStringLiteral("--db"), path, QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("ma-so-thue"),
                    QStringLiteral(" 0100109106-001 ")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ma-so-thue       Mã số thuế: 0100109106-001"))) << r.out.toStdString();
    const struct {
        QStringList args;
        const char* error;
    } refused[] = {
        {{QStringLiteral("set"), QStringLiteral("ma-so-thue"), QStringLiteral("12345")}, "không hợp lệ"},
        {{QStringLiteral("set"), QStringLiteral("mst"), QStringLiteral("0100109106")}, "các mục là: ten, nguoi-nop-thue, ma-so-thue"},
        {{QStringLiteral("get"), QStringLiteral("ten"), QStringLiteral("x")}, "Lệnh settings cần"},
        {{QStringLiteral("set"), QStringLiteral("thue-tncn"), QStringLiteral("khoan")}, "hãy chọn: doanh-thu, thu-nhap"},
    };
    for (const auto& c : refused) {
        r = cli(QStringList{QStringLiteral("--db"), path, QStringLiteral("settings")} + c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.error))) << r.err.toStdString();
    }
    db.data().reloadSettings();
    EXPECT_EQ(db.data().settings().value(QStringLiteral("MaSoThue")).toString(), QStringLiteral("0100109106-001"));
    r = cli({QStringLiteral("--db"), path, QStringLiteral("settings")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("thue-tncn        Thuế TNCN tính trên (doanh thu hoặc thu nhập): doanh-thu"))) << r.out.toStdString();
    r = cli({QStringLiteral("--db"), path, QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("thue-tncn"), QStringLiteral("thu-nhap")});
    EXPECT_TRUE(r.out.contains(QStringLiteral("(doanh thu hoặc thu nhập): thu-nhap"))) << r.out.toStdString();
    db.data().reloadSettings();
    EXPECT_EQ(db.data().settings().value(QStringLiteral("ThueTNCNTheo")).toInt(), Settings::pitOnIncome);
    // A code stored before codes were checked is shown with a warning.
    db.data().exec(QStringLiteral("update TblSettings set MaSoThue = '3301234567'"));
    r = cli({QStringLiteral("--db"), path, QStringLiteral("settings")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("phải là 8"))) << r.err.toStdString();
}

TEST(Cli, BackupRestoreAndCloseSayWhatHappened)
{
    TestDb db;
    QTemporaryDir dir;
    const QString path = db.path();
    // A backup into a folder that is not there: no success line at all.
    CliRun r = cli({QStringLiteral("--db"), path, QStringLiteral("backup"), dir.filePath(QStringLiteral("khong-co"))});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    r = cli({QStringLiteral("--db"), path, QStringLiteral("restore"), dir.filePath(QStringLiteral("khong-co.bkp"))});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("không tồn tại"))) << r.err.toStdString();

    // Stock that would go negative: a warning and the closing, or with --strict a refusal.
    const int rice = fixture::product(db.data(), QStringLiteral("Gạo ST25"));
    fixture::delivery(db.data(), QStringLiteral("Lan"), 1, rice, QDate(2025, 2, 10), 3, 90000);
    r = cli({QStringLiteral("--db"), path, QStringLiteral("close-quarter"), QStringLiteral("1"), QStringLiteral("2025"), QStringLiteral("--strict")});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Gạo ST25 - kho Kho chính: -3"))) << r.err.toStdString();
    EXPECT_FALSE(ClosedPeriods(db.data()).isClosed(QDate(2025, 2, 1)));
    r = cli({QStringLiteral("--db"), path, QStringLiteral("close-quarter"), QStringLiteral("1"), QStringLiteral("2025")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Cảnh báo: các mặt hàng sau mang số lượng tồn âm"))) << r.out.toStdString();
    EXPECT_TRUE(ClosedPeriods(db.data()).isClosed(QDate(2025, 2, 1)));
}

TEST(Cli, ExportXmlWritesTheQuarterOrNothing)
{
    TestDb db;
    // Without the tax code, the name and the address the tax software cannot take the file.
    QTemporaryDir first;
    CliRun refused = cli({QStringLiteral("--db"), db.path(), QStringLiteral("export-xml"), QStringLiteral("--period"), QStringLiteral("quy-2"),
                          QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--out"), first.path()});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("mã số thuế, tên người nộp thuế, địa chỉ kinh doanh"))) << refused.err.toStdString();
    EXPECT_TRUE(QDir(first.path()).isEmpty());
    db.data().exec(QStringLiteral("update TblSettings set MaSoThue = '3301234568', NguoiNopThue = 'Nguyễn Thị Lan', Address = '5 Lê Lợi'"));
    QTemporaryDir dir;
    const QString file = QDir::toNativeSeparators(dir.filePath(QStringLiteral("BCT_2_2025.XML")));
    const struct {
        const char* period;
        const char* year;
        QString folder;
        int code;
    } cases[] = {
        {"quy-2", "20x5", dir.path(), 2},
        {"ca-nam", "2025", dir.path(), 2},
        {"quy-2", "2025", dir.filePath(QStringLiteral("missing")), 2},
        {"thang-5", "2025", dir.path(), 0},
    };
    for (const auto& c : cases) {
        const CliRun r = cli({QStringLiteral("--db"), db.path(), QStringLiteral("export-xml"), QStringLiteral("--period"), QLatin1String(c.period),
                              QStringLiteral("--year"), QLatin1String(c.year), QStringLiteral("--out"), c.folder});
        EXPECT_EQ(r.code, c.code) << c.period << " " << c.year << " " << r.err.toStdString();
        EXPECT_EQ(r.out, c.code ? QString() : QStringLiteral("Đã xuất: %1\n").arg(file)) << c.period;
        EXPECT_EQ(QFile::exists(file), c.code == 0) << c.period;
    }
}

TEST(Cli, RenderWritesTheKindItsExtensionNames)
{
    TestDb db;
    db.data().exec(QStringLiteral("insert into TblCustomer (CustomerName, Address) values ('Lê Thị Mai', 'Huế')"));
    const QString templ = QStringLiteral(KAVORA_SOURCE_DIR "/Reports/Customer.krp");
    for (const char* ext : {"pdf", "xlsx", "csv", "odt", "png"}) {
        const QString out = db.dir() + QStringLiteral("/list.") + QLatin1String(ext);
        const CliRun r = cli({QStringLiteral("--db"), db.path(), QStringLiteral("render"), templ, QStringLiteral("--sql"),
                              QStringLiteral("frxDB=select * from TblCustomer order by CustomerName"), QStringLiteral("--out"), out});
        EXPECT_EQ(r.code, 0) << ext << r.err.toStdString();
        EXPECT_TRUE(QFile::exists(out)) << ext;
        EXPECT_TRUE(r.out.contains(QStringLiteral("Đã in 1 trang"))) << r.out.toStdString();
    }
    const struct {
        QStringList args;
        const char* err;
    } bad[] = {
        {{QStringLiteral("render"), templ, QStringLiteral("--sql"), QStringLiteral("frxDB=delete from TblCustomer"),
          QStringLiteral("--out"), db.dir() + QStringLiteral("/x.pdf")}, "chỉ nhận câu lệnh SELECT"},
        // Statements that start like a query but write: the connection cannot write at all.
        {{QStringLiteral("render"), templ, QStringLiteral("--sql"), QStringLiteral("frxDB=with x as (select 1) delete from TblCustomer"),
          QStringLiteral("--out"), db.dir() + QStringLiteral("/x.pdf")}, "lệnh render chỉ được đọc"},
        {{QStringLiteral("render"), templ, QStringLiteral("--sql"),
          QStringLiteral("frxDB=with x as (select 1) update TblUser set UserPassword = 'x'"), QStringLiteral("--out"),
          db.dir() + QStringLiteral("/x.pdf")}, "lệnh render chỉ được đọc"},
        {{QStringLiteral("render"), templ, QStringLiteral("--sql"),
          QStringLiteral("frxDB=with x as (select 1) insert into TblUser (UserName, RightName) select 'hacker', 'Admin' from x"),
          QStringLiteral("--out"), db.dir() + QStringLiteral("/x.pdf")}, "lệnh render chỉ được đọc"},
        {{QStringLiteral("render"), db.dir() + QStringLiteral("/Khong.krp"), QStringLiteral("--out"), db.dir() + QStringLiteral("/x.pdf")},
         "Không tìm thấy mẫu in: "},
        {{QStringLiteral("render"), templ, QStringLiteral("--out"), db.dir() + QStringLiteral("/x.pdf")},
         "không có dataset \"frxDB\""},
        {{QStringLiteral("render"), templ}, "Lệnh render cần"},
        {{QStringLiteral("render"), templ, QStringLiteral("--var"), QStringLiteral("novalue"), QStringLiteral("--out"), QStringLiteral("x.pdf")},
         "cần dạng TÊN=GIÁ_TRỊ"},
    };
    for (const auto& b : bad) {
        QStringList args = b.args;
        args << QStringLiteral("--db") << db.path();
        const CliRun r = cli(args);
        EXPECT_EQ(r.code, 2) << b.err;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(b.err))) << r.err.toStdString();
    }
    EXPECT_EQ(db.data().scalar(QStringLiteral("select count(*) from TblCustomer")).toInt(), 1);
    EXPECT_EQ(db.data().scalar(QStringLiteral("select count(*) from TblUser")).toInt(), 1);
    EXPECT_EQ(db.data().scalar(QStringLiteral("select count(*) from TblUser where UserPassword = 'x'")).toInt(), 0);
}

TEST(Cli, CloseAndReopenQuarters)
{
    TestDb db;
    const QString path = db.path();
    auto run = [&](QStringList args) {
        args << QStringLiteral("--db") << path;
        return cli(args);
    };
    CliRun r = run({QStringLiteral("close-quarter"), QStringLiteral("1"), QStringLiteral("2025")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Đã khóa sổ quý 1 năm 2025")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("tiền mặt đầu quý sau: 0")));
    r = run({QStringLiteral("close-quarter"), QStringLiteral("1"), QStringLiteral("2025")});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.trimmed(), QStringLiteral("Qúy này đã khóa rồi !"));
    EXPECT_EQ(run({QStringLiteral("close-quarter"), QStringLiteral("5"), QStringLiteral("2025")}).code, 2);
    EXPECT_EQ(run({QStringLiteral("close-quarter"), QStringLiteral("2"), QStringLiteral("năm")}).code, 2);
    EXPECT_EQ(run({QStringLiteral("reopen-quarter"), QStringLiteral("2"), QStringLiteral("2025")}).code, 2);  // not closed
    r = run({QStringLiteral("reopen-quarter"), QStringLiteral("1"), QStringLiteral("2025")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(run({QStringLiteral("check-lock"), QStringLiteral("2"), QStringLiteral("2025")}).out, QStringLiteral("open\n"));
}

TEST(Cli, PrintsStoredReceiptsAndIssues)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    db.data().exec(QStringLiteral("insert into TblPurchase (PONo, PurchaseDate, SupplierName) values ('NKH-202600001', '2026-12-01', 'NCC Gạo')"));
    db.data().exec(QStringLiteral("insert into TblDelivery (InvoiceNo, InvoiceDate, InvoiceType, CustomerName) values "
                                  "('XKH-202600001', '2026-12-02', 1, 'Chị Lan'), ('XKH-202600002', '2026-12-02', 2, 'Khác')"));
    const struct {
        const char* kind;
        const char* number;
        int code;
        const char* says;
    } cases[] = {
        {"receipt", "NKH-202600001", 0, "Đã in phiếu NKH-202600001"},
        {"issue", "XKH-202600001", 0, "Đã in phiếu XKH-202600001"},
        {"issue", "XKH-202600002", 2, "Không có phiếu xuất số"},  // not a goods issue
        {"receipt", "NKH-9", 2, "Không có phiếu nhập số"},
        {"till-receipt", "XKH-202600001", 0, "Đã in phiếu XKH-202600001"},
    };
    for (const auto& c : cases) {
        const QString out = db.dir() + QStringLiteral("/phieu.pdf");
        const CliRun r = cli({QStringLiteral("--db"), db.path(), QStringLiteral("print"), QLatin1String(c.kind), QLatin1String(c.number),
                              QStringLiteral("--out"), out});
        EXPECT_EQ(r.code, c.code) << c.number;
        EXPECT_TRUE((r.out + r.err).contains(QString::fromUtf8(c.says))) << (r.out + r.err).toStdString();
    }
    const CliRun narrow = cli({QStringLiteral("--db"), db.path(), QStringLiteral("print"), QStringLiteral("till-receipt"), QStringLiteral("XKH-202600001"),
                               QStringLiteral("--width"), QStringLiteral("70"), QStringLiteral("--out"), db.dir() + QStringLiteral("/r.pdf")});
    EXPECT_EQ(narrow.code, 2);
    EXPECT_EQ(narrow.err, QStringLiteral("Khổ giấy 70 mm không có: phiếu tính tiền in trên giấy cuộn 80 mm hoặc 58 mm.\n"));
}

// A sheet: its rows left out printed with their line (exit 1), a trial writing nothing, a kind
// or a file that is none refused (exit 2), the template of a kind.
TEST(Cli, ImportSheetSaysEachRowLeftOut)
{
    TestDb db;  // its units: Gói, not "Bao tải"
    const QString csv = db.dir() + QStringLiteral("/hang.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Tên hàng;Đơn vị tính\nKẹo;Gói\nBánh;Bao tải\n");
    f.close();
    auto run = [&](QStringList args) { return cli(QStringList{QStringLiteral("--db"), db.path(), QStringLiteral("import-sheet")} + args); };
    const auto products = [&] { return db.data().scalar(QStringLiteral("select count(*) from TblProduct")).toInt(); };

    CliRun r = run({QStringLiteral("hang-hoa"), csv, QStringLiteral("--dry-run")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, QStringLiteral("Trang \"CSV\", dòng tiêu đề 1.\nDòng 3: Đơn vị tính \"Bao tải\" chưa có trong danh mục.\n"
                                    "Đã thêm 1, sửa 0, bỏ qua 0 dòng đã có; 1 dòng không nhập.\nChạy thử: chưa ghi gì vào dữ liệu.\n"));
    EXPECT_EQ(products(), 0);
    EXPECT_EQ(run({QStringLiteral("hang-hoa"), csv}).code, 1);
    EXPECT_EQ(products(), 1);

    r = run({QStringLiteral("hang"), csv});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("Không có loại \"hang\". Các loại: hang-hoa, khach-hang, nha-cung-cap, nhan-vien, ton-dau-ky, no-dau-ky")));
    EXPECT_EQ(run({QStringLiteral("hang-hoa"), db.dir() + QStringLiteral("/khong-co.xlsx")}).code, 2);

    const QString mau = db.dir() + QStringLiteral("/mau.xlsx");
    r = run({QStringLiteral("khach-hang"), QStringLiteral("--template"), mau});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, QStringLiteral("Đã ghi mẫu \"Khách hàng\" vào %1\n").arg(QDir::toNativeSeparators(mau)));
    r = run({QStringLiteral("khach-hang"), mau, QStringLiteral("--sheet"), QStringLiteral("2")});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, QStringLiteral("Bảng tính không có trang \"2\". Các trang: Khách hàng\n"));
}

// The form follows the period: 473 of Circular 40/2021 until 2025, 1240 of Circular 18/2026 from
// 2026, neither with a warning; the year 2026 is 02/CNKD only for a household taxed on income.
TEST(Cli, TheDeclarationFollowsThePeriod)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    db.data().exec(QStringLiteral("update TblSettings set MaSoThue = '3301234568', NguoiNopThue = 'Nguyễn Thị Lan', Address = '5 Lê Lợi'"));
    QTemporaryDir dir;
    auto run = [&](const QStringList& args) { return cli(QStringList{QStringLiteral("--db"), db.path()} + args); };
    auto xml = [&](const QString& name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    for (const char* year : {"2025", "2026"}) {
        const QList<QStringList> commands{
            {QStringLiteral("report"), QStringLiteral("declaration"), QStringLiteral("--period"), QStringLiteral("quy-1"), QStringLiteral("--year"),
             QLatin1String(year), QStringLiteral("--out"), dir.filePath(QStringLiteral("tk.pdf"))},
            {QStringLiteral("report"), QStringLiteral("appendix"), QStringLiteral("--period"), QStringLiteral("quy-1"), QStringLiteral("--year"),
             QLatin1String(year), QStringLiteral("--out"), dir.filePath(QStringLiteral("pl.pdf"))},
            {QStringLiteral("export-xml"), QStringLiteral("--period"), QStringLiteral("quy-1"), QStringLiteral("--year"), QLatin1String(year),
             QStringLiteral("--out"), dir.path()}};
        for (const QStringList& c : commands) {
            const CliRun r = run(c);
            EXPECT_EQ(r.code, 0) << r.err.toStdString();
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
    EXPECT_FALSE(xml(QStringLiteral("BCT_1_2025.XML")).contains(QStringLiteral("<maTKhai>1240</maTKhai>")));
    EXPECT_TRUE(xml(QStringLiteral("BCT_1_2026.XML")).contains(QStringLiteral("<maTKhai>1240</maTKhai>")));

    const QStringList year{QStringLiteral("--period"), QStringLiteral("ca-nam"), QStringLiteral("--year"), QStringLiteral("2026")};
    const CliRun onRevenue = run(QStringList{QStringLiteral("export-xml")} + year + QStringList{QStringLiteral("--out"), dir.path()});
    EXPECT_EQ(onRevenue.code, 2);
    EXPECT_TRUE(onRevenue.err.contains(QStringLiteral("không quyết toán năm 2026"))) << onRevenue.err.toStdString();
    EXPECT_EQ(run({QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("thue-tncn"), QStringLiteral("thu-nhap")}).code, 0);
    EXPECT_EQ(run(QStringList{QStringLiteral("report"), QStringLiteral("declaration")} + year +
                  QStringList{QStringLiteral("--out"), dir.filePath(QStringLiteral("qt.pdf"))})
                  .code,
              0);
    EXPECT_EQ(run(QStringList{QStringLiteral("export-xml")} + year + QStringList{QStringLiteral("--out"), dir.path()}).code, 0);
    EXPECT_TRUE(xml(QStringLiteral("QTT_02CNKD_2026.XML")).contains(QStringLiteral("<maTKhai>1244</maTKhai>")));
}

TEST(Cli, MigrateUpgradesAnOlderFileOnce)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("data.kvd"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KAVORA_SOURCE_DIR "/tests/data/files/landed-before-versions.kvd"), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    // A reader leaves it as it is; migrate upgrades it, once.
    EXPECT_EQ(cli({QStringLiteral("--db"), db, QStringLiteral("check-lock"), QStringLiteral("5"), QStringLiteral("2025")}).code, 0);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("Backup"))).exists());
    CliRun r = cli({QStringLiteral("--db"), db, QStringLiteral("migrate")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Đã nâng dữ liệu từ phiên bản 0 lên %1. Bản cũ: ").arg(migrations::current())))
        << r.out.toStdString();
    r = cli({QStringLiteral("--db"), db, QStringLiteral("migrate")});
    EXPECT_EQ(r.out, QStringLiteral("Dữ liệu đã ở phiên bản %1: không cần nâng cấp.\n").arg(migrations::current()));
    // The old file gained the payment reasons of the tax book.
    Tdata data(QStringLiteral("migrated"));
    ASSERT_TRUE(data.DataModuleCreate(db));
    EXPECT_EQ(data.scalar(QStringLiteral("select count(*) from TblThuChi where LoaiThuChi = 'Chi' and KHOA = 1 and "
                                         "TenThuChi in ('Nộp thuế', 'Nộp thuế GTGT', 'Nộp thuế TNCN')")).toInt(), 3);
}

TEST(Cli, CheckTellsEachIdentityAndFailsOnADifference)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    data.exec(QStringLiteral("insert into TblTienMatBD (SoDuBD, Thang, Quy, Nam) values (1000000, 1, 1, 2025)"));
    fixture::voucher(data, true, QDateTime(QDate(2025, 2, 1), QTime(8, 0)), 300000);
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    fixture::purchase(data, 0, 1, rice, QDate(2025, 1, 5), 10, 100000);
    fixture::delivery(data, QStringLiteral("Lan"), 1, rice, QDate(2025, 2, 5), 4, 60000);
    // A supplier owed for goods; tax paid in cash and a cost paid to the supplier settle none of
    // that debt, in the report as in what the closing carries.
    data.exec(QStringLiteral("insert into TblSupplier (SupplierName) values ('NCC Gạo')"));
    const int ncc = data.scalar(QStringLiteral("select max(SupplierID) from TblSupplier")).toInt();
    fixture::purchase(data, ncc, 1, rice, QDate(2025, 1, 6), 1, 50000);
    data.exec(QStringLiteral("insert into TblChi (SOCT, NgayCT, SupplierID, Tien_TT, LoaiChi, ID_PTTT) values ('CHI-202500002', :D, 0, 20000, 1, 1), "
                             "('CHI-202500003', :D2, :S, 5000, 0, 1)"),
              {QDateTime(QDate(2025, 3, 1), QTime(9, 0)), QDateTime(QDate(2025, 3, 2), QTime(9, 0)), ncc});
    const QStringList args{QStringLiteral("--db"), db.path(), QStringLiteral("check"), QStringLiteral("--period"), QStringLiteral("quy-1"),
                           QStringLiteral("--year"), QStringLiteral("2025")};
    CliRun r = cli(args);  // not closed: the carried figures cannot be checked yet
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("chưa kiểm tra được (quý 1/2025 chưa khóa sổ)")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("Tờ khai [32] = tổng các sổ doanh thu: đúng")));
    KhoaSo(data).close(Period::quarter(2025, 1));
    r = cli(args);
    EXPECT_EQ(r.code, 0) << r.out.toStdString();
    EXPECT_EQ(r.out.count(QStringLiteral(": đúng")), 11) << r.out.toStdString();
    // The file written, changed by hand in one cell, no longer is the printed form.
    data.exec(QStringLiteral("update TblSettings set MaSoThue = '3301234568', NguoiNopThue = 'Nguyễn Thị Lan', Address = '5 Lê Lợi'"));
    QTemporaryDir out;
    ASSERT_EQ(cli({QStringLiteral("--db"), db.path(), QStringLiteral("export-xml"), QStringLiteral("--period"), QStringLiteral("quy-1"),
                   QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--out"), out.path()})
                  .code,
              0);
    QFile file(out.filePath(QStringLiteral("BCT_1_2025.XML")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray xml = file.readAll();
    file.close();
    const qsizetype at = xml.indexOf("<ct28>") + 6;
    xml.insert(at, "1");  // 240000 becomes 1240000
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml);
    file.close();
    r = cli(args + QStringList{QStringLiteral("--xml"), file.fileName()});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("File XML = tờ khai in ra, DoanhThuThueGTGT [28]: lệch"))) << r.out.toStdString();
    // A carried cash balance changed by hand no longer ties.
    data.exec(QStringLiteral("update TblTienMatBD set SoDuBD = SoDuBD + 5000 where Quy = 2 and Nam = 2025"));
    r = cli(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Tiền mặt: số dư cuối quý = số dư đầu quý sau: lệch -5.000"))) << r.out.toStdString();
}

// A folder of e-invoices: each file reported, a bad one never stops the others, the same
// invoice twice is skipped, and the exit code tells that something was not imported.
TEST(Cli, ImportEInvoicesFromAFolder)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("data.kvd"));
    ASSERT_EQ(cli({QStringLiteral("--db"), db, QStringLiteral("init-db")}).code, 0);
    const QDir in(dir.filePath(QStringLiteral("hoadon")));
    ASSERT_TRUE(QDir().mkpath(in.path()));
    const QByteArray good = QStringLiteral(
        "<HDon><DLHDon Id=\"d\"><TTChung><KHMSHDon>1</KHMSHDon><KHHDon>C25TBB</KHHDon><SHDon>88</SHDon><NLap>2025-06-02</NLap></TTChung>"
        "<NDHDon><NBan><Ten>Công ty Nước Mắm Huế</Ten><MST>3301112223</MST></NBan><NMua><Ten>Tạp hóa</Ten></NMua>"
        "<DSHHDVu><HHDVu><TChat>1</TChat><MHHDVu>NM1</MHHDVu><THHDVu>Nước mắm cá cơm</THHDVu><DVTinh>Chai</DVTinh>"
        "<SLuong>12</SLuong><DGia>25000</DGia><ThTien>300000</ThTien><TSuat>8%</TSuat></HHDVu></DSHHDVu>"
        "<TToan><TgTCThue>300000</TgTCThue><TgTThue>24000</TgTThue><TgTTTBSo>324000</TgTTTBSo></TToan></NDHDon></DLHDon></HDon>")
                                .toUtf8();
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(in.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("a.xml"), good);
    write(QStringLiteral("b.xml"), good);  // the same invoice sent twice
    write(QStringLiteral("c.xml"), "<HDon><DLHDon>");
    // Zipped with its PDF, as some suppliers send it; and a broken zip.
    write(QStringLiteral("d.zip"), zipfile::write({{"hd89.xml", QByteArray(good).replace("<SHDon>88</SHDon>", "<SHDon>89</SHDon>")},
                                               {"hd89.pdf", "%PDF-1.4"}}));
    write(QStringLiteral("e.zip"), "PK");
    const CliRun r = cli({QStringLiteral("--db"), db, QStringLiteral("import-einvoice"), in.path(), QStringLiteral("--kho"),
                          QStringLiteral("KHO CHÍNH")});
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("a.xml: đã nhập thành phiếu NKH-%1").arg(QDate::currentDate().year()))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("(1 dòng, 324.000 đồng, không có chữ ký người bán)")));
    EXPECT_EQ(lines[1], QStringLiteral("  tạo nhà cung cấp mới: Công ty Nước Mắm Huế"));
    EXPECT_EQ(lines[2], QStringLiteral("  tạo sản phẩm mới: Nước mắm cá cơm"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("b.xml: bỏ qua, hóa đơn 1C25TBB số 88 đã nhập ở phiếu NKH-%1").arg(QDate::currentDate().year())));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("c.xml: không nhập, Tệp XML hỏng")));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("d.zip/hd89.xml: đã nhập thành phiếu NKH-%1").arg(QDate::currentDate().year()))) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("e.zip: không nhập, Tệp nén hỏng")));
    EXPECT_EQ(lines[7], QStringLiteral("Đã nhập 2, bỏ qua 1, không nhập 2 tệp."));
    EXPECT_EQ(cli({QStringLiteral("--db"), db, QStringLiteral("import-einvoice"), in.path(), QStringLiteral("--kho"), QStringLiteral("Kho 9")})
                  .code,
              2);  // no such warehouse: refused before any file
}

// The revenue and received books without --kho and --nganh show the whole business, each
// warehouse and line in its own section with its own total; with them, one section as before.
TEST(Cli, BooksWithoutAChoiceShowEveryWarehouseAndLine)
{
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    TestDb db;
    Tdata& data = db.data();
    QTemporaryDir dir;
    const int stall = fixture::warehouse(data, QStringLiteral("Kho chợ"));
    const int rice = fixture::product(data, QStringLiteral("Gạo"));
    const int repair = fixture::product(data, QStringLiteral("Sửa xe"));
    data.exec(QStringLiteral("update TblProduct set MaDMNN = case when ProductID = :R then 2 else 1 end"), {repair});
    fixture::purchase(data, 0, stall, rice, QDate(2025, 1, 3), 10, 1000000);
    fixture::delivery(data, QStringLiteral("Lan"), 1, rice, QDate(2025, 2, 10), 1, 3300000);
    fixture::delivery(data, QStringLiteral("Lan"), stall, rice, QDate(2025, 2, 11), 1, 2000000);
    fixture::delivery(data, QStringLiteral("Lan"), 1, repair, QDate(2025, 3, 1), 1, 1685000);
    auto csv = [&](const QStringList& extra) {
        const QString file = dir.filePath(QStringLiteral("s%1.csv").arg(extra.size()));
        const CliRun r = cli(QStringList{QStringLiteral("--db"), db.path(), QStringLiteral("report"), QStringLiteral("revenue"), QStringLiteral("--period"),
                                         QStringLiteral("quy-1"), QStringLiteral("--year"), QStringLiteral("2025"), QStringLiteral("--out"), file} +
                             extra);
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const QString all = csv({});
    // Three sections with rows (main/line 1, main/line 2, stall/line 1), each with its total.
    EXPECT_EQ(all.count(QStringLiteral("Diễn giải")), 3) << all.toStdString();
    for (const char* amount : {";3300000;", ";2000000;", ";1685000;"})
        EXPECT_TRUE(all.contains(QLatin1String(amount))) << amount;
    const QString one = csv({QStringLiteral("--kho"), QStringLiteral("Kho chợ"), QStringLiteral("--nganh"), QStringLiteral("1")});
    EXPECT_EQ(one.count(QStringLiteral("Diễn giải")), 1);
    EXPECT_TRUE(one.contains(QStringLiteral(";2000000;")));
    EXPECT_FALSE(one.contains(QStringLiteral(";3300000;")));
}

// The picker's name search from the command line: any part of the name, case and diacritics
// aside, each text a search of its own; the stock now in the warehouse asked for.
TEST(Cli, FindProductSearchesAsThePickerDoes)
{
    TestDb db;
    Tdata& data = db.data();
    const int tea = fixture::product(data, QStringLiteral("Trà xanh Thái Nguyên"));
    fixture::product(data, QStringLiteral("Nước trà đá"));
    fixture::product(data, QStringLiteral("Gạo"));
    fixture::purchase(data, 0, 1, tea, QDate(2025, 1, 3), 12, 50000);
    const CliRun r = cli({QStringLiteral("--db"), db.path(), QStringLiteral("find-product"), QStringLiteral("TRA"), QStringLiteral("gao"),
                          QStringLiteral("--kho"), QStringLiteral("Kho chính")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << r.out.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Trà xanh Thái Nguyên\t12")) || lines[1].contains(QStringLiteral("Trà xanh Thái Nguyên\t12")))
        << r.out.toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Gạo\t0")));
    EXPECT_EQ(cli({QStringLiteral("--db"), db.path(), QStringLiteral("find-product"), QStringLiteral("x"), QStringLiteral("--kho"),
                   QStringLiteral("Không có")}).code, 2);
}

// A shop moving to several tills: its file's data goes whole to a new server database, checked
// table by table and by what `check` says of every quarter; a database not empty is refused.
TEST(Cli, CopyToServerMovesAFileWhole)
{
    if (!TestDb::onServer())
        GTEST_SKIP() << "needs the throwaway server";
    qputenv("KAVORA_REPORTS_DIR", KAVORA_SOURCE_DIR "/Reports");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shop.kvd"));
    ASSERT_EQ(cli({QStringLiteral("--db"), file, QStringLiteral("init-db")}).code, 0);
    ASSERT_EQ(cli({QStringLiteral("--db"), file, QStringLiteral("demo-data"), QStringLiteral("--scale"), QStringLiteral("small"),
                   QStringLiteral("--year"), QStringLiteral("2025")})
                  .code,
              0);
    ASSERT_EQ(cli({QStringLiteral("--db"), file, QStringLiteral("close-quarter"), QStringLiteral("1"), QStringLiteral("2025")}).code, 0);
    {
        // An older version typed a price as text: SQLite kept it so, the server takes the number.
        Tdata data(QStringLiteral("older"));
        ASSERT_TRUE(data.DataModuleCreate(file));
        data.exec(QStringLiteral("update TblProduct set RetailPrice = '12000' where ProductID = 1"));
    }
    const QString address = TestDb::emptyServerDatabase();
    const CliRun r = cli({QStringLiteral("--db"), file, QStringLiteral("copy-to-server"), address});
    EXPECT_EQ(r.code, 0) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("giống hệt tập tin"))) << r.out.toStdString();
    Tdata onServer(QStringLiteral("copied"));
    ASSERT_TRUE(onServer.DataModuleCreate(address));
    EXPECT_EQ(onServer.scalar(QStringLiteral("select RetailPrice from TblProduct where ProductID = 1")).toDouble(), 12000.0);
    EXPECT_TRUE(ClosedPeriods(onServer).isClosed(QDate(2025, 2, 1)));
    // The next document takes the key after the file's last.
    const int before = onServer.scalar(QStringLiteral("select max(DeliveryID) from TblDelivery")).toInt();
    EXPECT_GT(fixture::delivery(onServer, QStringLiteral("Khách lẻ"), 1, 1, QDate(2025, 5, 2)), before);

    const CliRun again = cli({QStringLiteral("--db"), file, QStringLiteral("copy-to-server"), address});
    EXPECT_EQ(again.code, 2);
    EXPECT_TRUE(again.err.contains(QStringLiteral("đã có dữ liệu"))) << again.err.toStdString();
}
