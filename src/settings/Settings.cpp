/*
 * Reads and writes the single settings row and rebuilds the accounting periods. save builds one
 * update from the given columns once the tax codes pass, and each writer rereads the settings
 * afterwards. set maps the command-line keys of keys() onto save, turning coded words into
 * numbers. KhoiTao_KyKeKhai rebuilds TblKhoaKyKetoan in one transaction from the start of the
 * financial year.
 */
#include "Settings.h"

#include "Errors.h"
#include "Formats.h"
#include "CommonTexts.h"
#include "SettingsTexts.h"
#include "Period.h"
#include "TaxCode.h"
#include "Tdata.h"
#include "Transaction.h"

#include <QSqlField>

QSqlRecord Settings::record() { return data_.settings(); }

void Settings::save(const QVariantMap& values)
{
    // An empty map writes nothing and skips the reload.
    if (values.isEmpty())
        return;
    // The business's own code, its tax agent's and the organisation declaring for it.
    taxcode::refuseWrong([&](const QString& c) { return values.value(c); }, {"MaSoThue", "MSTDLTHUE", "MSTTCKT"});
    const QSqlRecord rec = data_.settings();
    QStringList sets;
    QVariantList params;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Column names come from the window's own table, checked against the row itself.
        const int idx = rec.indexOf(it.key());
        if (idx < 0 || it.key() == QLatin1String("SettingsID"))
            throw DataError(SettingsTexts::cotKhongCo().arg(it.key()));
        // Each column gets a ":V" placeholder; the values are added in the same order as the
        // columns.
        sets << rec.fieldName(idx) + QStringLiteral(" = :V");
        params << it.value();
    }
    data_.exec(QStringLiteral("update TblSettings set ") + sets.join(QStringLiteral(", ")), params);
    data_.reloadSettings();
}

const QList<Settings::Key>& Settings::keys()
{
    // Built once on first use and shared by keys(), shown and set.
    static const QList<Key> all{
        {"ten", "CompanyName", &SettingsTexts::tenCuaHang},
        {"nguoi-nop-thue", "NguoiNopThue", &SettingsTexts::nguoiNopThue},
        {"ma-so-thue", "MaSoThue", &CommonTexts::maSoThue},
        {"dia-chi", "Address", &SettingsTexts::soNhaDuongPhoXom},
        {"xa-phuong", "Phuong", &SettingsTexts::tenXaPhuong},
        {"tinh", "City", &SettingsTexts::tenTinhThanhPho},
        {"dien-thoai", "TelephoneOffice", &CommonTexts::soDienThoai},
        {"email", "Email", &SettingsTexts::diaChiEmail},
        {"co-quan-thue", "TEN_CQT", &SettingsTexts::coQuanThue},
        {"ma-co-quan-thue", "MA_CQT", &SettingsTexts::maCoQuanThue},
        {"thue-tncn", "ThueTNCNTheo", &SettingsTexts::thueTncnTinhTren,
         {{QStringLiteral("doanh-thu"), pitOnRevenue}, {QStringLiteral("thu-nhap"), pitOnIncome}}},
    };
    return all;
}

QString Settings::shown(const Key& key, const QVariant& stored)
{
    // A stored code that matches a word shows that word. An unmatched code falls back to the first
    // word, so ThueTNCNTheo 0 shows "doanh-thu". A key without words shows the stored text.
    for (const auto& [word, code] : key.words)
        if (stored.toInt() == code)
            return word;
    return key.words.isEmpty() ? stored.toString() : key.words.first().first;
}

void Settings::set(const QString& key, const QString& value)
{
    for (const Key& k : keys())
        if (key == QLatin1String(k.key)) {
            if (k.words.isEmpty()) {
                // Free-text values are trimmed before saving.
                save({{QLatin1String(k.column), value.trimmed()}});
                return;
            }
            QStringList words;
            for (const auto& [word, code] : k.words) {
                // Words must match exactly after trimming, letter case included.
                if (value.trimmed() == word) {
                    save({{QLatin1String(k.column), code}});
                    return;
                }
                words << word;
            }
            // The refusal names the value, the key and the words allowed.
            throw Refusal(SettingsTexts::giaTriKhongHop().arg(value, key, words.join(QStringLiteral(", "))));
        }
    QStringList known;
    for (const Key& k : keys())
        known << QLatin1String(k.key);
    // Reached only when no key matched; the message lists every known key.
    throw Refusal(SettingsTexts::khongCoMucCaiDat().arg(key, known.join(QStringLiteral(", "))));
}

bool Settings::periodsLocked()
{
    // Any single row with khoa = 1 makes the periods count as locked.
    return data_.scalar(QStringLiteral("select count(*) from TblKhoaKyKetoan\nwhere khoa =1")).toInt() > 0;
}

void Settings::KhoiTao_KyKeKhai()
{
    const QSqlRecord rec = data_.settings();
    const QDate start = fmt::dateFromDb(rec.value(QStringLiteral("Ngay_BD_NAM_TC")));
    // Checked before the lock, so a missing start date is refused even while the periods are
    // locked.
    if (!start.isValid())
        throw Refusal(SettingsTexts::hayNhapNgay());
    if (periodsLocked())
        return;
    const int year = start.year(), month = start.month(), quarter = Period::quarterOfMonth(month);
    // ID_Ky_KeKhai 1 builds quarterly rows; any other value builds monthly ones.
    const bool quarterly = rec.value(QStringLiteral("ID_Ky_KeKhai")).toInt() == 1;

    // The delete, the update and the inserts are committed together only at t.commit().
    Transaction t(data_);
    data_.exec(QStringLiteral("delete from TblKhoaKyKetoan"));
    data_.exec(QStringLiteral("update TblSettings set ThangHT = :T, QuiHT = :Q, NamHT = :N"), {month, quarter, year});
    if (quarterly) {
        // Quarterly rows run from the start quarter to 4, each with Thang 0.
        for (int q = quarter; q <= 4; ++q)
            data_.exec(QStringLiteral("insert into TblKhoaKyKetoan (Quy, Nam, Thang, khoa) values (:Q, :N, 0, 0)"),
                       {q, year});
    } else {
        // Monthly rows run from the start month to 12. A start in month 8, for example, gives five
        // rows, for months 8 to 12.
        for (int m = month; m <= 12; ++m)
            data_.exec(QStringLiteral("insert into TblKhoaKyKetoan (Quy, Nam, Thang, khoa) values (:Q, :N, :T, 0)"),
                       {Period::quarterOfMonth(m), year, m});
    }
    t.commit();
    data_.reloadSettings();
}

void Settings::clearLogo()
{
    // Clears the logo for the whole settings row.
    data_.exec(QStringLiteral("update TblSettings set CompanyLogo = null"));
    data_.reloadSettings();
}

QList<std::pair<int, QString>> Settings::declarationPeriods()
{
    QList<std::pair<int, QString>> out;
    // Values are read by position: column 0 is the id, column 1 the name.
    Query q = data_.query(QStringLiteral("select ID_Ky_KeKhai, Ten_Ky from TblKy_KeKhai order by ID_Ky_KeKhai"));
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}
