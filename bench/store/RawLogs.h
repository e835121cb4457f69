#pragma once

// The benchmark's references: the same log read through the database's own C library alone,
// with what the program's statements ask of it and nothing the program adds. Each reads every
// column of every row as what it holds.

#include <libpq-fe.h>
#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string>

class RawReference
{
public:
    virtual ~RawReference() = default;
    // Runs the statement, with one text bound to its value mark if given, and reads every field
    // of its rows; returns the rows.
    virtual qint64 readAll(const std::string &sql, const QByteArray &bound = {}) = 0;
    // The search of one field for records containing the text, with all their columns.
    virtual qint64 search(const char *column, const QString &keyword) = 0;
    // What an entry does: the look-up of the number, the insert, and the first screen again.
    virtual void enter(const QString &trackingNumber) = 0;

    // What the first screen of the list takes: the first records in id order.
    qint64 readFirstScreen() { return readAll("select * from 发货数据库 order by 编号 limit 256"); }
    // The records with ids first..last, with all their columns.
    qint64 readRange(qint64 first, qint64 last)
    {
        return readAll("select * from 发货数据库 where 编号 between " + std::to_string(first)
                       + " and " + std::to_string(last));
    }

protected:
    qint64 m_touched = 0; // keeps the reads from being left out
};

// The encrypted file through SQLCipher's C API, keyed and cached as the program keys and
// caches it.
class RawFileLog final : public RawReference
{
public:
    RawFileLog(const QString &path, const QString &password)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray key = password.toUtf8();
        sqlite3_key(m_db, key.constData(), int(key.size()));
        sqlite3_exec(m_db, "PRAGMA cache_size = -262144", nullptr, nullptr, nullptr);
    }
    ~RawFileLog() override { sqlite3_close(m_db); }
    RawFileLog(const RawFileLog &) = delete;
    RawFileLog &operator=(const RawFileLog &) = delete;

    qint64 search(const char *column, const QString &keyword) override
    {
        return readAll(std::string("select * from 发货数据库 where [") + column
                           + "] like ? order by 编号",
                       (u'%' + keyword + u'%').toUtf8());
    }
    void enter(const QString &trackingNumber) override
    {
        const QByteArray utf8 = trackingNumber.toUtf8();
        readAll("select * from 发货数据库 where [快递编号] = ? collate nocase", utf8);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(
            m_db,
            "insert into 发货数据库 ([商品名称], [买家姓名], [快递公司], [快递编号], [发货时间]) "
            "values ('茶杯', '买家甲', 'Ems快递', ?, '2026年3月1日')",
            -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        sqlite3_step(statement);
        sqlite3_finalize(statement);
        readFirstScreen();
    }

    qint64 readAll(const std::string &sql, const QByteArray &bound = {}) override
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
        if (!bound.isNull())
            sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
        qint64 rows = 0;
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_INTEGER)
                    m_touched += sqlite3_column_int64(statement, c);
                else
                    m_touched += (sqlite3_column_text(statement, c) != nullptr)
                                 + sqlite3_column_bytes(statement, c);
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3 *m_db = nullptr;
};

// The shared log through libpq, logged in as a station is, over the same connection settings.
class RawServerLog final : public RawReference
{
public:
    RawServerLog(const QString &connection, const QString &password)
    {
        const QByteArray info = connection.toUtf8();
        const QByteArray secret = password.toUtf8();
        const char *const keywords[] = {"dbname", "password", "client_encoding", nullptr};
        const char *const values[] = {info.constData(), secret.constData(), "UTF8", nullptr};
        m_connection = PQconnectdbParams(keywords, values, 1);
    }
    ~RawServerLog() override { PQfinish(m_connection); }
    RawServerLog(const RawServerLog &) = delete;
    RawServerLog &operator=(const RawServerLog &) = delete;

    bool connected() const { return PQstatus(m_connection) == CONNECTION_OK; }

    qint64 search(const char *column, const QString &keyword) override
    {
        // As the program, letter case is folded only for a keyword with letters A-Z in it.
        const bool letters = std::any_of(keyword.begin(), keyword.end(),
                                         [](QChar c) { return c.isLetter() && c.unicode() < 128; });
        const std::string field = std::string("\"") + column + "\"";
        const std::string condition
            = letters ? "lower(" + field + " collate \"C\") like lower($1 collate \"C\")"
                      : field + " like $1";
        return readAll("select * from 发货数据库 where " + condition + " escape '' order by 编号",
                       (u'%' + keyword + u'%').toUtf8());
    }
    void enter(const QString &trackingNumber) override
    {
        const QByteArray utf8 = trackingNumber.toUtf8();
        readAll("select * from 发货数据库 "
                "where lower(\"快递编号\" collate \"C\") = lower($1 collate \"C\")",
                utf8);
        readAll("insert into 发货数据库 "
                "(\"商品名称\", \"买家姓名\", \"快递公司\", \"快递编号\", \"发货时间\") "
                "values ('茶杯', '买家甲', 'Ems快递', $1, '2026年3月1日') "
                "on conflict (\"快递编号\") do nothing",
                utf8);
        readFirstScreen();
    }

    qint64 readAll(const std::string &sql, const QByteArray &bound = {}) override
    {
        const char *value = bound.constData();
        PGresult *result = PQexecParams(m_connection, sql.c_str(), bound.isNull() ? 0 : 1, nullptr,
                                        &value, nullptr, nullptr, 0);
        const int rows = PQntuples(result);
        const int columns = PQnfields(result);
        for (int row = 0; row < rows; ++row) {
            for (int c = 0; c < columns; ++c) {
                if (PQftype(result, c) == 20) // int8: read as a number
                    m_touched += std::strtoll(PQgetvalue(result, row, c), nullptr, 10);
                else
                    m_touched += PQgetlength(result, row, c);
            }
        }
        PQclear(result);
        return rows;
    }

private:
    PGconn *m_connection;
};
