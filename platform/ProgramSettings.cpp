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
    return result;
}

} // namespace tallyport::platform
