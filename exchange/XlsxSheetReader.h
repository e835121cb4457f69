#pragma once

#include "exchange/SheetRows.h"
#include "exchange/XlsxParts.h"

#include <optional>

namespace tallyport::exchange {

enum class SheetFault { None, Damaged, TooLarge };

struct SheetReading
{
    SheetRows rows;
    SheetFault fault = SheetFault::None;
};

// The largest sheet the format allows.
inline constexpr qint64 MaxSheetRows = 1048576;
inline constexpr int MaxSheetColumns = 16384;
// Cells with text kept from one sheet: a million orders of a dozen columns. A sheet that holds
// more is refused instead of filling the memory.
inline constexpr qint64 MaxSheetCells = 16 * 1024 * 1024;

// Reads the rows of a worksheet part as texts: shared and inline strings as written, numbers as
// their shortest decimal text (whole numbers without a fraction or an exponent), cells in a
// date format as the log's date text (2026年12月14日), booleans as TRUE and FALSE, errors as
// their text. Empty cells and rows that have no text are not kept, so a sheet of millions of
// empty cells takes no memory; cells beyond MaxColumns are not kept either. A sheet whose
// numbering leaves the format's bounds, or that refers to a shared string it does not have, is
// damaged.
SheetReading readSheet(XmlPart &part, const WorkbookContext &workbook);

// A number cell's text: "12345678901234567" stays as written, 3.5 reads "3.5", 1E3 "1000".
QString numberText(QStringView value);
// The date of a serial number in a date-formatted cell; nothing outside the years 1900-9999.
std::optional<QString> serialDateText(double serial, bool date1904);

} // namespace tallyport::exchange
