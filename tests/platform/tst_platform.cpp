/*
 * Checks the platform helpers: message boxes and their Chinese button texts, the Chinese font, the
 * program settings file with its defaults, GBK byte counting and cutting, the desktop window scan
 * and the busy pointer. initTestCase sets up the Chinese interface once, and every test after it
 * relies on that. Settings tests write a file into a fresh temporary folder and read it back
 * through ProgramSettings::load.
 */
#include "platform/BusyPointer.h"
#include "platform/ChineseUi.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramSettings.h"
#include "platform/WindowScan.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>

using namespace Qt::StringLiterals;
using tallyport::platform::ProgramSettings;

class PlatformTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before all tests. The button texts and font families checked below depend on it.
    void initTestCase() { tallyport::platform::setUpChineseUi(*qApp); }

    // Yes and No are checked only by their first character, so any text after it is allowed.
    void standardButtonsReadInChinese()
    {
        QMessageBox box(QMessageBox::Question, u"提示"_s, u"删除后无法恢复！"_s,
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), u"确定"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"取消"_s);
        QVERIFY2(box.button(QMessageBox::Yes)->text().startsWith(u"是"_s), qPrintable(box.button(QMessageBox::Yes)->text()));
        QVERIFY2(box.button(QMessageBox::No)->text().startsWith(u"否"_s), qPrintable(box.button(QMessageBox::No)->text()));
    }

    void messagesShowTheirTextAsPlainText()
    {
        // A search keyword is part of the not-found message: markup in it is shown as typed.
        const QString text = u"没有在[商品名称]中找到[<b>x</b>&amp;]的资料！"_s;
        // The flag value 48 is expected to produce the warning icon, as the last comparison
        // checks.
        const auto box = tallyport::platform::createMessageBox(text, u"错误"_s, 48);
        // qt_msgbox_label is the object name QMessageBox gives its text label. Its format must be
        // plain, so the <b> and &amp; in a keyword stay as typed.
        const auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        QCOMPARE(box->windowTitle(), u"错误"_s);
        QCOMPARE(box->icon(), QMessageBox::Warning);
    }

    // QFontInfo reports the face actually resolved. Both the face named 宋体 and the application
    // default must resolve to ChineseFace.
    void songtiIsASimplifiedChineseFace()
    {
        QFont songti(u"宋体"_s);
        QCOMPARE(QFontInfo(songti).family(), QString::fromUtf16(tallyport::platform::ChineseFace));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString::fromUtf16(tallyport::platform::ChineseFace));
    }

    // Without a file every value is its default. In the written file the quotes around the
    // password are removed while the ; and , inside stay. A [database] section with no backend key
    // still gives LocalFile.
    void settingsFallBackToTheirDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(ProgramSettings::FileName);
        const ProgramSettings missing = ProgramSettings::load(path);
        QCOMPARE(missing.databasePassword, u"3141590"_s);
        QCOMPARE(missing.makerAddress, ProgramSettings::DefaultMakerAddress);

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[database]\npassword=\"s3cret'; x, y\"\n[maker]\naddress=https://shop.example.org/blog\n");
        file.close();
        const ProgramSettings edited = ProgramSettings::load(path);
        QCOMPARE(edited.databasePassword, u"s3cret'; x, y"_s);
        QCOMPARE(edited.makerAddress, QUrl(u"https://shop.example.org/blog"_s));
        QCOMPARE(edited.databaseBackend, tallyport::platform::DatabaseBackend::LocalFile);
    }

    // Backend names match without regard to case. An absent or empty key means LocalFile, but an
    // unrecognised name gives Unknown rather than the default.
    void theBackendIsChosenByName_data()
    {
        using tallyport::platform::DatabaseBackend;
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<DatabaseBackend>("backend");
        QTest::newRow("none") << QByteArray() << DatabaseBackend::LocalFile;
        QTest::newRow("empty") << QByteArray("backend=\n") << DatabaseBackend::LocalFile;
        QTest::newRow("postgresql") << QByteArray("backend=postgresql\n") << DatabaseBackend::PostgreSql;
        QTest::newRow("capitals") << QByteArray("backend=PostgreSQL\n") << DatabaseBackend::PostgreSql;
        QTest::newRow("misspelt") << QByteArray("backend=postgres\n") << DatabaseBackend::Unknown;
    }
    void theBackendIsChosenByName()
    {
        QFETCH(QByteArray, line);
        QFETCH(tallyport::platform::DatabaseBackend, backend);
        QTemporaryDir dir;
        const QString path = dir.filePath(ProgramSettings::FileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The backend line is placed right after the header so it falls inside [database]. With no
        // password key, the local database password stays at its default.
        file.write("[database]\n" + line
                   + "connection=\"host=db.shop.lan port=5433 dbname=tallyport user=station1 sslmode=verify-full\"\n"
                     "server_password=\"pw; with, marks\"\n");
        file.close();
        const ProgramSettings settings = ProgramSettings::load(path);
        QCOMPARE(settings.databaseBackend, backend);
        QCOMPARE(settings.serverConnection,
                 u"host=db.shop.lan port=5433 dbname=tallyport user=station1 sslmode=verify-full"_s);
        QCOMPARE(settings.serverPassword, u"pw; with, marks"_s);
        QCOMPARE(settings.databasePassword, u"3141590"_s);
    }

    // Zero months counts as set, as the set row shows. An empty folder, a non-numeric day count
    // and a negative month count each fall back to their defaults.
    void backupSettingsFallBackToTheirDefaults_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("months");
        QTest::newRow("none") << QByteArray() << u"backups"_s << 14 << 12;
        QTest::newRow("set") << QByteArray("folder=/media/usb/店铺备份\nkeep_days=30\nkeep_months=0\n")
                             << u"/media/usb/店铺备份"_s << 30 << 0;
        QTest::newRow("not numbers") << QByteArray("folder=\nkeep_days=两周\nkeep_months=-3\n")
                                     << u"backups"_s << 14 << 12;
    }
    void backupSettingsFallBackToTheirDefaults()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, folder);
        QFETCH(int, days);
        QFETCH(int, months);
        QTemporaryDir dir;
        const QString path = dir.filePath(ProgramSettings::FileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[backup]\n" + section);
        file.close();
        const ProgramSettings settings = ProgramSettings::load(path);
        QCOMPARE(settings.backupFolder, folder);
        QCOMPARE(settings.backupKeepDays, days);
        QCOMPARE(settings.backupKeepMonths, months);
    }

    // ASCII counts one byte and Chinese characters two, so 商品A1 is 2+2+1+1=6. Cutting never splits
    // a character: with 3 bytes only 商 fits. Full-width “|”！ is 2+1+2+2=7, and 5 bytes keep “|”.
    // An emoji outside GBK counts 2, so a😀b is 4 and 2 bytes keep only a. Its surrogate pair is
    // kept or dropped as one unit.
    void gbkLengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maxBytes");
        QTest::addColumn<QString>("left");
        QTest::newRow("ascii") << u"SF1001"_s << 6 << 4 << u"SF10"_s;
        QTest::newRow("chinese") << u"商品A1"_s << 6 << 6 << u"商品A1"_s;
        QTest::newRow("half a character is dropped") << u"商品A1"_s << 6 << 3 << u"商"_s;
        QTest::newRow("full-width punctuation") << u"“|”！"_s << 7 << 5 << u"“|”"_s;
        QTest::newRow("outside GBK counts as wide") << u"a😀b"_s << 4 << 2 << u"a"_s;
        QTest::newRow("surrogate pair kept whole") << u"😀b"_s << 3 << 2 << u"😀"_s;
        QTest::newRow("empty") << QString() << 0 << 5 << QString();
        QTest::newRow("no room") << u"商品"_s << 4 << 0 << QString();
    }

    void gbkLengths()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(int, maxBytes);
        QFETCH(QString, left);
        QCOMPARE(tallyport::platform::gbkLength(text), length);
        QCOMPARE(tallyport::platform::leftGbkBytes(text, maxBytes), left);
    }

    // The window id is the widget's address. Hidden windows drop out of the list, and asking for
    // the title of a deleted widget must return an empty string.
    void windowScanSeesVisibleWindowsWithTheirTitles()
    {
        tallyport::platform::ApplicationWindowScan scan;
        auto *preview = new QWidget;
        preview->setWindowTitle(u"打印预览"_s);
        preview->show();
        const auto id = reinterpret_cast<tallyport::platform::WindowScan::WindowId>(preview);
        auto windows = scan.topLevelWindows();
        QVERIFY(std::find(windows.begin(), windows.end(), id) != windows.end());
        QCOMPARE(scan.windowTitle(id), u"打印预览"_s);

        preview->hide(); // a closed window that is kept is no longer a window on the desktop
        windows = scan.topLevelWindows();
        QVERIFY(std::find(windows.begin(), windows.end(), id) == windows.end());
        QCOMPARE(scan.windowTitle(id), QString());

        delete preview; // a gone window answers with no title rather than crashing
        QCOMPARE(scan.windowTitle(id), QString());
    }

    // Two showBusy calls are undone by a single restore, leaving no override cursor at all. A
    // pointer destroyed while busy restores the cursor as it goes.
    void busyPointerIsOneState()
    {
        {
            tallyport::platform::ApplicationBusyPointer pointer;
            pointer.showBusy();
            pointer.showBusy();
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
            pointer.restore();
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
            pointer.showBusy();
        } // a pointer left busy is restored when its owner goes
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

// QTEST_MAIN makes a QApplication, which these widget tests need.
QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
