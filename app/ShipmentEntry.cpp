/*
 * Checks a typed entry before it is stored: finds its first empty field, in form order, with that
 * field's message, and tells whether its tracking number is already in the log.
 */
#include "app/ShipmentEntry.h"

#include "store/ShipmentStore.h"

using namespace Qt::StringLiterals;

namespace tallyport::app {

std::optional<MissingField> firstMissingField(const store::ShipmentRecord &typed)
{
    const QString *fields[] = {&typed.productName, &typed.buyerName, &typed.courier,
                               &typed.trackingNumber, &typed.dispatchDate};
    static const QString messages[] = {u"商品名称不能为空"_s, u"买家姓名不能为空"_s,
                                       u"快递公司不能为空"_s, u"快递编号不能为空"_s,
                                       u"发货时间不能为空"_s};
    // The fields and messages share an index, so with product name and buyer name both empty,
    // index 0 and the product-name message come back.
    for (int i = 0; i < 5; ++i) {
        if (fields[i]->isEmpty())
            return MissingField{i, messages[i]};
    }
    return std::nullopt;
}

TrackingNumberLookup lookUpTrackingNumber(store::ShipmentStore &store, const QString &trackingNumber)
{
    const auto cursor = store.findByTrackingNumber(trackingNumber);
    bool found = false;
    for (cursor->moveFirst(); !cursor->atEnd() && !found; cursor->moveNext())
        found = cursor->text(store::ShipmentColumn::TrackingNumber) == trackingNumber;
    const bool failed = cursor->hasFailed();
    cursor->close();
    // A match found before the cursor failed still counts as stored.
    if (found)
        return TrackingNumberLookup::Stored;
    return failed ? TrackingNumberLookup::Failed : TrackingNumberLookup::NotStored;
}

} // namespace tallyport::app
