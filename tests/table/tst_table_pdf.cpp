/*
 * Prints page plans built from shipment tables to PDF with writePlanToPdf and reads the files back
 * with poppler's command-line tools through popplerOutput. The checks cover text, embedded fonts,
 * paper size, rendered colours and lines, wide blanks, merged blocks, cancellation and write
 * failure. Most tests get a PagePlan from shipmentPlan, which fills a GridDataSource from the
 * fixtures, lets a lambda adjust it and lays it out on A4. The plan's pages, cells, rows and lines
 * then say where each text should appear, and verifyPageReadsBack matches that against the
 * extracted text row by row. All output goes into one temporary folder owned by the test object,
 * and the last test paints pages straight to images.
 */
#include "../PdfText.h"
#include "TableFixtures.h"

#include "platform/ChineseUi.h"
#include "printing/engine/table/layout/PagePlan.h"
#include "printing/engine/table/painting/PageOutput.h"
#include "printing/engine/table/painting/PagePainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

namespace {

// Paper in tenths of a millimetre, the same unit as the table: 210 mm is 2100.
const PaperSize A4{2100, 2970};

// -layout keeps words where they sit on the page, so each table row comes out on one line. -f and
// -l with the same number pick a single page, and "-" writes to standard output.
QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return popplerOutput(
            u"pdftotext"_s,
            {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
}

// The words of a page with their boxes, in points from the paper's top-left corner.
struct Word
{
    QString text;
    // xMin of the word's box.
    double left;
    double right;
};

// -bbox makes pdftotext write HTML with one word element and its box per word. The expression
// keeps xMin, xMax and the text and skips the y values.
QList<Word> pageWords(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    const QString html = popplerOutput(
            u"pdftotext"_s,
            {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
    // Static, so the expression is built once for all calls.
    static const QRegularExpression word(u"<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" "
                                         u"xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"_s);
    QList<Word> words;
    for (const QRegularExpressionMatch &match : word.globalMatch(html))
        words.append(
                {match.captured(3), match.captured(1).toDouble(), match.captured(2).toDouble()});
    return words;
}

// A point is 1/72 inch and a table unit 1/254 inch, so 72 points make 254 units.
double pointsToUnits(double points)
{
    return points * 254 / 72;
}

// Removes all whitespace, so texts compare however the extractor spaced or broke them; the copy
// taken by value is what gets changed.
QString collapsed(QString text)
{
    return text.remove(QRegularExpression(u"\\s+"_s));
}

// The texts of a row's placed cells, left to right.
QStringList rowTexts(const PlannedPage &page, int row)
{
    QStringList texts;
    for (const PlacedCell &cell : page.cells)
        if (cell.row == row && !cell.text.isEmpty())
            texts << cell.text;
    return texts;
}

// Every row of the page, in order, on its own line of the extracted text, with its cells in
// order and exactly as written. The extracted text places words by their position, so runs
// of blanks count as one.
void verifyPageReadsBack(const PlannedPage &page, const QString &text)
{
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line = line.simplified();
    // line only moves forward across rows, and the loop steps past a matching line before the next
    // row starts. So rows must appear in order, each on a later line than the one before.
    int line = 0;
    for (const PlacedRow &row : page.rows) {
        const QStringList cells = rowTexts(page, row.row);
        if (cells.isEmpty())
            continue;
        bool found = false;
        for (; line < lines.size() && !found; ++line) {
            // at moves past each match, so a row's cells have to appear left to right within that
            // one line.
            qsizetype at = 0;
            found = true;
            for (const QString &cell : cells) {
                // Simplifying the cell as the lines were simplified lets a run of blanks in the
                // cell match the single blank left in the line.
                const QString words = cell.simplified();
                at = lines[line].indexOf(words, at);
                if (at < 0) {
                    found = false;
                    break;
                }
                at += words.size();
            }
        }
        QVERIFY2(found,
                 qPrintable(u"row %1: %2 not found in order in\n%3"_s.arg(row.row).arg(
                         cells.join(u" | "_s), text)));
    }
    // The page number is compared without any blanks, since the extractor may space its parts
    // differently.
    QVERIFY2(collapsed(text).contains(collapsed(page.pageNumberText)),
             qPrintable(page.pageNumberText));
}

// The table is local and gone once the plan is returned, so the tests work from the plan alone.
PagePlan shipmentPlan(int shipments, const std::function<void(TableDataSource &)> &adjust = {})
{
    GridDataSource table;
    tablefixtures::fillShipmentList(table, shipments);
    if (adjust)
        adjust(table);
    return buildPagePlan(table, A4);
}

} // namespace

class TablePdfTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The substitutions are installed before any PDF is written, so the Chinese faces named in
        // the tables resolve.
        tallyport::platform::installChineseFontSubstitutions();
        // Only pdftotext is looked for; the other tools are taken to come with it.
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdffonts, pdfinfo, pdftoppm) are not installed");
        // Every test writes into this folder, so it has to exist.
        QVERIFY(m_work.isValid());
    }

