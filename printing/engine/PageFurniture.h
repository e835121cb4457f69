#pragma once

#include <QString>
#include <QStringList>

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::engine {

class TableDataSource;

// The rows that frame the data of a preview table: the title, the header, and the remarks below
// the table. Footer rows are in FooterRows.h.

// The font size of the header, the footers and the remarks.
inline constexpr int FurnitureFontSize = 30;

inline const QString HeaderTooLong = QStringLiteral("页眉长度超过了列宽，页眉将会打印不完全！");
inline const QString FooterTooLong = QStringLiteral("页脚长度超过了列宽，页脚将会打印不完全！");

// How many bytes of GBK text a header or footer holds across a table `tableWidth` wide: the
// layout reckons 17 table units per byte, rounded to the nearest byte.
int textCapacity(int tableWidth);

// A header or footer spread over the width of the table.
struct SpreadText
{
    QString text;
    bool cut = false; // the parts did not fit and were cut to the capacity
};

// Spreads up to three parts over `capacity` bytes with runs of blanks between them: the first
// part at the left, the last at the right. Parts that together take the whole capacity or more
// are run together and cut to it, never through a Chinese character.
SpreadText spreadParts(const QStringList &parts, int capacity);

// The header row: the spread parts in row 2, merged across the table. A header cut to fit is
// announced with HeaderTooLong.
void writeHeaderRow(TableDataSource &table, const QStringList &parts, int capacity,
                    platform::MessageBoxes &messages);

// The title row: row 1 merged across the table, in the title's own face, colour, size and
// weight, three times as high as its font; the title names the printed document too. `titleFont` holds the face, the colour and the size as
// decimal texts, and "1" for bold.
void writeTitleRow(TableDataSource &table, const QString &title, const QStringList &titleFont);

// Three rows below everything else: a blank row, the remarks, and a row 150 high that the
// remarks' merged block takes in, leaving the last column out.
void writeRemarks(TableDataSource &table, const QString &remarks);
// The height of those three rows, in a table whose new rows are `defaultRowHeight` high.
int remarksHeight(int defaultRowHeight);

} // namespace tallyport::engine
