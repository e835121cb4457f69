#pragma once

#include "store/DatabaseDriver.h"

#include <functional>

struct pg_conn;
struct pg_result;

namespace tallyport::store {

// The database driver over libpq: a shipment log shared by several stations on a PostgreSQL
// server. One connection, used from one thread, that looks after itself: a server restarted
// overnight or a connection dropped by the network is connected again before the next
// statement, so that the first command of the morning works.
//
// Before a statement, a connection that has been idle for IdleCheckMilliseconds, whose last
// statement failed, or on which the server has sent something unasked (its farewell when it
// shuts down) is checked with an empty statement, and connected again when it has gone. A read
// that loses the connection on the way is sent once more over a new one; any other statement
// never is (lastStatementMayHaveRun() tells the caller it may have been carried out). A
// connection lost inside a transaction is not replaced behind the caller's back: the statement
// in hand fails, and only the next one connects again.
class PostgreSqlDriver final : public DatabaseDriver
{
public:
    // A connection unused for this long may have been dropped without a word (by a router that
    // forgets quiet connections, say), so it is checked before it is used again.
    static constexpr qint64 IdleCheckMilliseconds = 30000;
    // After an attempt to connect has failed, statements that follow the last one within this
    // time fail at once instead of waiting for an attempt each: the rows a list reads to paint
    // or to print share one attempt, while a person's next command, which comes later than
    // this, makes a new one.
    static constexpr qint64 BurstMilliseconds = 50;

    // Milliseconds on a clock that never goes back; tests move one of their own.
    using Clock = std::function<qint64()>;
    static qint64 steadyMilliseconds();

    explicit PostgreSqlDriver(Clock clock = steadyMilliseconds);
    ~PostgreSqlDriver() override;
    PostgreSqlDriver(const PostgreSqlDriver &) = delete;
    PostgreSqlDriver &operator=(const PostgreSqlDriver &) = delete;

    // `location` is a libpq connection string (or URI). With an empty password, libpq's usual
    // sources give it: the connection string, PGPASSWORD, the password file. Over the network
    // the connection is encrypted unless the string says otherwise (sslmode).
    bool open(const QString &location, const QString &password) override;
    void close() override;
    bool isOpen() const override { return m_connection != nullptr; }
    std::optional<qint64> execute(const QString &sql, const QVariantList &values) override;
    std::unique_ptr<RecordCursor> query(const QString &sql, const QVariantList &values) override;
    const SqlDialect &dialect() const override;
    bool lastStatementMayHaveRun() const override { return m_mayHaveRun; }

    // What libpq or the server said of the last failure, for an administrator's tool (the
    // program shows none of it). libpq never puts the password in it.
    QString errorMessage() const { return m_errorMessage; }

private:
    using Result = std::unique_ptr<pg_result, void (*)(pg_result *)>;
    enum class Retry { ReadAgain, Never };

    bool readyForStatement();
    bool looksGone() const;
    bool connectAgain();
    Result send(const QString &sql, const QVariantList &values);
    Result run(const QString &sql, const QVariantList &values, Retry retry);

    Clock m_clock;
    pg_conn *m_connection = nullptr;
    qint64 m_lastStatementEnd = 0;
    bool m_lastStatementFailed = false;
    bool m_inTransaction = false;
    bool m_attemptFailed = false; // the last attempt to connect again failed
    bool m_mayHaveRun = false;
    QString m_errorMessage;
};

// The statement with its "?" marks numbered as PostgreSQL's $1, $2, ... in order. A "?" inside
// a quoted text or a quoted name is left as it is.
QString numberedPlaceholders(QStringView sql);

} // namespace tallyport::store
