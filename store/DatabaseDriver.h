#pragma once

#include "store/SqlDialect.h"

#include <QString>
#include <QStringView>
#include <QVariantList>

#include <memory>
#include <optional>

namespace tallyport::store {

// A forward-only walk over the rows of one query result. Whoever obtained it closes it
// (destroying it closes it too).
class RecordCursor
{
public:
    virtual ~RecordCursor() = default;
    virtual void moveFirst() = 0;
    virtual bool atEnd() const = 0;
    virtual void moveNext() = 0;
    // True when the walk ended on an error (a damaged page, a lock, a lost connection, a query
    // that could not run) rather than after the last row: the rows seen are then not the whole
    // result.
    virtual bool hasFailed() const = 0;
    // Fields are read by column name, never by position. A missing column or a null value
    // reads as the empty text or 0.
    virtual QString text(QStringView column) const = 0;
    // The same text, written into `into`, whose memory is used again where it has room: a
    // long read in order reads each field without a new string.
    virtual void readText(QStringView column, QString &into) const { into = text(column); }
    virtual qint64 integer(QStringView column) const = 0;
    virtual void close() = 0;
};

// The cursor of a query that could not run: at its end at once, and failed.
std::unique_ptr<RecordCursor> failedCursor();

// The operations the program needs of the database that holds its shipment log. Statements
// mark each value with "?", and values are always bound to them, never pasted into the text.
class DatabaseDriver
{
public:
    virtual ~DatabaseDriver() = default;
    // True only when the database can be reached with the password (the file exists and reads
    // as a database, or the server accepts the login). `location` is a file's path or a
    // server's connection string, as the driver takes it. Opening costs the same whatever the
    // size of the log.
    virtual bool open(const QString &location, const QString &password) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Runs a statement. The number of rows it inserted, changed or deleted (0 for a statement
    // of another kind); nothing when it failed.
    virtual std::optional<qint64> execute(const QString &sql, const QVariantList &values) = 0;
    // A query that fails gives a cursor that is at its end at once and has failed.
    virtual std::unique_ptr<RecordCursor> query(const QString &sql, const QVariantList &values) = 0;
    // How this database spells what differs between databases.
    virtual const SqlDialect &dialect() const = 0;
    // True when the last statement failed because the connection to the database was lost
    // after the statement had been sent: the database may have carried it out or not, and only
    // a look at the data tells which. Never so for a database in a file beside the program.
    virtual bool lastStatementMayHaveRun() const { return false; }
};

} // namespace tallyport::store
