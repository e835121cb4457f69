#pragma once

#include "printing/job/ReportList.h"

#include <QString>
#include <QStringList>

namespace tallyport::printjob {
struct PreviewJob;
}

namespace tallyport::engine {

class PrintedRows;
class TableDataSource;
class TableView;

// The printed columns and rows of a preview table: the serial column "序号", the list's columns
// with their widths and alignments, the column titles, the data cells and the formula columns,
// then the body's fonts and row heights. The table starts as the blank template (3 rows, 2
// columns); rows 1 and 2 are left for the title and the header.

inline const QString SerialHeading = QStringLiteral("序号");
inline constexpr int SerialColumnWidth = 100;

// A list column's width on screen in pixels as a table width: x 2.5, truncated.
int tableWidthOfListColumn(int pixels);
// Left, centred and right list columns print aligned 4, 5 and 6.
int alignmentOfListColumn(printjob::ColumnAlignment alignment);

// Columns, widths, alignments, column titles, data cells and formula columns, with the row for
// the totals appended when `totalsRow`. The view is detached from the table while the cells are
// written, so it does not follow every one of them.
void writeColumnsAndRows(TableDataSource &table, TableView &view, const printjob::PreviewJob &job,
                         const PrintedRows &rows, bool totalsRow);

// One formula cell: the row's expression evaluated, read as a number, rounded to the digits a
// person reads and formatted. A formula that cannot be computed shows the formatted 0; one whose
// expression would grow past a megabyte of text (long cells pasted in many times) leaves the
// cell empty instead of building it.
QString formulaCellText(const QString &formula, const QStringList &headings,
                        const QStringList &cells, int decimals, bool thousands);

// Font size, bold column titles, alignment and heights of the column titles, the data rows and
// the totals row; the first three rows head every page.
void applyBodyFormats(TableDataSource &table, int dataRows, bool totalsRow, int fontSize);

} // namespace tallyport::engine
