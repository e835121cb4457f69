#pragma once

#include "printing/engine/table/layout/PagePlan.h"

#include <QAbstractScrollArea>

#include <memory>

namespace tallyport::engine {

// One page of a plan, painted from the plan at the current zoom whenever it is shown: no page
// is painted ahead or kept, so a plan of thousands of pages shows its first as fast as one of
// a single page. Page Up / Page Down and the wheel past the page's end turn the pages; Ctrl
// with the wheel zooms.
class PageView final : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class ZoomMode { FitWidth, FitPage, Fixed };
    static constexpr double MinZoom = 0.1;
    static constexpr double MaxZoom = 5.0;

    explicit PageView(QWidget *parent = nullptr);

    // Keeps the page shown where the new plan still has it.
    void setPlan(std::shared_ptr<const PagePlan> plan);
    int pageCount() const;
    int currentIndex() const { return m_index; } // from 0

    // Shows page `index` (from 0), kept within the plan, from its top.
    void showPage(int index);

    // 1 shows the paper at its real size on the screen.
    double zoomFactor() const { return m_zoom; }
    ZoomMode zoomMode() const { return m_mode; }
    void setZoomFactor(double factor);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();

signals:
    void pageShown(int index);
    void zoomChanged(double factor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF paperPixels() const; // the paper at zoom 1
    QSizeF pageSize() const; // the paper at the current zoom
    QRectF pageRect() const; // where the page lies in the viewport
    void applyZoom(ZoomMode mode, double factor);
    void updateScrollBars();

    std::shared_ptr<const PagePlan> m_plan;
    int m_index = 0;
    ZoomMode m_mode = ZoomMode::FitWidth;
    double m_zoom = 1.0;
};

} // namespace tallyport::engine
