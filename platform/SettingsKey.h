#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QSettings;

namespace tallyport::platform {

// One key of the user's own settings: named values, each a 32-bit integer or a text, that keep
// their type from one run to the next. On Windows it is the registry key of that path under
// HKEY_CURRENT_USER; elsewhere a section of the typed settings file userSettingsFilePath().
//
// Settings that only remember a user's last choices never stop the program: a value that is
// missing, unreadable or of the other type reads as absent, and a write that cannot reach the
// disk is dropped.
class SettingsKey
{
public:
    // The path is spelt as the registry spells it, with backslashes: "software\打印设置".
    explicit SettingsKey(const QString &keyPath);
    // The key in a typed settings file of one's choosing, wherever the program runs.
    SettingsKey(const QString &keyPath, const QString &filePath);
    ~SettingsKey();
    Q_DISABLE_COPY_MOVE(SettingsKey)

    std::optional<qint32> integer(const QString &name) const;
    std::optional<QString> text(const QString &name) const;
    void setInteger(const QString &name, qint32 value);
    void setText(const QString &name, const QString &value);

    // Writes the values set so far now, instead of when control returns to the event loop.
    void flush();

    // Where the current user's settings live on systems without a registry.
    static QString userSettingsFilePath();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tallyport::platform
