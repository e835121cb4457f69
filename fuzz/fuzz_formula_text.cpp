// Feeds a formula and one row of headings and cells, separated by byte 0x01 as
// formula, heading, cell, heading, cell, ..., through the check and the row translation.
#include "FuzzCheck.h"
#include "tests/formula/CheckExpressionByTheLetter.h"

#include "printing/formula/ArithmeticEvaluator.h"
#include "printing/formula/FormulaText.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tallyport::formula;

    const QList<QByteArray> parts
        = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))
              .split('\x01');
    const QString formula = QString::fromUtf8(parts.first());
    QStringList headings;
    QStringList cells;
    for (qsizetype i = 1; i < parts.size(); ++i)
        (i % 2 == 1 ? headings : cells) << QString::fromUtf8(parts.at(i));

    const std::optional<QString> checkExpression = MakeCheckExpression(formula);
    if (checkExpression)
        FUZZ_REQUIRE(!checkExpression->contains(u'['));
    else
        FUZZ_REQUIRE(formula.contains(u'['));
    FUZZ_REQUIRE(CheckFormula(formula)
                 == (checkExpression && !EvaluateExpression(*checkExpression).isEmpty()));
    // The rule run literally is slow on long formulas; short ones cover its every turn.
    if (formula.size() <= 256)
        FUZZ_REQUIRE(checkExpression == checkExpressionByTheLetter(formula));

    const QString rowExpression = MakeRowExpression(formula, headings, cells);
    if (headings.isEmpty() || !formula.contains(u'['))
        FUZZ_REQUIRE(rowExpression == formula);
    // The bounded translation gives the same expression up to its bound, and nothing past it.
    FUZZ_REQUIRE(MakeBoundedRowExpression(formula, headings, cells, rowExpression.size())
                 == rowExpression);
    if (!rowExpression.isEmpty())
        FUZZ_REQUIRE(!MakeBoundedRowExpression(formula, headings, cells, rowExpression.size() - 1));
    EvaluateExpression(rowExpression);
    return 0;
}
