// What only the shared log on a PostgreSQL server does: statements numbered for the server,
// duplicates decided inside the inserting transaction, a connection that looks after itself
// (checked before use, replaced when it has gone, a read read again, nothing else sent twice),
// the login password from the settings or from libpq's password file, and the stations' rights.
#include "ForgetfulRouter.h"
#include "StoreReads.h"
#include "TestServer.h"

#include "store/PostgreSqlDriver.h"
#include "store/ShipmentStore.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;
using namespace tallyport::store;
using storereads::listAll;
using storereads::readAll;
using InsertResult = ShipmentStore::InsertResult;

namespace {

ShipmentRecord parcel(const QString &tracking)
{
    return {0, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, tracking, u"2010年3月9日"_s};
}

std::unique_ptr<ShipmentStore> stationStore(const QString &password = testserver::StationPassword)
{
    auto store = std::make_unique<ShipmentStore>(std::make_unique<PostgreSqlDriver>());
    return store->openDatabase(testserver::stationConnection(), password) ? std::move(store)
                                                                          : nullptr;
}

// Ends every connection the stations hold, as a server restart or a network failure does, and
// waits until the server processes behind them have gone.
bool dropStationConnections()
{
    return testserver::Admin().integer("select count(pg_terminate_backend(pid, 5000)) from "
                                       "pg_stat_activity where usename = 'station'")
           > 0;
}

} // namespace

class PostgreSqlDriverTest : public QObject
{
    Q_OBJECT

    static void needServer()
    {
        if (!testserver::available())
            QSKIP("needs the test server (scripts/with-postgresql.sh)");
    }

private slots:
    void initTestCase()
    {
        if (testserver::available())
            QVERIFY(testserver::createSharedLog());
    }
    void init()
    {
        if (testserver::available())
            QVERIFY(testserver::emptySharedLog());
    }

