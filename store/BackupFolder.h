#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace tallyport::store {

// The dated copies of one shipment log in a backup folder. A copy of "server.mdb" taken at
// 14:30:15 on 1 March 2026 is "server-2026-03-01-143015.mdb"; a second copy within the same
// second gets "-2", "-3" ... before the suffix. Names that do not follow this pattern (other
// logs' copies, a seller's own files) are never counted or deleted.
class BackupFolder
{
public:
    struct Copy
    {
        QString path;
        QDateTime time; // local time, from the name
    };

    // `folder` as the settings give it: an absolute path, or one relative to the log's folder.
    BackupFolder(const QString &logPath, const QString &folder);

    QString path() const { return m_folder; }
    QString logPath() const { return m_logPath; }
    // The file name of a copy taken at `time`; `sequence` 1 is the plain name.
    QString fileName(const QDateTime &time, int sequence = 1) const;
    // When the copy of that name was taken; nothing for a name that is no copy of this log.
    std::optional<QDateTime> timeOf(const QString &fileName) const;
    // The copies there now, oldest first.
    std::vector<Copy> copies() const;
    bool hasCopyOn(QDate day) const;
    // Makes the folder when it is missing: the folder itself, never its parents, so that a
    // folder set on another disk that is not plugged in fails the copy instead of getting it
    // quietly onto the disk underneath.
    bool make() const;

private:
    QString m_logPath;
    QString m_folder;
    QString m_stem; // "server"
    QString m_suffix; // ".mdb"
};

} // namespace tallyport::store
