#pragma once

#include <QString>

#include <array>

namespace tallyport::formula {

// The significant digits of a finite double's magnitude as a person reads it: the fewest that
// read back as the same double. The value is 0.d1d2d3... x 10^pointPosition, so pointPosition
// is the number of digits before the decimal point (zero or negative for values below 0.1).
// Zero is the single digit "0" with pointPosition 1.
struct ShortestDigits {
    std::array<char, 17> digits {};
    int count = 0;
    int pointPosition = 0;
};

// Gives count 0 for infinity and NaN.
ShortestDigits shortestDigits(double value);

// The shortest digits written out in full, without an exponent: 1e24 is
// "1000000000000000000000000", not the exact binary value 999999999999999983222784, and 0.1 + 0.2
// is "0.30000000000000004". Negative values start with "-"; negative zero is "0". Gives the empty
// text for infinity and NaN.
QString plainDecimalText(double value);

} // namespace tallyport::formula
