#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ChooserDialogs.h"
#include "platform/SettingsKey.h"
#include "platform/WindowScan.h"
#include "printing/formula/CustomColumn.h"
#include "printing/settings/PrintModule.h"
#include "printing/settings/PrintSettings.h"

#include <QApplication>

using namespace tallyport;

int main(int argc, char *argv[])
{
    // The print module's formula columns start empty for every run.
    formula::programCustomColumns().clear();

    QApplication app(argc, argv);
    platform::setUpChineseUi(app);

    const QString programDirectory = QCoreApplication::applicationDirPath();
    const auto settings = platform::ProgramSettings::load(
        programDirectory + u'/' + platform::ProgramSettings::FileName);
    platform::SystemDesktop desktop;

    platform::ApplicationWindowScan windowScan;
    platform::DesktopChooserDialogs choosers;
    platform::SettingsKey printSettings(printsettings::PrintSettingsKeyPath);
    // The preview engine is not part of this build yet: "打印预览(&V)" checks and saves the
    // settings and then hands its job to nothing.
    const printjob::PreviewJobRunner runPreviewJob = [](const printjob::PreviewJob &,
                                                        printjob::PrintSettingsWindow &) {};
    printsettings::PrintModule printModule({ desktop.desktop().messages, windowScan, choosers,
                                             printSettings, formula::programCustomColumns(),
                                             runPreviewJob });

    app::MainWindow window(settings, desktop.desktop(), programDirectory, &printModule);
    if (!window.initialise())
        return 0;
    window.show();
    app.exec();
    return 0;
}
