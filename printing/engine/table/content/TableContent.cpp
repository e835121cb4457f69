/*
 * Stores and edits one table. Rows of cells are held in a ChunkedSequence, column widths in a
 * vector whose length is the column count, merged blocks as plain rectangles, and formats in a
 * FormatTable that cells point into by index. Public operations take 1-based coordinates and clip
 * or ignore whatever falls outside the table instead of failing. Block edits pass through clip()
 * first, and column insertion and deletion shift, stretch or shrink merged blocks to follow the
 * cells. Format edits rewrite cell indexes through changeFormats, and lines are kept per cell
 * edge, with linesAround and removeLines reconciling the two sides of a shared edge.
 */
#include "printing/engine/table/content/TableContent.h"

#include <algorithm>
#include <unordered_map>

namespace tallyport::engine {

namespace {

// Mask for the low three colour bytes: 0x1FF0000 masked gives 0xFF0000, so stray high bits and the
// sign bit are dropped.
constexpr int ColourBytes = 0xFFFFFF;

// Block edges in 64 bits: callers may pass counts near INT_MAX ("to the end of the table").
struct Span
{
    qint64 first;
    qint64 last;
};

Span rowSpan(const CellBlock &block)
{
    // Computed in 64 bits: firstRow 5 with rowCount INT_MAX gives a last row just past INT_MAX
    // instead of wrapping negative.
    return {block.firstRow, qint64(block.firstRow) + block.rowCount - 1};
}

Span columnSpan(const CellBlock &block)
{
    return {block.firstColumn, qint64(block.firstColumn) + block.columnCount - 1};
}

// first .. first + count - 1 cut to 1 .. size; first > last when nothing is left.
std::pair<int, int> clipRange(int first, int count, int size)
{
    // A non-positive count returns the empty pair {1, 0}, which makes the callers' first-to-last
    // loops run zero times.
    if (count <= 0)
        return {1, 0};
    // Example: first 0, count 5, size 3 gives {1, 3}; first 3, count INT_MAX, size 10 gives {3,
    // 10}.
    const qint64 last = qint64(first) + count - 1;
    return {int(qMax<qint64>(first, 1)), int(qMin<qint64>(last, size))};
}

} // namespace

int boundedLength(int length)
{
    // Negative lengths become 0, and lengths above the limit become TableLimits::MaxLength.
    return qBound(0, length, TableLimits::MaxLength);
}

int normalisedTextColour(int colour)
{
    return colour & ColourBytes;
}

int normalisedBackColour(int colour)
{
    // Negative colours map to Colours::None instead of being masked into a real colour; any other
    // value keeps its low three bytes.
    return colour < 0 ? Colours::None : colour & ColourBytes;
}

quint32 FormatTable::intern(const CellFormat &format)
{
    // Equal formats share one index, and a new format is appended at the end. Nothing here removes
    // a format, so every index handed out stays valid even after no cell uses it.
    const auto found = m_indexes.constFind(format);
    if (found != m_indexes.constEnd())
        return found.value();
    const auto index = quint32(m_formats.size());
    m_formats.push_back(format);
    m_indexes.insert(format, index);
    return index;
}

TableContent::TableContent(const CellFormat &defaultFormat, int defaultRowHeight,
                           int defaultColumnWidth)
    : m_defaultRowHeight(boundedLength(defaultRowHeight))
    , m_defaultColumnWidth(boundedLength(defaultColumnWidth))
{
    // Interned first, so it gets index 0, which is the value TableCell::format starts at and the
    // index defaultFormat() reads.
    m_formats.intern(defaultFormat);
}

TableRow TableContent::newRow() const
{
    TableRow row;
    row.height = m_defaultRowHeight;
    // Each new row gets one blank cell per current column, every cell on format 0 with no edges,
    // so every row stays as wide as m_columnWidths.
    row.cells.resize(m_columnWidths.size());
    return row;
}

bool TableContent::hasRoomFor(qint64 rows, qint64 columns) const
{
    // The product is taken in 64 bits, so row and column counts near the limits cannot overflow
    // before they are compared with MaxCells.
    return rows <= TableLimits::MaxRows && columns <= TableLimits::MaxColumns
            && rows * columns <= TableLimits::MaxCells;
}

void TableContent::appendRows(int count)
{
    // Either every requested row is added or none: a count that would cross a limit adds nothing.
    if (count <= 0 || !hasRoomFor(qint64(rowCount()) + count, columnCount()))
        return;
    for (int i = 0; i < count; ++i)
        m_rows.append(newRow());
}

void TableContent::insertRow(int position)
{
    if (position < 1 || position > rowCount() + 1 || !hasRoomFor(rowCount() + 1, columnCount()))
        return;
    m_rows.insert(position - 1, newRow());
    // A merge starting at or below the new row moves down; one that starts above it but reaches it
    // grows by one row. For merge rows 2..4, inserting at 3 gives 2..5, inserting at 2 gives 3..5,
    // and inserting at 5 leaves it unchanged.
    for (CellBlock &merge : m_merges) {
        if (merge.firstRow >= position)
            ++merge.firstRow;
        else if (merge.lastRow() >= position)
            ++merge.rowCount;
    }
}

void TableContent::insertColumns(int position, int count)
{
    if (position < 1 || position > columnCount() + 1 || count <= 0
        || !hasRoomFor(rowCount(), qint64(columnCount()) + count))
        return;
    // Widths go in first, then every row gets the same number of blank cells at the same place, so
    // each row's cell count keeps matching columnCount.
    m_columnWidths.insert(m_columnWidths.begin() + (position - 1), std::size_t(count),
                          m_defaultColumnWidth);
    m_rows.forEach([&](TableRow &row) {
        row.cells.insert(row.cells.begin() + (position - 1), std::size_t(count), TableCell{});
    });
    // Same rule as insertRow but by count columns: merge columns 4..5 with 2 columns inserted at 3
    // becomes 6..7.
    for (CellBlock &merge : m_merges) {
        if (merge.firstColumn >= position)
            merge.firstColumn += count;
        else if (merge.lastColumn() >= position)
            merge.columnCount += count;
    }
}

void TableContent::deleteColumns(int position, int count)
{
    // Named, not a structured binding: some compilers cannot capture those in a lambda.
    const std::pair<int, int> columns = clipRange(position, count, columnCount());
    const int first = columns.first;
    const int last = columns.second;
    // No part of the range lies inside the table, so nothing is removed.
    if (first > last)
        return;
    const int removed = last - first + 1;
    // Erases 1-based columns first..last as the half-open range [first - 1, last) of 0-based
    // positions.
    m_columnWidths.erase(m_columnWidths.begin() + (first - 1), m_columnWidths.begin() + last);
    m_rows.forEach([&](TableRow &row) {
        row.cells.erase(row.cells.begin() + (first - 1), row.cells.begin() + last);
    });
    std::vector<CellBlock> kept;
    // Each merge loses the columns it shared with the deleted range and slides left past the
    // columns deleted before it. Deleting 3..4 turns merge 2..6 into 2..4, 5..7 into 3..5, and
    // 4..6 into 3..4.
    for (CellBlock merge : m_merges) {
        const int overlapStart = qMax(merge.firstColumn, first);
        const int overlapEnd = qMin(merge.lastColumn(), first + removed - 1);
        const int overlap = qMax(0, overlapEnd - overlapStart + 1);
        // A merge starting inside the deleted range is pulled back to first, never below it.
        if (merge.firstColumn > first)
            merge.firstColumn = qMax(first, merge.firstColumn - removed);
        merge.columnCount -= overlap;
        // Merges with no columns left, or shrunk to a single cell, are dropped.
        if (merge.columnCount >= 1 && merge.rowCount * qint64(merge.columnCount) >= 2)
            kept.push_back(merge);
    }
    m_merges = std::move(kept);
}

QString TableContent::cellText(int row, int column) const
{
    // Outside the table the text is empty rather than an error.
    if (!containsCell(row, column))
        return {};
    return m_rows[row - 1].cells[column - 1].text;
}

void TableContent::setCellText(int row, int column, const QString &text)
{
    if (containsCell(row, column))
        m_rows[row - 1].cells[column - 1].text = text;
}

const CellFormat &TableContent::cellFormat(int row, int column) const
{
    // Out-of-range cells report format 0, the table default.
    if (!containsCell(row, column))
        return defaultFormat();
    return m_formats.at(m_rows[row - 1].cells[column - 1].format);
}

int TableContent::cellEdges(int row, int column) const
{
    // Out-of-range neighbours report no edges, so linesAround can probe around border cells
    // without extra checks.
    if (!containsCell(row, column))
        return 0;
    return m_rows[row - 1].cells[column - 1].edges;
}

int TableContent::linesAround(int row, int column) const
{
    if (!containsCell(row, column))
        return 0;
    // A line shows when either cell beside it carries it: if cell (2,2) carries Right, cell (2,3)
    // reports Left even with no edges of its own.
    int lines = cellEdges(row, column);
    if (cellEdges(row, column - 1) & LineFlags::Right)
        lines |= LineFlags::Left;
    if (cellEdges(row, column + 1) & LineFlags::Left)
        lines |= LineFlags::Right;
    if (cellEdges(row - 1, column) & LineFlags::Bottom)
        lines |= LineFlags::Top;
    if (cellEdges(row + 1, column) & LineFlags::Top)
        lines |= LineFlags::Bottom;
    return lines;
}

void TableContent::mergeCells(const CellBlock &block)
{
    const CellBlock merged = clip(block);
    // Blocks that clip to nothing or to one cell are ignored; the cell count is computed in 64
    // bits.
    if (merged.isEmpty() || merged.rowCount * qint64(merged.columnCount) < 2)
        return;
    // Every old merge that intersects the new block is removed first, so the new block overlaps
    // none of the merges left.
    std::erase_if(m_merges, [&](const CellBlock &old) { return old.intersects(merged); });
    m_merges.push_back(merged);
}

CellBlock TableContent::mergedBlockAt(int row, int column) const
{
    // A linear scan returning the first match. A cell outside every merge, even one outside the
    // table, comes back as a 1 by 1 block at itself.
    for (const CellBlock &merge : m_merges)
        if (merge.contains(row, column))
            return merge;
    return {row, column, 1, 1};
}

int TableContent::columnWidth(int column) const
{
    // Out-of-range columns report width 0.
    if (column < 1 || column > columnCount())
        return 0;
    return m_columnWidths[column - 1];
}

void TableContent::setColumnWidth(int first, int count, int width)
{
    // Clipped to existing columns, so a count reaching past the right edge stops at the last
    // column; the width is bounded for each column set.
    const auto [from, to] = clipRange(first, count, columnCount());
    for (int c = from; c <= to; ++c)
        m_columnWidths[c - 1] = boundedLength(width);
}

int TableContent::rowHeight(int row) const
{
    if (row < 1 || row > rowCount())
        return 0;
    return m_rows[row - 1].height;
}

void TableContent::setRowHeight(int first, int count, int height)
{
    const auto [from, to] = clipRange(first, count, rowCount());
    for (int r = from; r <= to; ++r)
        m_rows[r - 1].height = boundedLength(height);
}

bool TableContent::rowEndsPage(int row) const
{
    return row >= 1 && row <= rowCount() && m_rows[row - 1].endsPage;
}

void TableContent::setRowEndsPage(int row, bool endsPage)
{
    // Rows outside the table are ignored, here and in setRowTrailsData.
    if (row >= 1 && row <= rowCount())
        m_rows[row - 1].endsPage = endsPage;
}

bool TableContent::rowTrailsData(int row) const
{
    return row >= 1 && row <= rowCount() && m_rows[row - 1].trailsData;
}

void TableContent::setRowTrailsData(int row, bool trailsData)
{
    if (row >= 1 && row <= rowCount())
        m_rows[row - 1].trailsData = trailsData;
}

void TableContent::setPageSetup(const PageSetup &setup)
{
    m_pageSetup = setup;
    // Only the four margins are bounded; the rest of the setup is copied as given.
    for (int *margin : {&m_pageSetup.leftMargin, &m_pageSetup.topMargin, &m_pageSetup.rightMargin,
                        &m_pageSetup.bottomMargin})
        *margin = boundedLength(*margin);
}

CellBlock TableContent::clip(const CellBlock &block) const
{
    const Span rows = rowSpan(block);
    const Span columns = columnSpan(block);
    // Works on 64-bit spans so huge counts clip cleanly: firstRow -2 with rowCount 5 in a 10-row
    // table clips to rows 1..2.
    const qint64 firstRow = qMax<qint64>(rows.first, 1);
    const qint64 lastRow = qMin<qint64>(rows.last, rowCount());
    const qint64 firstColumn = qMax<qint64>(columns.first, 1);
    const qint64 lastColumn = qMin<qint64>(columns.last, columnCount());
    // Non-positive counts or no overlap give {1, 1, 0, 0}, the empty block that callers test with
    // isEmpty().
    if (block.rowCount <= 0 || block.columnCount <= 0 || firstRow > lastRow
        || firstColumn > lastColumn)
        return {1, 1, 0, 0};
    return {int(firstRow), int(firstColumn), int(lastRow - firstRow + 1),
            int(lastColumn - firstColumn + 1)};
}

template<typename Change> void TableContent::changeFormats(const CellBlock &block, Change change)
{
    const CellBlock cells = clip(block);
    if (cells.isEmpty())
        return;
    // Cells sharing a format before the change share one after it.
    std::unordered_map<quint32, quint32> changed;
    // The map pairs each old index met in the block with its replacement, so the change runs once
    // per distinct format. For example, 100 cells on format 0 made bold cost one copy and one
    // intern, and all of them end up on the same new index.
    for (int r = cells.firstRow; r <= cells.lastRow(); ++r) {
        TableRow &row = m_rows[r - 1];
        for (int c = cells.firstColumn; c <= cells.lastColumn(); ++c) {
            quint32 &format = row.cells[c - 1].format;
            auto found = changed.find(format);
            if (found == changed.end()) {
                // Copy, change and intern; if the changed format equals one already stored, that
                // index is reused.
                CellFormat updated = m_formats.at(format);
                change(updated);
                found = changed.emplace(format, m_formats.intern(updated)).first;
            }
            format = found->second;
        }
    }
}

void TableContent::setFontSize(const CellBlock &block, int size)
{
    changeFormats(block, [&](CellFormat &format) { format.fontSize = boundedLength(size); });
}

void TableContent::setFontFace(const CellBlock &block, const QString &face)
{
    changeFormats(block, [&](CellFormat &format) { format.face = face; });
}

void TableContent::setBold(const CellBlock &block, bool bold)
{
    changeFormats(block, [&](CellFormat &format) { format.bold = bold; });
}

void TableContent::setWideBlanks(const CellBlock &block, bool wide)
{
    changeFormats(block, [&](CellFormat &format) { format.wideBlanks = wide; });
}

void TableContent::setTextColour(const CellBlock &block, int colour)
{
    changeFormats(block,
                  [&](CellFormat &format) { format.textColour = normalisedTextColour(colour); });
}

void TableContent::setBackColour(const CellBlock &block, int colour)
{
    changeFormats(block,
                  [&](CellFormat &format) { format.backColour = normalisedBackColour(colour); });
}

void TableContent::setAlignment(const CellBlock &block, int code)
{
    changeFormats(block, [&](CellFormat &format) { format.alignment = code; });
}

namespace {

// The edges of cell (row, column) that the flags name, judged against the block as given
// (not as clipped): the top edge of a block that starts above the table is not the table's
// top line but a line between its rows.
int edgesNamedByFlags(const CellBlock &block, int flags, int row, int column)
{
    const Span rows = rowSpan(block);
    const Span columns = columnSpan(block);
    // Inner lines for BetweenRows and BetweenColumns: in a block of rows 2..4, row 3 gets Top and
    // Bottom, row 2 only Bottom and row 4 only Top.
    const int between = [&] {
        int edges = 0;
        if (flags & LineFlags::BetweenRows)
            edges |= (row > rows.first ? LineFlags::Top : 0)
                    | (row < rows.last ? LineFlags::Bottom : 0);
        if (flags & LineFlags::BetweenColumns)
            edges |= (column > columns.first ? LineFlags::Left : 0)
                    | (column < columns.last ? LineFlags::Right : 0);
        return edges;
    }();
    // Outer flags apply only on the block's own first and last row and column. A block starting at
    // row 0 puts its Top line on row 0, so no cell of the table receives it, while BetweenRows
    // still gives row 1 a Top edge.
    int outer = 0;
    if (row == rows.first)
        outer |= flags & LineFlags::Top;
    if (row == rows.last)
        outer |= flags & LineFlags::Bottom;
    if (column == columns.first)
        outer |= flags & LineFlags::Left;
    if (column == columns.last)
        outer |= flags & LineFlags::Right;
    return between | outer;
}

} // namespace

void TableContent::addLines(const CellBlock &block, int flags)
{
    const CellBlock cells = clip(block);
    if (cells.isEmpty())
        return;
    // Each cell records only its own side; the neighbour's facing edge stays as it was, and
    // linesAround joins the two.
    for (int r = cells.firstRow; r <= cells.lastRow(); ++r) {
        TableRow &row = m_rows[r - 1];
        for (int c = cells.firstColumn; c <= cells.lastColumn(); ++c)
            row.cells[c - 1].edges |= quint8(edgesNamedByFlags(block, flags, r, c));
    }
}

void TableContent::removeLines(const CellBlock &block, int flags)
{
    const CellBlock cells = clip(block);
    if (cells.isEmpty())
        return;
    // Checks the range because the neighbouring cells cleared below can lie outside the table.
    auto clearEdges = [this](int r, int c, int edges) {
        if (containsCell(r, c))
            m_rows[r - 1].cells[c - 1].edges &= quint8(~edges);
    };
    for (int r = cells.firstRow; r <= cells.lastRow(); ++r) {
        for (int c = cells.firstColumn; c <= cells.lastColumn(); ++c) {
            const int edges = edgesNamedByFlags(block, flags, r, c);
            clearEdges(r, c, edges);
            // The same line seen from the neighbouring cell, which may lie outside the block.
            if (edges & LineFlags::Left)
                clearEdges(r, c - 1, LineFlags::Right);
            if (edges & LineFlags::Right)
                clearEdges(r, c + 1, LineFlags::Left);
            if (edges & LineFlags::Top)
                clearEdges(r - 1, c, LineFlags::Bottom);
            if (edges & LineFlags::Bottom)
                clearEdges(r + 1, c, LineFlags::Top);
        }
    }
}

} // namespace tallyport::engine
