/*
 * Turns a worksheet part into rows of texts in one pass over its XML. readSheet tracks the open
 * row and cell, gathering each cell's attributes, its <v> characters and any inline string. At the
 * cell's end it asks textOf for the text, using the workbook's shared strings, date styles and
 * date system. Numbers go through numberText, and numbers in date styles through serialDateText.
 * Any fault clears the rows gathered so far, so a reading holds either every kept row or none.
 */
#include "exchange/XlsxSheetReader.h"

#include "app/ShipmentTexts.h"

#include <QDate>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

// The column of a cell reference such as "AB12", from 0; -1 when it has no valid column.
int columnOf(QStringView reference)
{
    int column = 0;
    qsizetype letters = 0;
    for (const QChar c : reference) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        // This is base 26 with no zero digit: "A" is 1, "Z" 26, "AA" 27 and "XFD" 16384. The row
        // number after the letters is ignored.
        column = column * 26 + (u - u'A' + 1);
        // A fourth letter is refused at once, before the column can grow any further.
        if (++letters > 3)
            return -1;
    }
    // "XFD" gives 16383; "XFE" is 16385 and gives -1.
    return letters == 0 || column > MaxSheetColumns ? -1 : column - 1;
}

bool isWholeNumber(QStringView value)
{
    // A plus sign, a point or an exponent makes the value not whole, so numberText takes the
    // double path.
    const QStringView digits = value.startsWith(u'-') ? value.sliced(1) : value;
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
}

struct Cell
{
    int column = 0;
    QString type;
    // readSheet sets this from the cell's s attribute, 0 when it is absent or does not parse.
    int style = -1;
    QString value;
    std::optional<QString> inlineText;
};

enum class CellText { Ok, Damaged };

CellText textOf(const Cell &cell, const WorkbookContext &workbook, QString &text)
{
    if (cell.type == u"inlineStr") {
        // An inlineStr cell without an <is> element reads as empty.
        text = cell.inlineText.value_or(QString());
        return CellText::Ok;
    }
    if (cell.type == u"s") {
        bool ok = false;
        // The index must be a whole number inside the list. With three shared strings, "3" is out
        // of range and damages the sheet.
        const qsizetype index = cell.value.trimmed().toLongLong(&ok);
        if (!ok || index < 0 || index >= workbook.sharedStrings.size())
            return CellText::Damaged;
        text = workbook.sharedStrings.at(index);
        return CellText::Ok;
    }
    if (cell.type == u"str" || cell.type == u"e") {
        // Formula strings and error values come from <v>, so they carry the same _xHHHH_ escapes
        // as other workbook text.
        text = unescapeOoxmlText(cell.value);
        return CellText::Ok;
    }
    if (cell.type == u"b") {
        // Anything but 1 reads FALSE, an empty value included.
        text = cell.value.trimmed() == u"1" ? u"TRUE"_s : u"FALSE"_s;
        return CellText::Ok;
    }
    if (cell.type == u"d") {
        // Only the first ten characters, the date, are read, so any time after them is dropped. A
        // value that does not parse as a date is kept as written.
        const QDate date = QDate::fromString(cell.value.trimmed().left(10), Qt::ISODate);
        text = date.isValid() ? app::dispatchDateText(date) : cell.value;
        return CellText::Ok;
    }
    // A number, the default type.
    const QString value = cell.value.trimmed();
    // A number cell without a value, holding only a style, gives no text and is not kept.
    if (value.isEmpty()) {
        text.clear();
        return CellText::Ok;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    // Text that is no number at all is damage, rather than being kept as written.
    if (!ok)
        return CellText::Damaged;
    if (workbook.dateStyles.contains(cell.style)) {
        // A serial outside the supported range falls back to the number's text.
        if (const auto date = serialDateText(number, workbook.date1904)) {
            text = *date;
            return CellText::Ok;
        }
    }
    text = numberText(value);
    return CellText::Ok;
}

} // namespace

