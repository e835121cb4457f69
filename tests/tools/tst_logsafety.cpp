// tallyport-check and tallyport-restore, run as a seller runs them: a log damaged by a page
// written over is found, the latest good copy is put back and the program starts on it; a
// restore refuses what it must and then changes nothing; a program that crashed does not keep
// a restore out.
#include "tests/app/FakeDesktop.h"
#include "tests/app/ShipmentLogFile.h"
#include "tests/store/LogFixtures.h"
#include "tests/tools/ToolRun.h"

#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"
#include "store/BackupFolder.h"
#include "store/LogBackup.h"

#include <QDir>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

// Every log and backup copy in these tests is written with this password; writeSettings puts it
// beside the log, where the tools read it.
const QString LogPassword = u"Kx7pQ2mZ9a"_s;

void writeSettings(const QString &folder, const QString &password)
{
    // Truncate lets a later call replace the whole file, which the tests use to give the tools a
    // wrong password.
    QFile settings(QDir(folder).filePath(platform::ProgramSettings::FileName));
    QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("[database]\npassword=" + password.toUtf8() + '\n');
}

// A page in the middle of the log's records, written over.
void damageLog(const QString &log)
{
    // The page count is read from the log itself, so the damaged page lies inside the file
    // whatever its size.
    const int pages = int(logfixtures::queryInteger(log, LogPassword, "PRAGMA page_count"));
    // Example: for a log of 81 pages, integer division picks page 40 to be written over.
    QVERIFY(logfixtures::damagePage(log, pages / 2));
}


} // namespace

// Each slot and data row gets its own folder under m_dir, named after the test and row, so logs,
// settings and backup copies of different rows never mix.
class LogSafetyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder; // of the log, one per test
    QString m_log;

    // The relative "backups" folder given to LogBackup and BackupFolder resolves to this folder
    // beside the log; the tools put replaced logs there too.
    QString backups() const { return QDir(m_folder).filePath(u"backups"_s); }
    // A log of `records` parcels with its password beside it.
    void createLog(int records)
    {
        writeShipmentLog(m_log, LogPassword, {}, records);
        writeSettings(m_folder, LogPassword);
    }
    store::BackupOutcome backUp(const QDateTime &at)
    {
        store::LogBackup backup(m_log, LogPassword, u"backups"_s);
        // A fixed clock dates the copy, so copies().front() is the earliest copy and back() the
        // newest.
        backup.setClock([at] { return at; });
        return backup.write();
    }
    // Records added after a backup make the log differ from its copy, so a restore that did happen
    // shows up in the byte comparisons.
    void addRecords(int count)
    {
        std::vector<store::ShipmentRecord> records;
        for (int i = 0; i < count; ++i)
            records.push_back({0, u"后来%1"_s.arg(i), u"买家"_s, u"圆通快递"_s, u"YT9%1"_s.arg(i), u"2026年3月2日"_s});
        QVERIFY(logfixtures::insertRecords(m_log, LogPassword, records));
    }

