/*
 * Checks that a table's saved JSON form loads back exactly and that bad data is turned away. A
 * table built through GridDataSource's editing calls is saved, loaded into new sources and
 * compared through observe(), which turns every readable property into a list of strings. A
 * version-one document shows that older data still loads. Damaged documents are each the sample's
 * JSON with one edit made through changed() and its helpers, and each must be refused without
 * touching the table already loaded or emitting changed. Every truncation, and thousands of random
 * byte replacements, check that loading either refuses the data or yields a table that saves and
 * reloads to the same observation.
 */
#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/content/TableFormat.h"
#include "printing/engine/table/content/TableTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

namespace {

// Title, header, column titles and four shipments, with most kinds of format, a merge, lines
// and a page setup that differs from the template's.
QByteArray sampleTable()
{
    // Starting from the print template gives the table its stored defaults; the insertions and
    // appends below then make room for the rows and columns written further down.
    GridDataSource table;
    table.loadTable(printTableTemplate());
    table.insertColumns(2, 2);
    table.appendRows(4);
    // Blocks are written as first row, first column, row count, column count, the order observe()
    // prints them in. So this joins the four cells of row 1 into the title.
    table.mergeCells({1, 1, 1, 4});
    table.setCellText(1, 1, u"发货记录"_s);
    table.setFontFace({1, 1, 1, 4}, u"黑体"_s);
    table.setBold({1, 1, 1, 4}, true);
    table.setTextColour({1, 1, 1, 4}, 255);
    const QStringList titles{u"商品名称"_s, u"买家姓名"_s, u"快递单号"_s, u"发货日期"_s};
    for (int c = 1; c <= 4; ++c)
        table.setCellText(3, c, titles[c - 1]);
    for (int r = 4; r <= 7; ++r) {
        // The text holds a quote and a line break, so the saved form has to escape both; for r = 4
        // it must read back as checked in savedTableLoadsBackWhole.
        table.setCellText(r, 1, u"保温杯 \"大号\"\n第%1件"_s.arg(r));
        table.setCellText(r, 3, u"SF10010%1"_s.arg(r));
    }
    table.setBackColour({3, 1, 1, 4}, 222 + 256 * 223 + 65536 * 206);
    // Rows 4 to 7 of column 3, the tracking numbers, align right.
    table.setAlignment({4, 3, 4, 1}, Alignment::Right);
    table.setFontSize({3, 1, 5, 4}, 30);
    table.addLines({3, 1, 5, 4}, LineFlags::All);
    // Lines first go round every cell of rows 3 to 7, then row 3 loses the lines between its
    // columns. That is why cell (3, 2) reads back with only top and bottom.
    table.removeLines({3, 1, 1, 4}, LineFlags::BetweenColumns);
    table.setColumnWidth(2, 2, 333);
    table.setRowHeight(4, 4, 45);
    table.setRowEndsPage(5, true);
    table.setRowTrailsData(6, true);
    table.setWideBlanks({6, 1, 1, 2}, true);
    table.setDocumentTitle(u"发货记录"_s);
    table.setHeaderRows(3);
    PageSetup setup;
    setup.paperCode = PaperCodes::Kai32;
    setup.orientation = 1;
    // Each margin gets its own value, so swapped margins would show up in the observed page line.
    setup.leftMargin = 181;
    setup.topMargin = 182;
    setup.rightMargin = 183;
    setup.bottomMargin = 184;
    setup.pageNumberPosition = PageNumberPositions::TopRight;
    setup.rowsPerPage = 17;
    setup.scale = Scales::ShrinkToPaperWidth;
    table.setPageSetup(setup);
    return table.saveTable();
}

// Parses the sample, lets `change` edit the root object and serialises it again, so a damaged case
// differs from a loadable table only in what the lambda touched. QJsonDocument may order keys and
// space the text differently from saveTable, and the loader has to accept that.
QByteArray changed(const std::function<void(QJsonObject &)> &change)
{
    QJsonObject root = QJsonDocument::fromJson(sampleTable()).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// Replaces element `index` of the array under `key`.
void setElement(QJsonObject &root, const QString &key, int index, const QJsonValue &value)
{
    QJsonArray array = root.value(key).toArray();
    array[index] = value;
    // QJsonObject::value hands back a copy, so the edited array has to be stored under `key` again
    // or root stays unchanged.
    root[key] = array;
}

// Sets `field` of object `index` of the array under `key`.
void setField(QJsonObject &root, const QString &key, int index, const QString &field,
              const QJsonValue &value)
{
    QJsonArray array = root.value(key).toArray();
    QJsonObject object = array[index].toObject();
    object[field] = value;
    array[index] = object;
    // Both the object and the array are copies, so each is written back into its container,
    // innermost first.
    root[key] = array;
}

// Replaces the first cell of JSON row `row`, counted from zero, so row 3 is the table's row 4, the
// first shipment. The tests write cells as lists of text, format index and edge bits. Each
// enclosing container is rebuilt and stored back, because Qt's JSON values are copies.
void setCell(QJsonObject &root, int row, const QJsonValue &cell)
{
    QJsonArray rows = root.value(u"rows"_s).toArray();
    QJsonObject rowObject = rows[row].toObject();
    QJsonArray cells = rowObject.value(u"cells"_s).toArray();
    cells[0] = cell;
    rowObject[u"cells"_s] = cells;
    rows[row] = rowObject;
    root[u"rows"_s] = rows;
}

// Gives the sample's page setup a new margins list and leaves the rest of the page setup as saved.
QByteArray withMargins(const QJsonArray &margins)
{
    return changed([&](QJsonObject &root) {
        QJsonObject setup = root.value(u"pageSetup"_s).toObject();
        setup[u"margins"_s] = margins;
        root[u"pageSetup"_s] = setup;
    });
}

// Everything a reader of the table can see, as one comparable list of texts.
QStringList observe(const TableDataSource &table)
{
    // There is one string per fact, so a failed QCOMPARE points at the first property that
    // differs. Rows and columns count from 1, as the table's accessors do.
    QStringList seen;
    seen << u"size %1 x %2 headers %3 title %4"_s.arg(table.rowCount())
                    .arg(table.columnCount())
                    .arg(table.headerRows())
                    .arg(table.documentTitle());
    for (int c = 1; c <= table.columnCount(); ++c)
        seen << u"width %1"_s.arg(table.columnWidth(c));
    for (int r = 1; r <= table.rowCount(); ++r) {
        seen << u"height %1%2%3"_s.arg(table.rowHeight(r))
                        .arg(table.rowEndsPage(r) ? u", ends its page"_s : QString())
                        .arg(table.rowTrailsData(r) ? u", trails the data"_s : QString());
        for (int c = 1; c <= table.columnCount(); ++c) {
            const CellFormat f = table.cellFormat(r, c);
            // arg() with two strings fills %1 and %2 at once; each later arg() fills the lowest
            // marker still open, so the lines around the cell land in %9.
            seen << u"%1|%2|%3|%4|%5|%6|%7|%8|%9"_s.arg(table.cellText(r, c), f.face)
                            .arg(f.wideBlanks)
                            .arg(f.fontSize)
                            .arg(f.bold)
                            .arg(f.textColour)
                            .arg(f.backColour)
                            .arg(f.alignment)
                            .arg(table.linesAround(r, c));
        }
    }
    for (const CellBlock &m : table.mergedBlocks())
        seen << u"merge %1 %2 %3 %4"_s.arg(m.firstRow)
                        .arg(m.firstColumn)
                        .arg(m.rowCount)
                        .arg(m.columnCount);
    const PageSetup s = table.pageSetup();
    // Nine page-setup fields fill the nine markers in order.
    seen << u"page %1 %2 %3 %4 %5 %6 %7 %8 %9"_s.arg(s.paperCode)
                    .arg(s.orientation)
                    .arg(s.leftMargin)
                    .arg(s.topMargin)
                    .arg(s.rightMargin)
                    .arg(s.bottomMargin)
                    .arg(s.pageNumberPosition)
                    .arg(s.rowsPerPage)
                    .arg(s.scale);
    return seen;
}

} // namespace

// QTest runs the private slots in declaration order; a slot ending in _data supplies the rows for
// the slot of the same name.
class TableFormatTest : public QObject
{
    Q_OBJECT

private slots:
    // The same bytes are loaded into two sources, so both observations must match and saving must
    // give back the input byte for byte.
    void savedTableLoadsBackWhole()
    {
        const QByteArray saved = sampleTable();
        GridDataSource original;
        QVERIFY(original.loadTable(saved));
        GridDataSource copy;
        QVERIFY(copy.loadTable(saved));
        QCOMPARE(observe(copy), observe(original));
        QCOMPARE(copy.saveTable(), saved);

        QCOMPARE(copy.cellText(4, 1), u"保温杯 \"大号\"\n第4件"_s);
        QCOMPARE(copy.cellFormat(1, 2).face, u"黑体"_s);
        QCOMPARE(copy.mergedBlocks(), QList<CellBlock>({{1, 1, 1, 4}}));
        // The lines were added round rows 3 to 7 and then removed between row 3's columns, which
        // leaves cell (3, 2) with top and bottom only.
        QCOMPARE(copy.linesAround(3, 2), LineFlags::Top | LineFlags::Bottom);
        QCOMPARE(copy.pageSetup().rowsPerPage, 17);
        QVERIFY(copy.rowEndsPage(5));
        QVERIFY(!copy.rowEndsPage(4));
        QVERIFY(copy.rowTrailsData(6) && !copy.rowTrailsData(5));
        QVERIFY(copy.cellFormat(6, 2).wideBlanks && !copy.cellFormat(6, 3).wideBlanks);
        QCOMPARE(copy.documentTitle(), u"发货记录"_s);
        QCOMPARE(copy.headerRows(), 3);
        // The defaults of later rows and cells travel with the table.
        copy.appendRows(1);
        // Row 8 lies past every row the sample set, so its height and face can only come from the
        // stored defaults.
        QCOMPARE(copy.rowHeight(8), 60);
        QCOMPARE(copy.cellFormat(8, 4).face, u"宋体"_s);
    }

