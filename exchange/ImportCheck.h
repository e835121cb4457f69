#pragma once

#include "exchange/ColumnMapping.h"
#include "exchange/SheetRows.h"

#include "store/ShipmentRecord.h"

#include <QSet>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tallyport::exchange {

struct RefusedRow
{
    qint64 rowNumber = 0;
    QString reason;
    QStringList cells; // the row as the file has it
};

struct ImportPlan
{
    std::vector<store::ShipmentRecord> accepted; // in file order
    std::vector<RefusedRow> refused; // in file order
    bool lookupFailed = false; // the log could not be searched: nothing may be stored
};

// Those of the tracking numbers already stored exactly as given; nothing when the log cannot
// be searched. ShipmentStore::storedTrackingNumbers.
using StoredNumbersLookup
    = std::function<std::optional<QSet<QString>>(std::span<const QString> trackingNumbers)>;

// Checks every data row of the file as an entry is checked before anything is stored: the five
// texts taken exactly as they stand in the mapped cells (today's date for a missing date
// column, when the mapping says so), the first empty field refusing the row with the entry's
// own message, and a tracking number that is stored already, or that an earlier row of the file
// has, refusing it too. `firstDataRow` skips the heading row. Rows without any text are not
// data.
ImportPlan checkImport(const SheetRows &rows, size_t firstDataRow, const ColumnMapping &mapping,
                       const QString &today, const StoredNumbersLookup &storedNumbers);

namespace RefusalReason {
QString alreadyStored();
QString sameAsRow(qint64 rowNumber);
} // namespace RefusalReason

} // namespace tallyport::exchange
