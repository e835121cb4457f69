#pragma once

#include "platform/ProgramSettings.h"
#include "tests/store/TestServer.h"

// The settings of a packing station on the test server's shared log.
inline tallyport::platform::ProgramSettings stationSettings(const QString &password
                                                            = testserver::StationPassword)
{
    tallyport::platform::ProgramSettings settings;
    settings.databaseBackend = tallyport::platform::DatabaseBackend::PostgreSql;
    settings.serverConnection = testserver::stationConnection();
    settings.serverPassword = password;
    return settings;
}
