#pragma once

#include "store/ShipmentStore.h"

#include <QTest>

#include <optional>
#include <vector>

namespace tallyport::store {
// How QCOMPARE shows an insert's result.
inline char *toString(ShipmentStore::InsertResult result)
{
    switch (result) {
    case ShipmentStore::InsertResult::Stored:
        return qstrdup("Stored");
    case ShipmentStore::InsertResult::TrackingNumberTaken:
        return qstrdup("TrackingNumberTaken");
    case ShipmentStore::InsertResult::Failed:
        break;
    }
    return qstrdup("Failed");
}
} // namespace tallyport::store

// Reads the store's answers the way the program walks them.
namespace storereads {

using tallyport::store::RecordCursor;
using tallyport::store::ShipmentRecord;
using tallyport::store::ShipmentStore;

inline std::vector<ShipmentRecord> readAll(std::unique_ptr<RecordCursor> cursor)
{
    std::vector<ShipmentRecord> rows;
    for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext())
        rows.push_back(readShipment(*cursor));
    cursor->close();
    return rows;
}

// Every stored record, in list order, as the shipment list reads them; nothing when a read
// fails on the way.
inline std::optional<std::vector<ShipmentRecord>> listAll(ShipmentStore &store)
{
    const auto ids = store.listIds();
    if (!ids)
        return std::nullopt;
    std::vector<ShipmentRecord> rows;
    for (size_t first = 0; first < ids->size(); first += ShipmentStore::MaxIdsPerRead) {
        const auto cursor = store.readShipments(std::span(*ids).subspan(
            first, std::min(ShipmentStore::MaxIdsPerRead, ids->size() - first)));
        for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext())
            rows.push_back(readShipment(*cursor));
        if (cursor->hasFailed())
            return std::nullopt;
    }
    return rows;
}

} // namespace storereads
