#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tallyport::exchange {

// One row of a spreadsheet or CSV file as read: its number as the file counts rows (from 1,
// the heading row included) and its cell texts from the first column on. Trailing empty cells
// may be left out.
struct SheetRow
{
    qint64 number = 0;
    QStringList cells;

    QString cell(qsizetype column) const { return cells.value(column); }
    friend bool operator==(const SheetRow &, const SheetRow &) = default;
};

using SheetRows = std::vector<SheetRow>;

// Columns beyond this are not read: enough for any order sheet, and a file with a cell far to
// the right cannot make every row of it that wide in memory.
inline constexpr int MaxColumns = 256;

} // namespace tallyport::exchange
