/*
 * Draws grid lines and background colours over the body of a preview table (the column-title row,
 * the data rows and any totals row) by calling the data source's line and colour setters on cell
 * blocks. A line style first adds every line over the whole body, then removes the kinds it leaves
 * out. A colour scheme paints the titles first, then the data rows by scheme, and the totals row
 * last in the title colour.
 */
#include "printing/engine/TableStyle.h"

#include "printing/engine/PreviewTableLayout.h"
#include "printing/engine/table/content/TableDataSource.h"

namespace tallyport::engine {

void applyLineStyle(TableDataSource &table, int lineStyle)
{
    // None and any value outside FullGrid to ColumnRules return before a line is added, so the
    // table keeps whatever lines it already had.
    if (lineStyle < LineStyles::FullGrid || lineStyle > LineStyles::ColumnRules)
        return;
    const int columns = table.columnCount();
    // Counts the rows from the column titles to the last row inclusive: with 10 rows and the
    // titles on row 3 that is 8. Any totals row already written is included.
    const int bodyRows = table.rowCount() - PreviewRows::ColumnTitles + 1;
    const CellBlock body{PreviewRows::ColumnTitles, 1, bodyRows, columns};
    table.addLines(body, LineFlags::All);
    switch (lineStyle) {
    case LineStyles::TitleRule:
        // Only the vertical lines inside the title row are removed, so the row prints as a single
        // band.
        table.removeLines({PreviewRows::ColumnTitles, 1, 1, columns}, LineFlags::BetweenColumns);
        // The line under the column titles is the top edge of this block, and stays.
        table.removeLines({PreviewRows::FirstData, 1, bodyRows - 1, columns},
                          LineFlags::BetweenRows | LineFlags::BetweenColumns);
        break;
    case LineStyles::RowRules:
        table.removeLines(body, LineFlags::BetweenColumns);
        break;
    case LineStyles::ColumnRules:
        table.removeLines(body, LineFlags::BetweenRows);
        break;
    // FullGrid ends here: the full grid added above is its result.
    default:
        break;
    }
}

void applyColourScheme(TableDataSource &table, const std::array<int, 4> &scheme, int dataRows,
                       bool totalsRow)
{
    // Unpacks the four ints in the documented order: kind, title and totals colour, odd colour,
    // even colour.
    const auto [kind, titleColour, oddColour, evenColour] = scheme;
    if (kind == ColourSchemes::None)
        return;
    const int columns = table.columnCount();
    // Counts from 1, so n = 1 takes oddColour and n = 2 takes evenColour.
    const auto alternate = [&](int n) { return n % 2 == 1 ? oddColour : evenColour; };

    // Every kind but None colours the title row, including unknown kinds, which then leave the
    // data rows uncoloured.
    table.setBackColour({PreviewRows::ColumnTitles, 1, 1, columns}, titleColour);
    switch (kind) {
    case ColourSchemes::BuiltIn:
        table.setBackColour({PreviewRows::FirstData, 1, dataRows, columns}, oddColour);
        break;
    case ColourSchemes::ByRows:
        for (int i = 1; i <= dataRows; ++i)
            table.setBackColour({PreviewRows::dataRow(i), 1, 1, columns}, alternate(i));
        break;
    case ColourSchemes::ByColumns:
        for (int j = 1; j <= columns; ++j)
            table.setBackColour({PreviewRows::FirstData, j, dataRows, 1}, alternate(j));
        break;
    default:
        break;
    }
    // The totals row sits right after the data rows and takes the title colour whatever the
    // scheme.
    if (totalsRow)
        table.setBackColour({PreviewRows::dataRow(dataRows + 1), 1, 1, columns}, titleColour);
}

} // namespace tallyport::engine
