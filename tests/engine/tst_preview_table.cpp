// The finished table of a preview job, cell by cell: columns and data, formula columns, the
// totals and statistics rows, the header, footers, title and remarks, lines, colours, fonts and
// the page setup.
#include "FixtureList.h"
#include "../app/FakeDesktop.h"

#include "printing/engine/PreviewTableLayout.h"
#include "printing/engine/PrintedRows.h"
#include "printing/engine/PreviewTableBuild.h"
#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/content/TableTemplate.h"
#include "printing/engine/table/layout/PagePlan.h"
#include "printing/engine/table/preview/TableView.h"
#include "printing/job/PreviewJob.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;
using tallyport::platform::MessageAnswer;
using tallyport::platform::MessageFlags::InformationOk;
using tallyport::platform::MessageFlags::QuestionOkCancel;
using tallyport::printjob::PreviewJob;

namespace {

// These are the first entry of totalsSpec: 零 gives no totals row, 一 gives a row counting the
// records, and 二 gives a statistics row that sums the columns named after it.
const QString Zero = u"零"_s;
const QString Count = u"一"_s;
const QString Statistics = u"二"_s;

// A job as the settings dialog sends it with its defaults: A4 portrait, body 30, no totals,
// no header or footer, list columns 0 to 2.
PreviewJob jobFor(const FixtureList &list)
{
    PreviewJob job;
    job.sourceList = &list;
    job.title = u"发货记录"_s;
    job.titleFont = {u"宋体"_s, u"0"_s, u"1"_s, u"59.4"_s};
    job.printColumns = {0, 1, 2};
    job.fontSize = 30;
    job.totalsSpec = {Zero};
    job.paperIndex = 2;
    job.orientation = 0;
    job.pageNumberPosition = 5;
    return job;
}

// The table of a job, built as the engine builds it.
struct Built
{
    GridDataSource table;
    // view is built over table, so table must be declared first: members are constructed in the
    // order they are declared.
    TableView view{table};
    ScriptedMessages messages;
    // Counts how often buildPreviewTable calls the hook it is given. The tests expect one call
    // when the table must shrink and none otherwise.
    int questionsBefore = 0;

    TableBuild build(const PreviewJob &job)
    {
        // The template is loaded again on every build, so one Built can build several jobs in a
        // row, as the header and title tests do.
        table.loadTable(printTableTemplate());
        const PrintedRows rows(*job.sourceList, job.printColumns);
        return buildPreviewTable(job, rows, table, view, messages, [this] { ++questionsBefore; });
    }

    // Returns the cell texts of row r across all columns, counted from 1 as the table counts them.
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 1; c <= table.columnCount(); ++c)
            texts.append(table.cellText(r, c));
        return texts;
    }
    QStringList column(int c, int firstRow, int count) const
    {
        QStringList texts;
        for (int r = firstRow; r < firstRow + count; ++r)
            texts.append(table.cellText(r, c));
        return texts;
    }
    // True when row r is a single merged block that spans every column.
    bool isMergedRow(int r) const
    {
        return table.mergedBlocks().contains(CellBlock{r, 1, 1, table.columnCount()});
    }
};

// Builds a two-column list, product name and amount, with one row for each amount text given.
FixtureList amountsList(const QStringList &amounts)
{
    FixtureList list;
    list.columns = {{u"商品名称"_s, 100}, {u"金额"_s, 60}};
    for (int i = 0; i < amounts.size(); ++i)
        list.rows.push_back({u"商品%1"_s.arg(i + 1), amounts[i]});
    return list;
}

} // namespace

class PreviewTableTest : public QObject
{
    Q_OBJECT

private slots:
    void columnsFollowThePrintOrderWithListWidthsAndAlignments();
    void checkedRowsOnlyWhenTheListHasCheckBoxes_data();
    void checkedRowsOnlyWhenTheListHasCheckBoxes();
    void formulaColumnsComputeEachRowFromThePrintedCells_data();
    void formulaColumnsComputeEachRowFromThePrintedCells();
    void formulaColumnSeesNeitherItselfNorOtherFormulaColumns();
    void rowExpressionPastAMegabyteLeavesTheCellEmpty();
    void totalRowCountsThePrintedRecords_data();
    void totalRowCountsThePrintedRecords();
    void statisticsRowSumsTheChosenColumns_data();
    void statisticsRowSumsTheChosenColumns();
    void statisticsSumIsRoundedAsAPersonReadsIt();
    void bodyFontsHeightsAndHeadingRows_data();
    void bodyFontsHeightsAndHeadingRows();
    void headerIsSpreadOverTheTableWidth();
    void headerAndFooterTooLongAreAnnouncedAndCut();
    void disabledHeaderLeavesRowTwoAsTheTemplateHasIt();
    void footerRowsSpanTheTableAndDrawOnlyTheirTopEdge();
    void fixedRowsPerPageCountOnlyDataRows_data();
    void fixedRowsPerPageCountOnlyDataRows();
    void automaticPagesFillUpAndEndWithTheirFooter_data();
    void automaticPagesFillUpAndEndWithTheirFooter();
    void noFooterPartsNoFooterRows();
    void titleRowTakesTheTitleFont();
    void remarksBlockBelowTheTable();
    void lineStyles_data();
    void lineStyles();
    void colourSchemes_data();
    void colourSchemes();
    void footerBetweenColouredRowsStaysUncoloured();
    void pageSetupOfATableThatFits_data();
    void pageSetupOfATableThatFits();
    void tableWiderThanThePaperAsksToShrink_data();
    void tableWiderThanThePaperAsksToShrink();
};

