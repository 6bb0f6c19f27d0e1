/*
 * Writes and reads returns against a sale's issue or a purchase's receipt. create finds the
 * original's header through original, reads its lines together with what earlier returns already
 * took back, and spreads each requested quantity over the matching lines in order. It values each
 * piece and only then numbers the return and inserts its header and items, all inside one
 * transaction. originalLines reads the same lines for the window, list and listSql give a period's
 * returns, and fill loads the printed slip by return number. saleSide and purchaseSide hold the
 * statements, so both kinds share one path and differ mostly in which statement runs and how stock
 * is valued.
 */
#include "Returns.h"
#include "TillLocks.h"
#include "Rules.h"

#include "ClosedPeriods.h"
#include "DocumentRules.h"
#include "DocumentTexts.h"
#include "CommonTexts.h"
#include "Errors.h"
#include "Formats.h"
#include "Products.h"
#include "Report.h"
#include "StockValuation.h"
#include "Tdata.h"
#include "Transaction.h"

#include <cmath>

namespace {

// Where each kind reads its original and writes its number.
struct Side {
    // The series prefix, given both to the till lock and to the next-number call.
    const char* prefix;
    const char* header;  // the original's header and its lines, with what already came back
    const char* lines;
};

// create and originalLines read the lines statement by column index, so the order matters. Columns
// 0 and 1 are the line and product ids, 2 to 4 the code, name and unit, 5 the quantity and 6 the
// rate. Columns 7 and 8 are the amount and charge, 9 to 12 the quantity, amount, charge and stock
// value summed over earlier returns of kind 1, and 13 and 14 the catalogue's code and name.
const Side saleSide{
    "TLB-",
    "select DeliveryID, InvoiceNo, InvoiceDate, CustomerID, CustomerName, ID_Kho, TenKHO from TblDelivery\n"
    "where InvoiceNo = :N and InvoiceType = :S",
    // quantity, the revenue, what the customer owes for it (the issue's value, which the
    // header's total and the debt add up), then what came back of each
    "select d.DeliveryItemID, d.ProductID, d.ProductCode, d.ProductName, d.Dvt, d.Qty_Kho, d.Rate, d.TongGT_XuatKho, d.TongGT_XuatKho,\n"
    "  coalesce(b.q, 0), coalesce(b.a, 0), coalesce(b.c, 0), coalesce(b.s, 0), p.ProductCode, p.ProductName\n"
    "from TblDeliveryItem d left join TblProduct p on p.ProductID = d.ProductID left join (select ri.OriginalItemID as id, total(ri.Qty) as q, total(ri.Amount) as a, total(ri.Charged) as c,\n"
    "    total(ri.StockValue) as s from TblReturnItem ri join TblReturn r on r.ReturnID = ri.ReturnID and r.Kind = 1 group by ri.OriginalItemID) b\n"
    "  on b.id = d.DeliveryItemID\n"
    "where d.DeliveryID = :D order by d.DeliveryItemID"};

// The columns are in the same order; here the amount is SubTotal and the charge is GiaTriNhapKho,
// and only returns of kind 2 are summed. The header binds only the number, with no invoice type.
const Side purchaseSide{
    "TLM-",
    "select PurchaseID, PONo, PurchaseDate, SupplierID, SupplierName, ID_Kho, TenKHO from TblPurchase\n"
    "where PONo = :N",
    "select it.PurchaseItemID, it.ProductID, it.ProductCode, it.ProductName, it.UnitName, it.Qty_NhapKHo, it.Rate, it.SubTotal,\n"
    "  it.GiaTriNhapKho, coalesce(b.q, 0), coalesce(b.a, 0), coalesce(b.c, 0), coalesce(b.s, 0), p.ProductCode, p.ProductName\n"
    "from TblPurchaseItem it left join TblProduct p on p.ProductID = it.ProductID left join (select ri.OriginalItemID as id, total(ri.Qty) as q, total(ri.Amount) as a, total(ri.Charged) as c,\n"
    "    total(ri.StockValue) as s from TblReturnItem ri join TblReturn r on r.ReturnID = ri.ReturnID and r.Kind = 2 group by ri.OriginalItemID) b\n"
    "  on b.id = it.PurchaseItemID\n"
    "where it.PurchaseID = :D order by it.PurchaseItemID"};

// One line of the original as the lines statement reads it, with running totals of what came back.
// create adds each new piece to these totals in memory.
struct Original {
    int id = 0, productId = 0;
    QString code, name, unit;
    double quantity = 0, rate = 0;
    Money amount, charged;  // the line's revenue (a sale) or amount (a purchase), and what was charged (its stock value)
    double returned = 0;
    Money amountBack, chargedBack, stockBack;
    QString catalogueCode, catalogueName;  // the product as the catalogue names it now
};

// A share of a line's whole: the rest of it when the last of the line comes back, so the
// returns of a line add up to the line to the đồng.
Money share(Money whole, Money already, double quantity, double of, bool last)
{
    // With 1000 over 3 units returned one at a time, the first two pieces each take the rounded
    // third, and the last takes 1000 minus what they took, so the three add to exactly 1000.
    return last ? whole - already : Money::round(whole.toDouble() * quantity / of);
}

// Matching ignores surrounding spaces and case, so " abc " matches "ABC".
QString folded(const QString& s) { return s.trimmed().toCaseFolded(); }

}  // namespace