QString numberText(QStringView value)
{
    // Written digit for digit, a long number keeps every digit (a tracking number typed into a
    // number cell); a double would keep only fifteen.
    if (isWholeNumber(value))
        return value.toString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return value.toString();
    // Whole doubles below 1e15 are written without a fraction or an exponent: "1E3" gives 1000 and
    // "-2.0" gives -2. Larger ones take the 'g' form, so 1E20 gives 1e+20.
    if (number == std::trunc(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    // What a spreadsheet's General format shows: at most fifteen significant digits.
    return QString::number(number, 'g', 15);
}

std::optional<QString> serialDateText(double serial, bool date1904)
{
    // The 1904 system starts at serial 0, which is 1 January 1904. The same upper bound serves
    // both systems.
    if (!std::isfinite(serial) || serial < (date1904 ? 0 : 1) || serial >= 2958466)
        return std::nullopt;
    // The fraction is the time of day and is dropped, so 45000.75 reads as the date of day 45000.
    const qint64 day = qint64(std::floor(serial));
    if (date1904)
        return app::dispatchDateText(QDate(1904, 1, 1).addDays(day));
    // The 1900 system counts a 29 February 1900 that never was (day 60), as the first
    // spreadsheets did; days after it are one ahead.
    if (day == 60)
        return u"1900年2月29日"_s;
    // Days before 60 count from 31 December 1899, so serial 1 is 1 January 1900 and 59 is 28
    // February. Later days count from 30 December, so 61 is 1 March 1900.
    return app::dispatchDateText(QDate(1899, 12, day < 60 ? 31 : 30).addDays(day));
}

SheetReading readSheet(XmlPart &part, const WorkbookContext &workbook)
{
    SheetReading reading;
    // Every fault empties the rows, so a failed reading never hands back part of a sheet.
    const auto fail = [&reading](SheetFault fault) {
        reading.rows.clear();
        reading.fault = fault;
        return std::move(reading);
    };
    qint64 storedCells = 0;
    qint64 rowNumber = 0;
    SheetRow row;
    bool inRow = false;
    int nextColumn = 0;
    std::optional<Cell> cell;
    bool inValue = false;

    while (part.next()) {
        const QXmlStreamReader &xml = part.xml();
        if (xml.isCharacters()) {
            // Text is gathered only inside a <v> of an open cell; characters anywhere else are
            // ignored.
            if (inValue && cell)
                cell->value += xml.text();
        } else if (part.isStart(u"row")) {
            const QString number = part.attribute(u"r");
            bool ok = true;
            // A row without r follows the one before it, and an r that does not parse is damage.
            // Gaps such as r="5" after r="2" are kept as numbered, and the order is not checked.
            rowNumber = number.isEmpty() ? rowNumber + 1 : number.toLongLong(&ok);
            if (!ok || rowNumber < 1 || rowNumber > MaxSheetRows)
                return fail(SheetFault::Damaged);
            row = SheetRow{rowNumber, {}};
            inRow = true;
            // Cells without r in this row count from column A again.
            nextColumn = 0;
        } else if (part.isEnd(u"row")) {
            // A row whose cells all gave no text is not kept.
            if (!row.cells.isEmpty())
                reading.rows.push_back(std::move(row));
            row = SheetRow{};
            inRow = false;
        } else if (part.isStart(u"c")) {
            if (!inRow)
                return fail(SheetFault::Damaged);
            Cell started;
            const QString reference = part.attribute(u"r");
            // A cell without r takes the column after the previous cell in its row.
            started.column = reference.isEmpty() ? nextColumn : columnOf(reference);
            if (started.column < 0 || started.column >= MaxSheetColumns)
                return fail(SheetFault::Damaged);
            started.type = part.attribute(u"t");
            const QString style = part.attribute(u"s");
            started.style = style.isEmpty() ? 0 : style.toInt();
            nextColumn = started.column + 1;
            cell = std::move(started);
        } else if (part.isEnd(u"c")) {
            if (!cell)
                return fail(SheetFault::Damaged);
            QString text;
            if (textOf(*cell, workbook, text) == CellText::Damaged)
                return fail(SheetFault::Damaged);
            // Cells at or past MaxColumns are dropped silently and do not count toward
            // MaxSheetCells.
            if (!text.isEmpty() && cell->column < MaxColumns) {
                if (++storedCells > MaxSheetCells)
                    return fail(SheetFault::TooLarge);
                // The row grows to reach the column, leaving empty texts in the gaps: a row
                // holding only C1 becomes "", "", text.
                if (row.cells.size() <= cell->column)
                    row.cells.resize(cell->column + 1);
                row.cells[cell->column] = std::move(text);
            }
            cell.reset();
        } else if (part.isStart(u"v")) {
            inValue = true;
        } else if (part.isEnd(u"v")) {
            inValue = false;
        } else if (part.isStart(u"is") && cell) {
            // readInlineString consumes everything up to </is>, so this loop never sees the <is>
            // element's inner elements.
            cell->inlineText = readInlineString(part);
            if (!cell->inlineText)
                return fail(SheetFault::Damaged);
        }
    }
    // A part that stops partway through fails here, even when every row before the failure was
    // fine.
    if (part.failed())
        return fail(SheetFault::Damaged);
    return reading;
}

} // namespace tallyport::exchange
