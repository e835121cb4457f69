#include "store/SqlCipherDriver.h"

#include "store/ResultColumns.h"
#include "store/SqlCipherFormat.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QFileInfo>
#include <QStringDecoder>

#include <vector>

using namespace Qt::StringLiterals;

namespace tallyport::store {

namespace {

// Binds every value by position; texts as UTF-8, whole numbers as integers.
bool bindValues(sqlite3_stmt *statement, const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &value = values.at(i);
        int rc;
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            rc = sqlite3_bind_int64(statement, i + 1, value.toLongLong());
            break;
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text(statement, i + 1, utf8.constData(), int(utf8.size()),
                                   SQLITE_TRANSIENT);
        }
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

sqlite3_stmt *prepare(sqlite3 *db, const QString &sql, const QVariantList &values)
{
    if (!db)
        return nullptr;
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr) != SQLITE_OK
        || !statement) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (!bindValues(statement, values)) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

class StatementCursor final : public RecordCursor
{
public:
    explicit StatementCursor(sqlite3_stmt *statement)
        : m_statement(statement)
        , m_columns(columnNames(statement))
    {
    }
    ~StatementCursor() override { close(); }

    void moveFirst() override
    {
        if (!m_statement)
            return;
        sqlite3_reset(m_statement);
        step();
    }
    bool atEnd() const override { return !m_onRow; }
    void moveNext() override
    {
        if (m_statement && m_onRow)
            step();
    }
    bool hasFailed() const override { return m_failed; }
    QString text(QStringView column) const override
    {
        const int index = indexOf(column);
        if (index < 0)
            return {};
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, index));
    }
    void readText(QStringView column, QString &into) const override
    {
        const int index = indexOf(column);
        if (index < 0) {
            into.resize(0);
            return;
        }
        const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index));
        const QByteArrayView utf8(data, sqlite3_column_bytes(m_statement, index));
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        into.resize(decoder.requiredSpace(utf8.size())); // keeps the string's memory when it can
        const QChar *const end = decoder.appendToBuffer(into.data(), utf8);
        into.resize(end - into.constData());
    }
    qint64 integer(QStringView column) const override
    {
        const int index = indexOf(column);
        return index < 0 ? 0 : sqlite3_column_int64(m_statement, index);
    }
    void close() override
    {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        m_onRow = false;
    }

private:
    void step()
    {
        const int rc = sqlite3_step(m_statement);
        m_onRow = rc == SQLITE_ROW;
        m_failed = !m_onRow && rc != SQLITE_DONE;
    }
    int indexOf(QStringView column) const { return m_onRow ? m_columns.indexOf(column) : -1; }
    static ResultColumns columnNames(sqlite3_stmt *statement)
    {
        std::vector<QString> names;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            names.push_back(QString::fromUtf8(sqlite3_column_name(statement, i)));
        return ResultColumns(std::move(names));
    }

    sqlite3_stmt *m_statement;
    ResultColumns m_columns;
    bool m_onRow = false;
    bool m_failed = false;
};

// SQLite's own LIKE already ignores the case of A-Z only and knows no escape character unless
// a statement names one. The log's tracking numbers are declared to compare that way too; the
// comparison says so itself, so that the lookup does not depend on how a file declares them.
// Duplicates are the program's to decide: stored logs have no unique index.
class SqliteDialect final : public SqlDialect
{
public:
    QString column(QStringView name) const override { return u"[%1]"_s.arg(name); }
    QString equalsIgnoringAsciiCase(QStringView column) const override
    {
        return this->column(column) + u" = ? collate nocase"_s;
    }
    QString likeIgnoringAsciiCase(QStringView column, bool) const override
    {
        return this->column(column) + u" like ?"_s;
    }
    QString skipWhenAlreadyStored(QStringView) const override { return {}; }
};

bool runPragma(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// SQLCipher accepts any key at open time and only notices a wrong key, or a file that is no
// database, when it first reads. Reading the schema here turns these into a failed open; it
// reads the first pages only, so opening a large log costs no more than a small one.
bool readsAsDatabase(sqlite3 *db)
{
    sqlite3_stmt *schema = nullptr;
    const bool readable
        = sqlite3_prepare_v2(db, "select count(*) from sqlite_master", -1, &schema, nullptr) == SQLITE_OK
        && schema && sqlite3_step(schema) == SQLITE_ROW;
    sqlite3_finalize(schema);
    return readable;
}

} // namespace

SqlCipherDriver::~SqlCipherDriver()
{
    close();
}

bool SqlCipherDriver::open(const QString &path, const QString &password)
{
    close();
    // Never create a missing file: the database ships with the program.
    if (!QFileInfo(path).isFile())
        return false;
    sqlite3 *db = nullptr;
    // A driver's connection is used by one thread at a time (backups open connections of their
    // own), so SQLite need not lock it around every call: that locking was a sixth of the time
    // of reading a long list.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    const bool usable = keyShipmentLog(db, password)
        && sqlite3_busy_timeout(db, LockWaitMilliseconds) == SQLITE_OK && readsAsDatabase(db)
        // Room for every page of a million-record log (about 105 MB), so that only the first
        // search decrypts the whole file; a smaller cache than the file is no help to a scan,
        // which then evicts each page before it comes round again. Pages take memory only
        // once they have been read.
        && runPragma(db, "PRAGMA cache_size = -262144")
        // A record reported as stored is on disk before the report.
        && runPragma(db, "PRAGMA synchronous = FULL");
    if (!usable) {
        sqlite3_close_v2(db);
        return false;
    }
    m_db = db;
    return true;
}

void SqlCipherDriver::close()
{
    if (m_db) {
        // close_v2 waits for cursors still open elsewhere instead of failing.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

std::optional<qint64> SqlCipherDriver::execute(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = prepare(m_db, sql, values);
    if (!statement)
        return std::nullopt;
    // The library counts the rows of the last insert, update or delete, whatever ran since;
    // the connection's running total tells what this statement changed.
    const int changedBefore = sqlite3_total_changes(m_db);
    int rc;
    do {
        rc = sqlite3_step(statement);
    } while (rc == SQLITE_ROW);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        return std::nullopt;
    return sqlite3_total_changes(m_db) - changedBefore;
}

std::unique_ptr<RecordCursor> SqlCipherDriver::query(const QString &sql, const QVariantList &values)
{
    if (sqlite3_stmt *statement = prepare(m_db, sql, values))
        return std::make_unique<StatementCursor>(statement);
    return failedCursor();
}

const SqlDialect &SqlCipherDriver::dialect() const
{
    static const SqliteDialect sqlite;
    return sqlite;
}

} // namespace tallyport::store
