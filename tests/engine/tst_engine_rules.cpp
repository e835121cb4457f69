// The preview engine's rules that need no table: text capacity and spreading, which data rows
// footers follow, centring, which columns a statistics row sums.
#include "printing/engine/FooterRows.h"
#include "printing/engine/JobPageSetup.h"
#include "printing/engine/PageFurniture.h"
#include "printing/engine/TotalsRow.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

using Rows = std::vector<int>;
// Lets `std::vector<int>` serve as a QTest column type for the footer positions.
Q_DECLARE_METATYPE(Rows)

class EngineRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void capacityIsTheWidthAtSeventeenUnitsPerByte_data();
    void capacityIsTheWidthAtSeventeenUnitsPerByte();
    void spreadsPartsOverTheCapacity_data();
    void spreadsPartsOverTheCapacity();
    void footersFollowEachPagesDataRows_data();
    void footersFollowEachPagesDataRows();
    void centringSplitsWhatTheTableLeavesOfThePaper();
    void statisticColumnsFollowTheTitles_data();
    void statisticColumnsFollowTheTitles();
    void totalsModeComesFromTheFirstElement();
};

void EngineRulesTest::capacityIsTheWidthAtSeventeenUnitsPerByte_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("capacity");
    // Worked numbers: 1700 / 17 = 100 exactly, 1708 / 17 ≈ 100.47 → 100, 1709 / 17 ≈ 100.53 → 101,
    // so the result is rounded to the nearest unit.
    QTest::newRow("1700") << 1700 << 100;
    QTest::newRow("1708 rounds down") << 1708 << 100;
    QTest::newRow("1709 rounds up") << 1709 << 101;
    QTest::newRow("empty table") << 0 << 0;
}

void EngineRulesTest::capacityIsTheWidthAtSeventeenUnitsPerByte()
{
    QFETCH(int, width);
    QFETCH(int, capacity);
    QCOMPARE(textCapacity(width), capacity);
}

void EngineRulesTest::spreadsPartsOverTheCapacity_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");

    const QString seven = u"ABCDEFG"_s;
    // Each Chinese character counts as two bytes: 8 + 6 + 6 = 20 bytes. That leaves 80 of the 100
    // as spaces, split evenly into two gaps of 40.
    QTest::newRow("three parts of 20 bytes")
            << QStringList{u"发货清单"_s, u"2024年"_s, u"第一联"_s} << 100
            << u"发货清单"_s + QString(40, u' ') + u"2024年"_s + QString(40, u' ') + u"第一联"_s
            << false;
    // 16 + 14 bytes (the full-width colon counts two) leave 70 spaces, all in the one gap between
    // the two parts.
    QTest::newRow("two parts of 30 bytes")
            << QStringList{u"网店发货记录明细"_s, u"制表人：王子涵"_s} << 100
            << u"网店发货记录明细"_s + QString(70, u' ') + u"制表人：王子涵"_s << false;
    QTest::newRow("one part unchanged")
            << QStringList{u"发货清单"_s} << 100 << u"发货清单"_s << false;
    QTest::newRow("no parts") << QStringList{} << 100 << QString() << false;
    QTest::newRow("empty part on a table too narrow")
            << QStringList{QString()} << 0 << QString() << false;
    // 7 + 3 bytes exactly fill the capacity of 10: the text stays whole, yet `cut` is already set.
    QTest::newRow("exactly the capacity is announced, kept whole")
            << QStringList{seven, u"123"_s} << 10 << seven + u"123"_s << true;
    // 12 bytes exceed 10: the parts are joined without spaces and cut after the tenth byte.
    QTest::newRow("too long: run together and cut")
            << QStringList{seven, u"12345"_s} << 10 << seven + u"123"_s << true;
    // "A" plus two characters is 5 bytes; a third character would make 7, over 6, so it is dropped
    // rather than split.
    QTest::newRow("never half a Chinese character")
            << QStringList{u"A"_s, u"发货清单"_s} << 6 << u"A发货"_s << true;
}

void EngineRulesTest::spreadsPartsOverTheCapacity()
{
    QFETCH(QStringList, parts);
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QFETCH(bool, cut);
    const SpreadText spread = spreadParts(parts, capacity);
    QCOMPARE(spread.text, text);
    QCOMPARE(spread.cut, cut);
}

