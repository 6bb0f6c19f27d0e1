#include "Cli.h"

#include "CommonTexts.h"
#include "DataTexts.h"
#include "DocumentTexts.h"
#include "EInvoiceImport.h"
#include "SheetImport.h"
#include "SheetTexts.h"
#include "ItemPicker.h"

#include "AmountInWords.h"
#include "Backup.h"
#include "DemoData.h"
#include "TillSales.h"
#include "KhoaSo.h"
#include "Payroll.h"
#include "Books.h"
#include "BookFigures.h"
#include "BookTexts.h"
#include "Overview.h"
#include "Checks.h"
#include "ClosedPeriods.h"
#include "DeclarationXml.h"
#include "DeclarationsMade.h"
#include "Returns.h"
#include "DeliveryDocument.h"
#include "Choices.h"
#include "PurchaseDocument.h"
#include "QuoteDocument.h"
#include "Settings.h"
#include "TaxCode.h"
#include "Vouchers.h"
#include "DatabaseFile.h"
#include "CopyToServer.h"
#include "ServerAddress.h"
#include "DatabaseLock.h"
#include "Migrations.h"
#include "Errors.h"
#include "Reasons.h"
#include "Formats.h"
#include "Exporters.h"
#include "RenderedReport.h"
#include "Report.h"
#include "Tdata.h"
#include "Transaction.h"
#include "CliTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <cstdio>
#include <unistd.h>
#include <functional>
#include <map>

