#pragma once

#include "platform/ProgramSettings.h"
#include "store/LogBackup.h"

#include <QString>

namespace tallyport::tools {

// The program's settings that belong to the log at `logPath` (the defaults when there are
// none): the user's own for the user's own log of an installed program, otherwise the
// tallyport.ini beside the log, as a portable program keeps it.
platform::ProgramSettings settingsForLog(const QString &logPath);
QString settingsPathForLog(const QString &logPath);

// The log the program opens. The tools lie beside the program, so they decide where it is the
// way the program does (DataLocations).
QString programLogPath();

// The dated copy a tool takes of the log before it changes many records.
store::LogBackup backupOf(const QString &logPath, const platform::ProgramSettings &settings);

// Why a backup failed, in the tools' words.
QString backupFailureReason(const store::BackupOutcome &outcome);

} // namespace tallyport::tools
