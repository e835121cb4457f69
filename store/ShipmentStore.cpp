#include "store/ShipmentStore.h"

#include "store/SqlCipherDriver.h"

using namespace Qt::StringLiterals;

namespace tallyport::store {

ShipmentStore::ShipmentStore()
    : ShipmentStore(std::make_unique<SqlCipherDriver>())
{
}

ShipmentStore::ShipmentStore(std::unique_ptr<DatabaseDriver> driver)
    : m_driver(std::move(driver))
{
}

ShipmentStore::~ShipmentStore() = default;

bool ShipmentStore::openDatabase(const QString &path, const QString &password)
{
    return m_driver->open(path, password);
}

void ShipmentStore::closeDatabase()
{
    m_driver->close();
}

bool ShipmentStore::isOpen() const
{
    return m_driver->isOpen();
}

std::unique_ptr<RecordCursor> ShipmentStore::listAll()
{
    return m_driver->query(u"select * from 发货数据库"_s, {});
}

std::unique_ptr<RecordCursor> ShipmentStore::findByTrackingNumber(const QString &trackingNumber)
{
    return m_driver->query(u"select * from 发货数据库 where [快递编号] = ?"_s, {trackingNumber});
}

bool ShipmentStore::insertShipment(const ShipmentRecord &record)
{
    return m_driver->execute(
        u"insert into 发货数据库 ([商品名称], [买家姓名], [快递公司], [快递编号], [发货时间]) "
        "values (?, ?, ?, ?, ?)"_s,
        {record.productName, record.buyerName, record.courier, record.trackingNumber,
         record.dispatchDate});
}

std::unique_ptr<RecordCursor> ShipmentStore::searchField(ShipmentField field, const QString &keyword)
{
    // The column name comes from the fixed set of fields; only the pattern is user text.
    const QString sql = u"select * from 发货数据库 where ["_s + columnName(field).toString() + u"] like ?"_s;
    return m_driver->query(sql, {QString(u'%' + keyword + u'%')});
}

bool ShipmentStore::deleteShipment(qint64 id)
{
    return m_driver->execute(u"delete from 发货数据库 where 编号 = ?"_s, {id});
}

ShipmentRecord readShipment(const RecordCursor &cursor)
{
    return {cursor.integer(ShipmentColumn::Id), cursor.text(ShipmentColumn::ProductName),
            cursor.text(ShipmentColumn::BuyerName), cursor.text(ShipmentColumn::Courier),
            cursor.text(ShipmentColumn::TrackingNumber), cursor.text(ShipmentColumn::DispatchDate)};
}

} // namespace tallyport::store
