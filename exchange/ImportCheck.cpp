/*
 * Sorts the data rows of a read file into records to store and refused rows with reasons. A first
 * pass builds each record from the mapped cells and refuses rows with a missing field. The
 * remaining tracking numbers then go to the store lookup in one call. A second pass refuses
 * numbers that are already stored or that repeat an earlier accepted row. Finally the refusals of
 * both passes are merged back into row order.
 */
#include "exchange/ImportCheck.h"

#include "app/ShipmentEntry.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

QString RefusalReason::alreadyStored()
{
    return u"快递编号已录入过"_s;
}

QString RefusalReason::sameAsRow(qint64 rowNumber)
{
    return u"快递编号与第%1行相同"_s.arg(rowNumber);
}

ImportPlan checkImport(const SheetRows &rows, size_t firstDataRow, const ColumnMapping &mapping,
                       const QString &today, const StoredNumbersLookup &storedNumbers)
{
    ImportPlan plan;
    // A field without a column yields an empty text, except the date when the mapping asks for
    // today.
    const auto cellOf = [&](const SheetRow &row, store::ShipmentField field) {
        const int column = mapping.column(field);
        if (column == ColumnMapping::NoColumn)
            return field == store::ShipmentField::DispatchDate && mapping.todayForMissingDate
                ? today
                : QString();
        return row.cell(column);
    };

    // Rows whose fields are all there, and the first row of the file with each number.
    std::vector<std::pair<const SheetRow *, store::ShipmentRecord>> complete;
    QHash<QString, qint64> firstRowOf;
    for (size_t i = firstDataRow; i < rows.size(); ++i) {
        const SheetRow &row = rows[i];
        using store::ShipmentField;
        const store::ShipmentRecord record{0,
                                           cellOf(row, ShipmentField::ProductName),
                                           cellOf(row, ShipmentField::BuyerName),
                                           cellOf(row, ShipmentField::Courier),
                                           cellOf(row, ShipmentField::TrackingNumber),
                                           cellOf(row, ShipmentField::DispatchDate)};
        if (const auto missing = app::firstMissingField(record)) {
            // The row is refused with the message of the first field the entry check finds
            // missing, and its cells are kept as read.
            plan.refused.push_back({row.number, missing->message, row.cells});
            continue;
        }
        complete.emplace_back(&row, record);
    }

    QStringList numbers;
    numbers.reserve(qsizetype(complete.size()));
    for (const auto &[row, record] : complete)
        numbers << record.trackingNumber;
    // A single lookup covers every complete row, rather than one query per row.
    const auto stored
        = storedNumbers(std::span<const QString>(numbers.constData(), size_t(numbers.size())));
    // On failure the plan holds only the missing-field refusals and nothing accepted, and
    // lookupFailed tells the caller not to store.
    if (!stored) {
        plan.lookupFailed = true;
        return plan;
    }

    for (auto &entry : complete) {
        const SheetRow &row = *entry.first;
        store::ShipmentRecord &record = entry.second;
        QString reason;
        if (stored->contains(record.trackingNumber)) {
            reason = RefusalReason::alreadyStored();
        } else if (const auto first = firstRowOf.constFind(record.trackingNumber);
                   first != firstRowOf.cend()) {
            reason = RefusalReason::sameAsRow(first.value());
        } else {
            firstRowOf.insert(record.trackingNumber, row.number);
            plan.accepted.push_back(std::move(record));
            continue;
        }
        plan.refused.push_back({row.number, reason, row.cells});
    }
    // Refusals of both kinds in file order.
    std::stable_sort(plan.refused.begin(), plan.refused.end(),
                     [](const RefusedRow &a, const RefusedRow &b) { return a.rowNumber < b.rowNumber; });
    // Accepted records keep file order because the second pass runs in it.
    return plan;
}

} // namespace tallyport::exchange
