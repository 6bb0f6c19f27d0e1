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
    // Writes the given columns of the settings row and rereads it for every reader. Refusal,
    // naming the column, for a tax code (the business's, its tax agent's, the declaring
    // organisation's) that fails the authority's rule; nothing is written.
    void save(const QVariantMap& values);

    // The particulars the command line shows and sets, by a key without accents.
    struct Key {
        const char* key;     // "ma-so-thue"
        const char* column;  // "MaSoThue"
        QString (*label)();
        // The words a coded column takes on the command line ("doanh-thu" for 1), or none.
        QList<std::pair<QString, int>> words = {};
    };
    static const QList<Key>& keys();
    // The value of a key as the command line shows it.
    static QString shown(const Key& key, const QVariant& stored);
    // PIT on revenue (ThueTNCNTheo 1, the default) or on income (2), the taxpayer's choice.
    static constexpr int pitOnRevenue = 1, pitOnIncome = 2;
    // Sets one particular with the window's checks. Refusal for an unknown key (naming the
    // keys there are) or a value that fails a check; nothing is written then.
    void set(const QString& key, const QString& value);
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
