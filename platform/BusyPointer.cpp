/*
 * Drives Qt's override-cursor stack but pushes at most one wait cursor, so each restore pops only
 * what showBusy pushed.
 */
#include "platform/BusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tallyport::platform {

ApplicationBusyPointer::~ApplicationBusyPointer()
{
    // Destroying it while busy puts the normal pointer back.
    restore();
}

void ApplicationBusyPointer::showBusy()
{
    if (m_busy)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_busy = true;
}

void ApplicationBusyPointer::restore()
{
    if (!m_busy)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_busy = false;
}

} // namespace tallyport::platform