namespace {
struct Command {
    QString syntax;
    QString help;
    int minArgs;
    int maxArgs;
    std::function<int(const QStringList&, const QString& db, QTextStream& out)> run;
    // Writes: refused while another program holds the file. Reads: runs beside it (and then
    // never upgrades an older file, which the holder has upgraded already). Free: takes no
    // part in the lock at all.
    enum class Access { Writes, Reads, Free } access = Access::Writes;
};
using Access = Command::Access;

// The error stream of the command that runs: a warning goes there and the command goes on.
QTextStream* warnings = nullptr;
void cliWarning(const QString& text)
{
    if (warnings)
        *warnings << CliTexts::canhBao().arg(text) << "\n";
}

// Exports a report; an export running longer than a second tells its pages on a terminal.
// The export keeps the libraries' messages off the error stream while it writes, so the
// progress goes to the terminal through a descriptor of its own.
QStringList exportReport(const rpt::RenderedReport& rendered, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const int terminal = warnings && isatty(STDERR_FILENO) ? dup(STDERR_FILENO) : -1;
    bool shown = false;
    auto say = [&](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        shown = ::write(terminal, bytes.constData(), size_t(bytes.size())) > 0 || shown;
    };
    try {
        const QStringList files = rpt::exportTo(rendered, path, [&](int done, int total) {
            if (terminal >= 0 && timer.elapsed() > 1000)
                say(CliTexts::rdangInTrang().arg(done).arg(total));
            return true;
        });
        if (shown)
            say(QStringLiteral("\n"));
        if (terminal >= 0)
            close(terminal);
        return files;
    } catch (...) {
        if (terminal >= 0)
            close(terminal);
        throw;
    }
}

int needInt(const QString& text, const QString& what, int lo, int hi)
{
    const auto v = fmt::parseInt(text);
    if (!v || *v < lo || *v > hi)
        throw Refusal(CliTexts::phaiLaSo().arg(what).arg(lo).arg(hi).arg(text));
    return *v;
}

// A reading command beside the program that holds the file: the file is that program's
// version already, and the reader must not upgrade it under it.
bool readerBeside = false;

Tdata& openData(Tdata& data, const QString& db)
{
    if (readerBeside)
        data.setMigrateOnOpen(false);
    data.DataModuleCreate(db);
    data.requireOpen();
    return data;
}

// "--name value" pairs from position `from` on, each name one of `known`.
QMap<QString, QString> options(const QStringList& a, int from, const QStringList& known)
{
    QMap<QString, QString> o;
    for (int i = from; i < a.size(); i += 2) {
        if (!known.contains(a[i]))
            throw Refusal(CliTexts::thamSoKhong().arg(a[i]));
        if (i + 1 >= a.size())
            throw Refusal(CliTexts::thieuGiaTri().arg(a[i]));
        o[a[i]] = a[i + 1];
    }
    return o;
}

// --period and --year; refusal for a period name or a year that is not one.
Period periodOf(const QMap<QString, QString>& o)
{
    const QString name = o.value(QStringLiteral("--period"));
    if (!Period::parse(name, 2000))
        throw Refusal(CliTexts::kyKhongHop().arg(name));
    return *Period::parse(name, Period::parseYear(o.value(QStringLiteral("--year"))));
}

// A template named on the command line: as given, or in Reports/ beside the program.
QString findTemplate(const QString& name)
{
    if (QFileInfo::exists(name))
        return name;
    for (const QString& candidate : {QDir(QCoreApplication::applicationDirPath()).filePath(name),
                                     QDir(rpt::Report::reportsDir()).filePath(QFileInfo(name).fileName())})
        if (QFileInfo::exists(candidate))
            return candidate;
    return name;  // the engine names it as missing
}

int render(const QStringList& a, const QString& db, QTextStream& out)
{
    QString templ, target;
    QList<QPair<QString, QString>> sqls, vars;
    for (int i = 0; i < a.size(); ++i) {
        auto value = [&](const QString& opt) {
            if (i + 1 >= a.size())
                throw Refusal(CliTexts::thieuGiaTri().arg(opt));
            return a[++i];
        };
        auto pair = [&](const QString& opt) {
            const QString v = value(opt);
            const int eq = v.indexOf(u'=');
            if (eq <= 0)
                throw Refusal(CliTexts::canDangTen().arg(opt, v));
            return qMakePair(v.left(eq).trimmed(), v.mid(eq + 1));
        };
        if (a[i] == QLatin1String("--out"))
            target = value(a[i]);
        else if (a[i] == QLatin1String("--sql"))
            sqls << pair(a[i]);
        else if (a[i] == QLatin1String("--var"))
            vars << pair(a[i]);
        else if (templ.isEmpty() && !a[i].startsWith(QLatin1String("--")))
            templ = a[i];
        else
            throw Refusal(CliTexts::thamSoKhong().arg(a[i]));
    }
    if (templ.isEmpty() || target.isEmpty())
        throw Refusal(CliTexts::lenhRenderCan());
    Tdata data(QStringLiteral("cli"));
    data.setMigrateOnOpen(false);  // a reader beside the program: never writes
    data.DataModuleCreate(db);
    data.requireOpen();
    // The statements come from the command line: the connection cannot write, whatever
    // their shape ("with … delete", a function with side effects).
    data.readOnly();
    QElapsedTimer timer;
    timer.start();
    rpt::Report report;
    report.loadFromFile(findTemplate(templ));
    report.addSettings(data);
    for (const auto& [name, sql] : sqls) {
        const QString head = sql.trimmed().section(u' ', 0, 0).toLower();
        if (head != QLatin1String("select") && head != QLatin1String("with"))
            throw Refusal(CliTexts::datasetChiNhan().arg(name));
        Query q = [&] {
            try {
                return data.query(sql);
            } catch (const DataError& e) {
                if (e.text() == DataTexts::khongCoQuyen() || e.text() == DataTexts::mayChuKhongChoGhi())  // the connection is read-only
                    throw Refusal(CliTexts::datasetCauLenh().arg(name));
                throw;
            }
        }();
        report.addDataset(name, q);
    }
    for (const auto& [name, v] : vars)
        report.setVariable(name, v);
    const auto rendered = report.render();
    const QStringList files = exportReport(*rendered, target);
    out << CliTexts::daInTrang().arg(QString::number(rendered->pageCount()), files.join(QStringLiteral(", ")),
                                              QString::number(timer.elapsed())) << "\n";
    return 0;
}

// Each file on its own: one bad invoice never stops the others, each one is all or nothing.
int importEInvoices(const QStringList& a, const QString& db, QTextStream& out)
{
    QStringList files;
    QString kho;
    QString serviceReason;
    bool anyBuyer = false, replace = false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--kho") && i + 1 < a.size())
            kho = a[++i];
        else if (a[i] == QLatin1String("--any-buyer"))
            anyBuyer = true;
        else if (a[i] == QLatin1String("--replace"))
            replace = true;
        else if (a[i] == QLatin1String("--services-as-payment") && i + 1 < a.size())
            serviceReason = a[++i].trimmed();
        else if (a[i].startsWith(QLatin1String("--")))
            throw Refusal(CliTexts::thamSoKhong().arg(a[i]));
        else if (QFileInfo(a[i]).isDir()) {
            const QDir dir(a[i]);
            for (const QString& f : dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML"), QStringLiteral("*.zip"),
                                                   QStringLiteral("*.ZIP")},
                                                  QDir::Files, QDir::Name))
                files << dir.filePath(f);
        } else
            files << a[i];
    }
    if (files.isEmpty())
        throw Refusal(CliTexts::khongCoTep());
    Tdata data(QStringLiteral("cli"));
    EInvoiceImport imp(openData(data, db));
    EInvoiceImportOptions options;
    options.anyBuyer = anyBuyer;
    options.replace = replace;
    if (!serviceReason.isEmpty() && !Vouchers(data, Vouchers::Side::Chi).costReasons().contains(serviceReason))
        throw Refusal(CliTexts::lyDoChiKhong().arg(serviceReason));
    options.serviceReason = serviceReason;
    if (!kho.isEmpty() && !(options.khoId = data.TenKhoRaID_KHO(kho)))
        throw Refusal(CommonTexts::khongCoKho().arg(kho.trimmed()));
    int imported = 0, skipped = 0, refused = 0;
    // The files are written together at the end, each invoice its own step inside: a refused
    // one leaves nothing, and a thousand invoices are one write to the disk instead of a thousand.
    // The batch's pages stay in memory until its one write: a cache that spills midway writes
    // (and syncs) the journal twice as often.
    if (!data.isServer())
        data.exec(QStringLiteral("PRAGMA cache_size = -32768"));
    Transaction batch(data);
    imp.setBatch(true);
    for (const QString& path : files) {
        for (const einvoice::InvoiceFile& file : einvoice::invoiceFiles(path)) {
            try {
                const einvoice::Invoice inv = einvoice::read(file);
                if (const QString earlier = imp.importedAs(inv); !earlier.isEmpty()) {
                    out << CliTexts::boQuaHoaDon().arg(file.name, inv.reference(), earlier) << "\n";
                    ++skipped;
                    continue;
                }
                const EInvoiceImported r = imp.import(inv, options);
                if (r.adjusted)
                    out << CliTexts::daDieuChinhPhieu().arg(file.name, r.number, QString::number(r.lines), fmt::amount(r.total)) << "\n";
                else if (r.purchaseId)
                    out << CliTexts::daNhapThanhPhieu()
                               .arg(file.name, r.number, QString::number(r.lines), fmt::amount(r.total),
                                    inv.sellerSigned ? CliTexts::coChuKyNguoiBan() : CommonTexts::khongCoChuKyNguoiBan())
                        << "\n";
                if (!r.voucher.isEmpty())
                    out << file.name << ": " << DocumentTexts::daGhiPhieuChi().arg(fmt::amount(r.services), r.voucher, options.serviceReason) << "\n";
                for (const QString& w : r.warnings)
                    cliWarning(w);
                if (r.supplierCreated)
                    out << CliTexts::taoNhaCungCapMoi().arg(r.supplier) << "\n";
                for (const QString& p : r.newProducts)
                    out << CliTexts::taoSanPhamMoi().arg(p) << "\n";
                ++imported;
            } catch (const HkdError& e) {
                out << CliTexts::khongNhapTep().arg(file.name, e.text()) << "\n";
                ++refused;
            }
        }
    }
    batch.commit();
    out << CliTexts::tongKetNhap().arg(imported).arg(skipped).arg(refused) << "\n";
    return refused ? 1 : 0;
}

QStringList kindNames()
{
    QStringList names;
    for (sheets::Kind k : sheets::kinds())
        names << sheets::nameOf(k);
    return names;
}

