#include "Money.h"

#include <algorithm>
#include <cmath>

namespace {
// Beyond what an int64 holds the figure is no amount of a household business; it is
// clamped rather than left to undefined behaviour.
Money clamped(double r)
{
    constexpr double top = 9.2e18;
    if (!std::isfinite(r))
        return Money();
    return Money::dong(std::int64_t(std::clamp(r, -top, top)));
}
}  // namespace

// 1.005 × 100 is 100.49999…: a figure computed in binary lands a hair below the tie it
// stands for. A tenth of a millionth of a đồng more than a half decides, far below any real
// fraction; C++ and SQL add the same.
constexpr double half = 0.5000001;

Money Money::round(double v)
{
    return clamped(v < 0 ? -std::trunc(half - v) : std::trunc(v + half));
}

QString Money::sqlRound(const QString& x)
{
    return QStringLiteral("(case when (%1) < 0 then -cast(%2 - (%1) as integer) else cast((%1) + %2 as integer) end)")
        .arg(x, QString::number(half, 'f', 7));
}

QString Money::sqlRoundHalfEven(const QString& x)
{
    // A tie goes to the even neighbour, anything else to the nearest.
    return QStringLiteral("(case when abs(%1 - cast(%1 as integer)) = 0.5 then 2 * round(%1 / 2.0) else round(%1) end)").arg(x);
}

Money Money::roundHalfEven(double v)
{
    return clamped(std::nearbyint(v));  // the default rounding mode: to nearest, ties to even
}

Money Money::of(const QVariant& v)
{
    if (v.isNull())
        return Money();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return dong(v.toLongLong());
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? round(d) : Money();
    }
    }
}