    // The document has no per-row page-end or trailing flags, no wide blanks and no document
    // title. The loader has to give false and empty for each of these.
    void aVersionOneTableStillLoads()
    {
        // As the first version wrote it: no row ends a page.
        const QByteArray versionOne = R"({"format": "tallyport-table", "version": 1,
            "defaultRowHeight": 60, "defaultColumnWidth": 250,
            "formats": [{"face": "宋体", "size": 35, "bold": false, "textColour": 0,
                         "backColour": -1, "alignment": 4}],
            "columnWidths": [250, 300],
            "rows": [{"height": 60, "cells": [["发货记录"]]}, {"height": 45, "cells": []}],
            "merges": [[1, 1, 1, 2]], "headerRows": 1,
            "pageSetup": {"paper": 2, "orientation": 0, "margins": [100, 150, 100, 150],
                          "pageNumberPosition": 5, "rowsPerPage": 0, "scale": 100}})";
        GridDataSource table;
        QVERIFY(table.loadTable(versionOne));
        QCOMPARE(table.cellText(1, 1), u"发货记录"_s);
        QCOMPARE(table.columnWidth(2), 300);
        QVERIFY(!table.rowEndsPage(1) && !table.rowEndsPage(2));
        QVERIFY(!table.rowTrailsData(1) && !table.cellFormat(1, 1).wideBlanks);
        QVERIFY(table.documentTitle().isEmpty());
        // Saved again, it is a table of the current version.
        QCOMPARE(QJsonDocument::fromJson(table.saveTable()).object().value(u"version"_s),
                 QJsonValue(TableFormat::Version));
    }

    // Most rows are the loadable sample with one edit, so refusing them shows that one particular
    // check fires, not a general parse failure.
    void damagedOrUnknownDataIsRefused_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        // Binary bytes with embedded zeros, so the length is passed explicitly to keep them.
        QTest::newRow("not json") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
        QTest::newRow("a json array") << QByteArray("[1, 2, 3]");
        // One hundred thousand opening brackets: deep nesting has to be refused, not parsed.
        QTest::newRow("deep nesting") << QByteArray(100'000, '[');
        QTest::newRow("another format")
                << changed([](QJsonObject &root) { root[u"format"_s] = u"spreadsheet"_s; });
        QTest::newRow("a later version")
                << changed([](QJsonObject &root) { root[u"version"_s] = TableFormat::Version + 1; });
        // Versions below the first one are as unknown as later ones.
        QTest::newRow("version 0") << changed([](QJsonObject &root) { root[u"version"_s] = 0; });
        QTest::newRow("no rows") << changed([](QJsonObject &root) { root.remove(u"rows"_s); });
        QTest::newRow("no formats")
                << changed([](QJsonObject &root) { root[u"formats"_s] = QJsonArray(); });
        QTest::newRow("format index out of range") << changed([](QJsonObject &root) {
            // Row index 3 is the first shipment row; format 99 lies past the end of the formats
            // list.
            setCell(root, 3, QJsonArray{u"x"_s, 99, 0});
        });
        QTest::newRow("edges beyond a cell's four") << changed([](QJsonObject &root) {
            // Four edge bits hold 0 to 15, so 16 needs a fifth bit.
            setCell(root, 3, QJsonArray{u"x"_s, 0, 16});
        });
        QTest::newRow("a cell that is not a list")
                << changed([](QJsonObject &root) { setCell(root, 3, u"x"_s); });
        QTest::newRow("a cell without text")
                << changed([](QJsonObject &root) { setCell(root, 3, QJsonArray{}); });
        QTest::newRow("text that is a number")
                << changed([](QJsonObject &root) { setCell(root, 3, QJsonArray{5}); });
        QTest::newRow("more cells than columns") << changed([](QJsonObject &root) {
            QJsonArray rows = root.value(u"rows"_s).toArray();
            // Five one-text cells replace the first row's cells, more than the sample has columns.
            rows[0] = QJsonObject{
                    {u"height"_s, 60},
                    {u"cells"_s,
                     QJsonArray{QJsonArray{u"a"_s}, QJsonArray{u"b"_s}, QJsonArray{u"c"_s},
                                QJsonArray{u"d"_s}, QJsonArray{u"e"_s}}}};
            root[u"rows"_s] = rows;
        });
        QTest::newRow("negative width")
                << changed([](QJsonObject &root) { setElement(root, u"columnWidths"_s, 1, -5); });
        QTest::newRow("fractional width")
                << changed([](QJsonObject &root) { setElement(root, u"columnWidths"_s, 1, 2.5); });
        // 1e300 fits in a double but not in any int width.
        QTest::newRow("enormous width") << changed(
                [](QJsonObject &root) { setElement(root, u"columnWidths"_s, 1, 1e300); });
        QTest::newRow("width as text") << changed(
                [](QJsonObject &root) { setElement(root, u"columnWidths"_s, 1, u"250"_s); });
        QTest::newRow("merge outside the table") << changed([](QJsonObject &root) {
            // Starting at row 7 and spanning two rows, the block runs past the last row.
            root[u"merges"_s] = QJsonArray{QJsonArray{7, 1, 2, 2}};
        });
        QTest::newRow("overlapping merges") << changed([](QJsonObject &root) {
            // The second block starts at row 1, column 4, a cell the title block already covers.
            root[u"merges"_s] = QJsonArray{QJsonArray{1, 1, 1, 4}, QJsonArray{1, 4, 2, 1}};
        });
        QTest::newRow("a merge of one cell") << changed([](QJsonObject &root) {
            // A one-cell block joins nothing and is refused, not kept.
            root[u"merges"_s] = QJsonArray{QJsonArray{2, 2, 1, 1}};
        });
        QTest::newRow("a merge of three numbers") << changed([](QJsonObject &root) {
            root[u"merges"_s] = QJsonArray{QJsonArray{1, 1, 2}};
        });
        QTest::newRow("a page setup without margins") << changed([](QJsonObject &root) {
            QJsonObject setup = root.value(u"pageSetup"_s).toObject();
            setup.remove(u"margins"_s);
            root[u"pageSetup"_s] = setup;
        });
        QTest::newRow("a margin longer than any length")
                << withMargins({100, 150, 2'000'000'000, 150});
        QTest::newRow("a negative margin") << withMargins({-100, 150, 100, 150});
        QTest::newRow("ends its page as a number") << changed([](QJsonObject &root) {
            // Index 4 is table row 5, whose flag the sample set; the flag has to be a JSON bool,
            // not 1.
            setField(root, u"rows"_s, 4, u"endsPage"_s, 1);
        });
        QTest::newRow("negative header rows")
                << changed([](QJsonObject &root) { root[u"headerRows"_s] = -1; });
        QTest::newRow("text colour beyond three bytes") << changed([](QJsonObject &root) {
            // 0x1000000 needs a fourth byte.
            setField(root, u"formats"_s, 0, u"textColour"_s, 0x1000000);
        });
    }

    // The table already holds the sample. A refused load that applied part of its data would
    // change observe() or emit changed.
    void damagedOrUnknownDataIsRefused()
    {
        QFETCH(QByteArray, data);
        GridDataSource table;
        QVERIFY(table.loadTable(sampleTable()));
        const QStringList before = observe(table);
        QSignalSpy changes(&table, &TableDataSource::changed);
        QVERIFY(!table.loadTable(data));
        QCOMPARE(observe(table), before);
        // No signal either, so nothing listening is told of a change that did not happen.
        QCOMPARE(changes.count(), 0);
    }

    void everyTruncationIsRefused()
    {
        const QByteArray saved = sampleTable();
        GridDataSource table;
        // Starting from the template, any prefix that did load would show as a difference at the
        // end.
        QVERIFY(table.loadTable(printTableTemplate()));
        const QStringList before = observe(table);
        // The lengths run from empty to one byte short; the failing length is printed with the
        // failure.
        for (qsizetype length = 0; length < saved.size(); ++length)
            QVERIFY2(!table.loadTable(saved.left(length)), qPrintable(QString::number(length)));
        QCOMPARE(observe(table), before);
    }

    void randomDamageNeverLoadsAnInconsistentTable()
    {
        const QByteArray saved = sampleTable();
        // A fixed seed damages the same bytes on each run, so a failure can be repeated.
        QRandomGenerator random(20240601);
        // Digits, JSON punctuation and a blank are chosen so that some damaged files still parse
        // and reach the consistency checks.
        const char replacements[] = "0123456789-.,:[]{}\"e ";
        int refused = 0;
        for (int attempt = 0; attempt < 3'000; ++attempt) {
            QByteArray damaged = saved;
            // bounded(3) gives 0 to 2, so one to three bytes change.
            const int hits = 1 + int(random.bounded(3));
            for (int i = 0; i < hits; ++i) {
                const auto at = qsizetype(random.bounded(quint32(damaged.size())));
                // sizeof counts the terminating zero; the minus one keeps it from being chosen.
                damaged[at] = replacements[random.bounded(quint32(sizeof replacements - 1))];
            }
            GridDataSource table;
            if (!table.loadTable(damaged)) {
                ++refused;
                continue;
            }
            // Whatever was accepted is a whole table: every cell can be read, every merge lies
            // inside, and it saves and loads again unchanged.
            observe(table);
            for (const CellBlock &merge : table.mergedBlocks())
                QVERIFY(merge.lastRow() <= table.rowCount()
                        && merge.lastColumn() <= table.columnCount());
            GridDataSource again;
            QVERIFY(again.loadTable(table.saveTable()));
            QCOMPARE(observe(again), observe(table));
        }
        QVERIFY(refused > 1'000); // the damage mostly breaks the table
    }
};

QTEST_MAIN(TableFormatTest)
#include "tst_table_format.moc"
