/*
 * Assembles the preview window: a toolbar, a thumbnail list fed by the page model and its cache,
 * and the page view, side by side in a splitter. The page view holds the current page and zoom;
 * its pageShown and zoomChanged signals update the spin box, thumbnail selection, navigation
 * actions and zoom label, while the actions, spin box and list clicks only call into the view.
 * setPlan passes one shared plan to the cache, model, list and view in that order. Printing and
 * PDF saving go through the seams, so any dialog may be absent.
 */
#include "printing/engine/table/preview/PrintPreviewWindow.h"

#include "platform/MessageBoxes.h"
#include "printing/engine/table/painting/PageOutput.h"
#include "printing/engine/table/preview/PageListModel.h"
#include "printing/engine/table/preview/PageView.h"
#include "printing/engine/table/preview/PrinterOutput.h"
#include "printing/engine/table/preview/ThumbnailCache.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

PrintPreviewWindow::PrintPreviewWindow(std::shared_ptr<const PagePlan> plan, PreviewSeams seams,
                                       QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_plan(std::move(plan))
    , m_seams(std::move(seams))
    , m_thumbnails(new ThumbnailCache(ThumbnailsKept, ThumbnailWidth, this))
    , m_pages(new PageListModel(*m_thumbnails, this))
{
    setWindowTitle(Title);
    // The window deletes itself once closed, which is why print checks that it still exists after
    // the dialog returns.
    setAttribute(Qt::WA_DeleteOnClose);

    m_tools = new QToolBar(this);
    connect(addToolAction(u"print"_s, u"打印"_s), &QAction::triggered, this,
            &PrintPreviewWindow::print);
    connect(addToolAction(u"savePdf"_s, u"保存为PDF"_s), &QAction::triggered, this,
            &PrintPreviewWindow::saveAsPdf);
    m_tools->addSeparator();
    m_first = addToolAction(u"firstPage"_s, u"首页"_s);
    m_previous = addToolAction(u"previousPage"_s, u"上一页"_s);
    m_pageNumber = new QSpinBox(this);
    m_pageNumber->setObjectName(u"pageNumber"_s);
    m_pageNumber->setKeyboardTracking(false); // jumps on Enter, not on every digit typed
    m_pageNumber->setAlignment(Qt::AlignRight);
    m_tools->addWidget(m_pageNumber);
    m_pageCount = new QLabel(this);
    m_pageCount->setObjectName(u"pageCount"_s);
    m_tools->addWidget(m_pageCount);
    m_next = addToolAction(u"nextPage"_s, u"下一页"_s);
    m_last = addToolAction(u"lastPage"_s, u"末页"_s);
    m_tools->addSeparator();
    QAction *zoomIn = addToolAction(u"zoomIn"_s, u"放大"_s);
    QAction *zoomOut = addToolAction(u"zoomOut"_s, u"缩小"_s);
    QAction *fitWidth = addToolAction(u"fitWidth"_s, u"适合宽度"_s);
    QAction *fitPage = addToolAction(u"fitPage"_s, u"整页"_s);
    m_zoomPercent = new QLabel(this);
    m_zoomPercent->setObjectName(u"zoomPercent"_s);
    m_tools->addWidget(m_zoomPercent);
    m_tools->addSeparator();
    QAction *close = addToolAction(u"close"_s, u"关闭"_s);
    connect(close, &QAction::triggered, this, &QWidget::close);
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    close->setShortcut(Qt::Key_Escape);

    m_thumbnailList = new QListView(this);
    m_thumbnailList->setObjectName(u"thumbnails"_s);
    m_thumbnailList->setModel(m_pages);
    // A column of page pictures with their numbers under them.
    m_thumbnailList->setViewMode(QListView::IconMode);
    m_thumbnailList->setFlow(QListView::TopToBottom);
    m_thumbnailList->setWrapping(false);
    m_thumbnailList->setMovement(QListView::Static);
    m_thumbnailList->setUniformItemSizes(true); // thousands of pages, laid out without asking each
    m_thumbnailList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_thumbnailList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_thumbnailList->setSpacing(6);

    m_pageView = new PageView(this);
    m_pageView->setObjectName(u"pages"_s);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_thumbnailList);
    splitter->addWidget(m_pageView);
    splitter->setStretchFactor(1, 1);
    // The thumbnail column starts at the thumbnail width plus room for spacing and its scroll bar;
    // the stretch factor gives any extra width to the page view.
    splitter->setSizes({ThumbnailWidth + 50, 800});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tools);
    layout->addWidget(splitter, 1);

    connect(m_first, &QAction::triggered, this, [this] { m_pageView->showPage(0); });
    connect(m_previous, &QAction::triggered, this,
            [this] { m_pageView->showPage(m_pageView->currentIndex() - 1); });
    connect(m_next, &QAction::triggered, this,
            [this] { m_pageView->showPage(m_pageView->currentIndex() + 1); });
    connect(m_last, &QAction::triggered, this,
            [this] { m_pageView->showPage(m_pageView->pageCount() - 1); });
    connect(m_pageNumber, &QSpinBox::valueChanged, this,
            [this](int number) { m_pageView->showPage(number - 1); });
    connect(zoomIn, &QAction::triggered, m_pageView, &PageView::zoomIn);
    connect(zoomOut, &QAction::triggered, m_pageView, &PageView::zoomOut);
    connect(fitWidth, &QAction::triggered, m_pageView, &PageView::fitWidth);
    connect(fitPage, &QAction::triggered, m_pageView, &PageView::fitPage);
    connect(m_pageView, &PageView::pageShown, this, &PrintPreviewWindow::pageShown);
    connect(m_pageView, &PageView::zoomChanged, this, &PrintPreviewWindow::zoomChanged);
    connect(m_thumbnailList, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { m_pageView->showPage(index.row()); });
    connect(m_thumbnailList, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { m_pageView->showPage(index.row()); });

    resize(1000, 900);
    m_pageView->setFocus(); // Page Up and Page Down turn the pages from the start
    // setPlan ends in the view's setPlan, whose pageShown signal fills the spin box, the list
    // selection and the action states.
    setPlan(m_plan);
    // Set directly, because the view emits zoomChanged only when the zoom actually changes, and
    // the first layout may leave it unchanged.
    zoomChanged(m_pageView->zoomFactor());
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

