#include "store/LogBackup.h"

#include "store/DurableFiles.h"
#include "store/LogCheck.h"
#include "store/SqlCipherFormat.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace tallyport::store {

namespace {

constexpr const char *FolderLockName = ".tallyport-backup.lock";
constexpr const char *PartialSuffix = ".partial";

bool cancelled(const WorkControl *control)
{
    return control && control->cancelled();
}

// One backup at a time in a folder: the program's daily one and a tool's before a large change
// may meet there, and each removes what an interrupted backup left behind, which must not be
// what the other is writing.
class FolderLock
{
public:
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // Waits for the lock, unless cancelled; false when the folder cannot hold a lock file.
    bool acquire(const QString &folder, const WorkControl *control)
    {
        m_fd = ::open(QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(FolderLockName)))
                          .constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return false;
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || cancelled(control))
                return false;
            QThread::msleep(50);
        }
        return true;
    }

private:
    int m_fd = -1;
};

void removeLeftovers(const QString &folder)
{
    QDir dir(folder);
    const QStringList partial = dir.entryList({u".*"_s + QString::fromLatin1(PartialSuffix),
                                               u".*"_s + QString::fromLatin1(PartialSuffix) + u"-journal"_s},
                                              QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : partial)
        dir.remove(name);
}

// A connection closed on every path.
struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { close(); }
    void close()
    {
        sqlite3_close_v2(db);
        db = nullptr;
    }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db)); }
};

