/*
 * Paints page thumbnails on demand and keeps up to a capacity of them in a QCache. thumbnail
 * either returns a cached image or moves the index to the front of a waiting deque, with
 * m_waitingSet mirroring the deque for quick lookup. A zero-interval single-shot timer then runs
 * paintSome, which paints PagesPerTurn pages from the front per turn and emits thumbnailReady, so
 * a view can ask again. setPlan resets the cache, the queue and the timer together.
 */
#include "printing/engine/table/preview/ThumbnailCache.h"

#include "printing/engine/table/painting/PagePainter.h"

#include <QPainter>

namespace tallyport::engine {

namespace {
constexpr int ScreenDotsPerMetre = 3780; // 96 dots per inch
} // namespace

ThumbnailCache::ThumbnailCache(int capacity, int width, QObject *parent)
    : QObject(parent)
    , m_capacity(qMax(1, capacity))
    , m_width(qMax(8, width))
    , m_images(qMax(1, capacity))
{
    // A zero timer fires once the events that are waiting have been handled.
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &ThumbnailCache::paintSome);
}

void ThumbnailCache::setPlan(std::shared_ptr<const PagePlan> plan)
{
    m_plan = std::move(plan);
    m_images.clear();
    m_waiting.clear();
    m_waitingSet.clear();
    // Nothing waits any more, so a pending turn is dropped.
    m_idle.stop();
}

QSize ThumbnailCache::thumbnailSize() const
{
    // Without a plan or a paper width, A4 proportions are used: width 110 gives 110 × 297 / 210 =
    // 155.
    if (!m_plan || m_plan->paper.width <= 0)
        return {m_width, m_width * 297 / 210};
    // 64-bit arithmetic keeps width × paper height from overflowing, and the height is held
    // between 1 and 8 widths; 110 wide on 2100 × 2970 paper gives 155.
    const qint64 height = qint64(m_width) * m_plan->paper.height / m_plan->paper.width;
    return {m_width, int(qBound<qint64>(1, height, 8 * qint64(m_width)))};
}

QImage ThumbnailCache::thumbnail(int index)
{
    if (!m_plan || index < 0 || index >= m_plan->pageCount())
        return {};
    // A hit also makes the page the most recently used in the QCache.
    if (const QImage *image = m_images.object(index))
        return *image;
    // Asking again moves the index to the front instead of queuing it twice.
    if (m_waitingSet.contains(index))
        std::erase(m_waiting, index);
    m_waiting.push_front(index);
    m_waitingSet.insert(index);
    // Requests beyond the capacity are dropped from the oldest end, since painting more than the
    // cache holds would evict newer thumbnails.
    while (int(m_waiting.size()) > m_capacity) {
        m_waitingSet.remove(m_waiting.back());
        m_waiting.pop_back();
    }
    m_idle.start();
    return {};
}

void ThumbnailCache::paintSome()
{
    for (int painted = 0; painted < PagesPerTurn && !m_waiting.empty(); ++painted) {
        const int index = m_waiting.front();
        m_waiting.pop_front();
        m_waitingSet.remove(index);
        // The cache takes ownership of the image and may evict the least recently used one.
        m_images.insert(index, new QImage(paintThumbnail(index)));
        emit thumbnailReady(index);
    }
    // Another turn only while work is left, so other events are handled between turns.
    if (!m_waiting.empty())
        m_idle.start();
}

QImage ThumbnailCache::paintThumbnail(int index) const
{
    QImage image(thumbnailSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(ScreenDotsPerMetre);
    image.setDotsPerMeterY(ScreenDotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The page at the screen's resolution, shrunk to the thumbnail.
    const double paperPixels = m_plan->paper.width / 254.0 * image.logicalDpiX();
    const double scale = image.width() / paperPixels;
    painter.scale(scale, scale);
    paintPlannedPage(painter, *m_plan, index);
    return image;
}

} // namespace tallyport::engine
