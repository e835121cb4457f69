#include "printing/engine/table/layout/PagePlan.h"

#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/content/TableDataSource.h"

#include <QHash>

#include <limits>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

constexpr int PageNumberFontSize = 30;
constexpr int PageNumberBoxHeight = 50;
constexpr int MinScale = 10; // percent
constexpr int MaxScale = 1000;

// One table read through the interface once, so layout never asks twice for a cell.
class TableSnapshot
{
public:
    explicit TableSnapshot(const TableDataSource &table, std::vector<CellFormat> &formats)
        : rows(table.rowCount())
        , columns(table.columnCount())
    {
        const std::size_t cells = std::size_t(rows) * std::size_t(columns);
        m_texts.resize(cells);
        m_formats.resize(cells);
        m_lines.resize(cells);
        QHash<CellFormat, int> formatIndexes;
        CellFormat last;
        int lastIndex = -1;
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= columns; ++c) {
                const std::size_t cell = index(r, c);
                m_texts[cell] = table.cellText(r, c);
                m_lines[cell] = quint8(table.linesAround(r, c));
                CellFormat format = table.cellFormat(r, c);
                // Neighbouring cells mostly share a format; skip the hash for them.
                if (lastIndex < 0 || !(format == last)) {
                    auto found = formatIndexes.constFind(format);
                    if (found == formatIndexes.constEnd()) {
                        found = formatIndexes.insert(format, int(formats.size()));
                        formats.push_back(format);
                    }
                    lastIndex = found.value();
                    last = std::move(format);
                }
                m_formats[cell] = lastIndex;
            }
        }
        heights.reserve(std::size_t(rows) + 1);
        heights.push_back(0);
        endsPage.reserve(std::size_t(rows) + 1);
        endsPage.push_back(false);
        trailsData.reserve(std::size_t(rows) + 1);
        trailsData.push_back(false);
        for (int r = 1; r <= rows; ++r) {
            heights.push_back(qMax(0, table.rowHeight(r)));
            endsPage.push_back(table.rowEndsPage(r));
            trailsData.push_back(table.rowTrailsData(r));
        }
        // Lengths are bounded, so even the widest table fits an int; the sum is taken in 64
        // bits and capped all the same.
        columnLefts.reserve(std::size_t(columns) + 1);
        columnLefts.push_back(0);
        for (int c = 1; c <= columns; ++c)
            columnLefts.push_back(
                    int(qMin<qint64>(qint64(columnLefts.back()) + qMax(0, table.columnWidth(c)),
                                     std::numeric_limits<int>::max())));
        // Columns of width 0 put several boundaries at one x; the first of them stands for all.
        firstBoundaryAt.reserve(std::size_t(columns) + 1);
        for (int b = 0; b <= columns; ++b) {
            const bool sameX
                    = b > 0 && columnLefts[std::size_t(b)] == columnLefts[std::size_t(b - 1)];
            firstBoundaryAt.push_back(sameX ? firstBoundaryAt.back() : b);
        }

        m_mergesByRow.resize(std::size_t(rows) + 1);
        keepWithNext.assign(std::size_t(rows) + 1, false);
        for (const CellBlock &merge : table.mergedBlocks()) {
            const int index = int(m_merges.size());
            m_merges.push_back(merge);
            const int first = qMax(1, merge.firstRow);
            const int last = qMin(rows, merge.lastRow());
            for (int r = first; r <= last; ++r) {
                m_mergesByRow[std::size_t(r)].push_back(index);
                if (r < last)
                    keepWithNext[std::size_t(r)] = true;
            }
        }
    }

    const QString &text(int row, int column) const { return m_texts[index(row, column)]; }
    int format(int row, int column) const { return m_formats[index(row, column)]; }
    int lines(int row, int column) const { return m_lines[index(row, column)]; }

    // The merged block holding the cell, or nullptr.
    const CellBlock *mergeAt(int row, int column) const
    {
        for (int index : m_mergesByRow[std::size_t(row)])
            if (m_merges[std::size_t(index)].contains(row, column))
                return &m_merges[std::size_t(index)];
        return nullptr;
    }
    bool sameMerge(int row1, int row2, int column) const
    {
        const CellBlock *merge = mergeAt(row1, column);
        return merge && merge->contains(row2, column);
    }

    int tableWidth() const { return columnLefts.back(); }

    const int rows;
    const int columns;
    std::vector<int> heights; // by row, from 1
    std::vector<bool> endsPage; // by row, from 1
    std::vector<bool> trailsData; // by row, from 1
    // By row, from 1: a merged block holds the row and the one below it together.
    std::vector<bool> keepWithNext;
    std::vector<int> columnLefts; // left edge of column c at [c - 1]; the width at [columns]
    std::vector<int> firstBoundaryAt; // by boundary: the first boundary at the same x

