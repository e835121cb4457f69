/*
 * Runs a print-preview job from the settings dialog through to an open preview, and cleans up
 * afterwards. runPreviewJob checks the list, shows the progress window with a busy pointer, gives
 * that window a fresh table, loads the blank template into it, has buildPreviewTable fill it, and
 * then opens the preview. Messages during the job pass through a wrapper that shows the normal
 * pointer while the user answers. Once the preview is open, a timer scans the top-level windows;
 * when no preview window is found any more, it destroys the progress window together with the
 * table it hosts.
 */
#include "printing/engine/PreviewEngine.h"

#include "platform/BusyPointer.h"
#include "platform/MessageBoxes.h"
#include "printing/engine/PreviewProgressWindow.h"
#include "printing/engine/PreviewTableBuild.h"
#include "printing/engine/PrintedRows.h"
#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/preview/SystemPrinter.h"
#include "printing/engine/table/preview/TableView.h"
#include "printing/job/ReportList.h"

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

// A message asked while the pointer is busy shows the normal pointer, and the busy one comes
// back once it is answered: the user is asked something, the program is not working.
class MessagesOverBusyPointer final : public platform::MessageBoxes
{
public:
    MessagesOverBusyPointer(platform::MessageBoxes &messages, platform::BusyPointer &pointer)
        : m_messages(messages)
        , m_pointer(pointer)
    {}

    platform::MessageAnswer show(const QString &text, const QString &caption, int flags) override
    {
        const bool busy = m_pointer.isBusy();
        // The pointer is restored before the box opens and made busy again only if it was busy
        // before, so a message shown under the normal pointer leaves it normal.
        m_pointer.restore();
        const platform::MessageAnswer answer = m_messages.show(text, caption, flags);
        if (busy)
            m_pointer.showBusy();
        return answer;
    }

private:
    platform::MessageBoxes &m_messages;
    platform::BusyPointer &m_pointer;
};

// The busy pointer for the length of a job, whichever way the job ends.
class BusyWhileBuilding
{
public:
    explicit BusyWhileBuilding(platform::BusyPointer &pointer)
        : m_pointer(pointer)
    {
        m_pointer.showBusy();
    }
    // Runs on every return from runPreviewJob, including the early ones after a failed template
    // load or a cancelled build.
    ~BusyWhileBuilding() { m_pointer.restore(); }
    BusyWhileBuilding(const BusyWhileBuilding &) = delete;
    BusyWhileBuilding &operator=(const BusyWhileBuilding &) = delete;

private:
    platform::BusyPointer &m_pointer;
};

} // namespace

PreviewEngineSeams desktopPreviewEngineSeams()
{
    PreviewEngineSeams seams;
    seams.messages = std::make_unique<platform::DialogMessageBoxes>();
    seams.windows = std::make_unique<platform::ApplicationWindowScan>();
    seams.pointer = std::make_unique<platform::ApplicationBusyPointer>();
    seams.preview = desktopPreviewSeams();
    seams.printerPaper = defaultPrinterPaper;
    return seams;
}

PreviewEngine::PreviewEngine(PreviewEngineSeams seams, QByteArray tableTemplate, QObject *parent)
    : QObject(parent)
    , m_messages(std::move(seams.messages))
    , m_windows(std::move(seams.windows))
    , m_pointer(std::move(seams.pointer))
    , m_previewSeams(std::move(seams.preview))
    , m_printerPaper(std::move(seams.printerPaper))
    , m_template(std::move(tableTemplate))
{
    // The engine owns these message boxes, so this borrowed pointer stays valid for as long as the
    // engine lives.
    if (!m_previewSeams.messages)
        m_previewSeams.messages = m_messages.get();
    m_watcher.setObjectName(u"时钟1"_s);
    connect(&m_watcher, &QTimer::timeout, this, &PreviewEngine::watchTick);
}

PreviewEngine::~PreviewEngine() = default;

printjob::PreviewJobRunner PreviewEngine::runner()
{
    // Captures the engine by pointer, so the runner must not be called once the engine is gone.
    return [this](const printjob::PreviewJob &job, printjob::PrintSettingsWindow &dialog) {
        runPreviewJob(job, dialog);
    };
}

void PreviewEngine::runPreviewJob(const printjob::PreviewJob &job,
                                  printjob::PrintSettingsWindow &dialog)
{
    dialog.hideForJob();
    if (!job.sourceList || !job.sourceList->isReportView()) {
        m_messages->show(NotReportView, u"提示"_s, platform::MessageFlags::InformationOk);
        dialog.showOnFirstPage();
        return;
    }

    // The progress window and its table belong to this job now: a watcher still running for an
    // earlier preview must not destroy them under the build.
    m_watcher.stop();
    PreviewProgressWindow &progress = loadProgressWindow();
    progress.showPainted();
    BusyWhileBuilding busy(*m_pointer);
    MessagesOverBusyPointer messages(*m_messages, *m_pointer);

    const PrintedRows rows(*job.sourceList, job.printColumns);
    // The printer's paper is asked for on each job, not once, so each job sees the default
    // printer's paper as it is when that job starts.
    progress.replaceTable(m_previewSeams, m_printerPaper ? m_printerPaper() : FallbackPaper);
    GridDataSource &table = progress.table();
    table.setProviderName(TableDataSource::DefaultProviderName);
    if (!table.loadTable(m_template)) {
        progress.hide();
        messages.show(TemplateMissing, u"错误"_s, platform::MessageFlags::ErrorOk);
        dialog.closeAfterJob();
        return;
    }

    // The progress window stays on top of other windows, so it is hidden before the shrink
    // question is asked.
    const TableBuild build = buildPreviewTable(job, rows, table, progress.view(), messages,
                                               [&progress] { progress.hide(); });
    // A cancelled build leaves the progress window loaded and the watcher stopped; the next job
    // replaces the window's table.
    if (build == TableBuild::Cancelled) {
        dialog.showOnFirstPage();
        return;
    }
    dialog.closeAfterJob();
    progress.hide();
    progress.view().showPrintPreview();
    // The pointer goes back to normal while the window scan runs; the guard restores it once more
    // when the function returns.
    m_pointer->restore();
    findPreviewWindow();
    m_watcher.start(WatchIntervalMs);
}

PreviewProgressWindow &PreviewEngine::loadProgressWindow()
{
    if (!m_progress)
        m_progress = std::make_unique<PreviewProgressWindow>();
    return *m_progress;
}

void PreviewEngine::findPreviewWindow()
{
    // Cleared first, so a scan that finds nothing reports no preview window.
    m_previewWindow = 0;
    // Windows may come and go while events run; a window that has gone reads as untitled.
    for (const platform::WindowScan::WindowId window : m_windows->topLevelWindows()) {
        const bool titled = !m_windows->windowTitle(window).isEmpty();
        m_windows->processPendingEvents();
        // A window counts only if it had a title before the events ran and carries the preview's
        // title after them.
        if (titled && m_windows->windowTitle(window) == PrintPreviewWindow::Title) {
            m_previewWindow = window;
            return;
        }
    }
}

void PreviewEngine::watchTick()
{
    // While the last scan found a preview window, the engine keeps scanning. The first tick after
    // a scan comes up empty stops the timer and destroys the progress window, whose table and view
    // are its children. Cleanup therefore lands one interval after the preview closes.
    if (m_previewWindow != 0) {
        findPreviewWindow();
        return;
    }
    m_watcher.stop();
    m_progress.reset();
}

} // namespace tallyport::engine