QString Returns::create(Kind kind, const QString& originalNo, const QDate& day, const QList<Line>& lines, const QString& reason,
                        const QDate& today)
{
    const Side& side = kind == Kind::Sale ? saleSide : purchaseSide;
    // These checks need no data, so they run before the transaction opens.
    if (!day.isValid())
        throw Refusal(DocumentTexts::hayNhapNgay());
    if (lines.isEmpty())
        throw Refusal(DocumentTexts::traLaiChuaCoHang());
    // Everything from here up to t.commit() runs in this transaction; a refusal thrown on the way
    // leaves it uncommitted.
    Transaction t(data_);
    // original throws when no header matches and returns the query already on its row, so its
    // values are read directly: 0 is the id, 2 the date and 5 the warehouse.
    Query head = original(kind, originalNo);
    const int originalId = head.value(0).toInt(), kho = head.value(5).toInt();
    const QDate originalDay = fmt::dateFromDb(head.value(2));
    // A return dated on the original's own day is allowed; only an earlier day is refused.
    if (day < originalDay)
        throw Refusal(DocumentTexts::traLaiTruocNgay().arg(fmt::date(originalDay)));
    // The closed-period check uses the return's day, not the original's.
    if (ClosedPeriods(data_).isClosed(day))
        throw ClosedQuarter(DocumentTexts::traLaiQuyDaKhoa());

    QList<Original> original;
    Query q = data_.query(QLatin1String(side.lines), {originalId});
    while (q.next())
        original.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString(),
                         q.value(5).toDouble(), q.value(6).toDouble(), Money::of(q.value(7)), Money::of(q.value(8)), q.value(9).toDouble(),
                         Money::of(q.value(10)), Money::of(q.value(11)), Money::of(q.value(12)), q.value(13).toString(), q.value(14).toString()});

    // A sold product comes back at the cost it left with: its warehouse's average cost of the
    // quarter it was sold in, as the closing valued the issue line.
    const Period sold = Period::quarterOf(originalDay);
    // Values the whole original line, its full quantity times the warehouse's average cost in the
    // quarter of sale; each returned piece then takes its share of that through share. A product
    // that Products::isGoods rejects is valued at zero. The costing query runs once for every
    // piece taken.
    auto issueValue = [&](const Original& l) {
        const bool goods = data_.scalar(QStringLiteral("select count(*) from TblProduct p where p.ProductID = :P and %1").arg(Products::isGoods()),
                                        {l.productId})
                               .toInt() > 0;
        if (kind != Kind::Sale || !goods)
            return Money();
        const QString rows = stock::movements(QStringLiteral("and ID_Kho = :K1 and ProductID = :P1"), QStringLiteral("and h.ID_Kho = :K2 and h.ProductID = :P2"),
                                              QStringLiteral("and i.ID_Kho = :K3 and d.ProductID = :P3"));
        // The values follow the composed statement's placeholders. They are the quarter and year,
        // then the warehouse and product for each of the three filters, with the quarter's first
        // and last days after each of the first two pairs.
        const double cost = data_.scalar(QStringLiteral("select v.gia from (%1) v")
                                             .arg(stock::valued(rows, QStringLiteral("ID_Kho, ProductID"), QStringLiteral("g.name"), QStringLiteral("g.unit"))),
                                         {sold.quarterNumber(), sold.yearNumber(), kho, l.productId, sold.d1(), sold.d2(), kho, l.productId, sold.d1(),
                                          sold.d2(), kho, l.productId})
                                  .toDouble();
        return Money::round(l.quantity * cost);
    };

    // One piece of the return: the original line it draws on, plus the quantity and values it
    // takes. The pointers into original stay valid because that list is not resized after it is
    // filled.
    struct Out {
        const Original* from;
        double quantity;
        Money amount, charged, stock;
    };
    QList<Out> out;
    for (const Line& wanted : lines) {
        // NaN fails the first test and infinity the second, so both are refused along with zero
        // and negative quantities.
        if (!(wanted.quantity > 0) || !std::isfinite(wanted.quantity))
            throw Refusal(DocumentTexts::soLuongTraLai().arg(wanted.product));
        double left = wanted.quantity;
        bool known = false;
        Money valueGiven;
        // One request may be spread over several lines of the same product, taken in line id order
        // until it is met. For example, 5 wanted against two lines with 2 open each takes 2 and 2,
        // and is then refused with 4 as the most that can come back.
        for (Original& l : original) {
            // By the code or name on the original, or as the catalogue names the product now.
            const QString w = folded(wanted.product);
            // A blank product matches no line, so it ends as unknown.
            if (w.isEmpty() || (w != folded(l.code) && w != folded(l.name) && w != folded(l.catalogueCode) && w != folded(l.catalogueName)))
                continue;
            // known is set before the open check, so a fully returned line brings the
            // over-quantity refusal rather than the unknown-product one.
            known = true;
            const double open = l.quantity - l.returned;
            const double take = std::min(left, open);
            if (take <= 1e-9)
                continue;
            // The piece is the line's last when it closes what is open, to within 1e-9; share then
            // gives it the remainder.
            const bool last = std::abs(open - take) < 1e-9;
            // A sale's line gives its revenue and charge; a purchase's goods leave at their stock value.
            const Money stockWhole = kind == Kind::Sale ? issueValue(l) : l.charged;
            Out o{&l, take, share(l.amount, l.amountBack, take, l.quantity, last), share(l.charged, l.chargedBack, take, l.quantity, last),
                  share(stockWhole, l.stockBack, take, l.quantity, last)};
            // When the supplier's adjusting invoice gives a value, that value replaces both the
            // charge and the stock, split over the lines this request draws on. The piece that
            // meets the request takes what is left of the given value.
            if (wanted.value && kind == Kind::Purchase) {
                o.charged = o.stock = share(*wanted.value, valueGiven, take, wanted.quantity, left - take <= 1e-9);
                valueGiven += o.charged;
            }
            // Because the line is updated in memory, a later request for the same product in this
            // call sees only what remains open.
            l.returned += take;
            l.amountBack += o.amount;
            l.chargedBack += o.charged;
            l.stockBack += o.stock;
            out << o;
            left -= take;
            if (left <= 1e-9)
                break;
        }
        if (!known)
            throw Refusal(DocumentTexts::khongCoHangTrenPhieu().arg(wanted.product, originalNo.trimmed()));
        if (left > 1e-9)
            throw Refusal(DocumentTexts::traLaiQuaSo().arg(wanted.product, fmt::number(wanted.quantity - left)));
    }

    // The series is locked before the newest number is read, so the new number follows the last
    // return of this kind seen under the lock.
    tills::lockSeries(data_, QLatin1String(side.prefix));
    Query newest = data_.query(QStringLiteral("select ReturnNo from TblReturn where ReturnID = (select max(ReturnID) from TblReturn where Kind = :K)"),
                               {int(kind)});
    // When no return of this kind exists yet, nextNumber gets an empty QVariant.
    const QString number = docs::nextNumber(QLatin1String(side.prefix), newest.next() ? newest.value(0) : QVariant(), 1, today);
    // Total is the sum of the pieces' charges and StockTotal the sum of their stock values.
    Money total, stockTotal;
    for (const Out& o : out) {
        total += o.charged;
        stockTotal += o.stock;
    }
    // ReturnDate is stored at midnight of day, and the party's and warehouse's names are copied
    // from the original's header.
    const int id = data_.query(QStringLiteral("insert into TblReturn (Kind, ReturnNo, ReturnDate, OriginalID, OriginalNo, PartyID, PartyName, ID_Kho, "
                                              "TenKho, Total, StockTotal, Reason) values (:K, :N, :D, :O, :ON, :P, :PN, :W, :WN, :T, :S, :R)"),
                               {int(kind), number, QDateTime(day, QTime(0, 0)), originalId, head.value(1), head.value(3), head.value(4), kho,
                                head.value(6), total.toVariant(), stockTotal.toVariant(), reason.trimmed()})
                         .lastInsertId()
                         .toInt();
    for (const Out& o : out) {
        // Each item keeps the code, name, unit and rate as the original wrote them, and a purchase
        // stores 0 as Amount.
        data_.exec(QStringLiteral("insert into TblReturnItem (ReturnID, OriginalItemID, ProductID, ProductCode, ProductName, Dvt, Qty, Rate, Amount, "
                                  "Charged, StockValue) values (:R, :O, :P, :C, :N, :U, :Q, :RT, :A, :CH, :S)"),
                   {id, o.from->id, o.from->productId, o.from->code, o.from->name, o.from->unit, o.quantity, o.from->rate,
                    kind == Kind::Sale ? o.amount.toVariant() : QVariant(0), o.charged.toVariant(), o.stock.toVariant()});
        // Only a sale's delivery line has its Qty_Return raised.
        if (kind == Kind::Sale)
            data_.exec(QStringLiteral("update TblDeliveryItem set Qty_Return = coalesce(Qty_Return, 0) + :Q where DeliveryItemID = :I"),
                       {o.quantity, o.from->id});
    }
    t.commit();
    // The change is announced only after the commit has run.
    data_.changes().notify(QStringLiteral("TblReturn"));
    return number;
}

