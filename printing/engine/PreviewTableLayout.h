#pragma once

// The rows of a preview table, from the top: the title, the header, the column titles (these
// three head every page), the data rows, the totals or statistics row when there is one, footer
// rows after each page's worth of data rows and at the end, and the remarks.
namespace tallyport::engine::PreviewRows {

inline constexpr int Title = 1;
inline constexpr int Header = 2;
inline constexpr int ColumnTitles = 3;
inline constexpr int FirstData = 4;
inline constexpr int Heading = 3; // rows repeated at the top of every page

// Table row of data row i (from 1).
constexpr int dataRow(int i)
{
    return ColumnTitles + i;
}

} // namespace tallyport::engine::PreviewRows
