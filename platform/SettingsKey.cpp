/*
 * Gives each SettingsKey a single QSettings that it owns for its whole life. On Windows with one
 * argument that QSettings is the native registry under HKEY_CURRENT_USER; otherwise it is a group
 * of the typed settings format, in the given file or in userSettingsFilePath(). Reads return a
 * value only when it has the expected stored type, and writes go through the same QSettings.
 */
#include "platform/SettingsKey.h"

#include "platform/TypedSettingsFile.h"

#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace tallyport::platform {

namespace {

std::unique_ptr<QSettings> typedFileKey(const QString &keyPath, const QString &filePath)
{
    // The group makes every later name relative to keyPath, so each value is stored as
    // keyPath/name and the typed file writes it under that section.
    auto settings = std::make_unique<QSettings>(filePath, typedSettingsFormat());
    settings->beginGroup(keyPath);
    return settings;
}

} // namespace

SettingsKey::SettingsKey(const QString &keyPath)
#ifdef Q_OS_WIN
    : m_settings(
        std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\"_s + keyPath, QSettings::NativeFormat))
#else
    : m_settings(typedFileKey(keyPath, userSettingsFilePath()))
#endif
{ }

SettingsKey::SettingsKey(const QString &keyPath, const QString &filePath)
    : m_settings(typedFileKey(keyPath, filePath))
{ }

SettingsKey::~SettingsKey() = default;

std::optional<qint32> SettingsKey::integer(const QString &name) const
{
    const QVariant value = m_settings->value(name);
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    // An unsigned value is taken bit for bit, so 0xFFFFFFFF reads back as -1.
    if (value.typeId() == QMetaType::UInt)
        return static_cast<qint32>(value.toUInt());
    return std::nullopt;
}

std::optional<QString> SettingsKey::text(const QString &name) const
{
    const QVariant value = m_settings->value(name);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    return std::nullopt;
}

void SettingsKey::setInteger(const QString &name, qint32 value)
{
    // Storing it as Int is what makes the typed format write a dword line, which integer() then
    // reads back as Int.
    m_settings->setValue(name, int(value));
}

void SettingsKey::setText(const QString &name, const QString &value)
{
    m_settings->setValue(name, value);
}

void SettingsKey::flush()
{
    m_settings->sync();
}

QString SettingsKey::userSettingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/tallyport/user-settings.reg"_s;
}

} // namespace tallyport::platform
