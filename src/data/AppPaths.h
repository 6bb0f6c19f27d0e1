#pragma once
// Where the program keeps what it writes (data/, FileHoaDon/): beside the program when
// it may write there (a build or a copied folder), else in the user's data folder
// (~/.local/share/kavora-hkd/) for a read-only installation.
#include <QString>

namespace paths {
QString dataRoot();
// The rule itself, for a given program folder.
QString dataRoot(const QString& programDir, bool programDirWritable, const QString& userDataDir);
// ~/.local/share/kavora-hkd
QString userDataDir();
QString attachmentsDir();
}  // namespace paths
