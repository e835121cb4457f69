#pragma once

#include <QDateTime>
#include <QString>

namespace tallyport::tools {

struct RestoreOutcome
{
    bool restored = false;
    qint64 records = 0; // in the restored log
    QString keptLog; // where the replaced log was kept; empty when there was none
    QString error; // why nothing was changed
};

// Puts the backup copy at `backupPath` in the place of the shipment log at `logPath`, all or
// nothing: the copy must pass a full check with the log's password first; the program must not
// have the log open (and cannot open it while this runs); the log it replaces is first kept
// whole in the backup folder, as "replaced-<name>-<date and time>.mdb" (with its journal, when
// an interrupted change left one), which pruning never deletes; then a copy of the backup, made
// beside the log, is renamed over it in one step. The backup file itself is only read.
RestoreOutcome restoreShipmentLog(const QString &backupPath, const QString &logPath,
                                  const QString &password, const QString &backupFolder,
                                  const QDateTime &now);

} // namespace tallyport::tools
