#include "Checks.h"
#include "Rules.h"

#include "BookTexts.h"
#include "DebtReports.h"
#include "Declaration2026.h"
#include "Declaration2026Print.h"
#include "DeclarationXml.h"
#include "Errors.h"
#include "Formats.h"
#include "Report.h"
#include "BookFigures.h"
#include "ClosedPeriods.h"
#include "Tdata.h"
#include "Transaction.h"

#include <QXmlStreamReader>

namespace {
// The amount in the first element with this name in the XML file; a fraction of a đồng
// there would show as a difference.
Money xmlValue(const QByteArray& xml, const QString& parent, const QString& name)
{
    QXmlStreamReader r(xml);
    QString current;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == parent)
            current = parent;
        else if (current == parent && r.name() == name)
            return Money::dong(r.readElementText().toLongLong());
    }
    return Money();
}

// The values of `cells` in every element named `row`, in the file's order.
QList<QList<Money>> xmlRows(const QByteArray& xml, const QString& row, const QStringList& cells)
{
    QXmlStreamReader r(xml);
    QList<QList<Money>> out;
    int depth = 0, rowDepth = -1;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++depth;
            if (r.name() == row) {
                rowDepth = depth;
                out.append(QList<Money>(cells.size()));
            } else if (rowDepth >= 0 && depth == rowDepth + 1) {
                const int c = int(cells.indexOf(r.name().toString()));
                if (c >= 0) {
                    out.last()[c] = Money::dong(r.readElementText().toLongLong());
                    --depth;
                }
            }
        } else if (r.isEndElement()) {
            if (depth == rowDepth)
                rowDepth = -1;
            --depth;
        }
    }
    return out;
}
}  // namespace

