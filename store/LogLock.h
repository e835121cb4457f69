#pragma once

#include <QString>

namespace tallyport::store {

// Says that a shipment log is in use, through a lock on a small file beside it ("server.mdb.lock").
// The program holds it shared for as long as it has the log open; a tool that replaces the log
// holds it alone. The system lets go of it when its process ends, however it ends, so a crash
// never leaves the log marked as in use.
class LogLock
{
public:
    enum class Mode { Shared, Exclusive };
    enum class Result {
        Held, // this object holds the lock
        InUse, // someone else holds it in a way that excludes this mode
        Unavailable, // the lock file cannot be made or opened (a read-only folder, say)
    };

    LogLock() = default;
    ~LogLock();
    LogLock(const LogLock &) = delete;
    LogLock &operator=(const LogLock &) = delete;

    // Takes the lock of the log at `logPath` without waiting.
    Result acquire(const QString &logPath, Mode mode);
    void release();
    bool isHeld() const { return m_fd >= 0; }

    static QString lockFilePath(const QString &logPath) { return logPath + QStringLiteral(".lock"); }

private:
    int m_fd = -1;
};

} // namespace tallyport::store
