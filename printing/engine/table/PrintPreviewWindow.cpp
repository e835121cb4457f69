/*
 * A non-modal window around QPrintPreviewWidget that paints a shared page plan onto its own
 * high-resolution printer, prints it through the print dialog and saves it as a PDF. The widget
 * asks for pages through paintRequested, which paintPages answers. paintPages also serves real
 * printing, because print() goes through the widget's print. setPlan swaps the plan, resets the
 * printer's paper and repaints. The file chooser and the message boxes come from the seams, and
 * either may be absent.
 */
#include "printing/engine/table/PrintPreviewWindow.h"

#include "platform/MessageBoxes.h"
#include "printing/engine/table/PagePainter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

PrintPreviewWindow::PrintPreviewWindow(std::shared_ptr<const PagePlan> plan, PreviewSeams seams,
                                       QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_plan(std::move(plan))
    , m_seams(std::move(seams))
{
    setWindowTitle(Title);
    // Closing deletes the window, so anything holding it should use a QPointer, as TableView does.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // The printer gets the plan's paper before the preview widget is created on it, so the widget
    // starts with the plan's page size.
    preparePrinter(m_printer, *m_plan);

    m_preview = new QPrintPreviewWidget(&m_printer, this);
    m_preview->setObjectName(u"pages"_s);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewWindow::paintPages);
    // Keeps the page label current after each repaint and page change.
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewWindow::showPageNumber);

    auto *tools = new QToolBar(this);
    auto addAction = [&](const QString &objectName, const QString &text, auto slot) {
        QAction *action = tools->addAction(text);
        action->setObjectName(objectName);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addAction(u"print"_s, u"打印"_s, &PrintPreviewWindow::print);
    addAction(u"savePdf"_s, u"保存为PDF"_s, &PrintPreviewWindow::saveAsPdf);
    tools->addSeparator();
    addAction(u"firstPage"_s, u"首页"_s, [this] { m_preview->setCurrentPage(1); });
    addAction(u"previousPage"_s, u"上一页"_s,
              [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); });
    addAction(u"nextPage"_s, u"下一页"_s,
              [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); });
    addAction(u"lastPage"_s, u"末页"_s,
              [this] { m_preview->setCurrentPage(m_preview->pageCount()); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(u"pageNumber"_s);
    tools->addWidget(m_pageLabel);
    tools->addSeparator();
    addAction(u"fitWidth"_s, u"适合宽度"_s, [this] { m_preview->fitToWidth(); });
    addAction(u"fitPage"_s, u"整页"_s, [this] { m_preview->fitInView(); });
    addAction(u"zoomIn"_s, u"放大"_s, [this] { m_preview->zoomIn(); });
    addAction(u"zoomOut"_s, u"缩小"_s, [this] { m_preview->zoomOut(); });
    tools->addSeparator();
    // With WA_DeleteOnClose set, this close also deletes the window.
    addAction(u"close"_s, u"关闭"_s, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_preview, 1);
    resize(900, 960);
}

void PrintPreviewWindow::setPlan(std::shared_ptr<const PagePlan> plan)
{
    m_plan = std::move(plan);
    // The new plan may use different paper, so the printer is reset before updatePreview asks for
    // fresh pages.
    preparePrinter(m_printer, *m_plan);
    m_preview->updatePreview();
}

int PrintPreviewWindow::currentPage() const
{
    return m_preview->currentPage();
}

void PrintPreviewWindow::paintPages(QPrinter *printer)
{
    QPainter painter;
    // If the painter cannot start on the device, nothing is painted and no page is added.
    if (!painter.begin(printer))
        return;
    // The print dialog may ask for some pages only; the preview always gets them all.
    const QPageRanges wanted = printer->pageRanges();
    bool first = true;
    for (int i = 0; i < m_plan->pageCount(); ++i) {
        // QPageRanges counts pages from 1, so plan page i is checked as i + 1. An empty range
        // means every page.
        if (!wanted.isEmpty() && !wanted.contains(i + 1))
            continue;
        // newPage is called only between painted pages, so output never starts with a blank page,
        // even when the first pages are skipped.
        if (!first)
            printer->newPage();
        first = false;
        paintPlannedPage(painter, *m_plan, i);
    }
    painter.end();
}

void PrintPreviewWindow::showPageNumber()
{
    m_pageLabel->setText(
            u" 第 %1 / %2 页 "_s.arg(m_preview->currentPage()).arg(m_preview->pageCount()));
}

void PrintPreviewWindow::print()
{
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog may have changed the paper; the pages keep the plan's.
    m_printer.setFullPage(true);
    // Repaints through paintPages onto m_printer, which now carries the dialog's page ranges.
    m_preview->print();
}

void PrintPreviewWindow::saveAsPdf()
{
    // Without a chooser the path stays empty and nothing is saved.
    QString path = m_seams.choosePdfPath ? m_seams.choosePdfPath(this) : QString();
    if (path.isEmpty())
        return;
    // "report" becomes "report.pdf", while a path with any suffix, such as "report.txt", is kept
    // as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += u".pdf"_s;
    // A failed write is reported only when message boxes are set; otherwise saveAsPdf returns
    // without a word.
    if (!writePlanToPdf(*m_plan, path) && m_seams.messages)
        m_seams.messages->show(u"无法保存PDF文件：%1"_s.arg(QDir::toNativeSeparators(path)),
                               u"错误"_s, platform::MessageFlags::ErrorOk);
}

PreviewSeams desktopPreviewSeams()
{
    // One static message-box object serves every seams value returned here, so the pointer stored
    // in the seams stays valid for the program's life.
    static platform::DialogMessageBoxes messages;
    PreviewSeams seams;
    seams.choosePdfPath = [](QWidget *parent) {
        // Suggests "打印预览.pdf" in the home directory. Cancelling returns an empty string, which
        // saveAsPdf takes as no save.
        return QFileDialog::getSaveFileName(parent, u"保存为PDF"_s,
                                            QDir::home().filePath(u"打印预览.pdf"_s),
                                            u"PDF 文件 (*.pdf)"_s);
    };
    seams.messages = &messages;
    return seams;
}

} // namespace tallyport::engine
