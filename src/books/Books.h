#pragma once
// The accounting books, lists, debt reports, the declaration and its appendix of the books
// window and the command line, as one table: each entry names its book, its template, the
// periods it accepts and the computation that fills a report with its datasets and
// variables. Every computation only reads, in one read transaction, so printing works beside
// another program that has the file open.
#include "BookFigures.h"
#include "Period.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class Tdata;
namespace rpt {
class Report;
}

class Books {
public:
    enum class Book { Revenue, Received, Costs, Cash, Bank, Stock, Customers, Suppliers, DebtCustomers, DebtSuppliers, Declaration, Appendix,
                      Goods, TaxObligations, PayrollBook, DebtBalancesCustomers, DebtBalancesSuppliers };

    struct Choice {
        Period period;
        QString warehouse;   // the warehouse list's text
        int businessLine = 1;
        QString soTK, tenNH; // the bank book's account (an empty bank: the catalogue's for that number)
        int partnerId = 0;   // the debt reports' customer or supplier, 0 for all
        int warehouseId = 0; // the warehouse by its key; 0: the one named `warehouse`
        // The revenue and received books of every warehouse, of every line (the command line
        // without --kho, --nganh): each in its own section.
        bool everyWarehouse = false, everyLine = false;
        // The goods book of one product (0: every product); with everyWarehouse, a section for
        // each warehouse it moved in.
        qlonglong productId = 0;
    };

    // The periods a book prints: months and quarters always; a book kept by quarter prints
    // a month as its quarter; a whole year only where `yearRefusal` is empty.
    struct Entry {
        Book book;
        const char* name;          // the command line's
        const char* templateName;  // empty: the computation chooses (the debt reports)
        bool byQuarter;
        QString (*yearRefusal)();  // the message for a whole year, or none
        void (*fill)(Books& books, rpt::Report& report, const Period& period, const Choice& choice);
    };
    static const std::array<Entry, 17>& table();
    static const Entry& entry(Book book);
    // Its short name: "Sổ doanh thu".
    static QString caption(Book book);

    explicit Books(Tdata& data) : data_(data) {}


    // The four business lines, in the order of their codes 1 to 4.
    static const QStringList& businessLines();
    // The command line's names: revenue, received, costs, cash, bank, stock, customers,
    // suppliers, debt-customers, debt-suppliers, declaration, appendix, goods-book,
    // tax-obligations, payroll-book, debt-balances-customers, debt-balances-suppliers.
    static std::optional<Book> byName(const QString& name);
    // The period a book prints for the one chosen: a month as its quarter for the books kept
    // by quarter. Refusal for a year the book does not take.
    static Period printedPeriod(Book book, const Period& chosen);
    // Fills the report; returns the period it printed. Refusal when an opening balance or a
    // warehouse is missing, or for a period the book does not take.
    Period fill(rpt::Report& report, Book book, const Choice& choice);
    // The variables every template of the window may name: d1, d2, N, K, QUY, NAM, KYNAM, DITHUE,
    // TUTHANG, DENTHANG, the indicator codes and the declaration and cost values.
    void setVariables(rpt::Report& report, const Period& period, const Choice& choice, const DeclarationValues& values = {},
                      const CostValues& costs = {});

    // Cash (no account) or one bank account at the end of the period, as its book carries it:
    // the opening balance of the period's first quarter and the vouchers of the period; none
    // when that quarter has no opening balance.
    std::optional<Money> moneyBalance(const Period& period, const QString& soTK = {}, const QString& tenNH = {});

private:
    // The chosen warehouse's key: by its id, or (command line) by its name whatever the letter case.
    int warehouseId(const Choice& choice);
    void moneyBook(rpt::Report& report, const Period& period, bool bank, const Choice& choice);
    // The rows of `sql` (markers filled by `params` for a warehouse and a line) for the chosen
    // warehouse and line, or a section for each that has rows.
    void byWarehouseAndLine(rpt::Report& report, const Choice& choice, const QString& sql,
                            const std::function<QVariantList(int kho, int line)>& params);
    Tdata& data_;
};
