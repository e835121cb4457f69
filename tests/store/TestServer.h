#pragma once

#include "store/ShipmentRecord.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <vector>

// The throwaway PostgreSQL server of a test run, as scripts/with-postgresql.sh hands it over,
// and the shared shipment log the tests keep on it: the database "tallyport", made with the
// repository's script, and a station login in the script's role.
namespace testserver {

inline const QString LogDatabase = QStringLiteral("tallyport");
inline const QString StationUser = QStringLiteral("station");
inline const QString StationPassword = QStringLiteral("station-pw");

// False when the test runs on its own, without a server.
inline bool available()
{
    return qEnvironmentVariableIsSet("TALLYPORT_TEST_SERVER");
}

// A libpq connection string for `user` on a database of the test server. The throwaway server
// of scripts/with-postgresql.sh has no certificate, so the connection is asked to be a plain
// one; that of scripts/with-tls-postgresql.sh says how to verify its certificate.
inline QString connectionString(const QString &user, const QString &database = LogDatabase)
{
    return qEnvironmentVariable("TALLYPORT_TEST_SERVER") + u' '
           + qEnvironmentVariable("TALLYPORT_TEST_SERVER_SSL", QStringLiteral("sslmode=disable"))
           + QStringLiteral(" user=") + user + QStringLiteral(" dbname=") + database;
}

inline QString stationConnection()
{
    return connectionString(StationUser);
}

// The server's superuser, straight through libpq: what a test sets up or looks at behind the
// program's back.
class Admin
{
public:
    explicit Admin(const QString &database = LogDatabase)
    {
        const QByteArray connection
            = connectionString(qEnvironmentVariable("TALLYPORT_TEST_SERVER_USER"), database)
                  .toUtf8();
        const QByteArray password = qgetenv("TALLYPORT_TEST_SERVER_PASSWORD");
        const char *const keywords[] = {"dbname", "password", "client_encoding", nullptr};
        const char *const values[]
            = {connection.constData(), password.constData(), "UTF8", nullptr};
        m_connection = PQconnectdbParams(keywords, values, 1);
        PQsetNoticeProcessor(m_connection, ignoreNotice, nullptr);
    }
    ~Admin() { PQfinish(m_connection); }
    Admin(const Admin &) = delete;
    Admin &operator=(const Admin &) = delete;

    bool connected() const { return PQstatus(m_connection) == CONNECTION_OK; }

    // Runs one statement with its values bound as texts ($1, $2, ...), or several without values.
    bool run(const QByteArray &sql, const QList<QByteArray> &values = {})
    {
        return ok(exec(sql, values).get());
    }
    // The first field of the first row, as a whole number; -1 when there is none.
    qint64 integer(const QByteArray &sql, const QList<QByteArray> &values = {})
    {
        const auto result = exec(sql, values);
        return ok(result.get()) && PQntuples(result.get()) > 0 && !PQgetisnull(result.get(), 0, 0)
                   ? QByteArray(PQgetvalue(result.get(), 0, 0)).toLongLong()
                   : -1;
    }
    // Every stored record, ascending by id.
    std::vector<tallyport::store::ShipmentRecord> records()
    {
        const auto result = exec("select 编号, 商品名称, 买家姓名, 快递公司, 快递编号, 发货时间 "
                                 "from 发货数据库 order by 编号",
                                 {});
        std::vector<tallyport::store::ShipmentRecord> rows;
        for (int row = 0; ok(result.get()) && row < PQntuples(result.get()); ++row) {
            const auto field = [&](int column) {
                return QString::fromUtf8(PQgetvalue(result.get(), row, column));
            };
            rows.push_back(
                {field(0).toLongLong(), field(1), field(2), field(3), field(4), field(5)});
        }
        return rows;
    }
    // Stores the records in one transaction, with the ids they carry when keepIds is set.
    bool insert(const std::vector<tallyport::store::ShipmentRecord> &records, bool keepIds = false)
    {
        bool stored = run("begin");
        for (const auto &r : records) {
            const QList<QByteArray> texts{r.productName.toUtf8(), r.buyerName.toUtf8(),
                                          r.courier.toUtf8(), r.trackingNumber.toUtf8(),
                                          r.dispatchDate.toUtf8()};
            stored = stored
                     && (keepIds ? run("insert into 发货数据库 (编号, 商品名称, 买家姓名, "
                                       "快递公司, 快递编号, 发货时间) "
                                       "overriding system value values ($1, $2, $3, $4, $5, $6)",
                                       QList<QByteArray>{QByteArray::number(r.id)} + texts)
                                 : run("insert into 发货数据库 (商品名称, 买家姓名, 快递公司, "
                                       "快递编号, 发货时间) "
                                       "values ($1, $2, $3, $4, $5)",
                                       texts));
        }
        return run(stored ? "commit" : "rollback") && stored;
    }
    PGconn *connection() const { return m_connection; }

private:
    using Result = std::unique_ptr<PGresult, void (*)(PGresult *)>;

