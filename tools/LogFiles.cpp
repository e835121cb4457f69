/*
 * Locates, for the command-line tools, the program's log and the settings that belong to a log,
 * deriving both from the running executable's folder the way the program does; it also builds a
 * log's backup from those settings and words a backup failure. settingsForLog loads through
 * settingsPathForLog, so the two name the same file.
 */
#include "tools/LogFiles.h"

#include "platform/DataLocations.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tallyport::tools {

namespace {

// Rebuilt on each call from the executable's folder, so tools beside the program resolve the log
// it opens.
platform::DataLocations programLocations()
{
    return platform::DataLocations::forProgram(QCoreApplication::applicationDirPath());
}

} // namespace

QString settingsPathForLog(const QString &logPath)
{
    return programLocations().settingsFileForLog(logPath);
}

platform::ProgramSettings settingsForLog(const QString &logPath)
{
    return platform::ProgramSettings::load(settingsPathForLog(logPath));
}

QString programLogPath()
{
    return programLocations().databasePath();
}

store::LogBackup backupOf(const QString &logPath, const platform::ProgramSettings &settings)
{
    return store::LogBackup(logPath, settings.databasePassword, settings.backupFolder,
                            {settings.backupKeepDays, settings.backupKeepMonths});
}

QString backupFailureReason(const store::BackupOutcome &outcome)
{
    switch (outcome.failure) {
    case store::BackupFailure::None:
        return {};
    case store::BackupFailure::LogUnreadable:
        return u"the log cannot be read with its password, or a page of it is damaged"_s;
    case store::BackupFailure::FolderUnavailable:
        return u"cannot create a file in the backup folder %1"_s.arg(outcome.path);
    case store::BackupFailure::DiskFull:
        return u"the disk of the backup folder %1 is full"_s.arg(outcome.path);
    case store::BackupFailure::WriteFailed:
        return u"cannot write the copy into the backup folder %1"_s.arg(outcome.path);
    case store::BackupFailure::CopyUnsound:
        return u"the copy did not read back whole and was discarded"_s;
    case store::BackupFailure::Cancelled:
        // Cancelled, and any value the switch does not return for, ends at the fallback below.
        break;
    }
    return u"cancelled"_s;
}

} // namespace tallyport::tools
