#include "DeliveryDocument.h"
#include "TillLocks.h"
#include "CommonTexts.h"
#include "Rules.h"

#include "AmountInWords.h"
#include "DocumentRules.h"
#include "DocumentTexts.h"
#include "Formats.h"
#include "Money.h"
#include "Report.h"
#include "ReportTemplate.h"
#include <QSizeF>
#include "Tdata.h"
#include "Transaction.h"

namespace {
const docs::Tables tables{"TblDelivery", "DeliveryID", "InvoiceNo", "TblDeliveryItem", "DeliveryItemID", &CommonTexts::phieuXuat,
                          QStringLiteral("InvoiceType = %1").arg(rules::saleInvoice)};
}  // namespace

QString DeliveryDocument::nextNumber(const QDate& today)
{
    tills::lockSeries(data_, QStringLiteral("XKH"));
    Query q = data_.query(
        QStringLiteral("select  *   from TblDelivery\nwhere  DeliveryID in (select max(DeliveryID) from TblDelivery where InvoiceType = :S )"),
        {rules::saleInvoice});
    return docs::nextNumber(QStringLiteral("XKH-"), q.next() ? q.value(QStringLiteral("InvoiceNo")) : QVariant(),
                            data_.settings().value(QStringLiteral("StartInvoice")), today);
}

int DeliveryDocument::create(const QDate& today)
{
    // The number is read and taken in one write transaction: two programs never get the same.
    Transaction t(data_);
    const int id = data_
                       .query(QStringLiteral("insert into TblDelivery (InvoiceNo, InvoiceDate, InvoiceType, ID_Kho, TenKHO) values "
                                             "(:N, :D, 1, 1, (select TenKho from TblDMKho where ID_Kho = 1))"),
                              {nextNumber(today), today})
                       .lastInsertId()
                       .toInt();
    t.commit();
    return id;
}

void DeliveryDocument::addProduct(int deliveryId, int productId, double qty, double qtyOut, double price, double value,
                                  const QString& unit)
{
    docs::checkLineFigures(std::max(qty, qtyOut), price, std::max(value, price * qty));
    // A line's amounts are whole đồng from the moment it is made.
    const Money amount = Money::round(price * qty), stockValue = Money::round(value);
    Transaction t(data_);
    docs::requireHeader(data_, tables, deliveryId);
    Query p = data_.query(QStringLiteral("select * from TblProduct\nwhere ProductID = :P"), {productId});
    if (!p.next())
        throw Refusal(DocumentTexts::khongTimThay());
    // The same product at the same price joins its line; at another price it is a line of its own.
    Query line = data_.query(QStringLiteral("select * from TblDeliveryItem\nwhere ProductID = :P and DeliveryID = :Pr and Rate = :R"),
                             {productId, deliveryId, price});
    if (!line.next()) {
        data_.exec(QStringLiteral("insert into TblDeliveryItem (DeliveryID, ProductID, ProductName, ProductCode, Qty_Invoice, Rate, "
                                  "SubTotal, Dvt, Qty_Kho, TongGT_XuatKho) values (:D, :P, :N, :C, :Q, :R, :S, :U, :QK, :V)"),
                   {deliveryId, productId, p.value(QStringLiteral("ProductName")), p.value(QStringLiteral("ProductCode")), qty, price,
                    amount.toVariant(), unit, qtyOut, stockValue.toVariant()});
    } else {
        // Quantities and value add up; the amount stays quantity × price.
        const double merged = line.value(QStringLiteral("Qty_Invoice")).toDouble() + qty;
        data_.exec(QStringLiteral("update TblDeliveryItem set SubTotal = :S, Qty_Invoice = :Q, "
                                  "Qty_Kho = Qty_Kho + :QK, TongGT_XuatKho = TongGT_XuatKho + :V where DeliveryItemID = :I"),
                   {Money::round(line.value(QStringLiteral("Rate")).toDouble() * merged).toVariant(), merged, qtyOut, stockValue.toVariant(),
                    line.value(QStringLiteral("DeliveryItemID"))});
    }
    refreshTotals(deliveryId);
    t.commit();
}

