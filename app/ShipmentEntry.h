#pragma once

#include "store/ShipmentRecord.h"

#include <QString>

#include <optional>

namespace tallyport::store {
class ShipmentStore;
}

namespace tallyport::app {

// The first of the five entry fields, in form order, that holds no characters at all.
struct MissingField
{
    int index; // 0 product name .. 4 dispatch date
    QString message;
};
std::optional<MissingField> firstMissingField(const store::ShipmentRecord &typed);

enum class TrackingNumberLookup { NotStored, Stored, Failed };

// Whether a record with exactly this tracking number is stored: the database may match
// without regard to letter case, but only a byte-for-byte equal number is a duplicate. Failed
// when the log could not be searched to the end, so a duplicate is never taken for new.
TrackingNumberLookup lookUpTrackingNumber(store::ShipmentStore &store, const QString &trackingNumber);

} // namespace tallyport::app
