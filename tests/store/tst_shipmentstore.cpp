#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace tallyport::store;

namespace {

const QString Password = u"3141590"_s;

ShipmentRecord parcel(const QString &product, const QString &tracking)
{
    return {0, product, u"买家甲"_s, u"顺丰快递"_s, tracking, u"2010年3月9日"_s};
}

std::vector<ShipmentRecord> readAll(std::unique_ptr<RecordCursor> cursor)
{
    std::vector<ShipmentRecord> rows;
    for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext())
        rows.push_back(readShipment(*cursor));
    cursor->close();
    return rows;
}

} // namespace

class ShipmentStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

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
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(m_path).constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "create table 发货数据库 (编号 integer primary key, 商品名称 text)",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(u"server-%1.mdb"_s.arg(QString::fromLatin1(QTest::currentTestFunction())));
        QFile::remove(m_path);
    }

    void storesAndFindsTextsExactlyAsTyped()
    {
        createLog();
        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        const ShipmentRecord mug = parcel(u"O'Brien's mug"_s, u"SF'1; drop table x"_s);
        QVERIFY(store.insertShipment(mug));
        QVERIFY(store.insertShipment(parcel(u"茶杯 %_"_s, u"YT2"_s)));

        const auto all = readAll(store.listAll());
        QCOMPARE(all.size(), size_t(2));
        QCOMPARE(all[0].productName, mug.productName);
        QCOMPARE(all[0].trackingNumber, mug.trackingNumber);
        QCOMPARE(all[0].dispatchDate, mug.dispatchDate);

        QCOMPARE(readAll(store.searchField(ShipmentField::ProductName, u"O'Brien"_s)).size(), size_t(1));
        QCOMPARE(readAll(store.findByTrackingNumber(mug.trackingNumber)).size(), size_t(1));
        // Wildcards typed into the keyword keep their meaning.
        QCOMPARE(readAll(store.searchField(ShipmentField::ProductName, u"%"_s)).size(), size_t(2));
        QCOMPARE(readAll(store.searchField(ShipmentField::ProductName, u"mu_"_s)).size(), size_t(1));
        QCOMPARE(readAll(store.searchField(ShipmentField::BuyerName, u"买家乙"_s)).size(), size_t(0));
        QCOMPARE(readAll(store.searchField(ShipmentField::DispatchDate, u"年3月"_s)).size(), size_t(2));
    }

    void trackingLookupIgnoresLetterCase()
    {
        createLog();
        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        QVERIFY(store.insertShipment(parcel(u"茶杯"_s, u"SF100"_s)));
        const auto rows = readAll(store.findByTrackingNumber(u"sf100"_s));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].trackingNumber, u"SF100"_s);
        QCOMPARE(readAll(store.findByTrackingNumber(u"SF100 "_s)).size(), size_t(0));
    }

    void idsAreFreshAfterInsertAndDelete()
    {
        createLog(3);
        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        const auto before = readAll(store.listAll());
        QCOMPARE(before.back().id, 3);
        QVERIFY(store.deleteShipment(3));
        QVERIFY(store.deleteShipment(3)); // already gone: succeeds and changes nothing
        QVERIFY(store.deleteShipment(999));
        QCOMPARE(readAll(store.listAll()).size(), size_t(2));
        QVERIFY(store.insertShipment(parcel(u"新"_s, u"SF9"_s)));
        const auto after = readAll(store.listAll());
        QCOMPARE(after.size(), size_t(3));
        QCOMPARE(after.back().id, 4); // the deleted record's id is never handed out again
    }

    void refusesFilesItCannotUse_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << QByteArray() << u"3141591"_s;
        QTest::newRow("empty password") << QByteArray() << QString();
        QTest::newRow("damaged page") << QByteArray("page") << Password;
        QTest::newRow("plain text file") << QByteArray("text") << Password;
        QTest::newRow("empty file") << QByteArray("empty") << Password;
        QTest::newRow("plain database") << QByteArray("plain") << Password;
    }

    void refusesFilesItCannotUse()
    {
        QFETCH(QByteArray, damage);
        QFETCH(QString, password);
        if (damage == "plain") {
            createPlainDatabase();
        } else if (damage == "text" || damage == "empty") {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (damage == "text")
                file.write(QByteArray("商品名称,买家姓名\n茶杯,买家甲\n").repeated(200));
        } else {
            createLog(2000);
        }
        if (damage == "page") {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 20 * 1024);
            file.seek(file.size() / 2);
            file.write(QByteArray(512, '\x5a'));
        }
        ShipmentStore store;
        QVERIFY(!store.openDatabase(m_path, password));
        QVERIFY(!store.isOpen());
    }

    void neverCreatesAMissingFile()
    {
        ShipmentStore store;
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
        QVERIFY(other.execute(u"begin exclusive"_s, {}));

        QVERIFY(!store.insertShipment(parcel(u"挡住"_s, u"SF-LOCK"_s)));

        QVERIFY(other.execute(u"rollback"_s, {}));
        QCOMPARE(readAll(store.listAll()).size(), size_t(5));
        QVERIFY(store.insertShipment(parcel(u"再试"_s, u"SF-LOCK"_s)));
        QCOMPARE(readAll(store.listAll()).size(), size_t(6));
    }

    void aStoredRecordSurvivesAKilledProgram()
    {
        createLog();
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ShipmentStore store;
            if (store.openDatabase(m_path, Password) && store.insertShipment(parcel(u"急件"_s, u"SF-KILL"_s)))
                raise(SIGKILL);
            _exit(1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        const auto rows = readAll(store.findByTrackingNumber(u"SF-KILL"_s));
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].productName, u"急件"_s);
    }

    void aClosedStoreGivesEmptyCursorsAndRefusesWrites()
    {
        createLog(1);
        ShipmentStore store;
        QVERIFY(store.openDatabase(m_path, Password));
        store.closeDatabase();
        QVERIFY(readAll(store.listAll()).empty());
        QVERIFY(!store.insertShipment(parcel(u"x"_s, u"y"_s)));
    }
};

QTEST_GUILESS_MAIN(ShipmentStoreTest)
#include "tst_shipmentstore.moc"
