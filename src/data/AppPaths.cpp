#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace paths {

QString dataRoot(const QString& programDir, bool programDirWritable, const QString& userDataDir)
{
    return programDirWritable ? programDir : userDataDir;
}

QString userDataDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("kavora-hkd"));
}

QString dataRoot()
{
    const QString program = QCoreApplication::applicationDirPath();
    return dataRoot(program, QFileInfo(program).isWritable(), userDataDir());
}

QString attachmentsDir() { return QDir(dataRoot()).filePath(QStringLiteral("FileHoaDon")); }

}  // namespace paths
