/*
 * Checks EvaluateExpression, which turns an arithmetic text into its result as text and gives an
 * empty string for anything it refuses. The evaluates rows cover several rules: precedence,
 * left-to-right order, unary minus, multiplication by a group written right after a number or
 * group, blanks, number forms, and printing without an exponent. The refuses rows cover syntax
 * outside the four operations and parentheses, division by zero, overflow and characters outside
 * ASCII digits and blanks. Two further tests check that the printed result reads back as the same
 * double, and that nesting depth is bounded while long flat sums are not.
 */
#include "printing/formula/ArithmeticEvaluator.h"

#include <QTest>

using namespace Qt::StringLiterals;
using tallyport::formula::EvaluateExpression;

class ArithmeticEvaluatorTest : public QObject
{
    Q_OBJECT

private slots:
    void evaluates_data();
    void evaluates();
    void refuses_data();
    void refuses();
    void resultReadsBackAsTheComputedDouble();
    void boundsNestingWithoutFailingLongFlatExpressions();
};

void ArithmeticEvaluatorTest::evaluates_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");

    QTest::newRow("sum") << u"1+2"_s << u"3"_s;
    QTest::newRow("product before sum") << u"2+3*4"_s << u"14"_s;
    QTest::newRow("parentheses first") << u"(2+3)*4"_s << u"20"_s;
    QTest::newRow("minus left to right") << u"10-4-3"_s << u"3"_s;
    QTest::newRow("division left to right") << u"100/10/5"_s << u"2"_s;
    QTest::newRow("fraction result") << u"7/2"_s << u"3.5"_s;
    QTest::newRow("nested") << u"((1+2)*(3+(4-1)))/2"_s << u"9"_s;
    QTest::newRow("unary minus") << u"-3+5"_s << u"2"_s;
    QTest::newRow("unary minus after operator") << u"2*-3"_s << u"-6"_s;
    QTest::newRow("double unary minus") << u"2--3"_s << u"5"_s;
    QTest::newRow("negated group") << u"-(2+3)"_s << u"-5"_s;
    QTest::newRow("blanks around parts") << u"  1 +\t2 * ( 3 ) "_s << u"7"_s;
    QTest::newRow("line break of a multi-line formula") << u"1+\n2"_s << u"3"_s;
    QTest::newRow("decimal number") << u"1.25*4"_s << u"5"_s;
    QTest::newRow("leading point") << u".5+1"_s << u"1.5"_s;
    QTest::newRow("trailing point") << u"5.*2"_s << u"10"_s;
    QTest::newRow("number before group multiplies") << u"2(3+1)"_s << u"8"_s;
    QTest::newRow("group before group multiplies") << u"(2)(3)"_s << u"6"_s;
    // This is what the check step leaves of the dialog's sample formula, each reference as " 5":
    // 5*12=60, 60*(52+13)=3900, 3900/(14-3)=354.5454…, minus 5 gives 349.5454….
    QTest::newRow("dialog sample after check substitution")
        << u" 5*12(52+13)/(14-3)- 5"_s << u"349.54545454545456"_s;
    // A blank then digits is one number, so this reads as 512, not 5 times 12.
    QTest::newRow("reference then digits") << u" 512"_s << u"512"_s;
    QTest::newRow("zero divided") << u"0/5"_s << u"0"_s;
    // The product is negative zero, printed without its sign.
    QTest::newRow("negative zero prints as zero") << u"0*-1"_s << u"0"_s;
    QTest::newRow("shortest round-trip digits") << u"0.1+0.2"_s << u"0.30000000000000004"_s;
    QTest::newRow("repeating fraction") << u"1/3"_s << u"0.3333333333333333"_s;
    // The result is 10^24, written out in full digits rather than with an exponent.
    QTest::newRow("large value without exponent") << u"1000000000000*1000000000000"_s
                                                   << u"1000000000000000000000000"_s;
    QTest::newRow("small value without exponent") << u"1/10000000000"_s << u"0.0000000001"_s;
    // Underflow is not refused: the tiny literal counts as zero and the sum is 2. Overflow, by
    // contrast, is refused below.
    QTest::newRow("literal too small to tell from zero")
        << (u"0."_s + QString(400, u'0') + u"1+2"_s) << u"2"_s;
}

void ArithmeticEvaluatorTest::evaluates()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    QCOMPARE(EvaluateExpression(expression), result);
}

