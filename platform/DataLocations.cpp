/*
 * Decides where the settings file and the log live. forProgram works out whether the program's
 * folder is shared and passes that, with the user's configuration and data folders, to decide,
 * which picks the portable or installed layout. The path getters then join the chosen folders with
 * the fixed file names.
 */
#include "platform/DataLocations.h"

#include "platform/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallyport::platform {

namespace {

// Set by the build: the folder `cmake --install` puts the programs in.
const QString InstalledProgramDirectory = QStringLiteral(TALLYPORT_INSTALL_BINDIR);

// Compares canonical paths, so links and relative spellings of one folder match; a path that does
// not exist has an empty canonical path and never matches, not even itself.
bool sameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

DataLocations::DataLocations(Layout layout, QString settingsDirectory, QString databaseDirectory)
    : m_layout(layout)
    , m_settingsDirectory(std::move(settingsDirectory))
    , m_databaseDirectory(std::move(databaseDirectory))
{
}

DataLocations DataLocations::forProgram(const QString &programDirectory)
{
    // Root may write anywhere, so the folder the program was installed to counts as shared
    // whoever runs it.
    const bool shared = !QFileInfo(programDirectory).isWritable()
        || sameFolder(programDirectory, InstalledProgramDirectory);
    return decide(programDirectory, shared,
                  QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                  QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

DataLocations DataLocations::decide(const QString &programDirectory, bool sharedProgramDirectory,
                                    const QString &configHome, const QString &dataHome)
{
    const QDir program(programDirectory);
    // Files already beside the program win over sharing: a shared folder holding the log or the
    // settings file still gives Portable.
    const bool keptBeside = QFileInfo::exists(program.filePath(DatabaseFileName))
        || QFileInfo::exists(program.filePath(ProgramSettings::FileName));
    if (keptBeside || !sharedProgramDirectory)
        return {Layout::Portable, programDirectory, programDirectory};
    return {Layout::Installed, QDir(configHome).filePath(UserFolderName),
            QDir(dataHome).filePath(UserFolderName)};
}

QString DataLocations::settingsFilePath() const
{
    return QDir(m_settingsDirectory).filePath(ProgramSettings::FileName);
}

QString DataLocations::databasePath() const
{
    return QDir(m_databaseDirectory).filePath(DatabaseFileName);
}

QString DataLocations::settingsFileForLog(const QString &logPath) const
{
    // Only a log named server.mdb in this installation's own database folder uses this
    // installation's settings; a log at /other/server.mdb gets the settings file in /other.
    if (sameFolder(QFileInfo(logPath).path(), m_databaseDirectory)
        && QFileInfo(logPath).fileName() == DatabaseFileName)
        return settingsFilePath();
    return QFileInfo(logPath).dir().filePath(ProgramSettings::FileName);
}

} // namespace tallyport::platform
