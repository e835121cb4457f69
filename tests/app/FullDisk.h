#pragma once

#include <QDir>
#include <QString>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

// A folder on a disk that has room for only `bytes` more, and then has room again. Where this
// process may mount file systems (root with the right to mount), a small tmpfs of that size:
// a write beyond it fails with ENOSPC, as on a full disk. Elsewhere a limit on the size of any
// file this process writes: a write beyond it fails too, but with EFBIG (file too large),
// which the program cannot tell from any other write error.
class FullDisk
{
public:
    FullDisk(const QString &folder, qint64 bytes)
        : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray size = "size=" + QByteArray::number(bytes);
        m_mounted = ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, size.constData()) == 0;
        if (!m_mounted) {
            ::getrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limited{rlim_t(bytes), m_saved.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &limited);
        }
    }
    ~FullDisk()
    {
        makeRoom();
        if (m_mounted)
            ::umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    void makeRoom()
    {
        if (m_mounted)
            ::mount("tmpfs", m_folder.toLocal8Bit().constData(), "tmpfs", MS_REMOUNT, "size=64m");
        else
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    bool isTmpfs() const { return m_mounted; }
    const char *how() const
    {
        return m_mounted ? "a full tmpfs" : "a limit on file sizes (RLIMIT_FSIZE), no tmpfs can be mounted here";
    }

private:
    QString m_folder;
    bool m_mounted = false;
    rlimit m_saved{};
};
