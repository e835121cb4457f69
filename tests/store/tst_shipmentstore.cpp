// The shipment store on every driver, from one table of cases: each test runs once on the
// encrypted file of the single-user log and once on the shared log of a PostgreSQL server (when
// the test runs without a server, on the file alone). The file's own cases are in
// tst_sqlcipherlog, the server's in tst_postgresqldriver.
#include "LogFixtures.h"
#include "StoreReads.h"
#include "TestServer.h"

#include "store/PostgreSqlDriver.h"
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace tallyport::store;
using storereads::listAll;
using storereads::readAll;
using InsertResult = ShipmentStore::InsertResult;

namespace {

const QString Password = u"3141590"_s;

ShipmentRecord parcel(const QString &product, const QString &tracking)
{
    return {0, product, u"买家甲"_s, u"顺丰快递"_s, tracking, u"2010年3月9日"_s};
}

std::vector<ShipmentRecord> generatedRecords(int count)
{
    std::vector<ShipmentRecord> records;
    for (int i = 0; i < count; ++i)
        records.push_back(parcel(u"商品%1"_s.arg(i), u"SF%1"_s.arg(i)));
    return records;
}

// One shipment log of the driver under test, made and changed behind the store's back.
class TestLog
{
public:
    virtual ~TestLog() = default;
    // A new log holding `records` generated records.
    virtual bool create(int records) = 0;
    // A store on the log, opened as the program opens it, through `driver` when given (one of
    // the driver under test, wrapped); nullptr when it does not open.
    std::unique_ptr<ShipmentStore> open(std::unique_ptr<DatabaseDriver> driver = nullptr)
    {
        auto store = std::make_unique<ShipmentStore>(driver ? std::move(driver) : newDriver());
        return store->openDatabase(location(), password()) ? std::move(store) : nullptr;
    }
    virtual std::unique_ptr<DatabaseDriver> newDriver() const = 0;
    // As another program may change the log.
    virtual bool insertWithId(qint64 id, const QString &trackingNumber) = 0;
    virtual bool remove(qint64 id) = 0;
    // Whether the database itself refuses a second record with exactly the same tracking number.
    virtual bool refusesDuplicates() const = 0;
    // Makes every insert of this tracking number fail from now on.
    virtual bool failInsertsOf(const QString &trackingNumber) = 0;

protected:
    virtual QString location() const = 0;
    virtual QString password() const = 0;
};

class FileLog final : public TestLog
{
public:
    bool create(int records) override
    {
        return createShipmentDatabase(m_path, Password)
               && logfixtures::insertRecords(m_path, Password, generatedRecords(records));
    }
    std::unique_ptr<DatabaseDriver> newDriver() const override
    {
        return std::make_unique<SqlCipherDriver>();
    }
    bool insertWithId(qint64 id, const QString &trackingNumber) override
    {
        SqlCipherDriver other;
        return other.open(m_path, Password)
               && other.execute(u"insert into 发货数据库 (编号, 快递编号) values (?, ?)"_s,
                                {id, trackingNumber});
    }
    bool remove(qint64 id) override
    {
        SqlCipherDriver other;
        return other.open(m_path, Password)
               && other.execute(u"delete from 发货数据库 where 编号 = ?"_s, {id});
    }
    bool refusesDuplicates() const override { return false; }
    bool failInsertsOf(const QString &trackingNumber) override
    {
        SqlCipherDriver other;
        return other.open(m_path, Password)
               && other.execute(u"create trigger 拒绝 before insert on 发货数据库 when new.快递编号 = '%1' "
                                "begin select raise(abort, 'refused'); end"_s.arg(trackingNumber),
                                {});
    }

protected:
    QString location() const override { return m_path; }
    QString password() const override { return Password; }

private:
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(u"server.mdb"_s);
};

class ServerLog final : public TestLog
{
public:
    bool create(int records) override
    {
        return testserver::emptySharedLog()
               && testserver::Admin().insert(generatedRecords(records));
    }
    std::unique_ptr<DatabaseDriver> newDriver() const override
    {
        return std::make_unique<PostgreSqlDriver>();
    }
    bool insertWithId(qint64 id, const QString &trackingNumber) override
    {
        return testserver::Admin().insert({{id, {}, {}, {}, trackingNumber, {}}}, true);
    }
    bool remove(qint64 id) override
    {
        return testserver::Admin().run("delete from 发货数据库 where 编号 = $1",
                                       {QByteArray::number(id)});
    }
    bool refusesDuplicates() const override { return true; }
    bool failInsertsOf(const QString &) override { return false; }

protected:
    QString location() const override { return testserver::stationConnection(); }
    QString password() const override { return testserver::StationPassword; }
};

// The driver under test, except that the connection is lost under every statement that starts
// with `lost` (an insert, or the commit of a batch): the statement runs (or another station's
// insert of the same number does) and the answer never comes.
class InsertLosingDriver final : public DatabaseDriver
{
public:
    enum class Before { InsertRan, NothingRan, AnotherStationInserted };

