// The whole road of a print, as a user takes it: "打印" in the main window, the settings dialog,
// "打印预览(&V)", the finished preview, its PDF, and the preview closed again.
#include "../PdfText.h"
#include "../settings/FakePrintSeams.h"
#include "FakeDesktop.h"
#include "ShipmentLogFile.h"

#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "printing/engine/PreviewEngine.h"
#include "printing/engine/PreviewProgressWindow.h"
#include "printing/engine/table/preview/PrintPreviewWindow.h"
#include "printing/settings/PrintModule.h"
#include "printing/settings/PrintSettingsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = u"3141590"_s;
const store::ShipmentRecord Tea{0, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF100"_s, u"2010年3月9日"_s};

engine::PrintPreviewWindow *openPreview()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == u"打印预览"_s)
            return qobject_cast<engine::PrintPreviewWindow *>(window);
    }
    return nullptr;
}

template<typename T> T *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace

class PrintRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { platform::installChineseFontSubstitutions(); }

    void fromThePrintCommandToAPdfAndBack()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils (pdftotext) is not installed");
        QTemporaryDir folder;
        writeShipmentLog(folder.filePath(u"server.mdb"_s), Password, {Tea}, 24);

        // The real engine and desktop window scan; message boxes, choosers and the remembered
        // settings stand in so nothing waits for a person or leaves a file behind.
        FakePrintSeams print;
        engine::PreviewEngineSeams engineSeams;
        auto engineMessages = std::make_unique<ScriptedMessages>();
        ScriptedMessages &shownByEngine = *engineMessages;
        engineSeams.messages = std::move(engineMessages);
        engineSeams.windows = std::make_unique<platform::ApplicationWindowScan>();
        engineSeams.pointer = std::make_unique<platform::ApplicationBusyPointer>();
        const QString pdfPath = folder.filePath(u"发货记录.pdf"_s);
        engineSeams.preview.choosePdfPath = [&](QWidget *, const QString &) { return pdfPath; };
        engine::PreviewEngine previewEngine(std::move(engineSeams));
        platform::ApplicationWindowScan windows;
        printsettings::PrintModule module({print.messages, windows, print.choosers,
                                           *print.storedSettings, print.customColumns,
                                           previewEngine.runner()});

        FakeDesktop desktop;
        platform::ProgramSettings settings;
        settings.databasePassword = Password;
        app::MainWindow window(settings, desktop.desktop(), folder.path(), &module);
        QVERIFY(window.initialise());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        control<QAction>(&window, u"打印"_s)->trigger();
        QPointer<printsettings::PrintSettingsDialog> dialog = module.dialog();
        QVERIFY(dialog && dialog->isVisible());
        control<QLineEdit>(dialog, u"标题"_s)->setText(u"五月发货记录"_s);
        control<QLineEdit>(dialog, u"页脚"_s)->setText(u"制表|第一联"_s);
        QTest::keyClicks(control<QLineEdit>(dialog, u"行数"_s), u"10"_s);
        auto *pages = control<QTabWidget>(dialog, u"选择夹1"_s);
        pages->setCurrentIndex(1);
        QTest::mouseClick(control<QCheckBox>(dialog, u"打印列全选"_s), Qt::LeftButton);
        pages->setCurrentIndex(2);
        QTest::mouseClick(control<QRadioButton>(dialog, u"打合计"_s), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, u"打印预览"_s), Qt::LeftButton);

        // The preview is open on the finished table; the dialog has gone, the main window stays.
        engine::PrintPreviewWindow *preview = openPreview();
        QVERIFY(preview);
        QVERIFY(!preview->isModal());
        QTRY_VERIFY(!dialog);
        QVERIFY(window.isVisible() && window.isEnabled());
        QVERIFY(print.messages.shown.empty());
        QVERIFY(shownByEngine.shown.empty());
        QVERIFY(previewEngine.progressWindow() && !previewEngine.progressWindow()->isVisible());
        QCOMPARE(preview->pageCount(), 3); // 10, 10 and 5 records, each page with its footer

        control<QAction>(preview, u"savePdf"_s)->trigger();
        const QString text = pdfText(pdfPath);
        const QStringList pageTexts = text.split(u'\f', Qt::SkipEmptyParts);
        QCOMPARE(pageTexts.size(), 3);
        const QString flat = QString(text).remove(QRegularExpression(u"\\s+"_s));
        for (const QString &expected : {u"五月发货记录"_s, u"商品名称"_s, u"快递编号"_s, u"茶杯"_s,
                                        u"SF100"_s, u"YD23"_s, u"合计共25条记录"_s})
            QVERIFY2(flat.contains(expected), qPrintable(expected));
        for (const QString &page : pageTexts) {
            QVERIFY(page.contains(u"制表"_s) && page.contains(u"第一联"_s));
            QVERIFY(page.contains(u"五月发货记录"_s)); // the heading rows repeat
        }

        // The progress window holds the table while the preview is open, and goes within two
        // ticks of the watcher once it is closed.
        QTest::qWait(2 * engine::PreviewEngine::WatchIntervalMs);
        QVERIFY(previewEngine.progressWindow());
        preview->close();
        QTRY_VERIFY_WITH_TIMEOUT(!previewEngine.progressWindow(),
                                 2 * engine::PreviewEngine::WatchIntervalMs + 300);
        QVERIFY(!openPreview());

        // And the print command works again, on a fresh dialog.
        control<QAction>(&window, u"打印"_s)->trigger();
        QVERIFY(module.dialog() && module.dialog()->isVisible());
    }
};

QTEST_MAIN(PrintRoadTest)
#include "tst_print_road.moc"
