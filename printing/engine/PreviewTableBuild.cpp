/*
 * Assembles one job's preview table in a fixed order and measures its width. The width is taken
 * once all columns exist. It sets both the byte capacity that the header and the footers share and
 * the width the page setup fits to the paper.
 */
#include "printing/engine/PreviewTableBuild.h"

#include "printing/engine/FooterRows.h"
#include "printing/engine/JobPageSetup.h"
#include "printing/engine/PageFurniture.h"
#include "printing/engine/PrintedRows.h"
#include "printing/engine/TableColumns.h"
#include "printing/engine/TableStyle.h"
#include "printing/engine/TotalsRow.h"
#include "printing/engine/table/content/TableDataSource.h"
#include "printing/job/PreviewJob.h"

#include <limits>

namespace tallyport::engine {

TableBuild buildPreviewTable(const printjob::PreviewJob &job, const PrintedRows &rows,
                             TableDataSource &table, TableView &view,
                             platform::MessageBoxes &messages,
                             const std::function<void()> &beforeScaleQuestion)
{
    const TotalsMode totals = totalsModeOf(job.totalsSpec);
    const bool totalsRow = totals != TotalsMode::None;
    const int dataRows = rows.count();

    writeColumnsAndRows(table, view, job, rows, totalsRow);
    // The statistics row takes its settings from the totals spec after its first character.
    if (totals == TotalsMode::Count)
        writeTotalRow(table, dataRows);
    else if (totals == TotalsMode::Statistics)
        writeStatisticsRow(table, dataRows, job.totalsSpec.mid(1), job.totalsDecimals,
                           job.totalsThousands);

    // Measured once every column, formula columns included, is in place.
    const int width = tableWidth(table);
    const int capacity = textCapacity(width);
    if (job.headerEnabled)
        writeHeaderRow(table, job.headerParts, capacity, messages);
    applyLineStyle(table, job.lineStyle);
    applyColourScheme(table, job.colourScheme, dataRows, totalsRow);
    applyBodyFormats(table, dataRows, totalsRow, job.fontSize);
    // The title before the footers: its height is part of what a page holds.
    writeTitleRow(table, job.title, job.titleFont);
    if (!job.footerParts.isEmpty())
        writeFooterRows(table, job, dataRows, width, capacity, messages);
    if (!job.remarks.isEmpty())
        writeRemarks(table, job.remarks);

    // Page setup runs last, over the finished table; a false result means the user declined to
    // print shrunk.
    return applyJobPageSetup(table, job, width, messages, beforeScaleQuestion)
            ? TableBuild::Built
            : TableBuild::Cancelled;
}

int tableWidth(const TableDataSource &table)
{
    // Columns are numbered from 1. The sum is kept in 64 bits and capped at the int limit, so many
    // wide columns cannot wrap it negative.
    qint64 width = 0;
    for (int c = 1; c <= table.columnCount(); ++c)
        width += table.columnWidth(c);
    return int(qMin<qint64>(width, std::numeric_limits<int>::max()));
}

} // namespace tallyport::engine
