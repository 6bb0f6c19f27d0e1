#pragma once
// A supplier's e-invoice becomes one goods receipt, all or nothing: the checks first (the
// buyer, the closed quarter, an invoice imported before), then the supplier found by its tax
// code or created from the invoice, each line matched to a product (the supplier's item code
// remembered from an earlier import, the product code, the name in any letter case and
// without diacritics) or created, and the receipt written with its invoice reference.
#include "EInvoice.h"

#include <QStringList>

class Tdata;

struct EInvoiceImportOptions {
    int khoId = 1;
    bool anyBuyer = false;        // an invoice made out to another tax code is taken too
    bool createSupplier = true;   // false: a seller not in the catalogue is refused
};

struct EInvoiceImported {
    int purchaseId = 0;
    QString number;  // NKH-…
    QString supplier;
    bool supplierCreated = false;
    QStringList newProducts;
    int lines = 0;
    double total = 0;
};

class EInvoiceImport {
public:
    explicit EInvoiceImport(Tdata& data) : data_(data) {}

    // The warehouse of this name (any letter case); Refusal when there is none.
    int warehouseNamed(const QString& name);
    // The receipt number an earlier import made from this invoice; empty when none.
    QString importedAs(const einvoice::Invoice& invoice);
    EInvoiceImported import(const einvoice::Invoice& invoice, const EInvoiceImportOptions& options = {});

private:
    int supplierOf(const einvoice::Invoice& invoice, const EInvoiceImportOptions& options, EInvoiceImported& result);
    int productOf(int supplierId, const einvoice::ReceiptLine& line, EInvoiceImported& result);

    Tdata& data_;
};
