#pragma once
// Closing a quarter and reopening it. Closing locks the quarter's documents, vouchers,
// opening rows and payroll, values the stock of every warehouse and product at the
// quarter's weighted average cost, computes cash, bank and debt balances and writes
// them as the next quarter's locked opening rows, then records the quarter as closed.
// Each of the two is one transaction: it happens whole or not at all.
#include "ClosingTexts.h"
#include "Money.h"
#include "Period.h"
#include "Tdata.h"
#include <QDate>
#include <QList>
#include <functional>
#include <QString>

class Tdata;

class KhoaSo {
public:
    static QString alreadyClosed() { return ClosingTexts::quyNayDa(); }
    static QString laterClosed()
    {
        return ClosingTexts::coQuyMoi();
    }

    struct BankBalance {
        QString SoTK, TenNH;
        Money closing;
    };
    // What a closing did, for the command line and the window.
    // A stock quantity the closing would carry below zero.
    struct NegativeStock {
        QString warehouse, product;
        double qty = 0;
    };
    struct Summary {
        int documentsLocked = 0;
        int stockRows = 0;       // products valued, all warehouses
        int stockCarried = 0;    // opening stock rows written for the next quarter
        Money cash;              // closing cash balance
        QList<BankBalance> banks;
        int customersCarried = 0, suppliersCarried = 0;
        int inactiveCarried = 0;  // of those, partners marked inactive
        int payrollLocked = 0;
        QList<NegativeStock> negative;  // carried below zero
        bool declined = false;          // not closed: the stock below zero was declined
    };
    // Asked with the quantities the closing would carry below zero; false leaves the quarter open.
    using MayCarryNegative = std::function<bool(const QList<NegativeStock>&)>;

    // Debts carried to the next quarter: parties, and how many of them are inactive.
    struct Carried {
        int parties = 0, inactive = 0;
    };

    explicit KhoaSo(Tdata& data) : data_(data) {}

    // The closed (and once closed) quarters as the closing window lists them: Quy, Nam,
    // DaKhoa, NgayKhoa, in the order they were closed.
    static QString listSql();

    // One line per row, the first `shown` of them, then how many more.
    static QString negativeStockText(const QList<NegativeStock>& rows, int shown = 20);

    // Throws Refusal(alreadyClosed()) when the quarter is closed already.
    // Without mayCarryNegative, stock below zero is carried (and listed in the summary).
    Summary close(const Period& quarter, const QDate& today = QDate::currentDate(), const MayCarryNegative& mayCarryNegative = {});
    // Throws Refusal(laterClosed()) while a later quarter is closed. Returns the rows unlocked.
    int reopen(const Period& quarter);

    // The steps of the closing, for the transaction of close().
    int lockDocuments(int quy, int nam, int lock);
    void CapNhatXNTTrongKy_Kho(int quy, int nam);
    void CapNhat_Khoa_QuyNH(int quy, int nam);
    void CapNhat_Khoa_QuyTM(int quy, int nam);
    Carried CapNhat_Khoa_NoKH(int quy, int nam);
    Carried CapNhat_Khoa_NoNCC(int quy, int nam);

private:
    Tdata& data_;
};
