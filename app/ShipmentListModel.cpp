#include "app/ShipmentListModel.h"

namespace tallyport::app {

int ShipmentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ShipmentListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ShipmentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant ShipmentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void ShipmentListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ShipmentListModel::append(std::vector<store::ShipmentRecord> &&records)
{
    if (records.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(records.size()) - 1);
    if (m_rows.empty())
        m_rows = std::move(records);
    else
        m_rows.insert(m_rows.end(), std::make_move_iterator(records.begin()),
                      std::make_move_iterator(records.end()));
    endInsertRows();
    records.clear();
}

QString ShipmentListModel::cellText(int row, int column) const
{
    const store::ShipmentRecord &r = m_rows[size_t(row)];
    switch (column) {
    case ProductName:
        return r.productName;
    case BuyerName:
        return r.buyerName;
    case Courier:
        return r.courier;
    case TrackingNumber:
        return r.trackingNumber;
    case DispatchDate:
        return r.dispatchDate;
    case RecordId:
        return QString::number(r.id);
    default:
        return {};
    }
}

QString ShipmentListModel::columnTitle(int column)
{
    // Each column is titled with the name of the database column it shows.
    namespace Col = store::ShipmentColumn;
    static constexpr QStringView titles[ColumnCount] = {
        Col::ProductName, Col::BuyerName, Col::Courier, Col::TrackingNumber, Col::DispatchDate, Col::Id};
    return column >= 0 && column < ColumnCount ? titles[column].toString() : QString();
}

int ShipmentListModel::columnWidth(int column)
{
    static constexpr int widths[ColumnCount] = {130, 95, 95, 95, 130, 0};
    return column >= 0 && column < ColumnCount ? widths[column] : 0;
}

} // namespace tallyport::app
