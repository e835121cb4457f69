/*
 * Serves the pages of a plan as list rows: each row shows its page number counted from 1 and, as
 * decoration, the cache's thumbnail, or a grey-framed blank page until the cache has one. When the
 * cache reports a finished thumbnail, the model announces a decoration change for that row so the
 * view asks again. setPageCount resets the model and rebuilds the blank page at the cache's
 * current thumbnail size.
 */
#include "printing/engine/table/preview/PageListModel.h"

#include "printing/engine/table/preview/ThumbnailCache.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace tallyport::engine {

namespace {

QImage blankPage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(200, 200, 200));
    // Shrinking by one pixel on the right and bottom keeps those edges of the frame inside the
    // image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

} // namespace

PageListModel::PageListModel(ThumbnailCache &thumbnails, QObject *parent)
    : QAbstractListModel(parent)
    , m_thumbnails(thumbnails)
{
    connect(&m_thumbnails, &ThumbnailCache::thumbnailReady, this, &PageListModel::thumbnailReady);
}

void PageListModel::setPageCount(int count)
{
    beginResetModel();
    m_pageCount = qMax(0, count);
    m_blankPage = blankPage(m_thumbnails.thumbnailSize());
    endResetModel();
}

int PageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pageCount;
}

QVariant PageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_pageCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(index.row() + 1);
    case Qt::DecorationRole: {
        const QImage thumbnail = m_thumbnails.thumbnail(index.row());
        // The same picture when selected: the list marks the current page around it, not by
        // tinting the page.
        const QPixmap picture = QPixmap::fromImage(thumbnail.isNull() ? m_blankPage : thumbnail);
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected);
        return icon;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignTop);
    default:
        return {};
    }
}

void PageListModel::thumbnailReady(int page)
{
    // A page at or past the current count has no row, so no change is announced for it.
    if (page < m_pageCount)
        emit dataChanged(index(page), index(page), {Qt::DecorationRole});
}

} // namespace tallyport::engine
