#pragma once

#include "printing/engine/table/TableTypes.h"

namespace tallyport::engine {

// The paper of a paper code, portrait. 0 (the printer's default), -1 (nothing chosen) and
// codes the table does not know give `printerDefault`.
PaperSize paperForCode(int code, const PaperSize &printerDefault);

// The default printer's paper, A4 when there is no printer. Asked of the system once.
PaperSize printerDefaultPaper();

// Width and height of the paper as it lies for the page setup's orientation.
PaperSize orientedPaper(const PageSetup &setup, const PaperSize &printerDefault);

} // namespace tallyport::engine