Query Returns::original(Kind kind, const QString& originalNo)
{
    // The number is trimmed, and a sale also binds rules::saleInvoice to :S so only headers of
    // that invoice type are found.
    QVariantList find{originalNo.trimmed()};
    if (kind == Kind::Sale)
        find << rules::saleInvoice;
    Query head = data_.query(QLatin1String((kind == Kind::Sale ? saleSide : purchaseSide).header), find);
    if (!head.next())
        throw Refusal((kind == Kind::Sale ? DocumentTexts::khongCoPhieuXuat() : DocumentTexts::khongCoPhieuNhap()).arg(originalNo.trimmed()));
    return head;
}

QList<Returns::OriginalLine> Returns::originalLines(Kind kind, const QString& originalNo)
{
    const Side& side = kind == Kind::Sale ? saleSide : purchaseSide;
    Query head = original(kind, originalNo);
    // head.value(0) is the original's id, bound to :D.
    Query q = data_.query(QLatin1String(side.lines), {head.value(0)});
    QList<OriginalLine> out;
    // Where the original line has no code or name, the catalogue's is shown instead; create
    // matches either form, so either can be typed.
    while (q.next())
        out.append({q.value(2).toString().isEmpty() ? q.value(13).toString() : q.value(2).toString(),
                    q.value(3).toString().isEmpty() ? q.value(14).toString() : q.value(3).toString(), q.value(4).toString(), q.value(5).toDouble(),
                    q.value(9).toDouble()});
    return out;
}

