#include "store/LogLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tallyport::store {

LogLock::~LogLock()
{
    release();
}

LogLock::Result LogLock::acquire(const QString &logPath, Mode mode)
{
    release();
    // flock, not fcntl: closing any other descriptor of the file in this process (SQLite opens
    // the log itself, never this file) cannot drop it, and it belongs to this descriptor alone.
    const int fd = ::open(QFile::encodeName(lockFilePath(logPath)).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Result::Unavailable;
    int rc;
    do {
        rc = ::flock(fd, (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return taken ? Result::InUse : Result::Unavailable;
    }
    m_fd = fd;
    return Result::Held;
}

void LogLock::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace tallyport::store
