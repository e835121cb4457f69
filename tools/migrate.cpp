// Copies a single-user shipment log into the shared log on a PostgreSQL server:
//   tallyport-migrate <server.mdb> <connection string>
// The log's password is read from the settings of the installation it belongs to: the user's
// own settings for the user's own log of an installed program, otherwise the tallyport.ini
// beside it (3141590 when there is none).
// The server's password comes from libpq's usual places (PGPASSWORD, the password file); log in
// as the owner of the table, since only the owner may keep the records' ids. Nothing is copied
// into a table that holds records already, and the log file is only read. A dated copy of the
// log goes into its backup folder first; without it nothing is copied.
#include "tools/LogFiles.h"
#include "tools/ShipmentLogMigration.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tallyport-migrate <server.mdb> <connection string>\n");
        return 2;
    }
    const QString source = args.at(1);
    const auto settings = tallyport::tools::settingsForLog(source);
    const auto backup = tallyport::tools::backupOf(source, settings).write();
    if (!backup.written()) {
        std::fprintf(stderr, "tallyport-migrate: cannot back up %s first: %s; nothing was copied\n",
                     qPrintable(source), qPrintable(tallyport::tools::backupFailureReason(backup)));
        return 1;
    }
    std::printf("tallyport-migrate: backed up %s to %s\n", qPrintable(source), qPrintable(backup.path));
    const auto outcome = tallyport::tools::migrateShipmentLog(source, settings.databasePassword,
                                                              args.at(2), QString());
    if (!outcome.copied) {
        std::fprintf(stderr, "tallyport-migrate: %s; nothing was copied\n",
                     qPrintable(outcome.error));
        return 1;
    }
    std::printf("tallyport-migrate: copied %lld records from %s\n", outcome.records,
                qPrintable(source));
    return 0;
}
