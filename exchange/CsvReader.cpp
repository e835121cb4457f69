/*
 * Splits CSV text into SheetRows. detectSeparator guesses the separator from the first record.
 * readCsv walks the text a character at a time and builds cells and rows through two closures. An
 * inner loop consumes each quoted section, so separators and line breaks inside it never reach the
 * outer branches. Row numbers count every record, including blank ones that are not kept.
 */
#include "exchange/CsvReader.h"

#include <algorithm>

namespace tallyport::exchange {

QChar detectSeparator(QStringView text)
{
    // One counter per entry of CsvSeparators, in the same order.
    int counts[std::size(CsvSeparators)] = {};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted) {
            // Only the first record is counted; a line break inside quotes does not end it.
            if (c == u'\n' || c == u'\r')
                break;
            for (size_t i = 0; i < std::size(CsvSeparators); ++i)
                counts[i] += c == CsvSeparators[i];
        }
    }
    const auto most = std::max_element(std::begin(counts), std::end(counts));
    // max_element returns the first of equal maxima, so a tie goes to the earlier separator: two
    // commas and two tabs give a comma.
    return *most > 0 ? CsvSeparators[most - std::begin(counts)] : CsvSeparators[0];
}

SheetRows readCsv(QStringView text, QChar separator)
{
    SheetRows rows;
    SheetRow row{1, {}};
    QString cell;
    bool rowHasText = false;
    const auto endCell = [&] {
        // Cells past MaxColumns are discarded without counting as text.
        if (row.cells.size() < MaxColumns) {
            rowHasText = rowHasText || !cell.isEmpty();
            row.cells.append(cell);
        }
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        if (rowHasText)
            rows.push_back(std::move(row));
        // The number advances even when an empty row is dropped, so numbers stay the file's record
        // numbers.
        row = SheetRow{row.number + 1, {}};
        rowHasText = false;
    };

    const qsizetype size = text.size();
    qsizetype i = 0;
    bool cellStarted = false; // something of the current cell has been read
    while (i < size) {
        const QChar c = text[i];
        // A quote opens a quoted section only at the start of a cell; any later quote reaches the
        // last branch as a plain character.
        if (c == u'"' && !cellStarted) {
            // A quoted cell: up to the quote that is not doubled.
            ++i;
            while (i < size) {
                if (text[i] == u'"') {
                    if (i + 1 < size && text[i + 1] == u'"') {
                        cell += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += text[i++];
            }
            cellStarted = true;
            continue;
        }
        if (c == separator) {
            endCell();
            cellStarted = false;
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            endRow();
            cellStarted = false;
            // CRLF is consumed as a single break, so it ends one record, not two.
            i += (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ? 2 : 1;
        } else {
            cell += c;
            cellStarted = true;
            ++i;
        }
    }
    // Text without a final line break still ends its last row. After a trailing break the row has
    // no cells and nothing was started, so no extra row is added.
    if (cellStarted || !row.cells.isEmpty())
        endRow();
    return rows;
}

} // namespace tallyport::exchange
