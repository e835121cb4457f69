#include "store/PostgreSqlDriver.h"

#include "store/ResultColumns.h"

#include <libpq-fe.h>

#include <QByteArray>

#include <poll.h>

#include <charconv>
#include <chrono>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace tallyport::store {

namespace {

// Type ids of the server's catalogue, fixed since its first release.
constexpr Oid Int8Type = 20;
constexpr Oid TextType = 25;

using Result = std::unique_ptr<PGresult, void (*)(PGresult *)>;

// Nothing is logged: the server's notices would otherwise go to the standard error.
void ignoreNotice(void *, const char *) { }

qint64 toInteger(const char *text, int length)
{
    qint64 value = 0;
    std::from_chars(text, text + length, value);
    return value;
}

// Under the "C" collation the server's lower() folds the case of A-Z only, as SQLite does; the
// database's own collation may fold every letter that has a case (Ä and ä, Ａ and ａ). LIKE
// takes the backslash as its escape character unless told otherwise; SQLite's LIKE has none.
// The shared log's tracking numbers carry a unique index, which refuses a second row with
// exactly the same text inside the inserting transaction, however close together two stations
// insert it.
class PostgreSqlDialect final : public SqlDialect
{
public:
    QString column(QStringView name) const override
    {
        return u'"' + name.toString().replace(u'"', u"\"\""_s) + u'"';
    }
    QString equalsIgnoringAsciiCase(QStringView column) const override
    {
        return u"lower(%1 collate \"C\") = lower(? collate \"C\")"_s.arg(this->column(column));
    }
    // ILIKE would fold the pattern again for every row; lowered once, it is a constant.
    QString likeIgnoringAsciiCase(QStringView column, bool patternHasAsciiLetters) const override
    {
        if (!patternHasAsciiLetters)
            return u"%1 like ? escape ''"_s.arg(this->column(column));
        return u"lower(%1 collate \"C\") like lower(? collate \"C\") escape ''"_s.arg(
            this->column(column));
    }
    QString skipWhenAlreadyStored(QStringView column) const override
    {
        return u" on conflict (%1) do nothing"_s.arg(this->column(column));
    }
};

// The rows of a whole query result, held in memory.
class ResultCursor final : public RecordCursor
{
public:
    explicit ResultCursor(Result result)
        : m_result(std::move(result))
        , m_columns(columnNames(m_result.get()))
        , m_rows(PQntuples(m_result.get()))
    {
    }

    void moveFirst() override { m_row = 0; }
    bool atEnd() const override { return m_row >= m_rows; }
    void moveNext() override
    {
        if (m_row < m_rows)
            ++m_row;
    }
    bool hasFailed() const override { return false; }
    QString text(QStringView column) const override
    {
        const int index = indexOf(column);
        if (index < 0)
            return {};
        return QString::fromUtf8(PQgetvalue(m_result.get(), m_row, index),
                                 PQgetlength(m_result.get(), m_row, index));
    }
    qint64 integer(QStringView column) const override
    {
        const int index = indexOf(column);
        if (index < 0)
            return 0;
        return toInteger(PQgetvalue(m_result.get(), m_row, index),
                         PQgetlength(m_result.get(), m_row, index));
    }
    void close() override
    {
        m_result.reset();
        m_rows = 0;
    }

private:
    int indexOf(QStringView column) const
    {
        const int index = atEnd() ? -1 : m_columns.indexOf(column);
        return index < 0 || PQgetisnull(m_result.get(), m_row, index) ? -1 : index;
    }
    static ResultColumns columnNames(const PGresult *result)
    {
        std::vector<QString> names;
        for (int i = 0; i < PQnfields(result); ++i)
            names.push_back(QString::fromUtf8(PQfname(result, i)));
        return ResultColumns(std::move(names));
    }

