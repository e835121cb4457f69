#pragma once

#include <QString>

#include <vector>

namespace tallyport::platform {

// A look at the desktop's top-level windows and their titles, topmost first. The print module
// uses it to tell whether a print preview window ("打印预览") is still open. Window ids are
// opaque and may name a window that has gone by the time they are used; such a window has an
// empty title.
class WindowScan
{
public:
    using WindowId = quintptr;

    virtual ~WindowScan() = default;
    // The visible top-level windows, the active one first.
    virtual std::vector<WindowId> topLevelWindows() const = 0;
    virtual QString windowTitle(WindowId window) const = 0;
    // Lets pending window events run, as a scan of the desktop's windows does between windows.
    virtual void processPendingEvents() = 0;
};

// The application's own top-level widgets: on every desktop the program supports, the only
// windows it can see are its own, and those are the only ones a preview can be.
class ApplicationWindowScan final : public WindowScan
{
public:
    std::vector<WindowId> topLevelWindows() const override;
    QString windowTitle(WindowId window) const override;
    void processPendingEvents() override;
};

} // namespace tallyport::platform
