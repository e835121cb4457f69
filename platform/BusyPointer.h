#pragma once

namespace tallyport::platform {

// The mouse pointer's busy shape over the whole program, for work that holds the user
// interface for a moment.
class BusyPointer
{
public:
    virtual ~BusyPointer() = default;
    // Showing it twice and restoring it once leaves the normal pointer: it is one state, not
    // a stack.
    virtual void showBusy() = 0;
    virtual void restore() = 0;
    virtual bool isBusy() const = 0;
};

class ApplicationBusyPointer final : public BusyPointer
{
public:
    ~ApplicationBusyPointer() override;
    void showBusy() override;
    void restore() override;
    bool isBusy() const override { return m_busy; }

private:
    bool m_busy = false;
};

} // namespace tallyport::platform
