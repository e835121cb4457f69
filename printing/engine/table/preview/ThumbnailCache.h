#pragma once

#include "printing/engine/table/layout/PagePlan.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <deque>
#include <memory>

namespace tallyport::engine {

// Small pictures of pages, painted only when asked for, a few at a time while the program has
// nothing else to do, and kept for the most recently used pages only: a list of thousands of
// pages costs no more than the few that are looked at.
class ThumbnailCache final : public QObject
{
    Q_OBJECT

public:
    static constexpr int PagesPerTurn = 2;

    // Keeps at most `capacity` thumbnails, each `width` pixels wide.
    ThumbnailCache(int capacity, int width, QObject *parent = nullptr);

    // Forgets every thumbnail and every page asked for.
    void setPlan(std::shared_ptr<const PagePlan> plan);

    // Width and height of a thumbnail of the plan's paper.
    QSize thumbnailSize() const;

    // The thumbnail of page `index` (from 0) when it is painted; otherwise a null image, and
    // the page is painted soon, the pages asked for last first. Only as many pages as the cache
    // holds wait to be painted; older wishes are dropped.
    QImage thumbnail(int index);

    int cachedCount() const { return m_images.size(); }
    int waitingCount() const { return int(m_waiting.size()); }

signals:
    void thumbnailReady(int index);

private:
    void paintSome();
    QImage paintThumbnail(int index) const;

    std::shared_ptr<const PagePlan> m_plan;
    const int m_capacity;
    const int m_width;
    QCache<int, QImage> m_images;
    std::deque<int> m_waiting; // most recently asked first
    QSet<int> m_waitingSet;
    QTimer m_idle;
};

} // namespace tallyport::engine
