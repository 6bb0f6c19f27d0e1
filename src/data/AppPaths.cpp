#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace paths {

namespace {
QString shareDir(const QString& programDir)
{
    return QDir::cleanPath(programDir + QStringLiteral("/../../share/kavora-hkd"));
}
}  // namespace

bool isInstalled(const QString& programDir)
{
    return QFileInfo(programDir).fileName() == QLatin1String("kavora-hkd") &&
           QFileInfo(shareDir(programDir) + QStringLiteral("/Reports")).isDir();
}

QString resourceDir(const QString& programDir) { return isInstalled(programDir) ? shareDir(programDir) : programDir; }

QString resourceDir() { return resourceDir(QCoreApplication::applicationDirPath()); }

QString dataRoot(const QString& programDir, bool programDirWritable, const QString& userDataDir, bool installed)
{
    // Even run as root, an installed program must not write beside itself: the data would
    // outlive the package.
    return !installed && programDirWritable ? programDir : userDataDir;
}

QString userDataDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("kavora-hkd"));
}

QString dataRoot()
{
    const QString program = QCoreApplication::applicationDirPath();
    return dataRoot(program, QFileInfo(program).isWritable(), userDataDir(), isInstalled(program));
}

QString attachmentsDir() { return QDir(dataRoot()).filePath(QStringLiteral("FileHoaDon")); }

}  // namespace paths
