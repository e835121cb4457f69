#pragma once

#include "../app/FakeDesktop.h"

#include "platform/ChooserDialogs.h"
#include "platform/SettingsKey.h"
#include "platform/WindowScan.h"
#include "printing/formula/CustomColumn.h"
#include "printing/settings/PrintSettings.h"
#include "printing/settings/PrintSettingsSeams.h"

#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// The desktop's windows as a list of titles, topmost first; counts the times events were let run.
class FakeWindowScan final : public tallyport::platform::WindowScan
{
public:
    std::vector<QString> titles;
    int eventRuns = 0;

    std::vector<WindowId> topLevelWindows() const override
    {
        std::vector<WindowId> ids(titles.size());
        for (size_t i = 0; i < ids.size(); ++i)
            ids[i] = i + 1;
        return ids;
    }
    QString windowTitle(WindowId window) const override
    {
        return window >= 1 && window <= titles.size() ? titles[window - 1] : QString();
    }
    void processPendingEvents() override { ++eventRuns; }
};

// Answers the font and colour choosers from a script; an empty script cancels.
class ScriptedChoosers final : public tallyport::platform::ChooserDialogs
{
public:
    std::deque<tallyport::platform::FontChoice> fonts;
    std::deque<QColor> colours;
    std::vector<tallyport::platform::FontChoice> fontsShown;
    std::vector<QColor> coloursShown;

    std::optional<tallyport::platform::FontChoice>
    chooseFont(const tallyport::platform::FontChoice &current, QWidget *) override
    {
        fontsShown.push_back(current);
        return next(fonts);
    }
    std::optional<QColor> chooseColour(const QColor &current, QWidget *) override
    {
        coloursShown.push_back(current);
        return next(colours);
    }

private:
    template<typename T>
    static std::optional<T> next(std::deque<T> &script)
    {
        if (script.empty())
            return std::nullopt;
        T answer = script.front();
        script.pop_front();
        return answer;
    }
};

// Everything the print settings dialog reaches beyond itself: message boxes that answer OK, a
// desktop without a print preview, choosers that cancel, the remembered settings in a file of
// a temporary folder, a formula column list of its own and an engine that records its jobs.
struct FakePrintSeams
{
    ScriptedMessages messages;
    FakeWindowScan windows;
    ScriptedChoosers choosers;
    QTemporaryDir folder;
    std::unique_ptr<tallyport::platform::SettingsKey> storedSettings = settingsKey();
    tallyport::formula::CustomColumnList customColumns;
    std::vector<tallyport::printjob::PreviewJob> jobs;
    // What the engine does to the dialog once it has the job.
    std::function<void(tallyport::printjob::PrintSettingsWindow &)> onJob;

    QString settingsFile() const { return folder.filePath(QStringLiteral("user-settings.reg")); }

    // A key on the same file, as the next run of the program reads it.
    std::unique_ptr<tallyport::platform::SettingsKey> settingsKey() const
    {
        return std::make_unique<tallyport::platform::SettingsKey>(
            tallyport::printsettings::PrintSettingsKeyPath, settingsFile());
    }

    tallyport::printsettings::PrintSettingsSeams seams()
    {
        return { messages,
                 windows,
                 choosers,
                 *storedSettings,
                 customColumns,
                 [this](const tallyport::printjob::PreviewJob &job,
                        tallyport::printjob::PrintSettingsWindow &dialog) {
                     jobs.push_back(job);
                     if (onJob)
                         onJob(dialog);
                 } };
    }
};
