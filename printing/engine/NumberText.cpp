#include "printing/engine/NumberText.h"

#include "printing/formula/DecimalText.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace tallyport::engine {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

using Digits = QVarLengthArray<char, 64>;

// Writes into units the digits of |value| x 10^decimals rounded to a whole number, halves away
// from zero, without leading zeros; nothing when that is zero.
void roundUnits(const formula::ShortestDigits &shortest, int decimals, Digits &units)
{
    const int keep = shortest.pointPosition + decimals;
    for (int i = 0; i < keep; ++i)
        units.append(i < shortest.count ? shortest.digits[i] : '0');
    if (keep >= 0 && keep < shortest.count && shortest.digits[keep] >= '5') {
        qsizetype i = units.size() - 1;
        for (; i >= 0 && units[i] == '9'; --i)
            units[i] = '0';
        if (i < 0)
            units.insert(units.begin(), '1');
        else
            ++units[i];
    }
    // Only zero itself has a leading zero among the shortest digits.
    if (!units.isEmpty() && units.front() == '0')
        units.clear();
}

} // namespace

QString formatNumber(double value, int decimals, bool thousands)
{
    if (!std::isfinite(value))
        return {};
    decimals = std::clamp(decimals, -3, 3);

    // The shortest digits that read back as the value are what a person means by it, so
    // rounding is decided on them rather than on the binary fraction.
    Digits units;
    roundUnits(formula::shortestDigits(value), decimals, units);
    const qsizetype fractionDigits = std::max(decimals, 0);
    const qsizetype trailingZeros = units.isEmpty() ? 0 : std::max(-decimals, 0);
    // Digit i of the rounded value, counted from the left with as many leading zeros as needed
    // for at least one whole digit.
    const qsizetype length = std::max(units.size(), fractionDigits + 1) + trailingZeros;
    const qsizetype leadingZeros = length - trailingZeros - units.size();
    const auto digitAt = [&](qsizetype i) {
        const qsizetype unit = i - leadingZeros;
        return QLatin1Char(unit >= 0 && unit < units.size() ? units[unit] : '0');
    };
    const qsizetype wholeDigits = length - fractionDigits;

    QString text;
    text.reserve(length + wholeDigits / 3 + 2);
    if (value < 0 && !units.isEmpty())
        text += u'-';
    for (qsizetype i = 0; i < wholeDigits; ++i) {
        if (thousands && i > 0 && (wholeDigits - i) % 3 == 0)
            text += u',';
        text += digitAt(i);
    }
    if (fractionDigits > 0) {
        text += u'.';
        for (qsizetype i = wholeDigits; i < length; ++i)
            text += digitAt(i);
    }
    return text;
}

double textToNumber(QStringView text)
{
    qsizetype pos = 0;
    const auto at = [&text](qsizetype i) { return i < text.size() ? text[i] : QChar(); };
    while (at(pos) == u' ' || at(pos) == u'\t')
        ++pos;
    const bool negative = at(pos) == u'-';
    if (at(pos) == u'-' || at(pos) == u'+')
        ++pos;

    QVarLengthArray<char, 64> digits;
    const auto takeDigits = [&]() {
        qsizetype count = 0;
        for (; isDigit(at(pos)); ++pos, ++count)
            digits.append(char(at(pos).unicode()));
        return count;
    };

    const qsizetype leadingDigits = takeDigits();
    // Groups of three after "," continue the number only after a first group of one to three
    // digits, so "1,234,567" is one number while "1234,567" and "12,5" end at the comma.
    if (leadingDigits >= 1 && leadingDigits <= 3) {
        while (at(pos) == u',' && isDigit(at(pos + 1)) && isDigit(at(pos + 2))
               && isDigit(at(pos + 3)) && !isDigit(at(pos + 4))) {
            ++pos;
            takeDigits();
        }
    }
    qsizetype decimalDigits = 0;
    if (at(pos) == u'.') {
        ++pos;
        digits.append('.');
        decimalDigits = takeDigits();
    }
    if (leadingDigits == 0 && decimalDigits == 0)
        return 0.0;

    double value = 0.0;
    const auto [end, error]
        = std::from_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    if (error != std::errc() || end != digits.end())
        return 0.0;
    // Adding zero turns -0 into 0.
    return (negative ? -value : value) + 0.0;
}

double roundToSignificantDigits(double value, int digits)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    // The shortest exact route: the correctly rounded decimal text, read back.
    char text[32];
    const int precision = std::clamp(digits, 1, 17) - 1;
    const auto written
        = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific,
                        precision);
    double rounded = value;
    std::from_chars(std::begin(text), written.ptr, rounded, std::chars_format::scientific);
    return rounded;
}

} // namespace tallyport::engine
