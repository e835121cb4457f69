// A formula cell as the preview engine fills it: row expression, evaluation, reading the result
// as a number and writing it with the formula columns' rounding.
#include "printing/engine/NumberText.h"
#include "printing/formula/ArithmeticEvaluator.h"
#include "printing/formula/FormulaText.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

// Replaces references by this row's cells, evaluates, then reads the result as a number. A refused
// expression gives an empty string, which the rows below show formatting as zero.
QString formulaCell(const QString &formula, const QStringList &headings, const QStringList &cells,
                    int decimals, bool thousands)
{
    const QString result
        = formula::EvaluateExpression(formula::MakeRowExpression(formula, headings, cells));
    return engine::formatNumber(engine::textToNumber(result), decimals, thousands);
}

} // namespace

class FormulaCellsTest : public QObject
{
    Q_OBJECT

private slots:
    void cellText_data();
    void cellText();
    void hostileCellTextsComputeNothing_data();
    void hostileCellTextsComputeNothing();
};

void FormulaCellsTest::cellText_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("thousands");
    QTest::addColumn<QString>("cell");

    // Under the headings 序号, 第一列, 第二列 and 第三列 these give [序号]=3, [第一列]=2.5, [第二列]=商品A1 and
    // [第三列]=4.
    const QStringList row { u"3"_s, u"2.5"_s, u"商品A1"_s, u"4"_s };

    QTest::newRow("product of two columns") << u"[第一列]*[第三列]"_s << row << 2 << false
                                            << u"10.00"_s;
    // The digits join the pasted cell text, so "2.5" and "12" read as 2.512, and three decimals
    // show all of it.
    QTest::newRow("digits joined to a cell") << u"[第一列]12"_s << row << 3 << false
                                             << u"2.512"_s;
    QTest::newRow("serial number") << u"[序号]*2"_s << row << 0 << false << u"6"_s;
    QTest::newRow("no reference") << u"1+2"_s << row << 2 << false << u"3.00"_s;
    // 2.5*12=30, 30*65=1950, 1950/11=177.27…, minus 4 gives 173.27… and rounds to 173.27.
    QTest::newRow("dialog sample")
        << u"[第一列]*12(52+13)/(14-3)-[第三列]"_s << row << 2 << false << u"173.27"_s;
    QTest::newRow("thousands") << u"[第一列]*1000000"_s << row << 1 << true
                               << u"2,500,000.0"_s;
    // "商品A1*2" is refused by the evaluator, so the cell shows 0.00.
    QTest::newRow("product name gives zero") << u"[第二列]*2"_s << row << 2 << false
                                             << u"0.00"_s;
    // The unknown reference stays as "[未打印]", which the evaluator refuses.
    QTest::newRow("column not printed gives zero") << u"[未打印]*2"_s << row << 2 << false
                                                   << u"0.00"_s;
    // 4-4 is zero, the division is refused, and the cell shows 0.00.
    QTest::newRow("division by zero gives zero") << u"[第一列]/([第三列]-4)"_s << row << 2
                                                 << false << u"0.00"_s;
    QTest::newRow("negative result") << u"[第一列]-[第三列]"_s << row << 1 << false
                                     << u"-1.5"_s;
}

void FormulaCellsTest::cellText()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, cells);
    QFETCH(int, decimals);
    QFETCH(bool, thousands);
    QFETCH(QString, cell);

    const QStringList headings { u"序号"_s, u"第一列"_s, u"第二列"_s, u"第三列"_s };
    QCOMPARE(formulaCell(formula, headings, cells, decimals, thousands), cell);
}

void FormulaCellsTest::hostileCellTextsComputeNothing_data()
{
    QTest::addColumn<QString>("cellText");

    QTest::newRow("double quotes") << u"\"3\""_s;
    QTest::newRow("single quotes") << u"'3'"_s;
    QTest::newRow("backslash") << u"3\\"_s;
    QTest::newRow("closes the call and opens another") << u"1);x("_s;
    QTest::newRow("script") << u"1;while(1){}"_s;
    QTest::newRow("exponent") << u"1e400"_s;
    QTest::newRow("full-width digits") << u"１２"_s;
    QTest::newRow("grouped number") << u"1,234"_s;
    QTest::newRow("reference to another column") << u"[单价]"_s;
    // A literal this long is too large for a double.
    QTest::newRow("very long digits") << QString(100000, u'9');
    // This goes past the nesting bound that EvaluateExpression keeps.
    QTest::newRow("very long nesting") << QString(100000, u'(');
}

void FormulaCellsTest::hostileCellTextsComputeNothing()
{
    QFETCH(QString, cellText);
    // Each hostile text becomes the cell under 商品名称. The expression built from "[商品名称]*2" must be
    // refused, so the cell falls back to 0.00. "[单价]" stays text and is not replaced by 5.
    const QStringList headings { u"商品名称"_s, u"单价"_s };
    const QStringList cells { cellText, u"5"_s };

    QCOMPARE(formula::EvaluateExpression(
                 formula::MakeRowExpression(u"[商品名称]*2"_s, headings, cells)),
             QString());
    QCOMPARE(formulaCell(u"[商品名称]*2"_s, headings, cells, 2, true), u"0.00"_s);
}

QTEST_GUILESS_MAIN(FormulaCellsTest)
#include "tst_formula_cells.moc"
