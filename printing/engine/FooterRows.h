#pragma once

#include <QStringList>

#include <vector>

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::printjob {
struct PreviewJob;
}

namespace tallyport::engine {

class TableDataSource;

// Footer rows: one after each page's worth of data rows, and one after the last row of the
// table. Each is merged across the table, holds the spread footer text and draws at most its top
// edge; those between the data rows end their page. Every page thus ends with a footer right
// after its data rows, and the last page's footer is the final one, below the totals row.

// The heights, in table units, that decide how many data rows a printed page holds.
struct PageRoom
{
    int body = 0; // the height of table a page holds, on the job's paper, margins and scale
    int headings = 0; // the title, header and column-title rows on top of every page
    int dataRow = 0;
    int footer = 0;
    // What follows the last data row on the last page: the totals row, the final footer and
    // the remarks.
    int trailing = 0;
};

// The data rows (from 1) that a footer follows, ascending. Pages hold `rowsPerPage` data rows,
// or as many as fit with their footer when that is 0 or when fewer fit. The last data row has
// no footer of its own: the final footer follows it. When the last page cannot hold its data
// rows and what trails them, a footer before the last data row sends that row on with them, so
// that no page holds nothing but a footer, a totals row or remarks.
std::vector<int> dataRowsBeforeFooters(int dataRows, int rowsPerPage, const PageRoom &room);

// The footers, with the footer parts spread over `capacity` bytes: inserted between the data
// rows, counted against the page the job prints on (its paper, orientation, margins and, when
// the table is wider than the paper, the scale that shrinks it to the paper's width), and one
// appended at the end. A footer cut to fit is announced with FooterTooLong. The title row is in
// place, followed by the other heading rows, `dataRows` data rows and the totals row when there
// is one; the remarks, when the job has any, follow later.
void writeFooterRows(TableDataSource &table, const printjob::PreviewJob &job, int dataRows,
                     int tableWidth, int capacity, platform::MessageBoxes &messages);

} // namespace tallyport::engine
