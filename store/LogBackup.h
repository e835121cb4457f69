#pragma once

#include "store/BackupFolder.h"
#include "store/BackupRetention.h"
#include "store/WorkControl.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace tallyport::store {

enum class BackupFailure {
    None,
    LogUnreadable, // the log cannot be read with its password, or a page of it is damaged
    FolderUnavailable, // the backup folder cannot be made or written in
    DiskFull, // the backup folder's disk has no room for the copy
    WriteFailed, // any other error writing the copy
    CopyUnsound, // the copy, read back, is damaged or holds another number of records
    Cancelled,
};

struct BackupOutcome
{
    BackupFailure failure = BackupFailure::None;
    QString path; // the copy written; the backup folder when none was
    qint64 records = 0; // in the copy
    bool written() const { return failure == BackupFailure::None; }
};

// Writes a dated copy of the encrypted shipment log into its backup folder, while the log stays
// in use: SQLite's online backup copies it page by page, each step under a short read lock, and
// starts over when another connection changes the log meanwhile, so the copy is the log as it
// stood at one moment. The copy is keyed with the log's password and written in its format. It
// is written under a hidden temporary name, read back (a quick check and the record count, which
// must equal the log's at the moment of the copy), flushed, and only then renamed into place, so
// a crash, a kill or a full disk at any point leaves either no copy or a whole one under a
// copy's name. The log is only ever read. Temporary files an interrupted backup left behind are
// removed by the next one, and old copies are pruned after each new one.
class LogBackup
{
public:
    enum class Phase { Copying, Checking };

    // Pages copied in one step under one read lock: a writer waits at most about that long.
    static constexpr int PagesPerStep = 256;

    LogBackup(const QString &logPath, const QString &password, const QString &folder,
              BackupRetention retention = {});

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Told when the copy starts and when it is read back, with the temporary file's path.
    void setPhaseObserver(std::function<void(Phase, const QString &)> observer)
    {
        m_observer = std::move(observer);
    }
    const BackupFolder &folder() const { return m_folder; }

    // Runs the whole backup on the calling thread. Safe to run on any one thread while the
    // program uses the log on another. `control`, when given, may hold the backup between steps
    // (with no lock on the log) or cancel it, which leaves no file.
    BackupOutcome write(const WorkControl *control = nullptr) const;

private:
    BackupOutcome copyAndCheck(const QString &copyPath, const WorkControl *control) const;
    void prune() const;

    QString m_logPath;
    QString m_password;
    BackupFolder m_folder;
    BackupRetention m_retention;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    std::function<void(Phase, const QString &)> m_observer;
};

} // namespace tallyport::store
