#pragma once
// The amount in Vietnamese words printed under every total ("bằng chữ").
#include <QString>

// Words of one group of three digits, always with its hundreds, with a leading blank.
QString doichu(int n);
// "1.250.000" -> "Một triệu hai trăm năm mươi nghìn đồng", up to 999.999.999.999.999.
// Throws Refusal when the text is not a number or the amount is beyond that.
QString SoThanhChu(const QString& amountText);
// The same for a number; empty text beyond 999.999.999.999.999.
QString SoThanhChu(double amount);
