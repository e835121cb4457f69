#pragma once

#include <QAbstractListModel>
#include <QImage>

namespace tallyport::engine {

class ThumbnailCache;

// The pages of a plan as a list: one row per page, its number and its thumbnail, which the
// cache paints once a view has asked for it (a blank page until then).
class PageListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PageListModel(ThumbnailCache &thumbnails, QObject *parent = nullptr);

    // Call after the cache was given a new plan.
    void setPageCount(int count);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void thumbnailReady(int page);

    ThumbnailCache &m_thumbnails;
    int m_pageCount = 0;
    QImage m_blankPage;
};

} // namespace tallyport::engine
