/*
 * Keeps a lazily laid-out PagePlan of a data source's table and the preview windows opened on it.
 * Attaching connects the source's changed signal. Each change marks the plan stale and, while
 * previews are open, queues one refresh that lays the table out once and hands that same plan to
 * every live preview. Previews are tracked through QPointer, so a window that has closed and
 * deleted itself drops out of the list.
 */
#include "printing/engine/table/preview/TableView.h"

#include "printing/engine/table/content/TableDataSource.h"
#include "printing/engine/table/painting/PageOutput.h"

#include <QTimer>

namespace tallyport::engine {

TableView::TableView(TableDataSource &source, QObject *parent)
    : QObject(parent)
    , m_source(&source)
    , m_plan(std::make_shared<const PagePlan>())
    , m_seams(desktopPreviewSeams())
{
    setObjectName(DefaultName);
    // The view starts attached only when the source already has a non-empty object name.
    setDataSourceName(source.objectName());
}

void TableView::setDataSourceName(const QString &name)
{
    m_dataSourceName = name;
    // Attaching needs a living source and an exact match with its current objectName; a name given
    // before the source is named stays detached until it is set again.
    const bool attach = m_source && !name.isEmpty() && name == m_source->objectName();
    // An unchanged state returns here, which keeps a repeated attach from connecting twice.
    if (attach == isAttached())
        return;
    if (attach) {
        m_connection = connect(m_source, &TableDataSource::changed, this, &TableView::tableChanged);
        // Attaching acts like a change: the plan goes stale and open previews get a refresh.
        tableChanged();
    } else {
        disconnect(m_connection);
        m_connection = {};
    }
}

std::shared_ptr<const PagePlan> TableView::pagePlan()
{
    // A detached view or a vanished source returns the last plan as it is, even when stale.
    if (isAttached() && m_stale && m_source) {
        m_plan = std::make_shared<const PagePlan>(
                buildPagePlan(*m_source, m_source->printerDefaultPaper()));
        m_stale = false;
        // Only real layouts are counted, so repeated calls without a change show one layout.
        ++m_layoutCount;
    }
    return m_plan;
}

std::shared_ptr<const PagePlan> TableView::pagePlanOnPaper(const PaperSize &paper, bool landscape)
{
    if (!isAttached() || !m_source)
        return {};
    // A new plan on each call; it is neither kept nor counted in layoutCount.
    return std::make_shared<const PagePlan>(buildPagePlanOnPaper(*m_source, paper, landscape));
}

PrintPreviewWindow *TableView::showPrintPreview()
{
    auto *preview = new PrintPreviewWindow(pagePlan(), m_seams);
    preview->setPlanForPaper(
            [view = QPointer<TableView>(this)](const PaperSize &paper, bool landscape) {
                return view ? view->pagePlanOnPaper(paper, landscape) : nullptr;
            });
    // Kept so that later table changes reach this window.
    m_previews.append(preview);
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

bool TableView::writePdf(const QString &path)
{
    // May lay the table out first; while detached it writes the last plan.
    return writePlanToPdf(*pagePlan(), path) == OutputResult::Done;
}

void TableView::tableChanged()
{
    m_stale = true;
    // Closed previews leave null pointers here; dropping them means a change with no open window
    // schedules nothing.
    m_previews.removeIf([](const QPointer<PrintPreviewWindow> &preview) { return !preview; });
    // One layout for a whole run of changes, once the caller is done with them.
    if (!m_previews.isEmpty() && !m_refreshPending) {
        m_refreshPending = true;
        // A zero timer runs after the current event is handled, so many changes in one event cost
        // one layout.
        QTimer::singleShot(0, this, &TableView::refreshPreviews);
    }
}

void TableView::refreshPreviews()
{
    // Cleared first, so a change made during the refresh can schedule another one.
    m_refreshPending = false;
    // Detached in the meantime: the previews keep the plan they have.
    if (!isAttached())
        return;
    const auto plan = pagePlan();
    for (const auto &preview : std::as_const(m_previews))
        if (preview)
            preview->setPlan(plan);
}

} // namespace tallyport::engine
