#pragma once

#include <QString>
#include <QStringView>

namespace tallyport::engine {

// Writes value rounded to decimals places: 1 to 3 keep that many decimals, always written in
// full ("10.00"); 0 gives a whole number; -1 to -3 round to a multiple of 10, 100 or 1000.
// Values outside -3..3 are taken as the nearest end of that range.
//
// Rounding goes to the nearest, halves away from zero, and is decided on the shortest decimal
// text of the value, the one a person reads: 2.675 with 2 decimals gives "2.68" although the
// stored double lies just below 2.675. With thousands, the whole digits are grouped by three
// with ","; the decimals are not. A negative value starts with "-", unless it rounds to zero.
// A value that is not a finite number gives the empty text.
QString formatNumber(double value, int decimals, bool thousands);

// Reads the number at the start of a text: blanks, an optional sign, digits that may be grouped
// by three with "," ("1,234,567.89"), an optional "." and decimals. Reading stops at the first
// character that does not fit ("12.5kg" reads 12.5, "1e400" reads 1). The empty text, a text
// that does not begin with a number and a number too large for a double read as 0. Never
// gives -0, infinity or NaN.
double textToNumber(QStringView text);

// The significant digits a spreadsheet shows of a computed value.
inline constexpr int ReadableDigits = 15;

// The value rounded to `digits` significant digits (1 to 17), which drops the binary noise of
// arithmetic: 4.35 * 100 is 434.99999999999994 and 0.155 + 0.3 is 0.45499999999999996, but a
// person reads 435 and 0.455, and expects them rounded as such. Formula values and sums pass
// through here before formatNumber. Infinity and NaN stay as they are.
double roundToSignificantDigits(double value, int digits);

} // namespace tallyport::engine
