/*
 * Lays out the body of a preview table: the serial, list and formula columns, the data cells, and
 * the fonts and heights of the rows that hold them. writeColumnsAndRows widens the template and
 * sets each list column's width, alignment and title. It then has writeDataCells fill the cells,
 * and finally adds the formula columns or drops the template's placeholder column. Formula cells
 * are computed by formulaCellText from the base cells already written. applyBodyFormats runs after
 * the totals row exists.
 */
#include "printing/engine/TableColumns.h"

#include "printing/engine/NumberText.h"
#include "printing/engine/PreviewTableLayout.h"
#include "printing/engine/PrintedRows.h"
#include "printing/engine/TableArithmetic.h"
#include "printing/engine/table/content/TableDataSource.h"
#include "printing/engine/table/preview/TableView.h"
#include "printing/formula/ArithmeticEvaluator.h"
#include "printing/formula/FormulaText.h"
#include "printing/job/PreviewJob.h"

namespace tallyport::engine {

namespace {

// Far beyond any formula over a list's cells, yet small enough that building and evaluating
// it stays a moment's work.
constexpr qsizetype MaxRowExpressionLength = 1 << 20;

// Columns and data cells are written while the view looks away from the table.
class DetachedView
{
public:
    // Keeps the table's name so that the destructor can point the view back at it, however the
    // scope is left.
    DetachedView(TableView &view, const TableDataSource &table)
        : m_view(view)
        , m_name(table.objectName())
    {
        m_view.setDataSourceName(QString());
    }
    ~DetachedView() { m_view.setDataSourceName(m_name); }
    DetachedView(const DetachedView &) = delete;
    DetachedView &operator=(const DetachedView &) = delete;

private:
    TableView &m_view;
    QString m_name;
};

void writeDataCells(TableDataSource &table, TableView &view, const PrintedRows &rows,
                    bool serialColumn)
{
    const DetachedView detached(view, table);
    const int firstListColumn = serialColumn ? 2 : 1;
    const int dataRows = rows.count();
    for (int i = 1; i <= dataRows; ++i) {
        const int row = PreviewRows::dataRow(i);
        for (int k = 0; k < rows.columnCount(); ++k)
            table.setCellText(row, firstListColumn + k, rows.text(i - 1, k));
        if (serialColumn)
            table.setCellText(row, 1, QString::number(i));
    }
}

// The formula columns go between the base columns (serial and list columns) and the
// placeholder column, which goes once their titles are written. Every formula sees the base
// columns of its row as printed, never another formula column.
void writeFormulaColumns(TableDataSource &table, TableView &view, const printjob::PreviewJob &job,
                         int dataRows)
{
    const int baseColumns = table.columnCount() - 1;
    // customColumns alternates a title and its formula; the division drops an odd last entry, so
    // five entries give two formula columns.
    const int formulaColumns = int(job.customColumns.size() / 2);
    table.insertColumns(baseColumns + 1, formulaColumns);
    for (int f = 1; f <= formulaColumns; ++f)
        table.setCellText(PreviewRows::ColumnTitles, baseColumns + f,
                          job.customColumns[2 * (f - 1)]);
    // The placeholder is now the last column, and it is removed.
    table.deleteColumns(table.columnCount(), 1);

    QStringList headings;
    for (int c = 1; c <= baseColumns; ++c)
        headings.append(table.cellText(PreviewRows::ColumnTitles, c));
    {
        const DetachedView detached(view, table);
        // One buffer of base cells is refilled for each row, so each formula sees its own row's
        // printed texts, serial numbers included.
        QStringList cells(baseColumns);
        for (int f = 1; f <= formulaColumns; ++f) {
            const QString &formula = job.customColumns[2 * (f - 1) + 1];
            // Only the data rows are filled; the totals row below them gets no formula value.
            for (int row = PreviewRows::FirstData; row < PreviewRows::FirstData + dataRows; ++row) {
                for (int c = 1; c <= baseColumns; ++c)
                    cells[c - 1] = table.cellText(row, c);
                table.setCellText(row, baseColumns + f,
                                  formulaCellText(formula, headings, cells, job.formulaDecimals,
                                                  job.formulaThousands));
            }
        }
    }
    table.setAlignment({PreviewRows::FirstData, baseColumns + 1, dataRows, formulaColumns},
                       Alignment::Centre);
}

} // namespace

int tableWidthOfListColumn(int pixels)
{
    // Pixels become table units at 2.5 each, truncated: 120 gives 300, and 101 gives 252.
    return truncatedScale(pixels, 5, 2);
}

int alignmentOfListColumn(printjob::ColumnAlignment alignment)
{
    switch (alignment) {
    case printjob::ColumnAlignment::Left:
        return Alignment::Left;
    case printjob::ColumnAlignment::Centre:
        return Alignment::Centre;
    case printjob::ColumnAlignment::Right:
        return Alignment::Right;
    }
    // A value outside the three named ones falls back to left alignment.
    return Alignment::Left;
}

void writeColumnsAndRows(TableDataSource &table, TableView &view, const printjob::PreviewJob &job,
                         const PrintedRows &rows, bool totalsRow)
{
    const printjob::ReportList &list = *job.sourceList;
    const int listColumns = int(job.printColumns.size());
    const int serial = job.serialColumn ? 1 : 0;
    const int dataRows = rows.count();

    // The template's second column stays last as a placeholder until the formula columns are in.
    table.insertColumns(2, listColumns + serial - 1);
    // One extra row is added when a totals or statistics row follows the data.
    table.appendRows(totalsRow ? dataRows + 1 : dataRows);

    if (serial) {
        table.setColumnWidth(1, 1, SerialColumnWidth);
        table.setCellText(PreviewRows::ColumnTitles, 1, SerialHeading);
    }
    for (int k = 1; k <= listColumns; ++k) {
        const int listColumn = job.printColumns[k - 1];
        const int column = k + serial;
        table.setColumnWidth(column, 1, tableWidthOfListColumn(list.columnWidth(listColumn)));
        // Alignment covers the data rows only; applyBodyFormats centres the titles.
        table.setAlignment({PreviewRows::FirstData, column, dataRows, 1},
                           alignmentOfListColumn(list.columnAlignment(listColumn)));
        table.setCellText(PreviewRows::ColumnTitles, column, list.columnTitle(listColumn));
    }

    writeDataCells(table, view, rows, job.serialColumn);

    // With formula columns, the placeholder goes once their titles are in; without them, it is
    // dropped here.
    if (!job.customColumns.isEmpty())
        writeFormulaColumns(table, view, job, dataRows);
    else
        table.deleteColumns(table.columnCount(), 1);
    if (serial)
        table.setAlignment({PreviewRows::FirstData, 1, dataRows, 1}, Alignment::Centre);
}

QString formulaCellText(const QString &formula, const QStringList &headings,
                        const QStringList &cells, int decimals, bool thousands)
{
    const std::optional<QString> expression
            = formula::MakeBoundedRowExpression(formula, headings, cells, MaxRowExpressionLength);
    // When no expression comes back, the cell stays empty.
    if (!expression)
        return {};
    // The evaluator answers in text; a text that does not read as a number becomes 0.
    const double value = textToNumber(formula::EvaluateExpression(*expression));
    // Rounding to 15 significant digits first lets 4.35 * 100 format as 435, not as its binary
    // neighbour just below.
    return formatNumber(roundToSignificantDigits(value, ReadableDigits), decimals, thousands);
}

void applyBodyFormats(TableDataSource &table, int dataRows, bool totalsRow, int fontSize)
{
    const int columns = table.columnCount();
    const CellBlock titles{PreviewRows::ColumnTitles, 1, 1, columns};
    // One block covers the column titles, the data rows and the totals row when there is one: 10
    // data rows with totals make 12 rows.
    table.setFontSize({PreviewRows::ColumnTitles, 1, 1 + dataRows + (totalsRow ? 1 : 0), columns},
                      fontSize);
    table.setAlignment(titles, Alignment::Centre);
    // Data rows are 1.5 times the font size, truncated: size 21 gives 31. The titles row below is
    // 1.7 times: size 21 gives 35.
    table.setRowHeight(PreviewRows::FirstData, dataRows, truncatedScale(fontSize, 3, 2));
    table.setBold(titles, true);
    table.setRowHeight(PreviewRows::ColumnTitles, 1, truncatedScale(fontSize, 17, 10));
    // The title, header and column-title rows repeat at the top of each page.
    table.setHeaderRows(PreviewRows::Heading);
    if (totalsRow) {
        const int row = PreviewRows::FirstData + dataRows;
        table.setBold({row, 1, 1, columns}, false);
        // The totals row takes the titles row's height, read back after that height was set above.
        table.setRowHeight(row, 1, table.rowHeight(PreviewRows::ColumnTitles));
        table.setAlignment({row, 1, 1, columns}, Alignment::Centre);
    }
}

} // namespace tallyport::engine
