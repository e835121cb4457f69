// runPreviewJob from the settings dialog's button to the preview window and back out: what
// happens to the dialog, the progress window, the pointer and the messages on every road, the
// preview and its PDF, and the watcher that destroys the progress window.
#include "../PdfText.h"
#include "FixtureList.h"
#include "../app/FakeDesktop.h"

#include "platform/BusyPointer.h"
#include "platform/ChineseUi.h"
#include "printing/engine/PreviewEngine.h"
#include "printing/engine/PreviewProgressWindow.h"
#include "printing/engine/table/content/GridDataSource.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;
using tallyport::platform::MessageAnswer;
using tallyport::printjob::PreviewJob;

namespace {

// Takes the place of the settings dialog and records, in order, which of its three calls the
// engine made, so each test can compare the whole sequence.
class RecordingDialog final : public tallyport::printjob::PrintSettingsWindow
{
public:
    QStringList calls;
    void hideForJob() override { calls << u"hide"_s; }
    void showOnFirstPage() override { calls << u"showOnFirstPage"_s; }
    void closeAfterJob() override { calls << u"close"_s; }
};

// Takes the place of the pointer and records only real changes. A showBusy while already busy, or
// a restore while already normal, adds nothing to changes.
class RecordingPointer final : public tallyport::platform::BusyPointer
{
public:
    QStringList changes;
    void showBusy() override { set(true); }
    void restore() override { set(false); }
    bool isBusy() const override { return m_busy; }

private:
    void set(bool busy)
    {
        if (busy != m_busy)
            changes << (busy ? u"busy"_s : u"normal"_s);
        m_busy = busy;
    }
    bool m_busy = false;
};

// A desktop whose top-level windows the test lists, topmost first.
class ScriptedWindows final : public tallyport::platform::WindowScan
{
public:
    // Holds pairs of id and title, in the order topLevelWindows hands them out. Tests edit this
    // list between watcher ticks to make windows appear or disappear.
    std::vector<std::pair<WindowId, QString>> windows;
    // Counts how many times processPendingEvents ran, which shows how many windows the engine
    // looked at before it stopped searching.
    int eventRuns = 0;

    std::vector<WindowId> topLevelWindows() const override
    {
        std::vector<WindowId> ids;
        for (const auto &window : windows)
            ids.push_back(window.first);
        return ids;
    }
    QString windowTitle(WindowId id) const override
    {
        for (const auto &window : windows)
            if (window.first == id)
                return window.second;
        return {};
    }
    void processPendingEvents() override { ++eventRuns; }
};

// Counts the paint events of the progress window's text.
class ProgressPaints final : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only paints of an object named progressText are counted, from whatever object the filter
        // is installed on. Returning false lets every event still reach its widget.
        if (event->type() == QEvent::Paint && watched->objectName() == u"progressText"_s)
            ++count;
        return false;
    }
};

// Collects the visible top-level windows titled 打印预览. The cast gives null for a window with that
// title that is not a PrintPreviewWindow.
QList<PrintPreviewWindow *> openPreviews()
{
    QList<PrintPreviewWindow *> previews;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == u"打印预览"_s)
            previews << qobject_cast<PrintPreviewWindow *>(window);
    }
    return previews;
}

// The text of a plan's title row as the preview shows it.
QString planTitle(const PagePlan &plan)
{
    // Looks only at the first page, so the plan must have at least one page. Row 1 is the title
    // row.
    for (const PlacedCell &cell : plan.pages.front().cells)
        if (cell.row == 1)
            return cell.text;
    return {};
}

struct EngineUnderTest
{
    // messages and pointer point into objects the engine owns once the seams are moved into it, so
    // they stay valid only as long as engine lives.
    ScriptedMessages *messages = nullptr;
    RecordingPointer *pointer = nullptr;
    QString pdfPath;
    std::unique_ptr<PreviewEngine> engine;

