/*
 * Turns a page plan into output. The page layout comes from the plan's paper, and the chosen pages
 * are painted one after another, with a progress callback that can stop the run. A PDF is written
 * into a save file that is committed only when every page succeeded. A memory guard lives around
 * each output and sets glibc's thresholds while the pages are written.
 */
#include "printing/engine/table/painting/PageOutput.h"

#include "printing/engine/table/painting/PagePainter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <numeric>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace tallyport::engine {

QPageLayout pageLayoutFor(const PagePlan &plan)
{
    const PaperSize &paper = plan.paper;
    // The paper is sorted into portrait by its shorter and longer side, and the plan's landscape
    // flag turns it. For example, 2970 x 2100 becomes 210 x 297 mm.
    const QSizeF portrait(qMin(paper.width, paper.height) / 10.0,
                          qMax(paper.width, paper.height) / 10.0);
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                       plan.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

namespace {
#ifdef __GLIBC__
constexpr int KeptBlockSize = 32 << 20; // blocks up to this size come from the heap
constexpr int KeptHeapTop = 64 << 20; // free memory at the heap's top kept up to this size
constexpr int UsualThreshold = 128 * 1024; // the C library's starting value for both
#endif
} // namespace

OutputMemoryGuard::OutputMemoryGuard()
{
#ifdef __GLIBC__
    // Blocks up to 32 MB come from the heap instead of fresh mappings, and up to 64 MB free at the
    // heap's top is kept.
    mallopt(M_MMAP_THRESHOLD, KeptBlockSize);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
#endif
}

OutputMemoryGuard::~OutputMemoryGuard()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, UsualThreshold);
    mallopt(M_TRIM_THRESHOLD, UsualThreshold);
    // Gives back the memory the raised thresholds kept.
    malloc_trim(0);
#endif
}

OutputResult paintPages(QPainter &painter, QPagedPaintDevice &device, const PagePlan &plan,
                        const QList<int> &pages, const PageProgress &progress)
{
    int done = 0;
    for (const int index : pages) {
        if (index < 0 || index >= plan.pageCount())
            continue;
        // Each page after the first painted page needs a new device page. Skipped indexes neither
        // add a page nor count as done.
        if (done > 0 && !device.newPage())
            return OutputResult::Failed;
        paintPlannedPage(painter, plan, index);
        ++done;
        // The total passed is the size of the list, skipped indexes included.
        if (progress && !progress(done, int(pages.size())))
            return OutputResult::Cancelled;
    }
    return OutputResult::Done;
}

QList<int> allPages(const PagePlan &plan)
{
    QList<int> pages(plan.pageCount());
    std::iota(pages.begin(), pages.end(), 0);
    return pages;
}

OutputResult writePlanToPdf(const PagePlan &plan, const QString &path, const PageProgress &progress)
{
    const OutputMemoryGuard memory;
    // Written beside the target and renamed over it once complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return OutputResult::Failed;
    OutputResult result = OutputResult::Failed;
    {
        QPdfWriter writer(&file);
        writer.setCreator(u"Tallyport"_s);
        writer.setTitle(plan.documentTitle);
        writer.setPageLayout(pageLayoutFor(plan));
        QPainter painter;
        if (painter.begin(&writer)) {
            result = paintPages(painter, writer, plan, allPages(plan), progress);
            // A failed end only turns Done into Failed and leaves Cancelled as it is.
            if (!painter.end() && result == OutputResult::Done)
                result = OutputResult::Failed;
        }
    }
    if (result != OutputResult::Done) {
        file.cancelWriting();
        return result;
    }
    return file.commit() ? OutputResult::Done : OutputResult::Failed;
}

} // namespace tallyport::engine
