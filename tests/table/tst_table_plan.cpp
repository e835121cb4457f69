#include "TableFixtures.h"

#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/layout/PagePlan.h"

#include <QTest>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;
using tablefixtures::blankTable;

namespace {

// A paper no paper code names, to see where the printer's default is taken.
const PaperSize Letter{2159, 2794};

// A4 portrait with margins 100 / 150 / 100 / 150: 1900 wide and 2670 high inside them.
PagePlan planOf(const TableDataSource &table)
{
    return buildPagePlan(table, Letter);
}

void setPage(TableDataSource &table, int rowsPerPage, int scale = Scales::Normal)
{
    PageSetup setup = table.pageSetup();
    setup.rowsPerPage = rowsPerPage;
    setup.scale = scale;
    table.setPageSetup(setup);
}

QList<int> rowsOf(const PlannedPage &page)
{
    QList<int> rows;
    for (const PlacedRow &row : page.rows)
        rows << row.row;
    return rows;
}

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int i = first; i <= last; ++i)
        numbers << i;
    return numbers;
}

using LineList = QList<std::tuple<int, int, int, int>>;

// Lines in a fixed order, so two lists compare as sets.
LineList sorted(const std::vector<PlanLine> &lines)
{
    LineList list;
    for (const PlanLine &line : lines)
        list << std::tuple{line.x1, line.y1, line.x2, line.y2};
    std::sort(list.begin(), list.end());
    return list;
}

const PlacedCell *cellAt(const PlannedPage &page, int row, int column)
{
    for (const PlacedCell &cell : page.cells)
        if (cell.row == row && cell.column == column)
            return &cell;
    return nullptr;
}

bool hasHorizontalLineAt(const PlannedPage &page, int y, int x1, int x2)
{
    return std::any_of(page.lines.begin(), page.lines.end(), [&](const PlanLine &line) {
        return line.y1 == y && line.y2 == y && line.x1 <= x1 && line.x2 >= x2;
    });
}

} // namespace

Q_DECLARE_METATYPE(PaperSize)

class TablePlanTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsPerPageWithRepeatedHeadings()
    {
        // Three heading rows (100 + 60 + 50 = 210), then 25 rows of 45.
        std::vector<int> heights{100, 60, 50};
        heights.resize(28, 45);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(heights, {400, 400})));
        table.setHeaderRows(3);
        setPage(table, 10);

        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), 3);
        QCOMPARE(plan.headingRows, 3);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1, 2, 3}) + range(4, 13));
        QCOMPARE(rowsOf(plan.pages[1]), QList<int>({1, 2, 3}) + range(14, 23));
        QCOMPARE(rowsOf(plan.pages[2]), QList<int>({1, 2, 3}) + range(24, 28));
        for (const PlannedPage &page : plan.pages) {
            QCOMPARE(page.rows[0], (PlacedRow{1, 0, 100}));
            QCOMPARE(page.rows[2], (PlacedRow{3, 160, 50}));
            QCOMPARE(page.rows[3].y, 210);
            QCOMPARE(page.rows.back().y, 210 + 45 * int(page.rows.size() - 4));
        }
        // Every cell of every row, where the columns put it.
        QCOMPARE(int(plan.pages[1].cells.size()), 13 * 2);
        const PlacedCell *cell = cellAt(plan.pages[1], 15, 2);
        QVERIFY(cell);
        QCOMPARE(cell->rect, (PlanRect{400, 210 + 45, 400, 45}));
    }

    void automaticRowsFillThePage()
    {
        std::vector<int> heights{100, 60, 50};
        heights.resize(203, 45);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(heights, {400, 400})));
        table.setHeaderRows(3);

        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageBodyHeight, 2970 - 150 - 150);
        // (2670 - 210) / 45 = 54.7: 54 rows a page, 200 rows on four pages.
        QCOMPARE(plan.pageCount(), 4);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1, 2, 3}) + range(4, 57));
        QCOMPARE(rowsOf(plan.pages[3]), QList<int>({1, 2, 3}) + range(166, 203));
        for (const PlannedPage &page : plan.pages)
            QVERIFY(page.rows.back().y + page.rows.back().height <= plan.pageBodyHeight);
    }

    void scaledPlans_data()
    {
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("bodyHeight");
        QTest::addColumn<int>("rowsOnFirstPage");
        // 7 columns of 500 = 3500 on 1900: shrunk by 1900 / 3500; 2670 * 3500 / 1900 = 4918.
        QTest::newRow("shrunk to the paper width") << 500 << -1 << 1900 << 3500 << 4918 << 109;
        QTest::newRow("narrow enough already") << 200 << -1 << 1 << 1 << 2670 << 59;
        QTest::newRow("too wide at 100 percent") << 500 << 100 << 1 << 1 << 2670 << 59;
        QTest::newRow("half size") << 200 << 50 << 50 << 100 << 5340 << 118;
    }

    void scaledPlans()
    {
        QFETCH(int, columnWidth);
        QFETCH(int, scale);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, bodyHeight);
        QFETCH(int, rowsOnFirstPage);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(300, 7, 45, columnWidth)));
        setPage(table, 0, scale);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.tableWidth, 7 * columnWidth);
        QCOMPARE(plan.scaleNumerator, numerator);
        QCOMPARE(plan.scaleDenominator, denominator);
        QCOMPARE(plan.pageBodyHeight, bodyHeight);
        QCOMPARE(int(plan.pages[0].rows.size()), rowsOnFirstPage);
    }

    void footerRowsCloseThePagesOfAFixedRowCount()
    {
        // 25 shipments, a footer after every 10: footers after data rows 10 and 20 and after
        // the table, each at the foot of the page whose rows it follows.
        GridDataSource table;
        tablefixtures::fillFootedShipmentList(table, 25, 10);
        QCOMPARE(table.rowCount(), 3 + 25 + 3);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), 3);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1, 2, 3}) + range(4, 14));
        QCOMPARE(rowsOf(plan.pages[1]), QList<int>({1, 2, 3}) + range(15, 25));
        QCOMPARE(rowsOf(plan.pages[2]), QList<int>({1, 2, 3}) + range(26, 31));
        for (int footer : {14, 25, 31})
            QCOMPARE(table.cellText(footer, 1), u"制表人：王芳"_s);
        QVERIFY(table.rowEndsPage(14) && table.rowEndsPage(25) && !table.rowEndsPage(31));
        QCOMPARE(table.cellText(13, 4), u"SF1001010"_s); // data row 10 ends page 1
        QCOMPARE(table.cellText(24, 4), u"SF1001020"_s);
        QCOMPARE(table.cellText(30, 4), u"SF1001025"_s);
    }

    void footerRowsCloseThePagesOfAutomaticPaging()
    {
        // The fixture reckons L from the table as loaded: 2970 - 150 - 150 - 3 * 35 - 60
        // - 1.7 * 30 = 2454 for the data rows, 2454 / 45 = 54, minus 4: L = 50, so a footer
        // follows every 49 data rows. The page the table is printed on (margins 180, a title
        // row of 180) holds them.
        GridDataSource table;
        tablefixtures::fillFootedShipmentList(table, 120, 0);
        QCOMPARE(table.rowCount(), 3 + 120 + 3);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), 3);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1, 2, 3}) + range(4, 53));
        QCOMPARE(rowsOf(plan.pages[1]), QList<int>({1, 2, 3}) + range(54, 103));
        QCOMPARE(rowsOf(plan.pages[2]), QList<int>({1, 2, 3}) + range(104, 126));
        QCOMPARE(table.cellText(52, 4), u"SF1001049"_s);
        QCOMPARE(table.cellText(102, 4), u"SF1001098"_s);
        for (const PlannedPage &page : plan.pages) {
            QCOMPARE(table.cellText(page.rows.back().row, 1), u"制表人：王芳"_s);
            QVERIFY(page.rows.back().y + page.rows.back().height <= plan.pageBodyHeight);
        }
        // Without the marks the same rows fill the pages by height, and the footers drift up.
        for (int r = 1; r <= table.rowCount(); ++r)
            table.setRowEndsPage(r, false);
        QVERIFY(rowsOf(planOf(table).pages[0]).last() != 53);
    }

    void aRowThatEndsItsPageClosesIt_data()
    {
        QTest::addColumn<int>("rowsPerPage");
        QTest::addColumn<QList<int>>("pageBreaksBefore");
        // Rows 1 .. 3 head every page; 20 rows of 100 follow (24 fit a page); rows 8 and 15
        // end their pages.
        QTest::newRow("automatic") << 0 << QList<int>{9, 16};
        QTest::newRow("negative is automatic") << -4 << QList<int>{9, 16};
        // Rows per page counts the rows that do not end a page: 4, 4, 4 of 8 ..., 15.
        QTest::newRow("four a page, the marked row as fifth") << 4 << QList<int>{9, 13, 16, 20};
        QTest::newRow("five a page") << 5 << QList<int>{9, 14, 16, 21};
    }

    void aRowThatEndsItsPageClosesIt()
    {
        QFETCH(int, rowsPerPage);
        QFETCH(QList<int>, pageBreaksBefore);
        std::vector<int> heights{100, 60, 50};
        heights.resize(23, 100);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(heights, {400})));
        table.setHeaderRows(3);
        table.setRowEndsPage(8, true);
        table.setRowEndsPage(15, true);
        setPage(table, rowsPerPage);
        const PagePlan plan = planOf(table);
        QList<int> breaks;
        for (std::size_t p = 1; p < plan.pages.size(); ++p)
            breaks << plan.pages[p].rows[3].row;
        QCOMPARE(breaks, pageBreaksBefore);
    }

    void trailingRowsDoNotCountAgainstRowsPerPage_data()
    {
        QTest::addColumn<int>("rowsPerPage");
        QTest::addColumn<QList<QList<int>>>("pages");
        // Rows 1 .. 3 head every page; 20 data rows of 45, a totals row, a footer and a
        // remarks block of two merged rows trail them.
        QTest::newRow("10 a page") << 10 << QList<QList<int>>{range(4, 13), range(14, 27)};
        QTest::newRow("20 a page") << 20 << QList<QList<int>>{range(4, 27)};
        QTest::newRow("as many as fit") << 0 << QList<QList<int>>{range(4, 27)};
    }

    void trailingRowsDoNotCountAgainstRowsPerPage()
    {
        QFETCH(int, rowsPerPage);
        QFETCH(QList<QList<int>>, pages);
        std::vector<int> heights{100, 60, 50};
        heights.resize(27, 45);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(heights, {400, 400})));
        table.setHeaderRows(3);
        table.mergeCells({26, 1, 2, 1});
        for (int r = 24; r <= 27; ++r)
            table.setRowTrailsData(r, true);
        setPage(table, rowsPerPage);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), int(pages.size()));
        for (int p = 0; p < plan.pageCount(); ++p)
            QCOMPARE(rowsOf(plan.pages[std::size_t(p)]), QList<int>({1, 2, 3}) + pages[p]);
    }

    void trailingRowsTakeTheirDataRowAlongRatherThanOpenAPage_data()
    {
        QTest::addColumn<int>("trailingRows");
        QTest::addColumn<int>("trailingHeight");
        QTest::addColumn<QList<QList<int>>>("pages");
        // Rows 1 .. 3 head every page (210 high); 54 rows of 45 fill the 2670 of a page: rows 4
        // to 57. What trails them does not fit below and takes the last data row along.
        QTest::newRow("a footer") << 1 << 45 << QList<QList<int>>{range(4, 56), range(57, 58)};
        QTest::newRow("a totals row, a footer and remarks")
                << 4 << 45 << QList<QList<int>>{range(4, 56), range(57, 61)};
        // Together with their data row they would not fit a page either: the trailing rows go
        // on alone, as any row that does not fit.
        QTest::newRow("taller than a page")
                << 1 << 2500 << QList<QList<int>>{range(4, 57), range(58, 58)};
    }

    void trailingRowsTakeTheirDataRowAlongRatherThanOpenAPage()
    {
        QFETCH(int, trailingRows);
        QFETCH(int, trailingHeight);
        QFETCH(QList<QList<int>>, pages);
        std::vector<int> heights{100, 60, 50};
        heights.resize(57, 45);
        heights.resize(57 + std::size_t(trailingRows), trailingHeight);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(heights, {400, 400})));
        table.setHeaderRows(3);
        for (int r = 58; r <= table.rowCount(); ++r)
            table.setRowTrailsData(r, true);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), int(pages.size()));
        for (int p = 0; p < plan.pageCount(); ++p)
            QCOMPARE(rowsOf(plan.pages[std::size_t(p)]), QList<int>({1, 2, 3}) + pages[p]);
    }

    void aMergedBlockMovesToTheNextPageWhole()
    {
        // The remarks under a footed list: a spacer, the remarks row and a row of 150, the
        // last two merged over all columns but the last.
        GridDataSource table;
        tablefixtures::fillFootedShipmentList(table, 40, 0, u"请核对发货单号"_s);
        const int last = table.rowCount();
        QCOMPARE(last, 3 + 40 + 1 + 3);
        QCOMPARE(table.mergedBlocks().last(), (CellBlock{last - 1, 1, 2, 4}));
        QCOMPARE(rowsOf(planOf(table).pages[0]).last(), last);

        // The final footer ends at 180 + 60 + 51 + 40 * 45 + 60 = 2151 of 2610: with a spacer
        // of 300 the remarks row still fits on the page, the row of 150 under it does not. The
        // block goes on whole, and with it the rows it trails, from the last data row on: no
        // page holds remarks alone.
        table.setRowHeight(last - 2, 1, 300);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageBodyHeight, 2610);
        QCOMPARE(plan.pageCount(), 2);
        QCOMPARE(rowsOf(plan.pages[0]).last(), last - 5);
        QCOMPARE(rowsOf(plan.pages[1]), QList<int>({1, 2, 3}) + range(last - 4, last));
        const PlacedCell *remarks = cellAt(plan.pages[1], last - 1, 1);
        QVERIFY(remarks);
        QCOMPARE(remarks->rect, (PlanRect{0, 291 + 45 + 60 + 300, 330 + 200 + 220 + 280, 60 + 150}));
        QCOMPARE(remarks->text, u"请核对发货单号"_s);
        for (const PlacedCell &cell : plan.pages[0].cells)
            QVERIFY(cell.row < last - 1);
    }

    void aMergedBlockIsNotCutByRowsPerPage()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(10, 2, 50, 100)));
        table.mergeCells({4, 1, 3, 2}); // rows 4 .. 6
        setPage(table, 5);
        const PagePlan plan = planOf(table);
        QCOMPARE(rowsOf(plan.pages[0]), range(1, 3));
        QCOMPARE(rowsOf(plan.pages[1]), range(4, 8));
        QCOMPARE(rowsOf(plan.pages[2]), range(9, 10));
    }

    void aBlockTallerThanAPageRunsOnWithItsTextOnce()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(10, 3, 50, 100)));
        table.addLines({1, 1, 10, 3}, LineFlags::All);
        table.mergeCells({4, 1, 4, 2}); // rows 4 .. 7, columns 1 .. 2
        // Only the block's outer lines are left, so a line at the page break can only come
        // from them.
        table.removeLines({4, 1, 4, 2}, LineFlags::BetweenRows | LineFlags::BetweenColumns);
        table.setCellText(4, 1, u"合并"_s);
        table.setCellText(5, 1, u"被遮住"_s);
        table.setBackColour({4, 1, 1, 1}, 0xDEDFCE);
        setPage(table, 3); // four rows never fit three a page

        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), 4);
        QCOMPARE(rowsOf(plan.pages[1]), range(4, 6));
        QCOMPARE(rowsOf(plan.pages[2]), range(7, 9));
        const PlacedCell *first = cellAt(plan.pages[1], 4, 1);
        QVERIFY(first);
        QCOMPARE(first->rect, (PlanRect{0, 0, 200, 150})); // rows 4 .. 6
        QCOMPARE(first->text, u"合并"_s);
        const PlacedCell *rest = cellAt(plan.pages[2], 4, 1);
        QVERIFY(rest);
        QCOMPARE(rest->rect, (PlanRect{0, 0, 200, 50})); // row 7: frame and background only
        QVERIFY(rest->text.isEmpty());
        QCOMPARE(plan.formats[std::size_t(rest->format)].backColour, 0xDEDFCE);
        // The covered cells are not placed on their own.
        for (const PlannedPage &page : plan.pages)
            for (const PlacedCell &cell : page.cells)
                QVERIFY(!(cell.row >= 5 && cell.row <= 7 && cell.column <= 2));
        QCOMPARE(int(plan.pages[1].cells.size()), 1 + 3);

        // No line crosses the block; the column beside it keeps its lines. At the break the
        // block is closed by its own bottom line on page 2 and its top line on page 3.
        QVERIFY(!hasHorizontalLineAt(plan.pages[1], 50, 0, 1));
        QVERIFY(hasHorizontalLineAt(plan.pages[1], 50, 200, 300));
        QVERIFY(hasHorizontalLineAt(plan.pages[1], 150, 0, 300));
        QVERIFY(hasHorizontalLineAt(plan.pages[2], 0, 0, 300));
        QVERIFY(hasHorizontalLineAt(plan.pages[2], 50, 0, 300));
        const auto page2Lines = sorted(plan.pages[1].lines);
        QVERIFY(!page2Lines.contains(std::tuple{100, 0, 100, 150}));
        QVERIFY(page2Lines.contains(std::tuple{200, 0, 200, 150}));
    }

    void theTableCanBeLaidOutOnAnotherPaper()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 300);
        PageSetup setup = table.pageSetup();
        setup.scale = Scales::ShrinkToPaperWidth;
        table.setColumnWidth(1, 1, 1000); // 2030 wide: shrunk on A4, not on A3 landscape
        table.setPageSetup(setup);
        const PagePlan own = planOf(table);
        QCOMPARE(own.paper, (PaperSize{2100, 2970}));
        QCOMPARE(own.scaleDenominator, 2030);

        const PagePlan a3 = buildPagePlanOnPaper(table, {2970, 4200}, true);
        QCOMPARE(a3.paper, (PaperSize{4200, 2970}));
        QVERIFY(a3.landscape);
        QCOMPARE(a3.leftMargin, own.leftMargin);
        QCOMPARE(a3.scaleNumerator, 1);
        QCOMPARE(a3.pageBodyHeight, 2970 - 300);
        // Headings of 291, then rows of 45: 56 rows on the shrunk A4 page (2852 high), 52 on
        // A3 across.
        QCOMPARE(own.pageBodyHeight, 2670 * 2030 / 1900);
        QCOMPARE(own.pages[0].rows.size(), std::size_t(3 + 56));
        QCOMPARE(a3.pages[0].rows.size(), std::size_t(3 + 52));
        QCOMPARE(table.pageSetup(), setup); // the table's own page setup stays
    }

    void aFontLargerThanThePageIsCutToIt()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(3, 2)));
        table.setFontSize({1, 1, 1, 1}, TableLimits::MaxLength);
        table.setCellText(1, 1, u"大"_s);
        const PagePlan plan = planOf(table);
        const PlacedCell *cell = cellAt(plan.pages[0], 1, 1);
        QCOMPARE(plan.formats[std::size_t(cell->format)].fontSize, plan.pageBodyHeight);
        QCOMPARE(plan.formats[std::size_t(cellAt(plan.pages[0], 2, 1)->format)].fontSize, 35);
    }

    void linesOfEachFlag_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<LineList>("lines");
        using L = LineList;
        // A 3 x 3 table of 100 x 50 cells.
        QTest::newRow("left") << 1 << L{{0, 0, 0, 150}};
        QTest::newRow("top") << 2 << L{{0, 0, 300, 0}};
        QTest::newRow("right") << 4 << L{{300, 0, 300, 150}};
        QTest::newRow("bottom") << 8 << L{{0, 150, 300, 150}};
        QTest::newRow("between rows") << 16 << L{{0, 50, 300, 50}, {0, 100, 300, 100}};
        QTest::newRow("between columns") << 32 << L{{100, 0, 100, 150}, {200, 0, 200, 150}};
        QTest::newRow("all") << 63 << L{{0, 0, 0, 150},     {0, 0, 300, 0},     {0, 50, 300, 50},
                                        {0, 100, 300, 100}, {0, 150, 300, 150}, {100, 0, 100, 150},
                                        {200, 0, 200, 150}, {300, 0, 300, 150}};
    }

    void linesOfEachFlag()
    {
        QFETCH(int, flags);
        QFETCH(LineList, lines);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(3, 3, 50, 100)));
        table.addLines({1, 1, 3, 3}, flags);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), 1);
        std::sort(lines.begin(), lines.end());
        QCOMPARE(sorted(plan.pages[0].lines), lines);
    }

    void footerRowsCloseEachPageWithOnlyTheirTopLine()
    {
        // Headings 1 .. 3, then data rows with a footer row after every 5, each footer merged
        // and without its left, right and bottom edges, 6 rows a page.
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(18, 2, 50, 100)));
        table.setHeaderRows(3);
        table.addLines({3, 1, 16, 2}, LineFlags::All);
        for (int footer : {9, 15}) {
            table.insertRow(footer);
            table.mergeCells({footer, 1, 1, 2});
            table.setCellText(footer, 1, u"页脚"_s);
            table.removeLines({footer, 1, 1, 2},
                              LineFlags::Left | LineFlags::Right | LineFlags::Bottom);
        }
        setPage(table, 6);

        const PagePlan plan = planOf(table);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1, 2, 3}) + range(4, 9));
        QCOMPARE(rowsOf(plan.pages[1]), QList<int>({1, 2, 3}) + range(10, 15));
        for (int p = 0; p < 2; ++p) {
            const PlannedPage &page = plan.pages[std::size_t(p)];
            const int footerTop = 150 + 5 * 50;
            QVERIFY(hasHorizontalLineAt(page, footerTop, 0, 200)); // closes the data rows
            QVERIFY(!hasHorizontalLineAt(page, footerTop + 50, 0, 1));
            for (const PlanLine &line : page.lines)
                if (line.x1 == line.x2)
                    QVERIFY(line.y2 <= footerTop);
            QVERIFY(hasHorizontalLineAt(page, 150, 0, 200)); // under the column titles
        }
    }

    void pageNumberPositions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("alignment");
        QTest::newRow("top left") << 1 << 50 << Alignment::Left;
        QTest::newRow("top centre") << 2 << 50 << Alignment::Centre;
        QTest::newRow("top right") << 3 << 50 << Alignment::Right;
        QTest::newRow("bottom left") << 4 << 2870 << Alignment::Left;
        QTest::newRow("bottom centre") << 5 << 2870 << Alignment::Centre;
        QTest::newRow("bottom right") << 6 << 2870 << Alignment::Right;
        QTest::newRow("none") << 0 << -1 << 0;
        QTest::newRow("nothing chosen") << -1 << -1 << 0;
        QTest::newRow("unknown") << 7 << -1 << 0;
    }

    void pageNumberPositions()
    {
        QFETCH(int, position);
        QFETCH(int, y);
        QFETCH(int, alignment);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(100, 2, 45)));
        PageSetup setup = table.pageSetup();
        setup.pageNumberPosition = position;
        table.setPageSetup(setup);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), 2);
        if (y < 0) {
            QCOMPARE(plan.pageNumberPosition, PageNumberPositions::None);
            QVERIFY(plan.pages[0].pageNumberText.isEmpty());
            return;
        }
        // In the middle of the top or bottom margin (150), across the printable width.
        QCOMPARE(plan.pageNumberBox, (PlanRect{100, y, 1900, 50}));
        QCOMPARE(plan.pageNumberAlignment, alignment);
        QCOMPARE(plan.pages[1].pageNumberText, pageNumberText(2, 2));
        QCOMPARE(pageNumberText(2, 2), u"第 2 页 / 共 2 页"_s);
    }

    void paperCodesAndOrientation_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<PaperSize>("paper");
        QTest::newRow("A3") << 1 << 0 << PaperSize{2970, 4200};
        QTest::newRow("A4") << 2 << 0 << PaperSize{2100, 2970};
        QTest::newRow("A5") << 3 << 0 << PaperSize{1480, 2100};
        QTest::newRow("B4") << 4 << 0 << PaperSize{2500, 3540};
        QTest::newRow("B5") << 5 << 0 << PaperSize{1820, 2570};
        QTest::newRow("四开") << 6 << 0 << PaperSize{2150, 2750};
        QTest::newRow("十六开") << 7 << 0 << PaperSize{1460, 2150};
        QTest::newRow("三十二开") << 8 << 0 << PaperSize{970, 1510};
        QTest::newRow("A3 landscape") << 1 << 1 << PaperSize{4200, 2970};
        QTest::newRow("A4 landscape") << 2 << 1 << PaperSize{2970, 2100};
        QTest::newRow("三十二开 landscape") << 8 << 1 << PaperSize{1510, 970};
        QTest::newRow("printer's default") << 0 << 0 << Letter;
        QTest::newRow("printer's default landscape") << 0 << 1 << PaperSize{2794, 2159};
        QTest::newRow("nothing chosen") << -1 << 0 << Letter;
        QTest::newRow("unknown code") << 9 << 0 << Letter;
    }

    void paperCodesAndOrientation()
    {
        QFETCH(int, code);
        QFETCH(int, orientation);
        QFETCH(PaperSize, paper);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(3, 2)));
        PageSetup setup = table.pageSetup();
        setup.paperCode = code;
        setup.orientation = orientation;
        table.setPageSetup(setup);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.paper, paper);
        QCOMPARE(plan.landscape, orientation == 1);
        QCOMPARE(plan.pageBodyHeight, paper.height - 300);
        if (code >= 1 && code <= 8) {
            QCOMPARE(table.printableWidth(), paper.width - 200);
            QCOMPARE(table.pageHeight(), paper.height);
        }
    }

    void paperCodeZeroIsThePaperTheTableWasToldOf()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(3, 2)));
        PageSetup setup = table.pageSetup();
        setup.paperCode = PaperCodes::PrinterDefault;
        table.setPageSetup(setup);
        // Whatever printer this machine has: nobody told the table of one.
        QCOMPARE(table.printerDefaultPaper(), FallbackPaper);
        QCOMPARE(table.pageHeight(), 2970);
        table.setPrinterDefaultPaper({2794, 2159}); // told landscape, kept portrait
        QCOMPARE(table.printerDefaultPaper(), Letter);
        QCOMPARE(table.printableWidth(), 2159 - 200);
        QCOMPARE(table.pageHeight(), 2794);
        table.setPrinterDefaultPaper({0, 2970}); // a printer that names no size
        QCOMPARE(table.printerDefaultPaper(), FallbackPaper);
    }

    void rowTallerThanAPageIsCutOnItsOwnPage()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable({100, 100, 45, 45, 5000, 45}, {300})));
        table.setHeaderRows(2);
        table.setCellText(5, 1, u"很高的一行"_s);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.pageCount(), 3);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1, 2, 3, 4}));
        QCOMPARE(rowsOf(plan.pages[1]), QList<int>({1, 2, 5}));
        QCOMPARE(plan.pages[1].rows[2], (PlacedRow{5, 200, 2670 - 200}));
        QCOMPARE(cellAt(plan.pages[1], 5, 1)->rect.height, 2470);
        QCOMPARE(rowsOf(plan.pages[2]), QList<int>({1, 2, 6}));
    }

    void headingsThatLeaveNoRoomArePrintedOnce()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable({1500, 1500, 45, 45}, {300})));
        table.setHeaderRows(2);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.headingRows, 0);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1}));
        QCOMPARE(rowsOf(plan.pages[1]), QList<int>({2, 3, 4}));
    }

    void headingsRepeatedPastTheCellLimitArePrintedOnce_data()
    {
        QTest::addColumn<int>("headings");
        QTest::addColumn<int>("plannedHeadings");
        // 300 rows taller than a page under the headings, 1,000 columns: a page each. 100
        // headings on 299 more pages would repeat 29.9 million cells, past the 20 million a
        // table may hold; 3 of them repeat 0.9 million.
        QTest::newRow("past the limit") << 100 << 0;
        QTest::newRow("within it") << 3 << 3;
    }

    void headingsRepeatedPastTheCellLimitArePrintedOnce()
    {
        QFETCH(int, headings);
        QFETCH(int, plannedHeadings);
        std::vector<int> heights(std::size_t(headings), 1);
        heights.resize(std::size_t(headings) + 300, 5000);
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(heights, std::vector<int>(1000, 10))));
        table.setHeaderRows(headings);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.headingRows, plannedHeadings);
        QCOMPARE(plan.pageCount(), 300 + (plannedHeadings ? 0 : 1));
        std::size_t cells = 0;
        for (const PlannedPage &page : plan.pages)
            cells += page.cells.size();
        QVERIFY(cells <= std::size_t(TableLimits::MaxCells));
    }

    void tablesWithoutRowsOfTheirOwnStillPrintAPage()
    {
        GridDataSource empty;
        QVERIFY(empty.loadTable(blankTable(0, 2)));
        PagePlan plan = planOf(empty);
        QCOMPARE(plan.pageCount(), 1);
        QVERIFY(plan.pages[0].rows.empty());

        GridDataSource headingsOnly;
        QVERIFY(headingsOnly.loadTable(blankTable(3, 2)));
        headingsOnly.setHeaderRows(3);
        plan = planOf(headingsOnly);
        QCOMPARE(plan.pageCount(), 1);
        QCOMPARE(rowsOf(plan.pages[0]), QList<int>({1, 2, 3}));
    }

    void columnsOfNoWidthTakeNoPlace()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable({50}, {100, 0, 100})));
        table.addLines({1, 1, 1, 3}, LineFlags::All);
        const PagePlan plan = planOf(table);
        QCOMPARE(int(plan.pages[0].cells.size()), 2);
        QCOMPARE(cellAt(plan.pages[0], 1, 3)->rect.x, 100);
        using L = LineList;
        QCOMPARE(sorted(plan.pages[0].lines),
                 (L{{0, 0, 0, 50},
                    {0, 0, 200, 0},
                    {0, 50, 200, 50},
                    {100, 0, 100, 50},
                    {200, 0, 200, 50}}));
    }

    void marginsThatLeaveNoPaperAreDropped()
    {
        GridDataSource table;
        QVERIFY(table.loadTable(blankTable(3, 2)));
        PageSetup setup = table.pageSetup();
        setup.leftMargin = 1500;
        setup.rightMargin = 700;
        setup.topMargin = -20;
        table.setPageSetup(setup);
        const PagePlan plan = planOf(table);
        QCOMPARE(plan.leftMargin, 0);
        QCOMPARE(plan.rightMargin, 0);
        QCOMPARE(plan.topMargin, 0);
        QCOMPARE(plan.pageBodyHeight, 2970 - 150);
    }
};

QTEST_MAIN(TablePlanTest)
#include "tst_table_plan.moc"