int importSheet(const QStringList& a, const QString& db, QTextStream& out)
{
    const auto kind = sheets::kindNamed(a[0]);
    if (!kind)
        throw Refusal(SheetTexts::loaiKhongCo().arg(a[0], kindNames().join(QStringLiteral(", "))));
    QString file, sheet;
    bool trial = false, update = false, makeTemplate = false;
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--dry-run"))
            trial = true;
        else if (a[i] == QLatin1String("--update"))
            update = true;
        else if ((a[i] == QLatin1String("--sheet") || a[i] == QLatin1String("--template")) && i + 1 < a.size()) {
            (a[i] == QLatin1String("--sheet") ? sheet : file) = a[i + 1];
            makeTemplate = makeTemplate || a[i] == QLatin1String("--template");
            ++i;
        } else if (!a[i].startsWith(QLatin1String("--")) && file.isEmpty())
            file = a[i];
        else
            throw Refusal(CliTexts::thamSoKhong().arg(a[i]));
    }
    if (file.isEmpty())
        throw Refusal(CliTexts::lenhCan().arg(QStringLiteral("import-sheet"), CliTexts::importSheetLoai()));
    Tdata data(QStringLiteral("cli"));
    openData(data, db);
    if (makeTemplate) {
        sheets::writeTemplate(data, *kind, file);
        out << SheetTexts::daGhiMau().arg(sheets::titleOf(*kind), QDir::toNativeSeparators(file)) << "\n";
        return 0;
    }
    const sheetfile::Workbook book = sheetfile::Workbook::open(file);
    const QStringList names = book.sheetNames();
    int index = 0;
    if (!sheet.isEmpty()) {
        const auto number = fmt::parseInt(sheet);
        index = number && *number >= 1 && *number <= names.size() ? *number - 1 : int(names.indexOf(sheet));
        if (index < 0)
            throw Refusal(CliTexts::khongCoTrangTinh().arg(sheet, names.join(QStringLiteral(", "))));
    }
    const sheets::Result r = sheets::importRows(data, *kind, book.rows(index), update ? sheets::Existing::Update : sheets::Existing::Skip, trial);
    out << CliTexts::trangTinhDung().arg(names[index]).arg(r.headingLine) << "\n";
    for (const sheets::RowOutcome& row : r.rows)
        if (row.action == sheets::RowOutcome::Action::LeftOut)
            out << SheetTexts::dongLoi().arg(row.line).arg(row.problem) << "\n";
    out << r.summary() << "\n";
    if (trial)
        out << SheetTexts::thuChuaGhi() << "\n";
    return r.count(sheets::RowOutcome::Action::LeftOut) ? 1 : 0;
}

int overview(const QStringList& a, const QString& db, QTextStream& out)
{
    const bool json = a.contains(QStringLiteral("--json"));
    QStringList rest = a;
    rest.removeAll(QStringLiteral("--json"));
    const Period period = periodOf(options(rest, 0, {QStringLiteral("--period"), QStringLiteral("--year")}));
    Tdata data(QStringLiteral("cli"));
    data.setMappedReads(true);  // as the window reads them
    openData(data, db);
    // The window's figures: f.money on the period's last day, or today while the period runs.
    const Overview::Figures f = Overview(data).figures(period, QDate::currentDate());
    const int year = period.yearNumber();
    if (json) {
        auto amounts = [](const std::array<Money, 12>& m) {
            QJsonArray a;
            for (Money v : m)
                a.append(qint64(v.dong()));
            return a;
        };
        auto shares = [](const QList<Overview::Share>& list) {
            QJsonArray a;
            for (const Overview::Share& s : list)
                a.append(QJsonObject{{QStringLiteral("name"), s.name}, {QStringLiteral("revenue"), qint64(s.revenue.dong())}});
            return a;
        };
        QJsonArray balances;
        for (const Overview::Balance& b : f.money)
            balances.append(QJsonObject{{QStringLiteral("account"), b.name},
                                        {QStringLiteral("amount"), b.amount ? QJsonValue(qint64(b.amount->dong())) : QJsonValue()}});
        QJsonArray byLine;
        for (const LineFigures& l : f.lines)
            byLine.append(QJsonObject{{QStringLiteral("line"), l.line}, {QStringLiteral("revenue"), qint64(l.revenue.dong())}});
        const QJsonObject doc{{QStringLiteral("period"), period.name()},
                              {QStringLiteral("year"), year},
                              {QStringLiteral("revenue"), qint64(f.profit.revenue.dong())},
                              {QStringLiteral("revenueByMonth"), amounts(f.months)},
                              {QStringLiteral("revenueByMonthYearBefore"), amounts(f.monthsBefore)},
                              {QStringLiteral("revenueByLine"), byLine},
                              {QStringLiteral("revenueByWarehouse"), shares(f.warehouses)},
                              {QStringLiteral("topProducts"), shares(f.top)},
                              {QStringLiteral("costOfGoods"), qint64(f.profit.costOfGoods.dong())},
                              {QStringLiteral("grossProfit"), qint64(f.profit.gross().dong())},
                              {QStringLiteral("costs"), qint64(f.profit.costs.dong())},
                              {QStringLiteral("receivables"), qint64(f.owed.total.dong())},
                              {QStringLiteral("largestReceivables"), shares(f.owed.largest)},
                              {QStringLiteral("payables"), qint64(f.owing.total.dong())},
                              {QStringLiteral("largestPayables"), shares(f.owing.largest)},
                              {QStringLiteral("f.money"), balances},
                              {QStringLiteral("vat"), qint64(f.tax.vat.dong())},
                              {QStringLiteral("pit"), qint64(f.tax.pit.dong())},
                              {QStringLiteral("taxDue"), f.tax.due.toString(Qt::ISODate)},
                              {QStringLiteral("undeclaredQuarter"), f.undeclared ? QJsonValue(f.undeclared->name() + u'/' + QString::number(f.undeclared->yearNumber()))
                                                                                 : QJsonValue()}};
        out << QString::fromUtf8(QJsonDocument(doc).toJson(QJsonDocument::Indented));
        return 0;
    }
    out << CliTexts::tongQuanTieuDe().arg(period.shortCaption()) << "\n" << CliTexts::doanhThuKy().arg(fmt::amount(f.profit.revenue)) << "\n"
        << CliTexts::doanhThuTheoThang().arg(year).arg(year - 1) << "\n";
    for (int m = 0; m < 12; ++m)
        out << CliTexts::thangDong().arg(m + 1).arg(fmt::amount(f.months[m]), fmt::amount(f.monthsBefore[m])) << "\n";
    out << CliTexts::theoNganh() << "\n";
    for (const LineFigures& l : f.lines)
        out << "  " << Books::businessLines().value(l.line - 1, QString::number(l.line)) << ": " << fmt::amount(l.revenue) << "\n";
    out << CliTexts::theoKho() << "\n";
    for (const Overview::Share& s : f.warehouses)
        out << "  " << s.name << ": " << fmt::amount(s.revenue) << "\n";
    out << CliTexts::banChay() << "\n";
    for (int i = 0; i < f.top.size(); ++i)
        out << "  " << i + 1 << ". " << f.top[i].name << ": " << fmt::amount(f.top[i].revenue) << "\n";
    out << CliTexts::giaVonLai().arg(fmt::amount(f.profit.costOfGoods), fmt::amount(f.profit.gross()), fmt::amount(f.profit.costs)) << "\n";
    for (const auto& [caption, debts] : {std::pair{CliTexts::phaiThu(), &f.owed}, std::pair{CliTexts::phaiTra(), &f.owing}}) {
        out << caption.arg(fmt::amount(debts->total)) << "\n";
        for (qsizetype i = 0; i < debts->largest.size(); ++i)
            out << "  " << debts->largest[i].name << ": " << fmt::amount(debts->largest[i].revenue) << " "
                << BookTexts::noTu().arg(fmt::date(debts->since.value(i))).arg(debts->since.value(i).daysTo(f.day)) << "\n";
    }
    for (const Overview::Balance& b : f.money)
        out << (b.name.isEmpty() ? CliTexts::tienMat() : CliTexts::taiKhoanNgan().arg(b.name))
            << (b.amount ? fmt::amount(*b.amount) : CliTexts::chuaCoSoDu()) << "\n";
    out << CliTexts::thueKy().arg(fmt::amount(f.tax.vat), fmt::amount(f.tax.pit), f.tax.declared.shortCaption(), fmt::date(f.tax.due)) << "\n";
    if (f.undeclared)
        out << BookTexts::toKhaiChuaLap().arg(f.undeclared->shortCaption(), fmt::date(f.undeclaredDue)) << "\n";
    return 0;
}

