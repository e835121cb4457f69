#pragma once

#include "app/ShipmentRowCache.h"

#include <QAbstractTableModel>

#include <optional>
#include <span>
#include <vector>

namespace tallyport::store {
class ShipmentStore;
}

namespace tallyport::app {

// The rows of the shipment list: product, buyer, courier, tracking number, dispatch date and,
// in the last column (hidden on screen), the record id as decimal text. The list holds the
// record id of every row; the texts are read from the store as rows are asked for, so a list
// of a million records costs little more than the rows on screen.
//
// The whole log is listed in id order, its first screen at once and the rest of its ids a
// slice at a time through Qt's fetchMore(): a start or a refresh costs the same whatever the
// size of the log. Rows keep the record they were listed with; a record another station deletes
// meanwhile shows empty if it was listed already, and is not listed if it was not.
class ShipmentListModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ProductName, BuyerName, Courier, TrackingNumber, DispatchDate, RecordId, ColumnCount };
    // Ids read for the first screen, and by each fetchMore() after it (about ten milliseconds of
    // reading on this kind of machine).
    static constexpr size_t FirstIds = 256;
    static constexpr size_t IdsPerSlice = 8192;

    // The store must outlive every read of the list.
    explicit ShipmentListModel(store::ShipmentStore &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces every row by the first records of the log; the others follow by fetchMore().
    // False when not even those ids can be read: the list is then empty.
    bool showWholeLog();
    // While the whole log is being listed: reads the next slice of its ids.
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    // Lists the rest of the log now, for a reader that needs every row at once (a printout).
    void fetchAll();
    // Replaces every row by the records with these ids, in this order.
    void showRecords(std::vector<qint64> ids);
    void clear() { showRecords({}); }
    // Adds rows for these records at the end.
    void appendRecords(std::span<const qint64> ids);

    qint64 recordId(int row) const { return m_ids[size_t(row)]; }
    // The record in the row, as stored; nothing when it cannot be read.
    std::optional<store::ShipmentRecord> record(int row) const;

    static QString columnTitle(int column);
    // Widths in pixels as the list is designed; the id column is hidden.
    static int columnWidth(int column);

signals:
    // Rows of the list could not be read from the database (a damaged page, or a lock held by
    // another program); they show empty. Sent once until the rows are replaced, and only after
    // the read that failed has returned, so a receiver may show a message.
    void rowsUnreadable();
    // The whole log is listed: its last id has been read, or reading stopped at a failure
    // (reported by rowsUnreadable). rowCount() is now the number of records listed.
    void wholeLogListed();

private:
    struct IdSlice
    {
        std::optional<std::vector<qint64>> ids; // nothing when they cannot be read
        bool isRest = false; // every id after the one given
    };
    IdSlice readIdsAfter(std::optional<qint64> after, size_t count) const;
    const store::ShipmentRecord *cachedRecord(int row) const;
    void reportUnreadable() const;

    store::ShipmentStore &m_store;
    std::vector<qint64> m_ids;
    bool m_idsPending = false; // more ids of the whole log to read
    bool m_fetching = false;
    // Reading rows is part of showing them, which the view does through const calls.
    mutable ShipmentRowCache m_rows;
    mutable bool m_unreadableReported = false;
};

} // namespace tallyport::app
