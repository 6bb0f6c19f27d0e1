#include "EInvoice.h"

#include <QMap>

#include "DocumentTexts.h"
#include "Errors.h"
#include "Reasons.h"
#include "Formats.h"
#include "TaxCode.h"
#include "Zip.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>

namespace einvoice {

namespace {
constexpr int maxDepth = 32;

double number(const QString& text, const QString& tag)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        throw Refusal(DocumentTexts::hoaDonGhi().arg(t.left(40), tag));
    return v;
}

// The texts of the elements the program reads, by their path below HDon.
struct Reader {
    QXmlStreamReader xml;
    QStringList path;
    QString joined;  // the path as "HDon/DLHDon/…", kept as it changes rather than joined per element
    Invoice inv;
    Line* line = nullptr;
    QString currencyRate;
    QString version;  // PBan: 2.x is the layout of Circular 78/2021

    void text(const QString& value)
    {
        const QString& p = joined;
        const QString tag = path.last();
        if (p.startsWith(QLatin1String("HDon/DLHDon/TTChung/"))) {
            if (tag == QLatin1String("THDon"))
                inv.title = value;
            else if (tag == QLatin1String("PBan"))
                version = value.trimmed();
            else if (tag == QLatin1String("TCHDon"))
                inv.related.kind = int(number(value, tag));
            else if (tag == QLatin1String("TCDChinh"))
                inv.adjust = int(number(value, tag));
            else if (tag == QLatin1String("KHMSHDCLQuan"))
                inv.related.form = value.trimmed();
            else if (tag == QLatin1String("KHHDCLQuan"))
                inv.related.series = value.trimmed();
            else if (tag == QLatin1String("SHDCLQuan"))
                inv.related.number = value.trimmed();
            else if (tag == QLatin1String("NLHDCLQuan"))
                inv.related.date = QDate::fromString(value.trimmed().left(10), Qt::ISODate);
            else if (tag == QLatin1String("KHMSHDon"))
                inv.form = value.trimmed();
            else if (tag == QLatin1String("KHHDon"))
                inv.series = value.trimmed();
            else if (tag == QLatin1String("SHDon"))
                inv.number = value.trimmed();
            else if (tag == QLatin1String("NLap")) {
                inv.date = QDate::fromString(value.trimmed().left(10), Qt::ISODate);
                if (!inv.date.isValid())
                    throw Refusal(DocumentTexts::ngayLapHoa().arg(value.trimmed().left(30)));
            } else if (tag == QLatin1String("DVTTe"))
                inv.currency = value.trimmed().toUpper();
            else if (tag == QLatin1String("TGia"))
                currencyRate = value;
        } else if (path.size() == 5 && p.startsWith(QLatin1String("HDon/DLHDon/NDHDon/N"))) {
            if (path[3] != QLatin1String("NBan") && path[3] != QLatin1String("NMua"))
                return;
            Party& party = path[3] == QLatin1String("NBan") ? inv.seller : inv.buyer;
            if (tag == QLatin1String("Ten"))
                party.name = value.trimmed();
            else if (tag == QLatin1String("MST"))
                party.taxCode = value.trimmed();
            else if (tag == QLatin1String("DChi"))
                party.address = value.trimmed();
            else if (tag == QLatin1String("SDThoai"))
                party.phone = value.trimmed();
            else if (tag == QLatin1String("DCTDTu"))
                party.email = value.trimmed();
            else if (tag == QLatin1String("STKNHang"))
                party.account = value.trimmed();
            else if (tag == QLatin1String("TNHang"))
                party.bank = value.trimmed();
        } else if (line && path.size() == 6) {
            if (tag == QLatin1String("TChat"))
                line->kind = int(number(value, tag));
            else if (tag == QLatin1String("STT"))
                line->number = value.trimmed();
            else if (tag == QLatin1String("MHHDVu"))
                line->code = value.trimmed();
            else if (tag == QLatin1String("THHDVu"))
                line->name = value.trimmed();
            else if (tag == QLatin1String("DVTinh"))
                line->unit = value.trimmed();
            else if (tag == QLatin1String("SLuong"))
                line->qty = number(value, tag);
            else if (tag == QLatin1String("DGia"))
                line->price = number(value, tag);
            else if (tag == QLatin1String("ThTien"))
                line->amount = number(value, tag);
            else if (tag == QLatin1String("TSuat"))
                line->vatRate = value.trimmed();
            else if (tag == QLatin1String("TThue"))
                line->vat = number(value, tag);
            else if (tag == QLatin1String("STCKhau"))
                line->ownDiscount = number(value, tag);
            else if (tag == QLatin1String("TCDChinh"))
                line->adjust = int(number(value, tag));
        } else if (path.size() == 7 && p.startsWith(QLatin1String("HDon/DLHDon/NDHDon/TToan/THTTLTSuat/LTSuat/")) && !inv.rateTotals.isEmpty()) {
            RateTotal& r = inv.rateTotals.last();
            if (tag == QLatin1String("TSuat"))
                r.rate = value.trimmed();
            else if (tag == QLatin1String("ThTien"))
                r.net = number(value, tag);
            else if (tag == QLatin1String("TThue"))
                r.vat = number(value, tag);
        } else if (path.size() == 5 && p.startsWith(QLatin1String("HDon/DLHDon/NDHDon/TToan/"))) {
            if (tag == QLatin1String("TgTCThue"))
                inv.beforeVat = number(value, tag);
            else if (tag == QLatin1String("TgTThue"))
                inv.vat = number(value, tag);
            else if (tag == QLatin1String("TTCKTMai"))
                inv.discount = number(value, tag);
            else if (tag == QLatin1String("TgTTTBSo"))
                inv.payable = number(value, tag);
        } else if (p == QLatin1String("HDon/MCCQT")) {
            inv.authorityCode = value.trimmed();
        }
    }