QAction *PrintPreviewWindow::addToolAction(const QString &objectName, const QString &text)
{
    QAction *action = m_tools->addAction(text);
    action->setObjectName(objectName);
    return action;
}

void PrintPreviewWindow::setPlan(std::shared_ptr<const PagePlan> plan)
{
    m_plan = std::move(plan);
    m_thumbnails->setPlan(m_plan);
    // The model is reset after the cache has the new plan, so its blank page takes the new
    // thumbnail size.
    m_pages->setPageCount(m_plan->pageCount());
    const QSize thumbnail = m_thumbnails->thumbnailSize();
    m_thumbnailList->setIconSize(thumbnail);
    m_thumbnailList->setMinimumWidth(thumbnail.width() + 30);
    {
        const QSignalBlocker quiet(m_pageNumber);
        // Blocked so that a range change which clamps the value does not turn the view to another
        // page.
        m_pageNumber->setRange(1, qMax(1, m_plan->pageCount()));
    }
    m_pageCount->setText(u" / %1 页 "_s.arg(m_plan->pageCount()));
    m_pageView->setPlan(m_plan);
}

int PrintPreviewWindow::currentPage() const
{
    return m_pageView->currentIndex() + 1;
}

int PrintPreviewWindow::pageCount() const
{
    return m_pageView->pageCount();
}

void PrintPreviewWindow::pageShown(int index)
{
    {
        const QSignalBlocker quiet(m_pageNumber);
        // Blocked so that mirroring the view does not feed back into showPage.
        m_pageNumber->setValue(index + 1);
    }
    const QModelIndex row = m_pages->index(index);
    m_thumbnailList->setCurrentIndex(row);
    m_thumbnailList->scrollTo(row, QAbstractItemView::PositionAtCenter);
    // With no pages, last is -1 and the index is 0, so all four navigation actions are disabled.
    const int last = m_pageView->pageCount() - 1;
    m_first->setEnabled(index > 0);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index < last);
    m_last->setEnabled(index < last);
}