void DeliveryDocument::updateLine(int lineId, const QString& unit, double qty, double qtyOut, double rate, std::optional<double> typedValue)
{
    const double value = Money::round(typedValue.value_or(rate * qtyOut)).toDouble();
    docs::checkLineFigures(std::max(qty, qtyOut), rate, value);
    Transaction t(data_);
    const int deliveryId = docs::headerOfLine(data_, tables, lineId);
    docs::requireHeader(data_, tables, deliveryId);
    data_.exec(QStringLiteral("update TblDeliveryItem set Dvt = :U, Qty_Invoice = :Q, Qty_Kho = :QK, Rate = :R, TongGT_XuatKho = :V "
                              "where DeliveryItemID = :I"),
               {unit, qty, qtyOut, rate, value, lineId});
    refreshTotals(deliveryId);
    t.commit();
}

void DeliveryDocument::deleteLine(int lineId)
{
    docs::deleteLine(data_, tables, lineId, [this](int id) { refreshTotals(id); });
}

void DeliveryDocument::refreshTotals(int deliveryId)
{
    Query sums = data_.query(QStringLiteral("select total(Qty_Kho) as QtyTotal, total(TongGT_XuatKho) as NetTotal  from TblDeliveryItem\n"
                                            "where DeliveryID = :D "),
                             {deliveryId});
    sums.next();
    const double net = sums.value(1).toDouble();
    data_.exec(QStringLiteral("update TblDelivery set QtyTotal = :Q, SubTotal = :T, Tong_Chu = :W where DeliveryID = :ID"),
               {qlonglong(fmt::roundHalfEven(sums.value(0).toDouble())), net,
                net == 0 ? QString() : SoThanhChu(fmt::roundHalfEven(net)), deliveryId});
}

docs::LineSnapshot DeliveryDocument::snapshot(int deliveryId) { return docs::snapshotLines(data_, tables, deliveryId); }

void DeliveryDocument::restore(int deliveryId, const docs::LineSnapshot& lines)
{
    docs::restore(data_, tables, deliveryId, lines, [this](int id) { refreshTotals(id); });
}

double DeliveryDocument::total(int deliveryId)
{
    return data_.scalar(QStringLiteral("select total(TongGT_XuatKho) from TblDeliveryItem\nwhere DeliveryID = :ID"), {deliveryId}).toDouble();
}

int DeliveryDocument::lineCount(int deliveryId)
{
    return data_.scalar(QStringLiteral("select count(*) from TblDeliveryItem where DeliveryID = :ID"), {deliveryId}).toInt();
}

Query DeliveryDocument::lines(int deliveryId)
{
    return data_.query(QStringLiteral("select * from TblDeliveryItem\nwhere DeliveryID = :D\norder by  DeliveryItemID"), {deliveryId});
}

QSqlRecord DeliveryDocument::header(int deliveryId)
{
    Query q = data_.query(QStringLiteral("select * from TblDelivery where DeliveryID = :I"), {deliveryId});
    return q.next() ? q.record() : QSqlRecord();
}

void DeliveryDocument::checkEditable(const QDate& date) { docs::checkEditable(data_, date); }

void DeliveryDocument::check(int deliveryId, const DeliveryHeader& h, bool editing)
{
    if (h.customer.trimmed().isEmpty() || h.number.trimmed().isEmpty())
        throw Refusal(DocumentTexts::tenKhachHangKhong());
    docs::checkSaveDate(data_, h.date, editing);
    if (data_.query(QStringLiteral("select * from TblDelivery\nwhere DeliveryID <> :ID and InvoiceNo = :O"), {deliveryId, h.number.trimmed()}).next())
        throw Refusal(duplicateNumber(), QStringLiteral("InvoiceNo"));
}

void DeliveryDocument::save(int deliveryId, const DeliveryHeader& h, bool editing)
{
    Transaction t(data_);
    check(deliveryId, h, editing);
    docs::requireHeader(data_, tables, deliveryId);
    data_.exec(QStringLiteral("update TblDelivery set CustomerName = :C, CustomerAddress = :A, CustomerID = :CI, EmployeeID = 0, "
                              "Masothue = :M, InvoiceDate = :D, InvoiceNo = :N, ID_Kho = :K, TenKHO = :TK, LyDoXuat = :L, "
                              "GhiNhanDoanhThu = :G, SOCT_GOC = :SG where DeliveryID = :ID"),
               {h.customer.trimmed(), h.address, h.customerId, h.taxCode, h.date, h.number.trimmed(), h.khoId, h.khoName, h.reason,
                h.revenue, h.sourceDocuments, deliveryId});
    refreshTotals(deliveryId);
    t.commit();
}

