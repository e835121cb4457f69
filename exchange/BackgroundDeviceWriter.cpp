/*
 * Passes byte pieces from the caller's thread to a worker thread through a bounded deque. One
 * mutex and one condition variable are shared by both sides, and each side waits on and notifies
 * them. The worker pops a piece, frees a slot and writes outside the lock. After a short write it
 * drops every piece still queued. finish() joins the worker, and the destructor calls it.
 */
#include "exchange/BackgroundDeviceWriter.h"

#include <QIODevice>

#include <algorithm>

namespace tallyport::exchange {

BackgroundDeviceWriter::BackgroundDeviceWriter(QIODevice *device, int waiting)
    : m_device(device)
    , m_waiting(size_t(std::max(waiting, 1)))
    , m_thread([this] { writeWaitingPieces(); })
{
}

BackgroundDeviceWriter::~BackgroundDeviceWriter()
{
    finish();
}

bool BackgroundDeviceWriter::write(QByteArray piece)
{
    std::unique_lock lock(m_mutex);
    // Waking on failure too lets a caller blocked on a full deque return false at once.
    m_changed.wait(lock, [this] { return m_failed || m_pieces.size() < m_waiting; });
    if (m_failed || m_finishing)
        return false;
    m_pieces.push_back(std::move(piece));
    m_changed.notify_all();
    return true;
}

bool BackgroundDeviceWriter::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finishing = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    return !m_failed;
}

void BackgroundDeviceWriter::writeWaitingPieces()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_finishing || !m_pieces.empty(); });
        if (m_pieces.empty())
            return; // finishing, and everything is written
        QByteArray piece = std::move(m_pieces.front());
        m_pieces.pop_front();
        m_changed.notify_all(); // room for the next piece
        if (m_failed)
            continue;
        // The lock is released while writing so that the caller can queue the next piece
        // meanwhile.
        lock.unlock();
        const bool written = m_device->write(piece) == piece.size();
        lock.lock();
        if (!written) {
            m_failed = true;
            m_changed.notify_all();
        }
    }
}

} // namespace tallyport::exchange
