/*
 * Flushes files and folder entries to the disk with fsync, and builds on that a rename that
 * flushes the new name's folder and a copy that flushes its contents; each reports failure as
 * false.
 */
#include "store/DurableFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tallyport::store {

namespace {

bool syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    int rc;
    do {
        // An fsync interrupted by a signal is retried rather than reported as failed.
        rc = ::fsync(fd);
    } while (rc != 0 && errno == EINTR);
    // The descriptor is closed either way, and a failed close also fails the call.
    return ::close(fd) == 0 && rc == 0;
}

} // namespace

bool syncFile(const QString &path)
{
    return syncPath(path, O_RDONLY);
}

bool syncFolder(const QString &folder)
{
    return syncPath(folder, O_RDONLY | O_DIRECTORY);
}

bool renameDurably(const QString &from, const QString &to)
{
    // The folder is flushed only after the rename succeeded, so the changed entry reaches the
    // disk.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        && syncFolder(QFileInfo(to).absolutePath());
}

bool copyFileFlushed(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // NewOnly: never replaces a file, and its permissions start as the owner's alone.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    bool copied = true;
    QByteArray block;
    while (copied && !source.atEnd()) {
        block = source.read(1 << 20);
        // Reads 1 MiB at a time; an empty block before the end is a read error and stops the loop.
        copied = !block.isEmpty() && target.write(block) == block.size();
    }
    copied = copied && source.error() == QFileDevice::NoError && target.flush()
        && ::fsync(target.handle()) == 0;
    target.close();
    copied = copied && target.error() == QFileDevice::NoError;
    if (!copied)
        target.remove();
    return copied;
}

} // namespace tallyport::store
