#include "app/IdleFetcher.h"

#include <QAbstractItemModel>

namespace tallyport::app {

IdleFetcher::IdleFetcher(QAbstractItemModel &model, QObject *parent)
    : QObject(parent)
    , m_model(&model)
{
    // A zero interval fires whenever the event queue is empty: the program's idle time.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &IdleFetcher::fetchOnce);
}

void IdleFetcher::start()
{
    if (m_model && m_model->canFetchMore({}))
        m_timer.start();
    else
        m_timer.stop();
}

void IdleFetcher::fetchOnce()
{
    if (m_isBusy && m_isBusy())
        return;
    if (m_model && m_model->canFetchMore({}))
        m_model->fetchMore({});
    if (!m_model || !m_model->canFetchMore({}))
        m_timer.stop();
}

} // namespace tallyport::app
