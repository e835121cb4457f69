#pragma once

#include "printing/engine/table/layout/PagePlan.h"
#include "printing/engine/table/painting/PageOutput.h"
#include "printing/engine/table/preview/PreviewSeams.h"

#include <QPrinter>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListView;
class QSpinBox;
class QToolBar;

namespace tallyport::engine {

class PageListModel;
class PageView;
class ThumbnailCache;

// Lays the table out again on a printer's paper (portrait) and orientation; empty when the
// table is no longer there to lay out.
using PlanForPaper
        = std::function<std::shared_ptr<const PagePlan>(const PaperSize &paper, bool landscape)>;

// The print preview: a top-level, non-modal window titled "打印预览" that shows the pages of a
// plan one at a time, with thumbnails of the pages around it, prints them and saves them as a
// PDF. It keeps its own reference to the plan, so it outlives the table it was opened for, and
// deletes itself when closed.
class PrintPreviewWindow final : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("打印预览");
    static constexpr int ThumbnailWidth = 110; // pixels
    static constexpr int ThumbnailsKept = 48;

    PrintPreviewWindow(std::shared_ptr<const PagePlan> plan, PreviewSeams seams,
                       QWidget *parent = nullptr);
    ~PrintPreviewWindow() override;

    void setPlan(std::shared_ptr<const PagePlan> plan);
    const PagePlan &plan() const { return *m_plan; }
    // How to print on a paper other than the plan's; without it such a print keeps the
    // plan's paper.
    void setPlanForPaper(PlanForPaper planForPaper) { m_planForPaper = std::move(planForPaper); }

    PageView *pageView() const { return m_pageView; }
    int currentPage() const; // from 1
    int pageCount() const;

    // What the toolbar's buttons do.
    void print();
    void saveAsPdf();

private:
    QAction *addToolAction(const QString &objectName, const QString &text);
    void pageShown(int index);
    void zoomChanged(double factor);
    std::shared_ptr<const PagePlan> planForPrinter();
    // Progress of an output as PageProgress; shows nothing without the seam.
    PageProgress progressFor(const QString &label, int pageCount,
                             std::unique_ptr<OutputProgress> &holder);

    std::shared_ptr<const PagePlan> m_plan;
    PreviewSeams m_seams;
    PlanForPaper m_planForPaper;
    QPrinter m_printer{QPrinter::HighResolution};
    ThumbnailCache *m_thumbnails;
    PageListModel *m_pages;
    QListView *m_thumbnailList;
    PageView *m_pageView;
    QSpinBox *m_pageNumber;
    QLabel *m_pageCount;
    QLabel *m_zoomPercent;
    QAction *m_first;
    QAction *m_previous;
    QAction *m_next;
    QAction *m_last;
    QToolBar *m_tools;
};

} // namespace tallyport::engine