private:
    std::size_t index(int row, int column) const
    {
        return std::size_t(row - 1) * std::size_t(columns) + std::size_t(column - 1);
    }

    std::vector<QString> m_texts;
    std::vector<int> m_formats;
    std::vector<quint8> m_lines;
    std::vector<CellBlock> m_merges;
    std::vector<std::vector<int>> m_mergesByRow;
};

void decidePaper(PagePlan &plan, const PageSetup &setup, const PaperSize &paper, bool landscape)
{
    plan.paper = orientedPaper(paper, landscape);
    plan.landscape = landscape;
    plan.leftMargin = qMax(0, setup.leftMargin);
    plan.rightMargin = qMax(0, setup.rightMargin);
    plan.topMargin = qMax(0, setup.topMargin);
    plan.bottomMargin = qMax(0, setup.bottomMargin);
    // Margins that leave no paper would leave nothing printed; the paper edge serves instead.
    if (qint64(plan.leftMargin) + plan.rightMargin >= plan.paper.width)
        plan.leftMargin = plan.rightMargin = 0;
    if (qint64(plan.topMargin) + plan.bottomMargin >= plan.paper.height)
        plan.topMargin = plan.bottomMargin = 0;
}

void decideScale(PagePlan &plan, int scale)
{
    const int printableWidth = plan.paper.width - plan.leftMargin - plan.rightMargin;
    if (scale == Scales::ShrinkToPaperWidth) {
        if (plan.tableWidth > printableWidth) {
            plan.scaleNumerator = printableWidth;
            plan.scaleDenominator = plan.tableWidth;
        }
    } else if (scale > 0 && scale != Scales::Normal) {
        // Any other percentage is taken as it is, within reason.
        plan.scaleNumerator = qBound(MinScale, scale, MaxScale);
        plan.scaleDenominator = 100;
    }
    const qint64 printableHeight = plan.paper.height - plan.topMargin - plan.bottomMargin;
    const qint64 bodyHeight = printableHeight * plan.scaleDenominator / plan.scaleNumerator;
    plan.pageBodyHeight
            = int(qBound(qint64(1), bodyHeight, qint64(std::numeric_limits<int>::max() / 4)));
}

void limitFontSizes(PagePlan &plan)
{
    for (CellFormat &format : plan.formats)
        format.fontSize = qMin(format.fontSize, plan.pageBodyHeight);
}

void decidePageNumber(PagePlan &plan, int position)
{
    plan.pageNumberPosition = position >= PageNumberPositions::TopLeft
                    && position <= PageNumberPositions::BottomRight
            ? position
            : PageNumberPositions::None;
    if (plan.pageNumberPosition == PageNumberPositions::None)
        return;
    plan.pageNumberFace = u"宋体"_s;
    plan.pageNumberFontSize = PageNumberFontSize;
    const bool atTop = plan.pageNumberPosition <= PageNumberPositions::TopRight;
    // Centred in the margin it sits in; a margin too narrow for it pushes it onto the table.
    const int band = atTop ? plan.topMargin : plan.bottomMargin;
    const int inBand = qMax(0, (band - PageNumberBoxHeight) / 2);
    const int y = atTop ? inBand
                        : qMin(plan.paper.height - plan.bottomMargin + inBand,
                               plan.paper.height - PageNumberBoxHeight);
    plan.pageNumberBox
            = {plan.leftMargin, qMax(0, y), plan.paper.width - plan.leftMargin - plan.rightMargin,
               PageNumberBoxHeight};
    switch ((plan.pageNumberPosition - 1) % 3) {
    case 0:
        plan.pageNumberAlignment = Alignment::Left;
        break;
    case 1:
        plan.pageNumberAlignment = Alignment::Centre;
        break;
    default:
        plan.pageNumberAlignment = Alignment::Right;
    }
}

// Which rows go on which page, one page at a time. Pages hold their own rows only; the heading
// rows are put on top of them afterwards (withHeadings), once it is known how many pages
// repeat them.
class Paginator
{
public:
    Paginator(const TableSnapshot &table, int headings, int rowsPerPage, int pageBodyHeight)
        : m_table(table)
        , m_rowsPerPage(qMax(0, rowsPerPage))
        , m_headings(headings)
    {
        qint64 headingHeight = 0;
        for (int r = 1; r <= headings; ++r)
            headingHeight += height(r);
        m_headingHeight = int(headingHeight);
        m_room = pageBodyHeight - m_headingHeight;
    }

