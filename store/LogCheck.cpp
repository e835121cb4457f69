#include "store/LogCheck.h"

#include "store/SqlCipherFormat.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tallyport::store {

namespace {

using Verdict = LogCheckResult::Verdict;

QString lastError(sqlite3 *db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// Runs a statement and collects the first column of its rows as texts; false on an error.
bool collectRows(sqlite3 *db, const char *sql, QStringList *rows, int *error)
{
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
            rows->append(QString::fromUtf8(text ? text : ""));
        }
    }
    sqlite3_finalize(statement);
    *error = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return *error == SQLITE_OK;
}

LogCheckResult check(sqlite3 *db, CheckDepth depth, const WorkControl *control)
{
    // SQLite's integrity check is one step of its machine, which cannot be held or stopped
    // once it runs: held work waits before it, and before each other statement.
    const auto stopped = [control] { return control && control->waitWhileHeld(); };
    LogCheckResult result;
    QStringList rows;
    int error = SQLITE_OK;
    // SQLCipher accepts any key and any file at open; the first read tells.
    if (!collectRows(db, "select count(*) from sqlite_master", &rows, &error)) {
        result.verdict = error == SQLITE_INTERRUPT ? Verdict::Cancelled : Verdict::Unreadable;
        result.problems << lastError(db);
        return result;
    }
    rows.clear();
    if (stopped())
        return {Verdict::Cancelled, -1, {}};
    const char *integrity = depth == CheckDepth::Full ? "PRAGMA integrity_check" : "PRAGMA quick_check";
    const bool ran = collectRows(db, integrity, &rows, &error);
    if (error == SQLITE_INTERRUPT)
        return {Verdict::Cancelled, -1, {}};
    if (!ran || rows != QStringList{u"ok"_s}) {
        result.verdict = Verdict::Damaged;
        if (rows != QStringList{u"ok"_s})
            result.problems << rows;
        if (!ran)
            result.problems << lastError(db);
        return result;
    }
    rows.clear();
    if (stopped())
        return {Verdict::Cancelled, -1, {}};
    if (!collectRows(db, "select count(*) from 发货数据库", &rows, &error)) {
        if (error == SQLITE_INTERRUPT)
            return {Verdict::Cancelled, -1, {}};
        // A sound database without the table is no shipment log.
        result.verdict = Verdict::Unreadable;
        result.problems << lastError(db);
        return result;
    }
    return {Verdict::Sound, rows.value(0).toLongLong(), {}};
}

} // namespace

LogCheckResult checkShipmentLog(const QString &path, const QString &password, CheckDepth depth,
                                const WorkControl *control)
{
    if (!QFileInfo(path).isFile())
        return {Verdict::Unreadable, -1, {u"no such file"_s}};
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        LogCheckResult failed{Verdict::Unreadable, -1, {lastError(db)}};
        sqlite3_close_v2(db);
        return failed;
    }
    LogCheckResult result;
    if (!keyShipmentLog(db, password)) {
        result.problems << lastError(db);
    } else {
        sqlite3_busy_timeout(db, 3000);
        // A full check looks every row up in each index: with the pages of a large log in the
        // cache it reads each of them once instead of again for every row.
        if (depth == CheckDepth::Full)
            sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
        if (control)
            sqlite3_progress_handler(db, 1000, followWorkControl, const_cast<WorkControl *>(control));
        result = check(db, depth, control);
    }
    sqlite3_close_v2(db);
    return result;
}

} // namespace tallyport::store