void EngineRulesTest::footersFollowEachPagesDataRows_data()
{
    QTest::addColumn<int>("dataRows");
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("trailing");
    QTest::addColumn<Rows>("footers");

    // Heading rows 100 high, data rows, footers and the totals row 50 each, remarks 250: a page
    // 1000 high holds 17 data rows and a footer. `trailing` is what follows the last data row.
    const int footer = 50;
    const int totals = 50;
    const int remarks = 250;
    // Only footers inside the table are listed: the last page's rows are followed by the trailing
    // rows, not by a listed footer.
    QTest::newRow("20 by 10") << 20 << 10 << 1000 << footer << Rows{10};
    QTest::newRow("30 by 10") << 30 << 10 << 1000 << footer << Rows{10, 20};
    QTest::newRow("10 by 5") << 10 << 5 << 1000 << footer << Rows{5};
    QTest::newRow("3 by 1") << 3 << 1 << 1000 << footer << Rows{1, 2};
    QTest::newRow("25 by 10") << 25 << 10 << 1000 << footer << Rows{10, 20};
    QTest::newRow("29 by 10, remarks") << 29 << 10 << 1000 << footer + remarks << Rows{10, 20};
    QTest::newRow("20 by 10, totals row") << 20 << 10 << 1000 << footer + totals << Rows{10};
    // A negative rows-per-page count is taken as its absolute value, giving the same footers as 25
    // by 10.
    QTest::newRow("negative counts as its size") << 25 << -10 << 1000 << footer << Rows{10, 20};
    QTest::newRow("no data rows") << 0 << 10 << 1000 << footer << Rows{};
    // 100 + 17 × 50 + 50 = 1000, so no more than 17 rows fit on a page, whatever count is asked
    // for.
    QTest::newRow("by more than fit: as many as fit") << 40 << 30 << 1000 << footer
                                                      << Rows{17, 34};
    QTest::newRow("largest rows per page") << 20 << std::numeric_limits<int>::max() << 1000
                                           << footer << Rows{17};
    QTest::newRow("automatic") << 40 << 0 << 1000 << footer << Rows{17, 34};
    QTest::newRow("automatic, last page full") << 34 << 0 << 1000 << footer << Rows{17};
    // 17 data rows and the totals row do not fit: the last data row goes on with the totals.
    QTest::newRow("automatic, no room for the totals row")
            << 34 << 0 << 1000 << footer + totals << Rows{17, 33};
    // On a page 700 high, the footer after row 19 leaves row 20 to go on with the 300 of footer
    // and remarks.
    QTest::newRow("by 10, no room for the remarks")
            << 20 << 10 << 700 << footer + remarks << Rows{10, 19};
    // 100 + 50 + 550 = 700 fits, so the 18th row stays alone on its last page with the trailing
    // rows.
    QTest::newRow("a last page of one row keeps it")
            << 18 << 0 << 1000 << footer + 2 * remarks << Rows{17};
    // A page too small for one data row: no footers inside the table when they are counted by
    // height; rows per page are kept as given.
    QTest::newRow("automatic, no room for a row") << 10 << 0 << 150 << footer << Rows{};
    QTest::newRow("by 3, no room for a row") << 10 << 3 << 150 << footer << Rows{3, 6, 9};
}

void EngineRulesTest::footersFollowEachPagesDataRows()
{
    QFETCH(int, dataRows);
    QFETCH(int, rowsPerPage);
    QFETCH(int, body);
    QFETCH(int, trailing);
    QFETCH(Rows, footers);
    // The sizes match the comment above the data rows: heading 100, data row 50, footer 50, then
    // the row's trailing height.
    const PageRoom room{body, 100, 50, 50, trailing};
    QCOMPARE(dataRowsBeforeFooters(dataRows, rowsPerPage, room), footers);
}

void EngineRulesTest::centringSplitsWhatTheTableLeavesOfThePaper()
{
    QCOMPARE(centredLeftMargin(1900, 200, 1500), 300);
    // A table as wide as the paper gives 100, less than the 200 passed, so the result can fall
    // below that argument.
    QCOMPARE(centredLeftMargin(1900, 200, 1900), 100);
    QCOMPARE(centredLeftMargin(1900, 200, 1499), 300); // 300.5, truncated
}

void EngineRulesTest::statisticColumnsFollowTheTitles_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("columns");

    // Column numbers are 1-based positions in the headings, and are returned in the order of the
    // titles.
    QTest::newRow("in the order chosen") << QStringList{u"数量"_s, u"金额"_s} << QList<int>{4, 3};
    // Every heading that matches a title is returned, so a repeated heading yields both of its
    // columns.
    QTest::newRow("a heading twice") << QStringList{u"序号"_s} << QList<int>{1, 5};
    QTest::newRow("a title twice") << QStringList{u"金额"_s, u"金额"_s} << QList<int>{3, 3};
    QTest::newRow("no such column") << QStringList{u"重量"_s} << QList<int>{};
    // Matching is exact: a trailing space finds no column.
    QTest::newRow("exact match only") << QStringList{u"金额 "_s} << QList<int>{};
}

void EngineRulesTest::statisticColumnsFollowTheTitles()
{
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, columns);
    const QStringList headings{u"序号"_s, u"商品名称"_s, u"金额"_s, u"数量"_s, u"序号"_s};
    QCOMPARE(statisticColumns(headings, titles), columns);
}

void EngineRulesTest::totalsModeComesFromTheFirstElement()
{
    // Only the first element decides the mode: empty or "零" gives None, "一" Count and "二"
    // Statistics. The same two texts in the other order give None.
    QCOMPARE(totalsModeOf({}), TotalsMode::None);
    QCOMPARE(totalsModeOf({u"零"_s}), TotalsMode::None);
    QCOMPARE(totalsModeOf({u"一"_s}), TotalsMode::Count);
    QCOMPARE(totalsModeOf({u"二"_s, u"金额"_s}), TotalsMode::Statistics);
    QCOMPARE(totalsModeOf({u"金额"_s, u"二"_s}), TotalsMode::None);
    // The count text begins with a space.
    QCOMPARE(totalRowText(12), u" 合计共 12 条记录"_s);
}

QTEST_GUILESS_MAIN(EngineRulesTest)
#include "tst_engine_rules.moc"
