#pragma once
// Passwords are kept only as libsodium (Argon2id) hashes.
#include <QString>

QString hashPassword(const QString& password);
bool verifyPassword(const QString& hash, const QString& password);
