// tallyport-migrate, run as an administrator runs it: a single-user log of 10,000 records
// copied into the shared log, record by record, and the copies it refuses.
#include "tests/store/LogFixtures.h"
#include "tests/store/StoreReads.h"
#include "tests/store/TestServer.h"
#include "tests/tools/ToolRun.h"

#include "store/BackupFolder.h"
#include "store/LogCheck.h"
#include "store/PostgreSqlDriver.h"
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::store;

namespace {

// The single-user log's password; writeSettings puts it in tallyport.ini beside the log.
const QString LogPassword = u"Kx7pQ2mZ9a"_s;

// tallyport-migrate <log> <station or owner login>, with the login's password where libpq
// looks for it.
ToolRun migrate(const QString &log, const QString &user, const QByteArray &password)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the child's environment carries the password; the test process's own is left as it was.
    environment.insert(u"PGPASSWORD"_s, QString::fromUtf8(password));
    return runTool(u"tallyport-migrate"_s, {log, testserver::connectionString(user)}, environment);
}

} // namespace

// initTestCase builds the log once; each slot empties the shared log first and compares it with
// m_records.
class MigrateTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Initialised after m_dir, which is declared before it, so the path already lies inside the
    // temporary directory.
    QString m_log = m_dir.filePath(u"server.mdb"_s);
    // Filled once from the log, in listAll's order; the copied records are compared index by
    // index.
    std::vector<ShipmentRecord> m_records; // as the log holds them

    // The log's password and its backup folder, beside it.
    void writeSettings(const QString &backupFolder)
    {
        // Rewritten whole on each call, so the scope guard in refusesAndCopiesNothing can put the
        // usual backup folder back.
        QFile settings(m_dir.filePath(u"tallyport.ini"_s));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write("[database]\npassword=" + LogPassword.toUtf8() + "\n[backup]\nfolder="
                       + backupFolder.toUtf8() + '\n');
    }

