#pragma once

#include "store/ShipmentSchema.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <string>

// A log as a seller's years of parcels leave it: tracking numbers of four couriers in no
// particular order (each stored once, up to a million records), dates over six years. Written
// in one transaction so that a million records take seconds, not hours.
inline bool writeBenchLog(const QString &path, const QString &password, int records)
{
    if (!tallyport::store::createShipmentDatabase(path, password))
        return false;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = password.toUtf8();
    sqlite3_key(db, key.constData(), int(key.size()));
    sqlite3_stmt *insert = nullptr;
    bool ok = sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
                                  "values (?, ?, ?, ?, ?)", -1, &insert, nullptr) == SQLITE_OK;
    static const char *const products[] = {"茶杯", "茶壶", "保温杯", "手机壳", "数据线", "收纳盒", "笔记本", "雨伞"};
    static const char *const couriers[] = {"顺丰快递", "圆通快递", "中通速递", "韵达快递"};
    static const char *const prefixes[] = {"SF", "YT", "ZT", "YD"};
    QRandomGenerator random(2026);
    for (int i = 0; ok && i < records; ++i) {
        const int courier = int(random.bounded(4));
        const std::string texts[] = {
            products[random.bounded(8)] + std::to_string(random.bounded(50)),
            "买家" + std::to_string(random.bounded(20000)), couriers[courier],
            // Unique, as the shared log insists: the record's number is in the last six digits.
            prefixes[courier] + std::to_string(100000000000LL + qint64(random.bounded(90000)) * 1000000 + i),
            std::to_string(2010 + random.bounded(6)) + "年" + std::to_string(1 + random.bounded(12)) + "月"
                + std::to_string(1 + random.bounded(28)) + "日"};
        for (int c = 0; c < 5; ++c)
            sqlite3_bind_text(insert, c + 1, texts[c].c_str(), int(texts[c].size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    ok = sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_close(db);
    return ok;
}
