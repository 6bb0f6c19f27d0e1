#pragma once
// The accounting books and lists of the books window: each fills a report with its
// datasets and variables for the chosen period, warehouse and business line.
#include "ReportPeriod.h"
#include "ReportTables.h"

#include <QString>

class Tdata;
namespace rpt {
class Report;
}

class Books {
public:
    enum class Book { Revenue, Received, Costs, Cash, Bank, Stock, Customers, Suppliers, DebtCustomers, DebtSuppliers, Declaration, Appendix,
                      Goods, TaxObligations, PayrollBook };

    struct Choice {
        ReportPeriod period;
        QString warehouse;   // the warehouse list's text
        int businessLine = 1;
        QString soTK, tenNH; // the bank book's account (an empty bank: the catalogue's for that number)
        int partnerId = 0;   // the debt reports' customer or supplier, 0 for all
        int warehouseId = 0; // the warehouse by its key; 0: the one named `warehouse`
    };

    explicit Books(Tdata& data) : data_(data) {}

    // From 2026 household businesses declare on a new 01/CNKD; this program's form is the
    // one of Circular 40/2021. Its note for a period from 2026 on, else an empty text.
    static QString oldFormNote(const ReportPeriod& period);
    static bool isDeclaration(Book book) { return book == Book::Declaration || book == Book::Appendix; }

    // The four business lines, in the order of their codes 1 to 4.
    static const QStringList& businessLines();
    // The command line's names: revenue, received, costs, cash, bank, stock, customers,
    // suppliers, debt-customers, debt-suppliers, declaration, appendix, goods-book,
    // tax-obligations, payroll-book.
    static std::optional<Book> byName(const QString& name);
    // The books kept by quarter turn a month into its quarter.
    static bool byQuarter(Book b)
    {
        return b == Book::Cash || b == Book::Bank || b == Book::DebtCustomers || b == Book::DebtSuppliers || b == Book::Declaration ||
               b == Book::Appendix || b == Book::Goods || b == Book::TaxObligations;
    }
    // Fills the report; returns the period it printed (the books kept by quarter, and the
    // stock view, turn a month into its quarter). Refusal when an opening balance or a
    // warehouse is missing, or for a stock view of a whole year.
    ReportPeriod fill(rpt::Report& report, Book book, const Choice& choice);
    // The variables every template of the window may name: d1, d2, N, K, QUY, NAM, KYNAM, DITHUE,
    // TUTHANG, DENTHANG, the indicator codes and the declaration and cost values.
    void setVariables(rpt::Report& report, const ReportPeriod& period, const Choice& choice, const DeclarationValues& values = {},
                      const CostValues& costs = {});

private:
    // The chosen warehouse's key: by its id, or (command line) by its name whatever the letter case.
    int warehouseId(const Choice& choice);
    void moneyBook(rpt::Report& report, const ReportPeriod& period, bool bank, const Choice& choice);
    Tdata& data_;
};
