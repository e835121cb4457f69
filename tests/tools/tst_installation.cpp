/*
 * Tests tools::prepareInstallation and tools::prepareFirstStart in a temporary folder that init
 * empties before each slot. Each slot sets up the state it needs: no files, one of the two files,
 * a blocking file or a broken template. It then runs a prepare call and checks the settings file,
 * the database and their permissions byte for byte. The two files are judged as a pair: the
 * password in the settings must open the database, and any file already present must come out
 * unchanged. The helpers in the anonymous namespace read whole files and try a password on the
 * database through a ShipmentStore.
 */
#include "platform/DataLocations.h"
#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "tools/Installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport;
using platform::DataLocations;
using platform::ProgramSettings;

namespace {

// The settings template as it ships.
const QString Template = QStringLiteral(TALLYPORT_SETTINGS_TEMPLATE);

// A file that cannot be opened reads as an empty array, so a missing file and an empty file give
// the same snapshot.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A new store on each call, dropped on return; true means the password fits the database at that
// path.
bool opens(const QString &databasePath, const QString &password)
{
    store::ShipmentStore store;
    return store.openDatabase(databasePath, password);
}

// Owner read, write and search only, the POSIX mode 0700; the file mask below is 0600.
constexpr QFileDevice::Permissions OwnerOnlyFolder
    = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;

// Permissions as the file system keeps them (Qt adds the user's own to the owner's).
QFileDevice::Permissions modeOf(const QString &path)
{
    // Example: a 0700 folder owned by the test runner reports the three owner flags plus ReadUser,
    // WriteUser and ExeUser; the mask drops the user flags, leaving exactly OwnerOnlyFolder.
    return QFileInfo(path).permissions()
        & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

} // namespace

// The installation folder is m_dir itself, so the settings file and server.mdb are created side by
// side at its top level.
class InstallationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString settingsPath() const { return m_dir.filePath(ProgramSettings::FileName); }
    QString databasePath() const { return m_dir.filePath(u"server.mdb"_s); }

