#pragma once

#include "platform/BusyPointer.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowScan.h"
#include "printing/engine/table/preview/PrintPreviewWindow.h"
#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/content/TableTemplate.h"
#include "printing/job/PreviewJob.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

#include <memory>

namespace tallyport::engine {

class PreviewProgressWindow;

// What the preview engine asks of the desktop; tests stand in for each.
struct PreviewEngineSeams
{
    std::unique_ptr<platform::MessageBoxes> messages;
    std::unique_ptr<platform::WindowScan> windows;
    std::unique_ptr<platform::BusyPointer> pointer;
    // The preview window's own seams; its messages default to the engine's.
    PreviewSeams preview;
    // The paper of the desktop's default printer, what "默认纸" prints on; asked when a job
    // starts, not when the program starts, since a printing system can take a while to answer.
    // FallbackPaper when not given.
    std::function<PaperSize()> printerPaper;
};

// Message boxes, the application's windows, its busy pointer and a real file dialog.
PreviewEngineSeams desktopPreviewEngineSeams();

// Turns a report list and a PreviewJob into a finished, paginated table and opens its print
// preview, titled "打印预览". While the table is built a small progress window shows and the
// pointer is busy; the progress window hosts the table, and a watcher destroys it, table and
// all, once no preview window is left. One engine serves the whole run of the program.
class PreviewEngine final : public QObject
{
    Q_OBJECT

public:
    static constexpr int WatchIntervalMs = 200;
    static inline const QString NotReportView = QStringLiteral("非报表型列表框，不能预览");
    static inline const QString TemplateMissing = QStringLiteral("找不到打印表格模板！");

    // `tableTemplate` is the serialized blank table every job starts from.
    explicit PreviewEngine(PreviewEngineSeams seams,
                           QByteArray tableTemplate = printTableTemplate(),
                           QObject *parent = nullptr);
    ~PreviewEngine() override;

    // Builds the job's table and opens its preview. Hides the settings dialog at once; closes it
    // once the preview is open, or brings it back on its first page when the job ends without
    // a preview because the list cannot be printed or the user declines to print a table wider
    // than the paper shrunk. Returns when the preview is open or the job has ended.
    void runPreviewJob(const printjob::PreviewJob &job, printjob::PrintSettingsWindow &dialog);
    // runPreviewJob as the settings dialog calls it.
    printjob::PreviewJobRunner runner();

    // The progress window while it is loaded, hidden or shown; null once the watcher has
    // destroyed it (and before the first job).
    PreviewProgressWindow *progressWindow() const { return m_progress.get(); }
    // The preview window the last scan found; 0 when none.
    platform::WindowScan::WindowId previewWindowHandle() const { return m_previewWindow; }
    bool isWatching() const { return m_watcher.isActive(); }

private:
    // Looks for a top-level window titled "打印预览", letting pending window events run once
    // for every window it looks at.
    void findPreviewWindow();
    void watchTick();
    PreviewProgressWindow &loadProgressWindow();

    std::unique_ptr<platform::MessageBoxes> m_messages;
    std::unique_ptr<platform::WindowScan> m_windows;
    std::unique_ptr<platform::BusyPointer> m_pointer;
    PreviewSeams m_previewSeams;
    std::function<PaperSize()> m_printerPaper;
    QByteArray m_template;
    std::unique_ptr<PreviewProgressWindow> m_progress;
    platform::WindowScan::WindowId m_previewWindow = 0;
    QTimer m_watcher; // 时钟1
};

} // namespace tallyport::engine