    void run()
    {
        bool sawInvoice = false;
        QStringList envelope;  // the elements around the invoice, when it comes in one
        int invoices = 0;
        QString pending;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                // An invoice has no document type; one here can only be there to expand entities.
                throw Refusal(DocumentTexts::tepCoKhai());
            case QXmlStreamReader::EntityReference:
                throw Refusal(DocumentTexts::tepDungThuc().arg(xml.name()));
            case QXmlStreamReader::StartElement:
                // The invoice alone, or inside the envelope it is often sent in (TDiep/DLieu/HDon).
                if (path.isEmpty()) {
                    const bool invoiceHere = xml.name() == QLatin1String("HDon") &&
                                             (envelope.isEmpty() || envelope == QStringList{QStringLiteral("TDiep"), QStringLiteral("DLieu")});
                    if (!invoiceHere) {
                        if (envelope.isEmpty() && xml.name() != QLatin1String("TDiep"))
                            throw Refusal(DocumentTexts::tepKhongPhaiHoaDonDienTuThe().arg(xml.name()));
                        envelope << xml.name().toString();
                        if (envelope.size() > maxDepth)
                            throw Refusal(DocumentTexts::tepLongQua());
                        break;
                    }
                    if (invoices++ > 0)
                        throw Refusal(DocumentTexts::thongDiepNhieuHoaDon());
                }
                path << xml.name().toString();
                if (path.size() > maxDepth)
                    throw Refusal(DocumentTexts::tepLongQua());
                if (!joined.isEmpty())
                    joined += u'/';
                joined += path.last();
                if (joined == QLatin1String("HDon/DLHDon"))
                    sawInvoice = true;
                if (joined == QLatin1String("HDon/DLHDon/NDHDon/DSHHDVu/HHDVu")) {
                    inv.lines << Line{};
                    line = &inv.lines.last();
                }
                if (joined == QLatin1String("HDon/DLHDon/NDHDon/TToan/THTTLTSuat/LTSuat"))
                    inv.rateTotals << RateTotal{};
                if (path.size() >= 3 && path[1] == QLatin1String("DSCKS") && path[2] == QLatin1String("NBan") &&
                    path.last() == QLatin1String("Signature"))
                    inv.sellerSigned = true;
                pending.clear();
                break;
            case QXmlStreamReader::Characters:
                if (!path.isEmpty())
                    pending += xml.text();
                break;
            case QXmlStreamReader::EndElement:
                if (path.isEmpty()) {
                    if (!envelope.isEmpty())
                        envelope.removeLast();
                    break;
                }
                if (!pending.isEmpty())
                    text(pending);
                pending.clear();
                if (joined == QLatin1String("HDon/DLHDon/NDHDon/DSHHDVu/HHDVu"))
                    line = nullptr;
                path.removeLast();
                joined.truncate(std::max<qsizetype>(0, joined.lastIndexOf(u'/')));
                break;
            default:
                break;
            }
        }
        if (xml.hasError())
            throw Refusal(DocumentTexts::tepXmlHong().arg(xml.lineNumber()).arg(
                xml.error() == QXmlStreamReader::PrematureEndOfDocumentError ? DocumentTexts::xmlCutNgang()
                : xml.error() == QXmlStreamReader::NotWellFormedError      ? DocumentTexts::xmlSaiCuPhap()
                                                                             : DocumentTexts::xmlKhongDocDuoc()));
        if (!sawInvoice)
            throw Refusal(DocumentTexts::tepKhongPhaiHoaDonDienTuKhong());
    }
};

