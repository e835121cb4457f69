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
class ShipmentListModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ProductName, BuyerName, Courier, TrackingNumber, DispatchDate, RecordId, ColumnCount };

    // The store must outlive every read of the list.
    explicit ShipmentListModel(store::ShipmentStore &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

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

private:
    const store::ShipmentRecord *cachedRecord(int row) const;

    std::vector<qint64> m_ids;
    // Reading rows is part of showing them, which the view does through const calls.
    mutable ShipmentRowCache m_rows;
    mutable bool m_unreadableReported = false;
};

} // namespace tallyport::app
