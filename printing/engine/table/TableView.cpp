/*
 * Keeps a page plan for a table data source, along with the preview windows showing it. While
 * attached by name, each change of the source marks the plan stale. pagePlan rebuilds the plan
 * only when asked. Open previews receive the new plan from a zero-delay timer, so a burst of
 * changes costs one layout.
 */
#include "printing/engine/table/TableView.h"

#include "printing/engine/table/PagePainter.h"
#include "printing/engine/table/PaperSizes.h"
#include "printing/engine/table/TableDataSource.h"

#include <QTimer>

namespace tallyport::engine {

TableView::TableView(TableDataSource &source, QObject *parent)
    : QObject(parent)
    , m_source(&source)
    , m_plan(std::make_shared<const PagePlan>())
    , m_seams(desktopPreviewSeams())
{
    setObjectName(DefaultName);
    setDataSourceName(source.objectName());
}

void TableView::setDataSourceName(const QString &name)
{
    m_dataSourceName = name;
    // Attaches only when the name is non-empty and equals the source's current object name. Asking
    // for the state already in force returns at once.
    const bool attach = m_source && !name.isEmpty() && name == m_source->objectName();
    if (attach == isAttached())
        return;
    if (attach) {
        m_connection = connect(m_source, &TableDataSource::changed, this, &TableView::tableChanged);
        // Attaching marks the plan stale at once, since the source may have changed while
        // detached.
        tableChanged();
    } else {
        disconnect(m_connection);
        m_connection = {};
    }
}

std::shared_ptr<const PagePlan> TableView::pagePlan()
{
    // A detached view returns the last plan built, or the empty plan made in the constructor.
    if (isAttached() && m_stale && m_source) {
        m_plan = std::make_shared<const PagePlan>(buildPagePlan(*m_source, printerDefaultPaper()));
        m_stale = false;
        ++m_layoutCount;
    }
    return m_plan;
}

PrintPreviewWindow *TableView::showPrintPreview()
{
    auto *preview = new PrintPreviewWindow(pagePlan(), m_seams);
    m_previews.append(preview);
    preview->show();
    preview->raise();
    preview->activateWindow();
    return preview;
}

bool TableView::writePdf(const QString &path)
{
    return writePlanToPdf(*pagePlan(), path);
}

void TableView::tableChanged()
{
    m_stale = true;
    // Previews that were closed have deleted themselves, leaving null QPointers, which are dropped
    // here.
    m_previews.removeIf([](const QPointer<PrintPreviewWindow> &preview) { return !preview; });
    // One layout for a whole run of changes, once the caller is done with them.
    if (!m_previews.isEmpty() && !m_refreshPending) {
        m_refreshPending = true;
        QTimer::singleShot(0, this, &TableView::refreshPreviews);
    }
}

void TableView::refreshPreviews()
{
    m_refreshPending = false;
    // A view detached before the timer fires leaves its previews showing the old plan.
    if (!isAttached())
        return;
    const auto plan = pagePlan();
    for (const auto &preview : std::as_const(m_previews))
        if (preview)
            preview->setPlan(plan);
}

} // namespace tallyport::engine
