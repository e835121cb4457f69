// Checks a shipment log for damage, with the password from the settings of its installation
// (the user's own for the user's own log of an installed program, otherwise the tallyport.ini
// beside it):
//   tallyport-check <server.mdb>
// Every page is read and authenticated, and every record and index entry checked; the file is
// only read. Exit code 0 when the log is sound, 1 when it is damaged or cannot be read, 2 on
// wrong use.
#include "store/LogCheck.h"
#include "tools/LogFiles.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    using tallyport::store::LogCheckResult;
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tallyport-check <server.mdb>\n");
        return 2;
    }
    const QString log = args.at(1);
    const auto settings = tallyport::tools::settingsForLog(log);
    const LogCheckResult result = tallyport::store::checkShipmentLog(
        log, settings.databasePassword, tallyport::store::CheckDepth::Full);
    switch (result.verdict) {
    case LogCheckResult::Verdict::Sound:
        std::printf("tallyport-check: %s is sound: %lld records\n", qPrintable(log), result.records);
        return 0;
    case LogCheckResult::Verdict::Damaged:
        std::printf("tallyport-check: %s is damaged:\n", qPrintable(log));
        for (const QString &problem : result.problems)
            std::printf("  %s\n", qPrintable(problem));
        return 1;
    case LogCheckResult::Verdict::Unreadable:
    case LogCheckResult::Verdict::Cancelled:
        break;
    }
    std::fprintf(stderr,
                 "tallyport-check: cannot read %s as a shipment log with the password from %s "
                 "(%s): a wrong password, no shipment log, or a damaged first page\n",
                 qPrintable(log), qPrintable(tallyport::tools::settingsPathForLog(log)),
                 qPrintable(result.problems.join(QStringLiteral("; "))));
    return 1;
}
