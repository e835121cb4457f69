#pragma once

#include "store/LogBackup.h"

#include <QDate>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::app {

// Takes the daily copy of the encrypted log while the program is idle, on a thread of its own
// with its own connections, so that neither the start nor a search waits for it; and a copy on
// demand before an operation that changes many records. A daily copy that fails is reported
// once, at the next idle moment, and work goes on; the next start tries again.
class LogBackupScheduler final : public QObject
{
    Q_OBJECT

public:
    // How often it looks whether the program is idle and a copy is due.
    static constexpr int PollMilliseconds = 500;
    // How often, while a copy is taken, it looks whether the program has become busy, and holds
    // the copy still until it is idle again. A search lets events run at least this often.
    static constexpr int HoldCheckMilliseconds = 20;

    LogBackupScheduler(store::LogBackup backup, platform::MessageBoxes &messages,
                       QObject *parent = nullptr);
    ~LogBackupScheduler() override;

    // While `isIdle` answers false (the start-up read, a search filling the list), no daily
    // copy starts, one in progress is held still, and no failure is shown.
    void setIdleCheck(std::function<bool()> isIdle) { m_isIdle = std::move(isIdle); }
    void setClock(std::function<QDateTime()> clock);
    // Watches for the first idle moment of each day without a copy.
    void start() { m_timer.start(); }
    // Stops watching and cancels a copy in progress, which leaves nothing behind.
    void stop();
    bool isBackingUp() const { return m_worker != nullptr; }

    // Takes a copy now, on the calling thread (a daily one in progress is cancelled and
    // replaced), before an operation that changes many records. The caller decides what a
    // failure means for its operation; failureText says it to the user.
    store::BackupOutcome backUpNow();

    // "备份失败：" and the reason.
    static QString failureText(const store::BackupOutcome &outcome);

signals:
    void backupFinished(bool written);

private:
    void poll();
    void startInBackground();
    void cancelInBackground();
    void finishBackground();
    bool isIdle() const { return !m_isIdle || m_isIdle(); }

    store::LogBackup m_backup;
    platform::MessageBoxes &m_messages;
    std::function<bool()> m_isIdle;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    QTimer m_timer;
    QTimer m_holdTimer;
    std::unique_ptr<QThread> m_worker;
    int m_workers = 0;
    store::WorkControl m_control;
    store::BackupOutcome m_workerOutcome; // written by the worker, read once it has finished
    QDate m_lastAttempt;
    QString m_pendingFailure;
};

} // namespace tallyport::app