void PrintPreviewWindow::zoomChanged(double factor)
{
    // A factor of 1.25 shows as 125%.
    m_zoomPercent->setText(u" %1% "_s.arg(qRound(factor * 100)));
}

PageProgress PrintPreviewWindow::progressFor(const QString &label, int pageCount,
                                             std::unique_ptr<OutputProgress> &holder)
{
    // Without a progress seam, an empty PageProgress is returned and holder stays empty.
    if (!m_seams.showProgress)
        return {};
    holder = m_seams.showProgress(label, pageCount, this);
    OutputProgress *progress = holder.get();
    // The callback holds a raw pointer, so the caller keeps holder alive while the output runs and
    // resets it afterwards; the second argument is ignored.
    return [progress](int done, int) { return progress->update(done); };
}

std::shared_ptr<const PagePlan> PrintPreviewWindow::planForPrinter()
{
    const PrinterPaper chosen = printerPaper(m_printer);
    // The shown plan is used when the printer's paper matches it or when there is no callback to
    // lay pages out again; a callback that returns null also falls back to it.
    if (chosen.matches(*m_plan) || !m_planForPaper)
        return m_plan;
    std::shared_ptr<const PagePlan> plan = m_planForPaper(chosen.paper, chosen.landscape);
    return plan ? plan : m_plan;
}

void PrintPreviewWindow::print()
{
    if (!m_seams.choosePrinter)
        return;
    // The print dialog opens on the paper shown here.
    preparePrinter(m_printer, *m_plan);
    // The print dialog runs its own event loop, and the window may be closed and deleted
    // meanwhile; the guard becomes null then.
    const QPointer<PrintPreviewWindow> alive(this);
    const bool accepted = m_seams.choosePrinter(m_printer, m_plan->pageCount(), this);
    if (!alive)
        return;
    if (accepted) {
        // A paper or orientation chosen in the dialog gets pages laid out for it.
        const std::shared_ptr<const PagePlan> plan = planForPrinter();
        const QList<int> pages
                = pagesToPrint(m_printer, plan->pageCount(),
                               qMin(m_pageView->currentIndex(), plan->pageCount() - 1));
        std::unique_ptr<OutputProgress> progress;
        const OutputResult result = printPages(
                m_printer, *plan, pages, progressFor(u"正在打印……"_s, int(pages.size()), progress));
        // Dropping the progress object ends its display before any error box appears.
        progress.reset();
        if (result == OutputResult::Failed && m_seams.messages)
            m_seams.messages->show(u"无法打印，请检查打印机。"_s, u"错误"_s,
                                   platform::MessageFlags::ErrorOk);
    }
    resetPageChoice(m_printer);
}

void PrintPreviewWindow::saveAsPdf()
{
    // Named after the document, in a form any folder takes.
    QString name = m_plan->documentTitle.simplified();
    // Slashes, backslashes, colons, wildcards, quotes, angle brackets, pipes and control
    // characters become underscores: "Q1/Q2: sales" gives "Q1_Q2_ sales".
    name.replace(QRegularExpression(u"[/\\\\:*?\"<>|\\x00-\\x1f]"_s), u"_"_s);
    // A title that simplifies to nothing falls back to the window title.
    const QString suggested = (name.isEmpty() ? Title : name) + u".pdf"_s;
    QString path = m_seams.choosePdfPath ? m_seams.choosePdfPath(this, suggested) : QString();
    if (path.isEmpty())
        return;
    // A name typed without an extension gets .pdf; a name with any other extension keeps it.
    if (QFileInfo(path).suffix().isEmpty())
        path += u".pdf"_s;
    // The progress dialog lets events run: the table may be laid out anew meanwhile.
    const std::shared_ptr<const PagePlan> plan = m_plan;
    std::unique_ptr<OutputProgress> progress;
    const OutputResult result = writePlanToPdf(
            *plan, path, progressFor(u"正在保存PDF文件……"_s, plan->pageCount(), progress));
    progress.reset();
    // The error message shows the path with the platform's own separators.
    if (result == OutputResult::Failed && m_seams.messages)
        m_seams.messages->show(u"无法保存PDF文件：%1"_s.arg(QDir::toNativeSeparators(path)),
                               u"错误"_s, platform::MessageFlags::ErrorOk);
}

} // namespace tallyport::engine
