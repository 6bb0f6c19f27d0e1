#pragma once
// Receipt vouchers (TblThu, "phiếu thu") and payment vouchers (TblChi, "phiếu chi"):
// numbering, the checks of a save in their order, the columns a save writes, the locks.
#include "Errors.h"
#include "Rules.h"

#include <QByteArray>
#include <QDate>
#include <QSqlRecord>
#include <QStringList>
#include <optional>
#include <utility>

class Tdata;
namespace rpt {
class Report;
}

struct VoucherEntry {
    QString SOCT;
    QDate NgayCT;
    std::optional<QString> party;   // the party as shown; none when none was chosen
    bool employee = false;       // NhanVienCty
    int employeeId = 0;          // the employee last chosen on the side
    QString address;
    std::optional<QString> reason;  // Lydo; none when none was chosen (a typed empty one is a reason)
    QString amount;              // as typed
    int method = rules::paidInCash;  // ID_PTTT
    int accountId = 0;           // ID_TKNganHang
    std::optional<std::pair<QString, QByteArray>> attachment;  // name and bytes, when a file was attached
};

class Vouchers {
public:
    enum class Side { Thu, Chi };

    Vouchers(Tdata& data, Side side) : data_(data), side_(side) {}

    // The key of a reason of this side by its name, 0 for a typed one.
    int reasonId(const QString& name);
    QString table() const { return side_ == Side::Thu ? QStringLiteral("TblThu") : QStringLiteral("TblChi"); }
    QString key() const { return side_ == Side::Thu ? QStringLiteral("IDThu") : QStringLiteral("ID_CHI"); }
    // Prefix, the clock's year and one more than the highest key: "CHI-202600001".
    QString nextNumber(const QDate& today = QDate::currentDate());
    // The month's range from the two edits; Refusal when they do not form a date.
    static std::pair<QDate, QDate> monthRange(const QString& month, const QString& year);
    // The vouchers of a month for the list (markers :D1 :D2, the month's first and last moment).
    QString monthListSql() const;
    // The address block (address, phone, e-mail on lines) of the party a voucher names: an
    // employee by "code-name", or a supplier (payments) or customer (receipts) by name;
    // employeeId is set for an employee.
    struct Contact {
        QString address;
        int employeeId = 0;
    };
    Contact contact(bool employee, const QString& text);
    // Reasons of the side, in the list's order (payments by id, receipts by name).
    QStringList reasons();
    // The payment reasons that are the household's costs (the cost book's lines), by key.
    QStringList costReasons();
    QSqlRecord record(int id);
    // Checks in order and writes; returns the key. Refusal for a check, ClosedQuarter for check 7.
    int save(int id, const VoucherEntry& e);
    // Refusal when the voucher's quarter has been closed (Khoa = 1).
    void checkEditable(int id);
    void remove(int id);
    // Writes the attachment under folder with its bare name; returns the path written.
    QString writeAttachment(int id, const QString& folder);
    // The voucher of this number (Refusal when none), for the command line.
    int idOfNumber(const QString& soct);
    // Loads PhieuThu.krp / PhieuChi.krp with this voucher.
    void fillVoucher(rpt::Report& report, int id);

private:
    Tdata& data_;
    Side side_;
};
