/*
 * start returns the folder last remembered under a key, if it still exists and is not the root,
 * else the documents folder, else home. remember stores it in the program's QSettings.
 */
#include "UiFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace folders {
QString start(const QString& key)
{
    const QString last = QSettings(QStringLiteral("KAVORA"), QStringLiteral("KAVORA HKD")).value(key).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir() && QDir(last) != QDir::root())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void remember(const QString& key, const QString& fileOrFolder)
{
    if (fileOrFolder.isEmpty())
        return;
    const QFileInfo fi(fileOrFolder);
    // For a file the folder that contains it is stored: "/a/b/x.jpg" keeps "/a/b".
    QSettings(QStringLiteral("KAVORA"), QStringLiteral("KAVORA HKD")).setValue(key, fi.isDir() ? fi.absoluteFilePath() : fi.absolutePath());
}
}  // namespace folders
