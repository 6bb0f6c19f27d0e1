#include "DataSource.h"

#include "AppPaths.h"
#include "DataTexts.h"
#include "Errors.h"
#include "ServerAddress.h"
#include "Tdata.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace datasource {

namespace {
QString choiceFile() { return QDir(paths::userDataDir()).filePath(QStringLiteral("nguon-du-lieu.ini")); }
const QString key = QStringLiteral("mayChu/diaChi");

// A field of a .pgpass line: ':' and '\' escaped.
QString field(QString s) { return s.replace(u'\\', QStringLiteral("\\\\")).replace(u':', QStringLiteral("\\:")); }
}  // namespace

QString current()
{
    const QString chosen = QSettings(choiceFile(), QSettings::IniFormat).value(key).toString();
    return Tdata::isServerAddress(chosen) ? chosen : Tdata::defaultPath();
}

void choose(const QString& serverAddress)
{
    QDir().mkpath(paths::userDataDir());
    QSettings s(choiceFile(), QSettings::IniFormat);
    if (serverAddress.isEmpty())
        s.remove(key);
    else
        s.setValue(key, serverAddress);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw DataError(DataTexts::khongGhiDuocLuaChon().arg(QDir::toNativeSeparators(choiceFile())));
}

QString serverAddress(const QString& host, int port, const QString& database, const QString& user)
{
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setUserName(user.trimmed());
    const QString h = host.trimmed();
    if (h.startsWith(u'/')) {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("host"), h);
        url.setQuery(q);
        url.setHost(QString());
    } else {
        url.setHost(h);
        if (port > 0)
            url.setPort(port);
    }
    url.setPath(u'/' + database.trimmed());
    return url.toString();
}

void keepPassword(const QString& address, const QString& password)
{
    const QUrl url(address);
    const QString host = server::hostOf(address);
    const QString prefix = QStringLiteral("%1:%2:%3:%4:").arg(field(host.isEmpty() ? QStringLiteral("localhost") : host))
                               .arg(url.port() > 0 ? url.port() : 5432)
                               .arg(field(url.path().mid(1)), field(url.userName()));
    const QString path = QDir::home().filePath(QStringLiteral(".pgpass"));
    QStringList lines;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly))
        for (const QString& line : QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(prefix))
                lines << line;
    in.close();
    lines << prefix + field(password);
    const QByteArray bytes = lines.join(u'\n').toUtf8() + '\n';
    wholefile::write(path, [&](const QString& temp) {
        QFile out(temp);
        // Readable by the user alone, or libpq ignores it.
        if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            return false;
        return out.write(bytes) == bytes.size();
    });
}

}  // namespace datasource
