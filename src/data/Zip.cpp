#include "Zip.h"

#include <QtEndian>
#include <zip.h>
#include <zlib.h>
#include <memory>

namespace zipfile {

namespace {

void put16(QByteArray& b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

}  // namespace

bool read(const QByteArray& zip, QList<Entry>& entries, const Limits& limits)
{
    // libzip reads the archive from memory and checks each entry's CRC once it has been read
    // to its end; the limits are ours, on the sizes the archive declares, before anything is
    // inflated.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source)
            zip_source_free(source);
        return false;
    }
    const std::unique_ptr<zip_t, void (*)(zip_t*)> closing(archive, zip_discard);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > limits.entries)
        return false;
    QList<zip_uint64_t> sizes;
    qsizetype total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return false;
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return false;
        if (st.size > zip_uint64_t(limits.entrySize))
            return false;  // a bomb, or simply not what is wanted: nothing is inflated
        total += qsizetype(st.size);
        if (total > limits.totalSize)
            return false;  // many entries that together would be gigabytes
        sizes << st.size;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file)
            return false;
        Entry e;
        e.name = QByteArray(zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_RAW));
        e.data.resize(qsizetype(sizes[i]));
        char past = 0;
        // Exactly the declared size, then the end, where a changed content fails its CRC.
        const bool whole = zip_fread(file, e.data.data(), sizes[i]) == zip_int64_t(sizes[i]) && zip_fread(file, &past, 1) == 0;
        if (zip_fclose(file) != 0 || !whole)
            return false;
        entries << e;
    }
    return true;
}

QByteArray write(const QList<Entry>& entries)
{
    QByteArray zip, directory;
    for (const Entry& e : entries) {
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()), uInt(e.data.size()));
        const quint32 offset = quint32(zip.size());
        auto header = [&](QByteArray& b, bool central) {
            put32(b, central ? 0x02014b50 : 0x04034b50);
            if (central)
                put16(b, 20);  // made by
            put16(b, 20);      // needed to extract
            put16(b, 0);       // flags
            put16(b, 0);       // stored
            put16(b, 0);       // time
            put16(b, 0x21);    // date: 1980-01-01
            put32(b, crc);
            put32(b, quint32(e.data.size()));
            put32(b, quint32(e.data.size()));
            put16(b, quint16(e.name.size()));
            put16(b, 0);  // extra
            if (central) {
                put16(b, 0);  // comment
                put16(b, 0);  // disk
                put16(b, 0);  // internal attributes
                put32(b, 0);  // external attributes
                put32(b, offset);
            }
            b += e.name;
        };
        header(zip, false);
        zip += e.data;
        header(directory, true);
    }
    const quint32 start = quint32(zip.size());
    zip += directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, quint16(entries.size()));
    put16(zip, quint16(entries.size()));
    put32(zip, quint32(directory.size()));
    put32(zip, start);
    put16(zip, 0);
    return zip;
}

}  // namespace zipfile