    void placeholdersAreNumberedOutsideQuotes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("numbered");
        QTest::newRow("none") << u"select 1"_s << u"select 1"_s;
        QTest::newRow("in order") << u"values (?, ?, ?)"_s << u"values ($1, $2, $3)"_s;
        QTest::newRow("quoted text")
            << u"select '?', ? where x = 'it''s ?'"_s << u"select '?', $1 where x = 'it''s ?'"_s;
        QTest::newRow("quoted name") << u"select \"a?\"\"b\" from t where c = ?"_s
                                     << u"select \"a?\"\"b\" from t where c = $1"_s;
        QTest::newRow("beyond nine")
            << u"in (?,?,?,?,?,?,?,?,?,?)"_s << u"in ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10)"_s;
    }
    void placeholdersAreNumberedOutsideQuotes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, numbered);
        QCOMPARE(numberedPlaceholders(sql), numbered);
    }

    // Another station's insert of the same number is still open when this one's look-up runs
    // and finds nothing: the database makes this insert wait for it, then decides.
    void aDuplicateIsDecidedInsideTheInsertingTransaction_data()
    {
        QTest::addColumn<QByteArray>("otherStationEnds");
        QTest::addColumn<InsertResult>("result");
        QTest::addColumn<int>("rows");
        QTest::newRow("other station commits")
            << QByteArray("commit") << InsertResult::TrackingNumberTaken << 1;
        QTest::newRow("other station rolls back")
            << QByteArray("rollback") << InsertResult::Stored << 1;
    }
    void aDuplicateIsDecidedInsideTheInsertingTransaction()
    {
        needServer();
        QFETCH(QByteArray, otherStationEnds);
        QFETCH(InsertResult, result);
        QFETCH(int, rows);
        const auto store = stationStore();
        QVERIFY(store);
        testserver::Admin other;
        QVERIFY(other.run("begin"));
        QVERIFY(
            other.run("insert into 发货数据库 (商品名称, 快递编号) values ('另一台', 'SF-RACE')"));
        QVERIFY(readAll(store->findByTrackingNumber(u"SF-RACE"_s)).empty());

        std::thread ending([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.run(otherStationEnds);
        });
        const InsertResult inserted = store->insertShipment(parcel(u"SF-RACE"_s));
        ending.join();
        QCOMPARE(inserted, result);
        QCOMPARE(testserver::Admin().integer(
                     "select count(*) from 发货数据库 where 快递编号 = 'SF-RACE'"),
                 rows);
    }

    // Ended by the server (a restart, an administrator), the connection is found gone before
    // the next statement, which runs at once over a new one.
    void aDroppedConnectionIsReplacedBeforeTheNextStatement()
    {
        needServer();
        const auto store = stationStore();
        QVERIFY(store);
        QCOMPARE(store->insertShipment(parcel(u"SF1"_s)), InsertResult::Stored);

        QVERIFY(dropStationConnections());
        QCOMPARE(store->insertShipment(parcel(u"SF2"_s)), InsertResult::Stored);
        QVERIFY(dropStationConnections());
        QCOMPARE(readAll(store->searchField(ShipmentField::TrackingNumber, u"SF"_s)).size(),
                 size_t(2));
        QVERIFY(dropStationConnections());
        QVERIFY(store->deleteShipment(1));
        QCOMPARE(testserver::Admin().records().size(), size_t(1));
    }

    // A router that forgets a quiet connection says nothing to the station; only a check before
    // the next statement finds out, and the connection is checked once it has been idle a while.
    void aConnectionDroppedWithoutAWordIsCheckedAfterIdling_data()
    {
        QTest::addColumn<qint64>("idle");
        QTest::addColumn<InsertResult>("result");
        QTest::newRow("idle long enough to be checked")
            << PostgreSqlDriver::IdleCheckMilliseconds << InsertResult::Stored;
        QTest::newRow("in use a moment ago") << PostgreSqlDriver::IdleCheckMilliseconds - 1000
                                             << InsertResult::Failed;
    }
    void aConnectionDroppedWithoutAWordIsCheckedAfterIdling()
    {
        needServer();
        QFETCH(qint64, idle);
        QFETCH(InsertResult, result);
        ForgetfulRouter router(testserver::port());
        QVERIFY(router.port() > 0);
        qint64 now = 0;
        ShipmentStore store(std::make_unique<PostgreSqlDriver>([&now] { return now; }));
        QVERIFY(store.openDatabase(u"host=127.0.0.1 port=%1 sslmode=disable dbname=tallyport "
                                   "user=station"_s.arg(router.port()),
                                   testserver::StationPassword));
        router.forget();
        now += idle;
        // Unchecked, the insert goes out on the dead connection: the server never saw it, and the
        // store says so after looking for it over a new connection.
        QCOMPARE(store.insertShipment(parcel(u"SF1"_s)), result);
        QCOMPARE(testserver::Admin().records().size(), size_t(result == InsertResult::Stored));
        QCOMPARE(store.insertShipment(parcel(u"SF2"_s)), InsertResult::Stored);
    }

    // Cut off while the server works on a statement: a read is read again over a new
    // connection, anything else is never sent twice and says it may have run.
    void aStatementCutOffIsReadAgainOnlyWhenItIsARead_data()
    {
        QTest::addColumn<bool>("isRead");
        QTest::newRow("read") << true;
        QTest::newRow("insert") << false;
    }
    void aStatementCutOffIsReadAgainOnlyWhenItIsARead()
    {
        needServer();
        QFETCH(bool, isRead);
        PostgreSqlDriver station;
        QVERIFY(station.open(testserver::stationConnection(), testserver::StationPassword));
        bool cut = false;
        std::thread cutting([&cut] { cut = testserver::terminateStationWhenWaiting("PgSleep"); });
        bool done = false;
        if (isRead) {
            const auto cursor = station.query(u"select 7 as n from pg_sleep(0.3)"_s, {});
            cursor->moveFirst();
            done = !cursor->atEnd() && cursor->integer(u"n"_s) == 7;
        } else {
            done = station
                       .execute(u"insert into 发货数据库 (快递编号) select 'SF1' from pg_sleep(0.3)"_s,
                                {})
                       .has_value();
        }
        cutting.join();
        QVERIFY(cut);
        QCOMPARE(done, isRead);
        QCOMPARE(station.lastStatementMayHaveRun(), !isRead);
        QCOMPARE(testserver::Admin().integer("select count(*) from 发货数据库"), 0);
        QVERIFY(!station.query(u"select 1"_s, {})->hasFailed());
    }

    // The transaction is gone with the connection: what the caller sends next must not quietly
    // run on its own over a new connection.
    void aConnectionLostInsideATransactionFailsTheNextStatement()
    {
        needServer();
        PostgreSqlDriver station;
        QVERIFY(station.open(testserver::stationConnection(), testserver::StationPassword));
        QVERIFY(station.execute(u"begin"_s, {}));
        QCOMPARE(station.execute(u"insert into 发货数据库 (快递编号) values ('SF1')"_s, {}), 1);
        QVERIFY(dropStationConnections());
        QVERIFY(!station.execute(u"insert into 发货数据库 (快递编号) values ('SF2')"_s, {}));
        QVERIFY(!station.lastStatementMayHaveRun());
        QCOMPARE(testserver::Admin().integer("select count(*) from 发货数据库"), 0);
        QCOMPARE(station.execute(u"insert into 发货数据库 (快递编号) values ('SF3')"_s, {}), 1);
        QCOMPARE(testserver::Admin().integer("select count(*) from 发货数据库"), 1);
    }

    // While the server is away, statements that come in a burst (the rows of a list) share one
    // attempt to connect; the first statement after a pause makes a new one.
    void aBurstOfStatementsSharesOneAttemptToConnect()
    {
        needServer();
        qint64 now = 0;
        ShipmentStore store(std::make_unique<PostgreSqlDriver>([&now] { return now; }));
        QVERIFY(store.openDatabase(testserver::stationConnection(), testserver::StationPassword));
        auto restart = qScopeGuard([] { testserver::controlServer(u"start"_s); });
        QVERIFY(testserver::controlServer(u"stop"_s));
        QVERIFY(!store.listIds());
        QVERIFY(testserver::controlServer(u"start"_s));
        restart.dismiss();
        now += PostgreSqlDriver::BurstMilliseconds - 1;
        QVERIFY(!store.listIds());
        now += PostgreSqlDriver::BurstMilliseconds;
        QVERIFY(store.listIds());
    }

    void theLoginPasswordComesFromTheSettingsOrThePasswordFile_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("passwordFile");
        QTest::addColumn<bool>("opens");
        const QString right = testserver::StationPassword;
        QTest::newRow("in the settings") << right << QString() << true;
        QTest::newRow("in the password file") << QString() << right << true;
        QTest::newRow("the settings win") << u"wrong"_s << right << false;
        QTest::newRow("wrong in the file") << QString() << u"wrong"_s << false;
        QTest::newRow("none anywhere") << QString() << QString() << false;
    }
    void theLoginPasswordComesFromTheSettingsOrThePasswordFile()
    {
        needServer();
        QFETCH(QString, setting);
        QFETCH(QString, passwordFile);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"pgpass"_s);
        if (!passwordFile.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner));
            file.write("*:*:*:station:" + passwordFile.toUtf8() + '\n');
        }
        qputenv("PGPASSFILE", QFile::encodeName(path));
        const bool opened = stationStore(setting) != nullptr;
        qunsetenv("PGPASSFILE");
        QCOMPARE(opened, opens);
    }

    // The test server offers no encryption: a connection string that does not ask for a plain
    // connection is refused rather than silently sent in the clear.
    void aConnectionIsEncryptedUnlessTheStringSaysOtherwise()
    {
        needServer();
        PostgreSqlDriver station;
        QVERIFY(!station.open(qEnvironmentVariable("TALLYPORT_TEST_SERVER")
                                  + u" user=station dbname=tallyport"_s,
                              testserver::StationPassword));
        QVERIFY2(station.errorMessage().contains(u"SSL"_s), qPrintable(station.errorMessage()));
        QVERIFY(station.open(testserver::stationConnection(), testserver::StationPassword));
    }

    void stationsMayOnlyReadAddAndDeleteShipments()
    {
        needServer();
        PostgreSqlDriver station;
        QVERIFY(station.open(testserver::stationConnection(), testserver::StationPassword));
        QCOMPARE(station.execute(u"insert into 发货数据库 (快递编号) values (?)"_s, {u"SF1"_s}), 1);
        QVERIFY(!station.execute(u"insert into 发货数据库 (编号, 快递编号) values (?, ?)"_s,
                                 {99, u"SF2"_s}));
        QVERIFY(!station.execute(u"update 发货数据库 set 快递编号 = ?"_s, {u"SF3"_s}));
        QVERIFY(!station.execute(u"truncate 发货数据库"_s, {}));
        QVERIFY(!station.execute(u"drop table 发货数据库"_s, {}));
        QCOMPARE(station.execute(u"delete from 发货数据库"_s, {}), 1);
    }
};

QTEST_GUILESS_MAIN(PostgreSqlDriverTest)
#include "tst_postgresqldriver.moc"
