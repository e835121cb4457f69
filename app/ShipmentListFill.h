#pragma once

#include <QElapsedTimer>

namespace tallyport::store {
class RecordCursor;
}

namespace tallyport::app {

class ShipmentListModel;

// Lets pending window events run in the middle of a long fill, when it is time to.
class EventPump
{
public:
    virtual ~EventPump() = default;
    // Asked after every row.
    virtual bool isDue() = 0;
    virtual void runEvents() = 0;
};

// Lets events run at most every IntervalMilliseconds: after every row, the list would repaint
// once per row and a long result would crawl.
class IntervalEventPump final : public EventPump
{
public:
    static constexpr int IntervalMilliseconds = 20;

    IntervalEventPump() { m_sinceRun.start(); }
    bool isDue() override { return m_sinceRun.hasExpired(IntervalMilliseconds); }
    void runEvents() override;

private:
    QElapsedTimer m_sinceRun;
};

// Clears the list and appends one row per record of the cursor, in cursor order. Only each
// record's id is read here; the list reads the texts of the rows it shows. It neither closes
// the cursor nor touches the record count; the caller asks the cursor whether it failed. With
// a pump, window events run between rows; the rows read by then are shown first, in batches
// at least as large as the list already is, so that however long the result the view lays the
// list out again only a few times.
void fillListFromCursor(ShipmentListModel &list, store::RecordCursor &cursor, EventPump *pump = nullptr);

} // namespace tallyport::app
