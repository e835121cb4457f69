// The main window on a shared log: several stations on one PostgreSQL server. The window
// behaves as on the encrypted file (tst_mainwindow has every case of that); here is what
// sharing adds: start-up against a server, entries from other stations, two stations storing
// one tracking number, a server that goes away and comes back, and stations in processes of
// their own entering at the same moment.
#include "FakeDesktop.h"
#include "MainWindowFixture.h"
#include "SampleShipments.h"
#include "StationSettings.h"

#include "platform/ChineseUi.h"
#include "store/PostgreSqlDriver.h"
#include "tests/store/TestServer.h"

#include <QProcess>
#include <QScopeGuard>

#include <thread>

using namespace Qt::StringLiterals;
using namespace tallyport;
using platform::MessageAnswer;

namespace {

using sampleshipments::Mug;
using sampleshipments::Pot;
using sampleshipments::Tea;

const QString Stored = u"发货资料录入成功"_s;
const QString Duplicate = u"快递编号相同无法保存！"_s;

} // namespace

class SharedLogTest : public MainWindowFixture
{
    Q_OBJECT

    void createLog(const std::vector<store::ShipmentRecord> &records)
    {
        QVERIFY(testserver::emptySharedLog());
        QVERIFY(testserver::Admin().insert(records));
    }
    bool startStation() { return startWindowWith(stationSettings()); }

    // Starts one station process per prefix; once every one has opened the log, lets them all
    // enter `entries` parcels at once. The messages each station's entries ended with.
    void runStations(const QStringList &prefixes, int entries, std::vector<QStringList> &messages)
    {
        std::vector<std::unique_ptr<QProcess>> stations;
        for (const QString &prefix : prefixes) {
            auto station = std::make_unique<QProcess>();
            station->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            station->start(QCoreApplication::applicationDirPath() + u"/tallyport_test_station"_s,
                           {prefix, QString::number(entries)});
            stations.push_back(std::move(station));
        }
        for (const auto &station : stations) {
            while (!station->canReadLine())
                QVERIFY2(station->waitForReadyRead(60000), "a station did not open the log");
            QCOMPARE(station->readLine(), QByteArray("ready\n"));
        }
        // Written to each pipe at once, not when the event loop next runs.
        for (const auto &station : stations) {
            station->write("go\n");
            QVERIFY(station->waitForBytesWritten());
        }
        for (const auto &station : stations) {
            QVERIFY(station->waitForFinished(300000));
            QCOMPARE(station->exitCode(), 0);
            messages.push_back(QString::fromUtf8(station->readAllStandardOutput())
                                   .split(u'\n', Qt::SkipEmptyParts));
        }
    }

private slots:
    void initTestCase()
    {
        if (!testserver::available())
            QSKIP("needs the test server (scripts/with-postgresql.sh)");
        platform::installChineseFontSubstitutions();
        QVERIFY(testserver::createSharedLog());
    }
    void init() { begin(); }
    void cleanup() { end(); }

    void startShowsTheSharedLog()
    {
        createLog({Tea, Pot, Mug});
        QVERIFY(startStation());
        QVERIFY(m_desktop->messages.shown.empty());
        QCOMPARE(countLabel(), u"已记录：3位"_s);
        QCOMPARE(cell(2, 0), Mug.productName);
        QCOMPARE(cell(2, 5), u"3"_s);
        // The server keeps the log; the program takes no copies of it.
        QVERIFY(!m_window->logBackups());
    }

    void startFailsWhenTheLogCannotBeUsed_data()
    {
        QTest::addColumn<platform::DatabaseBackend>("backend");
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("password");
        const auto PostgreSql = platform::DatabaseBackend::PostgreSql;
        const QString station = testserver::stationConnection();
        const QString right = testserver::StationPassword;
        QTest::newRow("wrong password") << PostgreSql << station << u"3141590"_s;
        QTest::newRow("unknown user")
            << PostgreSql << testserver::connectionString(u"nobody"_s) << right;
        QTest::newRow("nothing listens at the port")
            << PostgreSql << u"host=127.0.0.1 port=1 dbname=tallyport user=station"_s << right;
        QTest::newRow("a host that does not answer")
            << PostgreSql << u"host=192.0.2.1 connect_timeout=2 dbname=tallyport user=station"_s
            << right;
        QTest::newRow("a database without the log")
            << PostgreSql << testserver::connectionString(u"station"_s, u"postgres"_s) << right;
        QTest::newRow("a backend the program does not know")
            << platform::DatabaseBackend::Unknown << station << right;
    }
    void startFailsWhenTheLogCannotBeUsed()
    {
        QFETCH(platform::DatabaseBackend, backend);
        QFETCH(QString, connection);
        QFETCH(QString, password);
        platform::ProgramSettings settings = stationSettings(password);
        settings.databaseBackend = backend;
        settings.serverConnection = connection;
        QVERIFY(!startWindowWith(settings));
        verifyStartRefused();
    }

