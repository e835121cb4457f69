// One packing station for the shared-log tests: the program's main window on the test server's
// shared log, in a process of its own, entering parcels when told to.
//   tallyport_test_station <tracking number prefix> <count>
// Prints "ready" once its window has opened the log, waits for a line on its standard input,
// then enters <count> parcels numbered <prefix>0, <prefix>1, ... pressing "录入" for each, and
// prints the message each entry ends with, one a line.
#include "FakeDesktop.h"
#include "StationSettings.h"

#include "app/MainWindow.h"

#include <QApplication>
#include <QLineEdit>

#include <cstdio>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;
using namespace tallyport;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const QString prefix = args.at(1);
    const int count = args.at(2).toInt();

    FakeDesktop desktop;
    desktop.messages.onShow = [](const ShownMessage &message) {
        std::printf("%s\n", message.text.toUtf8().constData());
    };
    app::MainWindow window(stationSettings(), desktop.desktop(),
                           QCoreApplication::applicationDirPath());
    if (!window.initialise())
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    std::string go;
    std::getline(std::cin, go);
    const auto field = [&](const QString &name) { return window.findChild<QLineEdit *>(name); };
    field(u"编辑框1"_s)->setText(u"茶杯"_s);
    field(u"编辑框2"_s)->setText(u"买家甲"_s);
    for (int i = 0; i < count; ++i) {
        field(u"编辑框4"_s)->setText(prefix + QString::number(i));
        window.storeEntry();
    }
    std::fflush(stdout);
    return 0;
}
