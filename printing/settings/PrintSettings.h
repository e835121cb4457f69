#pragma once

#include <QString>

#include <optional>

namespace tallyport::platform {
class SettingsKey;
}

namespace tallyport::printsettings {

// Where the print settings are kept among the user's settings, and how a yes-or-no choice is
// written there: exactly TrueText means yes, anything else (FalseText included) means no.
inline const QString PrintSettingsKeyPath = QStringLiteral("software\\打印设置");
inline const QString TrueText = QStringLiteral("真");
inline const QString FalseText = QStringLiteral("假");

// The background colour scheme: at most one of the four boxes is ticked, and each custom scheme
// has its three colours (red + 256 * green + 65536 * blue).
struct ColourSchemeChoice
{
    bool defaultColours = false;
    bool builtInColours = false;
    bool customRows = false;
    bool customColumns = false;
    int titleRowColour = 0;
    int oddRowColour = 0;
    int evenRowColour = 0;
    int titleColumnColour = 0;
    int oddColumnColour = 0;
    int evenColumnColour = 0;

    friend bool operator==(const ColourSchemeChoice &, const ColourSchemeChoice &) = default;
};

// The part of the print settings dialog that is remembered between runs. Texts are kept as
// typed (an empty font size stays empty); a value missing from the store reads as the empty
// text, 0 or no.
struct PrintSettings
{
    QString title;
    QString header;
    QString footer;
    QString remarks;
    int pageNumberPosition = 0; // selection index, -1 for none
    int paperIndex = 0; // selection index, -1 for none
    QString fontSize;
    QString rowsPerPage;
    bool serialColumn = false;
    bool centred = false;
    int orientation = 0; // 0 portrait, anything else landscape
    ColourSchemeChoice colours;

    friend bool operator==(const PrintSettings &, const PrintSettings &) = default;
};

// The stored settings, or nothing when they are not to be used (the marker is not 1), so the
// dialog keeps its own defaults.
std::optional<PrintSettings> readStoredPrintSettings(const platform::SettingsKey &key);

// Stores every value and sets the marker that has the next dialog use them.
void storePrintSettings(platform::SettingsKey &key, const PrintSettings &settings);

// Clears only the marker: the values stay in the store and are ignored.
void storePrintSettingsUnused(platform::SettingsKey &key);

} // namespace tallyport::printsettings
