#pragma once

#include "store/ShipmentRecord.h"

#include <QAbstractTableModel>

#include <vector>

namespace tallyport::app {

// The rows of the shipment list: product, buyer, courier, tracking number, dispatch date and,
// in the last column (hidden on screen), the record id as decimal text.
class ShipmentListModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { ProductName, BuyerName, Courier, TrackingNumber, DispatchDate, RecordId, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clear();
    void append(std::vector<store::ShipmentRecord> &&records);
    const store::ShipmentRecord &record(int row) const { return m_rows[size_t(row)]; }
    QString cellText(int row, int column) const;
    static QString columnTitle(int column);
    // Widths in pixels as the list is designed; the id column is hidden.
    static int columnWidth(int column);

private:
    std::vector<store::ShipmentRecord> m_rows;
};

} // namespace tallyport::app
