#pragma once

#include <QString>
#include <QUrl>

namespace tallyport::platform {

// The program's own settings, read from "tallyport.ini" beside the executable. Neither is
// editable in the program; an administrator edits the file. A missing file or key gives
// the default, so a fresh installation opens the shipped database as it comes.
struct ProgramSettings
{
    static inline const QString DefaultDatabasePassword = QStringLiteral("3141590");
    static inline const QUrl DefaultMakerAddress = QUrl(QStringLiteral("https://quillbarn.example.com/"));
    static inline const QString FileName = QStringLiteral("tallyport.ini");

    QString databasePassword = DefaultDatabasePassword;
    QUrl makerAddress = DefaultMakerAddress;

    static ProgramSettings load(const QString &iniPath);
};

} // namespace tallyport::platform
