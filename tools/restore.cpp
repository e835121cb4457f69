// Puts a backup copy in the place of a shipment log:
//   tallyport-restore <backup file> [<server.mdb>]
// Without a log named, the program's own: the one beside it, or the user's own of an installed
// program. The copy is checked with the password from the log's settings (the user's own for
// that log, otherwise the tallyport.ini beside it); the log it replaces is kept in the backup
// folder first.
// Refused while the program has the log open. All or nothing: on failure nothing has changed.
#include "tools/LogFiles.h"
#include "tools/LogRestore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: tallyport-restore <backup file> [<server.mdb>]\n");
        return 2;
    }
    const QString backup = args.at(1);
    const QString log = args.size() == 3 ? args.at(2) : tallyport::tools::programLogPath();
    const auto settings = tallyport::tools::settingsForLog(log);
    const auto outcome = tallyport::tools::restoreShipmentLog(
        backup, log, settings.databasePassword, settings.backupFolder, QDateTime::currentDateTime());
    if (!outcome.restored) {
        std::fprintf(stderr, "tallyport-restore: %s; nothing was changed\n", qPrintable(outcome.error));
        return 1;
    }
    std::printf("tallyport-restore: restored %s from %s: %lld records\n", qPrintable(log),
                qPrintable(backup), outcome.records);
    if (!outcome.keptLog.isEmpty())
        std::printf("tallyport-restore: the log it replaced is kept as %s\n", qPrintable(outcome.keptLog));
    return 0;
}
