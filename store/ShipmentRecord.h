#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tallyport::store {

// Column names of the table 发货数据库, by which every field is written and read.
namespace ShipmentColumn {
inline constexpr QStringView Id = u"编号";
inline constexpr QStringView ProductName = u"商品名称";
inline constexpr QStringView BuyerName = u"买家姓名";
inline constexpr QStringView Courier = u"快递公司";
inline constexpr QStringView TrackingNumber = u"快递编号";
inline constexpr QStringView DispatchDate = u"发货时间";
} // namespace ShipmentColumn

// One dispatched parcel: the id the database assigns and the five texts the user typed.
struct ShipmentRecord
{
    qint64 id = 0;
    QString productName;
    QString buyerName;
    QString courier;
    QString trackingNumber;
    QString dispatchDate;

    friend bool operator==(const ShipmentRecord &, const ShipmentRecord &) = default;
};

// The five text columns a search can look in; a field never comes from free user input.
enum class ShipmentField { ProductName, BuyerName, Courier, TrackingNumber, DispatchDate };

inline constexpr QStringView columnName(ShipmentField field)
{
    switch (field) {
    case ShipmentField::ProductName:
        return ShipmentColumn::ProductName;
    case ShipmentField::BuyerName:
        return ShipmentColumn::BuyerName;
    case ShipmentField::Courier:
        return ShipmentColumn::Courier;
    case ShipmentField::TrackingNumber:
        return ShipmentColumn::TrackingNumber;
    case ShipmentField::DispatchDate:
        break;
    }
    return ShipmentColumn::DispatchDate;
}

inline constexpr ShipmentField AllShipmentFields[] = {
    ShipmentField::ProductName, ShipmentField::BuyerName, ShipmentField::Courier,
    ShipmentField::TrackingNumber, ShipmentField::DispatchDate};

// The field whose column name equals name exactly, if any.
inline std::optional<ShipmentField> fieldNamed(QStringView name)
{
    for (ShipmentField field : AllShipmentFields) {
        if (columnName(field) == name)
            return field;
    }
    return std::nullopt;
}

} // namespace tallyport::store
