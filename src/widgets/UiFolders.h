#pragma once
// Where the file dialogs open: the folder used last for that kind of file, else the
// user's documents folder, else home; never the root, where saving fails.
#include <QString>

namespace folders {
// key names the kind: "export/folder", "einvoiceFolder", ...
QString start(const QString& key);
// Keeps the folder of a chosen file (or the chosen folder itself) for the next time.
void remember(const QString& key, const QString& fileOrFolder);
}  // namespace folders
