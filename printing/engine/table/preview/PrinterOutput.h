#pragma once

#include "printing/engine/table/layout/PagePlan.h"
#include "printing/engine/table/painting/PageOutput.h"

#include <QList>

class QPrinter;

namespace tallyport::engine {

// The paper a printer was given, portrait, and how it lies.
struct PrinterPaper
{
    PaperSize paper;
    bool landscape = false;

    // Whether pages planned as `plan` fit this paper as they are.
    bool matches(const PagePlan &plan) const;
};

PrinterPaper printerPaper(const QPrinter &printer);

// Sets a printer to the plan's paper and to paint from the paper's corner.
void preparePrinter(QPrinter &printer, const PagePlan &plan);

// The page indexes (from 0) a print dialog chose of `pageCount` pages: all, a range of page
// numbers (as many ranges as given, pages past the end left out), or the current one; in the
// order the printer asks for.
QList<int> pagesToPrint(const QPrinter &printer, int pageCount, int currentIndex);

// Forgets the pages chosen for the last print, so the next one starts from all of them.
void resetPageChoice(QPrinter &printer);

// Prints the pages of the plan on its own paper. A cancelled print is aborted, so the
// printer gets no part of it where the system allows.
OutputResult printPages(QPrinter &printer, const PagePlan &plan, const QList<int> &pages,
                        const PageProgress &progress = {});

} // namespace tallyport::engine