void PreviewTableTest::columnsFollowThePrintOrderWithListWidthsAndAlignments()
{
    FixtureList list = fixtures::shipmentList(3);
    list.columns[6].width = 0; // a hidden column
    PreviewJob job = jobFor(list);
    job.serialColumn = true;
    // The serial column comes first, followed by list columns 4, 0, 1 and 6 in print order, for
    // five table columns.
    job.printColumns = {4, 0, 1, 6};

    Built built;
    QCOMPARE(built.build(job), TableBuild::Built);
    const TableDataSource &table = built.table;
    QCOMPARE(table.columnCount(), 5);
    // Three heading rows (title, header and column titles) followed by three data rows.
    QCOMPARE(table.rowCount(), 6);
    QCOMPARE(built.row(3),
             (QStringList{u"序号"_s, u"发货日期"_s, u"商品名称"_s, u"买家姓名"_s, u"数量"_s}));
    for (int i = 1; i <= 3; ++i) {
        const QStringList &texts = list.rows[std::size_t(i - 1)];
        QCOMPARE(built.row(i + 3),
                 (QStringList{QString::number(i), texts[4], texts[0], texts[1], texts[6]}));
    }
    // The serial column is 100 wide, and the hidden list column stays 0 wide.
    const QList<int> widths{100, 250, 325, 237, 0};
    const QList<int> alignments{5, 4, 4, 5, 6};
    for (int c = 1; c <= 5; ++c) {
        QCOMPARE(table.columnWidth(c), widths[c - 1]);
        for (int r = 4; r <= 6; ++r)
            QCOMPARE(table.cellFormat(r, c).alignment, alignments[c - 1]);
    }
}

void PreviewTableTest::checkedRowsOnlyWhenTheListHasCheckBoxes_data()
{
    QTest::addColumn<bool>("checkBoxes");
    QTest::addColumn<std::vector<bool>>("checked");
    QTest::addColumn<QList<int>>("printedRows");

    QTest::newRow("checked rows in list order")
            << true << std::vector<bool>{false, true, false, true} << QList<int>{1, 3};
    QTest::newRow("no row checked") << true << std::vector<bool>(4, false) << QList<int>{};
    QTest::newRow("no check boxes: every row")
            << false << std::vector<bool>(4, false) << QList<int>{0, 1, 2, 3};
}

void PreviewTableTest::checkedRowsOnlyWhenTheListHasCheckBoxes()
{
    QFETCH(bool, checkBoxes);
    QFETCH(std::vector<bool>, checked);
    QFETCH(QList<int>, printedRows);

    FixtureList list = fixtures::shipmentList(4);
    list.checkBoxes = checkBoxes;
    list.checked = checked;
    PreviewJob job = jobFor(list);
    job.totalsSpec = {Count};
    Built built;
    built.build(job);

    const int printed = int(printedRows.size());
    // Three heading rows, the printed rows, then the totals row.
    QCOMPARE(built.table.rowCount(), 3 + printed + 1);
    for (int i = 0; i < printed; ++i)
        QCOMPARE(built.row(i + 4), list.rows[std::size_t(printedRows[i])].mid(0, 3));
    // The totals row counts only the printed rows, and says 0 when no row is checked.
    QCOMPARE(built.table.cellText(printed + 4, 1), u" 合计共 %1 条记录"_s.arg(printed));
}

void PreviewTableTest::formulaColumnsComputeEachRowFromThePrintedCells_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("serial");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("thousands");
    QTest::addColumn<QStringList>("cells");

    // 金额 is 1.5, 2.5, 3.5 and 数量 2, 3, 1 in the three rows.
    QTest::newRow("serial number doubled")
            << u"[序号]*2"_s << true << 0 << false << QStringList{u"2"_s, u"4"_s, u"6"_s};
    // Without the serial column, 序号 matches no printed cell, so the reference reads as 0.
    QTest::newRow("serial number not printed")
            << u"[序号]*2"_s << false << 2 << false << QStringList(3, u"0.00"_s);
    QTest::newRow("two columns") << u"[金额]*[数量]"_s << true << 2 << false
                                 << QStringList{u"3.00"_s, u"7.50"_s, u"3.50"_s};
    QTest::newRow("thousands") << u"[金额]*1000"_s << false << 1 << true
                               << QStringList{u"1,500.0"_s, u"2,500.0"_s, u"3,500.0"_s};
    // A product name does not start with a number, so it reads as 0, just as textToNumber reads
    // it.
    QTest::newRow("product name computes to 0")
            << u"[商品名称]*2"_s << false << 2 << false << QStringList(3, u"0.00"_s);
    // A formula that cannot be computed gives 0 in every row rather than an empty cell.
    QTest::newRow("malformed formula computes to 0")
            << u"5]"_s << false << 1 << false << QStringList(3, u"0.0"_s);
    QTest::newRow("no reference") << u"1+2"_s << false << 2 << false << QStringList(3, u"3.00"_s);
    // Binary noise is rounded away before the decimals are: 434.99999999999994 reads 435.
    QTest::newRow("4.35*100 to tens")
            << u"4.35*100"_s << false << -1 << false << QStringList(3, u"440"_s);
    // 1.15*3 is 3.4499999999999997 as a double. Trimmed to 15 digits it is 3.45, which rounds half
    // up to 3.5.
    QTest::newRow("1.15*3 to one decimal")
            << u"1.15*3"_s << false << 1 << false << QStringList(3, u"3.5"_s);
}

void PreviewTableTest::formulaColumnsComputeEachRowFromThePrintedCells()
{
    QFETCH(QString, formula);
    QFETCH(bool, serial);
    QFETCH(int, decimals);
    QFETCH(bool, thousands);
    QFETCH(QStringList, cells);

    const FixtureList list = fixtures::shipmentList(3);
    PreviewJob job = jobFor(list);
    job.printColumns = {0, 5, 6};
    job.serialColumn = serial;
    job.customColumns = {u"小计"_s, formula};
    job.formulaDecimals = decimals;
    job.formulaThousands = thousands;
    Built built;
    built.build(job);

    // The formula column comes after the printed columns and, when it is on, the serial column.
    const int column = serial ? 5 : 4;
    QCOMPARE(built.table.columnCount(), column);
    QCOMPARE(built.table.cellText(3, column), u"小计"_s);
    QCOMPARE(built.table.columnWidth(column), 250); // the template's column width
    QCOMPARE(built.column(column, 4, 3), cells);
    for (int r = 4; r <= 6; ++r)
        QCOMPARE(built.table.cellFormat(r, column).alignment, int(Alignment::Centre));
}

