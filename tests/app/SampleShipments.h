#pragma once

#include "store/ShipmentRecord.h"

// Three parcels the window tests enter, find, delete and copy: Chinese texts, a space inside a
// name, an apostrophe, and dates of different months.
namespace sampleshipments {

using tallyport::store::ShipmentRecord;

inline const ShipmentRecord Tea{0,
                                QStringLiteral("茶杯"),
                                QStringLiteral("买家甲"),
                                QStringLiteral("顺丰快递"),
                                QStringLiteral("SF100"),
                                QStringLiteral("2010年3月9日")};
inline const ShipmentRecord Pot{0,
                                QStringLiteral("茶壶 大号"),
                                QStringLiteral("买家乙"),
                                QStringLiteral("圆通快递"),
                                QStringLiteral("YT200"),
                                QStringLiteral("2011年1月5日")};
inline const ShipmentRecord Mug{0,
                                QStringLiteral("O'Brien's mug"),
                                QStringLiteral("买家丙"),
                                QStringLiteral("Ems快递"),
                                QStringLiteral("EE300"),
                                QStringLiteral("2011年3月1日")};

} // namespace sampleshipments
