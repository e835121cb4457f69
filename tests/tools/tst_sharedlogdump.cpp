// The README's nightly dump of the shared log and its restore, run as written there against the
// test server: the dump holds every record, and the restore brings back records deleted after
// it, with the stations' rights and the next id.
#include "tests/store/TestServer.h"

#include "store/PostgreSqlDriver.h"
#include "store/ShipmentStore.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::store;

namespace {

// The README's example line that holds `command`, from the command on.
QString readmeCommand(const QString &command)
{
    QFile readme(QStringLiteral(TALLYPORT_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly))
        return {};
    for (const QString &line : QString::fromUtf8(readme.readAll()).split(u'\n')) {
        if (line.startsWith(u"    "_s) && line.contains(command + u' '))
            return line.mid(line.indexOf(command));
    }
    return {};
}

// Runs a command line in bash as the server's administrator, who reaches the test server.
int runAsAdministrator(const QString &commandLine)
{
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PGPASSWORD"_s, qEnvironmentVariable("TALLYPORT_TEST_SERVER_PASSWORD"));
    shell.setProcessEnvironment(environment);
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start(u"bash"_s, {u"-c"_s, commandLine});
    return shell.waitForFinished(120000) ? shell.exitCode() : -1;
}

} // namespace

class SharedLogDumpTest : public QObject
{
    Q_OBJECT

private slots:
    void theReadmesDumpAndRestoreBringBackTheLog()
    {
        if (!testserver::available())
            QSKIP("needs the test server (scripts/with-postgresql.sh)");
        QVERIFY(testserver::createSharedLog());
        testserver::Admin admin;
        QVERIFY(admin.insert({{0, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF100"_s, u"2026年3月1日"_s},
                              {0, u"O'Brien's mug"_s, u"买家乙"_s, u"Ems快递"_s, u"EE300"_s, u"2026年3月2日"_s}}));
        const auto before = admin.records();

        QTemporaryDir dumps;
        const QString connection = u"--dbname='%1'"_s.arg(
            testserver::connectionString(qEnvironmentVariable("TALLYPORT_TEST_SERVER_USER")));
        QString dump = readmeCommand(u"pg_dump"_s);
        QVERIFY2(dump.contains(u"--dbname=tallyport "_s) && dump.contains(u"/var/backups/tallyport/"_s),
                 qPrintable(dump));
        dump.replace(u"--dbname=tallyport "_s, connection + u' ').replace(u"/var/backups/tallyport"_s, dumps.path());
        QCOMPARE(runAsAdministrator(dump), 0);
        const QString file = dumps.filePath(u"tallyport-%1.dump"_s.arg(QDate::currentDate().toString(Qt::ISODate)));
        QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));

        QVERIFY(admin.run("delete from 发货数据库"));
        QString restore = readmeCommand(u"pg_restore"_s);
        static const QRegularExpression datedDump(u"/var/backups/tallyport/tallyport-\\d{4}-\\d{2}-\\d{2}\\.dump"_s);
        QVERIFY2(restore.contains(u"--dbname=tallyport "_s) && restore.contains(datedDump), qPrintable(restore));
        restore.replace(u"--dbname=tallyport "_s, connection + u' ').replace(datedDump, file);
        QCOMPARE(runAsAdministrator(restore), 0);
        QCOMPARE(testserver::Admin().records(), before);

        // Stations work on as before: their rights came back with the table, and the next id
        // is past the restored ones.
        ShipmentStore station(std::make_unique<PostgreSqlDriver>());
        QVERIFY(station.openDatabase(testserver::stationConnection(), testserver::StationPassword));
        QCOMPARE(station.insertShipment({0, u"新"_s, u"买家"_s, u"快递"_s, u"NEW1"_s, u"2026年3月3日"_s}),
                 ShipmentStore::InsertResult::Stored);
        QCOMPARE(station.listIds()->back(), before.back().id + 1);
    }
};

QTEST_GUILESS_MAIN(SharedLogDumpTest)
#include "tst_sharedlogdump.moc"