    static void ignoreNotice(void *, const char *) { }

    Result exec(const QByteArray &sql, const QList<QByteArray> &values)
    {
        if (values.isEmpty())
            return Result(PQexec(m_connection, sql.constData()), &PQclear);
        std::vector<const char *> texts;
        for (const QByteArray &value : values)
            texts.push_back(value.constData());
        return Result(PQexecParams(m_connection, sql.constData(), int(texts.size()), nullptr,
                                   texts.data(), nullptr, nullptr, 0),
                      &PQclear);
    }
    static bool ok(const PGresult *result)
    {
        const ExecStatusType status = PQresultStatus(result);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }

    PGconn *m_connection;
};

// Makes the shared log anew, as the README has a shop make it: a UTF8 database, the
// repository's script run in it by its owner, and a station login in the script's role.
inline bool createSharedLog()
{
    QFile script(QStringLiteral(TALLYPORT_SOURCE_DIR "/store/shared-log.sql"));
    Admin server(QStringLiteral("postgres"));
    const bool made = script.open(QIODevice::ReadOnly) && server.connected()
                      && server.run("drop database if exists tallyport")
                      && server.run("drop role if exists station")
                      && server.run("drop role if exists tallyport_station")
                      && server.run("create database tallyport encoding 'UTF8' template template0")
                      && Admin().run(script.readAll());
    return made
           && server.run(
               "create role station login password 'station-pw' in role tallyport_station");
}

// Empties the shared log; ids start from 1 again.
inline bool emptySharedLog()
{
    return Admin().run("truncate 发货数据库 restart identity");
}

// Waits (up to ten seconds) until the station's server process waits for `waitEvent` (as
// pg_stat_activity names it: "PgSleep" in pg_sleep(), "SyncRep" in a commit waiting for a
// standby), then ends that process as an administrator does and waits until it has gone. False
// when no station waited so.
inline bool terminateStationWhenWaiting(const QByteArray &waitEvent)
{
    Admin server;
    for (int tries = 0; tries < 1000; ++tries) {
        const qint64 pid = server.integer("select pid from pg_stat_activity "
                                          "where usename = 'station' and wait_event = $1",
                                          {waitEvent});
        if (pid > 0)
            return server.run("select pg_terminate_backend($1, 5000)", {QByteArray::number(pid)});
        QThread::msleep(10);
    }
    return false;
}

// The port of the test server.
inline quint16 port()
{
    for (const QString &setting : qEnvironmentVariable("TALLYPORT_TEST_SERVER").split(u' ')) {
        if (setting.startsWith(QStringLiteral("port=")))
            return quint16(setting.mid(5).toUInt());
    }
    return 5432;
}

// Stops or starts the whole server, as an administrator would.
inline bool controlServer(const QString &action)
{
    return QProcess::execute(QStringLiteral("pg_ctlcluster"),
                             {qEnvironmentVariable("PGVERSION"), QStringLiteral("regress"), action})
           == 0;
}

} // namespace testserver
