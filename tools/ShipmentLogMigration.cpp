#include "tools/ShipmentLogMigration.h"

#include "store/PostgreSqlDriver.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace tallyport::tools {

namespace {

// Inserts the records with their own ids, as many at a time as one read of the source gives.
// Stations may not choose ids; the table's owner may.
std::optional<qint64> copyRecords(store::RecordCursor &source, store::DatabaseDriver &target)
{
    QString sql
        = u"insert into 发货数据库 (编号, 商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
          "overriding system value values "_s;
    QVariantList values;
    for (source.moveFirst(); !source.atEnd(); source.moveNext()) {
        const store::ShipmentRecord record = store::readShipment(source);
        sql += values.isEmpty() ? u"(?, ?, ?, ?, ?, ?)"_s : u", (?, ?, ?, ?, ?, ?)"_s;
        values << record.id << record.productName << record.buyerName << record.courier
               << record.trackingNumber << record.dispatchDate;
    }
    if (source.hasFailed())
        return std::nullopt;
    return values.isEmpty() ? 0 : target.execute(sql, values);
}

// The largest id the encrypted log has ever handed out: an AUTOINCREMENT table remembers it
// (in sqlite_sequence) after its record has been deleted, and never hands it out again. 0 for a
// table that keeps no such count; nothing when the count cannot be read.
std::optional<qint64> largestIdEverGiven(const QString &path, const QString &password)
{
    store::SqlCipherDriver log;
    if (!log.open(path, password))
        return std::nullopt;
    const auto integer = [&log](const QString &sql) -> std::optional<qint64> {
        const auto cursor = log.query(sql, {});
        cursor->moveFirst();
        if (cursor->hasFailed())
            return std::nullopt;
        return cursor->atEnd() ? 0 : cursor->integer(u"n"_s);
    };
    const auto counted = integer(
        u"select count(*) as n from sqlite_master where type = 'table' and name = 'sqlite_sequence'"_s);
    if (!counted || *counted == 0)
        return counted;
    return integer(u"select seq as n from sqlite_sequence where name = '发货数据库'"_s);
}

MigrationOutcome copyInto(store::ShipmentStore &source, const std::vector<qint64> &ids,
                          qint64 nextIdAfter, store::PostgreSqlDriver &target)
{
    const auto failed = [&target](const QString &what) {
        return MigrationOutcome{false, 0, what + u": "_s + target.errorMessage()};
    };
    const auto emptyQuery = target.query(u"select 1 from 发货数据库 limit 1"_s, {});
    emptyQuery->moveFirst();
    if (emptyQuery->hasFailed())
        return failed(u"cannot read the table 发货数据库 on the server"_s);
    if (!emptyQuery->atEnd())
        return {false, 0, u"the table 发货数据库 on the server already holds records"_s};

    qint64 copied = 0;
    for (size_t first = 0; first < ids.size(); first += store::ShipmentStore::MaxIdsPerRead) {
        const size_t count = std::min(store::ShipmentStore::MaxIdsPerRead, ids.size() - first);
        const auto records = source.readShipments(std::span(ids).subspan(first, count));
        const auto inserted = copyRecords(*records, target);
        if (!inserted)
            return failed(u"cannot copy the records with ids %1 to %2"_s.arg(ids[first])
                              .arg(ids[first + count - 1]));
        copied += *inserted;
    }
    if (nextIdAfter > 0
        && !target.execute(u"select setval(pg_get_serial_sequence('发货数据库', '编号'), ?)"_s,
                           {nextIdAfter}))
        return failed(u"cannot set the server's next id"_s);
    return {true, copied, {}};
}

} // namespace

MigrationOutcome migrateShipmentLog(const QString &sourcePath, const QString &sourcePassword,
                                    const QString &connection, const QString &serverPassword)
{
    store::ShipmentStore source;
    if (!source.openDatabase(sourcePath, sourcePassword))
        return {false, 0,
                u"cannot open %1 (no such file, or not with this password)"_s.arg(sourcePath)};
    const auto ids = source.listIds();
    const auto largestGiven = largestIdEverGiven(sourcePath, sourcePassword);
    if (!ids || !largestGiven)
        return {false, 0, u"cannot read the records of %1"_s.arg(sourcePath)};
    // A fresh id for the next entry is one that no record of the log has ever had, deleted ones
    // included.
    const qint64 nextIdAfter = std::max(ids->empty() ? 0 : ids->back(), *largestGiven);

    store::PostgreSqlDriver target;
    if (!target.open(connection, serverPassword))
        return {false, 0, u"cannot log in to the server: "_s + target.errorMessage()};
    // Stations may go on reading, but none writes until the copy is committed or undone.
    if (!target.execute(u"begin"_s, {})
        || !target.execute(u"lock table 发货数据库 in exclusive mode"_s, {}))
        return {false, 0,
                u"cannot lock the table 发货数据库 on the server: "_s + target.errorMessage()};
    MigrationOutcome outcome = copyInto(source, *ids, nextIdAfter, target);
    if (outcome.copied && !target.execute(u"commit"_s, {}))
        outcome = {false, 0, u"the server did not commit the copy: "_s + target.errorMessage()};
    if (!outcome.copied)
        target.execute(u"rollback"_s, {});
    return outcome;
}

} // namespace tallyport::tools
