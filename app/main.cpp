#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "printing/formula/CustomColumn.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The print module's formula columns start empty for every run.
    tallyport::formula::programCustomColumns().clear();

    QApplication app(argc, argv);
    tallyport::platform::setUpChineseUi(app);

    const QString programDirectory = QCoreApplication::applicationDirPath();
    const auto settings = tallyport::platform::ProgramSettings::load(
        programDirectory + u'/' + tallyport::platform::ProgramSettings::FileName);
    tallyport::platform::SystemDesktop desktop;

    tallyport::app::MainWindow window(settings, desktop.desktop(), programDirectory);
    if (!window.initialise())
        return 0;
    window.show();
    app.exec();
    return 0;
}
