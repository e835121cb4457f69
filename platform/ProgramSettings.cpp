#include "platform/ProgramSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace tallyport::platform {

namespace {

DatabaseBackend backendNamed(const QString &name)
{
    if (name.isEmpty())
        return DatabaseBackend::LocalFile;
    // A misspelt name must not quietly put a station on a log of its own.
    if (name.compare(u"postgresql"_s, Qt::CaseInsensitive) == 0)
        return DatabaseBackend::PostgreSql;
    return DatabaseBackend::Unknown;
}

// A count from the file, or the default when it is no whole number of at least 0.
int countSetting(const QSettings &file, const QString &key, int defaultValue)
{
    bool isNumber = false;
    const int value = file.value(key).toString().trimmed().toInt(&isNumber);
    return isNumber && value >= 0 ? value : defaultValue;
}

} // namespace

ProgramSettings ProgramSettings::load(const QString &iniPath)
{
    ProgramSettings result;
    const QSettings file(iniPath, QSettings::IniFormat);
    result.databaseBackend = backendNamed(file.value(u"database/backend"_s).toString());
    result.databasePassword = file.value(u"database/password"_s, DefaultDatabasePassword).toString();
    result.serverConnection = file.value(u"database/connection"_s).toString();
    result.serverPassword = file.value(u"database/server_password"_s).toString();
    const QUrl address(file.value(u"maker/address"_s).toString());
    if (address.isValid() && !address.isEmpty())
        result.makerAddress = address;
    const QString backupFolder = file.value(u"backup/folder"_s).toString();
    if (!backupFolder.isEmpty())
        result.backupFolder = backupFolder;
    result.backupKeepDays = countSetting(file, u"backup/keep_days"_s, result.backupKeepDays);
    result.backupKeepMonths = countSetting(file, u"backup/keep_months"_s, result.backupKeepMonths);
    return result;
}

} // namespace tallyport::platform
