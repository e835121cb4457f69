#pragma once

#include "printing/engine/table/content/ChunkedSequence.h"
#include "printing/engine/table/content/TableTypes.h"

#include <QHash>
#include <QString>

#include <vector>

namespace tallyport::engine {

// Formats are interned: a cell holds the index of its format, so 70,000 cells with a
// handful of formats hold a handful of format records.
class FormatTable
{
public:
    quint32 intern(const CellFormat &format);
    const CellFormat &at(quint32 index) const { return m_formats[index]; }
    int size() const { return int(m_formats.size()); }

private:
    std::vector<CellFormat> m_formats;
    QHash<CellFormat, quint32> m_indexes;
};

struct TableCell
{
    QString text;
    quint32 format = 0;
    // The edges this cell carries itself (LineFlags::Left/Top/Right/Bottom). A line between
    // two cells shows when either of them carries it; removing a line clears both sides.
    quint8 edges = 0;
};

struct TableRow
{
    int height = 0;
    // The row closes its page: the next row starts a new one (a footer after a page's rows).
    bool endsPage = false;
    // The row trails the data rows before it (a total, a footer, remarks): see
    // TableDataSource::setRowTrailsData.
    bool trailsData = false;
    std::vector<TableCell> cells;
};

// The cells, formats, merges, sizes and page setup of one table, with every editing
// operation the printing engine uses. No widgets, no signals: the data source wraps it.
class TableContent
{
public:
    // A blank table with these defaults: format index 0 is the format of every new cell.
    TableContent(const CellFormat &defaultFormat = {}, int defaultRowHeight = 60,
                 int defaultColumnWidth = 250);

    int rowCount() const { return m_rows.size(); }
    int columnCount() const { return int(m_columnWidths.size()); }
    bool containsCell(int row, int column) const
    {
        return row >= 1 && row <= rowCount() && column >= 1 && column <= columnCount();
    }

    const CellFormat &defaultFormat() const { return m_formats.at(0); }
    int defaultRowHeight() const { return m_defaultRowHeight; }
    int defaultColumnWidth() const { return m_defaultColumnWidth; }

    // Growth beyond TableLimits is ignored, like a block outside the table.
    void appendRows(int count);
    // The new row becomes row `position`; position rowCount() + 1 appends, anything
    // outside 1 .. rowCount() + 1 is ignored.
    void insertRow(int position);
    // Inserts before column `position`; rowCount() + 1 appends at the right.
    void insertColumns(int position, int count);
    void deleteColumns(int position, int count);

    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);
    const CellFormat &cellFormat(int row, int column) const;
    int cellEdges(int row, int column) const;
    // The table's lines around the cell: its own edges and its neighbours' facing edges.
    int linesAround(int row, int column) const;

    // Merging replaces every merged block the new one touches. A block that clips to a single
    // cell or to nothing changes nothing.
    void mergeCells(const CellBlock &block);
    const std::vector<CellBlock> &mergedBlocks() const { return m_merges; }
    // The merged block holding the cell, or the cell alone.
    CellBlock mergedBlockAt(int row, int column) const;

    int columnWidth(int column) const;
    void setColumnWidth(int first, int count, int width);
    int rowHeight(int row) const;
    void setRowHeight(int first, int count, int height);
    bool rowEndsPage(int row) const;
    void setRowEndsPage(int row, bool endsPage);
    bool rowTrailsData(int row) const;
    void setRowTrailsData(int row, bool trailsData);

    void setFontSize(const CellBlock &block, int size);
    void setFontFace(const CellBlock &block, const QString &face);
    void setBold(const CellBlock &block, bool bold);
    void setWideBlanks(const CellBlock &block, bool wide);
    void setTextColour(const CellBlock &block, int colour);
    void setBackColour(const CellBlock &block, int colour);
    void setAlignment(const CellBlock &block, int code);
    void addLines(const CellBlock &block, int flags);
    void removeLines(const CellBlock &block, int flags);

    int headerRows() const { return m_headerRows; }
    void setHeaderRows(int count) { m_headerRows = qMax(0, count); }

    const QString &documentTitle() const { return m_documentTitle; }
    void setDocumentTitle(const QString &title) { m_documentTitle = title; }

    const PageSetup &pageSetup() const { return m_pageSetup; }
    // Margins are bounded like every other length; the other members are kept as given.
    void setPageSetup(const PageSetup &setup);

    // For the serialized form, which writes and reads the table wholesale.
    const FormatTable &formats() const { return m_formats; }
    FormatTable &formats() { return m_formats; }
    const TableRow &row(int row) const { return m_rows[row - 1]; }
    void appendRow(TableRow row) { m_rows.append(std::move(row)); }
    void appendColumn(int width) { m_columnWidths.push_back(width); }
    void addMergeUnchecked(const CellBlock &block) { m_merges.push_back(block); }

private:
    // The block cut to the table; empty when nothing of it lies inside.
    CellBlock clip(const CellBlock &block) const;
    bool hasRoomFor(qint64 rows, qint64 columns) const;
    template<typename Change> void changeFormats(const CellBlock &block, Change change);
    TableRow newRow() const;

    FormatTable m_formats;
    ChunkedSequence<TableRow> m_rows;
    std::vector<int> m_columnWidths;
    std::vector<CellBlock> m_merges;
    int m_defaultRowHeight;
    int m_defaultColumnWidth;
    int m_headerRows = 0;
    QString m_documentTitle;
    PageSetup m_pageSetup;
};

// Lengths and font sizes from 0 to TableLimits::MaxLength.
int boundedLength(int length);
// Colours arrive as whatever number a caller computed; keep the three colour bytes only.
int normalisedTextColour(int colour);
int normalisedBackColour(int colour);

} // namespace tallyport::engine
