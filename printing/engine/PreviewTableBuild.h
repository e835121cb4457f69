#pragma once

#include <functional>

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::printjob {
struct PreviewJob;
}

namespace tallyport::engine {

class PrintedRows;
class TableDataSource;
class TableView;

enum class TableBuild { Built, Cancelled };

// Builds the finished preview table of a job into a table that holds the blank template: the
// columns, data and formula cells, the totals row, the header, lines and colours, body fonts and
// heights, the footer rows, the title, the remarks and the page setup, in that order. Messages
// about a header or footer cut to fit and the question whether to print a table wider than the
// paper shrunk go through `messages`; `beforeScaleQuestion` runs just before that question.
// Cancelled when the user declines to print shrunk.
TableBuild buildPreviewTable(const printjob::PreviewJob &job, const PrintedRows &rows,
                             TableDataSource &table, TableView &view,
                             platform::MessageBoxes &messages,
                             const std::function<void()> &beforeScaleQuestion = {});

// The sum of the table's column widths, as the header, the footers and the paper are measured
// against it.
int tableWidth(const TableDataSource &table);

} // namespace tallyport::engine
