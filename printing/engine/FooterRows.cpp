#include "printing/engine/FooterRows.h"

#include "platform/MessageBoxes.h"
#include "printing/engine/PageFurniture.h"
#include "printing/engine/PreviewTableLayout.h"
#include "printing/engine/TableArithmetic.h"
#include "printing/engine/table/content/TableDataSource.h"
#include "printing/job/PreviewJob.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

constexpr int SpareRowsPerPage = 4;

// The page height of the paper and orientation the job prints on. The table keeps its own page
// setup until the job's is applied, after the footers; its margins are the ones measured with.
int jobPageHeight(TableDataSource &table, const printjob::PreviewJob &job)
{
    const PageSetup kept = table.pageSetup();
    PageSetup measured = kept;
    measured.paperCode = job.paperIndex;
    measured.orientation = job.orientation;
    table.setPageSetup(measured);
    const int height = table.pageHeight();
    table.setPageSetup(kept);
    return height;
}

void formatFooterRow(TableDataSource &table, int row, const QString &text, bool endsPage)
{
    const CellBlock wholeRow{row, 1, 1, table.columnCount()};
    table.mergeCells(wholeRow);
    table.setCellText(row, 1, text);
    table.setAlignment(wholeRow, Alignment::TopCentre);
    table.setFontSize(wholeRow, FurnitureFontSize);
    table.removeLines(wholeRow, LineFlags::Left | LineFlags::Right | LineFlags::Bottom);
    table.setRowEndsPage(row, endsPage);
}

} // namespace

int pageRoomForDataRows(int pageHeight, int topMargin, int bottomMargin, int titleFontSize,
                        int headerHeight, int fontSize)
{
    const qint64 tenths = 10
                    * (qint64(pageHeight) - topMargin - bottomMargin - 3 * qint64(titleFontSize)
                       - headerHeight)
            - 17 * qint64(fontSize);
    return truncatedScale(tenths, 1, 10);
}

int automaticFooterInterval(int pageRoom, int dataRowHeight)
{
    if (dataRowHeight <= 0)
        return 0; // no row height to count by: no footers inside the table
    const std::lldiv_t division = std::lldiv(pageRoom, dataRowHeight);
    const qint64 rows = division.quot - (division.rem < 0 ? 1 : 0); // rounded down
    return truncatedScale(rows - SpareRowsPerPage, 1, 1);
}

std::vector<int> automaticFooterRows(int rowCount, int interval)
{
    std::vector<int> rows;
    // Each page holds interval - 1 data rows: with fewer than one there is no page to close.
    if (interval < 2)
        return rows;
    // The positions count on the table before insertion; once one falls past the end of the
    // growing table, every later one does too.
    const int wanted = rowCount / interval;
    for (qint64 i = interval; i <= rowCount && int(rows.size()) < wanted; i += interval) {
        const qint64 position = i + 3;
        if (position > rowCount + qint64(rows.size()))
            break;
        rows.push_back(int(position));
    }
    return rows;
}

std::vector<int> fixedFooterRows(int rowCount, int rowsPerPage)
{
    std::vector<int> rows;
    if (rowsPerPage == 0)
        return rows;
    const qint64 step = std::llabs(rowsPerPage);
    for (qint64 i = step; i <= rowCount; i += step) {
        const qint64 position = i + qint64(rows.size()) + PreviewRows::FirstData;
        if (position > rowCount + qint64(rows.size()))
            break;
        rows.push_back(int(position));
    }
    return rows;
}

void writeFooterRows(TableDataSource &table, const printjob::PreviewJob &job, int capacity,
                     platform::MessageBoxes &messages)
{
    const SpreadText footer = spreadParts(job.footerParts, capacity);
    if (footer.cut)
        messages.show(FooterTooLong, u"提示"_s, platform::MessageFlags::InformationOk);

    const int rowCount = table.rowCount();
    std::vector<int> rows;
    if (job.rowsPerPage == 0) {
        const PageSetup setup = table.pageSetup();
        const int room
                = pageRoomForDataRows(jobPageHeight(table, job), setup.topMargin,
                                      setup.bottomMargin, table.fontSizeAt(PreviewRows::Title, 1),
                                      table.rowHeight(PreviewRows::Header), job.fontSize);
        rows = automaticFooterRows(
                rowCount, automaticFooterInterval(room, table.rowHeight(PreviewRows::FirstData)));
    } else {
        rows = fixedFooterRows(rowCount, job.rowsPerPage);
    }
    // Ascending, so each insertion leaves the footers before it where they are.
    for (const int row : rows)
        table.insertRow(row);
    for (const int row : rows)
        formatFooterRow(table, row, footer.text, true);
    // The final footer only follows the table: ending its page too would push the remarks
    // below it onto a page of their own.
    table.appendRows(1);
    formatFooterRow(table, table.rowCount(), footer.text, false);
}

} // namespace tallyport::engine
