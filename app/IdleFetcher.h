#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QAbstractItemModel;

namespace tallyport::app {

// Fetches the rest of a list whose rows come by fetchMore(), one fetch at a time while the
// program is idle, until the list has them all. Each fetch is one short read that ends before
// events run again, so a command never waits for more than one. On the encrypted log this also
// leaves the log's pages decrypted in the database's cache, so that the first search after the
// start does not have to decrypt the whole file while the user waits.
class IdleFetcher final : public QObject
{
    Q_OBJECT

public:
    explicit IdleFetcher(QAbstractItemModel &model, QObject *parent = nullptr);

    // While `isBusy` answers true (a search filling the list, say), fetches wait.
    void setBusyCheck(std::function<bool()> isBusy) { m_isBusy = std::move(isBusy); }
    void start();
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }

private:
    void fetchOnce();

    QPointer<QAbstractItemModel> m_model;
    std::function<bool()> m_isBusy;
    QTimer m_timer;
};

} // namespace tallyport::app
