#include "TableFixtures.h"

#include "platform/ChineseUi.h"
#include "printing/engine/table/painting/PageOutput.h"
#include "printing/engine/table/painting/PagePainter.h"
#include "printing/engine/table/layout/PagePlan.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

namespace {

const PaperSize A4{2100, 2970};

// Output of one of the poppler tools; the test stops when it fails.
QString poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return u"<%1 failed: %2>"_s.arg(tool,
                                        QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageText(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    return poppler(
            u"pdftotext"_s,
            {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s});
}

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
    int line = 0;
    for (const PlacedRow &row : page.rows) {
        const QStringList cells = rowTexts(page, row.row);
        if (cells.isEmpty())
            continue;
        bool found = false;
        for (; line < lines.size() && !found; ++line) {
            qsizetype at = 0;
            found = true;
            for (const QString &cell : cells) {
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
    QVERIFY2(collapsed(text).contains(collapsed(page.pageNumberText)),
             qPrintable(page.pageNumberText));
}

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
        tallyport::platform::installChineseFontSubstitutions();
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils (pdftotext, pdffonts, pdfinfo, pdftoppm) are not installed");
        QVERIFY(m_work.isValid());
    }

    void everyCellReadsBackExactlyPageByPage()
    {
        const PagePlan plan = shipmentPlan(130);
        QCOMPARE(plan.pageCount(), 3);
        const QString pdf = m_work.filePath(u"shipments.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        for (int i = 0; i < plan.pageCount(); ++i) {
            const QString text = pageText(pdf, i + 1);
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
        const QStringList fonts
                = poppler(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts) {
            const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
            // name, type words, encoding, then emb sub uni object generation
            QCOMPARE(columns.at(columns.size() - 5), u"yes"_s);
            QVERIFY2(!font.contains(u"Noto"_s), qPrintable(font));
        }
        QVERIFY(fonts.join(u'\n').contains(u"WenQuanYi"_s));
        const QString text = pageText(pdf, 1);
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
            table.mergeCells({10, 1, 2, 4});
            table.setRowHeight(10, 2, 60);
            table.setCellText(10, 1, twoLines);
            table.setAlignment({10, 1, 1, 1}, Alignment::TopCentre);
            table.setCellText(9, 2, mixed);
        });
        const QString pdf = m_work.filePath(u"layout.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        const QString text
                = collapsed(poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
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
        QTest::newRow("A4") << 2 << 0 << 210.0 << 297.0;
        QTest::newRow("A3 landscape") << 1 << 1 << 420.0 << 297.0;
        QTest::newRow("B5") << 5 << 0 << 182.0 << 257.0;
        QTest::newRow("三十二开 landscape") << 8 << 1 << 151.0 << 97.0;
        QTest::newRow("四开") << 6 << 0 << 215.0 << 275.0;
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
            setup.scale = Scales::ShrinkToPaperWidth;
            table.setPageSetup(setup);
        });
        const QString pdf = m_work.filePath(u"paper.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        const QRegularExpressionMatch size
                = QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+) pts"_s)
                          .match(poppler(u"pdfinfo"_s, {pdf}));
        QVERIFY(size.hasMatch());
        const double pointsPerMm = 72 / 25.4;
        QVERIFY(qAbs(size.captured(1).toDouble() - widthMm * pointsPerMm) < 1.5);
        QVERIFY(qAbs(size.captured(2).toDouble() - heightMm * pointsPerMm) < 1.5);
        verifyPageReadsBack(plan.pages[0], pageText(pdf, 1));
    }

    void firstPageIsSavedAsAPictureForAPersonToLookAt()
    {
        const PagePlan plan = shipmentPlan(80, [](TableDataSource &table) {
            table.setBackColour({3, 1, 1, 5}, 222 + 256 * 223 + 65536 * 206);
            for (int r = 4; r <= 83; r += 2)
                table.setBackColour({r, 1, 1, 5}, 239 + 256 * 239 + 65536 * 222);
            table.setAlignment({4, 4, 80, 1}, Alignment::Right);
            table.setTextColour({1, 1, 1, 5}, 128);
            table.setBold({1, 1, 1, 5}, true);
        });
        const QString pdf = m_work.filePath(u"sample.pdf"_s);
        QCOMPARE(writePlanToPdf(plan, pdf), OutputResult::Done);
        const QString buildDir = qEnvironmentVariable("TALLYPORT_BUILD_DIR", QDir::tempPath());
        const QString stem = QDir(buildDir).filePath(u"table-sample-page"_s);
        QFile::remove(stem + u"-1.png"_s);
        poppler(u"pdftoppm"_s,
                {u"-png"_s, u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, stem});
        const QImage picture(stem + u"-1.png"_s);
        QVERIFY2(!picture.isNull(), qPrintable(stem));
        QVERIFY(qAbs(picture.width() - 210 / 25.4 * 80) < 2);
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        const PagePlan plan = shipmentPlan(2);
        QCOMPARE(writePlanToPdf(plan, m_work.filePath(u"no/such/folder/table.pdf"_s)), OutputResult::Failed);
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
        QVERIFY(render(1) == second);
        QVERIFY(render(0) != second);
    }

private:
    QTemporaryDir m_work;
};

QTEST_MAIN(TablePdfTest)
#include "tst_table_pdf.moc"
