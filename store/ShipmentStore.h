#pragma once

#include "store/DatabaseDriver.h"
#include "store/ShipmentRecord.h"

#include <memory>

namespace tallyport::store {

// The one place that holds the connection to the shipment log and issues its statements.
// It shows nothing and keeps no error state: every operation can simply be tried again.
class ShipmentStore
{
public:
    ShipmentStore(); // over SQLCipher
    explicit ShipmentStore(std::unique_ptr<DatabaseDriver> driver);
    ~ShipmentStore();

    bool openDatabase(const QString &path, const QString &password);
    void closeDatabase();
    bool isOpen() const;

    std::unique_ptr<RecordCursor> listAll();
    std::unique_ptr<RecordCursor> findByTrackingNumber(const QString &trackingNumber);
    // Stores the five texts; the id is assigned by the database and ignored here.
    bool insertShipment(const ShipmentRecord &record);
    // Records whose field contains the keyword; "%" and "_" in it keep their wildcard meaning.
    std::unique_ptr<RecordCursor> searchField(ShipmentField field, const QString &keyword);
    bool deleteShipment(qint64 id);

private:
    std::unique_ptr<DatabaseDriver> m_driver;
};

// Reads the current row of a cursor over 发货数据库 by column name.
ShipmentRecord readShipment(const RecordCursor &cursor);

} // namespace tallyport::store