    explicit EngineUnderTest(QByteArray tableTemplate = printTableTemplate(),
                             std::unique_ptr<tallyport::platform::WindowScan> windows
                             = std::make_unique<tallyport::platform::ApplicationWindowScan>())
    {
        PreviewEngineSeams seams;
        auto scriptedMessages = std::make_unique<ScriptedMessages>();
        messages = scriptedMessages.get();
        seams.messages = std::move(scriptedMessages);
        auto recordingPointer = std::make_unique<RecordingPointer>();
        pointer = recordingPointer.get();
        seams.pointer = std::move(recordingPointer);
        seams.windows = std::move(windows);
        // The lambda captures this and reads pdfPath only when a save asks for a path, so a test
        // can set pdfPath after construction. For the same reason, the struct must stay at the
        // address it was built at.
        seams.preview.choosePdfPath = [this](QWidget *, const QString &) { return pdfPath; };
        engine = std::make_unique<PreviewEngine>(std::move(seams), std::move(tableTemplate));
    }
};

PreviewJob jobFor(const FixtureList &list)
{
    PreviewJob job;
    // The job keeps a pointer to list, so the list must outlive every use of the job.
    job.sourceList = &list;
    job.title = u"五月发货记录"_s;
    job.titleFont = {u"宋体"_s, u"0"_s, u"1"_s, u"59.4"_s};
    job.printColumns = {0, 1, 2, 3};
    job.fontSize = 30;
    job.totalsSpec = {u"零"_s};
    job.paperIndex = 2;
    job.orientation = 0;
    job.pageNumberPosition = 5;
    return job;
}

// Every message shown: its text, caption and flags.
QList<QStringList> shownMessages(const ScriptedMessages &messages)
{
    QList<QStringList> shown;
    for (const ShownMessage &message : messages.shown)
        shown.append({message.text, message.caption, QString::number(message.flags)});
    return shown;
}

} // namespace

class PreviewEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tallyport::platform::installChineseFontSubstitutions(); }
    void cleanup();

    void listNotInReportViewIsRefused();
    void missingTemplateEndsTheJob();
    void declinedShrinkingGoesBackToTheSettingsAndTheNextJobReusesTheWindow();
    void finishedTablePreviewsSavesAsPdfAndTheWatcherCleansUp();
    void earlierPreviewKeepsItsPagesWhenAnotherJobRuns();
    void previewWindowIsKnownByItsExactTitle();
};

void PreviewEngineTest::cleanup()
{
    // Closes every preview a test left open and waits until all are gone, so the next test's
    // openPreviews count starts from zero.
    for (QWidget *preview : openPreviews())
        preview->close();
    QTRY_VERIFY(openPreviews().isEmpty());
}

void PreviewEngineTest::listNotInReportViewIsRefused()
{
    FixtureList list = fixtures::shipmentList(3);
    // A list that is not in report view is refused before anything is built.
    list.reportView = false;
    EngineUnderTest tested;
    RecordingDialog dialog;
    tested.engine->runPreviewJob(jobFor(list), dialog);

    QCOMPARE(shownMessages(*tested.messages),
             (QList<QStringList>{{u"非报表型列表框，不能预览"_s, u"提示"_s, u"64"_s}}));
    // The dialog comes back, so the user is not left with nothing.
    QCOMPARE(dialog.calls, (QStringList{u"hide"_s, u"showOnFirstPage"_s}));
    // No progress window was created and the pointer never changed, because nothing was built.
    QVERIFY(!tested.engine->progressWindow());
    QVERIFY(tested.pointer->changes.isEmpty());
    QVERIFY(openPreviews().isEmpty());
}