private slots:
    // Run once for the whole program, before any slot builds a window.
    void initTestCase() { platform::installChineseFontSubstitutions(); }
    void init()
    {
        // Example: "checkSaysWhatItFinds-sound"; for a slot without data rows the tag is empty and
        // the name ends with '-'.
        m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'-'
                                  + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(m_folder));
        // Only the path is set here; createLog writes the file.
        m_log = QDir(m_folder).filePath(u"server.mdb"_s);
    }

    void checkSaysWhatItFinds_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // the start of it
        QTest::addColumn<QString>("errors"); // a part of them
        // 3000 matches the createLog call below; %1 is replaced by the log's path.
        QTest::newRow("sound") << u"sound"_s << 0 << u"tallyport-check: %1 is sound: 3000 records\n"_s << QString();
        QTest::newRow("a page written over") << u"damaged"_s << 1 << u"tallyport-check: %1 is damaged:\n  "_s << QString();
        // The log is unchanged; only the settings beside it now name another password.
        QTest::newRow("another password beside it") << u"password"_s << 1 << QString()
                                                     << u"tallyport-check: cannot read %1 as a shipment log"_s;
        QTest::newRow("no such file") << u"missing"_s << 1 << QString() << u"cannot read %1"_s;
        // Exit code 2 is for a call without a log; every other failure gives 1.
        QTest::newRow("no log named") << u"usage"_s << 2 << QString() << u"usage: tallyport-check <server.mdb>"_s;
    }
    void checkSaysWhatItFinds()
    {
        QFETCH(QString, situation);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        createLog(3000);
        if (situation == u"damaged")
            damageLog(m_log);
        if (situation == u"password")
            writeSettings(m_folder, u"3141590"_s);
        if (situation == u"missing")
            QVERIFY(QFile::remove(m_log));
        // The snapshot is taken after the row's own change, so the last check shows that the tool
        // itself wrote nothing.
        const QByteArray before = logfixtures::contents(m_log);

        const ToolRun run = runTool(u"tallyport-check"_s, situation == u"usage" ? QStringList() : QStringList{m_log});
        QCOMPARE(run.exitCode, exitCode);
        // An empty expectation means the tool must print nothing at all on that stream.
        if (output.isEmpty())
            QCOMPARE(run.output, QString());
        else
            QVERIFY2(run.output.startsWith(output.arg(m_log)), qPrintable(run.output));
        if (errors.isEmpty())
            QCOMPARE(run.errors, QString());
        else
            QVERIFY2(run.errors.contains(errors.arg(m_log)), qPrintable(run.errors));
        QVERIFY(logfixtures::contents(m_log) == before);
    }

    void aDamagedLogIsFoundAndTheLatestGoodCopyPutBack()
    {
        createLog(3000);
        const QDateTime morning(QDate(2026, 3, 2), QTime(9, 0));
        // The earlier copy is dated the day before and holds 3000 records.
        QVERIFY(backUp(morning.addDays(-1)).written());
        // With these 10 records the latest copy holds 3010.
        addRecords(10);
        const store::BackupOutcome latest = backUp(morning);
        QVERIFY(latest.written());
        addRecords(2); // entered after the last copy: lost with the damaged log
        damageLog(m_log);
        const QByteArray damaged = logfixtures::contents(m_log);
        // The earlier copy's bytes, kept so the test can check afterwards that the restore left
        // them alone.
        const QByteArray earlier = logfixtures::contents(store::BackupFolder(m_log, u"backups"_s).copies().front().path);

        const ToolRun found = runTool(u"tallyport-check"_s, {m_log});
        QCOMPARE(found.exitCode, 1);
        QVERIFY2(found.output.contains(u"is damaged"_s), qPrintable(found.output));

        // The seller picks the newest copy in the folder.
        const QString newest = store::BackupFolder(m_log, u"backups"_s).copies().back().path;
        QCOMPARE(newest, latest.path);
        const ToolRun restored = runTool(u"tallyport-restore"_s, {newest, m_log});
        QCOMPARE(restored.errors, QString());
        QCOMPARE(restored.exitCode, 0);
        // The replaced log is moved into the backup folder under a replaced-server-*.mdb name, and
        // only one such file may exist.
        const QStringList kept = QDir(backups()).entryList({u"replaced-server-*.mdb"_s}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        // 3010 = 3000 created + 10 added before the latest copy; the 2 added after it are gone.
        QCOMPARE(restored.output, u"tallyport-restore: restored %1 from %2: 3010 records\n"
                                  "tallyport-restore: the log it replaced is kept as %3\n"_s
                                      .arg(m_log, newest, QDir(backups()).filePath(kept.front())));
        QVERIFY(logfixtures::contents(m_log) == logfixtures::contents(newest));
        // The kept file holds the damaged bytes, so the seller still has the replaced log.
        QVERIFY(logfixtures::contents(QDir(backups()).filePath(kept.front())) == damaged);
        QVERIFY(logfixtures::contents(store::BackupFolder(m_log, u"backups"_s).copies().front().path) == earlier);
        QCOMPARE(runTool(u"tallyport-check"_s, {m_log}).exitCode, 0);

        // The program starts on the restored log, with every record of the copy.
        FakeDesktop desktop;
        platform::ProgramSettings settings = platform::ProgramSettings::load(
            QDir(m_folder).filePath(platform::ProgramSettings::FileName));
        // The window reads the same folder, so it opens the restored log with the settings beside
        // it.
        app::MainWindow window(settings, desktop.desktop(), m_folder);
        QVERIFY(window.initialise());
        // One row per record in the copy, and no message box along the way.
        QCOMPARE(window.findChild<QTableView *>(u"超级列表框"_s)->model()->rowCount(), 3010);
        QVERIFY(desktop.messages.shown.empty());
    }

    void restoreRefusesAndChangesNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a damaged copy") << u"damaged copy"_s << u"the backup %1 is damaged"_s;
        QTest::newRow("a copy under another password") << u"password"_s << u"cannot read the backup %1 with the log's password"_s;
        QTest::newRow("no such copy") << u"missing"_s << u"cannot read the backup %1"_s;
        QTest::newRow("the log itself") << u"itself"_s << u"%1 is the log itself"_s;
    }
    void restoreRefusesAndChangesNothing()
    {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        createLog(3000);
        QString copy = backUp(QDateTime(QDate(2026, 3, 1), QTime(9, 0))).path;
        // One record added after the copy, so a restore that went through would change the log's
        // bytes and fail the checks below.
        addRecords(1);
        if (situation == u"damaged copy")
            damageLog(copy);
        if (situation == u"password")
            writeSettings(m_folder, u"3141590"_s);
        if (situation == u"missing")
            QVERIFY(QFile::remove(copy));
        // The "copy" is the log's own path.
        if (situation == u"itself")
            copy = m_log;
        const QByteArray log = logfixtures::contents(m_log);
        // File lists of both folders, so a refusal that still moved the log or wrote a
        // replaced-server copy is caught.
        const QStringList inFolder = logfixtures::filesIn(m_folder);
        const QStringList inBackups = logfixtures::filesIn(backups());

        const ToolRun run = runTool(u"tallyport-restore"_s, {copy, m_log});
        QCOMPARE(run.exitCode, 1);
        // The refusal is one line on stderr: the tool's name, the reason with the copy's path,
        // then "; nothing was changed".
        QVERIFY2(run.errors.startsWith(u"tallyport-restore: "_s + reason.arg(copy)), qPrintable(run.errors));
        QVERIFY(run.errors.endsWith(u"; nothing was changed\n"_s));
        QCOMPARE(run.output, QString());
        QVERIFY(logfixtures::contents(m_log) == log);
        QCOMPARE(logfixtures::filesIn(m_folder), inFolder);
        QCOMPARE(logfixtures::filesIn(backups()), inBackups);
    }

    // A program killed in the middle of a change leaves its journal beside the log, which the
    // next opening of the file plays back. It belongs to the replaced log: it goes with that
    // log's copy, and never into the restored one.
    void aJournalLeftBesideTheLogGoesWithTheReplacedLog()
    {
        createLog(3000);
        const QString copy = backUp(QDateTime(QDate(2026, 3, 1), QTime(9, 0))).path;
        QProcess writer; // the sqlcipher shell, its change half written to the file
        writer.start(u"sqlcipher"_s, {m_log});
        QVERIFY(writer.waitForStarted());
        // With a 10-page cache, the update of all 3000 rows must spill pages before the
        // transaction, which is never committed, ends; the journal therefore holds data while the
        // shell still runs.
        writer.write("PRAGMA key = '" + LogPassword.toUtf8() + "';\nPRAGMA cache_size = 10;\nbegin;\n"
                     "update 发货数据库 set 商品名称 = '改了';\nselect 'changed';\n");
        // The select's output shows that the update has run.
        QVERIFY(writer.waitForReadyRead(30000));
        const QString journal = m_log + u"-journal"_s;
        QVERIFY(QFileInfo(journal).size() > 0);
        // Killing the shell leaves the journal as a crash would.
        writer.kill();
        QVERIFY(writer.waitForFinished());
        const QByteArray journalBytes = logfixtures::contents(journal);

        const ToolRun restored = runTool(u"tallyport-restore"_s, {copy, m_log});
        QCOMPARE(restored.exitCode, 0);
        QVERIFY(!QFileInfo::exists(journal));
        // The pattern has no .mdb, so it matches both the replaced log and its journal. The
        // journal's name extends the log's, so it sorts last.
        const QStringList kept = QDir(backups()).entryList({u"replaced-server-*"_s}, QDir::Files);
        QCOMPARE(kept.size(), 2);
        QVERIFY(logfixtures::contents(QDir(backups()).filePath(kept.back())) == journalBytes);
        QCOMPARE(runTool(u"tallyport-check"_s, {m_log}).output,
                 u"tallyport-check: %1 is sound: 3000 records\n"_s.arg(m_log));
        QVERIFY(logfixtures::contents(m_log) == logfixtures::contents(copy));
        // No row carries the half-written value, so the journal was not played back into the
        // restored log.
        QCOMPARE(logfixtures::queryInteger(m_log, LogPassword, "select count(*) from 发货数据库 where 商品名称 = '改了'"), 0);
    }

    // The real program, in a folder of its own: while it runs, a restore is refused; killed, it
    // leaves nothing that keeps the next restore out.
    void aProgramThatCrashedDoesNotKeepARestoreOut()
    {
        const QString program = QDir(m_folder).filePath(u"tallyport"_s);
        // A copy of the program inside the log's folder, so it works on the settings and log
        // there.
        QVERIFY(QFile::copy(qEnvironmentVariable("TALLYPORT_BUILD_DIR") + u"/bin/tallyport"_s, program));
        createLog(100);
        // The copy is dated 2020, so it is never taken for the copy the program makes today.
        const QString copy = backUp(QDateTime(QDate(2020, 1, 1), QTime(9, 0))).path;
        QVERIFY(!copy.isEmpty());

        QProcess running;
        running.start(program, {});
        QVERIFY(running.waitForStarted());
        // Open and idle once it has taken today's copy.
        QTRY_VERIFY_WITH_TIMEOUT(store::BackupFolder(m_log, u"backups"_s).hasCopyOn(QDate::currentDate()), 30000);
        const ToolRun refused = runTool(u"tallyport-restore"_s, {copy, m_log});
        QCOMPARE(refused.exitCode, 1);
        // While the program runs, the refusal names the open log and changes nothing.
        QCOMPARE(refused.errors, u"tallyport-restore: the program has %1 open; close it first; nothing was changed\n"_s.arg(m_log));

        // Killed without a clean shutdown, as in a crash.
        running.kill();
        QVERIFY(running.waitForFinished());
        const ToolRun restored = runTool(u"tallyport-restore"_s, {copy, m_log});
        QCOMPARE(restored.exitCode, 0);
        QVERIFY(logfixtures::contents(m_log) == logfixtures::contents(copy));
    }
};

// A full application object, since one test builds a MainWindow.
QTEST_MAIN(LogSafetyTest)
#include "tst_logsafety.moc"
