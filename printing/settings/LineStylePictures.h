#pragma once

#include <QImage>

namespace tallyport::printsettings {

// The 16 x 16 picture beside each line-style choice: a small table of four rows and three
// columns drawn in black on white, with the lines that style prints. Style 1 draws every line;
// 2 the frame and the line under the first row; 3 the frame and every row line; 4 the frame,
// the line under the first row and every column line. Any other style gives the bare frame.
QImage lineStylePicture(int style);

} // namespace tallyport::printsettings
