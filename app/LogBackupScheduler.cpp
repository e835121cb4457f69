/*
 * Runs the daily copy on a worker thread and the on-demand copy on the calling thread, sharing one
 * LogBackup. A poll timer checks every PollMilliseconds whether the program is idle, shows a
 * pending failure once no modal box is open, and otherwise starts at most one attempt a day when
 * the folder holds no copy for today. While a worker runs, a second timer keeps the shared
 * WorkControl's hold flag current. The worker's queued finished notice leads to finishBackground,
 * which keeps the failure text and emits backupFinished.
 */
#include "app/LogBackupScheduler.h"

#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDir>

#include <utility>

using namespace Qt::StringLiterals;

namespace tallyport::app {

LogBackupScheduler::LogBackupScheduler(store::LogBackup backup, platform::MessageBoxes &messages,
                                       QObject *parent)
    : QObject(parent)
    , m_backup(std::move(backup))
    , m_messages(messages)
{
    m_timer.setInterval(PollMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &LogBackupScheduler::poll);
    m_holdTimer.setInterval(HoldCheckMilliseconds);
    // The worker reads this flag through m_control, so a busy spell pauses the copy within about
    // HoldCheckMilliseconds.
    connect(&m_holdTimer, &QTimer::timeout, this, [this] { m_control.hold = !isIdle(); });
}

LogBackupScheduler::~LogBackupScheduler()
{
    stop();
}

void LogBackupScheduler::setClock(std::function<QDateTime()> clock)
{
    m_clock = clock;
    // The day-of-attempt check here and the backup itself use the same clock.
    m_backup.setClock(std::move(clock));
}

void LogBackupScheduler::stop()
{
    m_timer.stop();
    cancelInBackground();
}

void LogBackupScheduler::cancelInBackground()
{
    m_holdTimer.stop();
    if (m_worker) {
        m_control.cancel = true;
        // The thread must have returned before reset destroys the QThread, since destroying a
        // running QThread aborts the program.
        m_worker->wait();
        m_worker.reset();
    }
}

store::BackupOutcome LogBackupScheduler::backUpNow()
{
    cancelInBackground();
    const store::BackupOutcome outcome = m_backup.write();
    // Only a written copy counts as today's attempt.
    if (outcome.written())
        m_lastAttempt = m_clock().date();
    return outcome;
}

void LogBackupScheduler::poll()
{
    if (!isIdle())
        return;
    // A modal box of the program's own is waiting for the user: the failure comes after it.
    if (!m_pendingFailure.isEmpty() && !QApplication::activeModalWidget()) {
        const QString text = std::exchange(m_pendingFailure, QString());
        m_messages.show(text, u"警告"_s, platform::MessageFlags::WarningOk);
        return;
    }
    if (m_worker)
        return;
    const QDate today = m_clock().date();
    if (today == m_lastAttempt)
        return;
    // Recorded before starting, so a failed or cancelled daily copy is not retried until the next
    // day or the next start.
    m_lastAttempt = today;
    if (!m_backup.folder().hasCopyOn(today))
        startInBackground();
}

void LogBackupScheduler::startInBackground()
{
    m_control.cancel = false;
    m_control.hold = false;
    m_control.ownThread = true;
    // Only the worker writes m_workerOutcome; finishBackground reads it after the thread has
    // ended.
    m_worker.reset(QThread::create([this] { m_workerOutcome = m_backup.write(&m_control); }));
    // The notice of a worker that was cancelled and waited for may still be queued when the
    // next one runs: each worker's notice names it.
    const int worker = ++m_workers;
    connect(m_worker.get(), &QThread::finished, this, [this, worker] {
        // If worker 1 is cancelled and worker 2 started, worker 1's late notice carries 1 while
        // m_workers is 2, and is dropped.
        if (worker == m_workers && m_worker)
            finishBackground();
    }, Qt::QueuedConnection);
    m_worker->start();
    m_holdTimer.start();
}

void LogBackupScheduler::finishBackground()
{
    m_holdTimer.stop();
    m_worker->wait(); // it has finished its work and is only ending
    m_worker.reset();
    const store::BackupOutcome outcome = m_workerOutcome;
    // A cancelled copy is never reported to the user.
    if (!outcome.written() && outcome.failure != store::BackupFailure::Cancelled) {
        m_pendingFailure = failureText(outcome);
        // Shows the failure at once when idle and no modal box is open; otherwise a later poll
        // shows it.
        poll();
    }
    emit backupFinished(outcome.written());
}

QString LogBackupScheduler::failureText(const store::BackupOutcome &outcome)
{
    const QString folder = QDir::toNativeSeparators(outcome.path);
    QString reason;
    switch (outcome.failure) {
    case store::BackupFailure::None:
    case store::BackupFailure::Cancelled:
        // Callers receive an empty string for these and supply their own text.
        return {};
    case store::BackupFailure::LogUnreadable:
        reason = u"无法读取数据库文件，文件可能已损坏。"_s;
        break;
    case store::BackupFailure::FolderUnavailable:
        reason = u"无法在备份文件夹“%1”中创建文件。"_s.arg(folder);
        break;
    case store::BackupFailure::DiskFull:
        reason = u"备份文件夹“%1”所在的磁盘空间不足。"_s.arg(folder);
        break;
    case store::BackupFailure::WriteFailed:
        reason = u"写入备份文件夹“%1”时出错。"_s.arg(folder);
        break;
    case store::BackupFailure::CopyUnsound:
        reason = u"备份副本校验未通过，已丢弃该副本。"_s;
        break;
    }
    return u"备份失败："_s + reason;
}

} // namespace tallyport::app