    // A failed prepare fails the test with the returned error text as the message.
    void install()
    {
        QString error;
        QVERIFY2(tools::prepareInstallation(m_dir.path(), Template, &error), qPrintable(error));
    }

private slots:
    // The directory is emptied and recreated, not replaced, so every slot and every data row
    // starts from an empty folder at the same path.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir.path()));
    }

    void aNewInstallationHasAPasswordOfItsOwn()
    {
        install();
        const QString password = ProgramSettings::load(settingsPath()).databasePassword;
        // Exactly 24 ASCII letters or digits, with nothing before or after.
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9]{24}$"_s).match(password).hasMatch());
        const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Any group or other bit on the settings file makes this compare fail; only owner and user
        // bits may remain.
        QCOMPARE(QFileInfo(settingsPath()).permissions() & others, QFileDevice::Permissions());
        QVERIFY(opens(databasePath(), password));
        // The new password opens the database and the default does not, so the database was
        // created with the generated password.
        QVERIFY(!opens(databasePath(), ProgramSettings::DefaultDatabasePassword));
        // The rest of the template is kept, comments and address included.
        const QByteArray settings = contents(settingsPath());
        // The expected text is the template with only the value on its password line replaced, so
        // every other byte must match the template.
        QCOMPARE(settings, contents(Template).replace("password=3141590", "password=" + password.toUtf8()));

        // With both files gone, the next install is a fresh one.
        QVERIFY(QFile::remove(settingsPath()) && QFile::remove(databasePath()));
        install();
        // A second fresh install draws a new password, so the password is not fixed in the tool.
        QVERIFY(ProgramSettings::load(settingsPath()).databasePassword != password);
    }

    void existingFilesAreNeverTouched_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("database");
        QTest::addColumn<QString>("databasePassword");
        // The password holds a semicolon and a space, and the settings file below writes it in
        // quotes; load must return the text inside them.
        QTest::newRow("settings only") << true << false << u"s3cret; x"_s;
        QTest::newRow("database only") << false << true << ProgramSettings::DefaultDatabasePassword;
        QTest::newRow("both") << true << true << u"s3cret; x"_s;
    }
    void existingFilesAreNeverTouched()
    {
        QFETCH(bool, settings);
        QFETCH(bool, database);
        QFETCH(QString, databasePassword);
        if (settings) {
            QFile file(settingsPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[database]\npassword=\"s3cret; x\"\n");
        }
        // The database is created with the row's password. In the database-only row that is the
        // default, which the settings must then name.
        if (database)
            QVERIFY(store::createShipmentDatabase(databasePath(), databasePassword));
        // Snapshots are taken for both files, but they are compared only for the files this row
        // created.
        const QByteArray settingsBefore = contents(settingsPath());
        const QByteArray databaseBefore = contents(databasePath());

        install();

        if (settings)
            QCOMPARE(contents(settingsPath()), settingsBefore);
        if (database)
            QVERIFY(contents(databasePath()) == databaseBefore);
        // Whatever was there, the settings file and the database fit together afterwards.
        QCOMPARE(ProgramSettings::load(settingsPath()).databasePassword, databasePassword);
        QVERIFY(opens(databasePath(), databasePassword));
    }

    // An installed program's user: folders of their own, made on the first start.
    void theFirstStartMakesAPrivateLog()
    {
        const QString home = m_dir.filePath(u"home"_s);
        // The config and data roots are placed under a fake home, so the test controls every
        // folder the first start creates.
        const auto user = DataLocations::decide(m_dir.path(), true, home + u"/.config"_s,
                                                home + u"/.local/share"_s);
        // The print settings may have made the configuration folder already, open to all.
        QVERIFY(QDir().mkpath(user.settingsDirectory()));
        // The settings folder starts at mode 0755; the first start must narrow it to owner only.
        QVERIFY(QFile::setPermissions(user.settingsDirectory(), OwnerOnlyFolder | QFile::ReadOther
                                                                    | QFile::ExeOther));
        QString error;
        QVERIFY2(tools::prepareFirstStart(user, Template, &error), qPrintable(error));

        // home/.local sits between home and the data root, so a folder created on the way to the
        // data folder must be owner only as well.
        for (const QString &folder :
             {user.settingsDirectory(), user.databaseDirectory(), home + u"/.local"_s})
            QCOMPARE(modeOf(folder), OwnerOnlyFolder);
        QCOMPARE(modeOf(user.settingsFilePath()), OwnerOnlyFile);
        QCOMPARE(modeOf(user.databasePath()), OwnerOnlyFile);
        const QString password = ProgramSettings::load(user.settingsFilePath()).databasePassword;
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9]{24}$"_s).match(password).hasMatch());
        QVERIFY(opens(user.databasePath(), password));

        // Every later start finds them and changes nothing.
        const QByteArray settings = contents(user.settingsFilePath());
        const QByteArray log = contents(user.databasePath());
        // The second call runs with both files present and must leave both byte for byte
        // unchanged.
        QVERIFY2(tools::prepareFirstStart(user, Template, &error), qPrintable(error));
        QCOMPARE(contents(user.settingsFilePath()), settings);
        QVERIFY(contents(user.databasePath()) == log);

        // Another user gets a password of their own.
        const QString other = m_dir.filePath(u"other"_s);
        // Same installation path, different roots: a separate user whose first start must draw its
        // own password.
        const auto otherUser = DataLocations::decide(m_dir.path(), true, other + u"/config"_s,
                                                     other + u"/data"_s);
        QVERIFY2(tools::prepareFirstStart(otherUser, Template, &error), qPrintable(error));
        QVERIFY(ProgramSettings::load(otherUser.settingsFilePath()).databasePassword != password);
    }

    // Only a user with neither file starts afresh: a lost log is not replaced by an empty one.
    void aUserWithOneOfTheFilesGetsNothingNew_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("settings without a log") << true;
        QTest::newRow("a log without settings") << false;
    }
    void aUserWithOneOfTheFilesGetsNothingNew()
    {
        QFETCH(bool, settings);
        // c and d are the config and data roots, both inside the test folder.
        const auto user = DataLocations::decide(m_dir.path(), true, m_dir.filePath(u"c"_s),
                                                m_dir.filePath(u"d"_s));
        // Example: in the "settings without a log" row, present is the settings file and absent is
        // the database.
        const QString present = settings ? user.settingsFilePath() : user.databasePath();
        const QString absent = settings ? user.databasePath() : user.settingsFilePath();
        QVERIFY(QDir().mkpath(QFileInfo(present).path()));
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These bytes are neither valid settings nor a database, yet the first start must still
        // succeed and leave them alone.
        file.write("kept");
        file.close();

        QString error;
        QVERIFY2(tools::prepareFirstStart(user, Template, &error), qPrintable(error));
        QCOMPARE(contents(present), QByteArray("kept"));
        // The missing partner stays missing; the first start does not create it.
        QVERIFY(!QFile::exists(absent));
    }

    void aFirstStartThatCannotFinishLeavesNoSettings()
    {
        const auto user = DataLocations::decide(m_dir.path(), true, m_dir.filePath(u"c"_s),
                                                m_dir.filePath(u"d"_s));
        QString error;
        // A template path that does not exist makes the call fail with an error message.
        QVERIFY(!tools::prepareFirstStart(user, m_dir.filePath(u"no template"_s), &error));
        QVERIFY(!error.isEmpty());
        // A file where the log's folder should be.
        QFile blocker(m_dir.filePath(u"d"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!tools::prepareFirstStart(user, Template, &error));
        // Although the config root c can be made, no settings file may be left behind when the
        // database cannot be created.
        QVERIFY(!QFile::exists(user.settingsFilePath()));
        QVERIFY(!QFile::exists(user.databasePath()));
    }

    void aTemplateWithoutOnePasswordLineWritesNothing()
    {
        QTemporaryDir other;
        const QString brokenTemplate = other.filePath(u"tallyport.ini"_s);
        QFile file(brokenTemplate);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The template has a section but no password line; installation must fail and create
        // neither file.
        file.write("[maker]\naddress=https://shop.example.org/\n");
        file.close();
        QString error;
        QVERIFY(!tools::prepareInstallation(m_dir.path(), brokenTemplate, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(settingsPath()));
        QVERIFY(!QFile::exists(databasePath()));
    }
};

// No GUI is needed, so the test runs without a QApplication.
QTEST_GUILESS_MAIN(InstallationTest)
#include "tst_installation.moc"
