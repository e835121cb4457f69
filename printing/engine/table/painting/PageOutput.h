#pragma once

#include "printing/engine/table/layout/PagePlan.h"

#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace tallyport::engine {

// The paper of the plan, exactly (250 x 354 mm is not a 250 x 353 mm standard paper), without
// margins: painting places everything from the paper's corner.
QPageLayout pageLayoutFor(const PagePlan &plan);

// Told after each page of an output; false stops it.
using PageProgress = std::function<bool(int pagesDone, int pageCount)>;

enum class OutputResult { Done, Cancelled, Failed };

// Paints the pages (indexes from 0, in the order given; indexes outside the plan are skipped)
// on the device the painter is active on, a new device page for each but the first.
OutputResult paintPages(QPainter &painter, QPagedPaintDevice &device, const PagePlan &plan,
                        const QList<int> &pages, const PageProgress &progress = {});

// Lives while pages are written to a PDF or a printer. Qt's PDF engine, which printers use as
// well, takes two 10 MB buffers for every page it finishes; the C library gives blocks that size
// back to the system when they are freed and maps them again for the next page, which costs as
// much as drawing the page. While a guard lives they stay in the heap; afterwards the heap is
// trimmed and the library's usual thresholds apply again.
class OutputMemoryGuard
{
public:
    OutputMemoryGuard();
    ~OutputMemoryGuard();
    Q_DISABLE_COPY_MOVE(OutputMemoryGuard)
};

// Every page index of the plan, in order.
QList<int> allPages(const PagePlan &plan);

// Writes every page of the plan to a PDF file. The file appears only when it is whole: when
// the output fails or is cancelled, nothing is left of it and a file that was at `path` before
// stays as it was.
OutputResult writePlanToPdf(const PagePlan &plan, const QString &path,
                            const PageProgress &progress = {});

} // namespace tallyport::engine
