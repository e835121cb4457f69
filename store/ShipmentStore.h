#pragma once

#include "store/DatabaseDriver.h"
#include "store/ShipmentRecord.h"

#include <memory>
#include <QSet>

#include <optional>
#include <span>
#include <vector>

namespace tallyport::store {

// The one place that holds the connection to the shipment log and issues its statements.
// It shows nothing and keeps no error state: every operation can simply be tried again. On a
// shared log the connection looks after itself (PostgreSqlDriver): before a statement, one that
// has been idle or has just failed is checked and connected again, and a read that loses it is
// read once more over a new one. Nothing else is sent twice: when the connection is lost under
// an insert, insertShipment looks for the record instead of storing it again.
class ShipmentStore
{
public:
    // The most ids one readShipments call takes (each is a bound value, and a statement takes
    // at most 999 of those).
    static constexpr size_t MaxIdsPerRead = 500;

    ShipmentStore(); // over SQLCipher: the single-user log
    explicit ShipmentStore(std::unique_ptr<DatabaseDriver> driver);
    ~ShipmentStore();

    // True when the database opens with the password and its table 发货数据库 can be read.
    // `location` is what the driver takes: a file's path, or a server's connection string.
    bool openDatabase(const QString &location, const QString &password);
    void closeDatabase();
    bool isOpen() const;

    // The id of every stored record, ascending: the order in which the database lists them.
    // Nothing when they cannot all be read.
    std::optional<std::vector<qint64>> listIds();
    // The ids of at most `count` stored records after `afterId` (from the first without it),
    // ascending: the id list a slice at a time, each read costing the same whatever the size of
    // the log. Nothing when they cannot be read.
    std::optional<std::vector<qint64>> listIdsAfter(std::optional<qint64> afterId, size_t count);
    // The first `count` stored records, ascending by id: the first screen of the list, ids and
    // texts in one read.
    std::unique_ptr<RecordCursor> readFirstShipments(size_t count);
    // The stored records with these ids (at most MaxIdsPerRead), ascending by id; an id that
    // is no longer stored has no row.
    std::unique_ptr<RecordCursor> readShipments(std::span<const qint64> ids);
    // Records whose tracking number equals this one, the letters A-Z matching in either case.
    std::unique_ptr<RecordCursor> findByTrackingNumber(const QString &trackingNumber);
    enum class InsertResult { Stored, TrackingNumberTaken, Failed };
    // Stores the five texts; the id is assigned by the database and ignored here. A database
    // shared by several stations refuses, in the inserting transaction, a tracking number that
    // is stored already exactly as given (TrackingNumberTaken); on the single-user log that is
    // the program's to check before. When the connection is lost after the insert was sent, the
    // record counts as stored only if a record with exactly these five texts is found over a
    // new connection.
    InsertResult insertShipment(const ShipmentRecord &record);
    struct BulkInsertResult
    {
        InsertResult outcome = InsertResult::Failed;
        QString takenTrackingNumber; // for TrackingNumberTaken: one that the database refused
    };
    // Stores every record in one transaction: all of them, or none when any insert fails or
    // (on a shared log) the database refuses a tracking number that another station has
    // stored meanwhile. A batch whose commit answer was lost with the connection counts as
    // stored only when its records are found as sent; it is never sent again.
    BulkInsertResult insertShipments(std::span<const ShipmentRecord> records);
    // Those of the tracking numbers that are stored exactly as given (letter case and spaces
    // count). Nothing when the log cannot be searched.
    std::optional<QSet<QString>> storedTrackingNumbers(std::span<const QString> trackingNumbers);
    // Records whose field contains the keyword, ascending by id; "%" and "_" in it keep their
    // wildcard meaning.
    std::unique_ptr<RecordCursor> searchField(ShipmentField field, const QString &keyword);
    bool deleteShipment(qint64 id);

private:
    bool isStoredExactly(const ShipmentRecord &record);
    bool isStoredExactly(std::span<const ShipmentRecord> records);

    std::unique_ptr<DatabaseDriver> m_driver;
};

// Reads the current row of a cursor over 发货数据库 by column name.
ShipmentRecord readShipment(const RecordCursor &cursor);
// The same into an existing record, whose texts' memory is used again.
void readShipmentInto(const RecordCursor &cursor, ShipmentRecord &record);

} // namespace tallyport::store
