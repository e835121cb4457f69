/*
 * Tests the formula language as the print preview uses it. MakeCheckExpression replaces bracketed
 * references by " 5" to test a formula's shape, and CheckFormula decides whether a formula is
 * accepted. MakeRowExpression puts a row's cell texts in place of references by matching headings,
 * and CustomColumnList holds the user's titled formulas. The check builder is compared with fixed
 * rows and, on random formulas, with the pass-by-pass rule in checkExpressionByTheLetter. The last
 * test shows that programCustomColumns hands out one shared list.
 */
#include "CheckExpressionByTheLetter.h"

#include "printing/formula/CustomColumn.h"
#include "printing/formula/FormulaText.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::formula;

class FormulaLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void checkExpression_data();
    void checkExpression();
    void checkFormula_data();
    void checkFormula();
    void rowExpression_data();
    void rowExpression();
    void checkExpressionFollowsTheRuleOnNestedBrackets();
    void customColumnListKeepsOrderAndFlattens();
    void programListIsOneInstance();
};

void FormulaLanguageTest::checkExpression_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QString>("expression");

    QTest::newRow("two references") << u"[第一列]*[第三列]"_s << true << u" 5* 5"_s;
    // Well formed here, but the evaluator refuses "12 5", so CheckFormula rejects this formula.
    QTest::newRow("number before reference") << u"12[第一列]"_s << true << u"12 5"_s;
    QTest::newRow("adjacent references") << u"[第一列][第三列]"_s << true << u" 5 5"_s;
    // " 512" evaluates as the single number 512, so this formula is accepted.
    QTest::newRow("number after reference") << u"[第一列]12"_s << true << u" 512"_s;
    QTest::newRow("same reference twice") << u"[第一列]+[第一列]"_s << true << u" 5+ 5"_s;
    QTest::newRow("empty reference") << u"[]"_s << true << u" 5"_s;
    QTest::newRow("no reference") << u"1+2"_s << true << u"1+2"_s;
    // With no "[" nothing is replaced and the stray "]" stays.
    QTest::newRow("closing bracket only") << u"5]"_s << true << u"5]"_s;
    // The piece runs from the first "[" to the first "]", here "[[第一列]", so " 5]" is left.
    QTest::newRow("doubled brackets") << u"[[第一列]]"_s << true << u" 5]"_s;
    // The first pass replaces "[A]" inside "[[A]]" too, leaving a reference "[ 5]".
    QTest::newRow("Latin letters match without case") << u"[a]+[[A]]"_s << true << u" 5+ 5"_s;
    // Pass 1 replaces "[ä]". Pass 2 takes "[[Ä]", because "Ä" is not folded to "ä", and leaves "
    // 5+ 5]".
    QTest::newRow("other letters match exactly") << u"[ä]+[[Ä]]"_s << true << u" 5+ 5]"_s;
    // A piece made by a later pass's replacement is not taken by an earlier pass: "[ 5]" of
    // pass 1 was replaced before pass 2 turned "[[]]" into "[ 5]".
    QTest::newRow("earlier pass does not take a later replacement")
        << u"[ 5][]][[]]"_s << false << QString();
    // The passes replace "[]", then "[ 5]", then "[[ 5]", each in every place it occurs.
    QTest::newRow("later pass takes what an earlier one left")
        << u"a[]a [[]][[[ 5]][]5"_s << true << u"a 5a  5 5 55"_s;
    // No "]" exists at all, so there is no piece to replace.
    QTest::newRow("unclosed reference") << u"[第一列"_s << false << QString();
    QTest::newRow("first closing before first opening")
        << u"第一列]+[第三列"_s << false << QString();
    // Pass 1 replaces "[第一列]"; the "[第三列" left after it has no closing bracket.
    QTest::newRow("second reference unclosed") << u"[第一列]+[第三列"_s << false << QString();
}

void FormulaLanguageTest::checkExpression()
{
    QFETCH(QString, formula);
    QFETCH(bool, wellFormed);
    QFETCH(QString, expression);

    const std::optional<QString> made = MakeCheckExpression(formula);
    QCOMPARE(made.has_value(), wellFormed);
    if (wellFormed)
        QCOMPARE(*made, expression);
}

