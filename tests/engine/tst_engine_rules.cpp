// The preview engine's rules that need no table: text capacity and spreading, where footers
// go, the page room they are counted in, centring, which columns a statistics row sums.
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
Q_DECLARE_METATYPE(Rows)

class EngineRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void capacityIsTheWidthAtSeventeenUnitsPerByte_data();
    void capacityIsTheWidthAtSeventeenUnitsPerByte();
    void spreadsPartsOverTheCapacity_data();
    void spreadsPartsOverTheCapacity();
    void fixedFootersFollowEachPagesRows_data();
    void fixedFootersFollowEachPagesRows();
    void automaticFootersRepeatEveryInterval_data();
    void automaticFootersRepeatEveryInterval();
    void automaticIntervalCountsRowsThatFitLessFour();
    void centringSplitsWhatTheTableLeavesOfThePaper();
    void statisticColumnsFollowTheTitles_data();
    void statisticColumnsFollowTheTitles();
    void totalsModeComesFromTheFirstElement();
};

void EngineRulesTest::capacityIsTheWidthAtSeventeenUnitsPerByte_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("capacity");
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
    QTest::newRow("three parts of 20 bytes")
            << QStringList{u"发货清单"_s, u"2024年"_s, u"第一联"_s} << 100
            << u"发货清单"_s + QString(40, u' ') + u"2024年"_s + QString(40, u' ') + u"第一联"_s
            << false;
    QTest::newRow("two parts of 30 bytes")
            << QStringList{u"网店发货记录明细"_s, u"制表人：王子涵"_s} << 100
            << u"网店发货记录明细"_s + QString(70, u' ') + u"制表人：王子涵"_s << false;
    QTest::newRow("one part unchanged")
            << QStringList{u"发货清单"_s} << 100 << u"发货清单"_s << false;
    QTest::newRow("no parts") << QStringList{} << 100 << QString() << false;
    QTest::newRow("empty part on a table too narrow")
            << QStringList{QString()} << 0 << QString() << false;
    QTest::newRow("exactly the capacity is announced, kept whole")
            << QStringList{seven, u"123"_s} << 10 << seven + u"123"_s << true;
    QTest::newRow("too long: run together and cut")
            << QStringList{seven, u"12345"_s} << 10 << seven + u"123"_s << true;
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

void EngineRulesTest::fixedFootersFollowEachPagesRows_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<Rows>("footers");

    // Heading rows 1 to 3, data row d is row d + 3 until footers push it down.
    QTest::newRow("25 rows by 10: after data rows 10 and 20") << 28 << 10 << Rows{14, 25};
    QTest::newRow("25 rows by 10 and a totals row") << 29 << 10 << Rows{14, 25};
    // The footer after data row 20 would be the last row: the final footer takes its place.
    QTest::newRow("20 rows by 10") << 23 << 10 << Rows{14};
    QTest::newRow("20 rows by 10 and a totals row") << 24 << 10 << Rows{14, 25};
    QTest::newRow("19 rows by 10 and a totals row") << 23 << 10 << Rows{14};
    QTest::newRow("by 1") << 6 << 1 << Rows{5, 7};
    QTest::newRow("negative counts as its size") << 28 << -10 << Rows{14, 25};
    QTest::newRow("no data rows") << 3 << 10 << Rows{};
    QTest::newRow("more rows per page than rows") << 28 << 1000 << Rows{};
    QTest::newRow("largest rows per page") << 28 << std::numeric_limits<int>::max() << Rows{};
}

void EngineRulesTest::fixedFootersFollowEachPagesRows()
{
    QFETCH(int, rowCount);
    QFETCH(int, rowsPerPage);
    QFETCH(Rows, footers);
    QCOMPARE(fixedFooterRows(rowCount, rowsPerPage), footers);
}

