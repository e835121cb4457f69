// Feeds a double (8 bytes), a rounding choice (1 byte) and a text to the two number
// conversions. Formatted texts must have the promised shape and read back consistently.
#include "FuzzCheck.h"

#include "printing/engine/NumberText.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;
using tallyport::engine::formatNumber;
using tallyport::engine::textToNumber;

namespace {

void checkFormatted(double value, int decimals, bool thousands)
{
    const QString text = formatNumber(value, decimals, thousands);
    if (!std::isfinite(value)) {
        FUZZ_REQUIRE(text.isEmpty());
        return;
    }
    static const QRegularExpression grouped(u"^-?\\d{1,3}(,\\d{3})*(\\.\\d+)?$"_s);
    static const QRegularExpression plain(u"^-?\\d+(\\.\\d+)?$"_s);
    FUZZ_REQUIRE((thousands ? grouped : plain).match(text).hasMatch());
    const int written = std::clamp(decimals, -3, 3);
    const qsizetype point = text.indexOf(u'.');
    FUZZ_REQUIRE(written > 0 ? text.size() - point - 1 == written : point < 0);
    if (text.startsWith(u'-'))
        FUZZ_REQUIRE(text.contains(QRegularExpression(u"[1-9]"_s)));

    const QString ungrouped = formatNumber(value, decimals, false);
    FUZZ_REQUIRE(textToNumber(text) == textToNumber(ungrouped));
    // Up to 15 significant digits a decimal survives the trip through a double unchanged.
    if (std::fabs(value) < 1e11)
        FUZZ_REQUIRE(formatNumber(textToNumber(ungrouped), decimals, false) == ungrouped);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 9)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const int decimals = int(data[8] % 9) - 4; // one outside the range on each side
    const bool thousands = (data[8] & 0x80) != 0;
    checkFormatted(value, decimals, thousands);

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 9),
                                           qsizetype(size - 9));
    const double read = textToNumber(text);
    FUZZ_REQUIRE(std::isfinite(read));
    FUZZ_REQUIRE(read != 0.0 || !std::signbit(read));
    checkFormatted(read, decimals, thousands);
    return 0;
}
