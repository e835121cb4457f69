// One formula column over 100,000 printed rows, as the preview engine fills it: row expression,
// evaluation, reading the result and writing it with the column's rounding. Then the formula
// check of the formula dialogs on formulas of 100,000 characters, as a long paste gives them.
#include "printing/engine/NumberText.h"
#include "printing/formula/ArithmeticEvaluator.h"
#include "printing/formula/FormulaText.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

constexpr int Rows = 100000;
constexpr int Runs = 5;

const QStringList Headings { u"序号"_s, u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s,
                             u"快递单号"_s, u"发货日期"_s };

// Distinct texts in every row, so no two row expressions are alike.
QList<QStringList> makeRows()
{
    QList<QStringList> rows;
    rows.reserve(Rows);
    for (int i = 1; i <= Rows; ++i) {
        rows.append({ QString::number(i), u"商品A"_s + QString::number(i % 977),
                      u"买家"_s + QString::number(i % 313), u"顺丰速运"_s,
                      QString::number(7700000000LL + i * 37LL), u"2024-05-"_s + QString::number(1 + i % 28) });
    }
    return rows;
}

// Best of several runs, in milliseconds; the checksum keeps the work from being optimised away.
double fillColumn(const QString &formula, const QList<QStringList> &rows, qsizetype &checksum)
{
    qint64 best = -1;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (const QStringList &cells : rows) {
            const QString result
                = formula::EvaluateExpression(formula::MakeRowExpression(formula, Headings, cells));
            checksum += engine::formatNumber(engine::textToNumber(result), 2, true).size();
        }
        const qint64 elapsed = timer.nsecsElapsed();
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return double(best) / 1e6;
}

// About 100,000 characters of the given repeating part, numbered where it holds "%1".
QString longFormula(const QString &part)
{
    QString formula;
    for (int i = 0; formula.size() < 100000; ++i)
        formula += (i == 0 ? QString() : u"+"_s) + part.arg(i);
    return formula;
}

// Best of several checks, in milliseconds.
double checkFormula(const QString &formula, qsizetype &checksum)
{
    qint64 best = -1;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        checksum += formula::CheckFormula(formula) ? 1 : 0;
        const qint64 elapsed = timer.nsecsElapsed();
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return double(best) / 1e6;
}

} // namespace

int main()
{
    const QList<QStringList> rows = makeRows();
    qsizetype checksum = 0;

    const double numeric
        = fillColumn(u"[序号]*12(52+13)/(14-3)-[快递单号]/1000"_s, rows, checksum);
    const double textCells = fillColumn(u"[商品名称]*[序号]"_s, rows, checksum);
    const double noReference = fillColumn(u"(1+2)*3.5"_s, rows, checksum);

    std::printf("formula_column_100k_rows: %.1f ms\n", numeric);
    std::printf("formula_column_100k_rows_text_cells: %.1f ms\n", textCells);
    std::printf("formula_column_100k_rows_no_reference: %.1f ms\n", noReference);
    std::printf("formula_column_per_row: %.0f ns\n", numeric * 1e6 / Rows);

    // Every reference different, every reference the same, and brackets nested three deep.
    const double distinct = checkFormula(longFormula(u"[第%1列]*2"_s), checksum);
    const double repeated = checkFormula(longFormula(u"[单价]*(%1+[数量])"_s), checksum);
    const double nested = checkFormula(longFormula(u"[[[单价]%1]]"_s), checksum);
    std::printf("check_formula_100k_chars_distinct_references: %.2f ms\n", distinct);
    std::printf("check_formula_100k_chars_repeated_references: %.2f ms\n", repeated);
    std::printf("check_formula_100k_chars_nested_brackets: %.2f ms\n", nested);
    return checksum > 0 ? 0 : 1;
}
