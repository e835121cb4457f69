/*
 * Shows one page of a plan in a scroll area, painted straight from the plan on each paint under a
 * translate and a scale. applyZoom is the one place the zoom changes: it resolves the fit modes
 * against the viewport, clamps the factor, resets the scroll ranges and keeps the top of the view,
 * and it runs again on every plan change and resize.
 */
#include "printing/engine/table/preview/PageView.h"

#include "printing/engine/table/painting/PagePainter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace tallyport::engine {

namespace {
constexpr int Gap = 12; // pixels of background around the page
constexpr double ZoomStep = 1.25;
} // namespace

PageView::PageView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Always there, so fitting the width cannot make it come and go.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
}

void PageView::setPlan(std::shared_ptr<const PagePlan> plan)
{
    m_plan = std::move(plan);
    // The current index stays if the new plan still has it, otherwise it becomes the last page;
    // with no pages it is 0.
    m_index = qBound(0, m_index, qMax(0, pageCount() - 1));
    applyZoom(m_mode, m_zoom);
    viewport()->update();
    emit pageShown(m_index);
}

int PageView::pageCount() const
{
    return m_plan ? m_plan->pageCount() : 0;
}

void PageView::showPage(int index)
{
    index = qBound(0, index, qMax(0, pageCount() - 1));
    // The scroll resets before the early return, so asking for the current page still jumps back
    // to its top.
    verticalScrollBar()->setValue(0);
    if (index == m_index)
        return;
    m_index = index;
    viewport()->update();
    emit pageShown(m_index);
}

void PageView::setZoomFactor(double factor)
{
    applyZoom(ZoomMode::Fixed, factor);
}

void PageView::zoomIn()
{
    applyZoom(ZoomMode::Fixed, m_zoom * ZoomStep);
}

void PageView::zoomOut()
{
    applyZoom(ZoomMode::Fixed, m_zoom / ZoomStep);
}

void PageView::fitWidth()
{
    applyZoom(ZoomMode::FitWidth, m_zoom);
}

void PageView::fitPage()
{
    applyZoom(ZoomMode::FitPage, m_zoom);
}

QSizeF PageView::paperPixels() const
{
    if (!m_plan)
        return {};
    // Converts units of 1/254 inch to pixels: 2100 across at 96 dpi gives 2100 / 254 × 96 ≈ 794
    // pixels.
    return {m_plan->paper.width / 254.0 * logicalDpiX(),
            m_plan->paper.height / 254.0 * logicalDpiY()};
}

QSizeF PageView::pageSize() const
{
    return paperPixels() * m_zoom;
}

QRectF PageView::pageRect() const
{
    const QSizeF size = pageSize();
    const double spareWidth = viewport()->width() - size.width();
    // A page narrower than the viewport minus both gaps is centred and ignores the horizontal bar;
    // otherwise it starts one gap in and follows the bar. With a viewport of 1000 and a page of
    // 800, left is 100.
    const double left
            = spareWidth >= 2 * Gap ? spareWidth / 2 : Gap - horizontalScrollBar()->value();
    return {QPointF(left, Gap - verticalScrollBar()->value()), size};
}

void PageView::applyZoom(ZoomMode mode, double factor)
{
    const QSizeF paper = paperPixels();
    // Without a plan only the mode is stored, so the next setPlan or resize applies it.
    if (paper.isEmpty()) {
        m_mode = mode;
        return;
    }
    const double widthFit = (viewport()->width() - 2.0 * Gap) / paper.width();
    const double heightFit = (viewport()->height() - 2.0 * Gap) / paper.height();
    if (mode == ZoomMode::FitWidth)
        factor = widthFit;
    else if (mode == ZoomMode::FitPage)
        factor = std::min(widthFit, heightFit);
    factor = qBound(MinZoom, factor, MaxZoom);
    // The part of the page at the top of the view stays there.
    const double top = verticalScrollBar()->value() / m_zoom;
    const bool changed = mode != m_mode || factor != m_zoom;
    m_mode = mode;
    m_zoom = factor;
    // The ranges are set before the value, or setValue would be clamped to the old range.
    updateScrollBars();
    verticalScrollBar()->setValue(qRound(top * m_zoom));
    viewport()->update();
    // A resize or plan change that leaves mode and factor as they were emits nothing.
    if (changed)
        emit zoomChanged(m_zoom);
}

void PageView::updateScrollBars()
{
    const QSizeF size = pageSize();
    const QSize view = viewport()->size();
    // The range is the page plus both gaps minus the viewport, or zero when everything fits.
    horizontalScrollBar()->setRange(0, qMax(0, qRound(size.width()) + 2 * Gap - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, qMax(0, qRound(size.height()) + 2 * Gap - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(qMax(1, view.height() / 20));
}

void PageView::paintEvent(QPaintEvent *event)
{
    if (!m_plan || pageCount() == 0)
        return;
    QPainter painter(viewport());
    const QRectF page = pageRect();
    painter.fillRect(page.translated(3, 3), QColor(0, 0, 0, 60)); // a shadow under the paper
    painter.fillRect(page, Qt::white);
    painter.setClipRect(page.intersected(QRectF(event->rect())));
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(page.topLeft());
    // The page painter draws at zoom 1 on the viewport's device, and the painter's scale enlarges
    // it.
    painter.scale(m_zoom, m_zoom);
    paintPlannedPage(painter, *m_plan, m_index);
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    applyZoom(m_mode, m_zoom);
}

void PageView::scrollContentsBy(int, int)
{
    // Nothing needs moving: pageRect reads the scroll values, so a repaint is all that scrolling
    // needs.
    viewport()->update();
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(m_index + 1);
        break;
    case Qt::Key_PageUp:
        showPage(m_index - 1);
        break;
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        showPage(pageCount() - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PageView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        if (steps > 0)
            zoomIn();
        else if (steps < 0)
            zoomOut();
        return;
    }
    QScrollBar *bar = verticalScrollBar();
    // Scrolling down at the very bottom turns to the next page, which showPage opens at its top.
    if (steps < 0 && bar->value() == bar->maximum() && m_index + 1 < pageCount()) {
        showPage(m_index + 1);
        return;
    }
    if (steps > 0 && bar->value() == bar->minimum() && m_index > 0) {
        showPage(m_index - 1);
        bar->setValue(bar->maximum()); // the end of the page before, as if scrolled back to it
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

} // namespace tallyport::engine