    InsertLosingDriver(std::unique_ptr<DatabaseDriver> driver, Before before,
                       QString lost = u"insert"_s)
        : m_driver(std::move(driver))
        , m_before(before)
        , m_lost(std::move(lost))
    {
    }
    bool open(const QString &location, const QString &password) override
    {
        return m_driver->open(location, password);
    }
    void close() override { m_driver->close(); }
    bool isOpen() const override { return m_driver->isOpen(); }
    std::optional<qint64> execute(const QString &sql, const QVariantList &values) override
    {
        if (!sql.startsWith(m_lost))
            return m_driver->execute(sql, values);
        if (m_lost == u"commit"_s) {
            m_driver->execute(m_before == Before::InsertRan ? sql : u"rollback"_s, values);
            return std::nullopt;
        }
        QVariantList sent = values;
        if (m_before == Before::AnotherStationInserted)
            sent[1] = u"另一位买家"_s;
        if (m_before != Before::NothingRan)
            m_driver->execute(sql, sent);
        return std::nullopt;
    }
    std::unique_ptr<RecordCursor> query(const QString &sql, const QVariantList &values) override
    {
        return m_driver->query(sql, values);
    }
    const SqlDialect &dialect() const override { return m_driver->dialect(); }
    bool lastStatementMayHaveRun() const override { return true; }

private:
    std::unique_ptr<DatabaseDriver> m_driver;
    Before m_before;
    QString m_lost;
};

} // namespace

class ShipmentStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestLog> m_log;

    // A store on a new log of `records` generated records.
    std::unique_ptr<ShipmentStore> openNewLog(int records = 0)
    {
        if (!m_log->create(records))
            return nullptr;
        return m_log->open();
    }

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("encrypted file") << false;
        if (testserver::available())
            QTest::newRow("postgresql") << true;
        else
            qInfo("No test server given: the cases run on the encrypted file only.");
    }
    void initTestCase()
    {
        if (testserver::available())
            QVERIFY(testserver::createSharedLog());
    }
    void init()
    {
        QFETCH_GLOBAL(bool, server);
        m_log = server ? std::unique_ptr<TestLog>(std::make_unique<ServerLog>())
                       : std::make_unique<FileLog>();
    }

    void storesAndFindsTextsExactlyAsTyped()
    {
        const auto store = openNewLog();
        QVERIFY(store);
        const ShipmentRecord mug = parcel(u"O'Brien's mug"_s, u"SF'1; drop table x"_s);
        QCOMPARE(store->insertShipment(mug), InsertResult::Stored);
        QCOMPARE(store->insertShipment(parcel(u"茶杯 %_"_s, u"YT2"_s)), InsertResult::Stored);

        const auto all = *listAll(*store);
        QCOMPARE(all.size(), size_t(2));
        QCOMPARE(all[0].productName, mug.productName);
        QCOMPARE(all[0].trackingNumber, mug.trackingNumber);
        QCOMPARE(all[0].dispatchDate, mug.dispatchDate);

        QCOMPARE(readAll(store->searchField(ShipmentField::ProductName, u"O'Brien"_s)).size(),
                 size_t(1));
        QCOMPARE(readAll(store->findByTrackingNumber(mug.trackingNumber)).size(), size_t(1));
        // Wildcards typed into the keyword keep their meaning.
        QCOMPARE(readAll(store->searchField(ShipmentField::ProductName, u"%"_s)).size(), size_t(2));
        QCOMPARE(readAll(store->searchField(ShipmentField::ProductName, u"mu_"_s)).size(),
                 size_t(1));
        QCOMPARE(readAll(store->searchField(ShipmentField::BuyerName, u"买家乙"_s)).size(),
                 size_t(0));
        QCOMPARE(readAll(store->searchField(ShipmentField::DispatchDate, u"年3月"_s)).size(),
                 size_t(2));
    }

    // The single-user log's LIKE is the measure: A-Z in either case, every other letter exactly,
    // "%" and "_" as wildcards, and no escape character.
    void searchMatchesAsTheSingleUserLogAlwaysHas_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("found");
        const QStringList all{u"Tea Cup"_s, u"tea pot"_s, u"Äpfel"_s,        u"ＡＢＣ"_s,
                              u"a\\b"_s,    u"50%_off"_s, u"O'Brien's mug"_s};
        QTest::newRow("A-Z in either case") << u"TEA"_s << QStringList{all[0], all[1]};
        QTest::newRow("other letters exactly") << u"äpfel"_s << QStringList{};
        QTest::newRow("other letters as stored") << u"Äpfel"_s << QStringList{all[2]};
        QTest::newRow("full-width letters exactly") << u"ａｂｃ"_s << QStringList{};
        QTest::newRow("a backslash is a character") << u"\\"_s << QStringList{all[4]};
        QTest::newRow("nothing escaped") << u"a\\b"_s << QStringList{all[4]};
        QTest::newRow("% stands for any run") << u"%"_s << all;
        QTest::newRow("_ stands for one character") << u"p_t"_s << QStringList{all[1]};
        QTest::newRow("both in one keyword") << u"50%_o"_s << QStringList{all[5]};
        QTest::newRow("an apostrophe") << u"O'B"_s << QStringList{all[6]};
    }
    void searchMatchesAsTheSingleUserLogAlwaysHas()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, found);
        const auto store = openNewLog();
        QVERIFY(store);
        for (const QString &product : {u"Tea Cup"_s, u"tea pot"_s, u"Äpfel"_s, u"ＡＢＣ"_s,
                                       u"a\\b"_s, u"50%_off"_s, u"O'Brien's mug"_s})
            QCOMPARE(store->insertShipment(parcel(product, product)), InsertResult::Stored);
        QStringList products;
        for (const ShipmentRecord &record :
             readAll(store->searchField(ShipmentField::ProductName, keyword)))
            products << record.productName;
        QCOMPARE(products, found);
    }

    void trackingLookupIgnoresLetterCase()
    {
        const auto store = openNewLog();
        QVERIFY(store);
        QCOMPARE(store->insertShipment(parcel(u"茶杯"_s, u"SF100"_s)), InsertResult::Stored);
        const auto rows = readAll(store->findByTrackingNumber(u"sf100"_s));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].trackingNumber, u"SF100"_s);
        QCOMPARE(readAll(store->findByTrackingNumber(u"SF100 "_s)).size(), size_t(0));
    }

    // The single-user log leaves duplicates to the program's check before an entry; a shared
    // log's database refuses them itself, by the same exact comparison.
    void onlyAnExactlyEqualTrackingNumberIsADuplicate()
    {
        const auto store = openNewLog();
        QVERIFY(store);
        QCOMPARE(store->insertShipment(parcel(u"茶杯"_s, u"SF100"_s)), InsertResult::Stored);
        QCOMPARE(store->insertShipment(parcel(u"又一个"_s, u"SF100"_s)),
                 m_log->refusesDuplicates() ? InsertResult::TrackingNumberTaken
                                            : InsertResult::Stored);
        for (const QString &other : {u"sf100"_s, u"SF100 "_s, u" SF100"_s})
            QCOMPARE(store->insertShipment(parcel(u"茶杯"_s, other)), InsertResult::Stored);
        QCOMPARE(listAll(*store)->size(), size_t(m_log->refusesDuplicates() ? 4 : 5));
        QCOMPARE(listAll(*store)->front().productName, u"茶杯"_s);
    }

    void idsAreFreshAfterInsertAndDelete()
    {
        const auto store = openNewLog(3);
        QVERIFY(store);
        const auto before = *listAll(*store);
        QCOMPARE(before.back().id, 3);
        QVERIFY(store->deleteShipment(3));
        QVERIFY(store->deleteShipment(3)); // already gone: succeeds and changes nothing
        QVERIFY(store->deleteShipment(999));
        QCOMPARE(listAll(*store)->size(), size_t(2));
        QCOMPARE(store->insertShipment(parcel(u"新"_s, u"SF9"_s)), InsertResult::Stored);
        const auto after = *listAll(*store);
        QCOMPARE(after.size(), size_t(3));
        QCOMPARE(after.back().id, 4); // the deleted record's id is never handed out again
    }

    void idsComeInOrderWhateverTheTrackingNumbers()
    {
        const auto store = openNewLog();
        QVERIFY(store);
        for (const QString &tracking : {u"ZT9"_s, u"YT5"_s, u"SF7"_s, u"EMS1"_s})
            QCOMPARE(store->insertShipment(parcel(u"茶杯"_s, tracking)), InsertResult::Stored);
        QCOMPARE(*store->listIds(), (std::vector<qint64>{1, 2, 3, 4}));
        // Ids far apart, as another program may have written them.
        QCOMPARE(store->insertShipment(parcel(u"茶杯"_s, u"AA1"_s)), InsertResult::Stored);
        QVERIFY(m_log->insertWithId(qint64(1) << 40, u"AA0"_s));
        QVERIFY(m_log->remove(2));
        QCOMPARE(*store->listIds(), (std::vector<qint64>{1, 3, 4, 5, qint64(1) << 40}));
        // The same list a slice at a time.
        QCOMPARE(*store->listIdsAfter(std::nullopt, 2), (std::vector<qint64>{1, 3}));
        QCOMPARE(*store->listIdsAfter(3, 2), (std::vector<qint64>{4, 5}));
        QCOMPARE(*store->listIdsAfter(5, 2), (std::vector<qint64>{qint64(1) << 40}));
        QCOMPARE(*store->listIdsAfter(qint64(1) << 40, 2), std::vector<qint64>{});
        // An id no longer stored has no row; that is no failure.
        const qint64 asked[] = {3, 99, 1};
        const auto cursor = store->readShipments(asked);
        QStringList numbers;
        for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext())
            numbers << cursor->text(ShipmentColumn::TrackingNumber);
        QCOMPARE(numbers, (QStringList{u"ZT9"_s, u"SF7"_s}));
        QVERIFY(!cursor->hasFailed());
    }

    // The answer to an insert was lost with the connection: it counts as stored only when the
    // record is found with exactly the texts sent, and it is never sent again.
    void anInsertWhoseAnswerWasLostIsLookedFor_data()
    {
        using Before = InsertLosingDriver::Before;
        QTest::addColumn<Before>("before");
        QTest::addColumn<InsertResult>("result");
        QTest::newRow("the insert ran") << Before::InsertRan << InsertResult::Stored;
        QTest::newRow("nothing ran") << Before::NothingRan << InsertResult::Failed;
        QTest::newRow("another station stored the number")
            << Before::AnotherStationInserted << InsertResult::Failed;
    }
    void anInsertWhoseAnswerWasLostIsLookedFor()
    {
        QFETCH(InsertLosingDriver::Before, before);
        QFETCH(InsertResult, result);
        QVERIFY(m_log->create(1));
        const auto store = m_log->open(std::make_unique<InsertLosingDriver>(m_log->newDriver(), before));
        QVERIFY(store);
        QCOMPARE(store->insertShipment(parcel(u"急件"_s, u"SF-LOST"_s)), result);
        const auto stored = readAll(store->findByTrackingNumber(u"SF-LOST"_s));
        QCOMPARE(stored.size(), size_t(before != InsertLosingDriver::Before::NothingRan));
    }

    void aStoredRecordSurvivesAKilledProgram()
    {
        QVERIFY(m_log->create(0));
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const auto store = m_log->open();
            if (store
                && store->insertShipment(parcel(u"急件"_s, u"SF-KILL"_s)) == InsertResult::Stored)
                raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        const auto store = m_log->open();
        QVERIFY(store);
        const auto rows = readAll(store->findByTrackingNumber(u"SF-KILL"_s));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].productName, u"急件"_s);
    }

    // Many records at once, as an import stores them: in one transaction, over several
    // statements, all of them or none.
    void aBatchIsStoredWholeOrNotAtAll()
    {
        const auto store = openNewLog(1); // SF0
        QVERIFY(store);
        std::vector<ShipmentRecord> batch;
        for (int i = 0; i < 250; ++i)
            batch.push_back(parcel(u"批量 O'Brien %1"_s.arg(i), u"B%1"_s.arg(i)));
        QCOMPARE(store->insertShipments(batch).outcome, InsertResult::Stored);
        auto all = *listAll(*store);
        QCOMPARE(all.size(), size_t(251));
        QCOMPARE(all.back().productName, u"批量 O'Brien 249"_s);
        QCOMPARE(all.back().trackingNumber, u"B249"_s);
        QCOMPARE(all.back().dispatchDate, u"2010年3月9日"_s);

        for (ShipmentRecord &record : batch)
            record.trackingNumber.replace(u'B', u'C');
        if (m_log->refusesDuplicates()) {
            // Another station stored one of the numbers between the check and the store.
            batch[230].trackingNumber = u"SF0"_s;
            const auto result = store->insertShipments(batch);
            QCOMPARE(result.outcome, InsertResult::TrackingNumberTaken);
            QCOMPARE(result.takenTrackingNumber, u"SF0"_s);
        } else {
            QVERIFY(m_log->failInsertsOf(u"C230"_s));
            QCOMPARE(store->insertShipments(batch).outcome, InsertResult::Failed);
        }
        QCOMPARE(listAll(*store)->size(), size_t(251));
        // Nothing of the undone batch is left open: the next entry is stored on its own.
        QCOMPARE(store->insertShipment(parcel(u"后来"_s, u"D1"_s)), InsertResult::Stored);
        QCOMPARE(m_log->open()->listIds()->size(), size_t(252));
    }

    // The answer to a batch's commit was lost with the connection: the batch counts as stored
    // exactly when it was committed.
    void aBatchWhoseCommitAnswerWasLostIsLookedFor_data()
    {
        using Before = InsertLosingDriver::Before;
        QTest::addColumn<Before>("before");
        QTest::addColumn<InsertResult>("result");
        QTest::newRow("the commit ran") << Before::InsertRan << InsertResult::Stored;
        QTest::newRow("the commit did not run") << Before::NothingRan << InsertResult::Failed;
    }
    void aBatchWhoseCommitAnswerWasLostIsLookedFor()
    {
        QFETCH(InsertLosingDriver::Before, before);
        QFETCH(InsertResult, result);
        QVERIFY(m_log->create(1));
        const auto store = m_log->open(
            std::make_unique<InsertLosingDriver>(m_log->newDriver(), before, u"commit"_s));
        QVERIFY(store);
        std::vector<ShipmentRecord> batch;
        for (int i = 0; i < 120; ++i)
            batch.push_back(parcel(u"批量 %1"_s.arg(i), u"L%1"_s.arg(i)));
        QCOMPARE(store->insertShipments(batch).outcome, result);
        QCOMPARE(listAll(*store)->size(), size_t(result == InsertResult::Stored ? 121 : 1));
    }

    void storedTrackingNumbersMatchExactly()
    {
        const auto store = openNewLog(600); // SF0 .. SF599
        QVERIFY(store);
        std::vector<QString> asked;
        for (int i = 0; i < 700; ++i)
            asked.push_back(u"SF%1"_s.arg(i));
        asked.insert(asked.end(), {u"sf1"_s, u"SF1 "_s, u" SF1"_s});
        const auto stored = store->storedTrackingNumbers(asked);
        QVERIFY(stored);
        QCOMPARE(stored->size(), 600);
        QVERIFY(stored->contains(u"SF599"_s));
        QVERIFY(!stored->contains(u"sf1"_s));
        QVERIFY(!stored->contains(u"SF1 "_s));
        store->closeDatabase();
        QVERIFY(!store->storedTrackingNumbers(asked));
    }

    void aClosedStoreGivesEmptyCursorsAndRefusesWrites()
    {
        const auto store = openNewLog(1);
        QVERIFY(store);
        store->closeDatabase();
        QVERIFY(!store->isOpen());
        QVERIFY(!store->listIds());
        QVERIFY(!store->listIdsAfter(std::nullopt, 1));
        const qint64 id = 1;
        const auto cursor = store->readShipments({&id, 1});
        cursor->moveFirst();
        QVERIFY(cursor->atEnd());
        QVERIFY(cursor->hasFailed());
        QCOMPARE(store->insertShipment(parcel(u"x"_s, u"y"_s)), InsertResult::Failed);
        QVERIFY(!store->deleteShipment(1));
    }
};

QTEST_GUILESS_MAIN(ShipmentStoreTest)
#include "tst_shipmentstore.moc"
