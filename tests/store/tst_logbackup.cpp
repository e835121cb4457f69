// Dated backup copies of the encrypted log: what a copy holds, that it is the log at one moment
// while the log is written, that it is checked before it gets its name, the failures that leave
// nothing behind, a backup killed at random moments, and which copies pruning keeps.
#include "LogFixtures.h"
#include "StoreReads.h"

#include "store/BackupFolder.h"
#include "store/BackupRetention.h"
#include "store/LogBackup.h"
#include "store/LogCheck.h"
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <map>
#include <thread>

using namespace Qt::StringLiterals;
using namespace tallyport::store;

namespace {

// One password for the log and every copy; 3141590 stands in as the wrong one, both for a log the
// backup cannot read and for a copy that must refuse it.
const QString Password = u"Kx7pQ2mZ9a"_s;
// The large log is written once and shared: tests copy it when they need a backup that runs long
// enough to write entries meanwhile or to be killed partway.
constexpr int LargeLogRecords = 100000;

// Builds `count` records numbered from `from`, with id 0 so the store assigns ids. Buyer names
// cycle over 97 and days over 1..28, so parcels(2, 5) gives 茶杯5/SF5 on the 6th and 茶杯6/SF6 on the
// 7th.
std::vector<ShipmentRecord> parcels(int count, int from = 0)
{
    std::vector<ShipmentRecord> records;
    for (int i = from; i < from + count; ++i)
        records.push_back({0, u"茶杯%1"_s.arg(i), u"买家%1"_s.arg(i % 97), u"顺丰快递"_s,
                           u"SF%1"_s.arg(i), u"2026年3月%1日"_s.arg(1 + i % 28)});
    return records;
}


// Minute-precision times for the pruning table and fixed clocks; a text not in this form gives an
// invalid QDateTime.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, u"yyyy-MM-dd HH:mm"_s);
}


} // namespace

// Each test function, and each data row, works in a folder of its own under m_dir, set up in init,
// so copies and locks from one test never show up in another's folder listing.
class LogBackupTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_log; // a few records, rewritten by each test that needs it
    // Built from m_dir, so m_dir must stay declared above this member; members are constructed in
    // declaration order.
    QString m_largeLog = m_dir.filePath(u"large/server.mdb"_s);
    QString m_folder;

    // Removes any earlier log first, so the new database and its ids start fresh for the test
    // calling this helper.
    void writeLog(int records)
    {
        QFile::remove(m_log);
        QVERIFY(createShipmentDatabase(m_log, Password));
        QVERIFY(logfixtures::insertRecords(m_log, Password, parcels(records)));
    }