void ArithmeticEvaluatorTest::refuses_data()
{
    QTest::addColumn<QString>("expression");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << u"   "_s;
    // Juxtaposition multiplies only when a "(" follows a number or a group directly. A blank
    // between two operands, or a number after a group, is refused.
    QTest::newRow("two numbers apart") << u"12 5"_s;
    QTest::newRow("two substitutes apart") << u" 5 5"_s;
    QTest::newRow("number, blank, group") << u"12 (3)"_s;
    QTest::newRow("group before number") << u"(2)3"_s;
    QTest::newRow("division by zero") << u"1/0"_s;
    QTest::newRow("division by computed zero") << u"1/(2-2)"_s;
    // 200 nines squared is beyond the double range.
    QTest::newRow("overflow") << (QString(200, u'9') + u"*"_s + QString(200, u'9'));
    QTest::newRow("literal too large") << QString(400, u'9');
    // The overflow is refused where it happens, although dividing 1 by it would give a finite
    // number.
    QTest::newRow("overflow then divided back") << (u"1/("_s + QString(200, u'9') + u"*"_s
                                                    + QString(200, u'9') + u")"_s);
    QTest::newRow("lone point") << u"."_s;
    QTest::newRow("two points") << u"1..2"_s;
    QTest::newRow("two decimal points") << u"1.2.3"_s;
    QTest::newRow("exponent") << u"1e3"_s;
    QTest::newRow("hexadecimal") << u"0x10"_s;
    QTest::newRow("decimal comma") << u"1,5"_s;
    QTest::newRow("power") << u"2^3"_s;
    QTest::newRow("double star") << u"2**3"_s;
    QTest::newRow("modulo") << u"7%2"_s;
    QTest::newRow("unary plus") << u"+1"_s;
    QTest::newRow("dangling operator") << u"1+"_s;
    QTest::newRow("empty group") << u"()"_s;
    QTest::newRow("unclosed group") << u"(1"_s;
    QTest::newRow("unopened group") << u"1)"_s;
    // "5]" is what MakeCheckExpression leaves of a stray closing bracket. Refusing it here makes
    // CheckFormula reject such formulas.
    QTest::newRow("bracket left by the check") << u"5]"_s;
    QTest::newRow("name") << u"a"_s;
    QTest::newRow("function call") << u"Math.max(1,2)"_s;
    QTest::newRow("statement list") << u"1;2"_s;
    QTest::newRow("assignment") << u"x=1"_s;
    QTest::newRow("comparison") << u"1<2"_s;
    QTest::newRow("conditional") << u"1?2:3"_s;
    QTest::newRow("string") << u"\"1\"+1"_s;
    // Only ASCII digits and ASCII blanks are read, so full-width forms and NUL refuse the
    // expression.
    QTest::newRow("full-width digit") << u"\uFF11+1"_s;
    QTest::newRow("full-width blank") << u"1+\u30002"_s;
    QTest::newRow("nul character") << QString(u"1+\u00002"_s);
}

void ArithmeticEvaluatorTest::refuses()
{
    QFETCH(QString, expression);
    QCOMPARE(EvaluateExpression(expression), QString());
}

void ArithmeticEvaluatorTest::resultReadsBackAsTheComputedDouble()
{
    // The printed digits must contain no exponent and must parse back to exactly the double that
    // C++ computes in the same order.
    const QString text = EvaluateExpression(u"2/3*7-1.1"_s);
    QVERIFY(!text.contains(u'e') && !text.contains(u'E'));
    QCOMPARE(text.toDouble(), 2.0 / 3.0 * 7.0 - 1.1);
}

void ArithmeticEvaluatorTest::boundsNestingWithoutFailingLongFlatExpressions()
{
    const auto nested = [](int depth) {
        return QString(depth, u'(') + u"1"_s + QString(depth, u')');
    };
    // Depth 100 evaluates. 100000 open parentheses are refused, and so are 100000 unary minuses,
    // which nest the same way.
    QCOMPARE(EvaluateExpression(nested(100)), u"1"_s);
    QCOMPARE(EvaluateExpression(nested(100000)), QString());
    QCOMPARE(EvaluateExpression(QString(100000, u'-') + u"1"_s), QString());

    QString longSum = u"1"_s;
    // 99999 additions after the first 1 sum to 100000: length alone is not bounded.
    for (int i = 1; i < 100000; ++i)
        longSum += u"+1"_s;
    QCOMPARE(EvaluateExpression(longSum), u"100000"_s);
}

QTEST_GUILESS_MAIN(ArithmeticEvaluatorTest)
#include "tst_arithmetic_evaluator.moc"
