#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallyport::engine {

// The layout rules scale lengths by factors such as 2.5, 1.5 and 1.7 and truncate toward zero.
// Done in integers the result is exact (29 x 1.7 is 49, never 49.299999 read as 49 by luck), and
// in 64 bits a font size or rows-per-page value typed into the dialog cannot overflow.
inline int truncatedScale(qint64 value, int numerator, int denominator)
{
    const qint64 scaled = value * numerator / denominator;
    return int(std::clamp<qint64>(scaled, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// A real number truncated toward zero, kept within int; NaN gives 0.
inline int truncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp<double>(std::trunc(value), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

} // namespace tallyport::engine
