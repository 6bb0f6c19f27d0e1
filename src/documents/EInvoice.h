#pragma once
// A supplier's electronic invoice (the tax authority's XML, root HDon) read as untrusted
// input, and the goods-receipt lines it makes: a household paying tax on revenue cannot
// deduct input VAT, so each line's stock value carries its share of the VAT and of the trade
// discounts, and the lines add up to what the invoice says is payable.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>
#include <QString>

namespace einvoice {

struct Party {
    QString name, taxCode, address, phone, email, account, bank;
};

struct Line {
    enum Kind { Goods = 1, Promotion = 2, Discount = 3, Note = 4 };
    int kind = Goods;  // TChat
    QString number, code, name, unit;
    double qty = 0, price = 0, amount = 0;  // SLuong, DGia, ThTien (before VAT, after the line's own discount)
    double ownDiscount = 0;                 // STCKhau: the line's own discount, already out of ThTien
    std::optional<double> vat;              // TThue, when the invoice gives the line's VAT
    QString vatRate;  // TSuat as written: "10%", "KCT", "KHAC:3.5%", empty on a sales invoice
    int adjust = 0;   // TCDChinh on an adjusting invoice: 1 an increase, 2 a decrease
};

// A line of the per-rate summary (THTTLTSuat/LTSuat): the rate's amount after discounts and its VAT.
struct RateTotal {
    QString rate;
    double net = 0;
    std::optional<double> vat;
};

struct Invoice {
    QString form, series, number, authorityCode;  // KHMSHDon, KHHDon, SHDon, MCCQT
    QString title;
    QDate date;
    QString currency = QStringLiteral("VND");
    double exchangeRate = 1;
    Party seller, buyer;
    QList<Line> lines;
    QList<RateTotal> rateTotals;
    // The invoice this one replaces (kind 1) or adjusts (kind 2): TTChung/TTHDLQuan.
    struct Related {
        int kind = 0;
        QString form, series, number;
        QDate date;
    } related;
    int adjust = 0;  // TCDChinh given for the whole invoice
    double beforeVat = 0, vat = 0, discount = 0, payable = 0;  // TgTCThue, TgTThue, TTCKTMai, TgTTTBSo
    bool sellerSigned = false;  // a signature is present; it is not verified

    bool salesInvoice() const { return form == QLatin1String("2"); }
    // An adjusting invoice that lowers what was bought: marked so (TCDChinh 2) or written with
    // negative figures. 0 when it raises it, -1 when its lines say both.
    int decrease() const;
    // The same invoice with every figure as a positive number, as a decrease is applied.
    Invoice positive() const;
    // The keys an invoice is known by, as written the same way whatever the provider wrote:
    // the seller's code without separators, the form as a number, the series in capitals, the
    // number without leading zeros ("00000123" and "123" are one invoice).
    struct Key {
        QString taxCode, form, series, number;
    };
    Key key() const;
    // The keys of the invoice it replaces or adjusts.
    Key relatedKey() const;
    // "1C25TAA số 123", for messages and the receipt's source documents.
    QString reference() const;
};

// The largest file read: invoices are a few kilobytes, a page of lines some hundred.
constexpr qint64 maxFileSize = 5 * 1024 * 1024;

// Refusal with the reason for a file that is not an invoice, broken XML, a document type
// declaration (entities are never expanded), a foreign currency without its rate, figures
// that are not numbers. Amounts come back in đồng (a foreign invoice's times its rate).
Invoice read(const QByteArray& xml);
Invoice readFile(const QString& path);

// An invoice file as chosen: an XML file, or each XML file inside a zip (the PDF that often
// comes with it is left out). `problem` says why a file, or a whole zip, cannot be read.
struct InvoiceFile {
    QString name;  // "hd.xml", or "goi.zip/hd.xml"
    QByteArray bytes;
    QString problem;
};
QList<InvoiceFile> invoiceFiles(const QString& path);
// The invoice of such a file; Refusal with its problem or with what `read` refuses.
Invoice read(const InvoiceFile& file);

// The VAT rate of a line as a fraction (0.1 for "10%"); 0 for "KCT", "KKKNT" and none.
double vatFraction(const QString& rate);

struct ReceiptLine {
    QString code, name, unit;
    double qty = 0, price = 0, amount = 0;  // as on the invoice, in đồng
    double discount = 0;                    // its share of the invoice's trade discounts
    double vat = 0;                         // the line's VAT, kept apart
    double stockValue = 0;                  // what the goods cost the household
    bool promotion = false;
    // A line with an amount but no quantity (management fee, transport): not goods for the stock.
    bool service = false;
};

// The lines of the receipt (notes and discount lines left out): a discount reduces the lines of
// its own rate, shared by amount (without a rate, or with one no line has, all lines); a line's
// VAT is the invoice's (the line's own, else its rate's total shared by net amount), computed
// only when the invoice gives none; the stock value is the net amount and the VAT, the values
// adding up to the payable amount exactly. Refusal naming the figure when a line's quantity ×
// price is not its amount, a rate's lines not its total, or the totals not each other.
// `warnings` gets what was done without the invoice saying so (a discount of a rate no line has).
// A rate the authority's format allows: 0 %, 5 %, 8 %, 10 %, KCT, KKKNT, "KHAC:x%", or none.
bool isAuthorityRate(const QString& rate);

QList<ReceiptLine> receiptLines(const Invoice& invoice, QStringList* warnings = nullptr);

}  // namespace einvoice
