/*
 * Chooses which dated backup copies to delete. A first newest-first pass records the kept days and
 * each month's newest copy, and a second pass returns every copy up to today that neither keeps.
 */
#include "store/BackupRetention.h"

#include <algorithm>
#include <map>
#include <set>

namespace tallyport::store {

namespace {

int monthNumber(QDate date)
{
    // Counts months without a break across years: March 2026 gives 24314 and December 2025 gives
    // 24311, three apart.
    return date.year() * 12 + date.month() - 1;
}

} // namespace

std::vector<QDateTime> backupsToPrune(const std::vector<QDateTime> &times, QDate today,
                                      BackupRetention retention)
{
    std::vector<QDateTime> newestFirst = times;
    std::ranges::sort(newestFirst, std::greater<>());

    std::set<QDate> keptDays;
    std::map<int, QDateTime> newestOfMonth;
    for (const QDateTime &time : newestFirst) {
        const QDate day = time.date();
        if (day > today)
            continue; // kept, and takes no day's or month's place
        // Sorted newest first, the set fills with the most recent distinct days; days below 1
        // still keeps one.
        if (int(keptDays.size()) < std::max(1, retention.days))
            keptDays.insert(day);
        newestOfMonth.try_emplace(monthNumber(day), time); // the first seen is the newest
    }

    std::vector<QDateTime> pruned;
    for (const QDateTime &time : newestFirst) {
        const QDate day = time.date();
        if (day > today)
            continue;
        // With today in March 2026 and months 12, monthly copies count from April 2025 on.
        const int monthsAgo = monthNumber(today) - monthNumber(day);
        const bool monthly = monthsAgo >= 0 && monthsAgo < retention.months
            && newestOfMonth.at(monthNumber(day)) == time;
        if (!keptDays.contains(day) && !monthly)
            pruned.push_back(time);
    }
    return pruned;
}

} // namespace tallyport::store