private slots:
    // The 100000-record log is made once for the whole run, not per test.
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_largeLog).path()));
        QVERIFY(createShipmentDatabase(m_largeLog, Password));
        QVERIFY(logfixtures::insertRecords(m_largeLog, Password, parcels(LargeLogRecords)));
    }

    // A folder name such as "failuresLeaveNothingBehind-no log"; without a data tag it ends in
    // '-'. m_folder is the "backups" subfolder, the same place the tests name with the relative
    // folder "backups" and compare outcome.path against.
    void init()
    {
        const QString name = QString::fromLatin1(QTest::currentTestFunction()) + u'-'
            + QString::fromLatin1(QTest::currentDataTag());
        QVERIFY(QDir(m_dir.path()).mkpath(name));
        m_log = m_dir.filePath(name + u"/server.mdb"_s);
        m_folder = m_dir.filePath(name + u"/backups"_s);
    }

    // Each row gives today, the days and months to keep, the copies present, and the copies
    // expected to be pruned, sorted.
    void pruningKeepsRecentDaysAndOnePerMonth_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("months");
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<QStringList>("pruned");

        // With today on 31 March and 14 days kept, the 18th through the 31st stay. The month's
        // newest copy is the 31st, already kept, so daily.mid(0, 17) (1st to 17th) goes.
        QStringList daily; // one copy a day through March 2026
        for (int day = 1; day <= 31; ++day)
            daily << u"2026-03-%1 09:00"_s.arg(day, 2, 10, QChar(u'0'));
        QTest::newRow("a month of daily copies: the last 14 and the month's newest")
            << u"2026-03-31"_s << 14 << 12 << daily << daily.mid(0, 17);
        QTest::newRow("every copy of a kept day, however many")
            << u"2026-03-02"_s << 1 << 0
            << QStringList{u"2026-03-01 09:00"_s, u"2026-03-02 09:00"_s, u"2026-03-02 11:30"_s,
                           u"2026-03-02 11:31"_s}
            << QStringList{u"2026-03-01 09:00"_s};
        // Keeping two days keeps 20 March and 10 February, the two newest days that have copies,
        // even though months of the calendar lie between them.
        QTest::newRow("days with copies count, not days of the calendar")
            << u"2026-06-01"_s << 2 << 0
            << QStringList{u"2026-01-05 09:00"_s, u"2026-02-10 09:00"_s, u"2026-03-20 09:00"_s}
            << QStringList{u"2026-01-05 09:00"_s};
        // Twelve months back from March 2026 reach April 2025, so March 2025 counts for nothing.
        // December keeps only its newest, the 24th. The one kept day is 14 March, which is also
        // March's newest, so 1 March goes.
        QTest::newRow("the newest of each month for a year: this month and the eleven before")
            << u"2026-03-15"_s << 1 << 12
            << QStringList{u"2025-02-28 09:00"_s, u"2025-03-01 09:00"_s, u"2025-03-31 09:00"_s,
                           u"2025-12-01 09:00"_s, u"2025-12-24 09:00"_s, u"2026-03-01 09:00"_s,
                           u"2026-03-14 09:00"_s}
            << QStringList{u"2025-02-28 09:00"_s, u"2025-03-01 09:00"_s, u"2025-03-31 09:00"_s,
                           u"2025-12-01 09:00"_s, u"2026-03-01 09:00"_s};
        QTest::newRow("the newest copy stays whatever the settings")
            << u"2026-03-15"_s << 0 << 0
            << QStringList{u"2024-01-01 09:00"_s, u"2024-01-02 09:00"_s}
            << QStringList{u"2024-01-01 09:00"_s};
        // The 2031 copy is neither pruned nor counted as the kept day, so the one day kept is 14
        // March and the 13th goes.
        QTest::newRow("copies dated after today stay and take no place")
            << u"2026-03-15"_s << 1 << 0
            << QStringList{u"2026-03-13 09:00"_s, u"2026-03-14 09:00"_s, u"2031-07-01 09:00"_s}
            << QStringList{u"2026-03-13 09:00"_s};
        QTest::newRow("nothing to prune") << u"2026-03-15"_s << 14 << 12 << QStringList() << QStringList();
    }
    void pruningKeepsRecentDaysAndOnePerMonth()
    {
        QFETCH(QString, today);
        QFETCH(int, days);
        QFETCH(int, months);
        QFETCH(QStringList, copies);
        QFETCH(QStringList, pruned);
        std::vector<QDateTime> times;
        for (const QString &copy : copies)
            times.push_back(at(copy));
        QStringList result;
        for (const QDateTime &time :
             backupsToPrune(times, QDate::fromString(today, Qt::ISODate), {days, months}))
            result << time.toString(u"yyyy-MM-dd HH:mm"_s);
        // Sorted before the comparison, so the order backupsToPrune returns does not matter.
        result.sort();
        QCOMPARE(result, pruned);
    }

    // Old copies of this log go; other files in the folder, the copies of another log and the
    // log itself (were the folder set to the log's own) stay.
    void pruningTouchesOnlyThisLogsCopies()
    {
        writeLog(3);
        // The backup folder "." resolves to the log's own folder, so the log, its lock file and
        // unrelated files share the folder with the copies.
        const QString folder = QFileInfo(m_log).path();
        // Names that must survive: another log's prefix, a prefix that only ends in the log's
        // name, and a month 13 that is not a real date.
        const QStringList others{u"server.mdb.lock"_s, u"shop-2025-01-01-090000.mdb"_s, u"说明.txt"_s,
                                 u"replaced-server-2025-01-01-090000.mdb"_s, u"server-2025-13-01-090000.mdb"_s};
        for (const QString &name : others + QStringList{u"server-2025-01-01-090000.mdb"_s, u"server-2026-01-20-090000.mdb"_s,
                                                       u"server-2026-01-21-090000-2.mdb"_s}) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // One day and twelve months kept. At 2 March 2026 the new copy is the kept day, and
        // January 2026's newest is the "-2" copy of the 21st. The 20 January copy and the January
        // 2025 copy, outside the twelve months, are pruned.
        LogBackup backup(m_log, Password, u"."_s, {1, 12});
        backup.setClock([] { return at(u"2026-03-02 10:00"_s); });
        const BackupOutcome outcome = backup.write();
        QVERIFY(outcome.written());
        QCOMPARE(outcome.path, QDir(folder).filePath(u"server-2026-03-02-100000.mdb"_s));
        // The backup leaves its lock file in the folder; it appears in the listing with the kept
        // files.
        QStringList expected = others + QStringList{u"server.mdb"_s, u"server-2026-01-21-090000-2.mdb"_s,
                                                    u"server-2026-03-02-100000.mdb"_s, u".tallyport-backup.lock"_s};
        expected.sort();
        QCOMPARE(logfixtures::filesIn(folder), expected);
    }

    // The copy opens as the program opens the log, with the same password, and holds the same
    // records; a second copy within the same second gets a name of its own.
    void aCopyIsTheLogUnderItsPassword()
    {
        writeLog(20);
        LogBackup backup(m_log, Password, u"backups"_s);
        // A fixed clock puts both writes in the same second, 14:30:15, so the second copy takes
        // the "-2" suffix.
        backup.setClock([] { return at(u"2026-03-01 14:30"_s).addSecs(15); });
        // The hash taken before shows the backup left the log's bytes unchanged.
        const QByteArray before = logfixtures::contentsHash(m_log);
        const BackupOutcome first = backup.write();
        const BackupOutcome second = backup.write();
        QVERIFY(first.written() && second.written());
        QCOMPARE(first.records, 20);
        QCOMPARE(QFileInfo(first.path).fileName(), u"server-2026-03-01-143015.mdb"_s);
        QCOMPARE(QFileInfo(second.path).fileName(), u"server-2026-03-01-143015-2.mdb"_s);
        QCOMPARE(QFileInfo(first.path).path(), m_folder);
        QCOMPARE(logfixtures::contentsHash(m_log), before);

        ShipmentStore log;
        ShipmentStore copy;
        QVERIFY(log.openDatabase(m_log, Password));
        QVERIFY(copy.openDatabase(first.path, Password));
        QCOMPARE(*storereads::listAll(copy), *storereads::listAll(log));
        // The copy refuses another password, so it is encrypted like the log and not written in
        // plain form.
        QVERIFY(!ShipmentStore().openDatabase(first.path, u"3141590"_s));
    }

    // Entries go on while the copy is taken and while it is read back; every one is stored.
    // Those made while it was taken are in it (the copy starts over after each), those made
    // after are not: the copy is the log as it stood at one moment.
    void aCopyTakenWhileTheLogIsWrittenIsTheLogAtOneMoment()
    {
        // Works on a copy so the entries made here stay out of the shared large log.
        QVERIFY(QFile::copy(m_largeLog, m_log));
        SqlCipherDriver writer;
        QVERIFY(writer.open(m_log, Password));
        int entered = 0;
        // Each call enters the next unused number after the large log's records, so every entry is
        // distinct and the count of calls is the count of entries.
        const auto enter = [&] {
            const ShipmentRecord r = parcels(1, LargeLogRecords + entered).front();
            ++entered;
            return writer.execute(u"insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
                                  "values (?, ?, ?, ?, ?)"_s,
                                  {r.productName, r.buyerName, r.courier, r.trackingNumber,
                                   r.dispatchDate}).has_value();
        };
        // Written by the observer on the backup thread and read here, so phase and the flags are
        // atomic.
        std::atomic<LogBackup::Phase> phase = LogBackup::Phase::Copying;
        std::atomic_bool started = false;
        std::atomic_bool done = false;
        BackupOutcome outcome;
        LogBackup backup(m_log, Password, u"backups"_s);
        backup.setPhaseObserver([&](LogBackup::Phase now, const QString &) {
            phase = now;
            started = true;
        });
        std::thread backupThread([&] {
            outcome = backup.write();
            done = true;
        });
        // The five entries below start only once the backup has reported its first phase, so they
        // fall inside the copying.
        while (!started)
            QThread::msleep(1);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(enter());
            QThread::msleep(50);
        }
        const int enteredWhileCopying = entered;
        // From the check onward, entries must not reach the copy; the loop keeps writing until the
        // backup ends.
        while (!done && phase != LogBackup::Phase::Checking)
            QThread::msleep(1);
        while (!done) {
            QVERIFY(enter());
            QThread::msleep(20);
        }
        backupThread.join();
        QVERIFY(outcome.written());
        // Without an entry during the check, the count below could not tell a copy of one moment
        // from one that kept taking entries.
        QVERIFY2(entered > enteredWhileCopying, "the check ended before an entry was made");
        QCOMPARE(outcome.records, LargeLogRecords + enteredWhileCopying);
        // Ids run from 1 without gaps, so a largest id equal to the count shows the copy holds no
        // entry beyond the ones counted.
        QCOMPARE(logfixtures::queryInteger(outcome.path, Password, "select max(编号) from 发货数据库"),
                 outcome.records);
        QCOMPARE(logfixtures::queryInteger(m_log, Password, "select count(*) from 发货数据库"),
                 LargeLogRecords + entered);
    }

    // Held while the program is busy, in either phase, the backup makes no progress and keeps no
    // lock on the log: an entry meanwhile is stored at once. Let go, it finishes.
    void aHeldBackupWaitsWithoutLockingTheLog_data()
    {
        QTest::addColumn<LogBackup::Phase>("heldWhile");
        QTest::newRow("copying") << LogBackup::Phase::Copying;
        QTest::newRow("checking") << LogBackup::Phase::Checking;
    }
    void aHeldBackupWaitsWithoutLockingTheLog()
    {
        QFETCH(LogBackup::Phase, heldWhile);
        // 3000 records give each phase enough work to still be running when the hold is set.
        writeLog(3000);
        WorkControl control;
        std::atomic_bool done = false;
        LogBackup backup(m_log, Password, u"backups"_s);
        backup.setPhaseObserver([&](LogBackup::Phase phase, const QString &) {
            if (phase == heldWhile)
                control.hold = true;
        });
        BackupOutcome outcome;
        std::thread backupThread([&] {
            outcome = backup.write(&control);
            done = true;
        });
        // Waits for the observer to set the hold. The 300 ms pause that follows must not let the
        // backup finish.
        while (!control.hold)
            QThread::msleep(1);
        QThread::msleep(300);
        QVERIFY(!done);
        SqlCipherDriver writer;
        QVERIFY(writer.open(m_log, Password));
        QElapsedTimer entry;
        entry.start();
        QVERIFY(writer.execute(u"insert into 发货数据库 (商品名称) values ('茶壶')"_s, {}));
        // The entry must finish in under half the driver's lock wait, which would not happen if
        // the held backup kept a lock on the log.
        QVERIFY2(entry.elapsed() < SqlCipherDriver::LockWaitMilliseconds / 2, "the entry waited for a lock");
        writer.close();
        QVERIFY(!done);
        control.hold = false;
        backupThread.join();
        QVERIFY(outcome.written());
        // Held while copying, the copy starts over and has the entry; while checking, it was
        // taken before it.
        QCOMPARE(outcome.records, heldWhile == LogBackup::Phase::Copying ? 3001 : 3000);
    }

    void aCopyIsCheckedBeforeItGetsItsName()
    {
        writeLog(20);
        LogBackup backup(m_log, Password, u"backups"_s);
        backup.setPhaseObserver([](LogBackup::Phase phase, const QString &copy) {
            if (phase == LogBackup::Phase::Checking)
                QVERIFY(logfixtures::damagePage(copy, 3));
        });
        const BackupOutcome outcome = backup.write();
        // The rejected copy is gone: the outcome points at the folder, and only the lock remains
        // there.
        QCOMPARE(outcome.failure, BackupFailure::CopyUnsound);
        QCOMPARE(outcome.path, m_folder);
        QCOMPARE(logfixtures::filesIn(m_folder), QStringList{u".tallyport-backup.lock"_s});
    }

    // Each failure leaves the log as it was and no file in the folder but the lock.
    void failuresLeaveNothingBehind_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<BackupFailure>("failure");
        QTest::newRow("no log") << u"no log"_s << BackupFailure::LogUnreadable;
        QTest::newRow("another password") << u"password"_s << BackupFailure::LogUnreadable;
        QTest::newRow("a damaged page in the log") << u"damaged"_s << BackupFailure::LogUnreadable;
        QTest::newRow("a file where the folder should be") << u"folder is a file"_s
                                                           << BackupFailure::FolderUnavailable;
        QTest::newRow("cancelled while copying") << u"cancel"_s << BackupFailure::Cancelled;
    }
    void failuresLeaveNothingBehind()
    {
        QFETCH(QString, situation);
        QFETCH(BackupFailure, failure);
        writeLog(3000);
        if (situation == u"no log")
            QFile::remove(m_log);
        // Damages the middle page of the log, page_count / 2, for example page 40 of 80.
        if (situation == u"damaged")
            QVERIFY(logfixtures::damagePage(m_log, int(logfixtures::queryInteger(m_log, Password, "PRAGMA page_count")) / 2));
        // An empty file at the folder's path, so the backup cannot make its folder there.
        if (situation == u"folder is a file") {
            QFile file(m_folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QByteArray before = logfixtures::contentsHash(m_log);
        WorkControl control;
        LogBackup backup(m_log, situation == u"password" ? u"3141590"_s : Password, u"backups"_s);
        backup.setPhaseObserver([&](LogBackup::Phase phase, const QString &) {
            // Cancellation is asked for as soon as copying begins.
            if (phase == LogBackup::Phase::Copying && situation == u"cancel")
                control.cancel = true;
        });
        const BackupOutcome outcome = backup.write(&control);
        QCOMPARE(outcome.failure, failure);
        QCOMPARE(outcome.path, m_folder);
        QCOMPARE(logfixtures::contentsHash(m_log), before);
        // When a file stands where the folder should be, there is no folder to list.
        if (QFileInfo(m_folder).isDir())
            QCOMPARE(logfixtures::filesIn(m_folder), QStringList{u".tallyport-backup.lock"_s});
    }

    // A backup process killed at random moments, from its start to its rename, 20 times: the
    // log and every earlier copy stay as they were, and every file with a copy's name is whole.
    // The next backup clears what the killed ones left.
    void aBackupKilledAtAnyMomentLeavesNoPartialCopy()
    {
        const QString folder = QFileInfo(m_largeLog).dir().filePath(u"backups"_s);
        // The backup_once helper, expected next to this test binary, takes the backup in its own
        // process so a kill ends it at any point.
        const QString helper = QCoreApplication::applicationDirPath() + u"/tallyport_test_backup"_s;
        const QStringList arguments{m_largeLog, Password, folder};
        const QByteArray logBefore = logfixtures::contentsHash(m_largeLog);
        std::map<QString, QByteArray> whole; // copy name -> contents checked whole

        // Every copy is either one already seen whole, which must be unchanged byte for byte, or a
        // new one, which must pass a quick check with all 100000 records.
        const auto checkFolder = [&] {
            QCOMPARE(logfixtures::contentsHash(m_largeLog), logBefore);
            for (const auto &copy : BackupFolder(m_largeLog, u"backups"_s).copies()) {
                const QString name = QFileInfo(copy.path).fileName();
                if (whole.contains(name)) {
                    QCOMPARE(logfixtures::contentsHash(copy.path), whole[name]);
                    continue;
                }
                const auto check = checkShipmentLog(copy.path, Password, CheckDepth::Quick);
                QVERIFY2(check.verdict == LogCheckResult::Verdict::Sound, qPrintable(name));
                QCOMPARE(check.records, LargeLogRecords);
                whole[name] = logfixtures::contentsHash(copy.path);
            }
        };

        // The time of a full backup sets the range the kill times are drawn from.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(QProcess::execute(helper, arguments), 0);
        const qint64 wholeRunMs = timer.elapsed();
        checkFolder();
        QCOMPARE(whole.size(), size_t(1));
        // A failed QCOMPARE inside checkFolder returns only from the lambda, so the test asks
        // whether it has failed and stops here.
        if (QTest::currentTestFailed())
            return;

        // The seed is logged so a failing run's kill times can be drawn again.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("a whole backup took %lld ms; kill times from seed %u", wholeRunMs, seed);
        int killed = 0;
        for (int round = 0; round < 20; ++round) {
            QProcess backup;
            backup.start(helper, arguments);
            QVERIFY(backup.waitForStarted());
            // Waits 0 to 110% of a full run. For a 2000 ms run the bound is 2201, giving 0 to 2200
            // ms, so some rounds finish before the kill.
            QThread::msleep(random.bounded(quint32(wholeRunMs * 11 / 10) + 1));
            // Only a process still running is killed; one that already finished adds a whole copy
            // and is not counted.
            if (backup.state() == QProcess::Running) {
                backup.kill(); // SIGKILL
                ++killed;
            }
            QVERIFY(backup.waitForFinished());
            checkFolder();
            if (QTest::currentTestFailed())
                return;
        }
        // At least 10 of the 20 rounds must have been killed, or the rounds tested few broken
        // backups.
        QVERIFY2(killed >= 10, "most rounds should end in a kill");

        // A last full backup must succeed after the kills and clear what they left, so no name
        // containing ".partial" remains.
        QCOMPARE(QProcess::execute(helper, arguments), 0);
        checkFolder();
        const QStringList leftovers = logfixtures::filesIn(folder).filter(u".partial"_s);
        QCOMPARE(leftovers, QStringList());
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(LogBackupTest)
#include "tst_logbackup.moc"
