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
using platform::ProgramSettings;

namespace {

// The settings template as it ships.
const QString Template = QStringLiteral(TALLYPORT_SETTINGS_TEMPLATE);

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool opens(const QString &databasePath, const QString &password)
{
    store::ShipmentStore store;
    return store.openDatabase(databasePath, password);
}

} // namespace

class InstallationTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString settingsPath() const { return m_dir.filePath(ProgramSettings::FileName); }
    QString databasePath() const { return m_dir.filePath(u"server.mdb"_s); }

    void install()
    {
        QString error;
        QVERIFY2(tools::prepareInstallation(m_dir.path(), Template, &error), qPrintable(error));
    }

private slots:
    void init()
    {
        QFile::remove(settingsPath());
        QFile::remove(databasePath());
    }

    void aNewInstallationHasAPasswordOfItsOwn()
    {
        install();
        const QString password = ProgramSettings::load(settingsPath()).databasePassword;
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9]{24}$"_s).match(password).hasMatch());
        const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(settingsPath()).permissions() & others, QFileDevice::Permissions());
        QVERIFY(opens(databasePath(), password));
        QVERIFY(!opens(databasePath(), ProgramSettings::DefaultDatabasePassword));
        // The rest of the template is kept, comments and address included.
        const QByteArray settings = contents(settingsPath());
        QCOMPARE(settings, contents(Template).replace("password=3141590", "password=" + password.toUtf8()));

        QVERIFY(QFile::remove(settingsPath()) && QFile::remove(databasePath()));
        install();
        QVERIFY(ProgramSettings::load(settingsPath()).databasePassword != password);
    }

    void existingFilesAreNeverTouched_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("database");
        QTest::addColumn<QString>("databasePassword");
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
        if (database)
            QVERIFY(store::createShipmentDatabase(databasePath(), databasePassword));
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

    void aTemplateWithoutOnePasswordLineWritesNothing()
    {
        QTemporaryDir other;
        const QString brokenTemplate = other.filePath(u"tallyport.ini"_s);
        QFile file(brokenTemplate);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[maker]\naddress=https://shop.example.org/\n");
        file.close();
        QString error;
        QVERIFY(!tools::prepareInstallation(m_dir.path(), brokenTemplate, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(settingsPath()));
        QVERIFY(!QFile::exists(databasePath()));
    }
};

QTEST_GUILESS_MAIN(InstallationTest)
#include "tst_installation.moc"
