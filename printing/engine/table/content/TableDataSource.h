#pragma once

#include "printing/engine/table/content/TableTypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace tallyport::engine {

// What the printing engine asks of a table: the cells and their formats, fed by a data
// provider, laid out on pages by a table view. Any table implementation can stand behind
// this; GridDataSource is ours. Rows and columns count from 1, lengths and font sizes are in
// tenths of a millimetre, colours are red + 256 * green + 65536 * blue. Reading a cell outside
// the table gives an empty text, the default format and size 0; writing one changes nothing.
class TableDataSource : public QObject
{
    Q_OBJECT

public:
    static inline const QString DefaultName = QStringLiteral("数据源1");
    static inline const QString DefaultProviderName = QStringLiteral("通用提供者1");

    using QObject::QObject;

    virtual QString providerName() const = 0;
    virtual void setProviderName(const QString &name) = 0;

    // Replaces all cells, formats, merges, sizes and the page setup; false, with the table
    // unchanged, when the data is not a whole table in a known format.
    virtual bool loadTable(const QByteArray &serialized) = 0;
    virtual QByteArray saveTable() const = 0;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual void appendRows(int count) = 0;
    // The new row becomes row `position`. rowCount() + 1 appends; positions further out or
    // below 1 are ignored.
    virtual void insertRow(int position) = 0;
    virtual void insertColumns(int position, int count) = 0;
    virtual void deleteColumns(int position, int count) = 0;

    virtual QString cellText(int row, int column) const = 0;
    virtual void setCellText(int row, int column, const QString &text) = 0;
    // Prints as one cell with the text and format of its top-left cell.
    virtual void mergeCells(const CellBlock &block) = 0;

    virtual int columnWidth(int column) const = 0;
    virtual void setColumnWidth(int first, int count, int width) = 0;
    virtual int rowHeight(int row) const = 0;
    virtual void setRowHeight(int first, int count, int height) = 0;
    virtual int fontSizeAt(int row, int column) const = 0;
    // A row that ends its page stays on the page of the rows before it, and the next row
    // starts a new page. Rows per page counts only the rows that do not end a page.
    virtual bool rowEndsPage(int row) const = 0;
    virtual void setRowEndsPage(int row, bool endsPage) = 0;
    // A row that trails the data rows before it (a total, a footer, remarks) does not count
    // against rows per page, and it does not open a page while the row before it can come
    // along: when it does not fit, the rows from the last one that does not trail move on to
    // the next page with it.
    virtual bool rowTrailsData(int row) const = 0;
    virtual void setRowTrailsData(int row, bool trailsData) = 0;

    virtual void setFontSize(const CellBlock &block, int size) = 0;
    virtual void setFontFace(const CellBlock &block, const QString &face) = 0;
    virtual void setBold(const CellBlock &block, bool bold) = 0;
    // See CellFormat::wideBlanks.
    virtual void setWideBlanks(const CellBlock &block, bool wide) = 0;
    virtual void setTextColour(const CellBlock &block, int colour) = 0;
    // Colours::None takes the background away.
    virtual void setBackColour(const CellBlock &block, int colour) = 0;
    virtual void setAlignment(const CellBlock &block, int code) = 0;
    virtual void addLines(const CellBlock &block, int flags) = 0;
    virtual void removeLines(const CellBlock &block, int flags) = 0;

    // The first `count` rows print at the top of every page.
    virtual void setHeaderRows(int count) = 0;
    virtual int headerRows() const = 0;

    // The name of the printed document: a saved PDF's title, a print job's name.
    virtual QString documentTitle() const = 0;
    virtual void setDocumentTitle(const QString &title) = 0;

    // Margins are lengths like any other: kept within 0 .. TableLimits::MaxLength.
    virtual PageSetup pageSetup() const = 0;
    virtual void setPageSetup(const PageSetup &setup) = 0;
    // Paper width of the current page setup minus its left and right margins.
    virtual int printableWidth() const = 0;
    // Paper height of the current page setup.
    virtual int pageHeight() const = 0;
    // The paper of paper code 0, portrait: the default printer's, told by whoever knows the
    // machine (FallbackPaper until then), so that a table and its pages never depend on the
    // machine they are laid out on.
    virtual PaperSize printerDefaultPaper() const = 0;
    virtual void setPrinterDefaultPaper(const PaperSize &paper) = 0;

    // What a table view and checks read back.
    virtual CellFormat cellFormat(int row, int column) const = 0;
    // The LineFlags edges (1, 2, 4, 8) of the table's lines around the cell, whichever
    // neighbour carries them; merges do not hide them here.
    virtual int linesAround(int row, int column) const = 0;
    virtual QList<CellBlock> mergedBlocks() const = 0;

signals:
    // After every change; a view that follows the table lays it out again.
    void changed();
};

} // namespace tallyport::engine
