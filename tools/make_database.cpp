// Creates the empty shipment log that ships beside the program:
//   tallyport-makedb <server.mdb> [tallyport.ini]
// The password comes from the settings file (or its default). An existing file is never
// touched.
#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: tallyport-makedb <database file> [settings file]\n");
        return 2;
    }
    const QString databasePath = args.at(1);
    if (QFileInfo::exists(databasePath)) {
        std::fprintf(stderr, "tallyport-makedb: %s exists already; left as it is\n",
                     qPrintable(databasePath));
        return 1;
    }
    const auto settings = args.size() == 3 ? tallyport::platform::ProgramSettings::load(args.at(2))
                                           : tallyport::platform::ProgramSettings();
    if (!tallyport::store::createShipmentDatabase(databasePath, settings.databasePassword)) {
        std::fprintf(stderr, "tallyport-makedb: cannot create %s\n", qPrintable(databasePath));
        return 1;
    }
    return 0;
}
