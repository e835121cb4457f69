#pragma once

#include "printing/engine/table/content/TableTypes.h"

#include <QString>

#include <vector>

namespace tallyport::engine {

class TableDataSource;

// Everything painting needs, decided before anything is painted: painting one page reads this
// plan and the page index only, so the preview's repeated repaints, printing and the PDF
// show the same pages.
//
// Two coordinate spaces, both in tenths of a millimetre:
// - paper: from the paper's top-left corner, as it lies (landscape is wider than high);
// - table: from the top-left corner of the printable area (left and top margin), before
//   scaling. A table point (x, y) lies on the paper at
//   (leftMargin + x * scaleNumerator / scaleDenominator, topMargin + y * ...).

struct PlanRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PlanRect &, const PlanRect &) = default;
};

// A cell, or the part of a merged block that lies on the page, with the format of the block's
// top-left cell. A merged block prints its text once: a part that continues a block from an
// earlier page has no text.
struct PlacedCell
{
    int row = 0; // the table cell whose text and format are drawn
    int column = 0;
    PlanRect rect; // table space
    QString text;
    int format = 0; // index into PagePlan::formats
};

struct PlacedRow
{
    int row = 0;
    int y = 0; // table space
    int height = 0; // as drawn: a row taller than the page is cut to the page
    friend bool operator==(const PlacedRow &, const PlacedRow &) = default;
};

// A horizontal or vertical line in table space.
struct PlanLine
{
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    friend bool operator==(const PlanLine &, const PlanLine &) = default;
};

struct PlannedPage
{
    std::vector<PlacedRow> rows; // heading rows first, then the page's own rows
    std::vector<PlacedCell> cells; // row by row, left to right; cells of no size are left out
    std::vector<PlanLine> lines; // collinear neighbours joined into one line
    QString pageNumberText; // empty when no page number is printed
};

struct PagePlan
{
    PaperSize paper; // as it lies
    bool landscape = false;
    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
    // Table units to paper units; 1 / 1 unless the table is shrunk to the paper width.
    int scaleNumerator = 1;
    int scaleDenominator = 1;
    int tableWidth = 0; // table space
    int pageBodyHeight = 0; // height of the printable area in table space
    int headingRows = 0; // rows repeated at the top of every page

    int pageNumberPosition = PageNumberPositions::None;
    PlanRect pageNumberBox; // paper space
    int pageNumberAlignment = Alignment::Centre; // Left, Centre or Right within the box
    QString pageNumberFace;
    int pageNumberFontSize = 30;

    // The formats the cells use, font sizes cut to the height of the page body: a larger font
    // could show nothing but a piece of one character.
    std::vector<CellFormat> formats;
    std::vector<PlannedPage> pages; // at least one, blank for a table without rows
    QString documentTitle; // a saved PDF's title, a print job's name

    int pageCount() const { return int(pages.size()); }
};

// Lays the table out for its own page setup. Paper codes 0, -1 and unknown codes take
// `printerDefault` (portrait).
//
// Pages: the heading rows open every page; a row that ends its page closes it; rows per page
// counts the rows that do not end a page (0 or less: as many as fit); a row that does not fit
// starts a new page. Rows that a merged block holds together move to the next page whole when
// they fit on one; a taller block runs on over the pages, its text on its first.
PagePlan buildPagePlan(const TableDataSource &table, const PaperSize &printerDefault);

// The same on another paper (portrait) and orientation, the table's own page setup otherwise:
// how a table is printed on the paper a printer was given.
PagePlan buildPagePlanOnPaper(const TableDataSource &table, const PaperSize &paper, bool landscape);

// The height of table a page holds (PagePlan::pageBodyHeight) for a table `tableWidth` wide
// with this page setup on `paper` (portrait): what a table's builder can count its rows
// against before it lays the table out.
int pageBodyHeight(const PageSetup &setup, const PaperSize &paper, int tableWidth);

// The page-number text of page `number` (from 1) of `count`.
QString pageNumberText(int number, int count);

} // namespace tallyport::engine