double roundMoney(double v) { return fmt::roundHalfEven(v); }
}  // namespace

Invoice::Key Invoice::key() const
{
    Key k;
    k.taxCode = taxcode::digits(seller.taxCode);
    bool numeric = false;
    const qlonglong f = form.trimmed().toLongLong(&numeric);
    k.form = numeric ? QString::number(f) : form.trimmed().toUpper();
    k.series = series.trimmed().toUpper();
    k.number = number.trimmed();
    while (k.number.size() > 1 && k.number.startsWith(u'0'))
        k.number.remove(0, 1);
    return k;
}

Invoice::Key Invoice::relatedKey() const
{
    Invoice other;
    other.seller = seller;
    other.form = related.form;
    other.series = related.series;
    other.number = related.number;
    return other.key();
}

int Invoice::decrease() const
{
    bool up = false, down = adjust == 2 || payable < 0;
    for (const Line& l : lines) {
        if (l.kind == Line::Note)
            continue;
        if (l.adjust == 2 || (l.kind != Line::Discount && (l.amount < 0 || l.qty < 0)))
            down = true;
        else if (l.adjust == 1)
            up = true;
    }
    return up && down ? -1 : down ? 1 : 0;
}

Invoice Invoice::positive() const
{
    Invoice p = *this;
    for (Line& l : p.lines) {
        l.qty = std::abs(l.qty);
        l.price = std::abs(l.price);
        l.amount = std::abs(l.amount);
        l.ownDiscount = std::abs(l.ownDiscount);
        if (l.vat)
            l.vat = std::abs(*l.vat);
    }
    for (RateTotal& r : p.rateTotals) {
        r.net = std::abs(r.net);
        if (r.vat)
            r.vat = std::abs(*r.vat);
    }
    p.beforeVat = std::abs(beforeVat);
    p.vat = std::abs(vat);
    p.discount = std::abs(discount);
    p.payable = std::abs(payable);
    return p;
}

QString Invoice::reference() const
{
    return DocumentTexts::so().arg(form, series, number);
}

bool isAuthorityRate(const QString& rate)
{
    const QString r = rate.trimmed().toUpper().remove(u' ');
    if (r.isEmpty() || r == QLatin1String("KCT") || r == QLatin1String("KKKNT"))
        return true;
    if (r.startsWith(QLatin1String("KHAC:")))
        return r.endsWith(u'%') && vatFraction(r) > 0;
    static const QStringList rates{QStringLiteral("0%"), QStringLiteral("5%"), QStringLiteral("8%"), QStringLiteral("10%")};
    return rates.contains(r);
}

double vatFraction(const QString& rate)
{
    QString r = rate.trimmed().toUpper();
    if (r.startsWith(QLatin1String("KHAC:")))
        r = r.mid(5);
    if (!r.endsWith(u'%'))
        return 0;  // KCT, KKKNT, none
    bool ok = false;
    const double v = QLocale::c().toDouble(r.chopped(1).trimmed(), &ok);
    return ok && v >= 0 && v <= 100 ? v / 100 : 0;
}

