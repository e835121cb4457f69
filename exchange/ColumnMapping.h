#pragma once

#include "store/ShipmentRecord.h"

#include <QStringList>

#include <array>

namespace tallyport::exchange {

// Which column of the file fills each of the five fields, in the order of
// store::AllShipmentFields; -1 for none. A dispatch date without a column may take today's
// date.
struct ColumnMapping
{
    static constexpr int NoColumn = -1;
    std::array<int, 5> columns{NoColumn, NoColumn, NoColumn, NoColumn, NoColumn};
    bool todayForMissingDate = false;

    int column(store::ShipmentField field) const { return columns[size_t(field)]; }
    friend bool operator==(const ColumnMapping &, const ColumnMapping &) = default;
};

// The headings each field is recognised by, its own name first: what shop platforms and
// couriers call the column in their exports.
QStringList headingsOf(store::ShipmentField field);

// Matches the heading row to the fields: a heading is compared without spaces, colons and
// letter case; each field takes the column headed by the first of its names that the row has,
// and no column fills two fields. Without a date column, today's date is taken.
ColumnMapping mapColumnsByHeading(const QStringList &headings);

} // namespace tallyport::exchange
