/*
 * Hashes and verifies passwords in libsodium's crypto_pwhash string format, initialising the
 * library before either call.
 */
#include "PasswordHash.h"

#include "Errors.h"
#include "SettingsTexts.h"

#include <sodium.h>

namespace {
void ensureSodium()
{
    // The static runs sodium_init only once. A negative result is kept, so every later call throws
    // again.
    static const int ready = sodium_init();
    if (ready < 0)
        throw DataError(SettingsTexts::khongKhoiTao());
}
}  // namespace

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DataError(SettingsTexts::khongDuBo());
    // The hash string is ASCII, so converting it from Latin-1 loses nothing.
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& hash, const QString& password)
{
    ensureSodium();
    const QByteArray h = hash.toLatin1();
    // An empty hash, or one with no room left for the terminator in crypto_pwhash_STRBYTES, fails
    // at once without calling libsodium.
    if (h.isEmpty() || h.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) ==
           0;
}
