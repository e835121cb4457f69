/*
 * Builds the row that follows the data rows of a preview table: either a merged row that counts
 * the records, or a statistics row that sums chosen columns. The mode is read from the job's
 * totalsSpec. Both writers place their row at dataRow(dataRows + 1) and call setRowTrailsData on
 * it. The statistics row finds its columns by matching the wanted titles against the headings read
 * back from the column-title row.
 */
#include "printing/engine/TotalsRow.h"

#include "printing/engine/NumberText.h"
#include "printing/engine/PreviewTableLayout.h"
#include "printing/engine/table/content/TableDataSource.h"
#include "printing/job/PreviewJob.h"

using namespace Qt::StringLiterals;

namespace tallyport::engine {

TotalsMode totalsModeOf(const QStringList &totalsSpec)
{
    if (totalsSpec.isEmpty())
        return TotalsMode::None;
    // Only the first element is compared, and later elements are never read. An unrecognised first
    // element falls through to None.
    if (totalsSpec.front() == printjob::TotalsCount)
        return TotalsMode::Count;
    if (totalsSpec.front() == printjob::TotalsStatistics)
        return TotalsMode::Statistics;
    return TotalsMode::None;
}

QString totalRowText(int dataRows)
{
    return u" 合计共 "_s + QString::number(dataRows) + u" 条记录"_s;
}

QList<int> statisticColumns(const QStringList &headings, const QStringList &titles)
{
    QList<int> columns;
    for (const QString &title : titles) {
        // The headings list is indexed from 0 but the returned columns count from 1, hence c - 1.
        // For example, headings {"序号", "金额"} with the title "金额" give {2}.
        for (int c = 1; c <= headings.size(); ++c) {
            if (headings[c - 1] == title)
                columns.append(c);
        }
    }
    return columns;
}

void writeTotalRow(TableDataSource &table, int dataRows)
{
    const int row = PreviewRows::dataRow(dataRows + 1);
    const CellBlock wholeRow{row, 1, 1, table.columnCount()};
    // The text goes into column 1, the first cell of the block merged next.
    table.setCellText(row, 1, totalRowText(dataRows));
    table.mergeCells(wholeRow);
    table.setRowTrailsData(row, true);
    // The body formats centre it later, with the other rows of the body.
    table.setAlignment(wholeRow, Alignment::Left);
}

void writeStatisticsRow(TableDataSource &table, int dataRows, const QStringList &titles,
                        int decimals, bool thousands)
{
    const int row = PreviewRows::dataRow(dataRows + 1);
    const int columns = table.columnCount();
    QStringList headings;
    // Headings are read from the title row already written, so titles are matched against what
    // prints, including the serial column.
    for (int c = 1; c <= columns; ++c)
        headings.append(table.cellText(PreviewRows::ColumnTitles, c));

    table.setCellText(row, 1, u"统计"_s);
    table.setRowTrailsData(row, true);
    for (int c = 2; c <= columns; ++c)
        table.setCellText(row, c, u"-----"_s);
    // A column listed twice is summed and written twice, with the same text both times.
    for (const int column : statisticColumns(headings, titles)) {
        double sum = 0.0;
        // Only data rows 1 to dataRows are summed, never the statistics row itself.
        for (int i = 1; i <= dataRows; ++i)
            sum += textToNumber(table.cellText(PreviewRows::dataRow(i), column));
        table.setCellText(
                row, column,
                formatNumber(roundToSignificantDigits(sum, ReadableDigits), decimals, thousands));
    }
}

} // namespace tallyport::engine
