/*
 * Names, finds and lists timed copies of a log file, kept in a folder resolved against the log's
 * own directory. A copy is named stem-yyyy-MM-dd-HHmmss, then an optional -n, then the log's
 * suffix. fileName builds such names and timeOf reads the time back. copies lists the matching
 * files oldest first, and hasCopyOn asks whether any copy falls on a given day.
 */
#include "store/BackupFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tallyport::store {

BackupFolder::BackupFolder(const QString &logPath, const QString &folder)
    : m_logPath(QFileInfo(logPath).absoluteFilePath())
{
    const QFileInfo log(m_logPath);
    // A relative folder is taken from the log's directory, so "backup" beside "/data/tally.log"
    // becomes "/data/backup"; cleanPath removes "." and "..".
    m_folder = QDir::cleanPath(log.dir().absoluteFilePath(folder));
    // completeBaseName keeps inner dots: "tally.old.log" gives stem "tally.old" and suffix ".log".
    // With no suffix, the dot is left out too.
    m_stem = log.completeBaseName();
    m_suffix = log.suffix().isEmpty() ? QString() : u'.' + log.suffix();
}

QString BackupFolder::fileName(const QDateTime &time, int sequence) const
{
    // A sequence of 1 or less adds nothing and 2 adds "-2", so copies made in the same second get
    // distinct names.
    const QString again = sequence > 1 ? u"-%1"_s.arg(sequence) : QString();
    return m_stem + u'-' + time.toString(u"yyyy-MM-dd-HHmmss"_s) + again + m_suffix;
}

std::optional<QDateTime> BackupFolder::timeOf(const QString &fileName) const
{
    // Stem and suffix are escaped and the pattern is anchored, so other files in the folder are
    // skipped; any sequence number is ignored.
    const QRegularExpression pattern(u"^"_s + QRegularExpression::escape(m_stem)
                                     + u"-(\\d{4}-\\d{2}-\\d{2}-\\d{6})(?:-\\d+)?"_s
                                     + QRegularExpression::escape(m_suffix) + u"$"_s);
    const auto match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const QDateTime time = QDateTime::fromString(match.captured(1), u"yyyy-MM-dd-HHmmss"_s);
    // A name with an impossible time, such as month 13, does not count as a copy.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

std::vector<BackupFolder::Copy> BackupFolder::copies() const
{
    std::vector<Copy> found;
    const QDir folder(m_folder);
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files)) {
        // Whatever the settings say, the log itself is never one of its copies.
        if (file.absoluteFilePath() == m_logPath)
            continue;
        if (const auto time = timeOf(file.fileName()))
            found.push_back({file.absoluteFilePath(), *time});
    }
    std::ranges::sort(found, [](const Copy &a, const Copy &b) {
        // Copies from the same second fall back to path order, so the order of the list is fixed.
        return a.time != b.time ? a.time < b.time : a.path < b.path;
    });
    return found;
}

bool BackupFolder::make() const
{
    // mkdir creates only the last level, so a missing parent folder makes this fail.
    return QFileInfo(m_folder).isDir() || QDir().mkdir(m_folder);
}

bool BackupFolder::hasCopyOn(QDate day) const
{
    const auto all = copies();
    return std::ranges::any_of(all, [day](const Copy &copy) { return copy.time.date() == day; });
}

} // namespace tallyport::store
