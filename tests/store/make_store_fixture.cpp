// Writes the log that tst_shipmentstore keeps as fixtures/server-v1.mdb, with the program's
// own code, so that the test can tell whether a build of the program still reads the logs
// its users have:
//   make_store_fixture <new file>
// Password 3141590; four records stored and the second deleted, so ids 1, 3 and 4 remain.
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;
using tallyport::store::ShipmentRecord;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_store_fixture <new file>\n");
        return 2;
    }
    const QString password = u"3141590"_s;
    tallyport::store::ShipmentStore store;
    bool ok = tallyport::store::createShipmentDatabase(args.at(1), password)
        && store.openDatabase(args.at(1), password);
    const ShipmentRecord records[] = {
        {0, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF100"_s, u"2010年3月9日"_s},
        {0, u"已删除"_s, u"买家乙"_s, u"圆通快递"_s, u"YT200"_s, u"2010年3月10日"_s},
        {0, u"O'Brien's mug"_s, u"买家丙"_s, u"E邮宝快"_s, u"EMS 300"_s, u"2011年1月5日"_s},
        {0, u"茶壶 大号"_s, u"买家丁"_s, u"自送"_s, u"sf100"_s, u"2012年12月25日"_s},
    };
    for (const ShipmentRecord &record : records)
        ok = ok && store.insertShipment(record) == tallyport::store::ShipmentStore::InsertResult::Stored;
    ok = ok && store.deleteShipment(2);
    store.closeDatabase();
    if (!ok) {
        std::fprintf(stderr, "make_store_fixture: cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