void EngineRulesTest::automaticFootersRepeatEveryInterval_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("interval");
    QTest::addColumn<Rows>("footers");

    // Every page holds interval - 1 data rows before its footer: after data rows 19, 38, ...
    QTest::newRow("L 20, 97 data rows") << 100 << 20 << Rows{23, 43, 63, 83, 103};
    QTest::newRow("L 20, 40 data rows") << 43 << 20 << Rows{23, 43};
    QTest::newRow("L 20, 10 data rows") << 13 << 20 << Rows{};
    QTest::newRow("L 2") << 6 << 2 << Rows{5, 7};
    // A page of L - 1 = 0 data rows: footers would pile up before the first data row.
    QTest::newRow("L 1") << 5 << 1 << Rows{};
    QTest::newRow("L 0: no room for a row") << 100 << 0 << Rows{};
    QTest::newRow("L negative") << 100 << -3 << Rows{};
    QTest::newRow("largest L") << 100 << std::numeric_limits<int>::max() << Rows{};
}

void EngineRulesTest::automaticFootersRepeatEveryInterval()
{
    QFETCH(int, rowCount);
    QFETCH(int, interval);
    QFETCH(Rows, footers);
    QCOMPARE(automaticFooterRows(rowCount, interval), footers);
}

void EngineRulesTest::automaticIntervalCountsRowsThatFitLessFour()
{
    // A4 portrait with the template's margins (150 each), title font 35, header row 60, body 30.
    const int room = pageRoomForDataRows(2970, 150, 150, 35, 60, 30);
    QCOMPARE(room, 2970 - 300 - 105 - 60 - 51);
    QCOMPARE(pageRoomForDataRows(2970, 150, 150, 35, 60, 29), 2455); // 2455.7, truncated
    QCOMPARE(automaticFooterInterval(room, 45), 2454 / 45 - 4);
    QCOMPARE(automaticFooterInterval(100, 45), -2);
    QCOMPARE(automaticFooterInterval(-10, 45), -5); // rounded down, not toward zero
    QCOMPARE(automaticFooterInterval(room, 0), 0); // rows of no height: no footers inside
    QCOMPARE(automaticFooterInterval(std::numeric_limits<int>::max(), 1),
             std::numeric_limits<int>::max() - 4);
    QCOMPARE(pageRoomForDataRows(0, 0, 0, 0, 0, std::numeric_limits<int>::max()),
             std::numeric_limits<int>::min());
}

void EngineRulesTest::centringSplitsWhatTheTableLeavesOfThePaper()
{
    QCOMPARE(centredLeftMargin(1900, 200, 1500), 300);
    QCOMPARE(centredLeftMargin(1900, 200, 1900), 100);
    QCOMPARE(centredLeftMargin(1900, 200, 1499), 300); // 300.5, truncated
}

void EngineRulesTest::statisticColumnsFollowTheTitles_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("columns");

    QTest::newRow("in the order chosen") << QStringList{u"数量"_s, u"金额"_s} << QList<int>{4, 3};
    QTest::newRow("a heading twice") << QStringList{u"序号"_s} << QList<int>{1, 5};
    QTest::newRow("a title twice") << QStringList{u"金额"_s, u"金额"_s} << QList<int>{3, 3};
    QTest::newRow("no such column") << QStringList{u"重量"_s} << QList<int>{};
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
    QCOMPARE(totalsModeOf({}), TotalsMode::None);
    QCOMPARE(totalsModeOf({u"零"_s}), TotalsMode::None);
    QCOMPARE(totalsModeOf({u"一"_s}), TotalsMode::Count);
    QCOMPARE(totalsModeOf({u"二"_s, u"金额"_s}), TotalsMode::Statistics);
    QCOMPARE(totalsModeOf({u"金额"_s, u"二"_s}), TotalsMode::None);
    QCOMPARE(totalRowText(12), u" 合计共 12 条记录"_s);
}

QTEST_GUILESS_MAIN(EngineRulesTest)
#include "tst_engine_rules.moc"
