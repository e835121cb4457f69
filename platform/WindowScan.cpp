#include "platform/WindowScan.h"

#include <QApplication>
#include <QWidget>

namespace tallyport::platform {

namespace {

QWidget *visibleTopLevel(WindowScan::WindowId window)
{
    // Look the id up instead of casting it back: the window may have been destroyed since.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (reinterpret_cast<WindowScan::WindowId>(widget) == window)
            return widget->isVisible() ? widget : nullptr;
    }
    return nullptr;
}

} // namespace

std::vector<WindowScan::WindowId> ApplicationWindowScan::topLevelWindows() const
{
    std::vector<WindowId> windows;
    QWidget *const active = QApplication::activeWindow();
    if (active && active->isVisible())
        windows.push_back(reinterpret_cast<WindowId>(active));
    // Hidden widgets (closed dialogs that are kept, popup containers) are not windows a user
    // can see, so they are left out as the desktop's own window list would.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget != active && widget->isWindow() && widget->isVisible())
            windows.push_back(reinterpret_cast<WindowId>(widget));
    }
    return windows;
}

QString ApplicationWindowScan::windowTitle(WindowId window) const
{
    const QWidget *widget = visibleTopLevel(window);
    return widget ? widget->windowTitle() : QString();
}

void ApplicationWindowScan::processPendingEvents()
{
    QCoreApplication::processEvents();
}

} // namespace tallyport::platform
