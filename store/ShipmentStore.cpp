#include "store/ShipmentStore.h"

#include "store/SqlCipherDriver.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tallyport::store {

namespace {

// Puts record ids in ascending order. A log's ids are nearly all the numbers between its
// smallest and its largest (only deleted records leave gaps), so marking them off in a bitmap
// takes a fraction of the time a sort of a million ids does.
void sortIds(std::vector<qint64> &ids)
{
    if (ids.empty())
        return;
    const auto [low, high] = std::ranges::minmax(ids);
    const quint64 span = quint64(high) - quint64(low);
    if (span >= 8 * quint64(ids.size())) {
        std::ranges::sort(ids);
        return;
    }
    std::vector<bool> present(span + 1);
    for (qint64 id : ids)
        present[quint64(id) - quint64(low)] = true;
    ids.clear(); // ids are unique: what is marked is every id
    for (quint64 offset = 0; offset <= span; ++offset) {
        if (present[offset])
            ids.push_back(qint64(quint64(low) + offset));
    }
}

// Placeholders "?, ?, ..." for `count` values.
QString valueMarks(size_t count)
{
    QString marks;
    marks.reserve(qsizetype(count * 3));
    for (size_t i = 0; i < count; ++i)
        marks += i == 0 ? u"?"_s : u", ?"_s;
    return marks;
}

// Rows per insert statement of a bulk store, and values per look-up: well under the 999
// values a statement of the encrypted log takes.
constexpr size_t RowsPerInsert = 100;
constexpr size_t ValuesPerLookup = 500;

bool isConsecutiveRun(std::span<const qint64> ids)
{
    for (size_t i = 1; i < ids.size(); ++i) {
        if (ids[i] != ids.front() + qint64(i))
            return false;
    }
    return !ids.empty();
}

} // namespace

ShipmentStore::ShipmentStore()
    : ShipmentStore(std::make_unique<SqlCipherDriver>())
{
}

ShipmentStore::ShipmentStore(std::unique_ptr<DatabaseDriver> driver)
    : m_driver(std::move(driver))
{
}

ShipmentStore::~ShipmentStore() = default;

bool ShipmentStore::openDatabase(const QString &location, const QString &password)
{
    if (!m_driver->open(location, password))
        return false;
    // A file that opens but has no readable shipment table is of no use to the program.
    const auto probe = m_driver->query(u"select * from 发货数据库 limit 1"_s, {});
    probe->moveFirst();
    const bool readable = !probe->hasFailed();
    probe->close();
    if (!readable)
        m_driver->close();
    return readable;
}

void ShipmentStore::closeDatabase()
{
    m_driver->close();
}

bool ShipmentStore::isOpen() const
{
    return m_driver->isOpen();
}

std::optional<std::vector<qint64>> ShipmentStore::listIds()
{
    // Asked for the ids alone, the database walks its smallest index instead of every page of
    // the table, many times faster on a large log; that index has its own order, so the ids
    // are put in order here.
    const auto cursor = m_driver->query(u"select 编号 from 发货数据库"_s, {});
    std::vector<qint64> ids;
    for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext())
        ids.push_back(cursor->integer(ShipmentColumn::Id));
    if (cursor->hasFailed())
        return std::nullopt;
    sortIds(ids);
    return ids;
}

std::optional<std::vector<qint64>> ShipmentStore::listIdsAfter(std::optional<qint64> afterId,
                                                              size_t count)
{
    // In id order from a given id, both databases walk the table's own key from there: the
    // first ids of a million-record log come as fast as those of a small one.
    const auto cursor = afterId
        ? m_driver->query(u"select 编号 from 发货数据库 where 编号 > ? order by 编号 limit ?"_s,
                          {*afterId, qint64(count)})
        : m_driver->query(u"select 编号 from 发货数据库 order by 编号 limit ?"_s, {qint64(count)});
    std::vector<qint64> ids;
    for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext())
        ids.push_back(cursor->integer(ShipmentColumn::Id));
    if (cursor->hasFailed())
        return std::nullopt;
    return ids;
}

std::unique_ptr<RecordCursor> ShipmentStore::readFirstShipments(size_t count)
{
    return m_driver->query(u"select * from 发货数据库 order by 编号 limit ?"_s, {qint64(count)});
}

