#pragma once

#include "exchange/XmlPart.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallyport::exchange {

// What a sheet's cells need from the rest of the workbook to be read as texts.
struct WorkbookContext
{
    QStringList sharedStrings;
    QSet<int> dateStyles; // cell styles (indexes into cellXfs) whose number format is a date
    bool date1904 = false; // serial numbers count from 1904 instead of 1900
};

struct SheetEntry
{
    QString name;
    QString relationshipId;
};

struct WorkbookParts
{
    std::vector<SheetEntry> sheets;
    bool date1904 = false;
};

// Each reader gives nothing when the part is not a well-formed document of its kind.
std::optional<WorkbookParts> readWorkbook(XmlPart &part);
// A part's link to another part; the target as written (relative to the part's folder, or
// absolute from the package's root).
struct Relationship
{
    QString id;
    QString type;
    QString target;
};
using Relationships = std::vector<Relationship>;
std::optional<Relationships> readRelationships(XmlPart &part);
// The target of the first relationship whose type ends with `typeSuffix`, e.g.
// "/officeDocument"; empty when there is none.
QString targetOfType(const Relationships &relationships, QStringView typeSuffix);
QString targetWithId(const Relationships &relationships, QStringView id);
// Shared strings, rich text runs joined and phonetic guides left out. At most `maxStrings`.
std::optional<QStringList> readSharedStrings(XmlPart &part, qsizetype maxStrings);
std::optional<QSet<int>> readDateStyles(XmlPart &part);
// The inline string of the <is> element that is open, up to its end.
std::optional<QString> readInlineString(XmlPart &part);

// Whether a number format shows a date: one of the built-in date formats, or a format code
// with a year or a day in it outside quoted text, escapes and bracketed parts.
bool isDateFormat(int numFmtId, QStringView formatCode);
// Text in a workbook part may carry characters XML cannot hold as _xHHHH_.
QString unescapeOoxmlText(QString text);
// A path inside the package from a relationship target: relative to `folder` (e.g. "xl"), or
// absolute from the package's root.
QString resolvePartPath(QStringView folder, QStringView target);

} // namespace tallyport::exchange
