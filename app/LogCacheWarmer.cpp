/*
 * Warms the store's cache by reading ids firstId..lastId in slices of IdsPerSlice, one slice per
 * idle timer tick, skipping ticks while busy; a failed read or the last slice stops the timer.
 */
#include "app/LogCacheWarmer.h"

#include "store/ShipmentStore.h"

#include <algorithm>

namespace tallyport::app {

LogCacheWarmer::LogCacheWarmer(store::ShipmentStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    // A zero interval fires whenever the event queue is empty: the program's idle time.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &LogCacheWarmer::readSlice);
}

void LogCacheWarmer::start(qint64 firstId, qint64 lastId)
{
    m_next = firstId;
    m_last = lastId;
    if (m_next <= m_last)
        m_timer.start();
    else
        m_timer.stop();
}

void LogCacheWarmer::readSlice()
{
    if (m_isBusy && m_isBusy())
        return;
    // With ids 1..10000 the first slice is 1..8192; the next starts at 8193, and since 1807 < 8192
    // it ends at 10000 and the timer stops.
    const qint64 sliceEnd = m_last - m_next < IdsPerSlice ? m_last : m_next + IdsPerSlice - 1;
    if (!m_store.readAhead(m_next, sliceEnd) || sliceEnd >= m_last) {
        m_timer.stop();
        return;
    }
    m_next = sliceEnd + 1;
}

} // namespace tallyport::app
