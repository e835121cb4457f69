#include "printing/engine/JobPageSetup.h"

#include "platform/MessageBoxes.h"
#include "printing/engine/table/content/TableDataSource.h"
#include "printing/job/PreviewJob.h"

using namespace Qt::StringLiterals;

namespace tallyport::engine {

int centredLeftMargin(int printableWidth, int measuredMargins, int tableWidth)
{
    return int((qint64(printableWidth) + measuredMargins - tableWidth) / 2);
}

bool applyJobPageSetup(TableDataSource &table, const printjob::PreviewJob &job, int tableWidth,
                       platform::MessageBoxes &messages,
                       const std::function<void()> &beforeQuestion)
{
    PageSetup setup = table.pageSetup();
    setup.paperCode = job.paperIndex;
    setup.orientation = job.orientation;
    setup.scale = Scales::Normal;
    table.setPageSetup(setup);
    const int printableWidth = table.printableWidth();

    if (tableWidth > printableWidth) {
        if (beforeQuestion)
            beforeQuestion();
        const auto answer
                = messages.show(ScaleQuestion, u"询问"_s, platform::MessageFlags::QuestionOkCancel);
        if (answer != platform::MessageAnswer::Ok)
            return false;
        setup = table.pageSetup();
        setup.scale = Scales::ShrinkToPaperWidth;
        table.setPageSetup(setup);
        return true;
    }

    setup = table.pageSetup();
    setup.leftMargin = job.centred
            ? centredLeftMargin(printableWidth, setup.leftMargin + setup.rightMargin, tableWidth)
            : UncentredLeftMargin;
    setup.paperCode = job.paperIndex;
    setup.orientation = job.orientation;
    setup.topMargin = JobTopMargin;
    setup.bottomMargin = JobBottomMargin;
    setup.scale = Scales::Normal;
    setup.rowsPerPage = job.rowsPerPage;
    setup.pageNumberPosition = job.pageNumberPosition;
    table.setPageSetup(setup);
    return true;
}

} // namespace tallyport::engine
