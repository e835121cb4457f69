/*
 * Draws the line-style pictures with fixed coordinates on a white 16 × 16 image: the frame first,
 * then whichever row and column lines the style selects.
 */
#include "printing/settings/LineStylePictures.h"

#include <QPainter>

namespace tallyport::printsettings {

namespace {

constexpr int Left = 1;
constexpr int Right = 14;
constexpr int Top = 2;
constexpr int Bottom = 14;
constexpr int FirstRowLine = 5;
constexpr int OtherRowLines[] = { 8, 11 };
constexpr int ColumnLines[] = { 5, 10 };

} // namespace

QImage lineStylePicture(int style)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 0));
    // The frame spans x 1 to 14 and y 2 to 14. The row lines at 5, 8 and 11 cut it into four rows,
    // and the column lines at 5 and 10 cut it into three columns.
    painter.drawRect(Left, Top, Right - Left, Bottom - Top);

    const bool firstRowLine = style >= 1 && style <= 4;
    const bool otherRowLines = style == 1 || style == 3;
    const bool columnLines = style == 1 || style == 4;
    if (firstRowLine)
        painter.drawLine(Left, FirstRowLine, Right, FirstRowLine);
    if (otherRowLines) {
        for (const int y : OtherRowLines)
            painter.drawLine(Left, y, Right, y);
    }
    if (columnLines) {
        for (const int x : ColumnLines)
            painter.drawLine(x, Top, x, Bottom);
    }
    return picture;
}

} // namespace tallyport::printsettings
