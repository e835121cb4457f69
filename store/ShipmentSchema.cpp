#include "store/ShipmentSchema.h"

#include "store/SqlCipherFormat.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>

namespace tallyport::store {

namespace {

// 编号 never reuses an id of a deleted record (AUTOINCREMENT). Tracking numbers compare
// without regard to letter case, as the log's lookups always have; the program itself decides
// duplicates by exact comparison. The index keeps the duplicate check fast on a large log.
constexpr const char *Schema = R"(
begin;
create table 发货数据库 (
    编号 integer primary key autoincrement,
    商品名称 text,
    买家姓名 text,
    快递公司 text,
    快递编号 text collate nocase,
    发货时间 text
);
create index 发货数据库_快递编号 on 发货数据库 (快递编号);
commit;
)";

} // namespace

bool createShipmentDatabase(const QString &path, const QString &password)
{
    if (QFileInfo::exists(path))
        return false;
    sqlite3 *db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    bool created = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) == SQLITE_OK;
    created = created && keyShipmentLog(db, password)
        && sqlite3_exec(db, Schema, nullptr, nullptr, nullptr) == SQLITE_OK;
    created = sqlite3_close(db) == SQLITE_OK && created;
    if (!created)
        QFile::remove(path);
    return created;
}

} // namespace tallyport::store