void PreviewTableTest::formulaColumnSeesNeitherItselfNorOtherFormulaColumns()
{
    const FixtureList list = fixtures::shipmentList(2);
    PreviewJob job = jobFor(list);
    job.printColumns = {5};
    // 四倍 refers to 双倍, which is another formula column. Formula columns see only printed list
    // columns, so 四倍 computes to 0.
    job.customColumns = {u"双倍"_s, u"[金额]*2"_s, u"四倍"_s, u"[双倍]*2"_s};
    job.formulaDecimals = 1;
    Built built;
    built.build(job);
    QCOMPARE(built.row(3), (QStringList{u"金额"_s, u"双倍"_s, u"四倍"_s}));
    QCOMPARE(built.row(4), (QStringList{u"1.5"_s, u"3.0"_s, u"0.0"_s}));
    QCOMPARE(built.row(5), (QStringList{u"2.5"_s, u"5.0"_s, u"0.0"_s}));
}

void PreviewTableTest::rowExpressionPastAMegabyteLeavesTheCellEmpty()
{
    // Leading zeros keep the long cells the number 1.
    const QString justUnder = QString(400'000, u'0') + u"1"_s;
    const QString over = QString(600'000, u'0') + u"1"_s;
    const FixtureList list = amountsList({justUnder, over});
    PreviewJob job = jobFor(list);
    job.printColumns = {1};
    job.customColumns = {u"两倍"_s, u"[金额]+[金额]"_s};
    Built built;
    built.build(job);
    // Two copies of the 400,001-character cell stay within the limit and give 2.00. Two copies of
    // 600,001 characters go past it, so that row's cell is left empty.
    QCOMPARE(built.table.cellText(4, 2), u"2.00"_s);
    QCOMPARE(built.table.cellText(5, 2), QString());
}

void PreviewTableTest::totalRowCountsThePrintedRecords_data()
{
    QTest::addColumn<int>("records");
    QTest::newRow("none") << 0;
    QTest::newRow("12") << 12;
}

void PreviewTableTest::totalRowCountsThePrintedRecords()
{
    QFETCH(int, records);
    const FixtureList list = fixtures::shipmentList(records);
    PreviewJob job = jobFor(list);
    job.totalsSpec = {Count};
    Built built;
    built.build(job);

    // Rows 1 to 3 are headings and the data rows follow, so the totals row sits at records + 4.
    // With 12 records that is row 16.
    const int row = records + 4;
    QCOMPARE(built.table.rowCount(), row);
    // Even zero records get a totals row, which then says 0.
    QCOMPARE(built.table.cellText(row, 1), u" 合计共 "_s + QString::number(records) + u" 条记录"_s);
    QVERIFY(built.isMergedRow(row));
    const CellFormat format = built.table.cellFormat(row, 1);
    QCOMPARE(format.alignment, int(Alignment::Centre));
    QCOMPARE(format.bold, false);
    QCOMPARE(format.fontSize, 30);
    // The totals row is as tall as the column-title row, but not bold.
    QCOMPARE(built.table.rowHeight(row), built.table.rowHeight(3));
}

void PreviewTableTest::statisticsRowSumsTheChosenColumns_data()
{
    QTest::addColumn<QList<int>>("printColumns");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("statistics");

    // 商品名称, 金额 (1.5, 2.5, 3.5), 数量 (2, 3, 1) and the formula column 金额x1000, with
    // thousands separators; two decimals.
    QTest::newRow("two columns") << QList<int>{0, 5, 6} << QStringList{u"金额"_s, u"数量"_s}
                                 << QStringList{u"统计"_s, u"7.50"_s, u"6.00"_s, u"-----"_s};
    // Product names are text: they are still summed, each counting as 0, so the sum is 0.00 rather
    // than -----.
    QTest::newRow("product names sum to 0") << QList<int>{5, 0} << QStringList{u"商品名称"_s}
                                            << QStringList{u"统计"_s, u"0.00"_s, u"-----"_s};
    // When the first printed column is itself summed, its sum takes the place of the 统计 label.
    QTest::newRow("first column replaces 统计") << QList<int>{5, 0} << QStringList{u"金额"_s}
                                                << QStringList{u"7.50"_s, u"-----"_s, u"-----"_s};
    // Two printed columns with the same heading are each summed separately.
    QTest::newRow("same heading twice: each its own")
            << QList<int>{0, 5, 5} << QStringList{u"金额"_s}
            << QStringList{u"统计"_s, u"7.50"_s, u"7.50"_s, u"-----"_s};
    // A title listed twice is still summed only once.
    QTest::newRow("same title twice") << QList<int>{0, 6} << QStringList{u"数量"_s, u"数量"_s}
                                      << QStringList{u"统计"_s, u"6.00"_s, u"-----"_s};
    // A title that matches no column leaves every cell showing -----.
    QTest::newRow("title of no column") << QList<int>{0, 6} << QStringList{u"重量"_s}
                                        << QStringList{u"统计"_s, u"-----"_s, u"-----"_s};
    // The formula column's 1,500.0, 2,500.0 and 3,500.0 sum to 7500, written with two decimals and
    // no separators.
    QTest::newRow("formula column written with separators")
            << QList<int>{0, 5} << QStringList{u"千倍"_s}
            << QStringList{u"统计"_s, u"-----"_s, u"7500.00"_s};
}

void PreviewTableTest::statisticsRowSumsTheChosenColumns()
{
    QFETCH(QList<int>, printColumns);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, statistics);

    const FixtureList list = fixtures::shipmentList(3);
    PreviewJob job = jobFor(list);
    job.printColumns = printColumns;
    job.customColumns = {u"千倍"_s, u"[金额]*1000"_s};
    job.formulaThousands = true;
    job.totalsSpec = QStringList{Statistics} + titles;
    job.totalsDecimals = 2;
    Built built;
    built.build(job);
    QCOMPARE(built.row(7), statistics);
    // Unlike the merged totals row, the statistics row keeps one cell per column.
    QVERIFY(!built.table.mergedBlocks().contains(CellBlock{7, 1, 1, built.table.columnCount()}));
}

void PreviewTableTest::statisticsSumIsRoundedAsAPersonReadsIt()
{
    // 0.155 + 0.3 is 0.45499999999999996 in binary; a person adds 0.455 and rounds up.
    const FixtureList list = amountsList({u"0.155"_s, u"0.3"_s});
    PreviewJob job = jobFor(list);
    job.printColumns = {0, 1};
    job.totalsSpec = {Statistics, u"金额"_s};
    job.totalsDecimals = 2;
    Built built;
    built.build(job);
    QCOMPARE(built.row(6), (QStringList{u"统计"_s, u"0.46"_s}));
}

void PreviewTableTest::bodyFontsHeightsAndHeadingRows_data()
{
    QTest::addColumn<QString>("totals");
    QTest::newRow("no totals row") << Zero;
    QTest::newRow("total row") << Count;
    QTest::newRow("statistics row") << Statistics;
}

void PreviewTableTest::bodyFontsHeightsAndHeadingRows()
{
    QFETCH(QString, totals);
    const FixtureList list = fixtures::shipmentList(3);
    PreviewJob job = jobFor(list);
    // A body size of 29 shows that heights are cut down, not rounded.
    job.fontSize = 29;
    job.totalsSpec = {totals};
    Built built;
    built.build(job);
    const TableDataSource &table = built.table;

    // The three heading rows are the ones describePages expects at the top of every page.
    QCOMPARE(table.headerRows(), 3);
    QCOMPARE(table.rowHeight(3), 49); // 29 x 1.7 = 49.3
    for (int r = 4; r <= 6; ++r)
        QCOMPARE(table.rowHeight(r), 43); // 29 x 1.5 = 43.5
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(table.cellFormat(3, c).bold, true);
        QCOMPARE(table.cellFormat(3, c).alignment, int(Alignment::Centre));
        for (int r = 3; r <= 6; ++r)
            QCOMPARE(table.fontSizeAt(r, c), 29);
    }
    // Without totals there is no row 7 to check.
    if (totals == Zero) {
        QCOMPARE(table.rowCount(), 6);
        return;
    }
    // A totals or statistics row is as tall as the column-title row, centred, and not bold.
    QCOMPARE(table.rowHeight(7), 49);
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(table.fontSizeAt(7, c), 29);
        QCOMPARE(table.cellFormat(7, c).bold, false);
        QCOMPARE(table.cellFormat(7, c).alignment, int(Alignment::Centre));
    }
}