std::unique_ptr<RecordCursor> ShipmentStore::readShipments(std::span<const qint64> ids)
{
    Q_ASSERT(ids.size() <= MaxIdsPerRead);
    // A run of consecutive ids, as most chunks of a list are, reads as one range: half the
    // work of looking each id up.
    if (isConsecutiveRun(ids)) {
        return m_driver->query(u"select * from 发货数据库 where 编号 between ? and ? order by 编号"_s,
                               {ids.front(), ids.back()});
    }
    QVariantList values;
    values.reserve(qsizetype(ids.size()));
    for (qint64 id : ids)
        values.append(id);
    const QString sql
        = u"select * from 发货数据库 where 编号 in (%1) order by 编号"_s.arg(valueMarks(ids.size()));
    return m_driver->query(sql, values);
}

std::unique_ptr<RecordCursor> ShipmentStore::findByTrackingNumber(const QString &trackingNumber)
{
    const SqlDialect &sql = m_driver->dialect();
    return m_driver->query(u"select * from 发货数据库 where "_s
                               + sql.equalsIgnoringAsciiCase(ShipmentColumn::TrackingNumber),
                           {trackingNumber});
}

ShipmentStore::InsertResult ShipmentStore::insertShipment(const ShipmentRecord &record)
{
    const SqlDialect &sql = m_driver->dialect();
    QStringList columns;
    for (ShipmentField field : AllShipmentFields)
        columns << sql.column(columnName(field));
    const auto inserted = m_driver->execute(
        u"insert into 发货数据库 (%1) values (?, ?, ?, ?, ?)"_s.arg(columns.join(u", "_s))
            + sql.skipWhenAlreadyStored(ShipmentColumn::TrackingNumber),
        {record.productName, record.buyerName, record.courier, record.trackingNumber,
         record.dispatchDate});
    if (!inserted)
        return m_driver->lastStatementMayHaveRun() && isStoredExactly(record) ? InsertResult::Stored
                                                                               : InsertResult::Failed;
    return *inserted > 0 ? InsertResult::Stored : InsertResult::TrackingNumberTaken;
}

// Whether a record with exactly these five texts is stored: after an insert whose outcome was
// lost with the connection, that record can only be the one just sent (a tracking number is
// stored once), and if it is not there, the insert did not happen as given.
bool ShipmentStore::isStoredExactly(const ShipmentRecord &record)
{
    const auto cursor = findByTrackingNumber(record.trackingNumber);
    bool found = false;
    for (cursor->moveFirst(); !cursor->atEnd() && !found; cursor->moveNext()) {
        ShipmentRecord stored = readShipment(*cursor);
        stored.id = record.id;
        found = stored == record;
    }
    cursor->close();
    return found;
}

ShipmentStore::BulkInsertResult ShipmentStore::insertShipments(std::span<const ShipmentRecord> records)
{
    const SqlDialect &sql = m_driver->dialect();
    QStringList columns;
    for (ShipmentField field : AllShipmentFields)
        columns << sql.column(columnName(field));
    const auto statementFor = [&](size_t rows) {
        QString values;
        for (size_t i = 0; i < rows; ++i)
            values += (i == 0 ? u"(?, ?, ?, ?, ?)"_s : u", (?, ?, ?, ?, ?)"_s);
        return u"insert into 发货数据库 (%1) values %2"_s.arg(columns.join(u", "_s), values)
            + sql.skipWhenAlreadyStored(ShipmentColumn::TrackingNumber);
    };
    if (!m_driver->execute(u"begin"_s, {}))
        return {};
    // Many rows to a statement: a hundred thousand records are a thousand statements, not a
    // hundred thousand.
    const QString fullStatement = statementFor(RowsPerInsert);
    for (size_t first = 0; first < records.size(); first += RowsPerInsert) {
        const auto chunk = records.subspan(first, std::min(RowsPerInsert, records.size() - first));
        QVariantList values;
        values.reserve(qsizetype(chunk.size() * 5));
        for (const ShipmentRecord &record : chunk)
            values << record.productName << record.buyerName << record.courier
                   << record.trackingNumber << record.dispatchDate;
        const auto inserted = m_driver->execute(
            chunk.size() == RowsPerInsert ? fullStatement : statementFor(chunk.size()), values);
        if (inserted && *inserted == qint64(chunk.size()))
            continue;
        m_driver->execute(u"rollback"_s, {});
        if (!inserted)
            return {};
        // A shared log skipped a row whose tracking number another station stored meanwhile
        // (or one given twice): name one of them.
        QStringList numbers;
        for (const ShipmentRecord &record : chunk)
            numbers << record.trackingNumber;
        const auto stored = storedTrackingNumbers(
            std::span<const QString>(numbers.constData(), size_t(numbers.size())));
        QString taken;
        for (const QString &number : std::as_const(numbers)) {
            if (stored && stored->contains(number)) {
                taken = number;
                break;
            }
        }
        return {InsertResult::TrackingNumberTaken, taken};
    }
    if (!m_driver->execute(u"commit"_s, {})) {
        const bool mayHaveRun = m_driver->lastStatementMayHaveRun();
        m_driver->execute(u"rollback"_s, {});
        if (mayHaveRun && isStoredExactly(records))
            return {InsertResult::Stored, {}};
        return {};
    }
    return {InsertResult::Stored, {}};
}