const std::map<QString, Command>& commands()
{
    static const std::map<QString, Command> all{
        {QStringLiteral("init-db"),
         {QStringLiteral("init-db [--if-missing]"), CliTexts::taoTapTin(), 0, 1,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              if (!a.isEmpty() && a[0] != QLatin1String("--if-missing"))
                  throw Refusal(CliTexts::thamSoKhong().arg(a[0]));
              const bool onServer = Tdata::isServerAddress(db);
              const QString shown = onServer ? server::shown(db) : QDir::toNativeSeparators(db);
              if (!a.isEmpty() && (onServer ? server::hasSchema(db) : QFileInfo::exists(db))) {
                  out << CliTexts::duLieuDaCo().arg(shown) << "\n";
                  return 0;
              }
              createDatabase(db);
              out << CliTexts::daTaoDuLieuMoi().arg(shown) << "\n";
              return 0;
          }}},
        {QStringLiteral("check"),
         {CliTexts::checkPeriodQuy(),
          CliTexts::kiemTraCac(),
          4, 6,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              const auto o = options(a, 0, {QStringLiteral("--period"), QStringLiteral("--year"), QStringLiteral("--xml")});
              const Period period = periodOf(o);
              // The file written for the period, compared with the printed form column by column.
              QByteArray written;
              if (o.contains(QStringLiteral("--xml"))) {
                  QFile f(o.value(QStringLiteral("--xml")));
                  if (!f.open(QIODevice::ReadOnly))
                      throw Refusal(CliTexts::khongDocDuocFile().arg(QDir::toNativeSeparators(f.fileName()), reasons::reading(f.fileName())));
                  written = f.read(64 * 1024 * 1024);
              }
              Tdata data(QStringLiteral("cli"));
              const QList<Checks::Identity> all = Checks(openData(data, db)).run(period, written);
              out << Checks::text(all) << "\n";
              return Checks::allHold(all) ? 0 : 1;
          },
          Access::Reads}},
        {QStringLiteral("settings"),
         {CliTexts::settingsSet(), CliTexts::inHoacDoi(), 0, 3,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              Tdata data(QStringLiteral("cli"));
              Settings settings(openData(data, db));
              if (!a.isEmpty()) {
                  if (a.size() != 3 || a[0] != QLatin1String("set"))
                      throw Refusal(CliTexts::lenhSettingsCan());
                  settings.set(a[1], a[2]);
              }
              const QSqlRecord r = data.settings();
              for (const Settings::Key& k : Settings::keys())
                  out << CliTexts::mucCaiDat().arg(QLatin1String(k.key), -16).arg(k.label(), Settings::shown(k, r.value(QLatin1String(k.column))))
                      << "\n";
              // A code kept from before codes were checked is shown, and said to be wrong.
              if (const QString bad = taxcode::problem(r.value(QStringLiteral("MaSoThue")).toString()); !bad.isEmpty())
                  cliWarning(bad);
              return 0;
          }}},
        {QStringLiteral("return"),
         {CliTexts::returnSyntax(), CliTexts::lapPhieuTraLai(), 4, 40,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              if (a[0] != QLatin1String("sale") && a[0] != QLatin1String("purchase"))
                  throw Refusal(CliTexts::lenhReturnCan());
              QDate day;
              QString reason;
              QList<Returns::Line> lines;
              for (int i = 2; i < a.size(); ++i) {
                  if (a[i] == QLatin1String("--date") || a[i] == QLatin1String("--reason")) {
                      if (i + 1 >= a.size())
                          throw Refusal(CliTexts::thieuGiaTri().arg(a[i]));
                      if (a[i] == QLatin1String("--date")) {
                          const auto d = fmt::parseDate(a[++i]);
                          if (!d)
                              throw Refusal(CliTexts::ngayKhongHopLe().arg(a[i]));
                          day = *d;
                      } else {
                          reason = a[++i];
                      }
                      continue;
                  }
                  // CODE=QTY; a product named with "=" takes the last one.
                  const qsizetype eq = a[i].lastIndexOf(u'=');
                  const auto qty = eq > 0 ? fmt::parseNumber(a[i].mid(eq + 1)) : std::nullopt;
                  if (!qty)
                      throw Refusal(CliTexts::dongTraLaiCan().arg(a[i]));
                  lines.append({a[i].left(eq), *qty});
              }
              if (!day.isValid())
                  throw Refusal(CliTexts::lenhReturnCan());
              Tdata data(QStringLiteral("cli"));
              const QString number = Returns(openData(data, db)).create(a[0] == QLatin1String("sale") ? Returns::Kind::Sale : Returns::Kind::Purchase,
                                                                        a[1], day, lines, reason);
              out << CliTexts::daLapPhieuTraLai().arg(number) << "\n";
              return 0;
          }}},
        {QStringLiteral("returns"),
         {CliTexts::returnsSyntax(), CliTexts::lietKeHoacIn(), 3, 5,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              Tdata data(QStringLiteral("cli"));
              Returns returns(openData(data, db));
              if (a[0] == QLatin1String("print")) {
                  const auto o = options(a, 2, {QStringLiteral("--out")});
                  if (a.size() != 4 || o.value(QStringLiteral("--out")).isEmpty())
                      throw Refusal(CliTexts::lenhReturnsCan());
                  rpt::Report report;
                  returns.fill(report, a[1]);
                  const auto rendered = report.render();
                  out << CliTexts::daInPhieu().arg(a[1], exportReport(*rendered, o.value(QStringLiteral("--out"))).join(QStringLiteral(", "))) << "\n";
                  return 0;
              }
              if (a[0] != QLatin1String("list"))
                  throw Refusal(CliTexts::lenhReturnsCan());
              const Period period = periodOf(options(a, 1, {QStringLiteral("--period"), QStringLiteral("--year")}));
              Query q = returns.list(period);
              while (q.next())
                  out << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
                             .arg(q.value(0).toString(), fmt::date(fmt::dateFromDb(q.value(1))),
                                  q.value(2).toString(),
                                  q.value(3).toString(), q.value(4).toString(), fmt::amount(Money::of(q.value(6))), fmt::amount(Money::of(q.value(7))))
                      << "\n";
              return 0;
          },
          Access::Reads}},
        {QStringLiteral("migrate"),
         {QStringLiteral("migrate"), CliTexts::nangTapTin(),
          0, 0,
          [](const QStringList&, const QString& db, QTextStream& out) {
              Tdata data(QStringLiteral("cli"));
              const Tdata::Migration& m = openData(data, db).lastMigration();
              if (m.from == m.to)
                  out << CliTexts::khongCanNangCap().arg(migrations::current()) << "\n";
              else
                  out << CliTexts::daNangDuLieu().arg(m.from).arg(m.to).arg(QDir::toNativeSeparators(m.copy)) << "\n";
              return 0;
          }}},
        {QStringLiteral("find-product"),
         {CliTexts::findProductSyntax(), CliTexts::timSanPham(), 1, 999,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              QStringList texts;
              QString warehouse;
              for (int i = 0; i < a.size(); ++i) {
                  if (a[i] == QLatin1String("--kho") && i + 1 < a.size())
                      warehouse = a[++i];
                  else
                      texts << a[i];
              }
              Tdata data(QStringLiteral("cli"));
              data.setMappedReads(true);  // searched as the item picker searches, one after another
              openData(data, db);
              int kho = 0;
              if (!warehouse.isEmpty() && !(kho = data.TenKhoRaID_KHO(warehouse)))
                  throw Refusal(CommonTexts::khongCoKho().arg(warehouse));
              for (const QString& text : texts) {
                  const ListQuery q = picker::byName(text, kho);
                  Query rows = data.query(q.sql, q.params);
                  while (rows.next()) {
                      out << rows.value(QStringLiteral("ProductCode")).toString() << '\t' << rows.value(QStringLiteral("ProductName")).toString();
                      if (kho)  // a service has no stock: an empty field
                          out << '\t' << (rows.value(QStringLiteral("TonKho")).isNull() ? QString() : fmt::number(rows.value(QStringLiteral("TonKho")).toDouble()));
                      out << '\n';
                  }
              }
              return 0;
          },
          Access::Reads}},
        {QStringLiteral("words"),
         {CliTexts::wordsSoTien(), CliTexts::docSoTien(), 1, 1,
          [](const QStringList& a, const QString&, QTextStream& out) {
              out << SoThanhChu(a[0]) << "\n";
              return 0;
          },
          Access::Free}},
        {QStringLiteral("render"),
         {CliTexts::renderMauIn(),
          CliTexts::inMotMau(), 1, 999, render, Access::Free}},
        {QStringLiteral("backup"),
         {CliTexts::backupThuMuc(), CliTexts::saoLuuDu(), 1, 1,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              Tdata data(QStringLiteral("cli"));
              data.setMigrateOnOpen(false);  // a copy of the file as it is
              // Printed only once the copy is made: a failed backup must not start with "xong".
              const QString file = Backup(openData(data, db)).backupTo(a[0]);
              out << CliTexts::saoLuuXong().arg(QDir::toNativeSeparators(file)) << "\n";
              return 0;
          },
          Access::Free}},
        {QStringLiteral("restore"),
         {CliTexts::restoreTapTin(), CliTexts::phucHoiDu(),
          1, 1,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              // A damaged or missing database is exactly what a restore is for: not opened first.
              Tdata data(QStringLiteral("cli"));
              data.DataModuleCreate(db);
              const QString safety = Backup(data).restoreFrom(a[0]);
              if (!safety.isEmpty())
                  out << CliTexts::banAnToan().arg(QDir::toNativeSeparators(safety)) << "\n";
              out << CliTexts::daPhucHoiXong().arg(QDir::toNativeSeparators(a[0])) << "\n";
              return 0;
          }}},
        {QStringLiteral("overview"), {CliTexts::overviewPeriod(), CliTexts::tongQuanKinh(), 4, 5, overview, Access::Reads}},
        {QStringLiteral("import-sheet"),
         {CliTexts::importSheetLoai(), CliTexts::nhapBangTinh().arg(kindNames().join(QStringLiteral(", "))), 2, 7, importSheet}},
        {QStringLiteral("import-einvoice"),
         {CliTexts::importEinvoiceTap(),
          CliTexts::nhapHoaDon(),
          1, 999, importEInvoices}},
        {QStringLiteral("close-quarter"),
         {CliTexts::closeQuarterQuy(),
          CliTexts::khoaSoMot(), 2, 3,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              const int q = needInt(a[0], CommonTexts::quy(), 1, 4);
              const int n = Period::parseYear(a[1]);
              if (a.size() == 3 && a[2] != QLatin1String("--strict"))
                  throw Refusal(CliTexts::thamSoKhong().arg(a[2]));
              Tdata data(QStringLiteral("cli"));
              QElapsedTimer timer;
              timer.start();
              KhoaSo closing(openData(data, db));
              const Period quarter = Period::quarter(n, q);
              // --strict: stock carried below zero undoes the closing.
              const KhoaSo::Summary s = closing.close(quarter, QDate::currentDate(), [&](const QList<KhoaSo::NegativeStock>&) { return a.size() < 3; });
              if (s.declined)
                  throw Refusal(CliTexts::khongKhoaSo().arg(KhoaSo::negativeStockText(s.negative)));
              if (!s.negative.isEmpty())
                  out << CliTexts::canhBaoTonAm().arg(KhoaSo::negativeStockText(s.negative));
              const Period next = quarter.next();
              out << CliTexts::daKhoaSoQuy().arg(q).arg(n).arg(timer.elapsed()) << "\n"
                  << CliTexts::chungTuDaKhoa().arg(s.documentsLocked).arg(s.payrollLocked) << "\n"
                  << CliTexts::hangTonTinhGia().arg(s.stockRows).arg(s.stockCarried).arg(next.quarterNumber()).arg(next.yearNumber()) << "\n"
                  << CliTexts::tienMatDauQuySau().arg(fmt::amount(s.cash)) << "\n";
              for (const auto& b : s.banks)
                  out << CliTexts::taiKhoanSoDu().arg(b.SoTK, b.TenNH, fmt::amount(b.closing)) << "\n";
              out << CliTexts::noChuyenSang().arg(s.customersCarried).arg(s.suppliersCarried);
              if (s.inactiveCarried > 0)
                  out << CliTexts::trongDoNgungTheoDoi().arg(s.inactiveCarried);
              out << "\n";
              return 0;
          }}},
        {QStringLiteral("report"),
         {CliTexts::reportRevenueReceived(),
          CliTexts::inMotSo(), 5, 15,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              const auto book = Books::byName(a[0]);
              if (!book)
                  throw Refusal(CliTexts::khongCoSo().arg(a[0]));
              auto o = options(a, 1, {QStringLiteral("--period"), QStringLiteral("--year"), QStringLiteral("--kho"), QStringLiteral("--nganh"),
                                      QStringLiteral("--account"), QStringLiteral("--id"), QStringLiteral("--out")});
              const QString file = o.value(QStringLiteral("--out")), account = o.value(QStringLiteral("--account"));
              if (file.isEmpty())
                  throw Refusal(CliTexts::lenhReportCan());
              const Period period = periodOf(o);
              Tdata data(QStringLiteral("cli"));
              openData(data, db);
              Books::Choice choice{period, o.value(QStringLiteral("--kho")),
                                   needInt(o.value(QStringLiteral("--nganh"), QStringLiteral("1")), CliTexts::nganhNghe(), 1, 4), account,
                                   {}, needInt(o.value(QStringLiteral("--id"), QStringLiteral("0")), CliTexts::maDoiTac(), 0, 999999999)};
              // The revenue and received books without a warehouse or a line show them all.
              const bool sectioned = *book == Books::Book::Revenue || *book == Books::Book::Received;
              choice.everyWarehouse = sectioned && choice.warehouse.isEmpty();
              choice.everyLine = sectioned && !o.contains(QStringLiteral("--nganh"));
              if (choice.warehouse.isEmpty())
                  choice.warehouse = choices::warehousesByKey(data).value(0).text;
              if (*book == Books::Book::Bank && account.isEmpty())
                  throw Refusal(CliTexts::soTienGui());
              rpt::Report report;
              const Period printed = Books(data).fill(report, *book, choice);
              if (readerBeside)
                  report.setDelivered({});  // the program that holds the file keeps it; a declaration printed here is not noted
              const auto rendered = report.render();
              out << CliTexts::daInSo().arg(a[0], fmt::date(printed.first()), fmt::date(printed.last()),
                                            exportReport(*rendered, file).join(QStringLiteral(", ")))
                  << "\n";
              return 0;
          },
          Access::Reads}},
        {QStringLiteral("export-xml"),
         {CliTexts::exportXmlPeriod(),
          CliTexts::tinhVaXuat(), 6, 6,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              const auto o = options(a, 0, {QStringLiteral("--period"), QStringLiteral("--year"), QStringLiteral("--out")});
              const Period period = periodOf(o);
              Tdata data(QStringLiteral("cli"));
              const QString file = DeclarationXml(openData(data, db)).write(period, o.value(QStringLiteral("--out")));
              if (!readerBeside)
                  DeclarationsMade(data).recordQuietly(DeclarationXml::declared(period), QStringLiteral("xml"));
              out << CliTexts::daXuat().arg(QDir::toNativeSeparators(file)) << "\n";
              return 0;
          },
          Access::Reads}},
        {QStringLiteral("reopen-quarter"),
         {CliTexts::reopenQuarterQuy(), CliTexts::moKhoaSo(), 2, 2,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              const int q = needInt(a[0], CommonTexts::quy(), 1, 4);
              const int n = Period::parseYear(a[1]);
              Tdata data(QStringLiteral("cli"));
              const int rows = KhoaSo(openData(data, db)).reopen(Period::quarter(n, q));
              out << CliTexts::daMoKhoaSo().arg(q).arg(n).arg(rows) << "\n";
              return 0;
          }}},
        {QStringLiteral("till-sales"),
         {CliTexts::tillSalesCu(), CliTexts::banHangTaiMay(), 5, 5,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              const int count = needInt(a[0], CliTexts::soPhieu(), 1, 1000000);
              const auto o = options(a, 1, {QStringLiteral("--till"), QStringLiteral("--date")});
              const int till = needInt(o.value(QStringLiteral("--till")), CliTexts::may(), 1, 1000);
              const QDate day = QDate::fromString(o.value(QStringLiteral("--date")), Qt::ISODate);
              if (!day.isValid())
                  throw Refusal(CliTexts::ngayCanDang().arg(o.value(QStringLiteral("--date"))));
              Tdata data(QStringLiteral("cli"));
              const TillDay d = sellAtTill(openData(data, db), till, count, day);
              out << CliTexts::daBanTaiMay().arg(till).arg(d.sales).arg(d.lines).arg(d.receipts).arg(d.milliseconds) << "\n";
              return 0;
          },
          Access::Writes}},
        {QStringLiteral("demo-data"),
         {CliTexts::demoDataScale(),
          CliTexts::taoDuLieu(), 0, 8,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              QString scale = QStringLiteral("small");
              unsigned seed = 1;
              // Without a year: last year and this one, the second opening with what the first carried.
              int year = QDate::currentDate().year() - 1, years = 2;
              for (int i = 0; i < a.size(); ++i) {
                  if (i + 1 >= a.size())
                      throw Refusal(CliTexts::thieuGiaTri().arg(a[i]));
                  if (a[i] == QLatin1String("--scale"))
                      scale = a[++i];
                  else if (a[i] == QLatin1String("--seed"))
                      seed = unsigned(needInt(a[++i], QStringLiteral("Seed"), 0, 999999999));
                  else if (a[i] == QLatin1String("--year")) {
                      year = Period::parseYear(a[++i]);
                      years = 1;
                  } else if (a[i] == QLatin1String("--years"))
                      years = needInt(a[++i], CliTexts::soNam(), 1, 5);
                  else
                      throw Refusal(CliTexts::thamSoKhong().arg(a[i]));
              }
              if (scale != QLatin1String("small") && scale != QLatin1String("large"))
                  throw Refusal(CliTexts::scaleLaSmall());
              Tdata data(QStringLiteral("cli"));
              QElapsedTimer timer;
              timer.start();
              const DemoCounts c = generateDemoData(openData(data, db), scale == QLatin1String("large") ? DemoSize::large() : DemoSize::small(),
                                                    seed, year, years);
              out << CliTexts::daTaoDuLieuMau()
                         .arg(years == 1 ? QString::number(year) : QStringLiteral("%1-%2").arg(year).arg(year + years - 1))
                         .arg(timer.elapsed())
                         .arg(c.products)
                         .arg(c.customers)
                         .arg(c.suppliers)
                         .arg(c.receipts)
                         .arg(c.receiptLines)
                         .arg(c.issues)
                         .arg(c.issueLines)
                         .arg(c.vouchers)
                         .arg(c.payroll)
                         .arg(c.returns)
                  << "\n";
              return 0;
          }}},
        {QStringLiteral("print"),
         {CliTexts::printPayrollThang(),
          CliTexts::inBangLuong(), 4, 6,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              if (a[0] == QLatin1String("till-receipt")) {
                  const auto o = options(a, 2, {QStringLiteral("--width"), QStringLiteral("--out")});
                  if (o.value(QStringLiteral("--out")).isEmpty())
                      throw Refusal(CliTexts::lenhPrintCan());
                  Tdata data(QStringLiteral("cli"));
                  DeliveryDocument doc(openData(data, db));
                  rpt::Report report;
                  doc.fillTillReceipt(report, doc.idOfNumber(a[1]), needInt(o.value(QStringLiteral("--width"), QStringLiteral("80")),
                                                                            CliTexts::khoGiay(), 1, 1000));
                  const auto rendered = report.render();
                  out << CliTexts::daInPhieu().arg(a[1], exportReport(*rendered, o.value(QStringLiteral("--out"))).join(QStringLiteral(", "))) << "\n";
                  return 0;
              }
              const bool voucher = a[0] == QLatin1String("receipt-voucher") || a[0] == QLatin1String("payment-voucher");
              const bool document = a[0] == QLatin1String("receipt") || a[0] == QLatin1String("issue") || a[0] == QLatin1String("quote");
              if ((voucher || document) && a.size() == 4 && a[2] == QLatin1String("--out")) {
                  Tdata data(QStringLiteral("cli"));
                  rpt::Report report;
                  if (voucher) {
                      Vouchers v(openData(data, db), a[0] == QLatin1String("receipt-voucher") ? Vouchers::Side::Thu : Vouchers::Side::Chi);
                      v.fillVoucher(report, v.idOfNumber(a[1]));
                  }
                  else if (a[0] == QLatin1String("quote")) {
                      QuoteDocument doc(openData(data, db));
                      doc.fillQuote(report, doc.idOfNumber(a[1]));
                  } else if (a[0] == QLatin1String("issue")) {
                      DeliveryDocument doc(openData(data, db));
                      doc.fillIssue(report, doc.idOfNumber(a[1]));
                  } else {
                      PurchaseDocument doc(openData(data, db));
                      doc.fillReceipt(report, doc.idOfNumber(a[1]));
                  }
                  const auto rendered = report.render();
                  out << CliTexts::daInPhieu().arg(a[1], exportReport(*rendered, a[3]).join(QStringLiteral(", "))) << "\n";
                  return 0;
              }
              if (a.size() != 5 || a[0] != QLatin1String("payroll") || a[3] != QLatin1String("--out"))
                  throw Refusal(CliTexts::lenhPrintCan());
              const int month = needInt(a[1], CommonTexts::thang(), 1, 12);
              const int year = Period::parseYear(a[2]);
              Tdata data(QStringLiteral("cli"));
              rpt::Report report;
              Payroll(openData(data, db)).fillSheet(report, month, year);
              const auto rendered = report.render();
              const QStringList files = exportReport(*rendered, a[4]);
              out << CliTexts::daInBangLuong().arg(month).arg(year).arg(rendered->pageCount()).arg(files.join(QStringLiteral(", ")))
                  << "\n";
              return 0;
          },
          Access::Reads}},
        {QStringLiteral("copy-to-server"),
         {CliTexts::copyToServerDiaChi(), CliTexts::chepLenMayChu(), 1, 1,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              if (!Tdata::isServerAddress(a[0]))
                  throw Refusal(CliTexts::diaChiMayChuLa().arg(a[0]));
              Tdata file(QStringLiteral("cli"));
              openData(file, db);
              const QList<server::CopiedTable> tables = server::copyToServer(file, a[0]);
              Tdata onServer(QStringLiteral("cli-server"));
              openData(onServer, a[0]);
              // Checked: every table's rows, then what `check` says of every quarter with documents.
              QStringList differ;
              qint64 rows = 0;
              for (const server::CopiedTable& t : tables) {
                  rows += t.onServer;
                  if (t.inFile != t.onServer)
                      differ << CliTexts::bangLech().arg(t.table).arg(t.inFile).arg(t.onServer);
              }
              const QString span = QStringLiteral(
                  "select min(d), max(d) from (select min(InvoiceDate) as d from TblDelivery union all select max(InvoiceDate) from TblDelivery "
                  "union all select min(PurchaseDate) from TblPurchase union all select max(PurchaseDate) from TblPurchase) as q");
              Query days = file.query(span);
              int quarters = 0;
              if (days.next() && !days.value(0).isNull()) {
                  const QDate first = fmt::dateFromDb(days.value(0)), last = fmt::dateFromDb(days.value(1));
                  for (Period q = Period::quarterOf(first); q.first() <= last; q = q.next()) {
                      ++quarters;
                      const QString before = Checks::text(Checks(file).run(q)), after = Checks::text(Checks(onServer).run(q));
                      if (before != after)
                          differ << CliTexts::kiemTraLech().arg(q.shortCaption(), before, after);
                  }
              }
              if (!differ.isEmpty()) {
                  out << differ.join(u'\n') << "\n";
                  return 1;
              }
              out << CliTexts::daChepLenMayChu().arg(tables.size()).arg(rows).arg(server::shown(a[0])).arg(quarters) << "\n";
              return 0;
          },
          Access::Reads}},
        {QStringLiteral("check-lock"),
         {CliTexts::checkLockThang(), CliTexts::inClosedNeu(),
          2, 2,
          [](const QStringList& a, const QString& db, QTextStream& out) {
              const int month = needInt(a[0], CommonTexts::thang(), 1, 12);
              const int year = needInt(a[1], CommonTexts::nam(), 1900, 9999);
              Tdata data(QStringLiteral("cli"));
              data.setMigrateOnOpen(false);
              out << (ClosedPeriods(openData(data, db)).isClosed(QDate(year, month, 1)) ? "closed" : "open") << "\n";
              return 0;
          },
          Access::Free}},
    };
    return all;
}
}  // namespace