void PreviewTableTest::headerIsSpreadOverTheTableWidth()
{
    FixtureList list = fixtures::shipmentList(2);
    list.columns[0].width = 480; // 1200 units
    list.columns[1].width = 200; // 500: the table is 1700 wide, 100 bytes
    PreviewJob job = jobFor(list);
    job.printColumns = {0, 1};
    job.headerParts = {u"发货清单"_s, u"2024年"_s, u"第一联"_s}; // 20 bytes
    Built built;
    built.build(job);

    // The 80 bytes left over are split evenly between the two gaps, giving 40 blanks in each.
    QCOMPARE(built.table.cellText(2, 1),
             u"发货清单"_s + QString(40, u' ') + u"2024年"_s + QString(40, u' ') + u"第一联"_s);
    QVERIFY(built.isMergedRow(2));
    const CellFormat format = built.table.cellFormat(2, 1);
    QCOMPARE(format.alignment, int(Alignment::HeaderLine));
    QCOMPARE(format.fontSize, 30);
    QCOMPARE(format.bold, false);
    QVERIFY(built.messages.shown.empty());
    // Only what is spread by byte counts prints its blanks half an em wide; the title and the
    // data print as typed.
    QVERIFY(format.wideBlanks);
    QVERIFY(!built.table.cellFormat(1, 1).wideBlanks);
    QVERIFY(!built.table.cellFormat(4, 1).wideBlanks);
}

void PreviewTableTest::headerAndFooterTooLongAreAnnouncedAndCut()
{
    FixtureList list = fixtures::shipmentList(2);
    list.columns[0].width = 68; // 170 units: 10 bytes
    PreviewJob job = jobFor(list);
    job.printColumns = {0};
    job.headerParts = {u"网店"_s, u"发货清单"_s};
    job.footerParts = {u"第"_s, u"联ABCDEFG"_s};
    Built built;
    built.build(job);

    // 网店发货清单 is 12 bytes, so it is cut after 10 bytes, which is five characters.
    QCOMPARE(built.table.cellText(2, 1), u"网店发货清"_s);
    // The footer, 第 followed by 联ABCDEFG, is 11 bytes and so loses its last letter.
    QCOMPARE(built.table.cellText(built.table.rowCount(), 1), u"第联ABCDEF"_s);
    // The header and the footer each announce their cut once, header first.
    QCOMPARE(built.messages.shown.size(), std::size_t(2));
    QCOMPARE(built.messages.shown[0].text, u"页眉长度超过了列宽，页眉将会打印不完全！"_s);
    QCOMPARE(built.messages.shown[1].text, u"页脚长度超过了列宽，页脚将会打印不完全！"_s);
    for (const ShownMessage &message : built.messages.shown) {
        QCOMPARE(message.caption, u"提示"_s);
        QCOMPARE(message.flags, InformationOk);
    }
}

void PreviewTableTest::disabledHeaderLeavesRowTwoAsTheTemplateHasIt()
{
    const FixtureList list = fixtures::shipmentList(2);
    PreviewJob job = jobFor(list);
    // With the header turned off, row 2 is neither filled nor merged, even though header parts are
    // given.
    job.headerEnabled = false;
    job.headerParts = {u"发货清单"_s};
    Built built;
    built.build(job);
    QVERIFY(built.table.cellText(2, 1).isEmpty());
    for (const CellBlock &block : built.table.mergedBlocks())
        QVERIFY(block.firstRow != 2);

    // With the header on but no parts, row 2 is merged but left empty.
    job.headerEnabled = true;
    job.headerParts = {};
    built.build(job);
    QVERIFY(built.table.cellText(2, 1).isEmpty());
    QVERIFY(built.isMergedRow(2));
}