// After a commit whose answer was lost with the connection: the batch went in whole or not at
// all, so it counts as stored when every tracking number is there and the first and last
// records are there with exactly their texts (another station cannot have stored them all).
bool ShipmentStore::isStoredExactly(std::span<const ShipmentRecord> records)
{
    if (records.empty())
        return true;
    QStringList numbers;
    numbers.reserve(qsizetype(records.size()));
    for (const ShipmentRecord &record : records)
        numbers << record.trackingNumber;
    const auto stored = storedTrackingNumbers(
        std::span<const QString>(numbers.constData(), size_t(numbers.size())));
    return stored && stored->size() == QSet<QString>(numbers.cbegin(), numbers.cend()).size()
        && isStoredExactly(records.front()) && isStoredExactly(records.back());
}

std::optional<QSet<QString>> ShipmentStore::storedTrackingNumbers(std::span<const QString> trackingNumbers)
{
    const QString column = m_driver->dialect().column(ShipmentColumn::TrackingNumber);
    QSet<QString> stored;
    for (size_t first = 0; first < trackingNumbers.size(); first += ValuesPerLookup) {
        const auto chunk = trackingNumbers.subspan(
            first, std::min(ValuesPerLookup, trackingNumbers.size() - first));
        QVariantList values;
        values.reserve(qsizetype(chunk.size()));
        for (const QString &number : chunk)
            values << number;
        // The database may match without regard to letter case; only an exactly equal number
        // counts.
        const QSet<QString> wanted(chunk.begin(), chunk.end());
        const auto cursor = m_driver->query(u"select %1 from 发货数据库 where %1 in (%2)"_s.arg(
                                                column, valueMarks(chunk.size())),
                                            values);
        for (cursor->moveFirst(); !cursor->atEnd(); cursor->moveNext()) {
            const QString number = cursor->text(ShipmentColumn::TrackingNumber);
            if (wanted.contains(number))
                stored.insert(number);
        }
        if (cursor->hasFailed())
            return std::nullopt;
    }
    return stored;
}

std::unique_ptr<RecordCursor> ShipmentStore::searchField(ShipmentField field, const QString &keyword)
{
    const bool hasAsciiLetters = std::ranges::any_of(keyword, [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    });
    // The column name comes from the fixed set of fields; only the pattern is user text.
    const QString sql = u"select * from 发货数据库 where "_s
        + m_driver->dialect().likeIgnoringAsciiCase(columnName(field), hasAsciiLetters)
        + u" order by 编号"_s;
    return m_driver->query(sql, {QString(u'%' + keyword + u'%')});
}

bool ShipmentStore::deleteShipment(qint64 id)
{
    return m_driver->execute(u"delete from 发货数据库 where 编号 = ?"_s, {id}).has_value();
}

void readShipmentInto(const RecordCursor &cursor, ShipmentRecord &record)
{
    record.id = cursor.integer(ShipmentColumn::Id);
    cursor.readText(ShipmentColumn::ProductName, record.productName);
    cursor.readText(ShipmentColumn::BuyerName, record.buyerName);
    cursor.readText(ShipmentColumn::Courier, record.courier);
    cursor.readText(ShipmentColumn::TrackingNumber, record.trackingNumber);
    cursor.readText(ShipmentColumn::DispatchDate, record.dispatchDate);
}

ShipmentRecord readShipment(const RecordCursor &cursor)
{
    ShipmentRecord record;
    readShipmentInto(cursor, record);
    return record;
}

} // namespace tallyport::store
