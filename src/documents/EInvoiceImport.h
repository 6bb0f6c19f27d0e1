#pragma once
// A supplier's e-invoice becomes one goods receipt, all or nothing: the checks first (the
// buyer, the closed quarter, an invoice imported before), then the supplier found by its tax
// code or created from the invoice, each line matched to a product (the supplier's item code
// remembered from an earlier import, the product code, the name in any letter case and
// without diacritics) or created, and the receipt written with its invoice reference.
#include "EInvoice.h"

#include <QHash>
#include <QStringList>
#include <utility>

class Tdata;

struct EInvoiceImportOptions {
    int khoId = 1;
    bool anyBuyer = false;        // an invoice made out to another tax code is taken too
    bool createSupplier = true;   // false: a seller not in the catalogue is refused
    // The product of each receipt line as the user chose it: 0 makes a new product; an empty
    // list matches every line by itself.
    QList<int> products;
    // A replacing invoice takes the place of the receipt of the one it replaces (asked first).
    bool replace = false;
    // A product made new for a line: its group (0 none) and sale price, per line as `products`;
    // empty lists take the plan's suggestions.
    QList<int> groups;
    QList<double> prices;
    // The lines that are not goods recorded as one payment voucher with this cost reason; empty
    // leaves them out, each said.
    QString serviceReason;
};

// What an import would do, for the window to show before anything is written.
struct EInvoiceMatch {
    einvoice::ReceiptLine line;
    int productId = 0;  // 0: a new product
    QString how;        // "mã hàng đã nhớ", "mã sản phẩm", "tên sản phẩm", or empty
    // What a new product gets unless the user changes it: the group the supplier's products are
    // most often in, and the unit cost as its sale price.
    int groupId = 0;
    double salePrice = 0;
    // The matched product's own group and sale price, for the window to show.
    int productGroupId = 0;
    double productPrice = 0;
};
struct EInvoicePlan {
    QString supplier;
    bool newSupplier = false;
    QString importedAs;   // the receipt made from it before, if any
    QString otherBuyer;   // the buyer's tax code when it is not the business's own
    QString replaces;     // the receipt of the invoice it replaces, if imported
    QString adjusts;      // the receipt of the invoice it adjusts, if imported: the lines are the difference
    bool decrease = false;  // an adjustment that lowers the receipt
    QList<EInvoiceMatch> lines;
    // The lines that are not goods (no quantity, or a product kept as a service): left out of
    // the receipt, each said.
    QStringList leftOut;
    double servicesTotal = 0;
};

struct EInvoiceImported {
    int purchaseId = 0;
    QString number;  // NKH-…
    QString supplier;
    bool supplierCreated = false;
    QStringList newProducts;
    int lines = 0;
    double total = 0;  // an adjustment: the difference, negative for a decrease
    bool adjusted = false;
    QString returnNo;  // the return an adjustment's decrease in quantity made
    QString voucher;   // the payment voucher of the services, and its amount
    double services = 0;
    // What was done without the invoice saying so (a discount of a rate no line has, shared), and
    // the lines left out of the receipt (services).
    QStringList warnings;
};

class EInvoiceImport {
public:
    explicit EInvoiceImport(Tdata& data) : data_(data) {}

    // The receipt number an earlier import made from this invoice; empty when none.
    QString importedAs(const einvoice::Invoice& invoice);
    EInvoicePlan plan(const einvoice::Invoice& invoice);
    EInvoiceImported import(const einvoice::Invoice& invoice, const EInvoiceImportOptions& options = {});
    // Invoices imported one after another inside one transaction (a folder): what one looked
    // up in the catalogue serves the next, as nothing else writes it meanwhile; a refused one
    // forgets it all. Otherwise every import looks the catalogue up afresh.
    void setBatch(bool batch) { batch_ = batch; }

private:
    // The supplier the receipt goes to: `existing` (id and name, as existingSupplier found
    // them), else a new one.
    int supplierOf(const einvoice::Invoice& invoice, const EInvoiceImportOptions& options, const std::pair<int, QString>& existing,
                   EInvoiceImported& result);
    // The product a line matches and how, or 0.
    std::pair<int, QString> match(int supplierId, const einvoice::ReceiptLine& line);
    int newProduct(int supplierId, const einvoice::ReceiptLine& line, int groupId, double price, EInvoiceImported& result);
    QString otherBuyer(const einvoice::Invoice& invoice);
    // The receipt made from the invoice this one replaces or adjusts (number and key), if any.
    std::pair<QString, int> relatedReceipt(const einvoice::Invoice& invoice);
    // The lines that are goods, each with the product it matches; the others said in `leftOut`
    // and their stock values added to `services`.
    QList<EInvoiceMatch> goods(const QList<einvoice::ReceiptLine>& lines, int supplierId, QStringList& leftOut, double* services = nullptr);
    // The line said for a service left out of the receipt.
    static QString leftOutLine(const einvoice::ReceiptLine& line);
    int existingSupplier(const einvoice::Invoice& invoice, QString& name);
    // The checks every import makes first: the buyer, the invoice imported before.
    void checkNew(const einvoice::Invoice& invoice, const EInvoiceImportOptions& options);
    EInvoiceImported adjust(const einvoice::Invoice& invoice, const EInvoiceImportOptions& options);
    EInvoiceImported importReceipt(const einvoice::Invoice& invoice, const EInvoiceImportOptions& options);
    // The services as one payment voucher to the supplier; its number.
    std::pair<QString, int> serviceVoucher(const einvoice::Invoice& invoice, const QString& supplier, double amount, const QString& reason);
    // An invoice taken without a receipt of its own, so that it is not taken twice.
    void recordOther(const einvoice::Invoice& invoice, int purchaseId, const QString& returnNo, int voucherId);
    int suggestedGroup(int supplierId);
    // The lines of an adjusting invoice (its figures made positive), each with the receipt line
    // it changes; Refusal naming a line the receipt does not have.
    struct Adjusted {
        einvoice::ReceiptLine line;
        int itemId = 0, productId = 0;
        QString productCode;
    };
    QList<Adjusted> adjustedLines(const einvoice::Invoice& invoice, int receiptId, const QString& receipt, QStringList* warnings);
    void forgetLookups();
    // The first product of a name, by its folded name through the index (0: none).
    int productNamed(const QString& name);
    struct Known {
        int group = 0;
        double price = 0;
        bool goods = true;
        bool exists = false;
        QString code, name, unit;
    };
    // A product's group, sale price, kind and what a receipt line copies of it.
    Known known(int productId);

    Tdata& data_;
    // What this import has looked up, each read once: products by folded name, and their details.
    QHash<QString, int> names_;
    QHash<int, Known> known_;
    bool batch_ = false;
};
