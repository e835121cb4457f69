#pragma once

#include "store/ShipmentRecord.h"

#include <QDate>
#include <QString>

namespace tallyport::app {

// The dispatch date as the entry form prefills it: 2010年3月9日, no leading zeros.
QString dispatchDateText(QDate date);

// One record as a line of text for the clipboard, without a line break at the end.
QString copyLine(const store::ShipmentRecord &record);

} // namespace tallyport::app
