#include "DatabaseFile.h"

#include "Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
QByteArray resource(const QString& name)
{
    QFile f(QStringLiteral(":/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        throw DataError(QStringLiteral("Thiếu tập tin cấu trúc dữ liệu %1 trong chương trình.").arg(name));
    return f.readAll();
}
}  // namespace

void createDatabase(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path))
        throw Refusal(QStringLiteral("Tập tin dữ liệu \"%1\" đã có; không ghi đè lên dữ liệu đang có.").arg(shown));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw DataError(QStringLiteral("Không tạo được thư mục cho \"%1\".").arg(shown));
    const QByteArray sql = resource(QStringLiteral("schema.sql")) + "\n" + resource(QStringLiteral("seed.sql"));

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* err = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, ("BEGIN;\n" + sql + "\nCOMMIT;").constData(), nullptr, nullptr, &err);
    const QString reason = err ? QString::fromUtf8(err) : (db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString());
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(path);
        throw DataError(QStringLiteral("Không tạo được tập tin dữ liệu \"%1\": %2").arg(shown, reason));
    }
}