void DeliveryDocument::cancelNew(int deliveryId)
{
    Transaction t(data_);
    data_.exec(QStringLiteral("Delete from TblDeliveryItem\nwhere DeliveryID = :ID "), {deliveryId});
    data_.exec(QStringLiteral("Delete from TblDelivery\nwhere DeliveryID = :ID "), {deliveryId});
    data_.exec(QStringLiteral("Delete from TblPayment\nwhere IDNo = :ID "), {deliveryId});
    t.commit();
}

void DeliveryDocument::remove(int deliveryId, const QDate& date)
{
    Transaction t(data_);
    docs::checkDeletable(data_, date);
    docs::refuseWithReturns(data_, 1, deliveryId);
    data_.exec(QStringLiteral("Delete from TblDeliveryItem\nwhere DeliveryID = :ID "), {deliveryId});
    data_.exec(QStringLiteral("delete from TblDelivery where DeliveryID = :ID"), {deliveryId});
    t.commit();
}

int DeliveryDocument::idOfNumber(const QString& invoiceNo) { return docs::idOfNumber(data_, tables, invoiceNo); }

void DeliveryDocument::fillTillReceipt(rpt::Report& report, int id, int widthMm)
{
    if (widthMm != 80 && widthMm != 58)
        throw Refusal(DocumentTexts::khoGiayCuon().arg(widthMm));
    const QString number = fillSale(report, id, QStringLiteral("PhieuTinhTien.krp"));
    rpt::Template t = report.templ();
    // The template's roll, this wide; 58 mm paper prints on about 48 mm: narrower margins, the
    // same lines wrapped.
    t.pageSize = QPageSize(QSizeF(widthMm, t.pageSize.size(QPageSize::Millimeter).height()), QPageSize::Millimeter, QStringLiteral("Custom"),
                           QPageSize::ExactMatch);
    if (widthMm == 58)
        t.marginsMm = QMarginsF(2, 3, 2, 3);
    report.setTemplate(std::move(t));
    // The business's lines from the settings as every form has them (a wrong tax code left off),
    // without the separators of the parts left empty.
    const rpt::Dataset* settings = report.dataset(QStringLiteral("frxDB_Settings"));
    const auto setting = [settings](const char* column) {
        return settings->rows.value(0).value(settings->column(QLatin1String(column))).toString().trimmed();
    };
    QStringList address;
    for (const char* part : {"Address", "Phuong", "Quan_Huyen", "City"})
        if (const QString p = setting(part); !p.isEmpty())
            address << p;
    if (const QString phone = setting("TelephoneOffice"); !phone.isEmpty())
        address << DocumentTexts::dienThoaiNgan().arg(phone);
    report.setVariable(QStringLiteral("DiaChi"), address.join(QStringLiteral(", ")).toHtmlEscaped());
    const QString mst = setting("MaSoThue");
    report.setVariable(QStringLiteral("MST"), mst.isEmpty() ? QString() : DocumentTexts::mstNgan().arg(mst));
    report.setFileTitle(QStringLiteral("PhieuTinhTien_") + number);
    report.setTitle(DocumentTexts::phieuTinhTien().arg(number));
}

QString DeliveryDocument::fillSale(rpt::Report& report, int id, const QString& templateName)
{
    Query h = data_.query(QStringLiteral("select * from TblDelivery where DeliveryID = :I"), {id});
    rpt::Dataset head = docs::headerDataset(QStringLiteral("frxDB_Delivery"), h, DocumentTexts::phieuXuatNay());
    // The template first: the lines keep the columns it prints.
    report.loadTemplate(templateName);
    const QString number = head.rows.value(0).value(head.column(QStringLiteral("InvoiceNo"))).toString();
    report.addSettings(data_);
    report.addDataset(std::move(head));
    Query items = lines(id);
    report.addDataset(QStringLiteral("frxDB_Items"), items);
    return number;
}

void DeliveryDocument::fillIssue(rpt::Report& report, int id)
{
    const QString number = fillSale(report, id, QStringLiteral("PhieuXK.krp"));
    report.setFileTitle(QStringLiteral("PhieuXuatKho_") + number);
    report.setTitle(CommonTexts::tieuDePhieuXuat().arg(number));
}
