#include "Payroll.h"
#include "CommonTexts.h"

#include "AmountInWords.h"
#include "Errors.h"
#include "Formats.h"
#include "PayrollTexts.h"
#include "Report.h"
#include "Period.h"
#include "Tdata.h"

Payroll::Payroll(Tdata& data)
    : data_(data),
      rows_(data, {QStringLiteral("TblTienLuongThang"), QStringLiteral("TienLuongID"), QString(), QString(), QString(),
                   QStringLiteral("EmployeeName")})
{
    rows_.beforeDelete = [this](int id) {
        if (data_.scalar(QStringLiteral("select KHOA from TblTienLuongThang where TienLuongID = :I"), {id}).toInt() == 1)
            throw Refusal(lockedDelete());
    };
}

PayRates Payroll::rates()
{
    Query q = data_.query(QStringLiteral("select * from TblThongSoLuong order by ThongSoID limit 1"));
    PayRates r;
    if (!q.next())
        return r;
    auto v = [&](const char* c) { return q.value(QLatin1String(c)).toDouble(); };  // null reads as 0
    r.LuongSP = v("LuongSP");
    r.LuongTG = v("LuongTG");
    r.ptNghiViec = v("ptNghiViec");
    r.ptBHXH = v("ptBHXH_NLD");
    r.ptBHYT = v("ptBHYT_NLD");
    r.ptBHTN = v("ptBHTN_NLD");
    r.ptTNCN = v("ptTNCN");
    return r;
}

void Payroll::FillRates(PayInputs& in, const PayRates& r)
{
    in.PtLuongNghiViet = r.ptNghiViec;
    const bool longLeave = in.SoCongNV >= 14;
    in.ptBHXH = longLeave ? 0 : r.ptBHXH;
    in.ptBHYT = longLeave ? 0 : r.ptBHYT;
    in.ptBHTN = longLeave ? 0 : r.ptBHTN;
    in.ptTNCN = r.ptTNCN;
}

PayResult Payroll::Compute(const PayInputs& in, const PayRates& r)
{
    using fmt::roundHalfEven;
    PayResult o;
    o.SoTienCongNV = roundHalfEven(in.SoCongNV * r.LuongTG * in.PtLuongNghiViet / 100);
    o.SoTienSP = roundHalfEven(in.SoSP * r.LuongSP);
    o.SoTienCong = roundHalfEven(r.LuongTG * in.SoCong);
    o.TongSo = o.SoTienCongNV + o.SoTienSP + o.SoTienCong + in.PhuCapQL + in.PhuCapKhac + in.TienThuong;
    o.BHXH = roundHalfEven(in.ptBHXH * o.TongSo / 100);
    o.BHYT = roundHalfEven(o.TongSo * in.ptBHYT / 100);
    o.BHTN = roundHalfEven(o.TongSo * in.ptBHTN / 100);
    o.ThueTNCN = roundHalfEven(o.TongSo * in.ptTNCN / 100);
    o.TongTru = o.BHXH + o.BHYT + o.BHTN + o.ThueTNCN + in.TruKhac;
    o.SoTienLinh = o.TongSo - o.TongTru;
    return o;
}

namespace {
QList<std::pair<int, QString>> pairs(Tdata& data, const QString& sql, const QVariantList& params = {})
{
    QList<std::pair<int, QString>> out;
    Query q = data.query(sql, params);
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}
}  // namespace

QList<std::pair<int, QString>> Payroll::employeesWithoutRow(int month, int year)
{
    return pairs(data_, QStringLiteral("select EmployeeID, EmployeeName from TblEmployee\n"
                                       "where EmployeeID not in (select EmployeeID from TblTienLuongThang where Thang = :T and Nam = :N "
                                       "and EmployeeID is not null)\norder by EmployeeName collate VI"),
                 {month, year});
}

QList<std::pair<int, QString>> Payroll::employees()
{
    return pairs(data_, QStringLiteral("select EmployeeID, EmployeeName from TblEmployee\norder by EmployeeName collate VI"));
}

QSqlRecord Payroll::employee(int id)
{
    Query q = data_.query(QStringLiteral("select * from TblEmployee\nwhere EmployeeID = :ID"), {id});
    return q.next() ? q.record() : QSqlRecord();
}

int Payroll::save(int id, int month, int year, QVariantMap values)
{
    if (id != 0 && data_.scalar(QStringLiteral("select KHOA from TblTienLuongThang where TienLuongID = :I"), {id}).toInt() == 1)
        throw Refusal(lockedEdit());
    const QSqlRecord e = employee(values.value(QStringLiteral("EmployeeID")).toInt());
    if (e.isEmpty())
        throw Refusal(PayrollTexts::hayChonNhan());
    if (month < 1 || month > 12)
        throw Refusal(PayrollTexts::thangPhaiTu());
    values[QStringLiteral("EmployeeName")] = e.value(QStringLiteral("EmployeeName"));
    values[QStringLiteral("Thang")] = month;
    values[QStringLiteral("Quy")] = Period::quarterOfMonth(month);
    values[QStringLiteral("Nam")] = year;
    values[QStringLiteral("TongLinhBangChu")] = SoThanhChu(values.value(QStringLiteral("SoTienLinh")).toDouble());
    return rows_.save(id, values);
}

std::optional<double> Payroll::totalNet(int month, int year)
{
    Query q = data_.query(QStringLiteral("select count(*), total(SoTienLinh) as tonglinh from TblTienLuongThang\n"
                                         "where Thang = :T and Nam = :N"),
                          {month, year});
    if (!q.next() || q.value(0).toInt() == 0)
        return std::nullopt;
    return q.value(1).toDouble();
}

void Payroll::fillSheet(rpt::Report& report, int month, int year)
{
    const auto total = totalNet(month, year);
    if (!total)
        throw Refusal(noSheet());
    report.loadTemplate(QStringLiteral("TienLuongThang.krp"));
    report.setFileTitle(QStringLiteral("BangLuong_Thang%1_%2").arg(month).arg(year));
    report.setTitle(CommonTexts::tieuDeBangLuong().arg(month).arg(year));
    report.addSettings(data_);
    Query q = data_.query(QStringLiteral("select * from TblTienLuongThang\nwhere Thang = :T and Nam = :N\norder by EmployeeName collate VI"),
                          {month, year});
    report.addDataset(QStringLiteral("frxDB_TienLuongThang"), q);
    report.setVariable(QStringLiteral("TLBC"), SoThanhChu(*total));
}

QSqlRecord Payroll::parametersRecord()
{
    Query q = data_.query(QStringLiteral("select * from TblThongSoLuong order by ThongSoID limit 1"));
    return q.next() ? q.record() : QSqlRecord();
}

void Payroll::saveParameters(const QVariantMap& values)
{
    // The first row is the one used; an empty table gets it now.
    const int id = data_.scalar(QStringLiteral("select ThongSoID from TblThongSoLuong order by ThongSoID limit 1")).toInt();
    Catalogue(data_, {QStringLiteral("TblThongSoLuong"), QStringLiteral("ThongSoID"), {}, {}, {}, QStringLiteral("ThongSoID")}).save(id, values);
}

QString Payroll::monthListSql()
{
    return QStringLiteral("select * from TblTienLuongThang\nwhere Thang = :T and Nam = :N\norder by EmployeeName collate VI");
}
