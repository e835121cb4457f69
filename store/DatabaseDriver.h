#pragma once

#include <QString>
#include <QStringView>
#include <QVariantList>

#include <memory>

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
    // True when the walk ended on an error (a damaged page, a lock, a query that could not
    // run) rather than after the last row: the rows seen are then not the whole result.
    virtual bool hasFailed() const = 0;
    // Fields are read by column name, never by position. A missing column or a null value
    // reads as the empty text or 0.
    virtual QString text(QStringView column) const = 0;
    virtual qint64 integer(QStringView column) const = 0;
    virtual void close() = 0;
};

// The operations the program needs of a password-protected database file. Values are
// always bound, never pasted into the statement text.
class DatabaseDriver
{
public:
    virtual ~DatabaseDriver() = default;
    // True only when the file exists, the password fits and the file reads as a database.
    // Opening costs the same whatever the size of the file: pages are checked as they are read.
    virtual bool open(const QString &path, const QString &password) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool execute(const QString &sql, const QVariantList &values) = 0;
    // A query that fails gives a cursor that is at its end at once and has failed.
    virtual std::unique_ptr<RecordCursor> query(const QString &sql, const QVariantList &values) = 0;
};

} // namespace tallyport::store
