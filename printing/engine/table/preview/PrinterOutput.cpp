/*
 * Reads the paper a QPrinter holds, sets a printer to a plan's paper, turns a print dialog's
 * choice into page indexes, and prints those pages. printerPaper reduces the printer's size to
 * portrait tenths of a millimetre so that matches can compare it with a plan. printPages calls
 * preparePrinter itself before painting, and resetPageChoice clears the dialog's range once a
 * print is over.
 */
#include "printing/engine/table/preview/PrinterOutput.h"

#include "printing/engine/table/content/PaperSizes.h"

#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <numeric>

namespace tallyport::engine {

bool PrinterPaper::matches(const PagePlan &plan) const
{
    // The orientations must agree, and the printer's portrait paper is passed through
    // orientedPaper with that orientation before it is compared with the plan's paper.
    return landscape == plan.landscape && orientedPaper(paper, landscape) == plan.paper;
}

PrinterPaper printerPaper(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF millimetres = layout.pageSize().size(QPageSize::Millimeter);
    // Millimetres become rounded tenths; 210 × 297 mm gives 2100 and 2970 whichever way the size
    // reports them, because the smaller side always comes first and the orientation is kept apart.
    const int a = qRound(millimetres.width() * 10);
    const int b = qRound(millimetres.height() * 10);
    return {{qMin(a, b), qMax(a, b)}, layout.orientation() == QPageLayout::Landscape};
}

void preparePrinter(QPrinter &printer, const PagePlan &plan)
{
    // Painting starts at the paper's corner, not the printable area's, so the plan's own margins
    // place the content.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(plan));
    printer.setDocName(plan.documentTitle);
}

QList<int> pagesToPrint(const QPrinter &printer, int pageCount, int currentIndex)
{
    QList<int> pages;
    switch (printer.printRange()) {
    case QPrinter::CurrentPage:
        // An index outside the pages prints nothing at all.
        if (currentIndex >= 0 && currentIndex < pageCount)
            pages.append(currentIndex);
        break;
    case QPrinter::PageRange:
        // Range numbers start at 1 and are clipped to the pages there are; for example, range 3–20
        // on 10 pages gives indexes 2 to 9.
        for (const QPageRanges::Range &range : printer.pageRanges().toRangeList())
            for (int number = qMax(1, range.from); number <= qMin(pageCount, range.to); ++number)
                pages.append(number - 1);
        break;
    default:
        pages = QList<int>(pageCount);
        std::iota(pages.begin(), pages.end(), 0);
    }
    // The reversal follows any choice, so last-page-first also applies to a range.
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

void resetPageChoice(QPrinter &printer)
{
    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
}

OutputResult printPages(QPrinter &printer, const PagePlan &plan, const QList<int> &pages,
                        const PageProgress &progress)
{
    // Nothing chosen counts as done without touching the printer, so no empty job is started.
    if (pages.isEmpty())
        return OutputResult::Done;
    const OutputMemoryGuard memory;
    preparePrinter(printer, plan);
    QPainter painter;
    // If the painter cannot open the printer, nothing has been printed and the result is Failed.
    if (!painter.begin(&printer))
        return OutputResult::Failed;
    const OutputResult result = paintPages(painter, printer, plan, pages, progress);
    // Aborted before end so that the job is thrown away rather than finished.
    if (result == OutputResult::Cancelled)
        printer.abort();
    // end is always called; its failure only turns Done into Failed, and a Cancelled or Failed
    // result from painting is kept.
    if (!painter.end() && result == OutputResult::Done)
        return OutputResult::Failed;
    return result;
}

} // namespace tallyport::engine
