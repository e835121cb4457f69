/*
 * Tests for the grid data source behind the printing engine's tables, each working on a fresh
 * table built from serialized fixtures. They check how the table treats rows, columns and cell
 * blocks that lie partly or wholly outside it, and how it clamps sizes that are out of range. They
 * also follow rows, marks and merged blocks as rows and columns are inserted and deleted, check
 * that each operation emits exactly one change signal, and check that cell formats are shared. The
 * line tests read linesAround to see which edge a cell reports for a line it shares with a
 * neighbour.
 */
#include "TableFixtures.h"

#include "printing/engine/table/content/ChunkedSequence.h"
#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/content/TableTemplate.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

namespace {

// Loads a fixture table whose rows are 60 high and whose columns are 250 wide, and checks its
// size. A failing check leaves only this helper, not the calling test.
void blank(GridDataSource &table, int rows, int columns)
{
    QVERIFY(table.loadTable(tablefixtures::blankTable(rows, columns)));
    QCOMPARE(table.rowCount(), rows);
    QCOMPARE(table.columnCount(), columns);
}

// Row r's first-column texts, to follow rows as others are inserted around them.
QStringList firstColumn(const TableDataSource &table)
{
    // Rows are numbered from 1, so entry 0 is row 1.
    QStringList texts;
    for (int r = 1; r <= table.rowCount(); ++r)
        texts << table.cellText(r, 1);
    return texts;
}

} // namespace

