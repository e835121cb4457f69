#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace tallyport::store {
class ShipmentStore;
}

namespace tallyport::app {

// Reads the whole log once, a slice at a time while the program is idle, so that the first
// search after the start finds the log's pages already decrypted in the database's cache
// instead of decrypting every page of the file while the user waits. Each slice is one short
// read that ends before events run again, so an entry never waits for it; a slice that cannot
// be read ends the warm-up quietly (the read the user asks for will say what is wrong).
class LogCacheWarmer final : public QObject
{
    Q_OBJECT

public:
    // About ten milliseconds of reading on this kind of machine.
    static constexpr qint64 IdsPerSlice = 8192;

    explicit LogCacheWarmer(store::ShipmentStore &store, QObject *parent = nullptr);

    // While `isBusy` answers true (a search filling the list, say), slices wait.
    void setBusyCheck(std::function<bool()> isBusy) { m_isBusy = std::move(isBusy); }
    // Warms the records with ids from firstId to lastId, starting over.
    void start(qint64 firstId, qint64 lastId);
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }

private:
    void readSlice();

    store::ShipmentStore &m_store;
    std::function<bool()> m_isBusy;
    QTimer m_timer;
    qint64 m_next = 0;
    qint64 m_last = -1;
};

} // namespace tallyport::app
