// Lays out the settings file and the empty shipment log of a new installation beside the
// program:
//   tallyport-install <program directory> <settings template>
// A file that is already there is never touched. The password is never printed.
#include "tools/Installation.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tallyport-install <program directory> <settings template>\n");
        return 2;
    }
    QString error;
    if (!tallyport::tools::prepareInstallation(args.at(1), args.at(2), &error)) {
        std::fprintf(stderr, "tallyport-install: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