Invoice read(const QByteArray& bytes)
{
    if (bytes.size() > maxFileSize)
        throw Refusal(DocumentTexts::tepQuaLonChoMotHoaDonMb().arg(bytes.size() / (1024 * 1024)));
    Reader r;
    r.xml.addData(bytes);
    r.run();
    Invoice inv = std::move(r.inv);
    if (inv.number.isEmpty() || !inv.date.isValid()) {
        // Without the layout's version 2 the number and date are where the old layouts kept them.
        if (!r.version.startsWith(u'2'))
            throw Refusal(DocumentTexts::dinhDangCu().arg(r.version.isEmpty() ? DocumentTexts::khongGhi() : r.version));
        throw Refusal(DocumentTexts::hoaDonThieu());
    }
    if (inv.currency.isEmpty())
        inv.currency = QStringLiteral("VND");
    // What no real invoice of the authority's format holds.
    if (inv.date.year() < 2020 || inv.date > QDate::currentDate().addDays(31))
        throw Refusal(DocumentTexts::ngayLapNgoai().arg(fmt::date(inv.date)));
    static const QStringList currencies{
        QStringLiteral("VND"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("JPY"), QStringLiteral("CNY"), QStringLiteral("KRW"),
        QStringLiteral("SGD"), QStringLiteral("THB"), QStringLiteral("GBP"), QStringLiteral("AUD"), QStringLiteral("HKD"), QStringLiteral("TWD"),
        QStringLiteral("CAD"), QStringLiteral("CHF"), QStringLiteral("MYR"), QStringLiteral("LAK"), QStringLiteral("KHR"), QStringLiteral("RUB"),
        QStringLiteral("INR"), QStringLiteral("NZD"), QStringLiteral("SEK"), QStringLiteral("DKK"), QStringLiteral("NOK"), QStringLiteral("IDR"),
        QStringLiteral("PHP")};
    inv.currency = inv.currency.trimmed().toUpper();
    if (!currencies.contains(inv.currency))
        throw Refusal(DocumentTexts::loaiTienLa().arg(inv.currency));
    for (const Line& l : inv.lines)
        if (!inv.salesInvoice() && !isAuthorityRate(l.vatRate))
            throw Refusal(DocumentTexts::thueSuatLa().arg(l.vatRate, l.name));
    if (inv.currency != QLatin1String("VND")) {
        const double rate = number(r.currencyRate, QStringLiteral("TGia"));
        if (rate <= 0)
            throw Refusal(DocumentTexts::hoaDonBang().arg(inv.currency));
        inv.exchangeRate = rate;
        for (Line& l : inv.lines) {
            l.price *= rate;
            l.amount = roundMoney(l.amount * rate);
            l.ownDiscount = roundMoney(l.ownDiscount * rate);
            if (l.vat)
                l.vat = roundMoney(*l.vat * rate);
        }
        for (RateTotal& r : inv.rateTotals) {
            r.net = roundMoney(r.net * rate);
            if (r.vat)
                r.vat = roundMoney(*r.vat * rate);
        }
        for (double* v : {&inv.beforeVat, &inv.vat, &inv.discount, &inv.payable})
            *v = roundMoney(*v * rate);
    }
    return inv;
}

Invoice readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Refusal(DocumentTexts::khongMoDuocTep().arg(path, reasons::reading(path)));
    if (f.size() > maxFileSize)
        throw Refusal(DocumentTexts::tepQuaLonChoMotHoaDon().arg(path));
    return read(f.read(maxFileSize + 1));
}

