#pragma once

#include "store/ShipmentRecord.h"
#include "store/ShipmentSchema.h"
#include "store/SqlCipherDriver.h"

#include <QTest>

#include <vector>

// Writes a new shipment log holding the records, then `extra` generated ones, in one
// transaction so that a long log is quick to make.
inline void writeShipmentLog(const QString &path, const QString &password,
                             const std::vector<tallyport::store::ShipmentRecord> &records,
                             int extra = 0)
{
    using namespace Qt::StringLiterals;
    QVERIFY(tallyport::store::createShipmentDatabase(path, password));
    tallyport::store::SqlCipherDriver driver;
    QVERIFY(driver.open(path, password));
    QVERIFY(driver.execute(u"begin"_s, {}));
    const QString insert
        = u"insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
          "values (?, ?, ?, ?, ?)"_s;
    for (const auto &r : records)
        QVERIFY(driver.execute(
            insert, { r.productName, r.buyerName, r.courier, r.trackingNumber, r.dispatchDate }));
    for (int i = 0; i < extra; ++i)
        QVERIFY(driver.execute(
            insert,
            { u"批量%1"_s.arg(i), u"买家"_s, u"韵达快递"_s, u"YD%1"_s.arg(i), u"2012年5月6日"_s }));
    QVERIFY(driver.execute(u"commit"_s, {}));
}
