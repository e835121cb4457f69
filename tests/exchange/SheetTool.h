/*
 * Test helpers that run an external Python script as a blocking child process and convert between
 * its JSON and Qt types. read passes a command and a path, then flattens the JSON rows the script
 * prints into strings. write and writeCsv instead give the script a temporary JSON spec file and
 * report only success or failure. Each call waits up to two minutes and treats a timeout, a crash
 * or a nonzero exit as failure.
 */
#pragma once

// The tests' independent spreadsheet reader and writer (sheet_tool.py: openpyxl and Python's
// csv module), run as a separate process.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

namespace sheettool {

using namespace Qt::StringLiterals;

inline QString script()
{
    // TALLYPORT_SOURCE_DIR must be a string-literal macro set at build time, because it is joined
    // to the relative path by literal concatenation.
    return QStringLiteral(TALLYPORT_SOURCE_DIR "/tests/exchange/sheet_tool.py");
}

// Debian's own interpreter, which has python3-openpyxl, whatever else is first on the PATH.
inline QString python()
{
    return QStringLiteral("/usr/bin/python3");
}

inline QByteArray run(const QStringList &arguments)
{
    QProcess process;
    process.start(python(), QStringList{script()} + arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("sheet_tool.py %s failed: %s", qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        // Because this is empty on failure, read parses nothing and returns zero rows, so a failed
        // read looks like an empty sheet.
        return {};
    }
    return process.readAllStandardOutput();
}

// The rows as read back; a cell that is not a text reads as "<type>:<value>".
inline QList<QStringList> read(const QString &command, const QString &path, const QString &sheet = {})
{
    QStringList arguments{command, path};
    // With an empty sheet name the argument is left out, and the script picks the sheet.
    if (!sheet.isEmpty())
        arguments << sheet;
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(run(arguments)).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray()) {
            // The value text appears only when the script sends it as a JSON string; for example
            // {"type":"n","value":"3"} reads as "n:3".
            cells << (cell.isString() ? cell.toString()
                                      : cell[u"type"].toString() + u':' + cell[u"value"].toString());
        }
        rows << cells;
    }
    return rows;
}

inline bool write(const QString &command, const QString &path, const QJsonObject &spec)
{
    QTemporaryFile specFile;
    if (!specFile.open())
        return false;
    specFile.write(QJsonDocument(spec).toJson());
    // Closing flushes the spec to disk before the script opens it, and the file stays in place
    // until this function returns.
    specFile.close();
    QProcess process;
    process.start(python(), {script(), command, path, specFile.fileName()});
    const bool ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (!ok)
        qWarning("sheet_tool.py %s failed: %s", qPrintable(command),
                 process.readAllStandardError().constData());
    return ok;
}

inline QJsonArray jsonRows(const QList<QStringList> &rows)
{
    QJsonArray array;
    for (const QStringList &row : rows)
        array.append(QJsonArray::fromStringList(row));
    return array;
}

inline bool writeCsv(const QString &path, const QString &encoding, const QList<QStringList> &rows,
                     const QString &delimiter = QStringLiteral(","))
{
    return write(QStringLiteral("write-csv"), path,
                 {{u"encoding"_s, encoding}, {u"delimiter"_s, delimiter}, {u"rows"_s, jsonRows(rows)}});
}

} // namespace sheettool
