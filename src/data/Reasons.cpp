/*
 * Turns a failed file read or write, or an SQLite result code, into a reason in the user's words
 * from DataTexts, and writes library texts to the warning log. A writing reason comes from the
 * system error number when one is given, and otherwise from looking at the file, its folder and
 * its disk.
 */
#include "Reasons.h"

#include "DataTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QtGlobal>
#include <cerrno>
#include <sqlite3.h>

namespace reasons {

// The checks run from the most basic: missing, folder, then unreadable. A file passing all three
// gets the general cannot-read reason.
QString reading(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return DataTexts::lyDoKhongCoTapTin();
    if (fi.isDir())
        return DataTexts::lyDoLaThuMuc();
    if (!fi.isReadable())
        return DataTexts::lyDoKhongCoQuyenDoc();
    return DataTexts::lyDoKhongDocDuoc();
}

QString writing(const QString& path, int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return DataTexts::lyDoKhongCoQuyenGhi();
    case ENOSPC:
#ifdef EDQUOT
    // EDQUOT is not defined on every system. Where it is, an exceeded quota counts as a full disk.
    case EDQUOT:
#endif
        return DataTexts::lyDoODiaDay();
    case EROFS:
        return DataTexts::lyDoChiDoc();
    case ENOENT:
    case ENOTDIR:
        return DataTexts::lyDoKhongCoThuMuc();
    case EISDIR:
        return DataTexts::lyDoLaThuMuc();
    default:
        break;
    }
    // Unknown: look at the place itself.
    const QFileInfo fi(path);
    const QFileInfo folder(fi.absolutePath());
    if (fi.isDir())
        return DataTexts::lyDoLaThuMuc();
    if (!folder.isDir())
        return DataTexts::lyDoKhongCoThuMuc();
    const QStorageInfo disk(folder.absoluteFilePath());
    // The disk is tested only when QStorageInfo knows it, so an unknown volume skips the read-only
    // and free-space tests.
    if (disk.isValid() && disk.isReadOnly())
        return DataTexts::lyDoChiDoc();
    if (!folder.isWritable() || (fi.exists() && !fi.isWritable()))
        return DataTexts::lyDoKhongCoQuyenGhi();
    // Less than 1 MiB (1048576 bytes) free counts as a full disk.
    if (disk.isValid() && disk.bytesAvailable() < 1024 * 1024)
        return DataTexts::lyDoODiaDay();
    return DataTexts::lyDoLoiODia();
}

QString writing(const QString& path, const std::error_code& ec)
{
    // An empty error_code gives 0, which makes writing look at the path itself.
    return writing(path, ec ? ec.value() : 0);  // the system's errno, as the filesystem library gives it
}

QString database(int sqliteCode)
{
    // The low byte chooses the reason, but the default text shows the full code as given.
    switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DataTexts::lyDoDangBiGiu();
    case SQLITE_FULL:
        return DataTexts::lyDoODiaDay();
    case SQLITE_IOERR:
        return DataTexts::lyDoLoiODia();
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DataTexts::lyDoHong();
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DataTexts::lyDoKhongCoQuyenGhi();
    case SQLITE_CANTOPEN:
        return DataTexts::lyDoKhongDocDuoc();
    default:
        return DataTexts::lyDoMa().arg(sqliteCode);
    }
}

void log(const QString& libraryText)
{
    // An empty library text writes nothing.
    if (!libraryText.isEmpty())
        qWarning("%s", qPrintable(libraryText));
}

}  // namespace reasons