    // How many of the table's first `headerRows` rows can head every page of a page body this
    // high: none when they would fill the page (or are the whole table), which prints them
    // once, as ordinary rows.
    static int headingsThatFit(const TableSnapshot &table, int headerRows, int pageBodyHeight)
    {
        const int headings = qBound(0, headerRows, table.rows);
        qint64 headingHeight = 0;
        for (int r = 1; r <= headings; ++r)
            headingHeight += table.heights[std::size_t(r)];
        return headings == table.rows || headingHeight >= pageBodyHeight ? 0 : headings;
    }

    int headings() const { return m_headings; }

    // Every page, without its heading rows; at least one page.
    std::vector<PlannedPage> paginate()
    {
        std::vector<PlannedPage> pages;
        int next = m_headings + 1;
        while (next <= m_table.rows)
            pages.push_back(nextPage(next));
        if (pages.empty())
            pages.emplace_back();
        return pages;
    }

    // Puts the heading rows on top of the page.
    void withHeadings(PlannedPage &page) const
    {
        std::vector<PlacedRow> rows;
        rows.reserve(std::size_t(m_headings) + page.rows.size());
        int y = 0;
        for (int r = 1; r <= m_headings; ++r) {
            rows.push_back({r, y, int(height(r))});
            y += int(height(r));
        }
        rows.insert(rows.end(), page.rows.begin(), page.rows.end());
        page.rows = std::move(rows);
    }

private:
    qint64 height(int row) const { return m_table.heights[std::size_t(row)]; }
    bool endsPage(int row) const { return m_table.endsPage[std::size_t(row)]; }
    bool trailsData(int row) const { return m_table.trailsData[std::size_t(row)]; }
    bool keptWithNext(int row) const { return m_table.keepWithNext[std::size_t(row)]; }
    // Rows per page counts the rows that carry the page's content.
    bool counts(int row) const { return !endsPage(row) && !trailsData(row); }

    // The rows a merged block holds together with `first`: first .. the returned row. A row
    // that ends its page ends the run as well.
    int runEnd(int first) const
    {
        int last = first;
        while (last < m_table.rows && keptWithNext(last) && !endsPage(last))
            ++last;
        return last;
    }

    // The trailing rows from `first` on, up to the one that ends its page or the last of them.
    int trailEnd(int first) const
    {
        int last = first;
        while (last < m_table.rows && !endsPage(last) && trailsData(last + 1))
            ++last;
        return last;
    }

    // Whether rows first .. last fit into `room` on a page that already counts `count` rows.
    bool fits(int first, int last, qint64 room, int count) const
    {
        qint64 needed = 0;
        for (int r = first; r <= last; ++r) {
            needed += height(r);
            if (counts(r))
                ++count;
        }
        return needed <= room && (m_rowsPerPage == 0 || count <= m_rowsPerPage);
    }

    // Fills one page from row `next` on and moves `next` past its rows.
    PlannedPage nextPage(int &next)
    {
        PlannedPage page;
        qint64 used = 0;
        int counted = 0;
        while (next <= m_table.rows) {
            if (!page.rows.empty() && !belongsOnThisPage(next, used, counted)) {
                if (trailsData(next))
                    takeBackRowsTrailedBy(page, next);
                break;
            }
            const qint64 full = height(next);
            // A row taller than a whole page is cut to the page.
            const int drawn = int(qMin(full, m_room - used));
            page.rows.push_back({next, m_headingHeight + int(used), drawn});
            used += drawn;
            if (counts(next))
                ++counted;
            const bool pageEnds = endsPage(next) || drawn < full;
            ++next;
            if (pageEnds)
                break;
        }
        return page;
    }

    bool belongsOnThisPage(int row, qint64 used, int counted) const
    {
        const bool startsRun = !keptWithNext(row - 1);
        if (startsRun) {
            const int last = runEnd(row);
            if (last > row) {
                if (fits(row, last, m_room - used, counted))
                    return true;
                // A block that fits on a page of its own goes there whole.
                if (fits(row, last, m_room, 0))
                    return false;
            }
        }
        return fits(row, row, m_room - used, counted);
    }

    // Row `trailing` trails the rows before it and does not fit on the page: rather than open a
    // page with nothing but such rows (a footer, a total, remarks), the page gives up its rows
    // from the last one that does not trail, and they go on together, when together they fit
    // on a page and the page keeps a row of its own.
    void takeBackRowsTrailedBy(PlannedPage &page, int &trailing) const
    {
        // The page's rows are consecutive rows of the table. Past the rows on it that trail
        // already, the row they follow, with the rows a merged block holds to it.
        std::size_t first = page.rows.size();
        while (first > 0 && trailsData(page.rows[first - 1].row))
            --first;
        if (first == 0)
            return;
        --first;
        while (first > 0 && keptWithNext(page.rows[first - 1].row))
            --first;
        if (first == 0 || !fits(page.rows[first].row, trailEnd(trailing), m_room, 0))
            return;
        trailing = page.rows[first].row;
        page.rows.resize(first);
    }