void PreviewEngineTest::missingTemplateEndsTheJob()
{
    const FixtureList list = fixtures::shipmentList(3);
    // Template bytes that are not a table make loading fail after the progress window has been
    // created.
    EngineUnderTest tested("not a table");
    RecordingDialog dialog;
    tested.engine->runPreviewJob(jobFor(list), dialog);

    QCOMPARE(shownMessages(*tested.messages),
             (QList<QStringList>{{u"找不到打印表格模板！"_s, u"错误"_s, u"16"_s}}));
    // Unlike a refusal, a failed template closes the dialog instead of showing it again.
    QCOMPARE(dialog.calls, (QStringList{u"hide"_s, u"close"_s}));
    // Nothing is being built any more: no progress window on screen, no busy pointer.
    QVERIFY(tested.engine->progressWindow());
    QVERIFY(!tested.engine->progressWindow()->isVisible());
    QVERIFY(!tested.pointer->isBusy());
    QVERIFY(!tested.engine->isWatching());
    QVERIFY(openPreviews().isEmpty());
}

void PreviewEngineTest::declinedShrinkingGoesBackToTheSettingsAndTheNextJobReusesTheWindow()
{
    FixtureList list = fixtures::shipmentList(3);
    list.columns[0].width = 800; // 2000 units, wider than A4 portrait's 1900
    EngineUnderTest tested;
    bool progressShownWhenAsked = true;
    // Records whether the progress window was on screen at the moment the shrink question
    // appeared. The test expects it not to be.
    tested.messages->onShow = [&](const ShownMessage &) {
        progressShownWhenAsked = tested.engine->progressWindow()->isVisible();
    };
    // Cancel declines the shrinking, which sends the user back to the settings dialog.
    tested.messages->answers.push_back(MessageAnswer::Cancel);
    RecordingDialog dialog;
    PreviewJob job = jobFor(list);
    tested.engine->runPreviewJob(job, dialog);

    QCOMPARE(tested.messages->shown.size(), std::size_t(1));
    // The only message shown is the shrink question, with the flags value 33.
    QCOMPARE(tested.messages->shown[0].flags, 33);
    QVERIFY(!progressShownWhenAsked);
    QCOMPARE(dialog.calls, (QStringList{u"hide"_s, u"showOnFirstPage"_s}));
    // Kept as a QPointer so the later comparison can show whether this same object lasted into the
    // next job.
    QPointer<PreviewProgressWindow> progress = tested.engine->progressWindow();
    QVERIFY(progress);
    QVERIFY(!progress->isVisible());
    QVERIFY(!tested.engine->isWatching());
    QVERIFY(openPreviews().isEmpty());
    // Asked with the normal pointer, and left with it.
    QCOMPARE(tested.pointer->changes,
             (QStringList{u"busy"_s, u"normal"_s, u"busy"_s, u"normal"_s}));
    // Cleared so the second job's pointer changes are compared on their own.
    tested.pointer->changes.clear();

    // The next job, on landscape paper that holds the table, with a header too long for it.
    bool progressShownDuringBuild = false;
    tested.messages->onShow = [&](const ShownMessage &) {
        progressShownDuringBuild = tested.engine->progressWindow()->isVisible();
    };
    // Landscape paper holds the 2000-unit table, so no shrink question is asked. The 200-character
    // header is too long, so its message comes during the build.
    job.orientation = 1;
    job.headerParts = {QString(200, u'页')};
    RecordingDialog nextDialog;
    tested.engine->runPreviewJob(job, nextDialog);
    // The second job reuses the first job's hidden progress window instead of creating a new one.
    QCOMPARE(tested.engine->progressWindow(), progress.data());
    QVERIFY(progressShownDuringBuild);
    QCOMPARE(tested.messages->shown.back().text, u"页眉长度超过了列宽，页眉将会打印不完全！"_s);
    QCOMPARE(nextDialog.calls, (QStringList{u"hide"_s, u"close"_s}));
    QCOMPARE(openPreviews().size(), 1);
    QCOMPARE(tested.pointer->changes,
             (QStringList{u"busy"_s, u"normal"_s, u"busy"_s, u"normal"_s}));
}

