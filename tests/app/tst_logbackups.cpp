// The program's copies of its encrypted log: a daily one once the program is idle, a failure
// said once at the next idle moment, a full disk that fails the copy and not the log, and the
// lock that tells a restore the log is open.
#include "FakeDesktop.h"
#include "FullDisk.h"
#include "MainWindowFixture.h"
#include "SampleShipments.h"
#include "ShipmentLogFile.h"

#include "app/LogBackupScheduler.h"
#include "platform/ChineseUi.h"
#include "store/BackupFolder.h"
#include "store/LogCheck.h"
#include "store/LogLock.h"
#include "tests/store/LogFixtures.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = u"3141590"_s;
constexpr int Poll = app::LogBackupScheduler::PollMilliseconds;

} // namespace

class LogBackupsTest : public MainWindowFixture
{
    Q_OBJECT

    QString logPath() const { return m_dir->filePath(u"server.mdb"_s); }
    std::vector<store::BackupFolder::Copy> copies(const QString &folder = u"backups"_s) const
    {
        return store::BackupFolder(logPath(), folder).copies();
    }
    void createLog(int extra = 0)
    {
        using namespace sampleshipments;
        writeShipmentLog(logPath(), Password, {Tea, Pot, Mug}, extra);
    }

private slots:
    void initTestCase() { platform::installChineseFontSubstitutions(); }
    void init() { begin(); }
    void cleanup() { end(); }

    void aCopyIsTakenOnceADayWhileTheProgramIsIdle()
    {
        createLog();
        QDateTime now(QDate(2026, 3, 1), QTime(9, 0));
        bool idle = false;
        const auto schedule = [&](app::LogBackupScheduler &scheduler) {
            scheduler.setClock([&now] { return now; });
            scheduler.setIdleCheck([&idle] { return idle; });
            scheduler.start();
        };
        app::LogBackupScheduler scheduler(store::LogBackup(logPath(), Password, u"backups"_s),
                                          m_desktop->messages);
        QSignalSpy finished(&scheduler, &app::LogBackupScheduler::backupFinished);
        schedule(scheduler);
        QTest::qWait(3 * Poll);
        QVERIFY(finished.isEmpty());

        idle = true;
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.takeFirst().value(0).toBool(), true);
        now = now.addSecs(10 * 3600);
        QTest::qWait(3 * Poll);
        QVERIFY(finished.isEmpty());
        now = now.addDays(1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(copies().size(), size_t(2));
        QCOMPARE(copies().back().time, QDateTime(QDate(2026, 3, 2), QTime(19, 0)));

        // The next run of the program on a day that has its copy takes none.
        app::LogBackupScheduler nextRun(store::LogBackup(logPath(), Password, u"backups"_s),
                                        m_desktop->messages);
        QSignalSpy nextFinished(&nextRun, &app::LogBackupScheduler::backupFinished);
        schedule(nextRun);
        QTest::qWait(3 * Poll);
        QVERIFY(nextFinished.isEmpty());
        QCOMPARE(copies().size(), size_t(2));
        QVERIFY(m_desktop->messages.shown.empty());
    }

    void aFailedCopyIsSaidOnceAtTheNextIdleMoment()
    {
        createLog();
        QFile blocker(m_dir->filePath(u"backups"_s)); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        int idleAnswers = 1; // idle when the copy starts, busy when it ends
        app::LogBackupScheduler scheduler(store::LogBackup(logPath(), Password, u"backups"_s),
                                          m_desktop->messages);
        scheduler.setIdleCheck([&idleAnswers] { return idleAnswers-- > 0; });
        QSignalSpy finished(&scheduler, &app::LogBackupScheduler::backupFinished);
        scheduler.start();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.takeFirst().value(0).toBool(), false);
        QTest::qWait(3 * Poll);
        QVERIFY(m_desktop->messages.shown.empty());

        idleAnswers = 1000000;
        QTRY_COMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, u"备份失败：无法在备份文件夹“%1”中创建文件。"_s.arg(
                                         QDir::toNativeSeparators(m_dir->filePath(u"backups"_s))));
        QCOMPARE(lastMessage().caption, u"警告"_s);
        QCOMPARE(lastMessage().flags, 48);
        QTest::qWait(3 * Poll);
        QCOMPARE(m_desktop->messages.shown.size(), size_t(1));
    }

    // The program's own start: the window first, then, once the start-up read is done, the
    // day's copy, sound and in the folder beside the log; and no second one that day.
    void theProgramTakesItsDailyCopyAfterItStarts()
    {
        createLog(5000);
        QVERIFY(startWindowWith({}));
        QVERIFY(copies().empty());
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), size_t(1), 20000);
        const auto check = store::checkShipmentLog(copies().front().path, Password, store::CheckDepth::Quick);
        QCOMPARE(check.verdict, store::LogCheckResult::Verdict::Sound);
        QCOMPARE(check.records, 5003);

        m_window.reset();
        QVERIFY(startWindowWith({}));
        QTest::qWait(4 * Poll);
        QCOMPARE(copies().size(), size_t(1));
        QVERIFY(m_desktop->messages.shown.empty());
    }

    // While the program has the log open, a restore cannot take it; while a restore has it,
    // the program does not open it.
    void theProgramHoldsTheLogWhileItIsOpen()
    {
        createLog();
        QVERIFY(startWindowWith({}));
        store::LogLock restore;
        QCOMPARE(restore.acquire(logPath(), store::LogLock::Mode::Exclusive), store::LogLock::Result::InUse);
        m_window->close();
        QCOMPARE(restore.acquire(logPath(), store::LogLock::Mode::Exclusive), store::LogLock::Result::Held);

        QVERIFY(!startWindowWith({}));
        verifyStartRefused();
    }

    // The folder's disk fills up during the copy: the log stays as it was, no copy appears,
    // the user is told once, and the next copy, with room again, is whole.
    void aFullDiskFailsTheCopyAndNotTheLog()
    {
        createLog(10000);
        const QString folder = m_dir->filePath(u"disk"_s);
        FullDisk disk(folder, 256 * 1024);
        qInfo("the full disk is %s", disk.how());
        const QByteArray before = logfixtures::contentsHash(logPath());
        platform::ProgramSettings settings;
        settings.backupFolder = folder;
        QVERIFY(startWindowWith(settings));

        QTRY_COMPARE_WITH_TIMEOUT(m_desktop->messages.shown.size(), size_t(1), 20000);
        const QString reason = disk.isTmpfs() ? u"备份文件夹“%1”所在的磁盘空间不足。"_s
                                              : u"写入备份文件夹“%1”时出错。"_s;
        QCOMPARE(lastMessage().text, u"备份失败："_s + reason.arg(QDir::toNativeSeparators(folder)));
        QCOMPARE(lastMessage().flags, 48);
        QCOMPARE(logfixtures::contentsHash(logPath()), before);
        QVERIFY(copies(folder).empty());
        QCOMPARE(QDir(folder).entryList({u"*.partial"_s}, QDir::Files | QDir::Hidden), QStringList());

        disk.makeRoom();
        const store::BackupOutcome next = m_window->logBackups()->backUpNow();
        QVERIFY(next.written());
        QCOMPARE(next.records, 10003);
        QCOMPARE(copies(folder).size(), size_t(1));
        QCOMPARE(logfixtures::contentsHash(logPath()), before);
        QTest::qWait(2 * Poll);
        QCOMPARE(m_desktop->messages.shown.size(), size_t(1));
    }
};

QTEST_MAIN(LogBackupsTest)
#include "tst_logbackups.moc"
