/*
 * Formats records as text: the prefilled dispatch date without zero padding, and one clipboard
 * line of the five labelled fields, leaving out the id.
 */
#include "app/ShipmentTexts.h"

using namespace Qt::StringLiterals;

namespace tallyport::app {

QString dispatchDateText(QDate date)
{
    return u"%1年%2月%3日"_s.arg(date.year()).arg(date.month()).arg(date.day());
}

QString copyLine(const store::ShipmentRecord &record)
{
    return u"商品名称："_s + record.productName + u"  买家姓名："_s + record.buyerName
        + u"  快递公司："_s + record.courier + u"  快递编号："_s + record.trackingNumber
        + u"  发货时间："_s + record.dispatchDate;
}

} // namespace tallyport::app