QString Returns::listSql()
{
    // The Loai label is embedded as a literal, with Kind 1 getting one text and every other kind
    // the other. Kind itself is kept as the last column.
    return QStringLiteral("select ReturnNo, ReturnDate, case Kind when 1 then %1 else %2 end as Loai, OriginalNo, PartyName, TenKho, Total,\n"
                          "  StockTotal, Kind from TblReturn\n"
                          "where ReturnDate between :d1 and :d2 order by ReturnDate, ReturnID")
        .arg(Query::literal(CommonTexts::hangBanBiTraLai()), Query::literal(CommonTexts::traLaiNguoiBan()));
}

Query Returns::list(const Period& period) { return data_.query(listSql(), listParams(period)); }

void Returns::fill(rpt::Report& report, const QString& returnNo)
{
    // NgayGoc takes the original's date from whichever table the return's Kind points to.
    Query head = data_.query(QStringLiteral("select r.*, case r.Kind when 1 then o.InvoiceDate else p.PurchaseDate end as NgayGoc\n"
                                            "from TblReturn r left join TblDelivery o on r.Kind = 1 and o.DeliveryID = r.OriginalID\n"
                                            "  left join TblPurchase p on r.Kind = 2 and p.PurchaseID = r.OriginalID\n"
                                            "where r.ReturnNo = :N"),
                             {returnNo.trimmed()});
    rpt::Dataset header = docs::headerDataset(QStringLiteral("frxDB"), head, DocumentTexts::khongCoPhieuTraLai().arg(returnNo.trimmed()));
    // Kind and ReturnID are read from the first header row; Kind chooses the title, party label
    // and value column label set below.
    const bool sale = header.rows.first()[header.column(QStringLiteral("Kind"))].toInt() == int(Kind::Sale);
    const int id = header.rows.first()[header.column(QStringLiteral("ReturnID"))].toInt();
    report.loadTemplate(QStringLiteral("PhieuTraLai.krp"));
    report.addSettings(data_);
    report.addDataset(std::move(header));
    // Items come in the order they were inserted.
    Query items = data_.query(QStringLiteral("select * from TblReturnItem where ReturnID = :R order by ReturnItemID"), {id});
    report.addDataset(QStringLiteral("frxDB_Items"), items);
    report.setVariable(QStringLiteral("TIEUDE"), sale ? DocumentTexts::phieuNhapHangBanTraLai() : DocumentTexts::phieuXuatTraLaiHangMua());
    report.setVariable(QStringLiteral("DOITAC"), sale ? DocumentTexts::khachHangTraLai() : DocumentTexts::nhaCungCapTraLai());
    report.setVariable(QStringLiteral("COT_GIATRI"), sale ? DocumentTexts::giaTriHangVeKho() : DocumentTexts::giaTriHangXuatTra());
    report.setFileTitle(QStringLiteral("PhieuTraLai_") + returnNo.trimmed());
    report.setTitle(CommonTexts::tieuDePhieuTraLai().arg(returnNo.trimmed()));
}
