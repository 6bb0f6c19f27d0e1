#include "Rights.h"

namespace Rights {

QList<ToolButton> rightControlled()
{
    using enum ToolButton;
    return {btTongQuan, btSetting, btReport, btTienluong, btBaogia, btKhoaSo, btInvoice, btBackup, btPurchase, btThuChi, btList};
}

QList<ToolButton> forUser()
{
    using enum ToolButton;
    return {btTienluong, btBaogia, btInvoice, btPurchase, btThuChi, btList};
}

QList<ToolButton> forCashier()
{
    using enum ToolButton;
    return {btInvoice, btThuChi};
}

QList<ToolButton> enabledFor(const QString& currentRight)
{
    if (currentRight == QLatin1String("Cashier"))
        return forCashier();
    return currentRight == QLatin1String("User") ? forUser() : rightControlled();
}

QList<ToolButton> lockedWhileEditing()
{
    using enum ToolButton;
    return {btTongQuan, btBaogia, btThuChi, btPurchase, btInvoice, btTienluong, btKhoaSo,
            btReport, btList, btSetting, btBackup, btExit};
}

}  // namespace Rights
