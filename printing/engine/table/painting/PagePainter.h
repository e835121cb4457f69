#pragma once

#include "printing/engine/table/layout/PagePlan.h"

class QPainter;

namespace tallyport::engine {

// Paints page `index` (from 0) of the plan. The device's origin is the paper's top-left
// corner; its resolution converts table units, and texts are measured on it. A painter that
// is scaled (a zoomed preview) paints the page at that scale.
void paintPlannedPage(QPainter &painter, const PagePlan &plan, int index);

} // namespace tallyport::engine
