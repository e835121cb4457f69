/*
 * Reads the default printer's default paper and gives it portrait in rounded tenths of a
 * millimetre, so 215.9 × 279.4 mm becomes 2159 × 2794.
 */
#include "printing/engine/table/preview/SystemPrinter.h"

#include "printing/engine/table/content/PaperSizes.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace tallyport::engine {

PaperSize defaultPrinterPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    const QSizeF millimetres
            = printer.isNull() ? QSizeF() : printer.defaultPageSize().size(QPageSize::Millimeter);
    // A missing printer yields an empty size, which fails this test just as a size without
    // positive sides does.
    if (millimetres.width() <= 0 || millimetres.height() <= 0)
        return FallbackPaper;
    const int a = qRound(millimetres.width() * 10);
    const int b = qRound(millimetres.height() * 10);
    return PaperSize{qMin(a, b), qMax(a, b)};
}

} // namespace tallyport::engine
