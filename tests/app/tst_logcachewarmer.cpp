/*
 * Checks that the cache warmer reads an encrypted log of 20000 records ahead in slices of ids, and
 * only while the program is idle. A recording driver wraps the real one and notes each read-ahead
 * range the warmer asks the store for. initTestCase writes the log once. init opens a fresh store
 * for each test, so m_ranges holds only that test's reads.
 */
#include "app/LogCacheWarmer.h"
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"
#include "tests/store/LogFixtures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = u"3141590"_s;
constexpr int Records = 20000;

// The real driver, noting the id range of every read ahead it is asked for.
class RecordingDriver final : public store::DatabaseDriver
{
public:
    // Must point at a vector before the first read ahead, because query writes through it without
    // a check.
    std::vector<std::pair<qint64, qint64>> *ranges = nullptr;

    bool open(const QString &path, const QString &password) override { return m_real.open(path, password); }
    void close() override { m_real.close(); }
    bool isOpen() const override { return m_real.isOpen(); }
    std::optional<qint64> execute(const QString &sql, const QVariantList &values) override
    {
        return m_real.execute(sql, values);
    }
    const store::SqlDialect &dialect() const override { return m_real.dialect(); }
    std::unique_ptr<store::RecordCursor> query(const QString &sql, const QVariantList &values) override
    {
        // Only count(*) queries are noted, taking bound values 0 and 1 as the low and high id;
        // every other query passes straight to the real driver.
        if (sql.contains(u"count(*)"_s))
            ranges->emplace_back(values.value(0).toLongLong(), values.value(1).toLongLong());
        return m_real.query(sql, values);
    }

private:
    store::SqlCipherDriver m_real;
};

} // namespace

class LogCacheWarmerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Outlives each test's store and driver, which write into it through the pointer set in init.
    std::vector<std::pair<qint64, qint64>> m_ranges;
    std::unique_ptr<store::ShipmentStore> m_store;

    using Ranges = std::vector<std::pair<qint64, qint64>>;

private slots:
    void initTestCase()
    {
        const QString path = m_dir.filePath(u"server.mdb"_s);
        QVERIFY(store::createShipmentDatabase(path, Password));
        std::vector<store::ShipmentRecord> records(Records);
        for (int i = 0; i < Records; ++i)
            records[size_t(i)] = {0, u"商品%1"_s.arg(i), u"买家"_s, u"顺丰快递"_s, u"SF%1"_s.arg(i), u"2012年5月6日"_s};
        QVERIFY(logfixtures::insertRecords(path, Password, records));
    }

    void init()
    {
        m_ranges.clear();
        // The store takes ownership of the driver, so the store is the only way to reach it after
        // this.
        auto driver = std::make_unique<RecordingDriver>();
        driver->ranges = &m_ranges;
        m_store = std::make_unique<store::ShipmentStore>(std::move(driver));
        QVERIFY(m_store->openDatabase(m_dir.filePath(u"server.mdb"_s), Password));
    }

    void readsEveryRecordOnceInSlicesThenStops()
    {
        app::LogCacheWarmer warmer(*m_store);
        warmer.start(1, Records);
        QVERIFY(warmer.isRunning());
        QVERIFY(m_ranges.empty()); // nothing is read before the program is idle
        QTRY_VERIFY(!warmer.isRunning());
        // Slices of 8192 ids: 1–8192, then 8193–16384, then the rest up to the end id given to
        // start, 16385–20000.
        QCOMPARE(m_ranges, (Ranges{{1, 8192}, {8193, 16384}, {16385, Records}}));
    }

    void waitsWhileTheProgramIsBusy()
    {
        bool busy = true;
        app::LogCacheWarmer warmer(*m_store);
        warmer.setBusyCheck([&] { return busy; });
        warmer.start(1, Records);
        // The pause lets the warmer run if it ignored the busy check; with busy still true, no
        // read may happen.
        QTest::qWait(50);
        QVERIFY(m_ranges.empty());
        QVERIFY(warmer.isRunning());
        busy = false;
        QTRY_VERIFY(!warmer.isRunning());
        QCOMPARE(m_ranges.size(), size_t(3));
    }

    void endsQuietlyWhenTheLogCannotBeRead()
    {
        app::LogCacheWarmer warmer(*m_store);
        warmer.start(1, Records);
        m_store->closeDatabase();
        QTRY_VERIFY(!warmer.isRunning());
        // The log is closed before the first idle run. The first slice's query is still issued and
        // noted, and it fails. The warmer then ends without asking for a second slice and without
        // a message.
        QCOMPARE(m_ranges.size(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(LogCacheWarmerTest)
#include "tst_logcachewarmer.moc"
