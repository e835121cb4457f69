#pragma once

#include "store/ShipmentRecord.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

// Shipment logs for tests, written and damaged through SQLCipher directly, so that a test can
// set up what the program itself would never write.
namespace logfixtures {

inline constexpr int PageSize = 1024;

// A connection keyed with the password and nothing else: the library's defaults apply.
inline sqlite3 *openRaw(const QString &path, const QString &password)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, ("PRAGMA key = '" + password.toUtf8() + "'").constData(), nullptr, nullptr, nullptr);
    return db;
}

inline bool exec(sqlite3 *db, const QByteArray &sql)
{
    return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Appends the records to a log in one transaction.
inline bool insertRecords(const QString &path, const QString &password,
                          const std::vector<tallyport::store::ShipmentRecord> &records)
{
    sqlite3 *db = openRaw(path, password);
    sqlite3_stmt *insert = nullptr;
    bool ok = exec(db, "begin")
        && sqlite3_prepare_v2(db, "insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
                                  "values (?, ?, ?, ?, ?)", -1, &insert, nullptr) == SQLITE_OK;
    for (const auto &r : records) {
        if (!ok)
            break;
        int column = 0;
        for (const QString *text : {&r.productName, &r.buyerName, &r.courier, &r.trackingNumber, &r.dispatchDate}) {
            const QByteArray utf8 = text->toUtf8();
            sqlite3_bind_text(insert, ++column, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    ok = exec(db, "commit") && ok;
    sqlite3_close(db);
    return ok;
}

// An integer the log answers to a one-value query, -1 when it cannot.
inline qint64 queryInteger(const QString &path, const QString &password, const QByteArray &sql)
{
    sqlite3 *db = openRaw(path, password);
    sqlite3_stmt *statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// The first page of a table or index, as the log's schema records it.
inline int rootPage(const QString &path, const QString &password, const QString &name)
{
    return int(queryInteger(path, password,
                            "select rootpage from sqlite_master where name = '" + name.toUtf8() + "'"));
}

// Writes junk over the middle of a page (counted from 1).
inline bool damagePage(const QString &path, int page)
{
    QFile file(path);
    return page > 0 && file.open(QIODevice::ReadWrite)
        && file.seek(qint64(page - 1) * PageSize + PageSize / 4)
        && file.write(QByteArray(PageSize / 2, '\x5a')) == PageSize / 2;
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A digest of a file's contents, for comparing large files cheaply.
inline QByteArray contentsHash(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// Every file in a folder, hidden ones too, by name.
inline QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// SQLCipher's defaults as another release of it (or another part of the same program) might
// set them, in place while the object lives. Every connection opened meanwhile that does not
// set its format itself reads and writes files in another format.
class OtherLibraryDefaults
{
public:
    OtherLibraryDefaults() { set("4000", "4096", "OFF"); }
    ~OtherLibraryDefaults() { set("64000", "1024", "ON"); }
    OtherLibraryDefaults(const OtherLibraryDefaults &) = delete;
    OtherLibraryDefaults &operator=(const OtherLibraryDefaults &) = delete;

private:
    static void set(const char *kdfIter, const char *pageSize, const char *hmac)
    {
        sqlite3 *db = nullptr;
        sqlite3_open(":memory:", &db);
        exec(db, "PRAGMA cipher_default_kdf_iter = " + QByteArray(kdfIter));
        exec(db, "PRAGMA cipher_default_page_size = " + QByteArray(pageSize));
        exec(db, "PRAGMA cipher_default_use_hmac = " + QByteArray(hmac));
        sqlite3_close(db);
    }
};

// A complete shipment log with a record in it, written with another library's defaults and
// the right password: a file the program must refuse without changing it.
inline bool writeLogInOtherFormat(const QString &path, const QString &password)
{
    const OtherLibraryDefaults other;
    sqlite3 *db = openRaw(path, password);
    const bool ok = exec(db, "create table 发货数据库 (编号 integer primary key autoincrement, 商品名称 text, "
                             "买家姓名 text, 快递公司 text, 快递编号 text collate nocase, 发货时间 text);"
                             "insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
                             "values ('茶杯', '买家甲', '顺丰快递', 'SF100', '2010年3月9日')");
    sqlite3_close(db);
    return ok;
}

} // namespace logfixtures
