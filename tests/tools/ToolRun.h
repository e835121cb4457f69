#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of a command-line tool of the build, as a user runs it: its exit code and what it
// printed.
struct ToolRun
{
    int exitCode;
    QString output;
    QString errors;
};

inline ToolRun runTool(const QString &tool, const QStringList &arguments,
                       const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("TALLYPORT_BUILD_DIR") + QStringLiteral("/bin/") + tool, arguments);
    if (!process.waitForFinished(300000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
