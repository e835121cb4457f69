#pragma once

#include <QHashFunctions>
#include <QString>

// Value types shared by the table's data source, its page plan and its serialized form.
// Every length and font size is in tenths of a millimetre ("table units"); rows and columns
// are numbered from 1.
namespace tallyport::engine {

// A rectangle of cells. Counts of 0 or less make an empty block; the parts of a block that
// lie outside the table are ignored by every operation that takes one.
struct CellBlock
{
    int firstRow = 1;
    int firstColumn = 1;
    int rowCount = 1;
    int columnCount = 1;

    int lastRow() const { return firstRow + rowCount - 1; }
    int lastColumn() const { return firstColumn + columnCount - 1; }
    bool isEmpty() const { return rowCount <= 0 || columnCount <= 0; }
    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow() && column >= firstColumn
                && column <= lastColumn();
    }
    bool intersects(const CellBlock &other) const
    {
        return !isEmpty() && !other.isEmpty() && firstRow <= other.lastRow()
                && other.firstRow <= lastRow() && firstColumn <= other.lastColumn()
                && other.firstColumn <= lastColumn();
    }
    friend bool operator==(const CellBlock &, const CellBlock &) = default;
};

namespace Alignment {
inline constexpr int TopCentre = 1;
inline constexpr int Left = 4;
inline constexpr int Centre = 5;
inline constexpr int Right = 6;
// Left, vertically centred: the header row, whose parts are already spread over the width
// with blanks, so any other placement would shift them.
inline constexpr int HeaderLine = 7;
} // namespace Alignment

namespace LineFlags {
inline constexpr int Left = 1;
inline constexpr int Top = 2;
inline constexpr int Right = 4;
inline constexpr int Bottom = 8;
inline constexpr int BetweenRows = 16;
inline constexpr int BetweenColumns = 32;
inline constexpr int All = 63;
// The four edges a single cell owns.
inline constexpr int CellEdges = Left | Top | Right | Bottom;
} // namespace LineFlags

// Colours are Windows colour values: red + 256 * green + 65536 * blue.
namespace Colours {
inline constexpr int Black = 0;
// A background that is not painted at all.
inline constexpr int None = -1;
} // namespace Colours

struct CellFormat
{
    QString face;
    int fontSize = 35;
    bool bold = false;
    int textColour = Colours::Black;
    int backColour = Colours::None;
    int alignment = Alignment::Left;
    // Blanks print half an em wide, as wide as the byte they were counted as: a text spread
    // over the width by byte counts (a header or footer) then reaches the edge it was spread
    // to. Every other text keeps the face's own blank, so it prints as typed.
    bool wideBlanks = false;

    friend bool operator==(const CellFormat &, const CellFormat &) = default;
};

inline size_t qHash(const CellFormat &format, size_t seed = 0)
{
    return qHashMulti(seed, format.face, format.fontSize, format.bold, format.textColour,
                      format.backColour, format.alignment, format.wideBlanks);
}

namespace PaperCodes {
inline constexpr int PrinterDefault = 0;
inline constexpr int A3 = 1;
inline constexpr int A4 = 2;
inline constexpr int A5 = 3;
inline constexpr int B4 = 4;
inline constexpr int B5 = 5;
inline constexpr int Kai4 = 6; // 四开
inline constexpr int Kai16 = 7; // 十六开
inline constexpr int Kai32 = 8; // 三十二开
inline constexpr int NotChosen = -1;
} // namespace PaperCodes

namespace PageNumberPositions {
inline constexpr int None = 0;
inline constexpr int TopLeft = 1;
inline constexpr int TopCentre = 2;
inline constexpr int TopRight = 3;
inline constexpr int BottomLeft = 4;
inline constexpr int BottomCentre = 5;
inline constexpr int BottomRight = 6;
inline constexpr int NotChosen = -1;
} // namespace PageNumberPositions

namespace Scales {
inline constexpr int Normal = 100;
inline constexpr int ShrinkToPaperWidth = -1;
} // namespace Scales

// Read and written whole.
struct PageSetup
{
    int paperCode = PaperCodes::A4;
    int orientation = 0; // 0 portrait, 1 landscape
    int leftMargin = 100;
    int topMargin = 150;
    int rightMargin = 100;
    int bottomMargin = 150;
    int pageNumberPosition = PageNumberPositions::BottomCentre;
    int rowsPerPage = 0; // 0: as many as fit
    int scale = Scales::Normal; // percent, or ShrinkToPaperWidth

    bool isLandscape() const { return orientation == 1; }
    friend bool operator==(const PageSetup &, const PageSetup &) = default;
};

// The largest table kept. Far beyond any printed list: they keep a damaged file or a wild
// argument from exhausting memory or overflowing a sum of lengths.
namespace TableLimits {
inline constexpr int MaxRows = 2'000'000;
inline constexpr int MaxColumns = 1'000;
inline constexpr qint64 MaxCells = 20'000'000;
inline constexpr int MaxLength = 1'000'000; // any width, height or font size: 100 metres
} // namespace TableLimits

// A paper size in table units, portrait (width <= height).
struct PaperSize
{
    int width = 2100;
    int height = 2970;
    friend bool operator==(const PaperSize &, const PaperSize &) = default;
};

} // namespace tallyport::engine
