#pragma once

#include <QString>

namespace tallyport::platform {

// Where the program and its tools find the settings file and the shipment log.
//
// Installed: the program lies in a folder shared by every user of the machine (one its user
// cannot write, or the folder it was installed to), with no log or settings beside it. Each
// user then keeps the settings in $XDG_CONFIG_HOME/tallyport/tallyport.ini and the log in
// $XDG_DATA_HOME/tallyport/server.mdb, in folders only that user may enter.
// Portable, in every other case: a copy that keeps both beside its executable, as a checkout or
// a copy carried on a stick does. A program with server.mdb or tallyport.ini beside it is
// always portable, and keeps working exactly as it always has.
//
// The print settings are not decided here; they keep their own place (SettingsKey).
class DataLocations
{
public:
    enum class Layout { Portable, Installed };

    static inline const QString DatabaseFileName = QStringLiteral("server.mdb");
    // The folder of the program's own in the user's configuration and data folders.
    static inline const QString UserFolderName = QStringLiteral("tallyport");

    // The locations of the program or tool whose executable lies in programDirectory, for the
    // user who runs it.
    static DataLocations forProgram(const QString &programDirectory);

    // The decision itself. sharedProgramDirectory: the program lies in a folder its user cannot
    // write or in the folder it was installed to. configHome and dataHome: the user's
    // configuration and data folders.
    static DataLocations decide(const QString &programDirectory, bool sharedProgramDirectory,
                                const QString &configHome, const QString &dataHome);

    Layout layout() const { return m_layout; }
    QString settingsDirectory() const { return m_settingsDirectory; }
    QString settingsFilePath() const;
    QString databaseDirectory() const { return m_databaseDirectory; }
    QString databasePath() const;

    // The settings file that holds the password of the log at logPath: this installation's
    // own for its own log, otherwise the one beside that log, where a portable copy keeps it.
    QString settingsFileForLog(const QString &logPath) const;

private:
    DataLocations(Layout layout, QString settingsDirectory, QString databaseDirectory);

    Layout m_layout;
    QString m_settingsDirectory;
    QString m_databaseDirectory;
};

} // namespace tallyport::platform
