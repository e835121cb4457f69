#pragma once

#include <array>

namespace tallyport::engine {

class TableDataSource;

// Grid lines and background colours of the body of a preview table: the column titles, the data
// rows and the totals row. They are applied before the footers, the title and the remarks
// exist, so those rows get neither.

namespace LineStyles {
inline constexpr int None = 0;
inline constexpr int FullGrid = 1; // frame, every row and column line
inline constexpr int TitleRule = 2; // frame and the line under the column titles
inline constexpr int RowRules = 3; // frame and the lines between rows
inline constexpr int ColumnRules = 4; // frame and the lines between columns
} // namespace LineStyles

namespace ColourSchemes {
inline constexpr int None = 0;
inline constexpr int BuiltIn = 1; // every data row in the odd colour
inline constexpr int ByRows = 2; // odd and even data rows
inline constexpr int ByColumns = 3; // odd and even columns
} // namespace ColourSchemes

// Lines of style 0 to 4 over rows 3 to the table's last row, all columns; other values draw none.
void applyLineStyle(TableDataSource &table, int lineStyle);

// `scheme` is the scheme, the colour of the column titles and the totals row, the odd colour and
// the even colour. Odd and even count data rows (scheme 2) or columns (scheme 3) from 1.
void applyColourScheme(TableDataSource &table, const std::array<int, 4> &scheme, int dataRows,
                       bool totalsRow);

} // namespace tallyport::engine
