#pragma once

#include "store/DatabaseDriver.h"

#include <QDeadlineTimer>

struct pg_conn;
struct pg_result;

namespace tallyport::store {

// The database driver over libpq: a shipment log shared by several stations on a PostgreSQL
// server. One connection, used from one thread. When the server or the network drops it, the
// statement in hand fails and the next statement connects again by itself.
class PostgreSqlDriver final : public DatabaseDriver
{
public:
    // After an attempt to connect again has failed, statements fail at once for this long: a
    // burst of reads while the server is gone waits for one attempt, not for one each.
    static constexpr int ReconnectPauseMilliseconds = 1000;

    PostgreSqlDriver() = default;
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

    // What libpq or the server said of the last failure, for an administrator's tool (the
    // program shows none of it). libpq never puts the password in it.
    QString errorMessage() const { return m_errorMessage; }

private:
    using Result = std::unique_ptr<pg_result, void (*)(pg_result *)>;

    bool ensureConnected();
    Result run(const QString &sql, const QVariantList &values);

    pg_conn *m_connection = nullptr;
    QDeadlineTimer m_reconnectPause; // expired: an attempt may be made
    QString m_errorMessage;
};

// The statement with its "?" marks numbered as PostgreSQL's $1, $2, ... in order. A "?" inside
// a quoted text or a quoted name is left as it is.
QString numberedPlaceholders(QStringView sql);

} // namespace tallyport::store
