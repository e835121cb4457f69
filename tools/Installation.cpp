#include "tools/Installation.h"

#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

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

} // namespace

bool prepareInstallation(const QString &programDirectory, const QString &settingsTemplatePath,
                         QString *error)
{
    const QDir directory(programDirectory);
    const QString settingsPath = directory.filePath(platform::ProgramSettings::FileName);
    const QString databasePath = directory.filePath(u"server.mdb"_s);

    if (!QFile::exists(settingsPath)) {
        QFile settingsTemplate(settingsTemplatePath);
        if (!settingsTemplate.open(QIODevice::ReadOnly)) {
            *error = u"cannot read %1"_s.arg(settingsTemplatePath);
            return false;
        }
        QByteArray contents = settingsTemplate.readAll();
        // An existing database was made with the template's password; only a new one gets
        // a password of its own.
        if (!QFile::exists(databasePath)) {
            contents = withPassword(contents, newDatabasePassword());
            if (contents.isEmpty()) {
                *error = u"%1 has no single password line"_s.arg(settingsTemplatePath);
                return false;
            }
        }
        if (!writeNewSettings(settingsPath, contents, error))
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

QString newDatabasePassword()
{
    static constexpr QStringView Alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString password;
    for (int i = 0; i < 24; ++i)
        password += Alphabet[QRandomGenerator::system()->bounded(int(Alphabet.size()))];
    return password;
}

} // namespace tallyport::tools
