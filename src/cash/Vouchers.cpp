/*
 * Runs one side's voucher SQL against table() and key(), all through Tdata. The form calls
 * nextNumber on add, monthListSql for the grid, and record, contact and reasons to fill the form.
 * Writes go through save or remove inside a Transaction. Failures are thrown as Refusal,
 * ClosedQuarter or DataError for the caller to show. fillVoucher turns one row into a report
 * dataset, and writeAttachment copies a stored file to disk.
 */
#include "Vouchers.h"
#include "TillLocks.h"
#include "CommonTexts.h"
#include "Rules.h"

#include "AmountInWords.h"
#include "CashTexts.h"
#include "Formats.h"
#include "Report.h"
#include "ClosedPeriods.h"
#include "Tdata.h"
#include "Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The series lock comes before reading the maximum. The number grows from the largest key, not
// from earlier numbers: on the receipts side, with a largest key of 41, it reads "THU-" then the
// 4-digit year, then "00042".
QString Vouchers::nextNumber(const QDate& today)
{
    tills::lockSeries(data_, table());
    // An empty table gives null, which toInt turns into 0, so the first number ends in "00001".
    const int last = data_.scalar(QStringLiteral("select max(%1) from %2").arg(key(), table())).toInt();
    return QStringLiteral("%1%2%3")
        .arg(side_ == Side::Thu ? QStringLiteral("THU-") : QStringLiteral("CHI-"))
        .arg(today.year(), 4, 10, QChar(u'0'))
        .arg(last + 1, 5, 10, QChar(u'0'));
}

std::pair<QDate, QDate> Vouchers::monthRange(const QString& month, const QString& year)
{
    const auto m = fmt::parseInt(month), y = fmt::parseInt(year);
    // first is valid only when both values were parsed and the month is 1 to 12; a month of 13
    // gives an invalid date.
    const QDate first = m && y ? QDate(*y, *m, 1) : QDate();
    if (!first.isValid() || *y < 1900)
        throw Refusal(CashTexts::thangNamKhong()
                          .arg(month.trimmed(), year.trimmed()));
    // Adding a month and stepping back one day gives the month's own last day, e.g. 29 for
    // February of a leap year.
    return {first, first.addMonths(1).addDays(-1)};
}

QStringList Vouchers::reasons()
{
    QStringList out;
    // Payments are listed by id, which keeps the built-in costs in id order; receipts are sorted
    // by name with the VI collation.
    Query q = data_.query(side_ == Side::Chi
                              ? QStringLiteral("select * from TblThuChi\nwhere LoaiThuChi = :C\norder by ID_ThuChi")
                              : QStringLiteral("select * from TblThuChi\nwhere LoaiThuChi = :C\norder by TenThuChi collate VI"),
                          {side_ == Side::Chi ? QStringLiteral("Chi") : QStringLiteral("Thu")});
    while (q.next())
        out << q.value(QStringLiteral("TenThuChi")).toString();
    return out;
}

