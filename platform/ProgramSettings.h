#pragma once

#include <QString>
#include <QUrl>

namespace tallyport::platform {

// Where the shipment log lives.
enum class DatabaseBackend {
    LocalFile, // the encrypted server.mdb beside the program, for one station
    PostgreSql, // a PostgreSQL server that several stations share
    Unknown, // a setting the program does not know: nothing is opened
};

// The program's own settings, read from "tallyport.ini" beside the executable. None of them is
// editable in the program; an administrator edits the file. A missing file or key gives the
// default, so a fresh installation opens the shipped database as it comes.
struct ProgramSettings
{
    static inline const QString DefaultDatabasePassword = QStringLiteral("3141590");
    static inline const QUrl DefaultMakerAddress = QUrl(QStringLiteral("https://quillbarn.example.com/"));
    static inline const QString FileName = QStringLiteral("tallyport.ini");
    static inline const QString DefaultBackupFolder = QStringLiteral("backups");

    DatabaseBackend databaseBackend = DatabaseBackend::LocalFile;
    // The key of server.mdb.
    QString databasePassword = DefaultDatabasePassword;
    // The shared log's server: a libpq connection string (host, port, dbname, user, sslmode).
    QString serverConnection;
    // The login password on that server; empty when libpq's password file gives it.
    QString serverPassword;
    QUrl makerAddress = DefaultMakerAddress;
    // Where the dated copies of server.mdb go: a path of its own (another disk, say), or one
    // relative to the folder of server.mdb. How many the folder keeps: the copies of this many
    // recent days, and besides the newest of each of this many months.
    QString backupFolder = DefaultBackupFolder;
    int backupKeepDays = 14;
    int backupKeepMonths = 12;

    static ProgramSettings load(const QString &iniPath);
};

} // namespace tallyport::platform
