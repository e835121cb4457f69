#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyport::engine {

class TableDataSource;

// The row below the data rows: none, a total row counting the printed records, or a statistics
// row summing chosen columns.
enum class TotalsMode { None, Count, Statistics };

// The mode the first element of a job's totalsSpec names ("零", "一", "二"); an empty spec, or
// one that names no mode, prints no totals row.
TotalsMode totalsModeOf(const QStringList &totalsSpec);

// " 合计共 12 条记录" for 12 printed records.
QString totalRowText(int dataRows);

// The columns (from 1) a statistics row sums: for each title in turn, every column whose heading
// is exactly that title. A title that names no column adds nothing; a title given twice adds its
// columns twice.
QList<int> statisticColumns(const QStringList &headings, const QStringList &titles);

// The total row on the row after the data rows, merged across the table.
void writeTotalRow(TableDataSource &table, int dataRows);

// The statistics row on the row after the data rows: "统计" in the first column, "-----" in the
// others, and in each summed column the sum of its data cells read as numbers, rounded to the
// digits a person reads and formatted.
void writeStatisticsRow(TableDataSource &table, int dataRows, const QStringList &titles,
                        int decimals, bool thousands);

} // namespace tallyport::engine
