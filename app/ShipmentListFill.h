#pragma once

#include <functional>

namespace tallyport::store {
class RecordCursor;
}

namespace tallyport::app {

class ShipmentListModel;

// Lets pending window events run; empty when the fill must not be interrupted.
using EventPump = std::function<void()>;

// Clears the list and appends one row per record of the cursor, in cursor order. It neither
// closes the cursor nor touches the record count. With a pump, window events run between
// rows, but at most every PumpInterval: letting them run after every row would repaint the
// list once per row and make a long result crawl.
void fillListFromCursor(ShipmentListModel &list, store::RecordCursor &cursor,
                        const EventPump &pump = {});

inline constexpr int PumpIntervalMilliseconds = 20;

} // namespace tallyport::app