    Result m_result;
    ResultColumns m_columns;
    int m_rows;
    int m_row = 0;
};

// The values of one statement as libpq takes them: texts, with their types.
class BoundValues
{
public:
    explicit BoundValues(const QVariantList &values)
    {
        for (const QVariant &value : values) {
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
                m_texts.push_back(QByteArray::number(value.toLongLong()));
                m_types.push_back(Int8Type);
                break;
            default:
                m_texts.push_back(value.toString().toUtf8());
                m_types.push_back(TextType);
            }
        }
        for (const QByteArray &text : m_texts)
            m_pointers.push_back(text.constData());
    }
    int count() const { return int(m_texts.size()); }
    const Oid *types() const { return m_types.data(); }
    const char *const *texts() const { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<Oid> m_types;
    std::vector<const char *> m_pointers;
};

} // namespace

qint64 PostgreSqlDriver::steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PostgreSqlDriver::PostgreSqlDriver(Clock clock)
    : m_clock(std::move(clock))
{
}

PostgreSqlDriver::~PostgreSqlDriver()
{
    close();
}

bool PostgreSqlDriver::open(const QString &location, const QString &password)
{
    close();
    const QByteArray connection = location.toUtf8();
    const QByteArray secret = password.toUtf8();
    // Settings before "dbname" are defaults that the connection string may change; those after
    // it hold whatever the string says. Without the timeouts a host that has gone from the
    // network would hold the program for minutes at a connection attempt or a statement.
    // libpq's own default would fall back to an unencrypted connection without a word, and with
    // it the buyers' names and, under some server settings, the password: a shop that wants that
    // says sslmode=disable (a socket on the same machine is never encrypted and needs nothing).
    const std::pair<const char *, const char *> settings[] = {
        {"sslmode", "require"},
        {"connect_timeout", "5"},
        {"keepalives_idle", "10"},
        {"keepalives_interval", "3"},
        {"keepalives_count", "3"},
        {"tcp_user_timeout", "15000"},
        {"fallback_application_name", "tallyport"},
        {"dbname", connection.constData()},
        {"password", secret.isEmpty() ? nullptr : secret.constData()},
        {"client_encoding", "UTF8"},
    };
    std::vector<const char *> keywords;
    std::vector<const char *> values;
    for (const auto &[keyword, value] : settings) {
        keywords.push_back(keyword);
        values.push_back(value);
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *opened = PQconnectdbParams(keywords.data(), values.data(), 1);
    m_errorMessage = QString::fromUtf8(PQerrorMessage(opened)).trimmed();
    if (PQstatus(opened) != CONNECTION_OK) {
        PQfinish(opened);
        return false;
    }
    PQsetNoticeProcessor(opened, ignoreNotice, nullptr);
    m_connection = opened;
    m_lastStatementEnd = m_clock();
    m_lastStatementFailed = false;
    m_inTransaction = false;
    m_attemptFailed = false;
    m_mayHaveRun = false;
    return true;
}

void PostgreSqlDriver::close()
{
    if (m_connection) {
        PQfinish(m_connection);
        m_connection = nullptr;
    }
}

// Between statements the server has nothing to say; what it sends unasked is mostly its
// farewell before it closes the connection (a shutdown, an administrator ending the session).
// Looking costs no round trip.
bool PostgreSqlDriver::looksGone() const
{
    if (PQstatus(m_connection) != CONNECTION_OK)
        return true;
    pollfd socket{PQsocket(m_connection), POLLIN, 0};
    return poll(&socket, 1, 0) != 0;
}

bool PostgreSqlDriver::readyForStatement()
{
    if (!m_connection)
        return false;
    const qint64 now = m_clock();
    if (m_attemptFailed && now - m_lastStatementEnd < BurstMilliseconds)
        return false;
    if (!m_lastStatementFailed && now - m_lastStatementEnd < IdleCheckMilliseconds && !looksGone())
        return true;
    // An empty statement is the cheapest round trip there is; it makes libpq notice a
    // connection that has gone.
    if (PQstatus(m_connection) == CONNECTION_OK)
        Result(PQexec(m_connection, ""), &PQclear);
    if (PQstatus(m_connection) == CONNECTION_OK)
        return true;
    if (std::exchange(m_inTransaction, false)) {
        m_errorMessage = u"the connection was lost inside a transaction"_s;
        return false;
    }
    return connectAgain();
}

bool PostgreSqlDriver::connectAgain()
{
    PQreset(m_connection);
    m_attemptFailed = PQstatus(m_connection) != CONNECTION_OK;
    m_inTransaction = false;
    if (m_attemptFailed)
        m_errorMessage = QString::fromUtf8(PQerrorMessage(m_connection)).trimmed();
    return !m_attemptFailed;
}

PostgreSqlDriver::Result PostgreSqlDriver::send(const QString &sql, const QVariantList &values)
{
    const BoundValues bound(values);
    return Result(PQexecParams(m_connection, numberedPlaceholders(sql).toUtf8().constData(),
                               bound.count(), bound.types(), bound.texts(), nullptr, nullptr, 0),
                  &PQclear);
}

PostgreSqlDriver::Result PostgreSqlDriver::run(const QString &sql, const QVariantList &values,
                                               Retry retry)
{
    m_mayHaveRun = false;
    Result result(nullptr, &PQclear); // reads as a fatal error
    if (readyForStatement()) {
        const bool inTransaction = m_inTransaction;
        result = send(sql, values);
        bool lost = PQstatus(m_connection) != CONNECTION_OK;
        // A read changes nothing, so reading again is safe; outside a transaction the new
        // connection sees what the old one would have.
        if (lost && retry == Retry::ReadAgain && !inTransaction && connectAgain()) {
            result = send(sql, values);
            lost = PQstatus(m_connection) != CONNECTION_OK;
        }
        m_mayHaveRun = lost;
        m_inTransaction = !lost && PQtransactionStatus(m_connection) != PQTRANS_IDLE;
        m_errorMessage = result ? QString::fromUtf8(PQresultErrorMessage(result.get())).trimmed()
                                : QString::fromUtf8(PQerrorMessage(m_connection)).trimmed();
    }
    const ExecStatusType status = PQresultStatus(result.get());
    m_lastStatementFailed = status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
    m_lastStatementEnd = m_clock();
    return result;
}

std::optional<qint64> PostgreSqlDriver::execute(const QString &sql, const QVariantList &values)
{
    const Result result = run(sql, values, Retry::Never);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status == PGRES_TUPLES_OK) // a query run for its effect, such as setval(): nothing changed
        return 0;
    if (status != PGRES_COMMAND_OK)
        return std::nullopt;
    const char *changed = PQcmdTuples(result.get()); // empty for statements that change no rows
    return toInteger(changed, int(qstrlen(changed)));
}

std::unique_ptr<RecordCursor> PostgreSqlDriver::query(const QString &sql,
                                                      const QVariantList &values)
{
    Result result = run(sql, values, Retry::ReadAgain);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return failedCursor();
    return std::make_unique<ResultCursor>(std::move(result));
}

const SqlDialect &PostgreSqlDriver::dialect() const
{
    static const PostgreSqlDialect postgreSql;
    return postgreSql;
}

QString numberedPlaceholders(QStringView sql)
{
    QString numbered;
    numbered.reserve(sql.size() + 16);
    QChar openQuote; // the quote that opened the text or name we are in, if any
    int next = 1;
    for (const QChar c : sql) {
        if (!openQuote.isNull()) {
            // A doubled quote inside closes and opens again: nothing is lost.
            if (c == openQuote)
                openQuote = QChar();
            numbered += c;
        } else if (c == u'\'' || c == u'"') {
            openQuote = c;
            numbered += c;
        } else if (c == u'?') {
            numbered += u'$' + QString::number(next++);
        } else {
            numbered += c;
        }
    }
    return numbered;
}

} // namespace tallyport::store