void PreviewEngineTest::finishedTablePreviewsSavesAsPdfAndTheWatcherCleansUp()
{
    // pdfText needs the pdftotext program. Without it, the test is skipped rather than failed.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed");
    const FixtureList list = fixtures::shipmentList(40);
    PreviewJob job = jobFor(list);
    job.printColumns = {0, 1, 3, 5};
    job.serialColumn = true;
    job.customColumns = {u"千倍金额"_s, u"[金额]*1000"_s};
    job.formulaThousands = true;
    job.totalsSpec = {u"二"_s, u"金额"_s};
    job.headerParts = {u"网店发货清单"_s, u"第一联"_s};
    job.footerParts = {u"制表：王子涵"_s};
    job.rowsPerPage = 10;
    job.lineStyle = 1;
    job.colourScheme = {1, 13557726, 14610415, 0};
    job.remarks = u"请核对快递单号"_s;
    job.centred = true;

    EngineUnderTest tested;
    QTemporaryDir work;
    tested.pdfPath = work.filePath(u"发货记录.pdf"_s);
    ProgressPaints paints;
    // Installed on the whole application, so paints of the progress text are counted wherever they
    // arrive. It is removed right after the job.
    qApp->installEventFilter(&paints);
    int paintsBeforeBuild = 0;
    // The footer is too long for nothing; a message in the middle of the build is the moment
    // to look at the progress window.
    job.footerParts = {QString(100, u'脚')};
    // The footer message fires in the middle of the build. At that moment the progress window must
    // be visible, and the paint count taken then shows whether its text was already drawn.
    tested.messages->onShow = [&](const ShownMessage &) {
        paintsBeforeBuild = paints.count;
        QVERIFY(tested.engine->progressWindow()->isVisible());
    };
    RecordingDialog dialog;
    tested.engine->runPreviewJob(job, dialog);
    qApp->removeEventFilter(&paints);

    QVERIFY2(paintsBeforeBuild > 0, "the progress text is painted before the build");
    QCOMPARE(tested.messages->shown.size(), std::size_t(1));
    QCOMPARE(dialog.calls, (QStringList{u"hide"_s, u"close"_s}));
    QVERIFY(!tested.pointer->isBusy());
    const QList<PrintPreviewWindow *> previews = openPreviews();
    QCOMPARE(previews.size(), 1);
    // Under the application window scan, the engine's preview handle is the preview widget's
    // address.
    QCOMPARE(tested.engine->previewWindowHandle(),
             reinterpret_cast<tallyport::platform::WindowScan::WindowId>(previews.front()));
    QVERIFY(tested.engine->isWatching());
    PreviewProgressWindow *progress = tested.engine->progressWindow();
    QVERIFY(progress && !progress->isVisible());
    // After the build, the progress window stays hidden, at 260 by 24.
    QCOMPARE(progress->size(), QSize(260, 24));

    // Saved from the preview, the table reads back.
    previews.front()->findChild<QAction *>(u"savePdf"_s)->trigger();
    // All whitespace is removed, so text laid out across columns and lines can be searched as one
    // string.
    const QString text = pdfText(tested.pdfPath).remove(QRegularExpression(u"\\s+"_s));
    for (const QString &expected :
         {u"五月发货记录"_s, u"网店发货清单"_s, u"第一联"_s, u"序号"_s, u"商品名称"_s,
          u"千倍金额"_s, list.rows[0][0], list.rows[39][3], u"1,500.00"_s, u"40,500.00"_s,
          u"统计"_s, u"-----"_s, u"840.00"_s, u"请核对快递单号"_s})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // The table is 1362 wide: the footer holds 80 bytes, 40 characters.
    QVERIFY(text.contains(QString(40, u'脚')));
    // The absence of a 41st character shows that the footer was cut, not only reported as too
    // long.
    QVERIFY(!text.contains(QString(41, u'脚')));

    // While the preview is open the progress window, which holds the table, stays.
    QTest::qWait(3 * PreviewEngine::WatchIntervalMs);
    QVERIFY(tested.engine->progressWindow());
    QVERIFY(tested.engine->isWatching());

    // The timer starts at the close, so the test can check that the watcher notices within about
    // two of its intervals.
    QElapsedTimer sinceClosed;
    previews.front()->close();
    sinceClosed.start();
    QTRY_VERIFY_WITH_TIMEOUT(!tested.engine->progressWindow(), 2000);
    // The bound allows two watch intervals plus 100 ms for event scheduling.
    QVERIFY2(sinceClosed.elapsed() < 2 * PreviewEngine::WatchIntervalMs + 100,
             qPrintable(u"%1 ms"_s.arg(sinceClosed.elapsed())));
    QVERIFY(!tested.engine->isWatching());
}