QList<Checks::Identity> Checks::run(const Period& period, const QByteArray& written)
{
    if (period.isYear())
        throw Refusal(BookTexts::kiemTraSoLieuTheo());
    const Period q = period.asQuarter(), next = q.next();
    ReadTransaction reading(data_);
    const bool closed = ClosedPeriods(data_).isClosed(q);
    const QString notClosed = BookTexts::quyChuaKhoa().arg(q.quarterNumber()).arg(q.yearNumber());
    const QVariantList range{q.d1(), q.d2()}, here{q.quarterNumber(), q.yearNumber()}, after{next.quarterNumber(), next.yearNumber()};
    auto money = [&](const QString& sql, const QVariantList& params) { return Money::of(data_.scalar(sql, params)); };
    QList<Identity> out;

    // Cash and bank: opening + receipts - payments = the next quarter's opening.
    for (const auto& [name, table, method] : {std::tuple{BookTexts::tienMatKhop(), "TblTienMatBD", rules::paidInCash},
                                              std::tuple{BookTexts::tienGuiKhop(), "TblTonTKNHBD", rules::paidByBank}}) {
        Identity i{name};
        const QString t = QLatin1String(table);
        i.left = money(QStringLiteral("select total(SoDuBD) from %1 where Quy = :Q and Nam = :N").arg(t), here) +
                 money(QStringLiteral("select total(Tien_TT) from TblThu where NgayCT between :d1 and :d2 and ID_PTTT = %1").arg(method), range) -
                 money(QStringLiteral("select total(Tien_TT) from TblChi where NgayCT between :d1 and :d2 and ID_PTTT = %1").arg(method), range);
        i.right = money(QStringLiteral("select total(SoDuBD) from %1 where Quy = :Q and Nam = :N").arg(t), after);
        if (!closed)
            i.skipped = notClosed;
        out << i;
    }

    // Debts: the all-customers and all-suppliers reports' closing debts = the debts carried.
    for (const bool customers : {true, false}) {
        Identity i{customers ? BookTexts::congNoKhach() : BookTexts::congNoNhaCungCap()};
        rpt::Report report;
        i.left = customers ? DebtReports(data_).customers(report, q, 0).closing : DebtReports(data_).suppliers(report, q, 0).closing;
        i.right = money(customers ? QStringLiteral("select total(NoBD) from TblNoBD where Quy = :Q and Nam = :N")
                                  : QStringLiteral("select total(NoBD) from TblNoNccBD where Quy = :Q and Nam = :N"),
                        after);
        if (!closed)
            i.skipped = notClosed;
        out << i;
    }

    // The declaration and its appendix, computed as they print.
    BookFigures figures(data_);
    {
        Identity i{BookTexts::phuLuc15()};
        Query rows = figures.appendixRows(q);
        while (rows.next())
            i.left += Money::of(rows.value(QStringLiteral("Tien_TonKy")));
        i.right = money(QStringLiteral("select total(GiatriBD) from TblTonHangBD where Quy = :Q and Nam = :N"), after);
        if (!closed)
            i.skipped = notClosed;
        out << i;
    }
    const QString sold = QStringLiteral("select total(TongGT_XuatKho) from qryChiTietDoanhThu where (InvoiceDate between :d1 and :d2) "
                                        "and GhiNhanDoanhThu = 1 and InvoiceType = :S and ID_Kho in (select ID_Kho from TblDMKho) "
                                        "and MaDMNN in (select MaDMNN from TblNganhNghe)");
    if (Declaration2026::applies(q)) {
        // The form of 2026: its totals from the file as written, against its rows, the
        // revenue books and the printed form.
        const QByteArray xml = written.isEmpty() ? DeclarationXml(data_).build(q) : written;
        const Money t11 = xmlValue(xml, QStringLiteral("TongCongCT16"), QStringLiteral("tongCT11")),
                    t12 = xmlValue(xml, QStringLiteral("TongCongCT16"), QStringLiteral("tongCT12")),
                    t15 = xmlValue(xml, QStringLiteral("TongCongCT16"), QStringLiteral("tongCT15"));
        const QList<QList<Money>> fileRows = xmlRows(xml, QStringLiteral("CTietDoanhThu"),
                                                     {QStringLiteral("ct11"), QStringLiteral("ct12_soThue"), QStringLiteral("ct13"),
                                                      QStringLiteral("ct14"), QStringLiteral("ct15_soThue")});
        Identity rows{BookTexts::toKhai16()};
        rows.left = t11 + t12 + t15;
        for (const QList<Money>& r : fileRows)
            rows.right += r[0] + r[1] + r[4];
        out << rows;
        Identity due{BookTexts::toKhai18()};
        due.left = xmlValue(xml, QStringLiteral("SoThueConPhaiNopCT18"), QStringLiteral("soThueGTGT_ct12")) +
                   xmlValue(xml, QStringLiteral("SoThueConPhaiNopCT18"), QStringLiteral("soThueTNCN_ct15"));
        due.right = t12 + t15 - xmlValue(xml, QStringLiteral("SoThueMienCT17"), QStringLiteral("soThueDuocMienCT12")) -
                    xmlValue(xml, QStringLiteral("SoThueMienCT17"), QStringLiteral("soThueDuocMienCT15"));
        out << due;
        Identity books{BookTexts::toKhai11()};
        books.left = t11;
        books.right = money(sold, range + QVariantList{rules::saleInvoice});
        out << books;
        // The file against the printed form, column by column: each total, and each row that differs.
        rpt::Report report;
        declaration2026::fillDeclaration(data_, report, q);
        const rpt::Dataset* form = report.dataset(QStringLiteral("frxA"));
        QList<QPair<QString, QList<Money>>> formRows;
        for (const QVariantList& r : form->rows)
            if (r[form->column(QStringLiteral("Dong"))].toInt() == 1) {
                QList<Money> values;
                for (const char* c : {"CT11", "CT12", "CT13", "CT14", "CT15"})
                    values << Money::of(r[form->column(QLatin1String(c))]);
                formRows.append({r[form->column(QStringLiteral("STT"))].toString(), values});
            }
        const QStringList codes{QStringLiteral("[11]"), QStringLiteral("[12]"), QStringLiteral("[13]"), QStringLiteral("[14]"), QStringLiteral("[15]")};
        if (fileRows.size() != formRows.size())
            out << Identity{BookTexts::fileXmlSoDong(), Money::dong(fileRows.size()), Money::dong(formRows.size())};
        for (int r = 0; r < std::min(fileRows.size(), formRows.size()); ++r)
            for (int c = 0; c < codes.size(); ++c)
                if (fileRows[r].value(c) != formRows[r].second.value(c))
                    out << Identity{BookTexts::fileXmlDong().arg(formRows[r].first, codes[c]), fileRows[r].value(c), formRows[r].second.value(c)};
        const struct {
            const char* parent;
            const char* element;
            const char* variable;
            const char* code;
        } totals[] = {{"TongCongCT16", "tongCT11", "T11", "[16] [11]"},          {"TongCongCT16", "tongCT12", "T12", "[16] [12]"},
                      {"TongCongCT16", "tongCT13", "T13", "[16] [13]"},          {"TongCongCT16", "tongCT14", "T14", "[16] [14]"},
                      {"TongCongCT16", "tongCT15", "T15", "[16] [15]"},          {"SoThueMienCT17", "soThueDuocMienCT12", "M12", "[17] [12]"},
                      {"SoThueMienCT17", "soThueDuocMienCT15", "M15", "[17] [15]"}, {"SoThueConPhaiNopCT18", "soThueGTGT_ct12", "C12", "[18] [12]"},
                      {"SoThueConPhaiNopCT18", "soThueTNCN_ct15", "C15", "[18] [15]"}, {"CTieuTKhaiChinh", "soTienTruKyTiep", "TRUTIEP", "soTienTruKyTiep"}};
        for (const auto& t : totals)
            out << Identity{BookTexts::fileXmlCot().arg(QLatin1String(t.code)), xmlValue(xml, QLatin1String(t.parent), QLatin1String(t.element)),
                            Money::of(*report.variable(QLatin1String(t.variable)))};
        return out;
    }
    // The form until 2025 (the 2026 one above computes its own).
    const DeclarationValues declared = BookFigures::declaration(figures.revenueByLine(q));
    {
        Identity i{BookTexts::toKhai32()};
        i.left = declared.DT_GTGT;
        i.right = money(sold, range + QVariantList{rules::saleInvoice});
        out << i;
    }
    {
        Identity i{BookTexts::fileXml32()};
        const QByteArray xml = written.isEmpty() ? DeclarationXml(data_).build(q) : written;
        i.left = xmlValue(xml, QStringLiteral("DoanhThuThueGTGT"), QStringLiteral("ct32")) +
                 xmlValue(xml, QStringLiteral("SoThueGTGT"), QStringLiteral("ct32")) + xmlValue(xml, QStringLiteral("SoThueTNCN"), QStringLiteral("ct32"));
        i.right = declared.DT_GTGT + declared.THUE_GTGT + declared.THUE_TNCN;
        out << i;
        // Column by column: each business line's cell of the file against the printed form.
        const struct {
            const char* group;
            const std::array<Money, 4>* values;
            Money total;
        } groups[] = {{"DoanhThuThueGTGT", &declared.dtGtgt, declared.DT_GTGT},
                      {"SoThueGTGT", &declared.thueGtgt, declared.THUE_GTGT},
                      {"DoanhThuThueTNCN", &declared.dtTncn, declared.DT_TNCN},
                      {"SoThueTNCN", &declared.thueTncn, declared.THUE_TNCN}};
        for (const auto& g : groups)
            for (int c = 0; c <= 4; ++c) {
                const QString cell = QStringLiteral("ct%1").arg(28 + c);
                const Money printed = c < 4 ? (*g.values)[c] : g.total;
                const Money file = xmlValue(xml, QLatin1String(g.group), cell);
                if (file != printed || c == 4)
                    out << Identity{BookTexts::fileXmlCot().arg(QStringLiteral("%1 [%2]").arg(QLatin1String(g.group)).arg(28 + c)), file, printed};
            }
    }
    return out;
}

QString Checks::text(const QList<Identity>& all)
{
    QStringList lines;
    for (const Identity& i : all) {
        const QString verdict = !i.skipped.isEmpty() ? BookTexts::chuaKiemTra().arg(i.skipped)
                                : i.holds()          ? BookTexts::dung()
                                                     : BookTexts::lechVa()
                                                  .arg(fmt::amount(i.left - i.right), fmt::amount(i.left), fmt::amount(i.right));
        lines << QStringLiteral("%1: %2").arg(i.name, verdict);
    }
    return lines.join(u'\n');
}

bool Checks::allHold(const QList<Identity>& all)
{
    return std::all_of(all.cbegin(), all.cend(), [](const Identity& i) { return i.holds(); });
}
