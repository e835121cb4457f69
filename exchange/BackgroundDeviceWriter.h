#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class QIODevice;

namespace tallyport::exchange {

// Writes pieces of bytes to a device on a thread of its own, so that making the next piece and
// writing the last one (into a compressing device, say) overlap. At most `waiting` pieces wait;
// a caller ahead of the device waits for room, so memory stays bounded. The device is touched
// only by that thread until finish() returns.
class BackgroundDeviceWriter
{
public:
    explicit BackgroundDeviceWriter(QIODevice *device, int waiting = 2);
    ~BackgroundDeviceWriter();
    BackgroundDeviceWriter(const BackgroundDeviceWriter &) = delete;
    BackgroundDeviceWriter &operator=(const BackgroundDeviceWriter &) = delete;

    // False once a write has failed; the piece is then dropped.
    bool write(QByteArray piece);
    // Waits until every piece has been written; true when all of them were.
    bool finish();

private:
    void writeWaitingPieces();

    QIODevice *m_device;
    const size_t m_waiting;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QByteArray> m_pieces;
    bool m_finishing = false;
    bool m_failed = false;
    std::thread m_thread;
};

} // namespace tallyport::exchange
