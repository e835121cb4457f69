/*
 * Builds the page setup a preview job prints with. It shares two steps, onJobPaper and
 * printedPageSetup, between two entry points. jobPageSetupFor only computes the result, for
 * measuring rows ahead, while applyJobPageSetup stores it in the table and first asks whether to
 * shrink a table too wide for the paper. Both put the job's paper and orientation in at normal
 * scale before measuring, so the printable width is that of the job's paper.
 */
#include "printing/engine/JobPageSetup.h"

#include "platform/MessageBoxes.h"
#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/content/TableDataSource.h"
#include "printing/job/PreviewJob.h"

using namespace Qt::StringLiterals;

namespace tallyport::engine {

int centredLeftMargin(int printableWidth, int measuredMargins, int tableWidth)
{
    // For example, printable 1800 with margins 180 and 180 and a table 1500 wide gives (1800 + 360
    // - 1500) / 2 = 330. The sum is taken in 64 bits so it cannot overflow.
    return int((qint64(printableWidth) + measuredMargins - tableWidth) / 2);
}

namespace {

PageSetup onJobPaper(PageSetup setup, const printjob::PreviewJob &job)
{
    setup.paperCode = job.paperIndex;
    setup.orientation = job.orientation;
    // Normal scale, so the printable width is measured unshrunk; only printedPageSetup may switch
    // to shrinking.
    setup.scale = Scales::Normal;
    return setup;
}

int printableWidthOf(const PageSetup &setup, const PaperSize &printerDefault)
{
    return int(qint64(orientedPaper(setup, printerDefault).width) - setup.leftMargin
               - setup.rightMargin);
}

// The job's page setup over `setup`, the table's on the job's paper, which is
// `printableWidth` wide between its margins.
PageSetup printedPageSetup(PageSetup setup, const printjob::PreviewJob &job, int tableWidth,
                           int printableWidth)
{
    // Only the scale changes here; margins, rows per page and page-number position stay as the
    // template has them.
    if (tableWidth > printableWidth) {
        setup.scale = Scales::ShrinkToPaperWidth;
        return setup;
    }
    setup.leftMargin = job.centred
            ? centredLeftMargin(printableWidth, setup.leftMargin + setup.rightMargin, tableWidth)
            : UncentredLeftMargin;
    setup.topMargin = JobTopMargin;
    setup.bottomMargin = JobBottomMargin;
    setup.rowsPerPage = job.rowsPerPage;
    setup.pageNumberPosition = job.pageNumberPosition;
    return setup;
}

} // namespace

PageSetup jobPageSetupFor(const TableDataSource &table, const printjob::PreviewJob &job,
                          int tableWidth)
{
    const PageSetup setup = onJobPaper(table.pageSetup(), job);
    return printedPageSetup(setup, job, tableWidth,
                            printableWidthOf(setup, table.printerDefaultPaper()));
}

bool applyJobPageSetup(TableDataSource &table, const printjob::PreviewJob &job, int tableWidth,
                       platform::MessageBoxes &messages,
                       const std::function<void()> &beforeQuestion)
{
    table.setPageSetup(onJobPaper(table.pageSetup(), job));
    // Measured by the table itself, after the job's paper and orientation are stored in it.
    const int printableWidth = table.printableWidth();
    if (tableWidth > printableWidth) {
        if (beforeQuestion)
            beforeQuestion();
        const auto answer
                = messages.show(ScaleQuestion, u"询问"_s, platform::MessageFlags::QuestionOkCancel);
        // On a decline, the table keeps the job's paper and orientation at normal scale.
        if (answer != platform::MessageAnswer::Ok)
            return false;
    }
    // printedPageSetup checks the same width again, so an accepted wide table is shrunk and a
    // narrow one gets the job's margins.
    table.setPageSetup(printedPageSetup(table.pageSetup(), job, tableWidth, printableWidth));
    return true;
}

} // namespace tallyport::engine
