/*
 * Resolves paper codes to portrait sizes in tenths of a millimetre, and turns a size for landscape
 * by swapping its sides.
 */
#include "printing/engine/table/content/PaperSizes.h"

#include <utility>

namespace tallyport::engine {

PaperSize paperForCode(int code, const PaperSize &printerDefault)
{
    // Example: A4 yields 2100 by 2970, that is 210 mm by 297 mm, with width always before height.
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
    // Covers code 0, code -1 and every unknown code alike, so the result is whatever the caller
    // passes as printerDefault.
    default:
        return printerDefault;
    }
}

PaperSize orientedPaper(const PaperSize &paper, bool landscape)
{
    PaperSize oriented = paper;
    // A4 in landscape becomes 2970 wide and 2100 high.
    if (landscape)
        std::swap(oriented.width, oriented.height);
    return oriented;
}

PaperSize orientedPaper(const PageSetup &setup, const PaperSize &printerDefault)
{
    return orientedPaper(paperForCode(setup.paperCode, printerDefault), setup.isLandscape());
}

} // namespace tallyport::engine
