#pragma once

#include "printing/engine/table/content/TableTypes.h"

namespace tallyport::engine {

// The paper a table is laid out on where nothing else is known: no printer, or a printer that
// does not say.
inline constexpr PaperSize FallbackPaper{2100, 2970}; // A4

// The paper of a paper code, portrait. 0 (the printer's default), -1 (nothing chosen) and
// codes the table does not know give `printerDefault`.
PaperSize paperForCode(int code, const PaperSize &printerDefault);

// Width and height of `paper` (portrait) as it lies in the orientation.
PaperSize orientedPaper(const PaperSize &paper, bool landscape);
// The paper of the page setup as it lies.
PaperSize orientedPaper(const PageSetup &setup, const PaperSize &printerDefault);

} // namespace tallyport::engine
