/*
 * Tests how DataLocations chooses between a portable layout, with settings and database in the
 * program folder, and an installed layout under the per-user config and data homes. decide() is
 * given the program folder, whether that folder is shared, and both homes. forProgram() has to
 * find those values on its own. Every test works inside one temporary home, and the program folder
 * is emptied before each row. The last test checks which settings file goes with a given log.
 */
#include "platform/DataLocations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using tallyport::platform::DataLocations;
using Layout = tallyport::platform::DataLocations::Layout;

class DataLocationsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // The three folders all live inside m_home. Only program is created and emptied by init(), so
    // config and data are made only when a test or DataLocations needs them.
    QString program() const { return m_home.filePath(u"program"_s); }
    QString configHome() const { return m_home.filePath(u"config"_s); }
    QString dataHome() const { return m_home.filePath(u"data"_s); }

    // Creates an empty file. A failed QVERIFY inside this void helper returns from the helper and
    // marks the current test failed.
    static void touch(const QString &path)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    // Runs before every row, so a server.mdb or tallyport.ini touched for one row cannot turn the
    // next row portable.
    void init()
    {
        QDir(program()).removeRecursively();
        QVERIFY(QDir().mkpath(program()));
    }

    // The installed layout is expected only for a shared folder with nothing beside the program. A
    // log or a settings file already there keeps the copy portable, whether or not the folder is
    // shared.
    void theProgramFolderDecides_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QStringList>("beside");
        QTest::addColumn<bool>("installed");
        QTest::newRow("a folder of the user's own") << false << QStringList() << false;
        QTest::newRow("a shared folder") << true << QStringList() << true;
        QTest::newRow("a shared folder with a log") << true << QStringList{u"server.mdb"_s} << false;
        QTest::newRow("a shared folder with settings") << true << QStringList{u"tallyport.ini"_s} << false;
        QTest::newRow("a log in the user's folder") << false << QStringList{u"server.mdb"_s} << false;
    }
    void theProgramFolderDecides()
    {
        QFETCH(bool, shared);
        QFETCH(QStringList, beside);
        QFETCH(bool, installed);
        for (const QString &name : beside)
            touch(QDir(program()).filePath(name));

        const auto locations = DataLocations::decide(program(), shared, configHome(), dataHome());

        if (installed) {
            QCOMPARE(locations.layout(), Layout::Installed);
            // In the installed layout both files sit in a tallyport subfolder of their home, one
            // for settings and one for the database.
            QCOMPARE(locations.settingsFilePath(), configHome() + u"/tallyport/tallyport.ini"_s);
            QCOMPARE(locations.databasePath(), dataHome() + u"/tallyport/server.mdb"_s);
            QCOMPARE(locations.databaseDirectory(), dataHome() + u"/tallyport"_s);
        } else {
            QCOMPARE(locations.layout(), Layout::Portable);
            QCOMPARE(locations.settingsFilePath(), program() + u"/tallyport.ini"_s);
            QCOMPARE(locations.databasePath(), program() + u"/server.mdb"_s);
            QCOMPARE(locations.databaseDirectory(), program());
        }
    }

    void aCheckoutIsPortableWhereverTheUserKeepsItsFolders()
    {
        // Pointing the XDG homes into the temporary folder keeps forProgram() away from the real
        // user's folders. A program folder inside the user's own temporary directory is expected
        // to come out portable.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        const auto locations = DataLocations::forProgram(program());
        QCOMPARE(locations.layout(), Layout::Portable);
        QCOMPARE(locations.databasePath(), program() + u"/server.mdb"_s);
    }

    void aLogIsReadWithTheSettingsOfItsInstallation()
    {
        const auto installed = DataLocations::decide(program(), true, configHome(), dataHome());
        // The database folder is made before the comparisons below, the first of which reaches it
        // through "..".
        QVERIFY(QDir().mkpath(installed.databaseDirectory()));
        // The user's own log, however it is spelt.
        QCOMPARE(installed.settingsFileForLog(dataHome() + u"/tallyport/../tallyport/server.mdb"_s),
                 installed.settingsFilePath());
        // A log carried over from a portable copy keeps its settings beside it.
        QCOMPARE(installed.settingsFileForLog(m_home.filePath(u"old/server.mdb"_s)),
                 m_home.filePath(u"old/tallyport.ini"_s));
        // A log inside the installation's data folder that is not the installation's own database
        // keeps its settings beside it, not in the config home.
        QCOMPARE(installed.settingsFileForLog(dataHome() + u"/tallyport/copy.mdb"_s),
                 dataHome() + u"/tallyport/tallyport.ini"_s);

        const auto portable = DataLocations::decide(program(), false, configHome(), dataHome());
        // In a portable copy, the settings for its own database are the program-folder settings
        // file.
        QCOMPARE(portable.settingsFileForLog(portable.databasePath()), portable.settingsFilePath());
    }
};

QTEST_GUILESS_MAIN(DataLocationsTest)
#include "tst_data_locations.moc"
