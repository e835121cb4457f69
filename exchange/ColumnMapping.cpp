/*
 * Turns a file's heading row into a ColumnMapping by comparing normalised headings with each
 * field's accepted headings. Fields are served in the order of store::AllShipmentFields, and a
 * claimed column is skipped for later fields, so an earlier field wins a heading that two fields
 * accept. A date without a column falls back to today.
 */
#include "exchange/ColumnMapping.h"

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

QString normalised(const QString &heading)
{
    QString text;
    for (const QChar c : heading) {
        // Whitespace and both ASCII and full-width colons are dropped and the rest lower-cased, so
        // " Name: " and "name" compare equal.
        if (!c.isSpace() && c != u':' && c != u'：')
            text += c.toLower();
    }
    return text;
}

} // namespace

QStringList headingsOf(store::ShipmentField field)
{
    using store::ShipmentField;
    switch (field) {
    case ShipmentField::ProductName:
        return {u"商品名称"_s, u"商品"_s,     u"商品名"_s,   u"品名"_s,     u"宝贝名称"_s,
                u"宝贝标题"_s, u"商品标题"_s, u"货品名称"_s, u"产品名称"_s, u"产品"_s,
                u"名称"_s};
    case ShipmentField::BuyerName:
        return {u"买家姓名"_s, u"买家"_s,       u"收件人"_s, u"收件人姓名"_s, u"收货人"_s,
                u"收货人姓名"_s, u"买家会员名"_s, u"客户"_s,   u"客户姓名"_s,   u"姓名"_s};
    case ShipmentField::Courier:
        return {u"快递公司"_s, u"物流公司"_s, u"快递"_s,     u"快递名称"_s,
                u"承运商"_s,   u"承运公司"_s, u"物流"_s};
    case ShipmentField::TrackingNumber:
        return {u"快递编号"_s, u"运单号"_s,   u"运单编号"_s, u"快递单号"_s, u"物流单号"_s,
                u"物流编号"_s, u"快递号"_s,   u"运单号码"_s, u"单号"_s};
    case ShipmentField::DispatchDate:
        // DispatchDate falls through to the return below, which also serves any value the switch
        // does not list.
        break;
    }
    return {u"发货时间"_s, u"发货日期"_s, u"发出时间"_s, u"寄件时间"_s, u"寄件日期"_s,
            u"日期"_s,     u"时间"_s};
}

ColumnMapping mapColumnsByHeading(const QStringList &headings)
{
    QStringList normalisedHeadings;
    for (const QString &heading : headings)
        normalisedHeadings << normalised(heading);
    ColumnMapping mapping;
    // One flag per heading column, set when a field claims it.
    std::vector<bool> taken(size_t(headings.size()), false);
    for (store::ShipmentField field : store::AllShipmentFields) {
        // Names are tried in list order, so the first accepted name the row contains wins, not the
        // leftmost matching column.
        for (const QString &name : headingsOf(field)) {
            const qsizetype column = normalisedHeadings.indexOf(normalised(name));
            // A column another field has taken may repeat further right.
            qsizetype free = column;
            // The search restarts after a taken column to find a repeat of the same heading: with
            // identical headings at 2 and 5 and column 2 taken, the field gets 5. A result of -1
            // moves on to the next name.
            while (free >= 0 && taken[size_t(free)])
                free = normalisedHeadings.indexOf(normalised(name), free + 1);
            if (free >= 0) {
                mapping.columns[size_t(field)] = int(free);
                taken[size_t(free)] = true;
                break;
            }
        }
    }
    // Set only when no date heading matched; a mapping with a date column leaves it false.
    mapping.todayForMissingDate
        = mapping.column(store::ShipmentField::DispatchDate) == ColumnMapping::NoColumn;
    return mapping;
}

} // namespace tallyport::exchange
