// Times a print as a seller starts it: the encrypted shipment log in the real main window, its
// print settings dialog with the serial column, one formula column, a statistics row, a footer
// with 30 rows per page and the built-in colour scheme, from the press of "打印预览(&V)" to the
// preview showing its first page. The engine's benchmark times the same job in its stages;
// this one adds what the real road costs: reading every row through the list the user sees.
// Each size runs in a process of its own, so its memory figure starts clean.
#include "../BenchLog.h"
#include "../FirstPaint.h"
#include "../QuietDesktop.h"
#include "../ResidentMemory.h"

#include "app/MainWindow.h"
#include "platform/BusyPointer.h"
#include "platform/ChineseUi.h"
#include "platform/ChooserDialogs.h"
#include "platform/SettingsKey.h"
#include "platform/WindowScan.h"
#include "printing/engine/PreviewEngine.h"
#include "printing/engine/table/preview/PrintPreviewWindow.h"
#include "printing/formula/CustomColumn.h"
#include "printing/settings/PrintModule.h"
#include "printing/settings/PrintSettings.h"
#include "printing/settings/PrintSettingsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = platform::ProgramSettings::DefaultDatabasePassword;

template<typename T> T *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void figure(int rows, const char *name, double value, const char *unit)
{
    std::printf("print_road_%d_rows_%s: %.1f %s\n", rows, name, value, unit);
    std::fflush(stdout);
}

int measure(int rows)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !writeBenchLog(folder.filePath(u"server.mdb"_s), Password, rows))
        return 1;

    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    engine::PreviewEngineSeams engineSeams;
    engineSeams.messages = std::make_unique<SilentMessages>();
    engineSeams.windows = std::make_unique<platform::ApplicationWindowScan>();
    engineSeams.pointer = std::make_unique<platform::ApplicationBusyPointer>();
    engine::PreviewEngine previewEngine(std::move(engineSeams));
    platform::ApplicationWindowScan windows;
    platform::DesktopChooserDialogs choosers;
    platform::SettingsKey printSettings(printsettings::PrintSettingsKeyPath,
                                        folder.filePath(u"user-settings.reg"_s));
    formula::CustomColumnList customColumns;
    printsettings::PrintModule module(
        {messages, windows, choosers, printSettings, customColumns, previewEngine.runner()});

    app::MainWindow window(platform::ProgramSettings(), {messages, browser, clipboard},
                           folder.path(), &module);
    if (!window.initialise())
        return 1;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const double residentBefore = residentMegabytes();

    control<QAction>(&window, u"打印"_s)->trigger();
    printsettings::PrintSettingsDialog *dialog = module.dialog();
    control<QLineEdit>(dialog, u"标题"_s)->setText(u"发货记录"_s);
    control<QLineEdit>(dialog, u"页脚"_s)->setText(u"制表：王子涵|第一联"_s);
    control<QLineEdit>(dialog, u"行数"_s)->setText(u"30"_s);
    control<QCheckBox>(dialog, u"打印列全选"_s)->click();
    // The hidden id column stays out, as a seller would leave it.
    QListWidget *printColumns = control<QListWidget>(dialog, u"显示列表框"_s);
    printColumns->item(printColumns->count() - 1)->setCheckState(Qt::Unchecked);
    control<QCheckBox>(dialog, u"序号"_s)->click();
    // What the formula dialog's OK adds.
    customColumns.append({u"运费"_s, u"[序号]*1.5"_s});
    auto *pages = control<QTabWidget>(dialog, u"选择夹1"_s);
    pages->setCurrentIndex(2);
    control<QRadioButton>(dialog, u"打统计"_s)->click();
    QListWidget *statistics = control<QListWidget>(dialog, u"统计列表框"_s);
    for (int item = 0; item < statistics->count(); ++item) {
        if (statistics->item(item)->text() == u"运费"_s)
            statistics->item(item)->setCheckState(Qt::Checked);
    }
    control<QCheckBox>(dialog, u"自配色"_s)->click();

    QElapsedTimer timer;
    timer.start();
    FirstPagePaintWatch firstPage;
    control<QPushButton>(dialog, u"打印预览"_s)->click();
    firstPage.wait();
    figure(rows, "total", double(timer.nsecsElapsed()) / 1e6, "ms");
    figure(rows, "resident_memory", residentMegabytes(), "MB");
    figure(rows, "memory_of_the_print", residentMegabytes() - residentBefore, "MB");
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *preview = qobject_cast<engine::PrintPreviewWindow *>(top); preview && preview->isVisible())
            figure(rows, "pages", preview->pageCount(), "pages");
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--rows") == 0) {
        QApplication app(argc, argv);
        platform::setUpChineseUi(app);
        return measure(QByteArray(argv[2]).toInt());
    }
    for (const char *rows : {"10000", "100000"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QString::fromLocal8Bit(argv[0]), {u"--rows"_s, QString::fromLatin1(rows)});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
    }
    return 0;
}
