#pragma once
// Zip files: reading the entries of one (an OpenDocument file, a supplier's invoices) through
// libzip, and writing one of stored entries. A zip from outside is untrusted: the limits say
// how many entries, how large one and how large all together may be, as the archive declares
// them, before the whole file is refused with nothing inflated.
#include <QByteArray>
#include <QList>

namespace zipfile {

struct Entry {
    QByteArray name, data;
};

struct Limits {
    int entries = 10000;
    qsizetype entrySize = 256 * 1024 * 1024;
    // All entries together, as their headers declare them before anything is inflated: many
    // entries pointing at one large one must not add up to gigabytes.
    qsizetype totalSize = 512 * 1024 * 1024;
};

// False for a file that is not a zip, is damaged or encrypted, goes beyond the limits, or has
// an entry whose content is not the one it was zipped with (its CRC).
bool read(const QByteArray& zip, QList<Entry>& entries, const Limits& limits = {});
// A zip of stored entries, in order (an OpenDocument file starts with its mimetype, stored).
QByteArray write(const QList<Entry>& entries);

}  // namespace zipfile
