#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The output of one of poppler's command-line tools (pdftotext, pdfinfo, ...), or a text that
// says it failed and why, which no assertion on a PDF's text mistakes for a page.
inline QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60'000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF as a reader copies it, pages separated by form feeds; only page `page`
// (from 1) when one is given.
inline QString pdfText(const QString &pdf, int page = 0)
{
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return popplerOutput(QStringLiteral("pdftotext"), arguments);
}
