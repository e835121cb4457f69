#include "app/ShipmentListFill.h"

#include "app/ShipmentListModel.h"
#include "store/ShipmentStore.h"

#include <QElapsedTimer>

namespace tallyport::app {

void fillListFromCursor(ShipmentListModel &list, store::RecordCursor &cursor, const EventPump &pump)
{
    list.clear();
    std::vector<store::ShipmentRecord> pending;
    QElapsedTimer sincePump;
    sincePump.start();
    for (cursor.moveFirst(); !cursor.atEnd(); cursor.moveNext()) {
        pending.push_back(store::readShipment(cursor));
        if (pump && sincePump.hasExpired(PumpIntervalMilliseconds)) {
            list.append(std::move(pending));
            pump();
            sincePump.restart();
        }
    }
    list.append(std::move(pending));
}

} // namespace tallyport::app
