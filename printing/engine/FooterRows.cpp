#include "printing/engine/FooterRows.h"

#include "platform/MessageBoxes.h"
#include "printing/engine/JobPageSetup.h"
#include "printing/engine/PageFurniture.h"
#include "printing/engine/PreviewTableLayout.h"
#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/content/TableDataSource.h"
#include "printing/engine/table/layout/PagePlan.h"
#include "printing/job/PreviewJob.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

// Whole rows of `height` in `room`; none when there is no room or no height to count by.
qint64 rowsIn(qint64 room, int height)
{
    return height > 0 && room > 0 ? room / height : 0;
}

void formatFooterRow(TableDataSource &table, int row, const QString &text, bool endsPage)
{
    const CellBlock wholeRow{row, 1, 1, table.columnCount()};
    table.mergeCells(wholeRow);
    table.setCellText(row, 1, text);
    table.setAlignment(wholeRow, Alignment::TopCentre);
    table.setFontSize(wholeRow, FurnitureFontSize);
    table.setWideBlanks(wholeRow, true);
    table.removeLines(wholeRow, LineFlags::Left | LineFlags::Right | LineFlags::Bottom);
    table.setRowEndsPage(row, endsPage);
    table.setRowTrailsData(row, true);
}

// The heights of the table as the job will print it. Called with the final footer appended
// and the title in place; `dataRows` data rows follow the heading rows.
PageRoom measuredRoom(const TableDataSource &table, const printjob::PreviewJob &job,
                      int tableWidth, int dataRows)
{
    const PageSetup printed = jobPageSetupFor(table, job, tableWidth);
    PageRoom room;
    room.body = pageBodyHeight(printed, paperForCode(printed.paperCode, table.printerDefaultPaper()),
                               tableWidth);
    for (int r = 1; r <= PreviewRows::Heading; ++r)
        room.headings += table.rowHeight(r);
    room.dataRow = table.rowHeight(PreviewRows::FirstData);
    room.footer = table.rowHeight(table.rowCount());
    for (int r = PreviewRows::dataRow(dataRows) + 1; r <= table.rowCount(); ++r)
        room.trailing += table.rowHeight(r);
    if (!job.remarks.isEmpty())
        room.trailing += remarksHeight(room.footer);
    return room;
}

} // namespace

std::vector<int> dataRowsBeforeFooters(int dataRows, int rowsPerPage, const PageRoom &room)
{
    std::vector<int> rows;
    const qint64 fit = rowsIn(qint64(room.body) - room.headings - room.footer, room.dataRow);
    qint64 perPage = std::llabs(qint64(rowsPerPage));
    if (perPage == 0 || (fit >= 1 && fit < perPage))
        perPage = fit;
    if (perPage < 1 || dataRows < 1)
        return rows;
    for (qint64 d = perPage; d < dataRows; d += perPage)
        rows.push_back(int(d));

    if (fit < 1)
        return rows; // no page holds a data row: there is nothing better to do for the last
    // What trails the data does not open a page of its own: the last data row goes on with it.
    const int onLastPage = dataRows - (rows.empty() ? 0 : rows.back());
    const qint64 lastPageHolds
            = rowsIn(qint64(room.body) - room.headings - room.trailing, room.dataRow);
    if (onLastPage > 1 && onLastPage > lastPageHolds)
        rows.push_back(dataRows - 1);
    return rows;
}

void writeFooterRows(TableDataSource &table, const printjob::PreviewJob &job, int dataRows,
                     int tableWidth, int capacity, platform::MessageBoxes &messages)
{
    const SpreadText footer = spreadParts(job.footerParts, capacity);
    if (footer.cut)
        messages.show(FooterTooLong, u"提示"_s, platform::MessageFlags::InformationOk);

    // The final footer first: its height and the rows before it are what the last page holds.
    table.appendRows(1);
    formatFooterRow(table, table.rowCount(), footer.text, false);

    const PageRoom room = measuredRoom(table, job, tableWidth, dataRows);
    int inserted = 0;
    for (const int dataRow : dataRowsBeforeFooters(dataRows, job.rowsPerPage, room)) {
        const int row = PreviewRows::dataRow(dataRow) + inserted + 1;
        table.insertRow(row);
        formatFooterRow(table, row, footer.text, true);
        ++inserted;
    }
}

} // namespace tallyport::engine
