// The encrypted file of the single-user log: which files it refuses, how it finds damage, the
// format it keeps whatever the library's defaults, and how it shares the file with another
// program. What every driver does alike is in tst_shipmentstore.
#include "LogFixtures.h"
#include "StoreReads.h"

#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::store;
using storereads::listAll;
using storereads::readAll;

namespace {

// The key every fixture log is created with and every open that should succeed uses; the refusal
// rows pass a key one digit off, or an empty one.
const QString Password = u"3141590"_s;

// Id 0 leaves the id to the store; the committed-log test checks that such a record comes back
// numbered one past the highest stored id.
ShipmentRecord parcel(const QString &product, const QString &tracking)
{
    return {0, product, u"买家甲"_s, u"顺丰快递"_s, tracking, u"2010年3月9日"_s};
}

} // namespace

// Each test writes its own file under one temporary directory, named after the test function, so
// no test sees another's log.
class SqlCipherLogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by init before every test function and every data row, and cleared of any file left
    // there.
    QString m_path;

    // Creates the schema with createShipmentDatabase, then adds `records` rows through a bare
    // driver; the deep-damage test relies on these taking ids 1 .. records. A failing QVERIFY here
    // leaves only this helper: the test is marked failed, but its caller carries on.
    void createLog(int records = 0)
    {
        QVERIFY(createShipmentDatabase(m_path, Password));
        SqlCipherDriver driver; // one transaction, so a large fixture is quick to write
        QVERIFY(driver.open(m_path, Password));
        QVERIFY(driver.execute(u"begin"_s, {}));
        for (int i = 0; i < records; ++i) {
            QVERIFY(driver.execute(u"insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
                                   "values (?, '买家甲', '顺丰快递', ?, '2010年3月9日')"_s,
                                   {u"商品%1"_s.arg(i), u"SF%1"_s.arg(i)}));
        }
        QVERIFY(driver.execute(u"commit"_s, {}));
    }

    // A database file without any key, as another tool would write it.
    void createPlainDatabase()
    {
        // Opened with sqlite3 directly and never keyed, so the file is an ordinary unencrypted
        // database that even has the log's table name.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(m_path).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "create table 发货数据库 (编号 integer primary key, 商品名称 text)",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // Closed before the test runs, so this connection holds no lock on the file.
        sqlite3_close(db);
    }

    // A log of many records, one of them so large that it runs over pages of its own written
    // in the middle of the file; returns one of those pages, which only that record uses.
    int createLogWithALargeRecord(int before, int after)
    {
        // The record's ids follow the `before` records, so with 1000 before it is id 1001.
        createLog(before);
        const qint64 pagesBefore = logfixtures::queryInteger(m_path, Password, "PRAGMA page_count");
        // A 6000-character product name is larger than a page, so its text runs onto pages added
        // to the end of the file as it is inserted.
        const ShipmentRecord large{0, QString(6000, u'长'), u"买家甲"_s, u"顺丰快递"_s, u"SF-LARGE"_s,
                                   u"2010年3月9日"_s};
        if (!logfixtures::insertRecords(m_path, Password, {large}))
            return -1;
        const qint64 pagesAfter = logfixtures::queryInteger(m_path, Password, "PRAGMA page_count");
        std::vector<ShipmentRecord> more;
        for (int i = 0; i < after; ++i)
            more.push_back({0, u"后来%1"_s.arg(i), u"买家乙"_s, u"圆通快递"_s, u"YT%1"_s.arg(i),
                            u"2011年1月5日"_s});
        if (!logfixtures::insertRecords(m_path, Password, more))
            return -1;
        // The middle page of those the large insert added: with 40 pages before and 50 after, page
        // 45. The `after` records then add pages beyond 50, leaving it deep inside the file. A
        // failed insert returns -1, which the caller rejects with page > 0.
        return int(pagesBefore + (pagesAfter - pagesBefore) / 2);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // Data rows share the test function's name and so reuse one file; the remove on the next
        // line clears it between rows.
        m_path = m_dir.filePath(u"server-%1.mdb"_s.arg(QString::fromLatin1(QTest::currentTestFunction())));
        QFile::remove(m_path);
    }

    void refusesFilesItCannotUse_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << QByteArray() << u"3141591"_s;
        QTest::newRow("empty password") << QByteArray() << QString();
        QTest::newRow("damaged first page") << QByteArray("page 1") << Password;
        QTest::newRow("damaged table page") << QByteArray("table page") << Password;
        QTest::newRow("plain text file") << QByteArray("text") << Password;
        QTest::newRow("empty file") << QByteArray("empty") << Password;
        QTest::newRow("plain database") << QByteArray("plain") << Password;
        QTest::newRow("another cipher format") << QByteArray("format") << Password;
        QTest::newRow("locked by another program") << QByteArray("locked") << Password;
    }

    // Each row prepares a file, tries to open it and expects three things: the open fails, the
    // store says it is closed, and the file's bytes are unchanged, so a refused file is never
    // rewritten.
    void refusesFilesItCannotUse()
    {
        QFETCH(QByteArray, damage);
        QFETCH(QString, password);
        // Declared at function scope so that, in the locked row, its exclusive transaction is
        // still held while the store tries to open.
        SqlCipherDriver other;
        if (damage == "plain") {
            createPlainDatabase();
        } else if (damage == "format") {
            QVERIFY(logfixtures::writeLogInOtherFormat(m_path, Password));
        } else if (damage == "text" || damage == "empty") {
            // The empty row opens for writing and writes nothing, leaving a zero-length file; the
            // QFile closes as the block ends.
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (damage == "text")
                file.write(QByteArray("商品名称,买家姓名\n茶杯,买家甲\n").repeated(200));
        } else {
            // The password, damaged-page and locked rows all start from a real log of 2000
            // records.
            createLog(2000);
        }
        if (damage == "page 1")
            QVERIFY(logfixtures::damagePage(m_path, 1));
        if (damage == "table page")
            QVERIFY(logfixtures::damagePage(m_path, logfixtures::rootPage(m_path, Password, u"发货数据库"_s)));
        if (damage == "locked") {
            QVERIFY(other.open(m_path, Password));
            QVERIFY(other.execute(u"begin exclusive"_s, {}));
        }
        const QByteArray before = logfixtures::contents(m_path);
        ShipmentStore store;
        QVERIFY(!store.openDatabase(m_path, password));
        QVERIFY(!store.isOpen());
        QVERIFY(logfixtures::contents(m_path) == before);
    }

    void aDamagedPageDeepInTheLogIsFoundWhenRead()
    {
        // 1000 records, the large one as id 1001, then 1000 more: 2001 ids in all.
        const int page = createLogWithALargeRecord(1000, 1000);
        QVERIFY(page > 0);
        QVERIFY(logfixtures::damagePage(m_path, page));
        const QByteArray before = logfixtures::contents(m_path);

        // The start reads none of the damaged record's pages, so it opens and counts.
        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        const auto ids = store.listIds();
        QVERIFY(ids);
        QCOMPARE(ids->size(), size_t(2001));
        // Reading it fails, and says so; the records before and after it read as stored.
        QVERIFY(!listAll(store));
        const qint64 large = 1001;
        const auto damaged = store.readShipments({&large, 1});
        // The cursor for the damaged id ends at once yet reports failure, which tells damage apart
        // from a missing id.
        damaged->moveFirst();
        QVERIFY(damaged->atEnd());
        QVERIFY(damaged->hasFailed());
        // Ids 1000 and 1002 lie on either side of the damaged record; 1002 is the first record
        // written after it.
        const qint64 neighbours[] = {1000, 1002};
        const auto around = readAll(store.readShipments(neighbours));
        QCOMPARE(around.size(), size_t(2));
        QCOMPARE(around[1].productName, u"后来0"_s);
        const auto search = store.searchField(ShipmentField::BuyerName, u"买家乙"_s);
        // Only the later records have this buyer, but the scan passes over the damaged record too,
        // so running it to its end makes the search report failure.
        for (search->moveFirst(); !search->atEnd(); search->moveNext()) { }
        QVERIFY(search->hasFailed());
        store.closeDatabase();
        // Reading, failing and closing leave the damaged file exactly as it was.
        QVERIFY(logfixtures::contents(m_path) == before);
    }

    void theCommittedLogOpensAndReads_data()
    {
        QTest::addColumn<bool>("otherLibraryDefaults");
        QTest::newRow("this library's defaults") << false;
        QTest::newRow("another library's defaults") << true;
    }

    void theCommittedLogOpensAndReads()
    {
        QFETCH(bool, otherLibraryDefaults);
        QFile::remove(m_path);
        QVERIFY(QFile::copy(u":/fixtures/server-v1.mdb"_s, m_path));
        // A file copied out of Qt resources is read-only, so the owner gets write access back for
        // the insert at the end.
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
        std::optional<logfixtures::OtherLibraryDefaults> other;
        // Emplaced only in the second row, and then alive until the test returns, through every
        // open, read and insert.
        if (otherLibraryDefaults)
            other.emplace();

        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        // The stored log has no id 2.
        const std::vector<ShipmentRecord> expected{
            {1, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF100"_s, u"2010年3月9日"_s},
            {3, u"O'Brien's mug"_s, u"买家丙"_s, u"E邮宝快"_s, u"EMS 300"_s, u"2011年1月5日"_s},
            {4, u"茶壶 大号"_s, u"买家丁"_s, u"自送"_s, u"sf100"_s, u"2012年12月25日"_s}};
        QCOMPARE(*listAll(store), expected);
        // Both SF100 and sf100 match, so the lookup ignores case.
        QCOMPARE(readAll(store.findByTrackingNumber(u"sf100"_s)).size(), size_t(2));
        QCOMPARE(store.insertShipment(parcel(u"新"_s, u"SF5"_s)), ShipmentStore::InsertResult::Stored);
        // The new record takes 5, one past the highest, rather than the free id 2.
        QCOMPARE(listAll(store)->back().id, 5);
    }

    void newLogsKeepTheFormatWhateverTheLibraryDefaults()
    {
        {
            // Alive only while createLog writes the new log; the checks below run without it.
            const logfixtures::OtherLibraryDefaults other;
            createLog(1);
        }
        QCOMPARE(QFileInfo(m_path).size() % logfixtures::PageSize, 0);
        // Read back by a connection that sets nothing but the key: this library's own format.
        QCOMPARE(logfixtures::queryInteger(m_path, Password, "select count(*) from 发货数据库"), 1);
    }

    void neverCreatesAMissingFile()
    {
        ShipmentStore store;
        // A missing file is refused, and the open creates nothing.
        QVERIFY(!store.openDatabase(m_path, Password));
        QVERIFY(!QFile::exists(m_path));
        createLog();
        QVERIFY(!createShipmentDatabase(m_path, Password)); // an existing log is left alone
        QVERIFY(store.openDatabase(m_path, Password));
    }

    void aWriteBlockedByAnotherCopyFailsAndLosesNothing()
    {
        createLog(5);
        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        SqlCipherDriver other;
        QVERIFY(other.open(m_path, Password));
        // A second connection holds the file exclusively while the store tries to write.
        QVERIFY(other.execute(u"begin exclusive"_s, {}));

        QCOMPARE(store.insertShipment(parcel(u"挡住"_s, u"SF-LOCK"_s)), ShipmentStore::InsertResult::Failed);

        // Once the lock is gone the log still has its 5 records, and the same tracking number
        // stores on a second try.
        QVERIFY(other.execute(u"rollback"_s, {}));
        QCOMPARE(listAll(store)->size(), size_t(5));
        QCOMPARE(store.insertShipment(parcel(u"再试"_s, u"SF-LOCK"_s)), ShipmentStore::InsertResult::Stored);
        QCOMPARE(listAll(store)->size(), size_t(6));
    }

};

// A main with a QCoreApplication only, since no test here needs a GUI.
QTEST_GUILESS_MAIN(SqlCipherLogTest)
#include "tst_sqlcipherlog.moc"
