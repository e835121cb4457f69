/*
 * A table data source over an in-memory TableContent. Each mutator hands one TableContent
 * operation to edit, and the readers go straight to m_table. Loading and saving go through
 * TableFormat. The page width and height come from the page setup, oriented against a printer
 * default paper stored in the source; setPrinterDefaultPaper changes no table content and emits
 * changed itself.
 */
#include "printing/engine/table/content/GridDataSource.h"

#include "printing/engine/table/content/TableFormat.h"

namespace tallyport::engine {

GridDataSource::GridDataSource(QObject *parent)
    : TableDataSource(parent)
{
    setObjectName(DefaultName);
}

bool GridDataSource::loadTable(const QByteArray &serialized)
{
    // A serialized table that cannot be read returns false before edit is called, so the current
    // table stays as it was.
    std::optional<TableContent> loaded = TableFormat::read(serialized);
    if (!loaded)
        return false;
    // The whole content is replaced in one edit, moved out of the optional.
    edit([&](TableContent &table) { table = std::move(*loaded); });
    return true;
}

QByteArray GridDataSource::saveTable() const
{
    return TableFormat::write(m_table);
}

void GridDataSource::appendRows(int count)
{
    // Like the mutators below, this wraps a single TableContent call, so checking rows, columns
    // and counts is left to TableContent.
    edit([&](TableContent &table) { table.appendRows(count); });
}

void GridDataSource::insertRow(int position)
{
    edit([&](TableContent &table) { table.insertRow(position); });
}

void GridDataSource::setRowEndsPage(int row, bool endsPage)
{
    edit([&](TableContent &table) { table.setRowEndsPage(row, endsPage); });
}

void GridDataSource::setRowTrailsData(int row, bool trailsData)
{
    edit([&](TableContent &table) { table.setRowTrailsData(row, trailsData); });
}

void GridDataSource::insertColumns(int position, int count)
{
    edit([&](TableContent &table) { table.insertColumns(position, count); });
}

void GridDataSource::deleteColumns(int position, int count)
{
    edit([&](TableContent &table) { table.deleteColumns(position, count); });
}

void GridDataSource::setCellText(int row, int column, const QString &text)
{
    edit([&](TableContent &table) { table.setCellText(row, column, text); });
}

void GridDataSource::mergeCells(const CellBlock &block)
{
    edit([&](TableContent &table) { table.mergeCells(block); });
}

void GridDataSource::setColumnWidth(int first, int count, int width)
{
    edit([&](TableContent &table) { table.setColumnWidth(first, count, width); });
}

void GridDataSource::setRowHeight(int first, int count, int height)
{
    edit([&](TableContent &table) { table.setRowHeight(first, count, height); });
}

int GridDataSource::fontSizeAt(int row, int column) const
{
    // A cell outside the table reports font size 0 instead of asking cellFormat for a cell that
    // does not exist.
    return m_table.containsCell(row, column) ? m_table.cellFormat(row, column).fontSize : 0;
}

void GridDataSource::setFontSize(const CellBlock &block, int size)
{
    edit([&](TableContent &table) { table.setFontSize(block, size); });
}

void GridDataSource::setFontFace(const CellBlock &block, const QString &face)
{
    edit([&](TableContent &table) { table.setFontFace(block, face); });
}

void GridDataSource::setBold(const CellBlock &block, bool bold)
{
    edit([&](TableContent &table) { table.setBold(block, bold); });
}

void GridDataSource::setWideBlanks(const CellBlock &block, bool wide)
{
    edit([&](TableContent &table) { table.setWideBlanks(block, wide); });
}

void GridDataSource::setTextColour(const CellBlock &block, int colour)
{
    edit([&](TableContent &table) { table.setTextColour(block, colour); });
}

void GridDataSource::setBackColour(const CellBlock &block, int colour)
{
    edit([&](TableContent &table) { table.setBackColour(block, colour); });
}

void GridDataSource::setAlignment(const CellBlock &block, int code)
{
    edit([&](TableContent &table) { table.setAlignment(block, code); });
}

void GridDataSource::addLines(const CellBlock &block, int flags)
{
    edit([&](TableContent &table) { table.addLines(block, flags); });
}

void GridDataSource::removeLines(const CellBlock &block, int flags)
{
    edit([&](TableContent &table) { table.removeLines(block, flags); });
}

void GridDataSource::setHeaderRows(int count)
{
    edit([&](TableContent &table) { table.setHeaderRows(count); });
}

void GridDataSource::setDocumentTitle(const QString &title)
{
    edit([&](TableContent &table) { table.setDocumentTitle(title); });
}

void GridDataSource::setPageSetup(const PageSetup &setup)
{
    edit([&](TableContent &table) { table.setPageSetup(setup); });
}

int GridDataSource::printableWidth() const
{
    const PageSetup &setup = m_table.pageSetup();
    // The paper width is widened to qint64 before the margins are subtracted, so the subtraction
    // itself cannot overflow int. For example, A4 portrait 2100 minus margins of 200 and 200 gives
    // 1700.
    return int(qint64(orientedPaper(setup, m_printerDefaultPaper).width) - setup.leftMargin
               - setup.rightMargin);
}

int GridDataSource::pageHeight() const
{
    // This is the full oriented paper height, margins included, such as 2970 for A4 portrait.
    return orientedPaper(m_table.pageSetup(), m_printerDefaultPaper).height;
}

void GridDataSource::setPrinterDefaultPaper(const PaperSize &paper)
{
    // A printer that names no usable size is taken as having none.
    const bool usable = paper.width > 0 && paper.height > 0 && paper.width <= TableLimits::MaxLength
            && paper.height <= TableLimits::MaxLength;
    // Stored as portrait, so orientedPaper's landscape swap treats it like a coded paper: {2970,
    // 2100} is kept as {2100, 2970}. A zero, negative or over-limit side gives FallbackPaper
    // instead.
    const PaperSize portrait = usable
            ? PaperSize{qMin(paper.width, paper.height), qMax(paper.width, paper.height)}
            : FallbackPaper;
    m_printerDefaultPaper = portrait;
    // The paper is not part of TableContent, so changed is emitted here directly; printableWidth
    // and pageHeight may now give new results.
    emit changed();
}

CellFormat GridDataSource::cellFormat(int row, int column) const
{
    return m_table.cellFormat(row, column);
}

int GridDataSource::linesAround(int row, int column) const
{
    return m_table.linesAround(row, column);
}

QList<CellBlock> GridDataSource::mergedBlocks() const
{
    const auto &merges = m_table.mergedBlocks();
    // Copies the merged blocks into a QList in their stored order.
    return QList<CellBlock>(merges.begin(), merges.end());
}

} // namespace tallyport::engine