class TableContentTest : public QObject
{
    Q_OBJECT

private slots:
    void templateIsABlankTableWithItsDefaults()
    {
        GridDataSource table;
        // A source that has loaded nothing already has these object and provider names.
        QCOMPARE(table.objectName(), u"数据源1"_s);
        QCOMPARE(table.providerName(), u"通用提供者1"_s);
        QVERIFY(table.loadTable(printTableTemplate()));
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.columnCount(), 2);
        for (int r = 1; r <= 3; ++r) {
            QVERIFY(table.rowHeight(r) > 0);
            for (int c = 1; c <= 2; ++c) {
                QCOMPARE(table.cellText(r, c), QString());
                QCOMPARE(table.cellFormat(r, c).face, u"宋体"_s);
                QVERIFY(table.fontSizeAt(r, c) > 0);
                QCOMPARE(table.linesAround(r, c), 0);
            }
        }
        QVERIFY(table.columnWidth(1) > 0);
        const PageSetup setup = table.pageSetup();
        QCOMPARE(setup.leftMargin + setup.rightMargin, 200);
        QCOMPARE(setup.paperCode, PaperCodes::A4);
        QCOMPARE(setup.orientation, 0);
        QCOMPARE(setup.scale, 100);
        // The printable width is the paper width less the left and right margins, which add up to
        // 200.
        QCOMPARE(table.printableWidth(), 2100 - 200);
        QCOMPARE(table.pageHeight(), 2970);
        QCOMPARE(table.headerRows(), 0);
        QVERIFY(table.mergedBlocks().isEmpty());
    }

    // A block is {first row, first column, rows, columns} and is clipped to the table. For example
    // {3, 3, 5, 5} covers rows and columns 3 .. 7, and only cell (3, 3) of it lies inside; {-5, 1,
    // 7, 1} covers rows -5 .. 1 and so reaches only (1, 1). A block of zero or negative size, or
    // one that starts past the last row or column, changes nothing. {1, 1, INT_MAX, INT_MAX}
    // covers the whole table without overflowing.
    void blocksArePartlyOrWhollyOutsideTheTable()
    {
        struct Case
        {
            CellBlock block;
            QList<QPoint> changed; // (row, column)
        };
        const Case cases[] = {
                {{2, 2, 2, 2}, {{2, 2}, {2, 3}, {3, 2}, {3, 3}}},
                {{3, 3, 5, 5}, {{3, 3}}},
                {{0, 0, 2, 2}, {{1, 1}}},
                {{-5, 1, 7, 1}, {{1, 1}}},
                {{4, 1, 1, 3}, {}},
                {{1, 4, 3, 1}, {}},
                {{1, 1, 0, 3}, {}},
                {{1, 1, 3, -1}, {}},
                {{1, 1, INT_MAX, INT_MAX},
                 {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}},
        };
        // A fresh table for every case, so no case sees an earlier case's formats.
        for (const Case &c : cases) {
            GridDataSource table;
            blank(table, 3, 3);
            table.setFontSize(c.block, 77);
            table.setBackColour(c.block, 0x123456);
            for (int r = 1; r <= 3; ++r) {
                for (int col = 1; col <= 3; ++col) {
                    // Every cell of the 3 x 3 table is checked: a cell inside the clipped block
                    // must carry both the size and the colour, and a cell outside it must carry
                    // neither.
                    const bool changed = c.changed.contains(QPoint(r, col));
                    QCOMPARE(table.fontSizeAt(r, col) == 77, changed);
                    QCOMPARE(table.cellFormat(r, col).backColour == 0x123456, changed);
                }
            }
        }
    }

    void cellsOutsideTheTableReadEmptyAndIgnoreWrites()
    {
        GridDataSource table;
        blank(table, 2, 2);
        table.setCellText(3, 1, u"x"_s);
        table.setCellText(0, 1, u"x"_s);
        table.setCellText(1, 3, u"x"_s);
        // None of the three writes landed: row 3, row 0 and column 3 all lie outside the 2 x 2
        // table.
        QCOMPARE(firstColumn(table), QStringList({QString(), QString()}));
        QCOMPARE(table.cellText(5, 5), QString());
        // Reads outside the table give 0 or an empty string rather than failing.
        QCOMPARE(table.fontSizeAt(0, 1), 0);
        QCOMPARE(table.columnWidth(3), 0);
        QCOMPARE(table.rowHeight(0), 0);
        table.setColumnWidth(2, 5, 300); // only column 2 exists of 2 .. 6
        QCOMPARE(table.columnWidth(2), 300);
        table.setRowHeight(-1, 3, 99); // rows -1 .. 1
        QCOMPARE(table.rowHeight(1), 99);
        // Row 2 keeps the fixture's height of 60.
        QCOMPARE(table.rowHeight(2), 60);
    }

    void everyOperationAnnouncesItselfOnce()
    {
        // A view follows the table by these signals: one per operation, however many cells it
        // touches, and none lost.
        using Operation = std::function<void(TableDataSource &)>;
        const QList<std::pair<const char *, Operation>> operations{
                {"appendRows", [](TableDataSource &t) { t.appendRows(50); }},
                {"insertRow", [](TableDataSource &t) { t.insertRow(2); }},
                {"insertColumns", [](TableDataSource &t) { t.insertColumns(2, 3); }},
                {"deleteColumns", [](TableDataSource &t) { t.deleteColumns(1, 2); }},
                {"setCellText", [](TableDataSource &t) { t.setCellText(1, 1, u"x"_s); }},
                {"mergeCells", [](TableDataSource &t) { t.mergeCells({1, 1, 2, 2}); }},
                {"setColumnWidth", [](TableDataSource &t) { t.setColumnWidth(1, 3, 300); }},
                {"setRowHeight", [](TableDataSource &t) { t.setRowHeight(1, 10, 45); }},
                {"setRowEndsPage", [](TableDataSource &t) { t.setRowEndsPage(3, true); }},
                {"setFontSize", [](TableDataSource &t) { t.setFontSize({1, 1, 10, 3}, 30); }},
                {"setFontFace",
                 [](TableDataSource &t) { t.setFontFace({1, 1, 10, 3}, u"黑体"_s); }},
                {"setBold", [](TableDataSource &t) { t.setBold({1, 1, 10, 3}, true); }},
                {"setTextColour", [](TableDataSource &t) { t.setTextColour({1, 1, 10, 3}, 255); }},
                {"setBackColour", [](TableDataSource &t) { t.setBackColour({1, 1, 10, 3}, 255); }},
                {"setAlignment", [](TableDataSource &t) { t.setAlignment({1, 1, 10, 3}, 6); }},
                {"addLines", [](TableDataSource &t) { t.addLines({1, 1, 10, 3}, 63); }},
                {"removeLines", [](TableDataSource &t) { t.removeLines({1, 1, 10, 3}, 63); }},
                {"setHeaderRows", [](TableDataSource &t) { t.setHeaderRows(3); }},
                {"setPageSetup", [](TableDataSource &t) { t.setPageSetup(PageSetup{}); }},
                {"setPrinterDefaultPaper",
                 [](TableDataSource &t) { t.setPrinterDefaultPaper({2159, 2794}); }},
                {"loadTable", [](TableDataSource &t) { t.loadTable(printTableTemplate()); }},
        };
        // A fresh 10 x 3 table and spy for each operation, so no count carries over; QVERIFY2
        // reports the operation that failed by name.
        for (const auto &[name, operation] : operations) {
            GridDataSource table;
            blank(table, 10, 3);
            QSignalSpy changes(&table, &TableDataSource::changed);
            operation(table);
            QVERIFY2(changes.count() == 1, name);
        }
    }

    void wildSizesAreBoundedInsteadOfExhaustingMemory()
    {
        GridDataSource table;
        blank(table, 3, 2);
        // A count this large is refused outright, not carried out in part: the row and column
        // counts stay at 3 and 2.
        table.appendRows(INT_MAX);
        table.insertColumns(1, INT_MAX);
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.columnCount(), 2);
        table.setColumnWidth(1, 2, INT_MAX);
        // A negative height becomes 0, and lengths that are too large become
        // TableLimits::MaxLength.
        table.setRowHeight(1, 3, -7);
        table.setFontSize({1, 1, 3, 2}, INT_MAX);
        QCOMPARE(table.columnWidth(2), TableLimits::MaxLength);
        QCOMPARE(table.rowHeight(3), 0);
        QCOMPARE(table.fontSizeAt(3, 2), TableLimits::MaxLength);
        // Margins are lengths like the others.
        PageSetup setup = table.pageSetup();
        setup.leftMargin = INT_MAX;
        setup.rightMargin = INT_MAX;
        setup.topMargin = -5;
        setup.rowsPerPage = -3; // not a length: kept, and laid out as automatic paging
        table.setPageSetup(setup);
        QCOMPARE(table.pageSetup().leftMargin, TableLimits::MaxLength);
        QCOMPARE(table.pageSetup().topMargin, 0);
        QCOMPARE(table.pageSetup().rowsPerPage, -3);
        // The printable width is not clamped at zero: it is the paper width less the two clamped
        // margins.
        QCOMPARE(table.printableWidth(), 2100 - 2 * TableLimits::MaxLength);
        GridDataSource copy; // and such a table still saves and loads
        // A table that holds clamped values saves and loads back unchanged.
        QVERIFY(copy.loadTable(table.saveTable()));
        QCOMPARE(copy.columnWidth(1), TableLimits::MaxLength);
        QCOMPARE(copy.pageSetup(), table.pageSetup());
    }

    void insertRowPutsTheNewRowAtItsPositionAndIgnoresPositionsBeyondTheEnd()
    {
        GridDataSource table;
        blank(table, 3, 2);
        for (int r = 1; r <= 3; ++r)
            table.setCellText(r, 1, QString::number(r));
        table.setBackColour({1, 1, 3, 2}, 0xFF);
        table.setRowHeight(1, 3, 45);
        table.setRowEndsPage(2, true);

        // The new row goes in before row 2, so the old rows 2 and 3 become rows 3 and 4.
        table.insertRow(2);
        QCOMPARE(firstColumn(table), QStringList({u"1"_s, QString(), u"2"_s, u"3"_s}));
        // The mark moves with its row.
        QCOMPARE(QList<bool>({table.rowEndsPage(1), table.rowEndsPage(2), table.rowEndsPage(3),
                              table.rowEndsPage(4)}),
                 QList<bool>({false, false, true, false}));
        // A new row starts from the table's defaults, not from its neighbours.
        QCOMPARE(table.cellFormat(2, 1).backColour, Colours::None);
        QCOMPARE(table.rowHeight(2), 60);
        QCOMPARE(table.columnCount(), 2);

        // A table of 4 rows takes position 5, which is rowCount() + 1.
        table.insertRow(5); // just after the last row: appends
        QCOMPARE(table.rowCount(), 5);
        table.insertRow(7); // further out: ignored
        // Positions 0 and below are ignored, like those past rowCount() + 1.
        table.insertRow(0);
        table.insertRow(-3);
        QCOMPARE(table.rowCount(), 5);
        // Position 1 puts the new row before every other row.
        table.insertRow(1);
        QCOMPARE(firstColumn(table),
                 QStringList({QString(), u"1"_s, QString(), u"2"_s, u"3"_s, QString()}));

        table.appendRows(2);
        table.appendRows(0);
        table.appendRows(-4);
        // 6 rows plus 2; a count of 0 or below adds none.
        QCOMPARE(table.rowCount(), 8);
    }

    void insertingThousandsOfRowsInTheMiddleKeepsEveryRowInOrder()
    {
        // As the engine does with footer rows: one after every n rows, counted from the top.
        GridDataSource table;
        blank(table, 10'000, 2);
        for (int r = 1; r <= 10'000; ++r)
            table.setCellText(r, 1, QString::number(r));
        int inserted = 0;
        // i counts the original rows. Each footer already inserted pushes original row i down by
        // one, so i + inserted + 1 is just below it. For example, at i = 3 the footer goes in at
        // row 4, and at i = 6 it goes in at row 8, below original row 6, which is now row 7.
        for (int i = 3; i <= 10'000; i += 3) {
            table.insertRow(i + inserted + 1);
            table.setCellText(i + inserted + 1, 1, u"页脚"_s);
            ++inserted;
        }
        // That is 3333 footers, one after each of rows 3, 6, ..., 9999.
        QCOMPARE(table.rowCount(), 10'000 + inserted);
        int expected = 1;
        for (int r = 1; r <= table.rowCount(); ++r) {
            const QString text = table.cellText(r, 1);
            if (text == u"页脚"_s) {
                // A footer may come only right after a multiple of 3 original rows.
                QCOMPARE((expected - 1) % 3, 0);
                continue;
            }
            QCOMPARE(text, QString::number(expected));
            ++expected;
        }
        // Every one of the 10,000 original rows was seen once, in order.
        QCOMPARE(expected, 10'001);
    }

    void chunkedSequenceMatchesAPlainVector()
    {
        ChunkedSequence<int> chunked;
        std::vector<int> plain;
        // A fixed seed, so every run makes the same sequence of appends and inserts.
        QRandomGenerator random(7);
        for (int step = 0; step < 20'000; ++step) {
            const int value = int(random.generate());
            if (random.bounded(3) == 0) {
                chunked.append(value);
                plain.push_back(value);
            } else {
                // The bound is size + 1, so an insert may also go at the very end.
                const int at = int(random.bounded(quint32(plain.size() + 1)));
                chunked.insert(at, value);
                plain.insert(plain.begin() + at, value);
            }
        }
        QCOMPARE(chunked.size(), int(plain.size()));
        // Both indexing and forEach are checked, each against the vector's order.
        for (int i = 0; i < chunked.size(); ++i)
            QCOMPARE(chunked[i], plain[std::size_t(i)]);
        std::vector<int> walked;
        chunked.forEach([&](int v) { walked.push_back(v); });
        QVERIFY(walked == plain);
    }

    void columnsAreInsertedBeforeAPositionAndDeletedWithinTheTable()
    {
        GridDataSource table;
        blank(table, 2, 3);
        for (int c = 1; c <= 3; ++c) {
            table.setCellText(1, c, QString(QChar(u'A' + c - 1)));
            table.setColumnWidth(c, 1, 100 * c);
        }
        // Two columns go in before column 2, so B moves to column 4 and C, 300 wide, to column 5.
        table.insertColumns(2, 2);
        QCOMPARE(table.columnCount(), 5);
        QCOMPARE(table.cellText(1, 1), u"A"_s);
        QCOMPARE(table.cellText(1, 4), u"B"_s);
        QCOMPARE(table.columnWidth(2), 250); // the template's default width
        QCOMPARE(table.columnWidth(5), 300);
        // Position 6 is columnCount() + 1 and appends a column.
        table.insertColumns(6, 1); // after the last column
        QCOMPARE(table.columnCount(), 6);
        // A position past columnCount() + 1, position 0 and a count of 0 are all ignored.
        table.insertColumns(8, 1);
        table.insertColumns(0, 1);
        table.insertColumns(2, 0);
        QCOMPARE(table.columnCount(), 6);

        table.deleteColumns(6, 1);
        // The columns are then A, blank, blank, B, C; removing columns 2 and 3 leaves A, B, C.
        table.deleteColumns(2, 2);
        QCOMPARE(table.columnCount(), 3);
        QCOMPARE(table.cellText(1, 2), u"B"_s);
        // The request is clipped to the table, so only C goes.
        table.deleteColumns(3, 10); // only column 3 exists of 3 .. 12
        QCOMPARE(table.columnCount(), 2);
        table.deleteColumns(5, 1);
        table.deleteColumns(1, 0);
        QCOMPARE(table.columnCount(), 2);
        QCOMPARE(table.cellText(1, 1), u"A"_s);
        QCOMPARE(table.cellText(1, 2), u"B"_s);
    }

    void mergesAreClippedReplacedAndFollowInsertions()
    {
        GridDataSource table;
        blank(table, 5, 3);
        // The engine's remarks block asks for 3 rows from the second-to-last row.
        table.mergeCells({4, 1, 3, 2});
        QCOMPARE(table.mergedBlocks(), QList<CellBlock>({{4, 1, 2, 2}}));
        table.mergeCells({1, 1, 1, 1}); // a single cell merges nothing
        table.mergeCells({6, 1, 2, 2}); // wholly outside
        QCOMPARE(table.mergedBlocks().size(), 1);
        // This block shares cell (5, 2) with the remarks block, so the remarks block is dropped,
        // not split.
        table.mergeCells({5, 2, 1, 2}); // overlaps the remarks block: replaces it
        QCOMPARE(table.mergedBlocks(), QList<CellBlock>({{5, 2, 1, 2}}));

        table.mergeCells({1, 1, 1, 3});
        // Both blocks move down one row: {5, 2, 1, 2} becomes {6, 2, 1, 2} and the title block {1,
        // 1, 1, 3} becomes {2, 1, 1, 3}.
        table.insertRow(1); // above: moves down
        // The table has 6 rows here, so position 7 appends below every block.
        table.insertRow(7); // appended below: nothing to follow
        QCOMPARE(table.mergedBlocks(), QList<CellBlock>({{6, 2, 1, 2}, {2, 1, 1, 3}}));
        table.mergeCells({3, 1, 3, 1});
        // The new row lands inside rows 3 .. 5, so the block becomes four rows tall.
        table.insertRow(4); // inside: the block grows
        QVERIFY(table.mergedBlocks().contains(CellBlock{3, 1, 4, 1}));

        // The title block covered columns 1 .. 3 and grows to 1 .. 4. The lower block, now at row
        // 7 after the earlier insert, shifts right to start at column 3.
        table.insertColumns(2, 1); // splits the title block: it widens
        QVERIFY(table.mergedBlocks().contains(CellBlock{2, 1, 1, 4}));
        QVERIFY(table.mergedBlocks().contains(CellBlock{7, 3, 1, 2}));
        // Deleting columns 3 and 4 removes the lower block entirely and shrinks the title block to
        // columns 1 .. 2; the single-column block in column 1 is untouched.
        table.deleteColumns(3, 2); // the lower block loses both its columns
        const QList<CellBlock> merges = table.mergedBlocks();
        QVERIFY(merges.contains(CellBlock{2, 1, 1, 2}));
        QVERIFY(merges.contains(CellBlock{3, 1, 4, 1}));
        QCOMPARE(merges.size(), 2);
    }

    void formatsAreSharedBetweenCells()
    {
        GridDataSource table;
        blank(table, 5'000, 7);
        table.setFontSize({1, 1, 5'000, 7}, 30);
        table.setBold({3, 1, 1, 7}, true);
        for (int r = 4; r <= 5'000; r += 2)
            table.setBackColour({r, 1, 1, 7}, 0xDEEFEF);
        // 35,000 cells, but only a handful of distinct formats: cells with equal formats share one
        // entry.
        QVERIFY(table.content().formats().size() <= 6);
        QCOMPARE(table.cellFormat(3, 7).bold, true);
        QCOMPARE(table.cellFormat(4, 1).backColour, 0xDEEFEF);
        QCOMPARE(table.cellFormat(5, 1).backColour, Colours::None);
        QCOMPARE(table.fontSizeAt(5'000, 7), 30);
    }

    void everyFormatOperationChangesOnlyItsOwnField()
    {
        GridDataSource table;
        blank(table, 1, 1);
        const CellBlock cell{1, 1, 1, 1};
        table.setFontFace(cell, u"黑体"_s);
        table.setFontSize(cell, 42);
        table.setBold(cell, true);
        // Colours pack as red + 256 * green + 65536 * blue.
        table.setTextColour(cell, 222 + 256 * 223 + 65536 * 206);
        table.setBackColour(cell, 239 + 256 * 239 + 65536 * 222);
        table.setAlignment(cell, Alignment::Right);
        const CellFormat format = table.cellFormat(1, 1);
        QCOMPARE(format.face, u"黑体"_s);
        QCOMPARE(format.fontSize, 42);
        QCOMPARE(format.bold, true);
        QCOMPARE(format.textColour, 222 + 256 * 223 + 65536 * 206);
        QCOMPARE(format.backColour, 239 + 256 * 239 + 65536 * 222);
        QCOMPARE(format.alignment, Alignment::Right);
        // Out-of-range colour numbers keep their colour bytes; a negative background is none.
        table.setTextColour(cell, 0x7F00FF00);
        table.setBackColour(cell, -5);
        QCOMPARE(table.cellFormat(1, 1).textColour, 0x00FF00);
        QCOMPARE(table.cellFormat(1, 1).backColour, Colours::None);
        table.setBold(cell, false);
        QCOMPARE(table.cellFormat(1, 1).bold, false);
    }

    void linesOfEachFlagAroundA3x3Block_data()
    {
        QTest::addColumn<int>("flags");
        // linesAround of the 3 x 3 block in the middle of a 5 x 5 table, row by row, as
        // L T R B letters; the cells outside the block see the facing lines.
        QTest::addColumn<QStringList>("expected");
        // The flags are 1, 2, 4, 8, 16 and 32, one per row. "Between rows", for example, reads b,
        // x, t: the first block row has only its bottom line, the middle row has lines above and
        // below, and the last row has only its top line.
        QTest::newRow("left") << 1 << QStringList{u"L.."_s, u"L.."_s, u"L.."_s};
        QTest::newRow("top") << 2 << QStringList{u"TTT"_s, u"..."_s, u"..."_s};
        QTest::newRow("right") << 4 << QStringList{u"..R"_s, u"..R"_s, u"..R"_s};
        QTest::newRow("bottom") << 8 << QStringList{u"..."_s, u"..."_s, u"BBB"_s};
        QTest::newRow("between rows") << 16 << QStringList{u"bbb"_s, u"xxx"_s, u"ttt"_s};
        QTest::newRow("between columns") << 32 << QStringList{u"rhl"_s, u"rhl"_s, u"rhl"_s};
    }

    void linesOfEachFlagAroundA3x3Block()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, expected);
        GridDataSource table;
        blank(table, 5, 5);
        table.addLines({2, 2, 3, 3}, flags);
        // Letters: L T R B a single outer edge; b bottom, t top, x top and bottom,
        // r right, l left, h left and right.
        auto letterFor = [](int lines) {
            switch (lines) {
            case 0:
                return u'.';
            case LineFlags::Left:
                return u'L';
            case LineFlags::Top:
                return u'T';
            case LineFlags::Right:
                return u'R';
            case LineFlags::Bottom:
                return u'B';
            default:
                return u'?';
            }
        };
        for (int i = 0; i < 3; ++i) {
            QString row;
            for (int j = 0; j < 3; ++j) {
                const int lines = table.linesAround(2 + i, 2 + j);
                // Outer-edge flags expect capitals; lines inside the block use lower case, with x
                // and h for the two-line cells.
                if (flags < 16)
                    row += letterFor(lines);
                else if (lines == (LineFlags::Top | LineFlags::Bottom))
                    row += u'x';
                else if (lines == (LineFlags::Left | LineFlags::Right))
                    row += u'h';
                else
                    row += QString(letterFor(lines)).toLower();
            }
            QCOMPARE(row, expected[i]);
        }
        // Outside the block, only the facing line of an outer edge shows.
        QCOMPARE(table.linesAround(2, 1), flags == 1 ? int(LineFlags::Right) : 0);
        QCOMPARE(table.linesAround(5, 3), flags == 8 ? int(LineFlags::Top) : 0);
        QCOMPARE(table.linesAround(1, 1), 0);
    }

    void removingTheEdgesOfAFooterRowRemovesThemWhicheverCellCarriesThem()
    {
        // A full grid over rows 1 .. 6, then a footer row inserted after row 3 whose left,
        // right and bottom edges go away.
        GridDataSource table;
        blank(table, 6, 3);
        table.addLines({1, 1, 6, 3}, LineFlags::All);
        // The inserted row starts without lines, but row 3's bottom line shows as its top.
        table.insertRow(4);
        table.mergeCells({4, 1, 1, 3});
        table.removeLines({4, 1, 1, 3}, LineFlags::Left | LineFlags::Right | LineFlags::Bottom);
        for (int c = 1; c <= 3; ++c) {
            const int footer = table.linesAround(4, c);
            QCOMPARE(footer & (LineFlags::Left | LineFlags::Right | LineFlags::Bottom), 0);
            QCOMPARE(footer & LineFlags::Top, int(LineFlags::Top)); // the row above keeps it
            // Row 5, which was row 4 before the insert, loses the top line it shared with the
            // footer's bottom edge, and keeps its own bottom line.
            QCOMPARE(table.linesAround(5, c) & LineFlags::Top, 0);
            QCOMPARE(table.linesAround(5, c) & LineFlags::Bottom, int(LineFlags::Bottom));
        }
        // The rest of the grid is whole.
        QCOMPARE(table.linesAround(3, 1), int(LineFlags::CellEdges));
        QCOMPARE(table.linesAround(6, 3), int(LineFlags::CellEdges));
    }

    void lineStylesOfThePrintSettings_data()
    {
        QTest::addColumn<int>("removedInTitleRow");
        QTest::addColumn<int>("removedInDataRows");
        QTest::addColumn<int>("titleRow"); // lines around cell (1, 2)
        QTest::addColumn<int>("dataRow"); // lines around cell (3, 2)
        // The removal masks are 32 for lines between columns, 16 for lines between rows and 48 for
        // both.
        const int all = LineFlags::CellEdges;
        // Full grid.
        QTest::newRow("style 1") << 0 << 0 << all << all;
        // Frame and the line under the titles only.
        QTest::newRow("style 2") << 32 << 48 << (LineFlags::Top | LineFlags::Bottom) << 0;
        // Frame and horizontal rules, no vertical rules inside.
        QTest::newRow("style 3") << 32 << 32 << (LineFlags::Top | LineFlags::Bottom)
                                 << (LineFlags::Top | LineFlags::Bottom);
        // Frame and vertical rules, no horizontal rule inside, not under the titles.
        QTest::newRow("style 4") << 16 << 16
                                 << (LineFlags::Top | LineFlags::Left | LineFlags::Right)
                                 << (LineFlags::Left | LineFlags::Right);
    }

    void lineStylesOfThePrintSettings()
    {
        QFETCH(int, removedInTitleRow);
        QFETCH(int, removedInDataRows);
        QFETCH(int, titleRow);
        QFETCH(int, dataRow);
        // Row 1 holds the column titles, rows 2 .. 4 the data.
        GridDataSource table;
        blank(table, 4, 3);
        table.addLines({1, 1, 4, 3}, LineFlags::All);
        // Removing from the whole table at once also removes the line under the titles, since that
        // line is inside the block. Removing from two blocks leaves it, because it is then the
        // data block's top edge.
        if (removedInTitleRow == removedInDataRows) {
            table.removeLines({1, 1, 4, 3}, removedInTitleRow);
        } else {
            table.removeLines({1, 1, 1, 3}, removedInTitleRow);
            table.removeLines({2, 1, 3, 3}, removedInDataRows);
        }
        QCOMPARE(table.linesAround(1, 2), titleRow);
        QCOMPARE(table.linesAround(3, 2), dataRow);
        // The frame stays whatever the style.
        QVERIFY(table.linesAround(4, 1) & LineFlags::Left);
        QVERIFY(table.linesAround(4, 3) & LineFlags::Bottom);
        QVERIFY(table.linesAround(1, 3) & LineFlags::Right);
    }

    void blockStartingOutsideTheTableGetsItsOuterEdgeOutside()
    {
        // The block's top edge lies above row 1, so row 1's top line is a line between
        // the block's rows.
        GridDataSource table;
        blank(table, 2, 2);
        // The block spans rows 0 .. 2, so its top edge lies above the table and row 1 gets no line
        // from it.
        table.addLines({0, 1, 3, 2}, LineFlags::Top);
        QCOMPARE(table.linesAround(1, 1), 0);
        // With lines between the block's rows, row 1 has one above it (between block rows 0 and 1)
        // and one below it (between rows 1 and 2).
        table.addLines({0, 1, 3, 2}, LineFlags::BetweenRows);
        QCOMPARE(table.linesAround(1, 1), LineFlags::Top | LineFlags::Bottom);
        // Likewise a left edge left of column 1 is not the line left of column 1.
        table.addLines({2, 1, 1, 2}, LineFlags::Left);
        // This block starts at column 0, so column 1's left line lies between the block's columns,
        // not on its left edge, and Left leaves it in place.
        table.removeLines({2, 0, 1, 3}, LineFlags::Left);
        QCOMPARE(table.linesAround(2, 1), LineFlags::Top | LineFlags::Left);
        // Now the block starts at column 1, so its left edge is column 1's left line, and the line
        // goes.
        table.removeLines({2, 1, 1, 3}, LineFlags::Left);
        QCOMPARE(table.linesAround(2, 1), LineFlags::Top);
    }
};

// QTEST_MAIN rather than the GUI-less main the store tests use.
QTEST_MAIN(TableContentTest)
#include "tst_table_content.moc"
