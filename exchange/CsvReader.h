#pragma once

#include "exchange/SheetRows.h"

#include <QStringView>

namespace tallyport::exchange {

// The separators a CSV file may use between its cells.
inline constexpr QChar CsvSeparators[] = {u',', u';', u'\t'};

// The separator of the text's first record: the one of comma, semicolon and tab that occurs
// most often outside quotes; a comma when none does.
QChar detectSeparator(QStringView text);

// The records of a CSV text, RFC 4180 quoting: a cell in double quotes may hold separators,
// line breaks and doubled quotes. Records end at CRLF, LF or CR. Every record counts as a row
// from 1, in file order; rows without any text are left out, and cells beyond MaxColumns are
// not kept. Read as spreadsheet programs read: a quote inside an unquoted cell is a character,
// text after a closing quote belongs to the cell, and a quote left open runs to the end.
SheetRows readCsv(QStringView text, QChar separator);

} // namespace tallyport::exchange
