#pragma once
// Which toolbar buttons a right opens, and which ones a document entry locks.
#include "Workbench.h"

#include <QList>
#include <QString>

namespace Rights {
// The ten buttons that follow the right (Disable_button, forAdmin).
QList<ToolButton> rightControlled();
// The six of a plain user.
QList<ToolButton> forUser();
// A cashier's at the counter: sales (with the item picker) and receipts; no books, no settings.
QList<ToolButton> forCashier();
// The buttons enabled after a login with this right.
QList<ToolButton> enabledFor(const QString& currentRight);
// The eleven that ThemMoi locks and daluu_forAdmin unlocks.
QList<ToolButton> lockedWhileEditing();
}  // namespace Rights
