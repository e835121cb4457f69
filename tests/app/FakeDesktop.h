#pragma once

#include "platform/Desktop.h"

#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

// Stands in for the desktop: records every message, browser call and clipboard text, and
// answers message boxes from a script (OK when the script is empty).
struct ShownMessage
{
    QString text;
    QString caption;
    int flags;
};

class ScriptedMessages final : public tallyport::platform::MessageBoxes
{
public:
    std::vector<ShownMessage> shown;
    std::deque<tallyport::platform::MessageAnswer> answers;
    // Runs after the message is added, so shown.back() is the message it receives.
    std::function<void(const ShownMessage &)> onShow;

    tallyport::platform::MessageAnswer show(const QString &text, const QString &caption,
                                            int flags) override
    {
        shown.push_back({text, caption, flags});
        if (onShow)
            onShow(shown.back());
        if (answers.empty())
            return tallyport::platform::MessageAnswer::Ok;
        // Answers are taken from the front, so they are used in the order queued and each only
        // once.
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class RecordingBrowser final : public tallyport::platform::Browser
{
public:
    std::vector<QUrl> opened;
    void open(const QUrl &address) override { opened.push_back(address); }
};

class RecordingClipboard final : public tallyport::platform::Clipboard
{
public:
    std::vector<QString> texts;
    void setText(const QString &text) override { texts.push_back(text); }
};

struct FakeDesktop
{
    ScriptedMessages messages;
    RecordingBrowser browser;
    RecordingClipboard clipboard;
    tallyport::platform::Desktop desktop() { return {messages, browser, clipboard}; }
};
