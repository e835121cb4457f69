/*
 * Exercises the table print preview through Qt Test: a TableView built over a GridDataSource
 * filled by fixtures lays the table out into a page plan, and showPrintPreview opens a
 * PrintPreviewWindow whose page view, page field, thumbnail list and actions are driven by key
 * clicks, mouse clicks and triggers. File dialogs, the print dialog, progress and message boxes
 * are replaced through PreviewSeams callbacks that return scripted paths, fill in a QPrinter for
 * PDF output, or record what would have been shown, so no test waits for a user. Output PDFs are
 * checked with the poppler tools through pdfInfo and pdfText. cleanup closes every preview after
 * each test, so visiblePreviews starts empty in the next one.
 */
#include "../PdfText.h"
#include "../app/FakeDesktop.h"
#include "TableFixtures.h"

#include "platform/ChineseUi.h"
#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/preview/PageView.h"
#include "printing/engine/table/preview/SystemPrinter.h"
#include "printing/engine/table/preview/TableView.h"
#include "printing/engine/table/preview/ThumbnailCache.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPageRanges>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>

#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

namespace {

// The visible top-level windows titled "打印预览", as the printing engine looks for them.
QList<QWidget *> visiblePreviews()
{
    // Hidden windows are left out, so a preview that has been closed but not yet deleted no longer
    // counts.
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == u"打印预览"_s)
            found << window;
    return found;
}

// A field of pdfinfo's report ("Pages", "Page size").
QString pdfInfo(const QString &pdf, const QString &field)
{
    // The field name goes into a pattern anchored at line start in multiline mode, so only the
    // line beginning with that field and a colon matches; the text after the spaces is returned
    // trimmed, and a field missing from the report gives an empty string.
    const QString report = popplerOutput(u"pdfinfo"_s, {pdf});
    return QRegularExpression(u"^%1:\\s+(.*)$"_s.arg(field), QRegularExpression::MultilineOption)
            .match(report)
            .captured(1)
            .trimmed();
}

} // namespace

class TableViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so every layout and PDF below is made with the
    // substitutions in place.
    void initTestCase() { tallyport::platform::installChineseFontSubstitutions(); }

    // Runs after each test; previews delete themselves on close, and QTRY_VERIFY keeps the event
    // loop turning until none is visible.
    void cleanup()
    {
        for (QWidget *preview : visiblePreviews())
            preview->close();
        QTRY_VERIFY(visiblePreviews().isEmpty());
    }

    // While its data source name differs from the table's, the view ignores table changes; naming
    // the table again lays everything out once more.
    void followsTheTableOnlyWhileItNamesItsDataSource()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 10);
        TableView view(table);
        QCOMPARE(view.objectName(), u"表格1"_s);
        QCOMPARE(view.dataSourceName(), u"数据源1"_s);
        QVERIFY(view.isAttached());
        const auto first = view.pagePlan();
        QCOMPARE(first->pageCount(), 1);
        // The same plan pointer comes back, showing that asking again did not lay the table out a
        // second time.
        QCOMPARE(view.pagePlan(), first); // nothing changed: no new layout
        QCOMPARE(view.layoutCount(), 1);

        // An empty name detaches the view; the rows added and heights changed next are only picked
        // up after reattaching.
        view.setDataSourceName(QString());
        QVERIFY(!view.isAttached());
        table.appendRows(300);
        table.setRowHeight(14, 300, 45);
        QCOMPARE(view.pagePlan(), first);
        // A name other than the table's own leaves the view detached as well.
        view.setDataSourceName(u"数据源2"_s);
        QVERIFY(!view.isAttached());
        QCOMPARE(view.pagePlan(), first);
        QCOMPARE(view.layoutCount(), 1);

        // Reattaching lays out once, taking in every change made while detached: layoutCount goes
        // from 1 to 2, not one per change.
        view.setDataSourceName(u"数据源1"_s);
        QVERIFY(view.isAttached());
        QVERIFY(view.pagePlan()->pageCount() > 1);
        QCOMPARE(view.layoutCount(), 2);
    }

    void previewIsATopLevelNonModalWindowTitledAsTheEngineExpects()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 120);
        PageSetup setup = table.pageSetup();
        // B5 with orientation 1 gives the plan a paper of 2570 by 1820, width first, and marks it
        // landscape.
        setup.paperCode = PaperCodes::B5;
        setup.orientation = 1;
        table.setPageSetup(setup);
        TableView view(table);

        // QPointer turns null once the window, which deletes itself on close, is destroyed; the
        // end of this test waits for exactly that.
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QVERIFY(preview);
        QTRY_VERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), u"打印预览"_s);
        QVERIFY(preview->isWindow());
        QCOMPARE(preview->parentWidget(), nullptr);
        QVERIFY(!preview->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(visiblePreviews(), QList<QWidget *>({preview.data()}));

        // Laid out with the table's page setup, every page of it.
        QCOMPARE(preview->plan().paper, (PaperSize{2570, 1820}));
        // The preview may take on its pages after it is shown, so the count is awaited until it
        // matches the view's plan.
        QTRY_COMPARE(preview->pageCount(), view.pagePlan()->pageCount());
        QVERIFY(preview->pageCount() > 1);
        QVERIFY(preview->plan().landscape);

        preview->close();
        QTRY_VERIFY(!preview);
        QVERIFY(visiblePreviews().isEmpty());
    }

    void anOpenPreviewFollowsChangesWhileAttached()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 10);
        TableView view(table);
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QTRY_COMPARE(preview->pageCount(), 1);

        table.appendRows(100);
        table.setCellText(120, 1, u"最后一行"_s);
        // The preview follows the table through the event loop, so the test waits first for the
        // plan to grow and then for the shown page count to catch up.
        QTRY_VERIFY(preview->plan().pageCount() > 1);
        const int pages = preview->plan().pageCount();
        QTRY_COMPARE(preview->pageCount(), pages);

        view.setDataSourceName(QString());
        table.appendRows(200);
        // With the view detached, 50 ms of event processing gives any pending update a chance to
        // run; the plan must still have its old page count.
        QTest::qWait(50);
        QCOMPARE(preview->plan().pageCount(), pages);

        view.setDataSourceName(u"数据源1"_s);
        QTRY_VERIFY(preview->plan().pageCount() > pages);
    }

    void saveAsPdfWritesEveryPageWhereTheUserChooses()
    {
        QTemporaryDir work;
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 120);
        TableView view(table);
        ScriptedMessages messages;
        QString answer;
        // The file dialog is replaced by a lambda returning whatever answer holds at each trigger,
        // and messages records message boxes instead of showing them.
        view.setPreviewSeams({[&](QWidget *, const QString &) { return answer; }, &messages});
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QAction *save = preview->findChild<QAction *>(u"savePdf"_s);
        QVERIFY(save);
        QCOMPARE(save->text(), u"保存为PDF"_s);

        answer = work.filePath(u"发货清单"_s); // no suffix: ".pdf" is added
        save->trigger();
        QFile pdf(answer + u".pdf"_s);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with the bytes "%PDF-".
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 10'000);
        QVERIFY(messages.shown.empty());

        answer.clear(); // the user cancels
        save->trigger();
        // An empty answer counts as a cancel: no file is written and no message is shown.
        QVERIFY(messages.shown.empty());

        // A folder that does not exist makes the write fail, which is reported once, with the file
        // name in the text and the caption 错误.
        answer = work.filePath(u"no/such/folder/清单.pdf"_s);
        save->trigger();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].caption, u"错误"_s);
        QCOMPARE(messages.shown[0].flags, 16);
        QVERIFY(messages.shown[0].text.contains(u"清单.pdf"_s));
        QVERIFY(preview->isVisible()); // saving never closes the preview
    }

    void turnsPagesByButtonsFieldKeysAndThumbnails()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 600);
        TableView view(table);
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        const int pages = view.pagePlan()->pageCount();
        QVERIFY(pages > 10);
        QCOMPARE(preview->pageCount(), pages);
        QCOMPARE(preview->currentPage(), 1);

        auto action = [&](const QString &name) { return preview->findChild<QAction *>(name); };
        auto *field = preview->findChild<QSpinBox *>(u"pageNumber"_s);
        auto *thumbnails = preview->findChild<QListView *>(u"thumbnails"_s);
        QVERIFY(field && thumbnails);
        // Where the page shows, the field and the thumbnails agree.
        auto showing = [&](int page) {
            return preview->currentPage() == page && field->value() == page
                    && thumbnails->currentIndex().row() == page - 1;
        };
        QVERIFY(showing(1));
        // The page has the keyboard from the start.
        QVERIFY(QTest::qWaitForWindowActive(preview));
        // The key goes to QApplication::focusWidget rather than a named widget, so the page only
        // turns if focus landed on something that handles PageDown.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QVERIFY(showing(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QVERIFY(showing(1));
        // On page 1 the backward actions are disabled; on the last page the forward ones are.
        QVERIFY(!action(u"firstPage"_s)->isEnabled() && !action(u"previousPage"_s)->isEnabled());
        action(u"nextPage"_s)->trigger();
        QVERIFY(showing(2));
        action(u"lastPage"_s)->trigger();
        QVERIFY(showing(pages));
        QVERIFY(!action(u"nextPage"_s)->isEnabled() && !action(u"lastPage"_s)->isEnabled());
        action(u"previousPage"_s)->trigger();
        QVERIFY(showing(pages - 1));
        action(u"firstPage"_s)->trigger();
        QVERIFY(showing(1));

        // A page number typed into the field, then Enter; digits that would go past the last
        // page are refused.
        field->selectAll();
        QTest::keyClicks(field, u"7"_s);
        QVERIFY(showing(1)); // not before Enter
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(showing(7));
        field->selectAll();
        // With more than 10 pages but fewer than 99, the first "9" is accepted and the second
        // refused, so Enter goes to page 9.
        QTest::keyClicks(field, u"99"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(showing(9));

        // Keys on the page, and a click on a thumbnail.
        QTest::keyClick(preview->pageView(), Qt::Key_Home);
        QVERIFY(showing(1));
        QTest::keyClick(preview->pageView(), Qt::Key_PageDown);
        QTest::keyClick(preview->pageView(), Qt::Key_PageDown);
        QVERIFY(showing(3));
        QTest::keyClick(preview->pageView(), Qt::Key_PageUp);
        QVERIFY(showing(2));
        // Row 4 is page 5; it is scrolled into view first so its visual rect lies inside the
        // viewport and the click lands on it.
        const QModelIndex fifth = thumbnails->model()->index(4, 0);
        thumbnails->scrollTo(fifth);
        QTest::mouseClick(thumbnails->viewport(), Qt::LeftButton, {},
                          thumbnails->visualRect(fifth).center());
        QVERIFY(showing(5));
    }

    void showsThePageAskedForAtTheZoomAskedFor()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 200);
        TableView view(table);
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        PageView *page = preview->pageView();
        auto *percent = preview->findChild<QLabel *>(u"zoomPercent"_s);
        QVERIFY(percent);

        // The paper's width at zoom 1, in the view's pixels.
        const double paperWidth = 2100 / 254.0 * page->logicalDpiX();
        const double paperHeight = 2970 / 254.0 * page->logicalDpiY();
        const QSize view_ = page->viewport()->size();
        QCOMPARE(page->zoomMode(), PageView::ZoomMode::FitWidth);
        // Fit-width leaves 24 pixels of the viewport's width free, with one pixel allowed for
        // rounding.
        QVERIFY(qAbs(page->zoomFactor() * paperWidth - (view_.width() - 24)) < 1);
        preview->findChild<QAction *>(u"fitPage"_s)->trigger();
        // Fit-page keeps both the height and the width within the viewport less 24 pixels.
        QVERIFY(page->zoomFactor() * paperHeight <= view_.height() - 24 + 1);
        QVERIFY(page->zoomFactor() * paperWidth <= view_.width() - 24 + 1);
        const double fitted = page->zoomFactor();
        preview->findChild<QAction *>(u"zoomIn"_s)->trigger();
        // Zoom in multiplies the factor by 1.25, and the label shows it as a rounded percentage: a
        // fitted factor of 0.8 becomes 1.0 and "100%".
        QCOMPARE(page->zoomFactor(), fitted * 1.25);
        QCOMPARE(percent->text().trimmed(), u"%1%"_s.arg(qRound(fitted * 125)));
        preview->findChild<QAction *>(u"zoomOut"_s)->trigger();
        // Zoom out divides back exactly, returning to the fitted factor.
        QCOMPARE(page->zoomFactor(), fitted);
        // Forty steps out go past the lower bound, and the factor stops at MinZoom instead of
        // shrinking further.
        for (int i = 0; i < 40; ++i)
            page->zoomOut();
        QCOMPARE(page->zoomFactor(), PageView::MinZoom);

        // Each page is painted from the plan when shown: pages differ, a page shown again is
        // the same picture.
        page->fitPage();
        page->showPage(1);
        const QImage second = page->viewport()->grab().toImage();
        page->showPage(2);
        const QImage third = page->viewport()->grab().toImage();
        QVERIFY(third != second);
        page->showPage(1);
        QCOMPARE(page->viewport()->grab().toImage(), second);
    }

    void thumbnailsArePaintedAFewAtATimeAndKeptForRecentPagesOnly()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 4'000);
        // The plan is built straight from the table on FallbackPaper, with no view, and handed to
        // the cache as a shared const pointer; 4 000 rows give more than 60 pages.
        const auto plan = std::make_shared<const PagePlan>(buildPagePlan(table, FallbackPaper));
        QVERIFY(plan->pageCount() > 60);
        // The cache's waiting and cached counts below stop at 8, and its thumbnails are 100 pixels
        // wide with a height that follows from the paper.
        ThumbnailCache cache(8, 100);
        cache.setPlan(plan);
        QSignalSpy ready(&cache, &ThumbnailCache::thumbnailReady);
        QCOMPARE(cache.thumbnailSize(), QSize(100, 141));

        // A page not yet painted gives a null image and is queued; of 30 pages asked for, only the
        // last 8 are still waiting.
        for (int page = 0; page < 30; ++page)
            QVERIFY(cache.thumbnail(page).isNull());
        QCOMPARE(cache.waitingCount(), 8); // only the latest wishes wait
        QCOMPARE(cache.cachedCount(), 0); // nothing painted until the program is idle
        // One pass of the event loop paints at least one page and at most PagesPerTurn, announcing
        // each through thumbnailReady.
        QCoreApplication::processEvents();
        QVERIFY(ready.count() >= 1 && ready.count() <= ThumbnailCache::PagesPerTurn);
        // The first signal's first argument is the page index: 29, the last one requested, so
        // painting goes newest first.
        QCOMPARE(ready.first().first().toInt(), 29); // the page asked for last comes first
        // QTRY_COMPARE keeps processing events until all 8 queued pages have been painted.
        QTRY_COMPARE(ready.count(), 8);
        QCOMPARE(cache.waitingCount(), 0);
        // The page in small: its grid lines darken the middle of the picture.
        const QImage thumbnail = cache.thumbnail(25);
        QCOMPARE(thumbnail.size(), QSize(100, 141));
        int dark = 0;
        // Counts the pixels in the middle column that are darker than gray 160; a blank thumbnail
        // would count none.
        for (int y = 0; y < thumbnail.height(); ++y)
            dark += qGray(thumbnail.pixel(thumbnail.width() / 2, y)) < 160;
        QVERIFY(dark > 10);

        // Pages asked for later push the oldest out: never more than the cache holds.
        for (int page = 40; page < 60; ++page)
            cache.thumbnail(page);
        // Twenty more pages, 40 to 59, leave only the last 8 queued; once they are painted, page
        // 59 is cached and page 25 has been dropped.
        QTRY_COMPARE(cache.waitingCount(), 0);
        QCOMPARE(cache.cachedCount(), 8);
        QVERIFY(!cache.thumbnail(59).isNull());
        QVERIFY(cache.thumbnail(25).isNull());
    }

    void printsOnThePaperChosenInThePrintDialogWithItsPagesOnly()
    {
        QTemporaryDir work;
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 300);
        const PageSetup setup = table.pageSetup();
        TableView view(table);
        ScriptedMessages messages;
        const QString firstPdf = work.filePath(u"a3.pdf"_s);
        const QString secondPdf = work.filePath(u"all.pdf"_s);
        int dialogs = 0;
        PreviewSeams seams;
        seams.messages = &messages;
        // Stands in for the print dialog: it counts its calls, switches the printer to PDF output,
        // and either chooses A5 across for pages 2-3 or checks that the next print starts over.
        seams.choosePrinter = [&](QPrinter &printer, int pageCount, QWidget *) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            if (dialogs == 1) {
                // Opens on the paper of the preview, then the user chooses A5 across, pages 2-3.
                [&] { QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4); }();
                printer.setOutputFileName(firstPdf);
                printer.setPageSize(QPageSize(QPageSize::A5));
                printer.setPageOrientation(QPageLayout::Landscape);
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(QPageRanges::fromString(u"2-3"_s));
            } else {
                // The next print starts from all pages again.
                [&] {
                    QCOMPARE(printer.printRange(), QPrinter::AllPages);
                    QVERIFY(printer.pageRanges().isEmpty());
                    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
                    QCOMPARE(pageCount, view.pagePlan()->pageCount());
                }();
                printer.setOutputFileName(secondPdf);
            }
            return true;
        };
        view.setPreviewSeams(seams);
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QVERIFY(QTest::qWaitForWindowExposed(preview));

        preview->findChild<QAction *>(u"print"_s)->trigger();
        QCOMPARE(dialogs, 1);
        // Laid out again for A5 across: its pages 2 and 3, every row of them.
        const auto a5 = view.pagePlanOnPaper({1480, 2100}, true);
        QVERIFY(a5->pageCount() > view.pagePlan()->pageCount());
        // Pages 2-3 make a two-page PDF, and 595 x 420 points is A5 lying across.
        QCOMPARE(pdfInfo(firstPdf, u"Pages"_s), u"2"_s);
        QVERIFY(pdfInfo(firstPdf, u"Page size"_s).startsWith(u"595 x 420"_s));
        for (int page = 1; page <= 2; ++page) {
            const QString text = pdfText(firstPdf, page);
            // PDF page 1 holds plan page 2, so the page number counted from 1 in the PDF is the
            // zero-based index of the plan page it shows: pages[1] and pages[2].
            const PlannedPage &planned = a5->pages[std::size_t(page)];
            for (const PlacedRow &row : planned.rows)
                QVERIFY2(text.contains(table.cellText(row.row, 4)),
                         qPrintable(table.cellText(row.row, 4)));
        }
        QCOMPARE(table.pageSetup(), setup); // the table's own page setup is untouched
        QCOMPARE(preview->plan().paper, (PaperSize{2100, 2970})); // and so is the preview

        preview->findChild<QAction *>(u"print"_s)->trigger();
        QCOMPARE(dialogs, 2);
        // The second print uses the view's own plan at 595 x 842 points and contains every page of
        // it.
        QCOMPARE(pdfInfo(secondPdf, u"Pages"_s), QString::number(view.pagePlan()->pageCount()));
        QVERIFY(pdfInfo(secondPdf, u"Page size"_s).startsWith(u"595 x 842"_s));
        QVERIFY(messages.shown.empty());
    }

    void aPrintThatCannotStartIsReported()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 20);
        TableView view(table);
        ScriptedMessages messages;
        PreviewSeams seams;
        seams.messages = &messages;
        bool accept = false;
        seams.choosePrinter = [&](QPrinter &printer, int, QWidget *) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(u"/no/such/folder/out.pdf"_s);
            return accept;
        };
        view.setPreviewSeams(seams);
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        preview->print(); // cancelled in the dialog: nothing at all
        QVERIFY(messages.shown.empty());
        accept = true;
        // Once the dialog is accepted, the output file in a missing folder cannot be opened, so
        // the print fails and is reported.
        preview->print();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].text, u"无法打印，请检查打印机。"_s);
        QCOMPARE(messages.shown[0].caption, u"错误"_s);
        QCOMPARE(messages.shown[0].flags, 16);
    }

    void savingAPdfShowsItsProgressAndCanBeCancelled()
    {
        QTemporaryDir work;
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 300);
        table.setDocumentTitle(u"发货记录 12/14"_s);
        TableView view(table);
        ScriptedMessages messages;
        // Records the label and page count the progress seam was given and each update it
        // received; a cancelAt of 0 means never cancel.
        struct Shown
        {
            QString label;
            int pageCount;
            QList<int> updates;
            int cancelAt;
        };
        Shown shown{{}, 0, {}, 0};
        class FakeProgress final : public OutputProgress
        {
        public:
            explicit FakeProgress(Shown &shown)
                : m_shown(shown)
            { }
            bool update(int done) override
            {
                m_shown.updates << done;
                // Returning false stops the save: with cancelAt 2, update(1) returns true and
                // update(2) false, so saving stops after two updates.
                return m_shown.cancelAt == 0 || done < m_shown.cancelAt;
            }

        private:
            Shown &m_shown;
        };
        PreviewSeams seams;
        seams.messages = &messages;
        const QString path = work.filePath(u"清单.pdf"_s);
        QString suggested;
        seams.choosePdfPath = [&](QWidget *, const QString &name) {
            suggested = name;
            return path;
        };
        seams.showProgress = [&](const QString &label, int pageCount, QWidget *) {
            shown.label = label;
            shown.pageCount = pageCount;
            shown.updates.clear();
            // Each save asks for a new progress object, and the earlier record is cleared first.
            return std::unique_ptr<OutputProgress>(std::make_unique<FakeProgress>(shown));
        };
        view.setPreviewSeams(seams);
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        const int pages = view.pagePlan()->pageCount();

        shown.cancelAt = 2;
        preview->saveAsPdf();
        QCOMPARE(shown.label, u"正在保存PDF文件……"_s);
        QCOMPARE(suggested, u"发货记录 12_14.pdf"_s); // named after the document
        QCOMPARE(shown.pageCount, pages);
        // The updates 1 and 2 arrive, and then the save stops, matching cancelAt 2.
        QCOMPARE(shown.updates, QList<int>({1, 2}));
        QVERIFY(QDir(work.path()).isEmpty()); // no part of a PDF
        QVERIFY(messages.shown.empty()); // the user's own choice needs no message

        shown.cancelAt = 0;
        preview->saveAsPdf();
        // Without a cancel there is one update per page, and the finished PDF has every page.
        QCOMPARE(shown.updates.size(), pages);
        QCOMPARE(pdfInfo(path, u"Pages"_s), QString::number(pages));
    }

    void defaultPrinterPaperIsA4WithoutAPrinter()
    {
        // The fallback can only be checked on a machine with no default printer, so elsewhere the
        // test is skipped.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        QCOMPARE(defaultPrinterPaper(), FallbackPaper);
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs each private slot as a test.
QTEST_MAIN(TableViewTest)
#include "tst_table_view.moc"