QStringList Vouchers::costReasons()
{
    QStringList out;
    // between is inclusive, so both ends of the built-in range are returned.
    Query q = data_.query(QStringLiteral("select TenThuChi from TblThuChi where LoaiThuChi = 'Chi' and ID_ThuChi between :A and :B order by ID_ThuChi"),
                          {rules::firstCostReason, rules::lastCostReason});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QSqlRecord Vouchers::record(int id)
{
    Query q = data_.query(QStringLiteral("select * from %1 where %2 = :I").arg(table(), key()), {id});
    // No row gives an empty record, whose values read as invalid and convert to 0 or an empty
    // string.
    return q.next() ? q.record() : QSqlRecord();
}

void Vouchers::checkEditable(int id)
{
    // A missing voucher reads Khoa as 0 and passes.
    if (record(id).value(QStringLiteral("Khoa")).toInt() == 1)
        throw Refusal(CommonTexts::quyNayDaKhoaKhongTheSua());
}

void Vouchers::remove(int id)
{
    Transaction t(data_);
    // The lock is checked inside the transaction, so it cannot change between the check and the
    // delete.
    if (record(id).value(QStringLiteral("Khoa")).toInt() == 1)
        throw Refusal(CommonTexts::quyNayDaKhoaKhongTheXoa());
    data_.exec(QStringLiteral("delete from %1 where %2 = :I").arg(table(), key()), {id});
    // A voucher made from a supplier's invoice frees that invoice for a new import.
    if (side_ == Side::Chi)
        data_.exec(QStringLiteral("delete from TblEInvoiceOther where ID_CHI = :I"), {id});
    t.commit();
}

int Vouchers::save(int id, const VoucherEntry& e)
{
    const bool chi = side_ == Side::Chi;
    // The checks and the write in one write transaction: the lock and the number cannot
    // change between them.
    Transaction t(data_);
    // id 0 is an insert; an update needs the voucher to exist and not be locked.
    if (id != 0) {
        if (record(id).isEmpty())
            throw Refusal(CashTexts::khongGhiDuocPhieu());
        checkEditable(id);
    }
    // The checks, in their order.
    const QString partyColumn = chi ? QStringLiteral("SupplierName") : QStringLiteral("CustomerName");
    // An employee without a name is refused before the reason is checked.
    if (!e.party && e.employee)
        throw Refusal(CashTexts::canChonTen(), partyColumn);
    if (!e.reason)
        throw Refusal(chi ? CashTexts::canChonLyDoChi() : CashTexts::canChonLyDoThu(), QStringLiteral("Lydo"));
    if (!e.party)
        throw Refusal(chi ? CashTexts::canChonNguoiNhan() : CashTexts::canChonNguoiNop(), partyColumn);
    if (!e.NgayCT.isValid() || e.SOCT.trimmed().isEmpty())
        throw Refusal(CashTexts::canNhapSo(), e.NgayCT.isValid() ? QStringLiteral("SOCT") : QStringLiteral("NgayCT"));
    // Run for every method; the account's number and bank name are read from it below when method
    // id 2 is chosen.
    Query account = data_.query(QStringLiteral("select SoTK, TenNH from TblTKNganHang where ID_TKNganHang = :A"), {e.accountId});
    const bool hasAccount = account.next();
    if (e.method == 2 && !hasAccount)
        throw Refusal(CashTexts::canChonSo(), QStringLiteral("ID_TKNganHang"));
    // The closed-period check comes before the amount is parsed.
    if (ClosedPeriods(data_).isClosed(e.NgayCT))
        throw ClosedQuarter(chi ? CashTexts::quyDaKhoaKhongThemPhieuChi()
                                : CashTexts::quyDaKhoaKhongThemPhieuThu());
    double amount = 0;
    // A blank amount saves 0, and its words are saved empty.
    if (!e.amount.trimmed().isEmpty()) {
        const auto n = fmt::parseAmount(e.amount);
        if (!n)
            throw Refusal(fmt::notANumber(CommonTexts::soTien(), e.amount), QStringLiteral("Tien_TT"));
        if (*n < 0)
            throw Refusal(CashTexts::soTienKhong(), QStringLiteral("Tien_TT"));
        if (!fmt::isAmountInRange(*n))
            throw Refusal(fmt::amountTooLarge(CommonTexts::soTien()), QStringLiteral("Tien_TT"));
        amount = *n;
    }
    QString number = e.SOCT.trimmed();
    // Locked again inside the transaction, so the free-number check below and the insert cannot
    // interleave with another writer.
    tills::lockSeries(data_, table());
    // The number shown at "Thêm" may have been taken meanwhile by another program: a new
    // voucher then takes the next free one.
    if (id == 0 && number.startsWith(chi ? QStringLiteral("CHI-") : QStringLiteral("THU-")) &&
        data_.query(QStringLiteral("select 1 from %1 where SOCT = :S").arg(table()), {number}).next())
        number = nextNumber();

    // The columns a save writes.
    QVariantMap v;
    v[QStringLiteral("SOCT")] = number;
    v[QStringLiteral("NgayCT")] = e.NgayCT;
    // The checks above guarantee a party and a reason.
    v[partyColumn] = *e.party;
    v[QStringLiteral("Address")] = e.address;
    v[QStringLiteral("Lydo")] = *e.reason;
    v[QStringLiteral("Tien_TT")] = amount;
    v[QStringLiteral("SoTien_Chu")] = e.amount.trimmed().isEmpty() ? QString() : SoThanhChu(amount);
    v[QStringLiteral("NhanVienCty")] = e.employee ? 1 : 0;
    const QString partyId = chi ? QStringLiteral("SupplierID") : QStringLiteral("CustomerID");
    if (e.employee) {
        // An employee voucher stores 0 as the outside party's id.
        v[partyId] = 0;
        v[QStringLiteral("EmployeeID")] = e.employeeId;
    } else {
        // A name with no match gives 0.
        v[partyId] = chi ? data_.scalar(QStringLiteral("select SupplierID from TblSupplier\nwhere SupplierName = :L"), {*e.party}).toInt()
                         : data_.scalar(QStringLiteral("select CustomerID from TblCustomer\nwhere CustomerName = :L"), {*e.party}).toInt();
        v[QStringLiteral("EmployeeID")] = 0;
    }
    if (chi) {
        v[QStringLiteral("ID_ThuChi")] = data_.scalar(QStringLiteral("select ID_ThuChi from TblThuChi\nwhere TenThuChi =:T"), {*e.reason}).toInt();
        // The kind of a payment is its reason's: one of the built-in costs, or another payment.
        v[QStringLiteral("LoaiChi")] = rules::isCostReason(v.value(QStringLiteral("ID_ThuChi")).toInt()) ? 0 : 1;
    }
    v[QStringLiteral("ID_PTTT")] = e.method;
    v[QStringLiteral("DienGiaiPTTT")] = data_.scalar(QStringLiteral("select DienGiaiPTTT from TblPT_ThanhToan where ID_PTTT = :M"), {e.method});
    // The account's number is kept as its text, leading zeros and all.
    v[QStringLiteral("ID_TKNganHang")] = e.method == 2 ? e.accountId : 0;
    // Methods other than id 2 clear any stored account.
    v[QStringLiteral("SoTK")] = e.method == 2 ? account.value(0) : QVariant(QString());
    v[QStringLiteral("TenNH")] = e.method == 2 ? account.value(1) : QVariant(QString());
    // Without a new file, both columns are left out, so an update keeps the stored file.
    if (e.attachment) {
        v[QStringLiteral("TenFileCT")] = QFileInfo(e.attachment->first).fileName();
        v[QStringLiteral("FileCT")] = e.attachment->second;
    }

    QStringList names;
    QVariantList params;
    // names and params come from the same iteration, so the nth name matches the nth value.
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        names << it.key();
        params << it.value();
    }
    if (id == 0) {
        QStringList marks;
        for (int i = 0; i < names.size(); ++i)
            marks << QStringLiteral(":V");
        const int newId =
            data_.query(QStringLiteral("insert into %1 (%2) values (%3)").arg(table(), names.join(u','), marks.join(u',')), params)
                .lastInsertId()
                .toInt();
        t.commit();
        return newId;
    }
    QStringList sets;
    for (const QString& n : names)
        sets << n + QStringLiteral(" = :V");
    // The key goes last, after every set value, to fill the ":I" mark.
    params << id;
    data_.exec(QStringLiteral("update %1 set %2 where %3 = :I").arg(table(), sets.join(u','), key()), params);
    t.commit();
    return id;
}

