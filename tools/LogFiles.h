#pragma once

#include "platform/ProgramSettings.h"
#include "store/LogBackup.h"

#include <QString>

namespace tallyport::tools {

// The program's settings that belong to the log at `logPath`: the tallyport.ini beside it, as
// the program reads its own beside itself (the defaults when there is none).
platform::ProgramSettings settingsBesideLog(const QString &logPath);
QString settingsPathBesideLog(const QString &logPath);

// The log the program opens: server.mdb beside the program, which the tools lie beside too.
QString programLogPath();

// The dated copy a tool takes of the log before it changes many records.
store::LogBackup backupOf(const QString &logPath, const platform::ProgramSettings &settings);

// Why a backup failed, in the tools' words.
QString backupFailureReason(const store::BackupOutcome &outcome);

} // namespace tallyport::tools
