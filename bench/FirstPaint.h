#pragma once

#include "printing/engine/table/preview/PageView.h"

#include <QCoreApplication>
#include <QEvent>

// Notes the first time a preview paints a page on the screen: the moment a user sees it. Made
// before the action that opens the preview, so a paint that happens inside that action counts.
class FirstPagePaintWatch final : public QObject
{
public:
    FirstPagePaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~FirstPagePaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Runs events until a page has been painted.
    void wait()
    {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint
            && qobject_cast<const tallyport::engine::PageView *>(watched->parent()))
            m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};
