/*
 * Maps paper codes to portrait sizes in tenths of a millimetre, asks the system once for the
 * default printer's paper, and turns a page setup into the paper as it lies.
 */
#include "printing/engine/table/PaperSizes.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <utility>

namespace tallyport::engine {

PaperSize paperForCode(int code, const PaperSize &printerDefault)
{
    switch (code) {
    case PaperCodes::A3:
        return {2970, 4200};
    case PaperCodes::A4:
        return {2100, 2970};
    case PaperCodes::A5:
        return {1480, 2100};
    case PaperCodes::B4:
        return {2500, 3540};
    case PaperCodes::B5:
        return {1820, 2570};
    case PaperCodes::Kai4:
        return {2150, 2750};
    case PaperCodes::Kai16:
        return {1460, 2150};
    case PaperCodes::Kai32:
        return {970, 1510};
    default:
        return printerDefault;
    }
}

PaperSize printerDefaultPaper()
{
    // The static lambda runs only on the first call. Later calls return the cached size even if
    // the default printer changes.
    static const PaperSize paper = [] {
        const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        const QSizeF millimetres = printer.isNull()
                ? QSizeF()
                : printer.defaultPageSize().size(QPageSize::Millimeter);
        // No printer gives an empty QSizeF, which also lands here, as does a printer reporting a
        // zero size; both become A4.
        if (millimetres.width() <= 0 || millimetres.height() <= 0)
            return paperForCode(PaperCodes::A4, {});
        const int a = qRound(millimetres.width() * 10);
        const int b = qRound(millimetres.height() * 10);
        // Sorting makes the result portrait: a reported 297 x 210 mm becomes {2100, 2970}.
        return PaperSize{qMin(a, b), qMax(a, b)};
    }();
    return paper;
}

PaperSize orientedPaper(const PageSetup &setup, const PaperSize &printerDefault)
{
    PaperSize paper = paperForCode(setup.paperCode, printerDefault);
    // Landscape swaps the portrait pair, so A4 becomes {2970, 2100}.
    if (setup.isLandscape())
        std::swap(paper.width, paper.height);
    return paper;
}

} // namespace tallyport::engine