bool run(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The first column of the first row, or nothing with the error code in *rc.
std::optional<qint64> queryNumber(sqlite3 *db, const char *sql, int *rc)
{
    sqlite3_stmt *statement = nullptr;
    std::optional<qint64> value;
    *rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (*rc == SQLITE_OK) {
        *rc = sqlite3_step(statement);
        if (*rc == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
            *rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return value;
}

bool isBusy(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// What an error of the copy's connection or of the backup step means to the user.
BackupFailure failureOf(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return BackupFailure::DiskFull;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return BackupFailure::LogUnreadable; // a page of the log that cannot be decrypted
    case SQLITE_INTERRUPT:
        return BackupFailure::Cancelled;
    default:
        return BackupFailure::WriteFailed;
    }
}

} // namespace

LogBackup::LogBackup(const QString &logPath, const QString &password, const QString &folder,
                     BackupRetention retention)
    : m_logPath(logPath)
    , m_password(password)
    , m_folder(logPath, folder)
    , m_retention(retention)
{
}

BackupOutcome LogBackup::write(const WorkControl *control) const
{
    const QString folder = m_folder.path();
    const BackupOutcome failedFolder{BackupFailure::FolderUnavailable, folder, 0};
    if (!m_folder.make())
        return failedFolder;
    FolderLock lock;
    if (!lock.acquire(folder, control))
        return cancelled(control) ? BackupOutcome{BackupFailure::Cancelled, folder, 0} : failedFolder;
    removeLeftovers(folder);

    const QDateTime now = m_clock();
    QString name;
    for (int sequence = 1; name.isEmpty() || QFileInfo::exists(QDir(folder).filePath(name));
         ++sequence)
        name = m_folder.fileName(now, sequence);
    const QString finalPath = QDir(folder).filePath(name);
    const QString copyPath = QDir(folder).filePath(u'.' + name + QString::fromLatin1(PartialSuffix));

    BackupOutcome outcome = copyAndCheck(copyPath, control);
    if (outcome.written() && !syncFile(copyPath))
        outcome.failure = BackupFailure::WriteFailed;
    if (outcome.written() && !renameDurably(copyPath, finalPath))
        outcome.failure = BackupFailure::WriteFailed;
    if (!outcome.written()) {
        QFile::remove(copyPath);
        outcome.path = folder;
        return outcome;
    }
    outcome.path = finalPath;
    prune();
    return outcome;
}

BackupOutcome LogBackup::copyAndCheck(const QString &copyPath, const WorkControl *control) const
{
    const QString folder = m_folder.path();
    const auto failed = [&folder](BackupFailure failure) { return BackupOutcome{failure, folder, 0}; };

    // The log is opened read-only: nothing here can change it.
    Connection log;
    if (!QFileInfo(m_logPath).isFile()
        || sqlite3_open_v2(QFile::encodeName(m_logPath).constData(), &log.db, SQLITE_OPEN_READONLY,
                           nullptr) != SQLITE_OK
        || !keyShipmentLog(log.db, m_password))
        return failed(BackupFailure::LogUnreadable);
    sqlite3_busy_timeout(log.db, 3000);
    // The log's connection is only ever stopped, never held: it holds a lock while it works.
    static constexpr auto stopWhenCancelled = [](void *control) {
        return static_cast<const WorkControl *>(control)->cancelled() ? 1 : 0;
    };
    if (control)
        sqlite3_progress_handler(log.db, 1000, stopWhenCancelled, const_cast<WorkControl *>(control));

    Connection copy;
    if (sqlite3_open_v2(QFile::encodeName(copyPath).constData(), &copy.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return failed(BackupFailure::FolderUnavailable);
    // The copy is read back and flushed before it gets its name, so it needs no journal of its
    // own and no flush at every step.
    if (!keyShipmentLog(copy.db, m_password) || !run(copy.db, "PRAGMA journal_mode = OFF")
        || !run(copy.db, "PRAGMA synchronous = OFF"))
        return failed(failureOf(sqlite3_errcode(copy.db)));

    if (m_observer)
        m_observer(Phase::Copying, copyPath);
    sqlite3_backup *backup = sqlite3_backup_init(copy.db, "main", log.db, "main");
    if (!backup)
        return failed(failureOf(sqlite3_errcode(copy.db)));
    std::optional<qint64> logRecords;
    int rc = SQLITE_OK;
    int countRc = SQLITE_OK;
    bool logFailed = false;
    while (!(control && control->waitWhileHeld())) {
        // Each step runs inside a read transaction of its own, so that when it is the last one
        // the records are counted in exactly the state the copy was taken from.
        int readRc = SQLITE_OK;
        if (!run(log.db, "begin") || !queryNumber(log.db, "select count(*) from sqlite_master", &readRc)) {
            const int beginRc = readRc != SQLITE_OK ? readRc : sqlite3_errcode(log.db);
            run(log.db, "rollback");
            if (isBusy(beginRc)) {
                QThread::msleep(20);
                continue;
            }
            rc = beginRc;
            break;
        }
        rc = sqlite3_backup_step(backup, PagesPerStep);
        // A page of the log that does not decrypt fails the step with an error of the log's
        // connection; the copy's errors are its own.
        logFailed = sqlite3_errcode(log.db) != SQLITE_OK;
        if (rc == SQLITE_DONE)
            logRecords = queryNumber(log.db, "select count(*) from 发货数据库", &countRc);
        run(log.db, "commit");
        if (rc == SQLITE_OK || isBusy(rc)) {
            if (rc != SQLITE_OK)
                QThread::msleep(20);
            continue;
        }
        break;
    }
    const int finishRc = sqlite3_backup_finish(backup);
    if (cancelled(control) || (countRc & 0xff) == SQLITE_INTERRUPT)
        return failed(BackupFailure::Cancelled);
    if (rc != SQLITE_DONE)
        return failed(logFailed && (rc & 0xff) != SQLITE_FULL ? BackupFailure::LogUnreadable : failureOf(rc));
    if (!logRecords) // a database, but no shipment log
        return failed(BackupFailure::LogUnreadable);
    if (finishRc != SQLITE_OK)
        return failed(failureOf(finishRc));
    if (sqlite3_close(copy.db) != SQLITE_OK)
        return failed(BackupFailure::WriteFailed);
    copy.db = nullptr;

    log.close();
    if (control && control->ownThread)
        lowerThreadPriority();
    if (m_observer)
        m_observer(Phase::Checking, copyPath);
    const LogCheckResult check = checkShipmentLog(copyPath, m_password, CheckDepth::Quick, control);
    if (check.verdict == LogCheckResult::Verdict::Cancelled)
        return failed(BackupFailure::Cancelled);
    if (check.verdict != LogCheckResult::Verdict::Sound || check.records != *logRecords)
        return failed(BackupFailure::CopyUnsound);
    return {BackupFailure::None, copyPath, check.records};
}

void LogBackup::prune() const
{
    const auto copies = m_folder.copies();
    std::vector<QDateTime> times;
    for (const auto &copy : copies)
        times.push_back(copy.time);
    const auto pruned = backupsToPrune(times, m_clock().date(), m_retention);
    for (const auto &copy : copies) {
        if (std::ranges::find(pruned, copy.time) != pruned.end())
            QFile::remove(copy.path);
    }
}

} // namespace tallyport::store