void PreviewTableTest::footerRowsSpanTheTableAndDrawOnlyTheirTopEdge()
{
    const FixtureList list = fixtures::shipmentList(25);
    PreviewJob job = jobFor(list);
    job.rowsPerPage = 10;
    job.lineStyle = 1;
    job.footerParts = {u"第一联"_s};
    Built built;
    built.build(job);
    const TableDataSource &table = built.table;

    // After data rows 10 and 20, and the final footer after data row 25.
    const QList<int> footers{14, 25, 31};
    QCOMPARE(table.rowCount(), 31);
    for (const int r : footers) {
        QCOMPARE(table.cellText(r, 1), u"第一联"_s);
        // Every footer except the last one ends its page.
        QCOMPARE(table.rowEndsPage(r), r != table.rowCount());
        QVERIFY(table.rowTrailsData(r));
        QVERIFY(built.isMergedRow(r));
        QCOMPARE(table.cellFormat(r, 1).alignment, int(Alignment::TopCentre));
        QVERIFY(table.cellFormat(r, 1).wideBlanks);
        QCOMPARE(table.fontSizeAt(r, 1), 30);
        for (int c = 1; c <= table.columnCount(); ++c) {
            const int lines = table.linesAround(r, c);
            // Footer rows draw no left, right or bottom lines, even under the full grid style.
            QCOMPARE(lines & (LineFlags::Left | LineFlags::Right | LineFlags::Bottom), 0);
        }
        // Column 2 lies inside the merged footer, and its top edge is still drawn.
        QCOMPARE(table.linesAround(r, 2) & LineFlags::Top, int(LineFlags::Top));
    }
    QCOMPARE(table.cellText(13, 1), list.rows[9][0]); // data row 10 before the first footer
    QCOMPARE(table.cellText(24, 1), list.rows[19][0]);
    QCOMPARE(table.cellText(30, 1), list.rows[24][0]);
}

namespace {

// Each page of the job's table as laid out, below its three heading rows: its data rows as
// "first-last" (counted from 1), then one letter for each other row: F a footer, T the totals
// row, R a remarks row. "1-10 F" is a page of data rows 1 to 10 closed by a footer.
QStringList describePages(Built &built, const QString &footer)
{
    const TableDataSource &table = built.table;
    // Numbers each data row in order. Rows that trail data, meaning footers, totals and remarks,
    // keep 0.
    std::vector<int> dataIndex(std::size_t(table.rowCount()) + 1, 0);
    for (int r = 4, seen = 0; r <= table.rowCount(); ++r) {
        if (!table.rowTrailsData(r))
            dataIndex[std::size_t(r)] = ++seen;
    }
    // Any row that is neither the footer nor the totals row counts as a remarks row, including the
    // blank row before the remarks.
    auto letter = [&](int r) {
        const QString text = table.cellText(r, 1);
        if (!footer.isEmpty() && text == footer)
            return u"F"_s;
        return text.startsWith(u" 合计共"_s) ? u"T"_s : u"R"_s;
    };

    QStringList pages;
    // Works from the view's page plan, so it describes the layout after pagination rather than the
    // table's row order.
    for (const PlannedPage &page : built.view.pagePlan()->pages) {
        QStringList parts;
        int first = 0;
        int last = 0;
        for (std::size_t i = 0; i < page.rows.size(); ++i) {
            const int r = page.rows[i].row;
            // Each page must begin with heading rows 1 to 3. Otherwise the whole description
            // becomes a single failure marker.
            if (i < 3) {
                if (r != int(i) + 1)
                    return {u"heading rows missing"_s};
                continue;
            }
            if (const int d = dataIndex[std::size_t(r)]) {
                first = first ? first : d;
                last = d;
                continue;
            }
            // A row that is not data closes the run of data rows before it.
            if (first)
                parts.append(u"%1-%2"_s.arg(first).arg(last));
            first = 0;
            parts.append(letter(r));
        }
        if (first)
            parts.append(u"%1-%2"_s.arg(first).arg(last));
        pages.append(parts.join(u' '));
    }
    return pages;
}

} // namespace

void PreviewTableTest::fixedRowsPerPageCountOnlyDataRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("rowsPerPage");
    QTest::addColumn<bool>("totals");
    QTest::addColumn<bool>("footer");
    QTest::addColumn<bool>("remarks");
    QTest::addColumn<QStringList>("pages");

    QTest::newRow("20 by 10") << 20 << 10 << false << true << false
                              << QStringList{u"1-10 F"_s, u"11-20 F"_s};
    QTest::newRow("30 by 10") << 30 << 10 << false << true << false
                              << QStringList{u"1-10 F"_s, u"11-20 F"_s, u"21-30 F"_s};
    QTest::newRow("10 by 5") << 10 << 5 << false << true << false
                             << QStringList{u"1-5 F"_s, u"6-10 F"_s};
    QTest::newRow("3 by 1") << 3 << 1 << false << true << false
                            << QStringList{u"1-1 F"_s, u"2-2 F"_s, u"3-3 F"_s};
    QTest::newRow("25 by 10") << 25 << 10 << false << true << false
                              << QStringList{u"1-10 F"_s, u"11-20 F"_s, u"21-25 F"_s};
    // The remarks add three rows after the last footer: the blank row and the two rows of the
    // remarks block.
    QTest::newRow("29 by 10, remarks")
            << 29 << 10 << false << true << true
            << QStringList{u"1-10 F"_s, u"11-20 F"_s, u"21-29 F R R R"_s};
    // The totals row goes before the last footer and does not count toward the ten data rows.
    QTest::newRow("20 by 10, totals row") << 20 << 10 << true << true << false
                                          << QStringList{u"1-10 F"_s, u"11-20 T F"_s};
    QTest::newRow("20 by 10, totals row and remarks")
            << 20 << 10 << true << true << true
            << QStringList{u"1-10 F"_s, u"11-20 T F R R R"_s};
    QTest::newRow("20 by 10, totals row, no footer")
            << 20 << 10 << true << false << false << QStringList{u"1-10"_s, u"11-20 T"_s};
    QTest::newRow("20 by 10, remarks, no footer")
            << 20 << 10 << false << false << true << QStringList{u"1-10"_s, u"11-20 R R R"_s};
}

