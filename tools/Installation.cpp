#include "tools/Installation.h"

#include "platform/DataLocations.h"
#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

namespace tallyport::tools {

namespace {

// The template with its database password line set to `password`; empty when the template
// has not exactly one such line.
QByteArray withPassword(const QByteArray &settingsTemplate, const QString &password)
{
    static const QRegularExpression passwordLine(u"^password=.*$"_s,
                                                 QRegularExpression::MultilineOption);
    QString text = QString::fromUtf8(settingsTemplate);
    if (text.count(passwordLine) != 1)
        return {};
    text.replace(passwordLine, u"password="_s + password);
    return text.toUtf8();
}

bool writeNewSettings(const QString &path, const QByteArray &contents, QString *error)
{
    QFile file(path);
    // Made readable by its owner only from the first byte on; NewOnly never replaces a file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = u"cannot create %1: %2"_s.arg(path, file.errorString());
        return false;
    }
    if (file.write(contents) != contents.size() || !file.flush()) {
        *error = u"cannot write %1: %2"_s.arg(path, file.errorString());
        file.close();
        file.remove();
        return false;
    }
    return true;
}

std::optional<QByteArray> readTemplate(const QString &path, QString *error)
{
    QFile settingsTemplate(path);
    if (!settingsTemplate.open(QIODevice::ReadOnly)) {
        *error = u"cannot read %1"_s.arg(path);
        return std::nullopt;
    }
    return settingsTemplate.readAll();
}

std::optional<QByteArray> withNewPassword(const QByteArray &settingsTemplate,
                                          const QString &templatePath, QString *error)
{
    QByteArray contents = withPassword(settingsTemplate, newDatabasePassword());
    if (contents.isEmpty()) {
        *error = u"%1 has no single password line"_s.arg(templatePath);
        return std::nullopt;
    }
    return contents;
}

constexpr QFileDevice::Permissions OwnerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Makes the folder and every missing one above it for its owner alone, as the XDG base
// directories ask of folders made on a user's behalf. A folder that is there already keeps
// its permissions.
bool makeOwnerOnlyFolders(const QString &path, QString *error)
{
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    if (!makeOwnerOnlyFolders(folder.absolutePath(), error))
        return false;
    if (!QDir().mkdir(folder.absoluteFilePath(), OwnerOnlyFolder)) {
        *error = u"cannot create the folder %1"_s.arg(path);
        return false;
    }
    return true;
}

// The program's own folder holds the password: only its user may enter it, even when it was
// made earlier for something else (the print settings keep their file there too).
bool makePrivateFolder(const QString &path, QString *error)
{
    if (!makeOwnerOnlyFolders(path, error))
        return false;
    if (!QFile::setPermissions(path, OwnerOnlyFolder)) {
        *error = u"cannot make the folder %1 private"_s.arg(path);
        return false;
    }
    return true;
}

} // namespace

bool prepareInstallation(const QString &programDirectory, const QString &settingsTemplatePath,
                         QString *error)
{
    const QDir directory(programDirectory);
    const QString settingsPath = directory.filePath(platform::ProgramSettings::FileName);
    const QString databasePath = directory.filePath(platform::DataLocations::DatabaseFileName);

    if (!QFile::exists(settingsPath)) {
        auto contents = readTemplate(settingsTemplatePath, error);
        // An existing database was made with the template's password; only a new one gets
        // a password of its own.
        if (contents && !QFile::exists(databasePath))
            contents = withNewPassword(*contents, settingsTemplatePath, error);
        if (!contents || !writeNewSettings(settingsPath, *contents, error))
            return false;
    }
    if (!QFile::exists(databasePath)) {
        const auto settings = platform::ProgramSettings::load(settingsPath);
        if (!store::createShipmentDatabase(databasePath, settings.databasePassword)) {
            *error = u"cannot create %1"_s.arg(databasePath);
            return false;
        }
    }
    return true;
}

bool prepareFirstStart(const platform::DataLocations &locations,
                       const QString &settingsTemplatePath, QString *error)
{
    const QString settingsPath = locations.settingsFilePath();
    const QString databasePath = locations.databasePath();
    if (QFileInfo::exists(settingsPath) || QFileInfo::exists(databasePath))
        return true;
    auto contents = readTemplate(settingsTemplatePath, error);
    if (contents)
        contents = withNewPassword(*contents, settingsTemplatePath, error);
    if (!contents || !makePrivateFolder(locations.settingsDirectory(), error)
        || !makePrivateFolder(locations.databaseDirectory(), error)
        || !writeNewSettings(settingsPath, *contents, error))
        return false;
    const auto settings = platform::ProgramSettings::load(settingsPath);
    if (!store::createShipmentDatabase(databasePath, settings.databasePassword)) {
        // Settings without their log would read as a lost log at the next start.
        QFile::remove(settingsPath);
        *error = u"cannot create %1"_s.arg(databasePath);
        return false;
    }
    // SQLite gives its journal the log's permissions, so the log's own are the ones to set.
    if (!QFile::setPermissions(databasePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        *error = u"cannot make %1 private"_s.arg(databasePath);
        return false;
    }
    return true;
}

QString newDatabasePassword()
{
    static constexpr QStringView Alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString password;
    for (int i = 0; i < 24; ++i)
        password += Alphabet[QRandomGenerator::system()->bounded(int(Alphabet.size()))];
    return password;
}

} // namespace tallyport::tools