    const TableSnapshot &m_table;
    const int m_rowsPerPage; // 0: as many as fit
    int m_headings = 0;
    int m_headingHeight = 0;
    qint64 m_room = 0;
};

void placeCells(PlannedPage &page, const TableSnapshot &table)
{
    const auto &rows = page.rows;
    page.cells.reserve(rows.size() * std::size_t(table.columns));
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const int r = rows[slot].row;
        for (int c = 1; c <= table.columns; ++c) {
            const CellBlock *merge = table.mergeAt(r, c);
            PlacedCell placed;
            if (!merge) {
                placed.row = r;
                placed.column = c;
                placed.rect = {table.columnLefts[std::size_t(c - 1)], rows[slot].y,
                               table.columnLefts[std::size_t(c)]
                                       - table.columnLefts[std::size_t(c - 1)],
                               rows[slot].height};
            } else {
                // A merged block is placed once per run of its rows on the page: once when it
                // lies on one page, on each page when it crosses a page break.
                const bool continues
                        = slot > 0 && rows[slot - 1].row == r - 1 && merge->contains(r - 1, c);
                if (c != merge->firstColumn || continues)
                    continue;
                std::size_t last = slot;
                while (last + 1 < rows.size() && rows[last + 1].row == rows[last].row + 1
                       && merge->contains(rows[last + 1].row, c))
                    ++last;
                placed.row = merge->firstRow;
                placed.column = merge->firstColumn;
                const int left = table.columnLefts[std::size_t(merge->firstColumn - 1)];
                placed.rect = {left, rows[slot].y,
                               table.columnLefts[std::size_t(merge->lastColumn())] - left,
                               rows[last].y + rows[last].height - rows[slot].y};
            }
            if (placed.rect.width <= 0 || placed.rect.height <= 0)
                continue;
            // A block that runs on from an earlier page is only its frame and background.
            if (placed.row == r)
                placed.text = table.text(placed.row, placed.column);
            placed.format = table.format(placed.row, placed.column);
            page.cells.push_back(std::move(placed));
        }
    }
}

// Lines come from the table's lines around each cell. Between two rows that are neighbours in
// the table the line is the table's line; where a page puts rows together that are apart in
// the table (the last heading row and the page's first row), either row's line is drawn. A
// merged block hides the lines inside it and, cut by a page break, is framed on each page by
// its own outer lines.
void drawLines(PlannedPage &page, const TableSnapshot &table)
{
    const auto &rows = page.rows;
    if (rows.empty() || table.columns == 0)
        return;
    auto topLine = [&](int r, int c) {
        const CellBlock *merge = table.mergeAt(r, c);
        return (table.lines(merge ? merge->firstRow : r, c) & LineFlags::Top) != 0;
    };
    auto bottomLine = [&](int r, int c) {
        const CellBlock *merge = table.mergeAt(r, c);
        return (table.lines(merge ? merge->lastRow() : r, c) & LineFlags::Bottom) != 0;
    };

    // Horizontal lines: boundary 0 above the first row, boundary n below the last.
    const std::size_t n = rows.size();
    for (std::size_t boundary = 0; boundary <= n; ++boundary) {
        const int y = boundary < n ? rows[boundary].y : rows[n - 1].y + rows[n - 1].height;
        int runStart = -1;
        auto finishRun = [&](int endColumn) {
            if (runStart >= 0) {
                const int x1 = table.columnLefts[std::size_t(runStart - 1)];
                const int x2 = table.columnLefts[std::size_t(endColumn)];
                if (x2 > x1)
                    page.lines.push_back({x1, y, x2, y});
            }
            runStart = -1;
        };
        for (int c = 1; c <= table.columns; ++c) {
            bool line;
            if (boundary == 0) {
                line = topLine(rows[0].row, c);
            } else if (boundary == n) {
                line = bottomLine(rows[n - 1].row, c);
            } else {
                const int upper = rows[boundary - 1].row;
                const int lower = rows[boundary].row;
                line = !(lower == upper + 1 && table.sameMerge(upper, lower, c))
                        && (bottomLine(upper, c) || topLine(lower, c));
            }
            if (line && runStart < 0)
                runStart = c;
            else if (!line)
                finishRun(c - 1);
        }
        finishRun(table.columns);
    }

    // Vertical lines: boundary b is the right edge of column b, boundary 0 the left edge of
    // column 1. Columns of width 0 put several boundaries at one x; they count as one.
    std::vector<int> runStarts(std::size_t(table.columns) + 1, -1);
    auto finishRun = [&](int boundary, std::size_t lastSlot) {
        int &start = runStarts[std::size_t(boundary)];
        if (start >= 0) {
            const int x = table.columnLefts[std::size_t(boundary)];
            const int y2 = rows[lastSlot].y + rows[lastSlot].height;
            if (y2 > rows[std::size_t(start)].y)
                page.lines.push_back({x, rows[std::size_t(start)].y, x, y2});
        }
        start = -1;
    };
    std::vector<bool> lineAt(std::size_t(table.columns) + 1);
    for (std::size_t slot = 0; slot < n; ++slot) {
        const int r = rows[slot].row;
        std::fill(lineAt.begin(), lineAt.end(), false);
        for (int b = 0; b <= table.columns; ++b) {
            bool line;
            if (b == 0)
                line = table.lines(r, 1) & LineFlags::Left;
            else if (b == table.columns)
                line = table.lines(r, b) & LineFlags::Right;
            else {
                const CellBlock *merge = table.mergeAt(r, b);
                line = !(merge && merge->contains(r, b + 1))
                        && (table.lines(r, b) & LineFlags::Right) != 0;
            }
            const std::size_t at = std::size_t(table.firstBoundaryAt[std::size_t(b)]);
            lineAt[at] = lineAt[at] || line;
        }
        for (int b = 0; b <= table.columns; ++b) {
            if (lineAt[std::size_t(b)] && runStarts[std::size_t(b)] < 0)
                runStarts[std::size_t(b)] = int(slot);
            else if (!lineAt[std::size_t(b)] && slot > 0)
                finishRun(b, slot - 1);
        }
    }
    for (int b = 0; b <= table.columns; ++b)
        finishRun(b, n - 1);
}

} // namespace