void PreviewTableTest::fixedRowsPerPageCountOnlyDataRows()
{
    QFETCH(int, rows);
    QFETCH(int, rowsPerPage);
    QFETCH(bool, totals);
    QFETCH(bool, footer);
    QFETCH(bool, remarks);
    QFETCH(QStringList, pages);

    const FixtureList list = fixtures::shipmentList(rows);
    PreviewJob job = jobFor(list);
    job.rowsPerPage = rowsPerPage;
    job.totalsSpec = {totals ? Count : Zero};
    if (footer)
        job.footerParts = {u"第一联"_s};
    if (remarks)
        job.remarks = u"备注：易碎品"_s;
    Built built;
    QCOMPARE(built.build(job), TableBuild::Built);
    QCOMPARE(describePages(built, footer ? u"第一联"_s : QString()), pages);
}

void PreviewTableTest::automaticPagesFillUpAndEndWithTheirFooter_data()
{
    QTest::addColumn<int>("titlePoints");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("shrunk");

    // Builds 24 combinations of title size, orientation and body size, each filling its pages by
    // height.
    for (const int points : {16, 26, 36, 72}) {
        for (const int orientation : {0, 1}) {
            for (const int size : {20, 30, 60}) {
                QTest::addRow("title %dpt, %s, body %d", points,
                              orientation ? "landscape" : "portrait", size)
                        << points << orientation << size << false;
            }
        }
    }
    // Wider than the paper: shrunk to its width, which makes the page longer in table units.
    QTest::newRow("shrunk to the paper width") << 26 << 0 << 30 << true;
}

void PreviewTableTest::automaticPagesFillUpAndEndWithTheirFooter()
{
    QFETCH(int, titlePoints);
    QFETCH(int, orientation);
    QFETCH(int, fontSize);
    QFETCH(bool, shrunk);

    const FixtureList list = fixtures::shipmentList(200);
    PreviewJob job = jobFor(list);
    // The fourth title-font field is points times 3.3, just as 59.4 is for 18 points.
    job.titleFont[3] = QString::number(titlePoints * 3.3);
    job.orientation = orientation;
    job.fontSize = fontSize;
    job.totalsSpec = {Count};
    job.remarks = u"备注"_s;
    job.footerParts = {u"第一联"_s};
    // Nine columns are too wide for A4 portrait, so the shrink question is asked and answered with
    // the OK queued below.
    if (shrunk)
        job.printColumns = {0, 1, 2, 3, 4, 5, 6, 0, 1};
    Built built;
    // The OK answer waits for a shrink question and goes unused when none is asked.
    built.messages.answers.push_back(MessageAnswer::Ok);
    QCOMPARE(built.build(job), TableBuild::Built);
    QCOMPARE(built.questionsBefore, shrunk ? 1 : 0);

    const QStringList pages = describePages(built, u"第一联"_s);
    const std::shared_ptr<const PagePlan> plan = built.view.pagePlan();
    QVERIFY(pages.size() > 2);
    int dataRowsPrinted = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const QStringList parts = pages[p].split(u' ');
        // Every page holds data rows and ends with a footer right after them; only the last
        // has the totals row and the remarks, after its data rows.
        QVERIFY2(parts.size() >= 2 && parts[0].contains(u'-'), qPrintable(pages[p]));
        const QStringList expectedTail = p + 1 < pages.size()
                ? QStringList{u"F"_s}
                : QStringList{u"T"_s, u"F"_s, u"R"_s, u"R"_s, u"R"_s};
        QCOMPARE(parts.mid(1), expectedTail);
        // parts[0] holds the first and last data rows of the page. Each page must start right
        // after the last row of the one before.
        const int first = parts[0].section(u'-', 0, 0).toInt();
        const int last = parts[0].section(u'-', 1, 1).toInt();
        QCOMPARE(first, dataRowsPrinted + 1);
        dataRowsPrinted = last;
        // A page closed early would waste paper: one more data row would not have fit. The
        // page before a last page of one data row gave that row up to go with the totals.
        const bool gaveUpItsLastRow = p + 2 == pages.size()
                && pages.back().section(u' ', 0, 0).section(u'-', 0, 0)
                        == pages.back().section(u' ', 0, 0).section(u'-', 1, 1);
        if (p + 1 < pages.size() && !gaveUpItsLastRow) {
            const PlannedPage &page = plan->pages[std::size_t(p)];
            // The bottom of the page's last row, measured in table units from the top of the page
            // body.
            const int used = page.rows.back().y + page.rows.back().height;
            // One more data row must overflow the page body; otherwise the page ended too soon.
            QVERIFY2(used + built.table.rowHeight(PreviewRows::FirstData) > plan->pageBodyHeight,
                     qPrintable(pages[p]));
        }
    }
    QCOMPARE(dataRowsPrinted, 200);
}

void PreviewTableTest::noFooterPartsNoFooterRows()
{
    const FixtureList list = fixtures::shipmentList(25);
    PreviewJob job = jobFor(list);
    job.rowsPerPage = 10;
    job.totalsSpec = {Count};
    Built built;
    built.build(job);
    // No footer parts means no footer rows: only the heading rows, the data rows and the totals
    // row.
    QCOMPARE(built.table.rowCount(), 3 + 25 + 1);
    for (int r = 1; r <= built.table.rowCount(); ++r)
        QVERIFY(!built.table.rowEndsPage(r));
    // The job's rows per page reaches the page setup unchanged.
    QCOMPARE(built.table.pageSetup().rowsPerPage, 10);
}

