#pragma once

#include "app/ShipmentListFill.h"

#include <functional>
#include <utility>

// Lets window events run at the points the test chooses: after every row of a fill, with the
// script run at the first of them.
class ScriptedPump final : public tallyport::app::EventPump
{
public:
    explicit ScriptedPump(std::function<void()> script)
        : m_script(std::move(script))
    {
    }
    bool isDue() override { return true; }
    void runEvents() override
    {
        ++runs;
        if (auto script = std::exchange(m_script, nullptr))
            script();
    }
    int runs = 0;

private:
    std::function<void()> m_script;
};