QString pageNumberText(int number, int count)
{
    return u"第 %1 页 / 共 %2 页"_s.arg(number).arg(count);
}

int pageBodyHeight(const PageSetup &setup, const PaperSize &paper, int tableWidth)
{
    PagePlan plan;
    decidePaper(plan, setup, paper, setup.isLandscape());
    plan.tableWidth = tableWidth;
    decideScale(plan, setup.scale);
    return plan.pageBodyHeight;
}

PagePlan buildPagePlanOnPaper(const TableDataSource &table, const PaperSize &paper, bool landscape)
{
    const PageSetup setup = table.pageSetup();
    PagePlan plan;
    plan.documentTitle = table.documentTitle();
    const TableSnapshot snapshot(table, plan.formats);
    decidePaper(plan, setup, paper, landscape);
    plan.tableWidth = snapshot.tableWidth();
    decideScale(plan, setup.scale);
    limitFontSizes(plan);
    decidePageNumber(plan, setup.pageNumberPosition);
    plan.headingRows
            = Paginator::headingsThatFit(snapshot, table.headerRows(), plan.pageBodyHeight);
    plan.pages = Paginator(snapshot, plan.headingRows, setup.rowsPerPage, plan.pageBodyHeight)
                         .paginate();
    // Heading rows repeat on every page, and so do their cells: where that would place more
    // cells than a table may hold, they are printed once, as ordinary rows, so that a plan
    // never costs more than a bound that follows from the table's limits.
    if (qint64(plan.headingRows) * snapshot.columns * qint64(plan.pageCount() - 1)
        > TableLimits::MaxCells) {
        plan.headingRows = 0;
        plan.pages = Paginator(snapshot, 0, setup.rowsPerPage, plan.pageBodyHeight).paginate();
    }
    const Paginator headings(snapshot, plan.headingRows, setup.rowsPerPage, plan.pageBodyHeight);
    const int count = plan.pageCount();
    for (int i = 0; i < count; ++i) {
        PlannedPage &page = plan.pages[std::size_t(i)];
        headings.withHeadings(page);
        placeCells(page, snapshot);
        drawLines(page, snapshot);
        if (plan.pageNumberPosition != PageNumberPositions::None)
            page.pageNumberText = pageNumberText(i + 1, count);
    }
    return plan;
}

PagePlan buildPagePlan(const TableDataSource &table, const PaperSize &printerDefault)
{
    const PageSetup setup = table.pageSetup();
    return buildPagePlanOnPaper(table, paperForCode(setup.paperCode, printerDefault),
                                setup.isLandscape());
}

} // namespace tallyport::engine