void PreviewTableTest::titleRowTakesTheTitleFont()
{
    const FixtureList list = fixtures::shipmentList(2);
    PreviewJob job = jobFor(list);
    job.title = u"五月发货记录"_s;
    job.titleFont = {u"黑体"_s, u"255"_s, u"1"_s, u"29.7"_s}; // 9 points, bold, red
    Built built;
    built.build(job);

    QCOMPARE(built.table.cellText(1, 1), u"五月发货记录"_s);
    QVERIFY(built.isMergedRow(1));
    QCOMPARE(built.table.rowHeight(1), 87);
    for (int c = 1; c <= 3; ++c) {
        const CellFormat format = built.table.cellFormat(1, c);
        QCOMPARE(format.face, u"黑体"_s);
        QCOMPARE(format.textColour, 255);
        // The cell font size is 29, the whole part of the field 29.7.
        QCOMPARE(format.fontSize, 29);
        QCOMPARE(format.bold, true);
        QCOMPARE(format.alignment, int(Alignment::Centre));
    }

    // Setting the third field to 0 turns bold off when the table is rebuilt.
    job.titleFont[2] = u"0"_s;
    built.build(job);
    QCOMPARE(built.table.cellFormat(1, 2).bold, false);
}

void PreviewTableTest::remarksBlockBelowTheTable()
{
    const FixtureList list = fixtures::shipmentList(2);
    PreviewJob job = jobFor(list);
    job.footerParts = {u"第一联"_s};
    job.remarks = u"请核对快递单号"_s;
    Built built;
    built.build(job);
    const TableDataSource &table = built.table;

    // 3 heading rows, 2 data rows, the final footer (6), a blank row, the remarks.
    QCOMPARE(table.rowCount(), 9);
    QCOMPARE(table.cellText(6, 1), u"第一联"_s);
    // The blank row between the footer and the remarks has three empty cells.
    QCOMPARE(built.row(7), QStringList(3));
    QCOMPARE(table.cellText(8, 1), u"请核对快递单号"_s);
    // The remarks cell is merged from row 8, column 1.
    QVERIFY(table.mergedBlocks().contains(CellBlock{8, 1, 2, 2}));
    QCOMPARE(table.rowHeight(9), 150);
    QCOMPARE(table.fontSizeAt(8, 1), 30);
    QCOMPARE(table.cellFormat(8, 1).alignment, int(Alignment::TopCentre));
}

void PreviewTableTest::lineStyles_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<int>>("lines");

    // Lines around the cells (3, 2) column title, (4, 2) first data row, (6, 2) a middle
    // data row, (9, 2) the total row, (6, 1) the left and (6, 3) the right column.
    constexpr int L = LineFlags::Left, T = LineFlags::Top, R = LineFlags::Right,
                  B = LineFlags::Bottom;
    QTest::newRow("0 none") << 0 << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("1 full grid") << 1 << QList<int>(6, L | T | R | B);
    // Style 2 draws the outer frame and the rule under the column titles. The title row gets top
    // and bottom lines, the first data row a top line, the totals row a bottom line, and the edge
    // columns their outer sides.
    QTest::newRow("2 frame and title rule") << 2 << QList<int>{T | B, T, 0, B, L, R};
    QTest::newRow("3 row rules") << 3
                                 << QList<int>{T | B, T | B, T | B, T | B, L | T | B, T | R | B};
    // Style 4 draws sides on every cell, plus the outer top and bottom edges.
    QTest::newRow("4 column rules")
            << 4 << QList<int>{L | T | R, L | R, L | R, L | R | B, L | R, L | R};
}

void PreviewTableTest::lineStyles()
{
    QFETCH(int, style);
    QFETCH(QList<int>, lines);
    const FixtureList list = fixtures::shipmentList(5);
    PreviewJob job = jobFor(list);
    job.lineStyle = style;
    job.totalsSpec = {Count};
    Built built;
    built.build(job);
    const TableDataSource &table = built.table;

    const QList<QPoint> cells{{3, 2}, {4, 2}, {6, 2}, {9, 2}, {6, 1}, {6, 3}};
    for (int k = 0; k < cells.size(); ++k)
        QCOMPARE(table.linesAround(cells[k].x(), cells[k].y()), lines[k]);
    // The title row never gets lines, and the header row may only have a bottom edge.
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(table.linesAround(1, c), 0);
        QCOMPARE(table.linesAround(2, c) & ~LineFlags::Bottom, 0);
    }
}

void PreviewTableTest::colourSchemes_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QList<QList<int>>>("colours"); // rows 3 to 8, columns 1 to 3

    constexpr int N = Colours::None, T = 13557726, O = 14610415, E = 16777215;
    // Scheme 0 colours nothing, the statistics row included.
    QTest::newRow("0 none, with statistics")
            << 0 << Statistics << QList<QList<int>>(6, QList<int>(3, N));
    // Scheme 1 gives the column-title and totals rows the second scheme value, and every data row
    // the third.
    QTest::newRow("1 built in") << 1 << Count << QList<QList<int>>{{T, T, T}, {O, O, O}, {O, O, O},
                                                                   {O, O, O}, {O, O, O}, {T, T, T}};
    // Scheme 2 alternates the third and fourth values by data row, starting with the third.
    QTest::newRow("2 by rows") << 2 << Count << QList<QList<int>>{{T, T, T}, {O, O, O}, {E, E, E},
                                                                  {O, O, O}, {E, E, E}, {T, T, T}};
    // Scheme 3 alternates by column, so the middle column takes the fourth value. With no totals
    // row, row 8 is the final footer and is skipped.
    QTest::newRow("3 by columns") << 3 << Zero
                                  << QList<QList<int>>{{T, T, T}, {O, E, O}, {O, E, O},
                                                       {O, E, O}, {O, E, O}, {N, N, N}};
}

