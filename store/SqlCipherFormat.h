#pragma once

#include <QString>

struct sqlite3;

namespace tallyport::store {

// Gives a freshly opened SQLCipher connection its key and the one file format every shipment
// log is written in, whatever the defaults of the SQLCipher library at hand. Must come before
// anything reads the file. False when the library refuses a setting.
bool keyShipmentLog(sqlite3 *db, const QString &password);

} // namespace tallyport::store