// The check expression is built in one walk, not by the rule's repeated passes; random formulas
// of nested and stray brackets, repeated pieces and mixed case show that both agree.
void FormulaLanguageTest::checkExpressionFollowsTheRuleOnNestedBrackets()
{
    // Eleven characters; the bound leaves out the array's terminating null. Brackets make up six
    // of them, so nesting and stray brackets are common.
    static constexpr char16_t Alphabet[] = u"[[[]]] 5aA+";
    // A fixed seed tries the same formulas on every run, so a reported failure repeats.
    QRandomGenerator random(20240601);
    for (int round = 0; round < 100000; ++round) {
        QString formula;
        // Lengths run from 1 to 27.
        const int length = random.bounded(1, 28);
        for (int i = 0; i < length; ++i)
            formula += QChar(Alphabet[random.bounded(int(std::size(Alphabet)) - 1)]);
        const std::optional<QString> expected = checkExpressionByTheLetter(formula);
        const std::optional<QString> made = MakeCheckExpression(formula);
        if (made != expected)
            QFAIL(qPrintable(u"formula 「%1」 gives 「%2」, the rule gives 「%3」"_s.arg(
                formula, made.value_or(u"malformed"_s), expected.value_or(u"malformed"_s))));
    }
}

void FormulaLanguageTest::checkFormula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("dialog sample") << u"[第一列]*12(52+13)/(14-3)-[第三列]"_s << true;
    QTest::newRow("product of references") << u"[第一列]*[第三列]"_s << true;
    QTest::newRow("no reference") << u"1+2"_s << true;
    QTest::newRow("number after reference") << u"[第一列]12"_s << true;
    QTest::newRow("empty reference") << u"[]"_s << true;
    // The check replaces every reference by " 5" whatever the headings are, so a heading no column
    // has is accepted.
    QTest::newRow("heading that no column has") << u"[不存在的列]*2"_s << true;
    QTest::newRow("number before reference") << u"12[第一列]"_s << false;
    // " 5 5" and " 5]" are refused by the evaluator.
    QTest::newRow("references picked without operator") << u"[第一列][第三列]"_s << false;
    QTest::newRow("doubled brackets") << u"[[第一列]]"_s << false;
    QTest::newRow("closing bracket only") << u"5]"_s << false;
    QTest::newRow("unclosed reference") << u"[第一列"_s << false;
    QTest::newRow("first closing before first opening") << u"第一列]+[第三列"_s << false;
    // " 5/0" is refused as a division by zero.
    QTest::newRow("division by zero") << u"[第一列]/0"_s << false;
    // "alert( 5)" contains a name, which the evaluator refuses.
    QTest::newRow("code around a reference") << u"alert([第一列])"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void FormulaLanguageTest::checkFormula()
{
    QFETCH(QString, formula);
    QFETCH(bool, acceptable);
    QCOMPARE(CheckFormula(formula), acceptable);
}

