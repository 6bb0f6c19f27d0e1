#pragma once
// Where the program finds what it reads (Reports/, Help/) and keeps what it writes
// (data/, FileHoaDon/). A build folder or an unpacked portable folder keeps both beside
// the program (what it writes goes to the user's data folder when that folder is
// read-only). An installed program (<prefix>/lib/kavora-hkd with <prefix>/share/kavora-hkd
// beside it) reads from the share folder and always writes to the user's data folder.
#include <QString>

namespace paths {
QString dataRoot();
// The rule itself, for a given program folder.
QString dataRoot(const QString& programDir, bool programDirWritable, const QString& userDataDir, bool installed = false);
// ~/.local/share/kavora-hkd
QString userDataDir();
QString attachmentsDir();
// The installed layout: <programDir>/../../share/kavora-hkd holds Reports/.
bool isInstalled(const QString& programDir);
// The folder holding Reports/ and Help/.
QString resourceDir();
QString resourceDir(const QString& programDir);
}  // namespace paths
