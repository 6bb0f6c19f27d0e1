#pragma once
// The business settings record (one row of TblSettings) and the accounting periods
// of the financial year (TblKhoaKyKetoan) that every save rebuilds.
#include <QByteArray>
#include <QSqlRecord>
#include <QString>
#include <QList>
#include <QVariantMap>
#include <utility>

class Tdata;

class Settings {
public:
    explicit Settings(Tdata& data) : data_(data) {}

    QSqlRecord record();
    // Writes the given columns of the settings row and rereads it for every reader.
    void save(const QVariantMap& values);
    // True when a period of the financial year is marked khoa = 1: its start is then fixed.
    bool periodsLocked();
    // Rebuilds the period rows from Ngay_BD_NAM_TC and ID_Ky_KeKhai, and derives
    // ThangHT, QuiHT, NamHT. Refuses without a start date; does nothing while locked.
    void KhoiTao_KyKeKhai();

    void clearLogo();
    // The declaration periods (TblKy_KeKhai): id and name, in order.
    QList<std::pair<int, QString>> declarationPeriods();

private:
    Tdata& data_;
};
