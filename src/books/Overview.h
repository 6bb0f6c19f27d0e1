#pragma once
// The business at a glance: what was sold, by month, business line, warehouse and product, from
// the same rows and with the same rounding as the revenue books, with statements that only read.
#include "Money.h"
#include "Period.h"

#include "BookFigures.h"
#include "Declaration2026.h"

#include <QDate>

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>

class Tdata;

class Overview {
public:
    explicit Overview(Tdata& data) : data_(data) {}

    // The revenue of each month of a year, each month's the revenue book's of that month (its
    // business lines rounded one by one, then added).
    std::array<Money, 12> revenueByMonth(int year);

    struct Share {
        QString name;
        Money revenue;
        qlonglong id = 0;  // the warehouse's, product's or location's key (0: a line without a product)
        bool goods = false;  // a product that carries stock, with a goods book
    };
    // The period's revenue of each warehouse that sold in it, the largest first.
    QList<Share> revenueByWarehouse(const Period& period);
    // The period's best-selling products by revenue, at most `count`, the largest first.
    QList<Share> topProducts(const Period& period, int count = 10);

    // What the period earned: its revenue (the revenue books'), the cost of the goods that left
    // the warehouses in it (each quarter's issues at that quarter's average cost, as the closing
    // values them), and the costs of the cost book (reasons [24] to [30]).
    struct Profit {
        Money revenue, costOfGoods, costs;
        Money gross() const { return revenue - costOfGoods; }
        Money net() const { return gross() - costs; }
    };
    Profit profit(const Period& period);

    // What customers owe at the end of the period's quarter (or year) and what is owed to
    // suppliers, as the debt balances report totals them, with the largest balances.
    struct Debts {
        Money total;
        QList<Share> largest;
        QList<QDate> since;  // of each of the largest: its oldest document not yet paid
        QList<int> ids;      // and its key (CustomerID, SupplierID)
    };
    Debts receivables(const Period& period, int count = 5);
    Debts payables(const Period& period, int count = 5);

    // Cash and each bank account on a day: the opening balance of its quarter and the
    // vouchers since, as the cash and bank books carry them. No value where the quarter has
    // no opening balance typed.
    struct Balance {
        QString name;  // the account ("1234 - Vietcombank"), empty for cash
        std::optional<Money> amount;
    };
    QList<Balance> moneyOn(const QDate& day);

    // The VAT and PIT of the period as the declaration in force computes them (a month stands
    // for its quarter, a year for its quarters until 2025) and the last day to pay them.
    struct Tax {
        Period declared;
        Money vat, pit;
        QDate due;
    };
    Tax tax(const Period& period);

    // The goods whose stock (all warehouses, at the end of the period's last quarter, as the
    // closing values it) lasts least against what sold in a month on average over the three
    // months up to the period's end; stock below zero first.
    struct Running {
        QString name;
        double stock = 0, monthlySales = 0;
        qlonglong product = 0;
    };
    QList<Running> runningLow(const Period& period, int count = 10);

    // Every figure of the overview of a period, read in one transaction; `today` is the day
    // whose money and stock are shown while the period runs.
    struct Figures;
    Figures figures(const Period& period, const QDate& today);
    // The same on the file at `path` through a connection of its own, for a thread other than
    // the window's. A failure is said in Figures::error.
    static Figures figuresOf(const QString& path, const Period& period, const QDate& today);

private:
    Tdata& data_;

    // The figures from rows already read: the valuation of the period's quarters brings the
    // sales of goods with it.
    struct Sold;
    struct Valued;
    Valued value(const Period& period);
    Money costs(const Period& period);
    QList<Sold> notValued(const Period& period);
    QList<Sold> soldIn(const Period& period);
    static QList<ProductSales> productsOf(const QList<Sold>& rows);
    struct Place;
    QHash<int, Place> places(const QList<Sold>& rows, const QList<Location2026>& locations);
    QString productName(qlonglong product);
    QList<Share> warehousesOf(const QList<Sold>& rows, const QHash<int, Place>& at);
    QList<Share> locationsOf(const QList<Sold>& rows, const QHash<int, Place>& at, const QList<Location2026>& locations);
    QList<Share> topOf(const QList<Sold>& rows, int count);
    // The period's sales and its year's months, when read already.
    struct Read {
        const QList<Sold>* rows = nullptr;
        const std::array<Money, 12>* months = nullptr;
        const QHash<int, Place>* places = nullptr;
    };
    Tax tax(const Period& period, const Read& read);
    QList<Running> runningLow(const Period& period, int count, Valued* valued, const QList<Sold>* rows);
};

struct Overview::Figures {
    Period period = Period::year(2000);
    QDate day;  // of the money and the stock
    Profit profit;
    Debts owed, owing;
    QList<Balance> money;
    Tax tax;
    std::array<Money, 12> months{}, monthsBefore{};
    QList<LineFigures> lines;  // the revenue of each business line (its taxes: see tax)
    QList<Share> warehouses, top;
    QList<Share> locations;  // the business locations' revenue (a warehouse without one: the head office)
    QList<Running> low;
    // The last finished quarter, when its declaration was neither made (printed, exported,
    // written for HTKK) nor its books closed since the books began.
    std::optional<Period> undeclared;
    QDate undeclaredDue;
    QString error;
};
