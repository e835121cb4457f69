#include "platform/ProgramSettings.h"

#include <QSettings>

namespace tallyport::platform {

ProgramSettings ProgramSettings::load(const QString &iniPath)
{
    ProgramSettings result;
    const QSettings file(iniPath, QSettings::IniFormat);
    result.databasePassword
        = file.value(QStringLiteral("database/password"), DefaultDatabasePassword).toString();
    const QUrl address(file.value(QStringLiteral("maker/address")).toString());
    if (address.isValid() && !address.isEmpty())
        result.makerAddress = address;
    return result;
}

} // namespace tallyport::platform
