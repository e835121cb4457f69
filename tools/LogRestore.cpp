#include "tools/LogRestore.h"

#include "store/BackupFolder.h"
#include "store/DurableFiles.h"
#include "store/LogCheck.h"
#include "store/LogLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace tallyport::tools {

namespace {

constexpr int MaxProblemsShown = 5;

QString checkFailure(const QString &backupPath, const store::LogCheckResult &check)
{
    using Verdict = store::LogCheckResult::Verdict;
    if (check.verdict == Verdict::Damaged)
        return u"the backup %1 is damaged (%2)"_s.arg(
            backupPath, check.problems.mid(0, MaxProblemsShown).join(u"; "_s));
    return u"cannot read the backup %1 with the log's password (%2)"_s.arg(
        backupPath, check.problems.join(u"; "_s));
}

// Removes what an interrupted restore left: its copy beside the log and its copy of the
// replaced log in the backup folder. Never a file with a copy's or a log's name.
void removeLeftovers(const QString &logFolder, const QString &backupFolder)
{
    for (const auto &[folder, pattern] : {std::pair{logFolder, u".*.restoring"_s},
                                          std::pair{backupFolder, u".*.saving"_s}}) {
        QDir dir(folder);
        for (const QString &name : dir.entryList({pattern}, QDir::Files | QDir::Hidden))
            dir.remove(name);
    }
}

// Keeps the log about to be replaced whole in the backup folder, with its journal if it has
// one: a journal beside a log holds what undoes a change that was cut off, and belongs to it.
bool keepReplacedLog(const QString &logPath, const QString &backupFolder, const QDateTime &now,
                     QString *keptPath)
{
    const QFileInfo log(logPath);
    const QString suffix = log.suffix().isEmpty() ? QString() : u'.' + log.suffix();
    const QDir folder(backupFolder);
    QString name;
    for (int sequence = 1; name.isEmpty() || folder.exists(name) || folder.exists(name + u"-journal"_s);
         ++sequence) {
        name = u"replaced-"_s + log.completeBaseName() + u'-' + now.toString(u"yyyy-MM-dd-HHmmss"_s)
            + (sequence > 1 ? u"-%1"_s.arg(sequence) : QString()) + suffix;
    }
    *keptPath = folder.filePath(name);
    const QString journal = logPath + u"-journal"_s;
    const QString saving = folder.filePath(u'.' + name + u".saving"_s);
    if (QFileInfo::exists(journal)) {
        const QString journalSaving = folder.filePath(u'.' + name + u"-journal.saving"_s);
        if (!store::copyFileFlushed(journal, journalSaving)
            || !store::renameDurably(journalSaving, *keptPath + u"-journal"_s)) {
            QFile::remove(journalSaving);
            return false;
        }
    }
    if (!store::copyFileFlushed(logPath, saving) || !store::renameDurably(saving, *keptPath)) {
        QFile::remove(saving);
        QFile::remove(*keptPath + u"-journal"_s);
        return false;
    }
    return true;
}

} // namespace

RestoreOutcome restoreShipmentLog(const QString &backupPath, const QString &logPath,
                                  const QString &password, const QString &backupFolder,
                                  const QDateTime &now)
{
    const QFileInfo backup(backupPath);
    const QFileInfo log(logPath);
    const auto refused = [](const QString &why) { return RestoreOutcome{false, 0, {}, why}; };
    if (backup.exists() && log.exists() && backup.canonicalFilePath() == log.canonicalFilePath())
        return refused(u"%1 is the log itself"_s.arg(backupPath));
    if (!log.dir().exists())
        return refused(u"the folder of %1 does not exist"_s.arg(logPath));

    const store::LogCheckResult check
        = store::checkShipmentLog(backupPath, password, store::CheckDepth::Full);
    if (check.verdict != store::LogCheckResult::Verdict::Sound)
        return refused(checkFailure(backupPath, check));

    // Held until the restored log is in place: the program refuses to open the log meanwhile.
    store::LogLock lock;
    switch (lock.acquire(logPath, store::LogLock::Mode::Exclusive)) {
    case store::LogLock::Result::Held:
        break;
    case store::LogLock::Result::InUse:
        return refused(u"the program has %1 open; close it first"_s.arg(logPath));
    case store::LogLock::Result::Unavailable:
        return refused(u"cannot create %1"_s.arg(store::LogLock::lockFilePath(logPath)));
    }

    const store::BackupFolder folder(logPath, backupFolder);
    const QString keptFolder = folder.path();
    if (!folder.make())
        return refused(u"cannot create the backup folder %1"_s.arg(keptFolder));
    removeLeftovers(log.absolutePath(), keptFolder);

    const QString restoring = log.dir().filePath(u'.' + log.fileName() + u".restoring"_s);
    if (!store::copyFileFlushed(backupPath, restoring))
        return refused(u"cannot copy the backup beside %1 (is its disk full?)"_s.arg(logPath));
    RestoreOutcome outcome{true, check.records, {}, {}};
    if (log.exists()) {
        QFile::setPermissions(restoring, QFile::permissions(logPath));
        if (!keepReplacedLog(logPath, keptFolder, now, &outcome.keptLog)) {
            QFile::remove(restoring);
            return refused(u"cannot keep a copy of %1 in %2 (is its disk full?)"_s.arg(logPath, keptFolder));
        }
    }
    // The old log's journal would be played back into the restored log when it is next opened:
    // it goes aside (its copy is kept with the replaced log) and comes back if the log stays.
    const QString journal = logPath + u"-journal"_s;
    const QString journalAside = log.dir().filePath(u'.' + log.fileName() + u"-journal.restoring"_s);
    const bool hasJournal = QFileInfo::exists(journal);
    if (hasJournal && !QFile::rename(journal, journalAside)) {
        QFile::remove(restoring);
        return refused(u"cannot move %1 aside"_s.arg(journal));
    }
    if (!store::renameDurably(restoring, logPath)) {
        if (hasJournal)
            QFile::rename(journalAside, journal);
        QFile::remove(restoring);
        return refused(u"cannot replace %1"_s.arg(logPath));
    }
    QFile::remove(journalAside);
    return outcome;
}

} // namespace tallyport::tools