QList<InvoiceFile> invoiceFiles(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const bool zipped = name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
    // A zip holds a few invoices and their PDFs; anything far larger is not one.
    const qint64 limit = zipped ? 10 * maxFileSize : maxFileSize;
    // Only a regular file: a FIFO or a device would wait for ever, or never end.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return {{name, {}, DocumentTexts::khongPhaiTepThuong()}};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {{name, {}, DocumentTexts::khongMoDuocTepLyDo().arg(reasons::reading(path))}};
    if (f.size() > limit)
        return {{name, {}, DocumentTexts::tepQuaLonChoHoa().arg(f.size() / (1024 * 1024))}};
    // What the file holds (a byte more tells one that grew meanwhile), not a buffer of the limit.
    const QByteArray bytes = f.read(std::min(f.size(), limit) + 1);
    if (!zipped)
        return {{name, bytes, {}}};
    QList<zipfile::Entry> entries;
    if (!zipfile::read(bytes, entries, {1000, limit, limit}))
        return {{name, {}, DocumentTexts::tepNenHong()}};
    QList<InvoiceFile> out;
    for (const zipfile::Entry& e : entries) {
        const QString inner = QString::fromUtf8(e.name);
        if (!inner.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
            continue;
        InvoiceFile file{name + u'/' + inner, e.data, {}};
        if (e.data.size() > maxFileSize)
            file.problem = DocumentTexts::tepQuaLonChoMotHoaDonNen();
        out << file;
    }
    if (out.isEmpty())
        return {{name, {}, DocumentTexts::trongTepNen()}};
    return out;
}

Invoice read(const InvoiceFile& file)
{
    if (!file.problem.isEmpty())
        throw Refusal(file.problem);
    return read(file.bytes);
}

namespace {
// The rate as a key: "5%", "KCT", "KHAC:3.5%" written one way.
QString rateKey(const QString& rate) { return rate.trimmed().toUpper().remove(u' '); }

// `total` shared over `weights` by each weight, in whole đồng, the remainder to the largest.
QList<double> shares(double total, const QList<double>& weights)
{
    QList<double> out(weights.size(), 0.0);
    double sum = 0;
    for (double w : weights)
        sum += w;
    if (weights.isEmpty() || sum == 0)
        return out;
    double given = 0;
    int largest = 0;
    for (int i = 0; i < weights.size(); ++i) {
        out[i] = roundMoney(total * weights[i] / sum);
        given += out[i];
        if (weights[i] > weights[largest])
            largest = i;
    }
    out[largest] += total - given;
    return out;
}
}  // namespace

QList<ReceiptLine> receiptLines(const Invoice& inv, QStringList* warnings)
{
    QList<ReceiptLine> out;
    QList<const Line*> sources;  // the invoice line of each goods line of `out`
    QList<const Line*> discounts;
    int n = 0;
    for (const Line& l : inv.lines) {
        ++n;
        if (l.kind == Line::Discount) {
            discounts << &l;
            continue;
        }
        if (l.kind != Line::Goods && l.kind != Line::Promotion)
            continue;  // notes
        // A line's quantity × price is its amount (less its own discount), within a đồng.
        const QString named = l.name.isEmpty() ? DocumentTexts::dongSo().arg(l.number.isEmpty() ? QString::number(n) : l.number) : l.name;
        if (l.kind == Line::Goods && l.qty != 0 && l.price != 0 &&
            std::abs(l.qty * l.price - l.ownDiscount - l.amount) > 1 + std::abs(l.qty) * 0.005)
            throw Refusal(DocumentTexts::dongKhongKhop().arg(inv.reference(), named, fmt::number(l.qty, 4), fmt::amount(l.price),
                                                              fmt::amount(l.amount)));
        ReceiptLine r;
        r.code = l.code;
        r.name = l.name;
        r.unit = l.unit;
        r.qty = l.qty;
        r.price = l.price;
        r.promotion = l.kind == Line::Promotion;
        if (!r.promotion)
            r.amount = l.amount;
        r.service = !r.promotion && l.qty == 0 && l.amount != 0;
        out << r;
        sources << &l;
    }

    // A discount reduces the lines of its own rate, shared by amount; without a rate (a sales
    // invoice) or with one no line has, every line.
    double goods = 0, discountTotal = 0;
    for (const ReceiptLine& r : out)
        goods += r.amount;
    for (const Line* d : discounts) {
        const double amount = std::abs(d->amount);
        discountTotal += amount;
        QList<int> to;
        for (int i = 0; i < out.size(); ++i)
            if (!out[i].promotion && !d->vatRate.trimmed().isEmpty() && rateKey(sources[i]->vatRate) == rateKey(d->vatRate))
                to << i;
        if (to.isEmpty()) {
            if (!d->vatRate.trimmed().isEmpty() && warnings)
                *warnings << DocumentTexts::chietKhauKhongCoDong().arg(fmt::amount(amount), d->vatRate.trimmed());
            for (int i = 0; i < out.size(); ++i)
                if (!out[i].promotion)
                    to << i;
        }
        QList<double> weights;
        for (int i : to)
            weights << out[i].amount;
        const QList<double> part = shares(amount, weights);
        for (int k = 0; k < to.size(); ++k)
            out[to[k]].discount += part[k];
    }

    // The lines must tell the same as the totals, or the stock would take a wrong cost.
    const double tolerance = 1 + inv.lines.size();
    if (inv.beforeVat > 0 && std::abs(goods - discountTotal - inv.beforeVat) > tolerance)
        throw Refusal(DocumentTexts::cacDongHang()
                          .arg(inv.reference(), fmt::amount(goods - discountTotal), fmt::amount(inv.beforeVat)));
    if (inv.payable <= 0 && goods > 0)
        throw Refusal(DocumentTexts::hoaDonKhongGhiTong().arg(inv.reference()));

    // VAT: the invoice's own figures first.
    if (!inv.salesInvoice()) {
        QMap<QString, QList<int>> byRate;
        for (int i = 0; i < out.size(); ++i)
            if (!out[i].promotion)
                byRate[rateKey(sources[i]->vatRate)] << i;
        for (auto it = byRate.cbegin(); it != byRate.cend(); ++it) {
            const RateTotal* summary = nullptr;
            for (const RateTotal& t : inv.rateTotals)
                if (rateKey(t.rate) == it.key())
                    summary = &t;
            double net = 0;
            QList<double> weights;
            for (int i : it.value()) {
                net += out[i].amount - out[i].discount;
                weights << out[i].amount - out[i].discount;
            }
            if (summary && std::abs(summary->net - net) > 1 + it.value().size())
                throw Refusal(DocumentTexts::thueSuatKhongKhop().arg(inv.reference(), summary->rate, fmt::amount(net), fmt::amount(summary->net)));
            const bool ownVat = std::all_of(it.value().cbegin(), it.value().cend(), [&](int i) { return sources[i]->vat.has_value(); });
            if (ownVat) {
                for (int i : it.value())
                    out[i].vat = *sources[i]->vat;
            } else if (summary && summary->vat) {
                const QList<double> part = shares(*summary->vat, weights);
                for (int k = 0; k < it.value().size(); ++k)
                    out[it.value()[k]].vat = part[k];
            } else {
                for (int i : it.value())
                    out[i].vat = roundMoney((out[i].amount - out[i].discount) * vatFraction(sources[i]->vatRate));
            }
        }
    }
    double net = 0, vat = 0;
    for (const ReceiptLine& r : out) {
        net += r.amount - r.discount;
        vat += r.vat;
    }
    if (inv.vat > 0 && std::abs(vat - inv.vat) > tolerance)
        throw Refusal(DocumentTexts::tienThueKhongKhop().arg(inv.reference(), fmt::amount(vat), fmt::amount(inv.vat)));
    if (inv.payable > 0 && std::abs(net + vat - inv.payable) > tolerance)
        throw Refusal(DocumentTexts::tongThanhToanKhongKhop().arg(inv.reference(), fmt::amount(inv.payable), fmt::amount(net + vat)));
    if (net + vat <= 0) {
        if (inv.payable > 0)
            throw Refusal(DocumentTexts::hoaDonCo().arg(inv.reference()));
        return out;
    }
    // The stock values: each line's net amount and VAT, adding up to the payable to the đồng.
    double given = 0;
    ReceiptLine* largest = nullptr;
    for (ReceiptLine& r : out) {
        if (r.promotion)
            continue;
        r.stockValue = r.amount - r.discount + r.vat;
        given += r.stockValue;
        if (!largest || r.stockValue > largest->stockValue)
            largest = &r;
    }
    if (largest && inv.payable > 0)
        largest->stockValue += inv.payable - given;
    return out;
}

}  // namespace einvoice
