#include "app/MainWindow.h"
#include "exchange/ExchangeDialogs.h"
#include "exchange/SpreadsheetExchange.h"
#include "platform/ChineseUi.h"
#include "platform/ChooserDialogs.h"
#include "platform/DataLocations.h"
#include "platform/SettingsKey.h"
#include "platform/WindowScan.h"
#include "printing/engine/PreviewEngine.h"
#include "printing/formula/CustomColumn.h"
#include "printing/settings/PrintModule.h"
#include "printing/settings/PrintSettings.h"
#include "tools/Installation.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

// The same drawing the desktop shows in its menus, built in so that a portable copy has it.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(u":/icons/%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    // The print module's formula columns start empty for every run.
    formula::programCustomColumns().clear();

    QApplication app(argc, argv);
    platform::setUpChineseUi(app);
    QGuiApplication::setDesktopFileName(QStringLiteral(TALLYPORT_APP_ID));
    QApplication::setWindowIcon(programIcon());

    const QString programDirectory = QCoreApplication::applicationDirPath();
    const auto locations = platform::DataLocations::forProgram(programDirectory);
    if (locations.layout() == platform::DataLocations::Layout::Installed) {
        // A user's first start makes the settings and the empty log. Should that fail, the
        // start goes on and the missing log is reported as it is anywhere else.
        QString notMade;
        tools::prepareFirstStart(locations,
                                 programDirectory + QStringLiteral("/" TALLYPORT_PROGRAM_TO_DATA
                                                                   "/tallyport.ini"),
                                 &notMade);
    }
    const auto settings = platform::ProgramSettings::load(locations.settingsFilePath());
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

    app::MainWindow window(settings, desktop.desktop(), locations.databaseDirectory(),
                           &printModule);
    window.setListExchange(&spreadsheets);
    if (!window.initialise())
        return 0;
    window.show();
    app.exec();
    return 0;
}
