/*
 * Readers for the small XML parts of an XLSX package, and helpers around them. Each reader walks
 * an XmlPart with next() until the input ends, picks out the elements it needs, and gives nothing
 * when the part reports failure. The workbook and relationship lists feed the path lookups:
 * targetOfType, targetWithId and resolvePartPath. Shared strings and date styles become the
 * context that sheet cells are read against. Shared and inline strings both go through
 * readStringItem, which joins <t> runs and leaves out phonetic text before undoing _xHHHH_
 * escapes.
 */
#include "exchange/XlsxParts.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

bool isTrue(QStringView value)
{
    // Any other text reads as false.
    return value == u"1" || value == u"true";
}

// Collects the text of <t> elements inside the element that is open, up to its end: plain and
// rich text alike, without phonetic guides (<rPh>).
std::optional<QString> readStringItem(XmlPart &part, QStringView element)
{
    QString text;
    // These are depth counters rather than flags. A <t> inside an <rPh> is skipped for as long as
    // inPhonetic stays above zero.
    int inText = 0;
    int inPhonetic = 0;
    while (part.next()) {
        // Running out of input before the element's own end gives nothing.
        if (part.isEnd(element))
            return unescapeOoxmlText(std::move(text));
        if (part.isStart(u"rPh"))
            ++inPhonetic;
        else if (part.isEnd(u"rPh"))
            --inPhonetic;
        else if (part.isStart(u"t"))
            ++inText;
        else if (part.isEnd(u"t"))
            --inText;
        else if (part.xml().isCharacters() && inText > 0 && inPhonetic == 0)
            text += part.xml().text();
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> readInlineString(XmlPart &part)
{
    return readStringItem(part, u"is");
}

std::optional<WorkbookParts> readWorkbook(XmlPart &part)
{
    WorkbookParts workbook;
    while (part.next()) {
        if (part.isStart(u"workbookPr"))
            workbook.date1904 = isTrue(part.attribute(u"date1904"));
        else if (part.isStart(u"sheet"))
            workbook.sheets.push_back({part.attribute(u"name"), part.attribute(u"id")});
    }
    // A failure after some elements were read still discards all of them.
    if (part.failed())
        return std::nullopt;
    return workbook;
}

std::optional<Relationships> readRelationships(XmlPart &part)
{
    Relationships relationships;
    while (part.next()) {
        if (part.isStart(u"Relationship"))
            relationships.push_back(
                {part.attribute(u"Id"), part.attribute(u"Type"), part.attribute(u"Target")});
    }
    if (part.failed())
        return std::nullopt;
    return relationships;
}

QString targetOfType(const Relationships &relationships, QStringView typeSuffix)
{
    for (const Relationship &relationship : relationships) {
        // Only the end of the type is compared, so any namespace before it matches. When several
        // relationships match, the first one wins.
        if (relationship.type.endsWith(typeSuffix))
            return relationship.target;
    }
    return {};
}

QString targetWithId(const Relationships &relationships, QStringView id)
{
    for (const Relationship &relationship : relationships) {
        if (relationship.id == id)
            return relationship.target;
    }
    return {};
}

std::optional<QStringList> readSharedStrings(XmlPart &part, qsizetype maxStrings)
{
    QStringList strings;
    while (part.next()) {
        if (!part.isStart(u"si"))
            continue;
        // The limit is checked before each item is read, so exactly maxStrings items pass. With
        // maxStrings 2, a third <si> makes the whole part give nothing.
        if (strings.size() >= maxStrings)
            return std::nullopt;
        // This consumes everything up to the matching </si>, so the outer loop resumes after the
        // item.
        auto text = readStringItem(part, u"si");
        if (!text)
            return std::nullopt;
        strings.append(std::move(*text));
    }
    if (part.failed())
        return std::nullopt;
    return strings;
}

std::optional<QSet<int>> readDateStyles(XmlPart &part)
{
    QHash<int, QString> formatCodes;
    QSet<int> dateStyles;
    bool inCellFormats = false;
    int style = 0;
    while (part.next()) {
        if (part.isStart(u"numFmt")) {
            // A later numFmt with the same id replaces the earlier one. An id that fails to parse
            // becomes 0.
            formatCodes.insert(part.attribute(u"numFmtId").toInt(), part.attribute(u"formatCode"));
        } else if (part.isStart(u"cellXfs")) {
            inCellFormats = true;
        } else if (part.isEnd(u"cellXfs")) {
            inCellFormats = false;
        } else if (inCellFormats && part.isStart(u"xf")) {
            const int format = part.attribute(u"numFmtId").toInt();
            // A format id with no numFmt entry looks up an empty code, so only the built-in ranges
            // can make it a date.
            if (isDateFormat(format, formatCodes.value(format)))
                dateStyles.insert(style);
            // The index advances for every xf, dated or not, so style N is the Nth xf in cellXfs,
            // counting from 0.
            ++style;
        }
    }
    if (part.failed())
        return std::nullopt;
    return dateStyles;
}

bool isDateFormat(int numFmtId, QStringView formatCode)
{
    // Built-in formats: 14-22 dates (22 with a time), 27-36 and 50-58 the dates of East Asian
    // locales (年月日 among them).
    if ((numFmtId >= 14 && numFmtId <= 22) || (numFmtId >= 27 && numFmtId <= 36)
        || (numFmtId >= 50 && numFmtId <= 58))
        return true;
    // Ids below 164 that fall outside the ranges above are not dates, whatever code they carry.
    // Codes are examined only from 164 on.
    if (numFmtId < 164)
        return false;
    bool quoted = false;
    bool bracketed = false;
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode[i];
        if (quoted) {
            // The quote lasts until the closing quote, so a d inside quotes never counts.
            quoted = c != u'"';
        } else if (bracketed) {
            bracketed = c != u']';
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'[') {
            bracketed = true;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Skipping one character means an escaped d, as in \d, is not taken as a day.
            ++i; // the next character is shown as it is
        } else if (c == u';') {
            break; // only the format of positive numbers counts
        } else {
            const QChar lower = c.toLower();
            // Only y, d, 年 and 日 count, so a code of months or times alone, such as "mm" or
            // "hh:mm", is not a date. "yyyy-mm-dd" returns at its first y.
            if (lower == u'y' || lower == u'd' || c == u'年' || c == u'日')
                return true;
        }
    }
    return false;
}

QString unescapeOoxmlText(QString text)
{
    // This returns early without the regex when no escape can be present.
    if (!text.contains(u"_x"))
        return text;
    static const QRegularExpression escape(u"_x([0-9A-Fa-f]{4})_"_s);
    QString result;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).sliced(from, match.capturedStart() - from);
        // The pattern allows exactly four hex digits, so the conversion yields one UTF-16 unit. A
        // character outside the BMP therefore needs two escapes, one per surrogate.
        result += QChar(char16_t(match.capturedView(1).toUShort(nullptr, 16)));
        from = match.capturedEnd();
    }
    // This appends the tail after the last match. When nothing matched, such as an "_x" without
    // four hex digits and an underscore, it is the whole text.
    result += QStringView(text).sliced(from);
    return result;
}

QString resolvePartPath(QStringView folder, QStringView target)
{
    QStringList parts;
    // An absolute target ignores the folder. With folder "xl", "worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml", and "/xl/styles.xml" gives "xl/styles.xml".
    if (!target.startsWith(u'/'))
        parts = folder.toString().split(u'/', Qt::SkipEmptyParts);
    for (const QStringView piece : target.tokenize(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            // A ".." above the root is dropped rather than failing: folder "xl" with "../../a.xml"
            // gives "a.xml".
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (piece != u".") {
            parts.append(piece.toString());
        }
    }
    return parts.join(u'/');
}

} // namespace tallyport::exchange
