#include "DocumentRules.h"

#include "Errors.h"
#include "Report.h"
#include "Tdata.h"

#include <QSqlRecord>

namespace docs {
QString nextNumber(const QString& prefix, const QVariant& newestNumber, const QVariant& start, const QDate& today)
{
    int seq = 0;
    if (newestNumber.isValid())
        seq = newestNumber.toString().mid(8, 5).toInt() + 1;
    else
        seq = std::max(1, start.toInt());
    return prefix + QStringLiteral("%1%2").arg(today.year(), 4, 10, QChar(u'0')).arg(seq, 5, 10, QChar(u'0'));
}

void checkEditable(Tdata& data, const QDate& date)
{
    if (date.isValid() && data.Check_Khoa(date.month(), date.year()))
        throw Refusal(QStringLiteral("Quý này đã khóa, không thể sửa! Nếu thật sự muốn sửa hãy liên hệ quản trị phần mềm để mở khóa "));
}

void checkDeletable(Tdata& data, const QDate& date)
{
    if (date.isValid() && data.Check_Khoa(date.month(), date.year()))
        throw Refusal(QStringLiteral("Quý này đã khóa, không thể xóa! Nếu thật sự muốn xóa hãy liên hệ quản trị phần mềm để mở khóa "));
}

void checkSaveDate(Tdata& data, const QDate& date, bool editing)
{
    if (!date.isValid())
        throw Refusal(QStringLiteral("Hãy nhập ngày chứng từ !"));
    if (data.Check_Khoa(date.month(), date.year()))
        throw ClosedQuarter(editing ? QStringLiteral("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể sửa lui về ngày đã khóa !")
                                    : QStringLiteral("Ngày chứng từ thuộc quý đã khóa sổ - Bạn không thể thêm mới phiếu nhập cho ngày này !"));
}

rpt::Dataset headerDataset(const QString& name, Query& q, const QString& missing)
{
    rpt::Dataset ds;
    ds.name = name;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        ds.columns << rec.fieldName(i);
    if (!q.next())
        throw Refusal(missing);
    QVariantList row;
    for (int i = 0; i < ds.columns.size(); ++i)
        row << q.value(i);
    ds.rows << row;
    return ds;
}
}  // namespace docs
