/*
 * Writes the rows that frame a preview table's data: the merged title row, the header row in row 2
 * and three remarks rows at the foot. Header and footer texts are measured in GBK bytes:
 * textCapacity turns a table width into a byte budget, spreadParts fits the parts into that
 * budget, and writeHeaderRow writes the result and announces it when it was cut. remarksHeight
 * gives the height writeRemarks adds, so page layout can reckon with those rows.
 */
#include "printing/engine/PageFurniture.h"

#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "printing/engine/NumberText.h"
#include "printing/engine/PreviewTableLayout.h"
#include "printing/engine/TableArithmetic.h"
#include "printing/engine/table/content/TableDataSource.h"

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

constexpr int TableUnitsPerByte = 17;
constexpr int RemarksFootHeight = 150;

} // namespace

int textCapacity(int tableWidth)
{
    // Adding half a byte's worth of units first rounds to the nearest byte: a width of 1000 gives
    // 1008 / 17 = 59. The 64-bit sum keeps the addition from overflowing near the int limit.
    return int((qint64(tableWidth) + TableUnitsPerByte / 2) / TableUnitsPerByte);
}

SpreadText spreadParts(const QStringList &parts, int capacity)
{
    const QString joined = parts.join(QString());
    const int length = platform::gbkLength(joined);
    // An empty text loses nothing, however narrow the table.
    if (length >= capacity && length > 0)
        return {platform::leftGbkBytes(joined, capacity), true};
    if (parts.size() < 2)
        return {joined, false};
    // The blanks are shared evenly and the remainder is dropped. With capacity 40 and three
    // two-byte parts, 34 bytes are left, so two gaps of 17 fill exactly 40; with capacity 41 the
    // last part ends a byte short of the right edge.
    const auto gap = (capacity - length) / (parts.size() - 1);
    return {parts.join(QString(gap, u' ')), false};
}

void writeHeaderRow(TableDataSource &table, const QStringList &parts, int capacity,
                    platform::MessageBoxes &messages)
{
    const CellBlock row{PreviewRows::Header, 1, 1, table.columnCount()};
    table.mergeCells(row);
    const SpreadText header = spreadParts(parts, capacity);
    if (header.cut)
        messages.show(HeaderTooLong, u"提示"_s, platform::MessageFlags::InformationOk);
    table.setCellText(PreviewRows::Header, 1, header.text);
    table.setAlignment(row, Alignment::HeaderLine);
    table.setWideBlanks(row, true);
    table.setBold(row, false);
    table.setFontSize(row, FurnitureFontSize);
}

void writeTitleRow(TableDataSource &table, const QString &title, const QStringList &titleFont)
{
    const CellBlock row{PreviewRows::Title, 1, 1, table.columnCount()};
    table.mergeCells(row);
    table.setCellText(PreviewRows::Title, 1, title);
    table.setDocumentTitle(title);
    table.setFontFace(row, titleFont.value(0));
    // Missing entries read as the empty text, which textToNumber makes 0, so a short titleFont
    // gives colour 0 and size 0.
    table.setTextColour(row, truncatedInt(textToNumber(titleFont.value(1))));
    table.setFontSize(row, truncatedInt(textToNumber(titleFont.value(3))));
    table.setAlignment(row, Alignment::Centre);
    table.setBold(row, titleFont.value(2) == u"1"_s);
    // The height is three times the size as the table reports it back: a size of 40 gives 120.
    table.setRowHeight(PreviewRows::Title, 1,
                       truncatedScale(table.fontSizeAt(PreviewRows::Title, 1), 3, 1));
}

void writeRemarks(TableDataSource &table, const QString &remarks)
{
    table.appendRows(3);
    const int last = table.rowCount();
    const CellBlock remarksCell{last - 1, 1, 1, 1};
    table.setCellText(last - 1, 1, remarks);
    table.setFontSize(remarksCell, FurnitureFontSize);
    table.setAlignment(remarksCell, Alignment::TopCentre);
    // Three rows from the remarks row, of which two exist; the block stops a column short of
    // the table's right edge.
    table.mergeCells({last - 1, 1, 3, table.columnCount() - 1});
    table.setRowHeight(last, 1, RemarksFootHeight);
    for (int row = last - 2; row <= last; ++row)
        table.setRowTrailsData(row, true);
}

int remarksHeight(int defaultRowHeight)
{
    // Matches writeRemarks: two rows at the default height plus the 150-high last row, so a
    // default height of 30 gives 210.
    return 2 * defaultRowHeight + RemarksFootHeight;
}

} // namespace tallyport::engine
