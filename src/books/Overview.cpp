#include "Overview.h"

#include "Rules.h"
#include "Tdata.h"

namespace {
// The rows of the revenue books: issues booked as revenue and their returns.
const char* const sold = "from qryChiTietDoanhThu d where (d.InvoiceDate between :d1 and :d2) and d.GhiNhanDoanhThu = 1 "
                         "and d.InvoiceType = :S";
}  // namespace

std::array<Money, 12> Overview::revenueByMonth(int year)
{
    std::array<Money, 12> months{};
    const Period y = Period::year(year);
    // Rounded per month and business line, as the book of each month rounds its lines.
    Query q = data_.query(QStringLiteral("select cast(strftime('%m', d.InvoiceDate) as integer), total(d.TongGT_XuatKho) ") +
                              QLatin1String(sold) + QStringLiteral(" group by 1, d.MaDMNN"),
                          {y.d1(), y.d2(), rules::saleInvoice});
    while (q.next())
        if (const int m = q.value(0).toInt(); m >= 1 && m <= 12)
            months[m - 1] += Money::roundHalfEven(q.value(1).toDouble());
    return months;
}

QList<Overview::Share> Overview::revenueByWarehouse(const Period& period)
{
    // Each warehouse's lines rounded as its book rounds them, then added; named as the
    // catalogue names it now.
    Query q = data_.query(QStringLiteral("select d.ID_Kho, coalesce((select w.TenKho from TblDMKho w where w.ID_Kho = d.ID_Kho), max(d.TenKho)), "
                                         "total(d.TongGT_XuatKho) ") +
                              QLatin1String(sold) + QStringLiteral(" group by d.ID_Kho, d.MaDMNN"),
                          {period.d1(), period.d2(), rules::saleInvoice});
    QList<int> ids;
    QList<Share> out;
    while (q.next()) {
        const int id = q.value(0).toInt();
        qsizetype i = ids.indexOf(id);
        if (i < 0) {
            ids << id;
            out.append({q.value(1).toString(), Money()});
            i = out.size() - 1;
        }
        out[i].revenue += Money::roundHalfEven(q.value(2).toDouble());
    }
    std::stable_sort(out.begin(), out.end(), [](const Share& a, const Share& b) { return a.revenue > b.revenue; });
    return out;
}

QList<Overview::Share> Overview::topProducts(const Period& period, int count)
{
    QList<Share> out;
    Query q = data_.query(QStringLiteral("select max(d.ProductName), total(d.TongGT_XuatKho) as t ") + QLatin1String(sold) +
                              QStringLiteral(" group by d.ProductID order by t desc limit :N"),
                          {period.d1(), period.d2(), rules::saleInvoice, count});
    while (q.next())
        out.append({q.value(0).toString(), Money::round(q.value(1).toDouble())});
    return out;
}