QString Vouchers::writeAttachment(int id, const QString& folder)
{
    const QSqlRecord r = record(id);
    const QByteArray bytes = r.value(QStringLiteral("FileCT")).toByteArray();
    // Only the bare name: no folder parts, no way out of FileHoaDon.
    QString name = QFileInfo(QString(r.value(QStringLiteral("TenFileCT")).toString()).replace(u'\\', u'/')).fileName();
    if (name == QLatin1String("..") || name == QLatin1String("."))
        name.clear();
    if (bytes.isEmpty() || name.trimmed().isEmpty())
        throw Refusal(CashTexts::chuaCoHoa());
    if (!QDir().mkpath(folder))
        throw DataError(CommonTexts::khongTaoDuocThuMuc().arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    // A short write counts as a failure; an existing file of the same name is overwritten.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw DataError(CashTexts::khongGhiDuocTap().arg(QDir::toNativeSeparators(path)));
    return path;
}

int Vouchers::idOfNumber(const QString& soct)
{
    // Duplicate numbers give the lowest key.
    const QVariant id = data_.scalar(QStringLiteral("select %2 from %1 where SOCT = :S order by %2").arg(table(), key()), {soct.trimmed()});
    if (!id.isValid() || id.isNull())
        throw Refusal(CashTexts::khongCoPhieu().arg(soct.trimmed()));
    return id.toInt();
}

void Vouchers::fillVoucher(rpt::Report& report, int id)
{
    Query q = data_.query(QStringLiteral("select * from %1 where %2 = :I").arg(table(), key()), {id});
    rpt::Dataset ds;
    ds.name = side_ == Side::Thu ? QStringLiteral("frxDB_Thu") : QStringLiteral("frxDB_Chi");
    // The column names come from the query's record before the row is read; row values are then
    // taken by index in that order.
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        ds.columns << rec.fieldName(i);
    if (!q.next())
        throw Refusal(CashTexts::phieuNayKhong());
    QVariantList row;
    for (int i = 0; i < ds.columns.size(); ++i)
        row << q.value(i);
    ds.rows << row;
    report.loadTemplate(side_ == Side::Thu ? QStringLiteral("PhieuThu.krp") : QStringLiteral("PhieuChi.krp"));
    // The number names both the exported file and the title, e.g. "PhieuThu_" followed by the
    // SOCT.
    const QString number = ds.rows.value(0).value(ds.column(QStringLiteral("SOCT"))).toString();
    report.setFileTitle((side_ == Side::Thu ? QStringLiteral("PhieuThu_") : QStringLiteral("PhieuChi_")) + number);
    report.setTitle((side_ == Side::Thu ? CommonTexts::tieuDePhieuThu() : CommonTexts::tieuDePhieuChi()).arg(number));
    report.addSettings(data_);
    report.addDataset(std::move(ds));
}

// loadMonth binds D1 and D2 to the first day and the last day at 23:59:59.
QString Vouchers::monthListSql() const
{
    // The key orders vouchers of the same moment as they were entered, on every engine.
    return QStringLiteral("select * from %1\nwhere (NgayCT between :D1 and :D2)\norder by NgayCT, %2").arg(table(), key());
}

Vouchers::Contact Vouchers::contact(bool employee, const QString& text)
{
    // Joins the non-null parts with CRLF; an address and a phone with a null email give two lines.
    auto block = [](const QVariant& a, const QVariant& b, const QVariant& c) {
        QStringList parts;
        for (const QVariant& v : {a, b, c})
            if (!v.isNull())
                parts << v.toString();
        return parts.join(QStringLiteral("\r\n"));
    };
    Contact found;
    if (employee) {
        // Matches the text of an employee list entry in the form MaNV-EmployeeName.
        Query q = data_.query(QStringLiteral("select EmployeeID, EmpAddress, EmpPhone, EmpEmail from TblEmployee\n"
                                             "where MaNV || '-' || EmployeeName = :T"),
                              {text});
        // With no match, found stays default-constructed.
        if (q.next())
            found = {block(q.value(1), q.value(2), q.value(3)), q.value(0).toInt()};
        return found;
    }
    Query q = side_ == Side::Chi
                  ? data_.query(QStringLiteral("select Address, BusPhone, BusEmail from TblSupplier\nwhere SupplierName = :C"), {text})
                  : data_.query(QStringLiteral("select Address, Phone, Email from TblCustomer\nwhere CustomerName = :C"), {text});
    if (q.next())
        found.address = block(q.value(0), q.value(1), q.value(2));
    return found;
}

int Vouchers::reasonId(const QString& name)
{
    // A name not found for this side gives 0.
    return data_.scalar(QStringLiteral("select ID_ThuChi from TblThuChi\nwhere TenThuChi = :T and LoaiThuChi = :L"),
                        {name, side_ == Side::Chi ? QStringLiteral("Chi") : QStringLiteral("Thu")})
        .toInt();
}
