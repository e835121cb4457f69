#include "app/ShipmentListModel.h"

#include "printing/job/ReportList.h"
#include "store/ShipmentStore.h"

#include <QScopedValueRollback>

namespace tallyport::app {

namespace {

QString fieldText(const store::ShipmentRecord &record, int column)
{
    switch (column) {
    case ShipmentListModel::ProductName:
        return record.productName;
    case ShipmentListModel::BuyerName:
        return record.buyerName;
    case ShipmentListModel::Courier:
        return record.courier;
    case ShipmentListModel::TrackingNumber:
        return record.trackingNumber;
    case ShipmentListModel::DispatchDate:
        return record.dispatchDate;
    default:
        return QString::number(record.id);
    }
}

} // namespace

ShipmentListModel::ShipmentListModel(store::ShipmentStore &store, QObject *parent)
    : QAbstractTableModel(parent)
    , m_store(store)
    , m_rows(store)
{
}

int ShipmentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int ShipmentListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ShipmentListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == printjob::RowTextsRole) {
        QStringList texts;
        texts.reserve(ColumnCount);
        const store::ShipmentRecord *record = cachedRecord(index.row());
        for (int column = 0; column < ColumnCount; ++column) {
            texts << (column == RecordId ? QString::number(recordId(index.row()))
                      : record       ? fieldText(*record, column)
                                     : QString());
        }
        return texts;
    }
    if (role != Qt::DisplayRole)
        return {};
    if (index.column() == RecordId) // at hand: no read needed
        return QString::number(recordId(index.row()));
    const store::ShipmentRecord *record = cachedRecord(index.row());
    return record ? fieldText(*record, index.column()) : QString();
}

QVariant ShipmentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

bool ShipmentListModel::showWholeLog()
{
    static_assert(FirstIds == size_t(ShipmentRowCache::ChunkRows));
    // The first screen's records come with their ids, so that showing them takes one read.
    const auto cursor = m_store.readFirstShipments(FirstIds);
    std::vector<store::ShipmentRecord> records;
    for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext())
        records.push_back(store::readShipment(*cursor));
    IdSlice first;
    if (cursor->hasFailed()) {
        first = readIdsAfter(std::nullopt, FirstIds);
        records.clear();
    } else {
        std::vector<qint64> ids;
        for (const store::ShipmentRecord &record : records)
            ids.push_back(record.id);
        first = {std::move(ids), records.size() < FirstIds};
    }
    cursor->close();
    const bool ok = first.ids.has_value();
    showRecords(ok ? std::move(*first.ids) : std::vector<qint64>());
    if (!records.empty())
        m_rows.keepFirstChunk(std::move(records));
    // Set after the reset, so that no view fetches during it; a view may fetch at once after.
    m_idsPending = ok && !first.isRest;
    if (ok && first.isRest)
        emit wholeLogListed();
    return ok;
}

bool ShipmentListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_idsPending;
}

void ShipmentListModel::fetchMore(const QModelIndex &parent)
{
    // Views and model testers ask again while the rows of a slice are being added.
    if (!canFetchMore(parent) || m_fetching)
        return;
    const QScopedValueRollback fetching(m_fetching, true);
    const auto [ids, isRest] = readIdsAfter(m_ids.back(), IdsPerSlice);
    if (ids)
        appendRecords(*ids);
    else if (m_store.isOpen()) // once closed, the program is ending: that is no damage
        reportUnreadable();
    if (!ids || isRest) {
        m_idsPending = false;
        emit wholeLogListed();
    }
}

ShipmentListModel::IdSlice ShipmentListModel::readIdsAfter(std::optional<qint64> after,
                                                           size_t count) const
{
    auto ids = m_store.listIdsAfter(after, count);
    if (ids) {
        const bool isRest = ids->size() < count;
        return {std::move(ids), isRest};
    }
    // A damaged page of the encrypted log stops a slice. The log also lists every id through
    // its tracking-number index, which reads none of the records' pages: the records on the
    // damaged page are then listed too, and reported when they are shown.
    ids = m_store.isOpen() ? m_store.listIds() : std::nullopt;
    if (ids && after)
        std::erase_if(*ids, [last = *after](qint64 id) { return id <= last; });
    return {std::move(ids), true};
}

void ShipmentListModel::fetchAll()
{
    while (canFetchMore({}))
        fetchMore({});
}

void ShipmentListModel::showRecords(std::vector<qint64> ids)
{
    beginResetModel();
    m_ids = std::move(ids);
    m_idsPending = false;
    m_rows.forgetFrom(0);
    m_unreadableReported = false;
    endResetModel();
}

void ShipmentListModel::appendRecords(std::span<const qint64> ids)
{
    if (ids.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(ids.size()) - 1);
    m_ids.insert(m_ids.end(), ids.begin(), ids.end());
    // The last chunk may have been read while it was not yet full.
    m_rows.forgetFrom(first);
    endInsertRows();
}

std::optional<store::ShipmentRecord> ShipmentListModel::record(int row) const
{
    const store::ShipmentRecord *record = cachedRecord(row);
    return record ? std::optional(*record) : std::nullopt;
}

const store::ShipmentRecord *ShipmentListModel::cachedRecord(int row) const
{
    const store::ShipmentRecord *record = m_rows.record(m_ids, row);
    if (m_rows.takeReadFailure())
        reportUnreadable();
    return record;
}

void ShipmentListModel::reportUnreadable() const
{
    // Rows are read while the view paints; the report waits until that is over.
    if (!std::exchange(m_unreadableReported, true))
        QMetaObject::invokeMethod(const_cast<ShipmentListModel *>(this),
                                  &ShipmentListModel::rowsUnreadable, Qt::QueuedConnection);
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