void PreviewEngineTest::earlierPreviewKeepsItsPagesWhenAnotherJobRuns()
{
    const FixtureList list = fixtures::shipmentList(5);
    EngineUnderTest tested;
    PreviewJob job = jobFor(list);
    RecordingDialog first;
    tested.engine->runPreviewJob(job, first);
    QCOMPARE(openPreviews().size(), 1);
    QPointer<PrintPreviewWindow> earlier = openPreviews().front();

    job.title = u"六月发货记录"_s;
    RecordingDialog second;
    tested.engine->runPreviewJob(job, second);
    // Lets queued events run so the second preview is on screen before the count.
    QTest::qWait(50);
    QCOMPARE(openPreviews().size(), 2);
    // The earlier preview still shows its own title, so running a second job did not change the
    // plan the first preview holds.
    QCOMPARE(planTitle(earlier->plan()), u"五月发货记录"_s);
    for (PrintPreviewWindow *preview : openPreviews()) {
        if (preview != earlier)
            QCOMPARE(planTitle(preview->plan()), u"六月发货记录"_s);
    }

    earlier->close();
    QTest::qWait(3 * PreviewEngine::WatchIntervalMs);
    QVERIFY(tested.engine->progressWindow()); // the later preview is still open
    openPreviews().front()->close();
    // Closing the last open preview lets the watcher destroy the progress window.
    QTRY_VERIFY_WITH_TIMEOUT(!tested.engine->progressWindow(), 2000);
}

void PreviewEngineTest::previewWindowIsKnownByItsExactTitle()
{
    auto scripted = std::make_unique<ScriptedWindows>();
    ScriptedWindows &windows = *scripted;
    // Window 13 has a trailing blank, so its title does not match. 14 is the first exact match,
    // and 15 is a second one.
    windows.windows = {{11, u"发货记录"_s},
                       {12, QString()},
                       {13, u"打印预览 "_s},
                       {14, u"打印预览"_s},
                       {15, u"打印预览"_s}};
    const FixtureList list = fixtures::shipmentList(3);
    EngineUnderTest tested(printTableTemplate(), std::move(scripted));
    RecordingDialog dialog;
    tested.engine->runPreviewJob(jobFor(list), dialog);

    // Events run once for every window looked at, up to the first titled exactly "打印预览".
    QCOMPARE(tested.engine->previewWindowHandle(), 14u);
    // Windows 11 to 14 were examined, with one event run for each, and the search stopped at 14.
    QCOMPARE(windows.eventRuns, 4);

    // Removes window 14. Within two watch intervals, the engine must take window 15 as the
    // preview.
    windows.windows.erase(windows.windows.begin() + 3);
    QTest::qWait(2 * PreviewEngine::WatchIntervalMs + 50);
    QCOMPARE(tested.engine->previewWindowHandle(), 15u);
    QVERIFY(tested.engine->progressWindow());

    // Once no window titled 打印预览 is left, the watcher destroys the progress window and sets the
    // handle back to 0.
    windows.windows.pop_back();
    QElapsedTimer sinceGone;
    sinceGone.start();
    QTRY_VERIFY_WITH_TIMEOUT(!tested.engine->progressWindow(), 2000);
    QVERIFY(sinceGone.elapsed() < 2 * PreviewEngine::WatchIntervalMs + 100);
    QCOMPARE(tested.engine->previewWindowHandle(), 0u);
}

QTEST_MAIN(PreviewEngineTest)
#include "tst_preview_engine.moc"
