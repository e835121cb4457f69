/*
 * Fills the shipment list from a cursor by record id, letting window events run between rows
 * through an EventPump that the interval timer paces.
 */
#include "app/ShipmentListFill.h"

#include "app/ShipmentListModel.h"
#include "store/ShipmentStore.h"

#include <QCoreApplication>

#include <vector>

namespace tallyport::app {

void IntervalEventPump::runEvents()
{
    QCoreApplication::processEvents();
    m_sinceRun.restart();
}

void fillListFromCursor(ShipmentListModel &list, store::RecordCursor &cursor, EventPump *pump)
{
    list.clear();
    std::vector<qint64> pending;
    for (cursor.moveFirst(); !cursor.atEnd(); cursor.moveNext()) {
        pending.push_back(cursor.integer(store::ShipmentColumn::Id));
        if (pump && pump->isDue()) {
            // With 100 rows already listed, the next batch waits for at least 100 more, so the
            // list about doubles with each batch.
            if (pending.size() >= size_t(list.rowCount())) {
                list.appendRecords(pending);
                pending.clear();
            }
            pump->runEvents();
        }
    }
    list.appendRecords(pending);
}

} // namespace tallyport::app