int Cli::usage(const QString& problem)
{
    QTextStream& s = problem.isEmpty() ? out_ : err_;
    if (!problem.isEmpty())
        s << problem << "\n\n";
    s << CliTexts::cachDung().arg(QDir::toNativeSeparators(Tdata::defaultPath())) << "\n";
    for (const auto& [name, c] : commands())
        s << "  " << c.syntax << "\n      " << c.help << "\n";
    return problem.isEmpty() ? 0 : 2;
}

int Cli::run(QStringList args)
{
    QString db = Tdata::defaultPath();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--db") || args[i] == QLatin1String("--server")) {
            if (i + 1 >= args.size())
                return usage(args[i] == QLatin1String("--db") ? CliTexts::thieuTenTap() : CliTexts::thieuDiaChiMayChu());
            if (args[i] == QLatin1String("--server") && !Tdata::isServerAddress(args[i + 1]))
                return usage(CliTexts::diaChiMayChuLa().arg(args[i + 1]));
            db = args[i + 1];
            args.remove(i, 2);
            --i;
        } else if (args[i].startsWith(QLatin1String("--db="))) {
            db = args[i].mid(5);
            args.remove(i--);
        }
    }
    if (args.value(0) == QLatin1String("--version")) {
        out_ << "kavora-cli (KAVORA HKD) " << KAVORA_VERSION << "\n";
        return 0;
    }
    if (args.isEmpty() || args[0] == QLatin1String("help") || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))
        return usage(args.isEmpty() ? CliTexts::thieuLenh() : QString());
    const auto it = commands().find(args[0]);
    if (it == commands().end())
        return usage(CliTexts::khongCoLenh().arg(args[0]));
    const Command& c = it->second;
    const QStringList rest = args.mid(1);
    if (rest.size() < c.minArgs || rest.size() > c.maxArgs)
        return usage(CliTexts::lenhCan().arg(args[0], c.syntax));
    try {
        // A writing command holds the file as the desktop program does, for as long as it runs;
        // a reading one holds it when it is free, so that it may upgrade an older file first.
        // On a server every till writes beside the others: the server keeps them apart.
        DatabaseLock lock(db);
        const bool onServer = Tdata::isServerAddress(db);
        const bool held = onServer || (c.access != Access::Free && lock.acquire());
        if (c.access == Access::Writes && !held)
            throw Refusal(lock.heldMessage());
        readerBeside = c.access == Access::Reads && !held;
        warnings = &err_;
        const int rc = c.run(rest, db, out_);
        out_.flush();
        return rc;
    } catch (const HkdError& e) {
        out_.flush();
        err_ << e.text() << "\n";
        return 2;
    }
}
