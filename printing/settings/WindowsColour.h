#pragma once

#include <QColor>

namespace tallyport::printsettings {

// Colours as the print settings store them and the preview job carries them:
// red + 256 * green + 65536 * blue. Bits above the blue byte are ignored when reading one.
inline int windowsColour(const QColor &colour)
{
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

inline QColor colourFromWindows(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace tallyport::printsettings
