#pragma once

#include <QDate>
#include <QDateTime>

#include <vector>

namespace tallyport::store {

// Which dated copies of a log a backup folder keeps.
struct BackupRetention
{
    // The copies of this many of the most recent days that have any: every copy of those days,
    // so a copy taken before a large change stays beside the day's regular one. At least 1.
    int days = 14;
    // Besides, the newest copy of each calendar month, this month and the ones before it, this
    // many in all. 0 keeps none beyond the days.
    int months = 12;
};

// The copies to delete, out of copies taken at `times` (in any order; copies of the same
// second count as one), on `today`.
// The newest copy is always kept; so is every copy dated after today, whose date says the clock
// was wrong at some time, not that it is old.
std::vector<QDateTime> backupsToPrune(const std::vector<QDateTime> &times, QDate today,
                                      BackupRetention retention);

} // namespace tallyport::store
