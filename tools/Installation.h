#pragma once

#include <QString>

namespace tallyport::platform {
class DataLocations;
}

namespace tallyport::tools {

// Lays out the files a new installation needs beside the program, never touching one that is
// already there:
// - the settings file, made from the template. When there is no database either, it gets a
//   database password of its own, so that a copied server.mdb is of no use to someone who
//   only knows the program; beside an existing database it keeps the template's password;
// - an empty shipment log keyed with the settings file's password, when there is none.
// False, with the reason in `error`, when a file cannot be made.
bool prepareInstallation(const QString &programDirectory, const QString &settingsTemplatePath,
                         QString *error);

// The first start of a user of an installed program: when the user has neither settings nor a
// log yet, makes both as prepareInstallation does, in folders only that user may enter (0700)
// and readable by that user only (0600). Anything already there is never touched; a user who
// has settings but lost the log is told so at start rather than given a new, empty one.
// False, with the reason in `error`, when the files cannot be made; nothing made is left then.
bool prepareFirstStart(const platform::DataLocations &locations,
                       const QString &settingsTemplatePath, QString *error);

// A password no one can guess: 24 letters and digits (about 143 bits) from the system's
// random source. Letters and digits need no quoting in the settings file.
QString newDatabasePassword();

} // namespace tallyport::tools
