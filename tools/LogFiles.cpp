#include "tools/LogFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tallyport::tools {

QString settingsPathBesideLog(const QString &logPath)
{
    return QFileInfo(logPath).dir().filePath(platform::ProgramSettings::FileName);
}

platform::ProgramSettings settingsBesideLog(const QString &logPath)
{
    return platform::ProgramSettings::load(settingsPathBesideLog(logPath));
}

QString programLogPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(u"server.mdb"_s);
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
        break;
    }
    return u"cancelled"_s;
}

} // namespace tallyport::tools