    void everyCellReadsBackExactlyPageByPage()
    {
        const PagePlan plan = shipmentPlan(130);
        // With the fixture's rows, 130 shipments make three A4 pages.
        QCOMPARE(plan.pageCount(), 3);
        const QString pdf = m_work.filePath(u"shipments.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        for (int i = 0; i < plan.pageCount(); ++i) {
            const QString text = pageText(pdf, i + 1);
            // Each page is checked against its own plan page, so a row printed on the wrong page
            // fails.
            verifyPageReadsBack(plan.pages[std::size_t(i)], text);
            QVERIFY(text.contains(u"快递单号"_s)); // the headings on every page
        }
        // Characters that some CJK faces export as radicals, and tracking-number digits.
        const QString first = pageText(pdf, 1);
        for (const QString &expected : {u"儿童帽子1"_s, u"月饼礼盒2"_s, u"日式骨瓷碗3"_s,
                                        u"手工皂4"_s, u"高山水杯5"_s, u"刘色"_s, u"SF1001007"_s})
            QVERIFY2(first.contains(expected), qPrintable(expected));
    }

    void fontsAreEmbeddedEvenForAFaceThatReadsBackBadly()
    {
        const PagePlan plan = shipmentPlan(20, [](TableDataSource &table) {
            table.setFontFace({1, 1, 1, 5}, u"Noto Sans CJK SC"_s);
            table.setFontFace({4, 1, 2, 5}, u"DejaVu Serif"_s);
            table.setCellText(1, 1, u"子月日骨页手工色高水"_s);
        });
        const QString pdf = m_work.filePath(u"fonts.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        // pdffonts prints two heading lines before one line per font, hence mid(2).
        const QStringList fonts
                = popplerOutput(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts) {
            const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
            // name, type words, encoding, then emb sub uni object generation
            QCOMPARE(columns.at(columns.size() - 5), u"yes"_s);
            // The face set on row 1 must not be among the fonts written; the check below names the
            // family that takes its place.
            QVERIFY2(!font.contains(u"Noto"_s), qPrintable(font));
        }
        QVERIFY(fonts.join(u'\n').contains(u"WenQuanYi"_s));
        const QString text = pageText(pdf, 1);
        // Despite the face being swapped, the characters extract as themselves.
        QVERIFY(text.contains(u"子月日骨页手工色高水"_s));
        verifyPageReadsBack(plan.pages[0], text);
    }

    void textsThatNeedTheFullLayoutReadBackToo()
    {
        const QString tooLong = u"这是一段很长很长的商品说明，放不进一个格子SF1001999"_s;
        const QString twoLines = u"第一行备注\n第二行备注"_s;
        const QString mixed = u"Ünïcødé ✓ 备注 مرحبا"_s;
        const PagePlan plan = shipmentPlan(5, [&](TableDataSource &table) {
            table.setCellText(4, 1, tooLong);
            table.appendRows(3);
            // Rows 10 and 11, columns 1 to 4, become one block, given two rows of 60 and a
            // two-line remark aligned to the top centre.
            table.mergeCells({10, 1, 2, 4});
            table.setRowHeight(10, 2, 60);
            table.setCellText(10, 1, twoLines);
            table.setAlignment({10, 1, 1, 1}, Alignment::TopCentre);
            table.setCellText(9, 2, mixed);
        });
        const QString pdf = m_work.filePath(u"layout.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        // The whole document is read without -layout and with all blanks removed, so wrapped or
        // broken text still matches as one string.
        const QString text
                = collapsed(popplerOutput(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
        for (const QString &expected :
             {tooLong, twoLines, u"Ünïcødé✓备注"_s, u"发货记录"_s, u"商品名称"_s})
            QVERIFY2(text.contains(collapsed(expected)), qPrintable(expected + u"\n"_s + text));
    }

    void paperAndOrientationReachThePdf_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<double>("heightMm");
        QTest::newRow("A3") << 1 << 0 << 297.0 << 420.0;
        QTest::newRow("A4") << 2 << 0 << 210.0 << 297.0;
        QTest::newRow("A5") << 3 << 0 << 148.0 << 210.0;
        QTest::newRow("B4, not the 250 x 353 standard") << 4 << 0 << 250.0 << 354.0;
        QTest::newRow("B5") << 5 << 0 << 182.0 << 257.0;
        QTest::newRow("四开") << 6 << 0 << 215.0 << 275.0;
        QTest::newRow("十六开") << 7 << 0 << 146.0 << 215.0;
        QTest::newRow("三十二开") << 8 << 0 << 97.0 << 151.0;
        // Landscape rows swap width and height.
        QTest::newRow("A3 landscape") << 1 << 1 << 420.0 << 297.0;
        QTest::newRow("B4 landscape") << 4 << 1 << 354.0 << 250.0;
        QTest::newRow("三十二开 landscape") << 8 << 1 << 151.0 << 97.0;
    }

    void paperAndOrientationReachThePdf()
    {
        QFETCH(int, code);
        QFETCH(int, orientation);
        QFETCH(double, widthMm);
        QFETCH(double, heightMm);
        const PagePlan plan = shipmentPlan(3, [&](TableDataSource &table) {
            PageSetup setup = table.pageSetup();
            setup.paperCode = code;
            setup.orientation = orientation;
            // Shrinking to the paper width lets the rows fit across the narrower papers, so the
            // page can still be read back row by row.
            setup.scale = Scales::ShrinkToPaperWidth;
            table.setPageSetup(setup);
        });
        const QString pdf = m_work.filePath(u"paper.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        const QRegularExpressionMatch size
                = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s)
                          .match(popplerOutput(u"pdfinfo"_s, {pdf}));
        QVERIFY(size.hasMatch());
        // For A4, 210 mm times 72/25.4 gives 595.3 points.
        const double pointsPerMm = 72 / 25.4;
        // Pages are whole points, a millimetre is 2.8 of them: closer than a point is the size.
        QVERIFY(qAbs(size.captured(1).toDouble() - widthMm * pointsPerMm) < 1);
        QVERIFY(qAbs(size.captured(2).toDouble() - heightMm * pointsPerMm) < 1);
        verifyPageReadsBack(plan.pages[0], pageText(pdf, 1));
    }

    void firstPagePictureShowsColoursLinesAndTextWhereThePlanPutsThem()
    {
        // Colours pack red in the low byte, then green, then blue, as near() unpacks them below.
        const int headingColour = 222 + 256 * 223 + 65536 * 206;
        const int stripeColour = 239 + 256 * 239 + 65536 * 222;
        const PagePlan plan = shipmentPlan(80, [&](TableDataSource &table) {
            table.setBackColour({3, 1, 1, 5}, headingColour);
            // Rows 4, 6 and so on up to 82 get the stripe.
            for (int r = 4; r <= 83; r += 2)
                table.setBackColour({r, 1, 1, 5}, stripeColour);
            // Rows 4 to 83 of column 4 align right.
            table.setAlignment({4, 4, 80, 1}, Alignment::Right);
            table.setTextColour({1, 1, 1, 5}, 128);
            table.setBold({1, 1, 1, 5}, true);
        });
        const QString pdf = m_work.filePath(u"sample.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        // Saved in the build folder for a person to look at.
        const QString buildDir = qEnvironmentVariable("TALLYPORT_BUILD_DIR", QDir::tempPath());
        const QString stem = QDir(buildDir).filePath(u"table-sample-page"_s);
        // Removed first, so an image from an earlier run cannot pass the null check if pdftoppm
        // fails.
        QFile::remove(stem + u"-1.png"_s);
        constexpr int Dpi = 150;
        popplerOutput(u"pdftoppm"_s,
                {u"-png"_s, u"-r"_s, QString::number(Dpi), u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf,
                 stem});
        const QImage picture(stem + u"-1.png"_s);
        QVERIFY2(!picture.isNull(), qPrintable(stem));
        // 210 mm at 150 dpi is about 1240 pixels wide.
        QVERIFY(qAbs(picture.width() - 210 / 25.4 * Dpi) < 2);

        // Table units of the page to pixels of the picture.
        const PlannedPage &page = plan.pages[0];
        // Adds the plan's margin, then converts 254 units per inch to Dpi pixels: 254 units from
        // the paper's edge land at pixel 150.
        auto pixel = [&](double x, double y) {
            return QPoint(int((plan.leftMargin + x) * Dpi / 254),
                          int((plan.topMargin + y) * Dpi / 254));
        };
        auto colourAt = [&](double x, double y) { return picture.pixelColor(pixel(x, y)); };
        // Allows 3 either way per channel, for small colour changes in the rendering.
        auto near = [](const QColor &colour, int windowsColour) {
            return qAbs(colour.red() - (windowsColour & 0xFF)) <= 3
                    && qAbs(colour.green() - ((windowsColour >> 8) & 0xFF)) <= 3
                    && qAbs(colour.blue() - ((windowsColour >> 16) & 0xFF)) <= 3;
        };
        // Backgrounds, looked at beside the text: the headings, a striped and a plain row.
        for (const auto &[row, colour] :
             {std::pair{3, headingColour}, std::pair{4, stripeColour}, std::pair{5, 0xFFFFFF}}) {
            const PlacedCell *cell = nullptr;
            for (const PlacedCell &placed : page.cells)
                if (placed.row == row && placed.column == 2)
                    cell = &placed;
            QVERIFY(cell);
            // Sampled 10 units inside the cell's right edge and halfway down, away from the grid
            // line on the edge.
            const QColor seen = colourAt(cell->rect.x + cell->rect.width - 10,
                                         cell->rect.y + cell->rect.height / 2.0);
            QVERIFY2(near(seen, colour), qPrintable(seen.name()));
        }
        // Every vertical line of the grid shows as a dark column of pixels in the middle of a
        // data row.
        const PlacedRow &row = page.rows[5];
        for (const PlanLine &line : page.lines) {
            // Only vertical lines, those with one x, are checked.
            if (line.x1 != line.x2)
                continue;
            const QPoint at = pixel(line.x1, row.y + row.height / 2.0);
            int darkest = 255;
            // Three pixel columns are checked, so a line falling between pixel columns is still
            // found; a grey under 100 counts as dark.
            for (int dx = -1; dx <= 1; ++dx)
                darkest = qMin(darkest, qGray(picture.pixel(at.x() + dx, at.y())));
            QVERIFY2(darkest < 100, qPrintable(QString::number(line.x1)));
        }
        // The title in its dark red, inside its cell.
        const PlacedCell &title = page.cells.front();
        QCOMPARE(title.row, 1);
        const QRect titleBox(
                pixel(title.rect.x, title.rect.y),
                pixel(title.rect.x + title.rect.width, title.rect.y + title.rect.height));
        int red = 0;
        // Text colour 128 puts 128 in the red byte only, so a title pixel is one whose red beats
        // green by more than 60.
        for (int y = titleBox.top(); y < titleBox.bottom(); ++y)
            for (int x = titleBox.left(); x < titleBox.right(); ++x)
                red += picture.pixelColor(x, y).red() > picture.pixelColor(x, y).green() + 60;
        // More than 50 such pixels show the title was drawn red inside its box.
        QVERIFY(red > 50);
    }

    void blanksAreWideOnlyInTextsSpreadOverTheWidth_data()
    {
        QTest::addColumn<bool>("wideBlanks");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        // Spread over the width, the header reaches the table's right edge. Typed blanks print
        // as the face's own, a quarter of a character wide: the same text ends near 62% of the
        // width, as typed.
        QTest::newRow("a spread header") << true << 0.85 << 1.0;
        QTest::newRow("a text as typed") << false << 0.5 << 0.75;
    }

    void blanksAreWideOnlyInTextsSpreadOverTheWidth()
    {
        QFETCH(bool, wideBlanks);
        QFETCH(double, least);
        QFETCH(double, most);
        // A table 1700 wide takes 100 bytes of header: three parts of 20 bytes together with
        // 40 blanks between each two, reckoned at half a Chinese character a blank.
        const QString header
                = u"发货清单"_s + QString(40, u' ') + u"2024年"_s + QString(40, u' ') + u"第一批"_s;
        GridDataSource table;
        // Five columns of 340 make the table 1700 wide.
        QVERIFY(table.loadTable(tablefixtures::blankTable(4, 5, 60, 340)));
        table.mergeCells({2, 1, 1, 5});
        table.setCellText(2, 1, header);
        table.setFontSize({2, 1, 1, 5}, 30);
        table.setAlignment({2, 1, 1, 5}, Alignment::HeaderLine);
        table.setWideBlanks({2, 1, 1, 5}, wideBlanks);
        table.setDocumentTitle(u"发货清单 2024年"_s);
        const PagePlan plan = buildPagePlan(table, A4);
        const QString pdf = m_work.filePath(u"header.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);

        // The right edge of the last part, 第一批, shows where the header ends.
        const QList<Word> words = pageWords(pdf, 1);
        const auto last = std::find_if(words.begin(), words.end(),
                                       [](const Word &word) { return word.text == u"第一批"_s; });
        QVERIFY(last != words.end());
        const double tableLeft = plan.leftMargin;
        const double end = pointsToUnits(last->right);
        // Converted to units and measured from the left margin: spread, the end must be past 0.85
        // × 1700 = 1445 units into the table.
        QVERIFY2(end > tableLeft + least * 1700 && end <= tableLeft + most * 1700,
                 qPrintable(u"ends at %1 of %2 .. %3"_s.arg(end).arg(tableLeft).arg(
                         tableLeft + 1700)));
        // A PDF reader shows the document's title.
        const QString info = popplerOutput(u"pdfinfo"_s, {u"-enc"_s, u"UTF-8"_s, pdf});
        // MultilineOption lets ^ and $ match at the ends of pdfinfo's Title line.
        static const QRegularExpression title(u"^Title: +发货清单 2024年$"_s,
                                              QRegularExpression::MultilineOption);
        QVERIFY2(info.contains(title), qPrintable(info));
    }

    void aMergedBlockPrintsItsTextOnce()
    {
        // Remarks that a page break would cut move to the next page whole.
        GridDataSource remarksTable;
        tablefixtures::fillFootedShipmentList(remarksTable, 40, 0, u"请核对发货单号"_s);
        // The row two from the end is made 300 tall, which pushes the remarks against the page
        // break.
        remarksTable.setRowHeight(remarksTable.rowCount() - 2, 1, 300);
        // A block taller than a page runs on over the next with its text on the first.
        GridDataSource tallTable;
        QVERIFY(tallTable.loadTable(tablefixtures::blankTable(40, 2, 100, 500)));
        // Rows 5 to 34 of both columns, 30 rows of 100 = 3000 units, more than A4's 2970.
        tallTable.mergeCells({5, 1, 30, 2});
        tallTable.setCellText(5, 1, u"跨页的合并格"_s);
        tallTable.addLines({1, 1, 40, 2}, LineFlags::All);

        for (const auto &[table, text] : {std::pair{&remarksTable, u"请核对发货单号"_s},
                                          std::pair{&tallTable, u"跨页的合并格"_s}}) {
            const PagePlan plan = buildPagePlan(*table, A4);
            // Each table needs exactly two pages, so the block's text would be printed twice if it
            // were repeated.
            QCOMPARE(plan.pageCount(), 2);
            const QString pdf = m_work.filePath(u"merged.pdf"_s);
            QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
            const QString all = popplerOutput(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
            // Across both pages, the block's text is extracted exactly once.
            QCOMPARE(all.count(text), 1);
        }
    }

    void aCancelledPdfLeavesNoFile()
    {
        const PagePlan plan = shipmentPlan(300);
        QVERIFY(plan.pageCount() >= 5);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"清单.pdf"_s);
        QList<std::pair<int, int>> told;
        // Called after each page with pages done and page count; it returns false at page 3, so
        // three calls are expected before the stop.
        const auto cancelAtPage3 = [&](int done, int count) {
            told.append({done, count});
            return done < 3;
        };
        QCOMPARE(writePlanToPdf(plan, path, cancelAtPage3), OutputResult::Cancelled);
        const int count = plan.pageCount();
        QCOMPARE(told, (QList<std::pair<int, int>>{{1, count}, {2, count}, {3, count}}));
        // The folder is empty, so a cancelled write leaves no partial file behind.
        QVERIFY(QDir(folder.path()).isEmpty());

        // A file that was there stays as it was.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        // Cancelled with a file already in place, the earlier file keeps its bytes.
        QCOMPARE(writePlanToPdf(plan, path, cancelAtPage3), OutputResult::Cancelled);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({u"清单.pdf"_s}));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        earlier.close();

        // Not cancelled, it replaces it.
        QCOMPARE(writePlanToPdf(plan, path, [](int, int) { return true; }), OutputResult::Done);
        const QRegularExpressionMatch pages
                = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(popplerOutput(u"pdfinfo"_s, {path}));
        QCOMPARE(pages.captured(1).toInt(), plan.pageCount());
    }

    void wildSizesPrintWithoutHarm()
    {
        // A font as large as a length can be, in a table with the widest margins: the page
        // holds a piece of one character, and the PDF is written all the same.
        const PagePlan plan = shipmentPlan(3, [](TableDataSource &table) {
            table.setFontSize({1, 1, 1, 5}, TableLimits::MaxLength);
            table.setRowHeight(1, 1, TableLimits::MaxLength);
            PageSetup setup = table.pageSetup();
            setup.leftMargin = setup.rightMargin = TableLimits::MaxLength;
            table.setPageSetup(setup);
        });
        // More than one format must be in the plan, and each font size has been brought within the
        // page body height.
        QVERIFY(plan.formats.size() > 1);
        for (const CellFormat &format : plan.formats)
            QVERIFY(format.fontSize <= plan.pageBodyHeight);
        QCOMPARE(writePlanToPdf(plan, m_work.filePath(u"wild.pdf"_s)), OutputResult::Done);
        // The first shipment reads back from page 2, after the oversized title row.
        QVERIFY(collapsed(pageText(m_work.filePath(u"wild.pdf"_s), 2)).contains(u"儿童帽子1"_s));
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        const PagePlan plan = shipmentPlan(2);
        // A missing folder is reported as Failed.
        QCOMPARE(writePlanToPdf(plan, m_work.filePath(u"no/such/folder/table.pdf"_s)),
                 OutputResult::Failed);
    }

    void repaintingAPageGivesTheSamePage()
    {
        const PagePlan plan = shipmentPlan(130);
        auto render = [&](int index) {
            QImage image(420, 594, QImage::Format_RGB32);
            image.setDotsPerMeterX(2000); // about 50 dpi
            image.setDotsPerMeterY(2000);
            image.fill(Qt::white);
            QPainter painter(&image);
            paintPlannedPage(painter, plan, index);
            return image;
        };
        const QImage second = render(1);
        render(0);
        render(2);
        // Page 1, painted again after pages 0 and 2, matches its first picture, so a page's
        // picture does not depend on what was painted before.
        QVERIFY(render(1) == second);
        // Page 0 must differ, so the comparison above is not between two blank images.
        QVERIFY(render(0) != second);
    }

private:
    // One folder for all tests, created when the object is and removed with it, as QTemporaryDir
    // does by default.
    QTemporaryDir m_work;
};

QTEST_MAIN(TablePdfTest)
#include "tst_table_pdf.moc"
