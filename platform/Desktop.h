#pragma once

#include "platform/MessageBoxes.h"

#include <QString>
#include <QUrl>

namespace tallyport::platform {

class Browser
{
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl &address) = 0;
};

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
};

// The program's seams to the desktop, handed to the windows so tests can stand in for them.
struct Desktop
{
    MessageBoxes &messages;
    Browser &browser;
    Clipboard &clipboard;
};

class SystemBrowser final : public Browser
{
public:
    void open(const QUrl &address) override;
};

class SystemClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override;
};

// The real desktop: message boxes, the default browser and the system clipboard.
class SystemDesktop
{
public:
    Desktop desktop() { return {m_messages, m_browser, m_clipboard}; }

private:
    DialogMessageBoxes m_messages;
    SystemBrowser m_browser;
    SystemClipboard m_clipboard;
};

} // namespace tallyport::platform
