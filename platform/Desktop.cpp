/*
 * Passes an address to Qt's desktop services and text to the application clipboard, checking no
 * result.
 */
#include "platform/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace tallyport::platform {

void SystemBrowser::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace tallyport::platform
