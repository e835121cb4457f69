#pragma once

#include "printing/engine/table/layout/PagePlan.h"
#include "printing/engine/table/preview/PrintPreviewWindow.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace tallyport::engine {

class TableDataSource;

// Lays a data source's table out on pages and opens its print preview. It follows the table
// while it names the data source; naming anything else (the empty text above all) detaches
// it, and while detached nothing is laid out: a long run of edits costs no layout at all.
// Layout is lazy: a change only marks the pages stale. Paper code 0 is the paper the data
// source was told the default printer has.
class TableView final : public QObject
{
    Q_OBJECT

public:
    static inline const QString DefaultName = QStringLiteral("表格1");

    explicit TableView(TableDataSource &source, QObject *parent = nullptr);

    QString dataSourceName() const { return m_dataSourceName; }
    void setDataSourceName(const QString &name);
    bool isAttached() const { return bool(m_connection); }

    // The current pages, laid out again only when the table changed since. While detached,
    // the pages of the last layout (none before the first).
    std::shared_ptr<const PagePlan> pagePlan();
    int layoutCount() const { return m_layoutCount; }

    // The table laid out on another paper (portrait) and orientation, its page setup
    // otherwise; empty while detached or when the table is gone.
    std::shared_ptr<const PagePlan> pagePlanOnPaper(const PaperSize &paper, bool landscape);

    // Opens a new top-level, non-modal preview titled "打印预览" on the current pages, laid out
    // with the table's page setup; it follows later changes while the view is attached.
    PrintPreviewWindow *showPrintPreview();
    bool writePdf(const QString &path);

    void setPreviewSeams(PreviewSeams seams) { m_seams = std::move(seams); }

private:
    void tableChanged();
    void refreshPreviews();

    QPointer<TableDataSource> m_source;
    QString m_dataSourceName;
    QMetaObject::Connection m_connection;
    std::shared_ptr<const PagePlan> m_plan;
    bool m_stale = true;
    bool m_refreshPending = false;
    int m_layoutCount = 0;
    PreviewSeams m_seams;
    QList<QPointer<PrintPreviewWindow>> m_previews;
};

} // namespace tallyport::engine
