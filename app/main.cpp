#include "app/MainWindow.h"
#include "exchange/ExchangeDialogs.h"
#include "exchange/SpreadsheetExchange.h"
#include "platform/ChineseUi.h"
#include "platform/ChooserDialogs.h"
#include "platform/SettingsKey.h"
#include "platform/WindowScan.h"
#include "printing/engine/PreviewEngine.h"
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
    // One engine for the whole run: it outlives every settings dialog that hands it a job, and
    // its watcher keeps the table of an open preview until that preview is closed.
    engine::PreviewEngine previewEngine(engine::desktopPreviewEngineSeams());
    printsettings::PrintModule printModule({ desktop.desktop().messages, windowScan, choosers,
                                             printSettings, formula::programCustomColumns(),
                                             previewEngine.runner() });

    exchange::DesktopExchangeDialogs exchangeDialogs;
    exchange::SpreadsheetExchange spreadsheets(desktop.desktop().messages, exchangeDialogs);

    app::MainWindow window(settings, desktop.desktop(), programDirectory, &printModule);
    window.setListExchange(&spreadsheets);
    if (!window.initialise())
        return 0;
    window.show();
    app.exec();
    return 0;
}