    void entryIsCheckedAndStoredAsOnTheFile()
    {
        createLog({Tea});
        QVERIFY(startStation());
        fillEntry(Tea);
        control<QLineEdit>(u"编辑框1"_s)->clear();
        pressStore();
        QCOMPARE(lastMessage().text, u"商品名称不能为空"_s);
        fillEntry(Tea);
        pressStore();
        QCOMPARE(lastMessage().text, Duplicate);
        QCOMPARE(lastMessage().flags, 16);

        for (const QString &number : {u"sf100"_s, u"SF100 "_s, u"   "_s}) {
            control<QLineEdit>(u"编辑框4"_s)->setText(number);
            pressStore();
            QCOMPARE(lastMessage().text, Stored);
            QCOMPARE(cell(rows() - 1, 3), number);
        }
        QCOMPARE(countLabel(), u"已记录：4位"_s);
        QCOMPARE(testserver::Admin().records().back().trackingNumber, u"   "_s);
    }

    // The look-up before the insert finds nothing, because the other station's insert is not
    // yet committed; the database makes this insert wait for it and then refuses it.
    void aNumberAnotherStationStoresMeanwhileIsRefused()
    {
        createLog({Tea});
        QVERIFY(startStation());
        testserver::Admin otherStation;
        QVERIFY(otherStation.run("begin"));
        QVERIFY(otherStation.run(
            "insert into 发货数据库 (商品名称, 快递编号) values ('另一台', 'SF-RACE')"));
        store::ShipmentRecord same = Pot;
        same.trackingNumber = u"SF-RACE"_s;
        fillEntry(same);

        std::thread committing([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            otherStation.run("commit");
        });
        pressStore();
        committing.join();
        QCOMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, Duplicate);
        QCOMPARE(lastMessage().caption, u"提示"_s);
        QCOMPARE(rows(), 1);
        QCOMPARE(control<QLineEdit>(u"编辑框1"_s)->text(), Pot.productName);
        QCOMPARE(testserver::Admin().integer(
                     "select count(*) from 发货数据库 where 快递编号 = 'SF-RACE'"),
                 1);
    }

    void searchFindsWhatAnotherStationStored()
    {
        createLog({Tea, Pot});
        QVERIFY(startStation());
        QVERIFY(testserver::Admin().insert({Mug}));

        search(u"商品名称"_s, u"o'BRIEN"_s);
        QCOMPARE(rows(), 1);
        QCOMPARE(cell(0, 3), Mug.trackingNumber);
        QCOMPARE(cell(0, 5), u"3"_s);
        QCOMPARE(countLabel(), u"已记录：2位"_s);
        search(u"快递编号"_s, u"_"_s);
        QCOMPARE(rows(), 3);
        QVERIFY(m_desktop->messages.shown.empty());

        search(u"买家姓名"_s, u"买家丁"_s);
        QCOMPARE(lastMessage().text, u"没有在[买家姓名]中找到[买家丁]的资料！"_s);
        QCOMPARE(rows(), 0);
    }

    void deleteAsksThenShowsTheWholeSharedLog()
    {
        createLog({Tea, Pot, Mug});
        QVERIFY(startStation());
        search(u"商品名称"_s, u"茶壶"_s);
        select(0);
        m_desktop->messages.answers = {MessageAnswer::Yes};
        triggerMenu(u"删除"_s);
        QCOMPARE(lastMessage().flags, 68);
        QCOMPARE(rows(), 2);
        QCOMPARE(countLabel(), u"已记录：2位"_s);

        // Another station deleted the record meanwhile: the delete is quietly done already.
        QVERIFY(testserver::Admin().run("delete from 发货数据库 where 编号 = 1"));
        select(0);
        m_desktop->messages.answers = {MessageAnswer::Yes};
        const size_t shown = m_desktop->messages.shown.size();
        triggerMenu(u"删除"_s);
        QCOMPARE(m_desktop->messages.shown.size(), shown + 1);
        QCOMPARE(rows(), 1);
        QCOMPARE(cell(0, 0), Mug.productName);
    }

    void doubleClickCopiesTheLine()
    {
        createLog({Pot});
        QVERIFY(startStation());
        showWindow();
        const QRect row = list()->visualRect(list()->model()->index(0, 1));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(lastMessage().text, u"本条资料已被复制"_s);
        QCOMPARE(m_desktop->clipboard.texts,
                 std::vector<QString>{u"商品名称：茶壶 大号  买家姓名：买家乙  快递公司：圆通快递  "
                                      "快递编号：YT200  发货时间：2011年1月5日"_s});
    }

    // The list reads its rows as they are shown: a read that meets a dropped connection reads
    // again over a new one, and the rows show as stored, with no complaint.
    void rowsReadAfterADroppedConnectionShowWithoutAComplaint()
    {
        std::vector<store::ShipmentRecord> records;
        for (int i = 0; i < 300; ++i)
            records.push_back({0, u"商品%1"_s.arg(i), u"买家"_s, u"顺丰快递"_s, u"SF%1"_s.arg(i),
                               u"2012年5月6日"_s});
        createLog(records);
        QVERIFY(startStation());
        QCOMPARE(testserver::Admin().integer(
                     "select count(pg_terminate_backend(pid)) from pg_stat_activity "
                     "where usename = 'station'"),
                 1);
        QCOMPARE(cell(299, 0), u"商品299"_s); // beyond the rows read so far
        QTest::qWait(50);
        QVERIFY(m_desktop->messages.shown.empty());
    }

    void aServerStoppedAndStartedMidSessionFailsOnlyTheCommandInHand()
    {
        createLog({Tea, Pot});
        QVERIFY(startStation());
        auto restart = qScopeGuard([] { testserver::controlServer(u"start"_s); });
        QVERIFY(testserver::controlServer(u"stop"_s));

        fillEntry(Mug);
        pressStore();
        QCOMPARE(lastMessage().text, u"发货资料录入失败"_s);
        QCOMPARE(lastMessage().flags, 16);
        search(u"商品名称"_s, u"茶"_s);
        QCOMPARE(lastMessage().text, u"没有在[商品名称]中找到[茶]的资料！"_s);
        QCOMPARE(rows(), 0);

        QVERIFY(testserver::controlServer(u"start"_s));
        restart.dismiss();
        // The search tried to connect again and failed; the next try waits that long.
        QTest::qWait(store::PostgreSqlDriver::ReconnectPauseMilliseconds);
        pressStore();
        QCOMPARE(lastMessage().text, Stored);
        QCOMPARE(rows(), 3);
        QCOMPARE(countLabel(), u"已记录：3位"_s);
        const auto stored = testserver::Admin().records();
        QCOMPARE(stored.size(), size_t(3));
        QCOMPARE(stored.back().trackingNumber, Mug.trackingNumber);
    }

    // Eight stations enter the same fifty numbers in the same order, on a server that takes its
    // time over every insert, as a busy one does: again and again two stations find a number
    // not yet stored and both insert it.
    void stationsEnteringOneNumberAtOnceStoreItOnce()
    {
        createLog({});
        testserver::Admin server;
        QVERIFY(server.run("create function slow_insert() returns trigger language plpgsql "
                           "as $$ begin perform pg_sleep(0.02); return new; end $$;"
                           "create trigger slow_insert before insert on 发货数据库 "
                           "for each row execute function slow_insert()"));
        const auto quick = qScopeGuard([&] { server.run("drop function slow_insert cascade"); });
        std::vector<QStringList> messages;
        runStations(QStringList(8, u"SF-SAME-"_s), 50, messages);
        QStringList outcomes;
        for (const QStringList &station : messages)
            outcomes += station;
        QCOMPARE(outcomes.count(Stored), 50);
        QCOMPARE(outcomes.count(Duplicate), 7 * 50);
        QCOMPARE(server.integer("select count(*) from 发货数据库"), 50);
        QCOMPARE(server.integer("select count(distinct 快递编号) from 发货数据库"), 50);
    }

    void fourStationsEnteringAThousandParcelsEachLoseNone()
    {
        createLog({});
        std::vector<QStringList> messages;
        runStations({u"A-"_s, u"B-"_s, u"C-"_s, u"D-"_s}, 1000, messages);
        for (const QStringList &station : messages)
            QCOMPARE(station, QStringList(1000, Stored));
        testserver::Admin server;
        QCOMPARE(server.integer("select count(*) from 发货数据库"), 4000);
        QCOMPARE(server.integer("select count(distinct 快递编号) from 发货数据库 "
                                "where 快递编号 ~ '^[A-D]-[0-9]+$'"),
                 4000);
    }
};

QTEST_MAIN(SharedLogTest)
#include "tst_sharedlog.moc"