void PreviewTableTest::colourSchemes()
{
    QFETCH(int, scheme);
    QFETCH(QString, totals);
    QFETCH(QList<QList<int>>, colours);
    const FixtureList list = fixtures::shipmentList(4);
    PreviewJob job = jobFor(list);
    job.colourScheme = {scheme, 13557726, 14610415, 16777215};
    job.totalsSpec = {totals, u"金额"_s};
    job.footerParts = {u"第一联"_s};
    job.remarks = u"备注"_s;
    Built built;
    built.build(job);
    const TableDataSource &table = built.table;

    for (int c = 1; c <= 3; ++c) {
        for (int r = 3; r <= 8; ++r) {
            if (r == 8 && totals == Zero)
                continue; // the final footer
            QCOMPARE(table.cellFormat(r, c).backColour, colours[r - 3][c - 1]);
        }
        // Title, header, the final footer and the remarks never get a colour.
        for (int r : {1, 2, table.rowCount() - 3, table.rowCount() - 2, table.rowCount() - 1,
                      table.rowCount()})
            QCOMPARE(table.cellFormat(r, c).backColour, int(Colours::None));
    }
}

void PreviewTableTest::footerBetweenColouredRowsStaysUncoloured()
{
    const FixtureList list = fixtures::shipmentList(4);
    PreviewJob job = jobFor(list);
    // Row alternation counts data rows only. Data row 3, after the footer, takes 255 again as data
    // row 1 did.
    job.colourScheme = {2, 13557726, 255, 65280};
    job.rowsPerPage = 2;
    job.footerParts = {u"第一联"_s};
    Built built;
    built.build(job);
    // Data rows 1, 2, a footer, data rows 3, 4, the final footer.
    const QList<int> expected{255, 65280, Colours::None, 255, 65280, Colours::None};
    for (int r = 4; r <= 9; ++r)
        QCOMPARE(built.table.cellFormat(r, 2).backColour, expected[r - 4]);
    QCOMPARE(built.table.cellText(6, 1), u"第一联"_s);
}

void PreviewTableTest::pageSetupOfATableThatFits_data()
{
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<int>("leftMargin");

    // A4 portrait: 2100 wide, 1900 between the template's margins.
    QTest::newRow("centred") << 600 << true << 300; // W 1500
    // Not centred, the left margin is 180, the same as the top and bottom margins.
    QTest::newRow("not centred") << 600 << false << 180;
    // A 1900-wide table leaves nothing to centre, so the left margin is 100.
    QTest::newRow("as wide as the paper allows") << 760 << true << 100; // W 1900
}

void PreviewTableTest::pageSetupOfATableThatFits()
{
    QFETCH(int, listWidth);
    QFETCH(bool, centred);
    QFETCH(int, leftMargin);
    FixtureList list = fixtures::shipmentList(2);
    list.columns[0].width = listWidth;
    PreviewJob job = jobFor(list);
    job.printColumns = {0};
    job.centred = centred;
    job.rowsPerPage = 20;
    job.pageNumberPosition = 6;
    Built built;
    QCOMPARE(built.build(job), TableBuild::Built);

    // List widths are in pixels, at 2.5 table units each: 600 becomes 1500.
    QCOMPARE(tableWidth(built.table), listWidth * 5 / 2);
    const PageSetup setup = built.table.pageSetup();
    QCOMPARE(setup.leftMargin, leftMargin);
    QCOMPARE(setup.rightMargin, 100);
    QCOMPARE(setup.topMargin, 180);
    QCOMPARE(setup.bottomMargin, 180);
    QCOMPARE(setup.paperCode, 2);
    QCOMPARE(setup.orientation, 0);
    // A table that fits keeps scale 100, and no question is asked.
    QCOMPARE(setup.scale, 100);
    QCOMPARE(setup.rowsPerPage, 20);
    QCOMPARE(setup.pageNumberPosition, 6);
    QVERIFY(built.messages.shown.empty());
    QCOMPARE(built.questionsBefore, 0);
}

void PreviewTableTest::tableWiderThanThePaperAsksToShrink_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<TableBuild>("result");
    QTest::newRow("OK prints shrunk") << MessageAnswer::Ok << TableBuild::Built;
    QTest::newRow("Cancel goes back") << MessageAnswer::Cancel << TableBuild::Cancelled;
}

void PreviewTableTest::tableWiderThanThePaperAsksToShrink()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(TableBuild, result);
    // 757, 1 and 3 pixels are 1892, 2 and 7 units: 1901, one more than A4 portrait holds.
    FixtureList list = fixtures::shipmentList(2);
    list.columns[0].width = 757;
    list.columns[1].width = 1;
    list.columns[2].width = 3;
    PreviewJob job = jobFor(list);
    job.centred = true;
    job.rowsPerPage = 20;
    job.pageNumberPosition = 0;
    Built built;
    built.messages.answers.push_back(answer);
    QCOMPARE(built.build(job), result);
    QCOMPARE(tableWidth(built.table), 1901);

    QCOMPARE(built.messages.shown.size(), std::size_t(1));
    QCOMPARE(built.messages.shown[0].text,
             u"列宽超过了设定纸张的宽度，确定将进行缩放打印，取消重新设置合适的纸张！"_s);
    QCOMPARE(built.messages.shown[0].caption, u"询问"_s);
    QCOMPARE(built.messages.shown[0].flags, QuestionOkCancel);
    QCOMPARE(built.questionsBefore, 1);
    if (result == TableBuild::Cancelled)
        return;
    // Shrunk to the paper's width; the margins, rows per page and page-number position stay
    // the template's.
    const PageSetup setup = built.table.pageSetup();
    // Shrinking sets scale to -1 instead of 100.
    QCOMPARE(setup.scale, -1);
    QCOMPARE(setup.paperCode, 2);
    QCOMPARE(setup.leftMargin, 100);
    QCOMPARE(setup.topMargin, 150);
    // Rows per page is 0 and the page-number position is 5, not the job's 20 and 0.
    QCOMPARE(setup.rowsPerPage, 0);
    QCOMPARE(setup.pageNumberPosition, 5);
}

QTEST_MAIN(PreviewTableTest)
#include "tst_preview_table.moc"
