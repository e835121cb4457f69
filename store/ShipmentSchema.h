#pragma once

#include <QString>

namespace tallyport::store {

// Creates a new, empty, encrypted shipment log at path. Refuses (false) when anything already
// exists there, so a user's log is never overwritten; leaves no file behind on failure.
bool createShipmentDatabase(const QString &path, const QString &password);

} // namespace tallyport::store
