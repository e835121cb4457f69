#include "store/SqlCipherFormat.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>

namespace tallyport::store {

namespace {

// The format of SQLCipher 3, in which every log so far has been written. SQLCipher 4 (and any
// program that changed the process-wide defaults) would otherwise derive the key with other
// rounds and hashes and read 4 KiB pages, and open none of the users' files. A library that
// does not know a setting ignores it: SQLCipher 3 cannot change its two hash algorithms or
// the plaintext header, and has exactly these values. The cipher (AES-256-CBC), the HMAC key
// rounds, salt mask and page-number order have never differed between versions; SQLCipher 4
// deprecates their settings, so they are left out rather than pinned through them.
constexpr const char *FormatSettings[] = {
    "PRAGMA cipher_page_size = 1024",
    "PRAGMA kdf_iter = 64000",
    "PRAGMA cipher_use_hmac = ON",
    "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1",
    "PRAGMA cipher_hmac_algorithm = HMAC_SHA1",
    "PRAGMA cipher_plaintext_header_size = 0",
};

} // namespace

bool keyShipmentLog(sqlite3 *db, const QString &password)
{
    const QByteArray key = password.toUtf8();
    if (sqlite3_key(db, key.constData(), int(key.size())) != SQLITE_OK)
        return false;
    for (const char *setting : FormatSettings) {
        if (sqlite3_exec(db, setting, nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
    }
    return true;
}

} // namespace tallyport::store
