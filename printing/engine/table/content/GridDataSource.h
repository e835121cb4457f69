/*
 * Presents a TableContent through the TableDataSource interface. Queries forward inline to the
 * owned table. The edit() helper applies a change to that table and then emits changed(), so any
 * listener sees the table already updated. The provider name and the printer default paper are
 * kept in their own fields beside the table, not inside it. setProviderName assigns its field
 * directly and does not go through edit().
 */
#pragma once

#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/content/TableContent.h"
#include "printing/engine/table/content/TableDataSource.h"

namespace tallyport::engine {

// Our table: a TableContent behind the data-source interface, named "数据源1" and fed by the
// provider "通用提供者1" unless told otherwise. Every change announces itself through
// changed(), which costs nothing while no view follows the table.
class GridDataSource final : public TableDataSource
{
    Q_OBJECT

public:
    explicit GridDataSource(QObject *parent = nullptr);

    QString providerName() const override { return m_providerName; }
    void setProviderName(const QString &name) override { m_providerName = name; }

    bool loadTable(const QByteArray &serialized) override;
    QByteArray saveTable() const override;

    int rowCount() const override { return m_table.rowCount(); }
    int columnCount() const override { return m_table.columnCount(); }
    void appendRows(int count) override;
    void insertRow(int position) override;
    void insertColumns(int position, int count) override;
    void deleteColumns(int position, int count) override;

    QString cellText(int row, int column) const override { return m_table.cellText(row, column); }
    void setCellText(int row, int column, const QString &text) override;
    void mergeCells(const CellBlock &block) override;

    int columnWidth(int column) const override { return m_table.columnWidth(column); }
    void setColumnWidth(int first, int count, int width) override;
    int rowHeight(int row) const override { return m_table.rowHeight(row); }
    void setRowHeight(int first, int count, int height) override;
    int fontSizeAt(int row, int column) const override;
    bool rowEndsPage(int row) const override { return m_table.rowEndsPage(row); }
    void setRowEndsPage(int row, bool endsPage) override;
    bool rowTrailsData(int row) const override { return m_table.rowTrailsData(row); }
    void setRowTrailsData(int row, bool trailsData) override;

    void setFontSize(const CellBlock &block, int size) override;
    void setFontFace(const CellBlock &block, const QString &face) override;
    void setBold(const CellBlock &block, bool bold) override;
    void setWideBlanks(const CellBlock &block, bool wide) override;
    void setTextColour(const CellBlock &block, int colour) override;
    void setBackColour(const CellBlock &block, int colour) override;
    void setAlignment(const CellBlock &block, int code) override;
    void addLines(const CellBlock &block, int flags) override;
    void removeLines(const CellBlock &block, int flags) override;

    void setHeaderRows(int count) override;
    int headerRows() const override { return m_table.headerRows(); }
    QString documentTitle() const override { return m_table.documentTitle(); }
    void setDocumentTitle(const QString &title) override;

    PageSetup pageSetup() const override { return m_table.pageSetup(); }
    void setPageSetup(const PageSetup &setup) override;
    int printableWidth() const override;
    int pageHeight() const override;
    PaperSize printerDefaultPaper() const override { return m_printerDefaultPaper; }
    void setPrinterDefaultPaper(const PaperSize &paper) override;

    CellFormat cellFormat(int row, int column) const override;
    int linesAround(int row, int column) const override;
    QList<CellBlock> mergedBlocks() const override;

    // Read-only view of the whole table, reaching members the interface does not expose, such as
    // mergedBlockAt, defaultFormat and the format table.
    const TableContent &content() const { return m_table; }

private:
    // Runs the change on m_table first and emits afterwards; in the other order a slot could lay
    // out the table before the edit lands. The callable receives the table by non-const reference.
    template<typename Edit> void edit(Edit &&change)
    {
        change(m_table);
        emit changed();
    }

    TableContent m_table;
    // Initialised from TableDataSource::DefaultProviderName, which is inherited from the base
    // class.
    QString m_providerName = DefaultProviderName;
    // Stays at FallbackPaper until a caller reports the default printer's paper through
    // setPrinterDefaultPaper.
    PaperSize m_printerDefaultPaper = FallbackPaper;
};

} // namespace tallyport::engine
