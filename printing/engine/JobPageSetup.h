#pragma once

#include "printing/engine/table/content/TableTypes.h"

#include <QString>

#include <functional>

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::printjob {
struct PreviewJob;
}

namespace tallyport::engine {

class TableDataSource;

inline const QString ScaleQuestion
        = QStringLiteral("列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！");

inline constexpr int JobTopMargin = 180;
inline constexpr int JobBottomMargin = 180;
inline constexpr int UncentredLeftMargin = 180;

// The left margin that puts a table `tableWidth` wide in the middle of the paper, the paper being
// `printableWidth` plus the left and right margins it was measured with.
int centredLeftMargin(int printableWidth, int measuredMargins, int tableWidth);

// The page setup the job prints the table with: its paper, orientation, margins, rows per page
// and page-number position; or, for a table wider than that paper leaves between the margins the
// table has now, the paper and orientation shrunk to the paper's width, the rest as the table
// has it. It does not ask whether to shrink: whoever lays out rows ahead counts on the answer
// that lets the job go on.
PageSetup jobPageSetupFor(const TableDataSource &table, const printjob::PreviewJob &job,
                          int tableWidth);

// Puts the job's paper, orientation, margins, rows per page and page-number position into the
// table's page setup. A table wider than the printable width of that paper is printed shrunk to
// the paper's width if the user agrees to the question (`beforeQuestion` runs first); it then
// keeps the template's margins, rows per page and page-number position. False when the user
// declines, to choose another paper.
bool applyJobPageSetup(TableDataSource &table, const printjob::PreviewJob &job, int tableWidth,
                       platform::MessageBoxes &messages,
                       const std::function<void()> &beforeQuestion);

} // namespace tallyport::engine
