#pragma once

#include "printing/engine/table/PagePlan.h"

#include <QFont>
#include <QPageLayout>

class QPainter;
class QPrinter;

namespace tallyport::engine {

// The font a table face prints with. Chinese text always has WenQuanYi Micro Hei to fall
// back on, and faces whose PDFs do not read back exactly (Noto and Source Han CJK: common
// characters come back as radicals, digit runs go missing) are replaced by it, so a saved
// PDF can be searched and copied. `size` is in tenths of a millimetre.
QFont printFont(const QString &face, double size, bool bold);

// The paper of the plan, without margins: painting places everything from the paper's corner.
QPageLayout pageLayoutFor(const PagePlan &plan);
// Sets a printer to the plan's paper and to paint from the paper's corner.
void preparePrinter(QPrinter &printer, const PagePlan &plan);

// Paints page `index` (from 0) of the plan. The device's origin is the paper's top-left
// corner; its resolution converts table units, and texts are measured on it.
void paintPlannedPage(QPainter &painter, const PagePlan &plan, int index);

// Writes every page of the plan to a PDF file; false when the file cannot be written.
bool writePlanToPdf(const PagePlan &plan, const QString &path);

} // namespace tallyport::engine
