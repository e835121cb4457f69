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
// edge; those between the data rows end their page.

// The height a page leaves for data rows once the three heading rows that repeat on every page
// are taken off (A): the page height less the top and bottom margins, three times the title
// cell's font size, the header row and 1.7 times the body font size, truncated. The title and
// the job's margins are not in place yet, so the heading rows are estimated from the template's.
int pageRoomForDataRows(int pageHeight, int topMargin, int bottomMargin, int titleFontSize,
                        int headerHeight, int fontSize);

// The interval L of automatic footers: the data rows of room A, less 4 rows to spare. Below 1
// when no data row fits.
int automaticFooterInterval(int pageRoom, int dataRowHeight);

// The rows the footers between the data rows become, ascending, for a table of `rowCount` rows
// (the heading rows, the data rows and a totals row) before any footer is inserted:
// - automatic paging: every `interval` rows counted on the table before insertion, so that each
//   page holds interval - 1 data rows before its footer; none when that is no row at all;
// - a fixed number of rows per page: after every `rowsPerPage` data rows.
// A footer that would fall at or past the end of the table is left out: the final footer, which
// always follows the last row, closes the table alone.
std::vector<int> automaticFooterRows(int rowCount, int interval);
std::vector<int> fixedFooterRows(int rowCount, int rowsPerPage);

// Inserts the footer rows between the data rows and appends the final one, with the footer parts
// spread over `capacity` bytes. A footer cut to fit is announced with FooterTooLong. Automatic
// paging measures the page on the job's paper and orientation.
void writeFooterRows(TableDataSource &table, const printjob::PreviewJob &job, int capacity,
                     platform::MessageBoxes &messages);

} // namespace tallyport::engine
