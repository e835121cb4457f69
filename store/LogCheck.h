#pragma once

#include "store/WorkControl.h"

#include <QString>
#include <QStringList>

namespace tallyport::store {

enum class CheckDepth {
    Quick, // every page and record read once; indexes not compared with their tables
    Full, // also every index entry against its row
};

struct LogCheckResult
{
    enum class Verdict {
        Sound,
        Damaged, // opens with the password, but the check found faults
        Unreadable, // no file, not a shipment log, the wrong password, or its first page damaged
        Cancelled,
    };
    Verdict verdict = Verdict::Unreadable;
    qint64 records = -1; // in 发货数据库, when the log is sound
    QStringList problems; // as SQLite words them
};

// Checks the encrypted shipment log at `path` with its password, only reading it: SQLite's
// integrity check through SQLCipher, which also finds every page whose authentication code does
// not match (a page changed on disk), then the record count. `control`, when given, may hold or
// cancel it; the check then holds only the lock of the file it checks.
LogCheckResult checkShipmentLog(const QString &path, const QString &password, CheckDepth depth,
                                const WorkControl *control = nullptr);

} // namespace tallyport::store
