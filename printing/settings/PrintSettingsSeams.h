#pragma once

#include "printing/job/PreviewJob.h"

namespace tallyport::platform {
class ChooserDialogs;
class MessageBoxes;
class SettingsKey;
class WindowScan;
} // namespace tallyport::platform

namespace tallyport::formula {
class CustomColumnList;
}

namespace tallyport::printsettings {

// What the print settings dialog reaches beyond itself: the desktop, the store of the
// remembered settings, the program's formula columns and the preview engine. Tests stand in
// for any of them.
struct PrintSettingsSeams
{
    platform::MessageBoxes &messages;
    platform::WindowScan &windows;
    platform::ChooserDialogs &choosers;
    platform::SettingsKey &storedSettings;
    formula::CustomColumnList &customColumns;
    printjob::PreviewJobRunner runPreviewJob;
};

} // namespace tallyport::printsettings
