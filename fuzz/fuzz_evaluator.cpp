// Feeds arbitrary text to the evaluator. A result must be plain decimal text that the
// evaluator, the engine's reader and Qt's reader all read back as the same number.
#include "FuzzCheck.h"

#include "printing/engine/NumberText.h"
#include "printing/formula/ArithmeticEvaluator.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString expression
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString result = tallyport::formula::EvaluateExpression(expression);
    if (result.isEmpty())
        return 0;

    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        FUZZ_REQUIRE((c >= u'0' && c <= u'9') || c == u'.' || (c == u'-' && i == 0));
    }
    FUZZ_REQUIRE(result != u"-0");
    FUZZ_REQUIRE(tallyport::formula::EvaluateExpression(result) == result);

    bool ok = false;
    const double value = result.toDouble(&ok);
    FUZZ_REQUIRE(ok && std::isfinite(value));
    FUZZ_REQUIRE(tallyport::engine::textToNumber(result) == value);
    return 0;
}
