#pragma once

#include "printing/engine/table/content/TableTypes.h"

namespace tallyport::engine {

// The paper of the desktop's default printer, portrait; FallbackPaper (A4) when there is no
// printer or it names no size. Asked of the system each time: the program's top asks once and
// hands it to the table (TableDataSource::setPrinterDefaultPaper), so nothing below depends on
// the machine.
PaperSize defaultPrinterPaper();

} // namespace tallyport::engine