private slots:
    // A log as years of use leave it: texts of every kind, gaps where records were deleted, and
    // one id far beyond the others; its password in the settings file beside it.
    void initTestCase()
    {
        // Without the test server every slot is skipped.
        if (!testserver::available())
            QSKIP("needs the test server (scripts/with-postgresql.sh)");
        QVERIFY(testserver::createSharedLog());
        QVERIFY(createShipmentDatabase(m_log, LogPassword));
        writeSettings(u"backups"_s);

        // A quote, LIKE wildcards and a backslash, surrounding spaces, CJK text and a character
        // beyond the Basic Multilingual Plane.
        const QString odd[] = {u"O'Brien's mug"_s, u"50%_off \\ back"_s, u"  spaced  "_s,
                               u"茶壶 大号"_s, u"😀 杯"_s};
        std::vector<ShipmentRecord> written;
        // Example, i = 7: "  spaced  7", 买家7, 快递2, SF7, and 201(7 % 6 = 1)年(1 + 7 = 8)月(1 + 7 =
        // 8)日, giving 2011年8月8日.
        for (int i = 1; i <= 10000; ++i)
            written.push_back({0, odd[i % 5] + QString::number(i), u"买家%1"_s.arg(i % 97),
                               u"快递%1"_s.arg(i % 5), u"SF%1"_s.arg(i),
                               u"201%1年%2月%3日"_s.arg(i % 6).arg(1 + i % 12).arg(1 + i % 28)});
        QVERIFY(logfixtures::insertRecords(m_log, LogPassword, written));
        SqlCipherDriver other;
        QVERIFY(other.open(m_log, LogPassword));
        // With ids from 1 to 10000, this removes 1428 records and leaves gaps in the ids.
        QVERIFY(other.execute(u"delete from 发货数据库 where 编号 % 7 = 0"_s, {}));
        QVERIFY(other.execute(
            u"insert into 发货数据库 (编号, 商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
            "values (?, '远', '买家', '快递', 'FAR1', '2020年1月1日')"_s,
            {qint64(1) << 33}));
        other.close();

        ShipmentStore store;
        QVERIFY(store.openDatabase(m_log, LogPassword));
        m_records = *storereads::listAll(store);
        // 10000 − 1428 + 1 = 8573 records.
        QCOMPARE(m_records.size(), size_t(10000 - 10000 / 7 + 1));
    }

    void copiesEveryRecordWithItsIdAndLeavesTheLogAsItWas()
    {
        QVERIFY(testserver::emptySharedLog());
        const QByteArray before = logfixtures::contents(m_log);
        const ToolRun run = migrate(m_log, qEnvironmentVariable("TALLYPORT_TEST_SERVER_USER"),
                                qgetenv("TALLYPORT_TEST_SERVER_PASSWORD"));
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.exitCode, 0);
        // A dated copy of the log first, in the backup folder beside it.
        const auto backups = BackupFolder(m_log, u"backups"_s).copies();
        QVERIFY(!backups.empty());
        QCOMPARE(run.output, u"tallyport-migrate: backed up %1 to %2\n"
                             "tallyport-migrate: copied %3 records from %1\n"_s
                                 .arg(m_log, backups.back().path)
                                 .arg(m_records.size()));
        // A quick check of that copy counts the same records as the log holds.
        QCOMPARE(checkShipmentLog(backups.back().path, LogPassword, CheckDepth::Quick).records,
                 qint64(m_records.size()));

        const auto copied = testserver::Admin().records();
        QCOMPARE(copied.size(), m_records.size());
        // Each record must match, id included, so ids were kept rather than renumbered.
        for (size_t i = 0; i < copied.size(); ++i)
            QCOMPARE(copied[i], m_records[i]);
        QVERIFY(logfixtures::contents(m_log) == before);

        // A station's next entry gets an id no record had.
        ShipmentStore station(std::make_unique<PostgreSqlDriver>());
        QVERIFY(station.openDatabase(testserver::stationConnection(), testserver::StationPassword));
        QCOMPARE(station.insertShipment(
                     {0, u"新"_s, u"买家"_s, u"快递"_s, u"NEW1"_s, u"2026年1月1日"_s}),
                 ShipmentStore::InsertResult::Stored);
        // The next id is 2^33 + 1: the server's id counter moved past the largest copied id.
        QCOMPARE(station.listIds()->back(), (qint64(1) << 33) + 1);
    }

    void refusesAndCopiesNothing_data()
    {
        QTest::addColumn<bool>("tableHoldsARecord");
        QTest::addColumn<bool>("asStation");
        QTest::addColumn<bool>("noBackup");
        QTest::newRow("into a table that holds records") << true << false << false;
        QTest::newRow("as a station, which may not keep ids") << false << true << false;
        QTest::newRow("without a copy of the log first") << false << false << true;
    }
    void refusesAndCopiesNothing()
    {
        QFETCH(bool, tableHoldsARecord);
        QFETCH(bool, asStation);
        QFETCH(bool, noBackup);
        QVERIFY(testserver::emptySharedLog());
        // A file where the backup folder should be.
        QTemporaryDir elsewhere;
        // A plain file used as the backup folder, only in the row without a backup.
        const QString blocked = elsewhere.filePath(u"blocked"_s);
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        writeSettings(noBackup ? blocked : u"backups"_s);
        // Puts the usual settings back even when a check fails and leaves the slot early.
        const auto restoreSettings = qScopeGuard([this] { writeSettings(u"backups"_s); });
        if (tableHoldsARecord)
            QVERIFY(testserver::Admin().insert(
                {{0, u"已有"_s, u"买家"_s, u"快递"_s, u"OLD1"_s, u"2026年1月1日"_s}}));
        // A snapshot after any row record was inserted; the refusal must leave the table exactly
        // like this.
        const auto before = testserver::Admin().records();

        const ToolRun run
            = asStation
                  ? migrate(m_log, testserver::StationUser, testserver::StationPassword.toUtf8())
                  : migrate(m_log, qEnvironmentVariable("TALLYPORT_TEST_SERVER_USER"),
                            qgetenv("TALLYPORT_TEST_SERVER_PASSWORD"));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.endsWith(u"; nothing was copied\n"_s), qPrintable(run.errors));
        // When no backup can be made nothing reaches stdout. Otherwise the backup is made first
        // and the refusal comes before any record is copied.
        if (noBackup) {
            QCOMPARE(run.errors, u"tallyport-migrate: cannot back up %1 first: cannot create a file in "
                                 "the backup folder %2; nothing was copied\n"_s.arg(m_log, blocked));
            QCOMPARE(run.output, QString());
        } else {
            QVERIFY2(run.output.startsWith(u"tallyport-migrate: backed up "_s), qPrintable(run.output));
            QVERIFY(!run.output.contains(u"copied"_s));
        }
        QCOMPARE(testserver::Admin().records(), before);
    }
};

// Only child processes and database calls, so no GUI application is needed.
QTEST_GUILESS_MAIN(MigrateTest)
#include "tst_migrate.moc"
