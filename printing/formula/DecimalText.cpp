/*
 * Finds the shortest round-trip digits of a double with std::to_chars in scientific form, keeping
 * only the digits and the exponent. plainDecimalText then writes those digits out positionally,
 * adding zeros before or after them as pointPosition requires.
 */
#include "printing/formula/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace tallyport::formula {

ShortestDigits shortestDigits(double value)
{
    ShortestDigits shortest;
    // count stays 0, which plainDecimalText turns into the empty text.
    if (!std::isfinite(value))
        return shortest;
    // Both +0 and -0 end here as the single digit 0.
    if (value == 0.0) {
        shortest.digits[0] = '0';
        shortest.count = 1;
        shortest.pointPosition = 1;
        return shortest;
    }

    // Shortest round-trip form as "d.ddde±x"; the digits and the exponent are all we need.
    char buffer[32];
    // The magnitude only; plainDecimalText writes the sign. Example: 0.00125 gives "1.25e-03".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                            std::chars_format::scientific);
    if (error != std::errc())
        return shortest;
    const std::string_view scientific(buffer, end - buffer);
    const size_t e = scientific.find('e');
    for (const char c : scientific.substr(0, e)) {
        // The point is skipped; 17 places hold any shortest double.
        if (c != '.' && shortest.count < int(shortest.digits.size()))
            shortest.digits[shortest.count++] = c;
    }
    const std::string_view exponentText = scientific.substr(e + 2); // to_chars writes the sign
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // "1.25e-03" gives pointPosition 1 − 3 = −2; "1.2345e+04" gives 5.
    shortest.pointPosition = 1 + (scientific[e + 1] == '-' ? -exponent : exponent);
    return shortest;
}

QString plainDecimalText(double value)
{
    const ShortestDigits shortest = shortestDigits(value);
    if (shortest.count == 0)
        return {};
    const int whole = shortest.pointPosition;
    const auto digitAt = [&shortest](int i) {
        return QLatin1Char(i >= 0 && i < shortest.count ? shortest.digits[i] : '0');
    };

    QString text;
    text.reserve(std::max(whole, 0) + std::max(shortest.count - whole, 0) + 3);
    if (value < 0)
        text += u'-';
    // With pointPosition −2 and digits 125, this writes "0", then ".", then indexes −2 to 2 as
    // "00125", giving "0.00125".
    if (whole <= 0)
        text += u'0';
    // 1e24 has one digit and pointPosition 25, so the digit is followed by 24 padding zeros and
    // there is no point.
    for (int i = 0; i < whole; ++i)
        text += digitAt(i);
    if (whole < shortest.count) {
        text += u'.';
        for (int i = whole; i < shortest.count; ++i)
            text += digitAt(i);
    }
    return text;
}

} // namespace tallyport::formula