void FormulaLanguageTest::rowExpression_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("expression");

    const QStringList headings { u"序号"_s, u"第一列"_s, u"第二列"_s, u"第三列"_s };
    const QStringList cells { u"3"_s, u"2.5"_s, u"商品A1"_s, u"4"_s };

    QTest::newRow("references become cell texts")
        << u"[第一列]*[第三列]"_s << headings << cells << u"2.5*4"_s;
    QTest::newRow("digits after reference join the cell")
        << u"[第一列]12"_s << headings << cells << u"2.512"_s;
    QTest::newRow("every occurrence") << u"[第一列]+[第一列]"_s << headings << cells
                                      << u"2.5+2.5"_s;
    QTest::newRow("serial number column") << u"[序号]*2"_s << headings << cells << u"3*2"_s;
    // The cell text is pasted as it stands; refusing it is left to the evaluator.
    QTest::newRow("text cell pasted as it is")
        << u"[第二列]*2"_s << headings << cells << u"商品A1*2"_s;
    QTest::newRow("unknown heading stays") << u"[未打印]*2+[第三列]"_s << headings << cells
                                           << u"[未打印]*2+4"_s;
    QTest::newRow("no reference") << u"1+2"_s << headings << cells << u"1+2"_s;
    // "[]" matches only an empty heading, as the next row shows with the cell 7.
    QTest::newRow("empty reference without empty heading")
        << u"[]"_s << headings << cells << u"[]"_s;
    QTest::newRow("empty reference with empty heading")
        << u"[]+1"_s << QStringList { u"a"_s, QString() } << QStringList { u"1"_s, u"7"_s }
        << u"7+1"_s;
    QTest::newRow("Latin letters match without case")
        << u"[Price]*[PRICE]"_s << QStringList { u"price"_s } << QStringList { u"3"_s }
        << u"3*3"_s;
    QTest::newRow("other letters match exactly")
        << u"[ä]"_s << QStringList { u"Ä"_s } << QStringList { u"3"_s } << u"[ä]"_s;
    QTest::newRow("spaces in headings count")
        << u"[ 第一列]"_s << headings << cells << u"[ 第一列]"_s;
    // Both headings could match. "a" comes first in the list, so "[a]" is replaced and "b]" stays.
    QTest::newRow("earlier heading wins")
        << u"[a]b]"_s << QStringList { u"a"_s, u"a]b"_s } << QStringList { u"1"_s, u"2"_s }
        << u"1b]"_s;
    // There is no cell under 第三列, so the reference becomes empty text.
    QTest::newRow("missing cell is empty")
        << u"[第三列]+1"_s << headings << QStringList { u"3"_s } << u"+1"_s;
    // A cell is data: a reference written inside it must not pull in another column.
    QTest::newRow("reference inside a cell stays text")
        << u"[第一列]+[第三列]"_s << headings
        << QStringList { u"3"_s, u"[第三列]"_s, u"x"_s, u"4"_s } << u"[第三列]+4"_s;
    // The inner "[第一列]" becomes "第". The "[第三列]" this forms is not read again, because replacement
    // results are never rescanned.
    QTest::newRow("cell text cannot complete a reference")
        << u"[[第一列]三列]"_s << headings << QStringList { u"3"_s, u"第"_s, u"x"_s, u"4"_s }
        << u"[第三列]"_s;
}

void FormulaLanguageTest::rowExpression()
{
    QFETCH(QString, formula);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, cells);
    QFETCH(QString, expression);
    QCOMPARE(MakeRowExpression(formula, headings, cells), expression);
}

void FormulaLanguageTest::customColumnListKeepsOrderAndFlattens()
{
    CustomColumnList list;
    list.append({ u"金额"_s, u"[单价]*[数量]"_s });
    list.append({ u"Price"_s, u"[第一列]*2"_s });
    list.append({ u"税额"_s, u"[单价]*0.13"_s });

    // Titles are matched case-sensitively, unlike references.
    QVERIFY(!list.modify(u"price"_s, { u"x"_s, u"1"_s })); // titles compare exactly
    // modify replaces both the title and the formula of the entry it finds.
    QVERIFY(list.modify(u"Price"_s, { u"单价两倍"_s, u"[单价]*2"_s }));
    QCOMPARE(list.at(1), (CustomColumn { u"单价两倍"_s, u"[单价]*2"_s }));

    // With three entries, index 3 is out of range and nothing is removed.
    QVERIFY(!list.removeAt(3));
    QVERIFY(list.removeAt(0));
    // flatten gives title and formula in pairs, in list order.
    QCOMPARE(list.flatten(),
             (QStringList { u"单价两倍"_s, u"[单价]*2"_s, u"税额"_s, u"[单价]*0.13"_s }));

    list.clear();
    QVERIFY(list.isEmpty());
    QVERIFY(list.flatten().isEmpty());
}

void FormulaLanguageTest::programListIsOneInstance()
{
    // The dialog adds columns through one reference, the preview command reads them through a
    // later call, and the next dialog empties them for both.
    CustomColumnList &heldByTheDialog = programCustomColumns();
    // The list is shared, so it is emptied first in case earlier use in the process left columns
    // in it.
    heldByTheDialog.clear();
    heldByTheDialog.append({ u"金额"_s, u"1+2"_s });
    QCOMPARE(programCustomColumns().columns(), (QList<CustomColumn> { { u"金额"_s, u"1+2"_s } }));
    programCustomColumns().clear();
    QVERIFY(heldByTheDialog.isEmpty());
}

QTEST_GUILESS_MAIN(FormulaLanguageTest)
#include "tst_formula_language.moc"
