#pragma once

#include "platform/Desktop.h"

// A desktop that answers every message with OK and opens and copies nothing: benchmarks time
// the program, not a person.
class SilentMessages final : public tallyport::platform::MessageBoxes
{
public:
    tallyport::platform::MessageAnswer show(const QString &, const QString &, int) override
    {
        return tallyport::platform::MessageAnswer::Ok;
    }
};

class NoBrowser final : public tallyport::platform::Browser
{
public:
    void open(const QUrl &) override { }
};

class NoClipboard final : public tallyport::platform::Clipboard
{
public:
    void setText(const QString &) override { }
};
