/*
 * Opens an in-memory XLSX package and reads its sheets. open() reads the package relationships to
 * find the workbook part, then reads the workbook and its relationships, keeping the sheet list,
 * the 1904 flag and the workbook's folder. readSheet() later turns a sheet's relationship id into
 * a part path. Every part goes through readPart, which feeds an XmlPart from the zip entry a chunk
 * at a time and stops once the unpacked total passes the part's limit. Shared strings and date
 * styles are loaded on the first readSheet and kept for later sheets; sheetNames and readSheet
 * depend on a prior open().
 */
#include "exchange/XlsxReader.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // A path with no slash lies in the package root, whose folder is empty: "workbook.xml" gives
    // "" and "xl/workbook.xml" gives "xl".
    return slash < 0 ? QString() : path.left(slash);
}

// The relationships part that belongs to a part: xl/workbook.xml -> xl/_rels/workbook.xml.rels.
QString relationshipsOf(const QString &path)
{
    const QString folder = folderOf(path);
    const QString name = path.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    // A part in the root gives "_rels/name.rels", with no leading slash.
    return (folder.isEmpty() ? QString() : folder + u'/') + u"_rels/"_s + name + u".rels"_s;
}

} // namespace

XlsxReader::XlsxReader(QByteArray file)
    : m_file(std::move(file))
{
}

XlsxReader::~XlsxReader()
{
    // m_zip is set only once open() has run, so a reader that was never opened has nothing to
    // close.
    if (m_zip)
        m_zip->close();
}

XlsxFault XlsxReader::readPart(const QString &path, qint64 limit,
                               const std::function<bool(XmlPart &)> &read)
{
    // The lookup ignores letter case. A missing entry gives NotAWorkbook, which each caller then
    // treats either as an absent part or as damage.
    if (!m_zip->setCurrentFile(path, QuaZip::csInsensitive))
        return XlsxFault::NotAWorkbook;
    QuaZipFile entry(m_zip.get());
    if (!entry.open(QIODevice::ReadOnly))
        return XlsxFault::Damaged;
    qint64 unpacked = 0;
    bool tooLarge = false;
    bool readFailed = false;
    // This lambda is the XmlPart's source: each call hands over the next chunk, and returning
    // nothing stops the input, whether after a read error or at the limit.
    XmlPart part([&]() -> std::optional<QByteArray> {
        QByteArray chunk(ChunkBytes, Qt::Uninitialized);
        const qint64 got = entry.read(chunk.data(), ChunkBytes);
        if (got < 0) {
            readFailed = true;
            return std::nullopt;
        }
        unpacked += got;
        // The total is counted before the chunk is handed on, so the chunk that crosses the limit
        // is never parsed. With a 16 MiB limit, the 257th full 64 KiB chunk is the first to pass
        // it.
        if (unpacked > limit) {
            tooLarge = true;
            return std::nullopt;
        }
        // At the entry's end got is 0, and the chunk comes back empty.
        chunk.truncate(got);
        return chunk;
    });
    const bool readOk = read(part);
    entry.close();
    // This check comes first because hitting the limit also makes the parse fail, which would
    // otherwise read as Damaged.
    if (tooLarge)
        return XlsxFault::TooLarge;
    // A damaged entry shows as a read error, or as a wrong checksum once it has been read whole.
    if (!readOk || readFailed || part.failed() || entry.getZipError() != UNZ_OK)
        return XlsxFault::Damaged;
    return XlsxFault::None;
}

XlsxFault XlsxReader::open()
{
    m_device = std::make_unique<QBuffer>(&m_file);
    m_device->open(QIODevice::ReadOnly);
    m_zip = std::make_unique<QuaZip>(m_device.get());
    if (!m_zip->open(QuaZip::mdUnzip))
        return XlsxFault::Damaged;

    // The package names its main part; packages written by most programs put it here.
    QString workbookPath = u"xl/workbook.xml"_s;
    std::optional<Relationships> package;
    // A package without _rels/.rels is allowed and keeps the default path. One whose relationships
    // part exists but cannot be read is refused.
    const XlsxFault packageFault = readPart(u"_rels/.rels"_s, MaxOtherPartBytes, [&](XmlPart &part) {
        package = readRelationships(part);
        return package.has_value();
    });
    if (packageFault != XlsxFault::None && packageFault != XlsxFault::NotAWorkbook)
        return packageFault;
    if (package) {
        if (const QString target = targetOfType(*package, u"/officeDocument"); !target.isEmpty())
            workbookPath = resolvePartPath(u"", target);
    }
    m_workbookFolder = folderOf(workbookPath);

    // A zip without a workbook (a document of another kind, a plain archive) is no workbook.
    std::optional<WorkbookParts> workbook;
    if (const XlsxFault fault = readPart(workbookPath, MaxOtherPartBytes, [&](XmlPart &part) {
            workbook = readWorkbook(part);
            return workbook.has_value();
        });
        fault != XlsxFault::None)
        return fault;
    std::optional<Relationships> relationships;
    if (const XlsxFault fault
        = readPart(relationshipsOf(workbookPath), MaxOtherPartBytes, [&](XmlPart &part) {
              relationships = readRelationships(part);
              return relationships.has_value();
          });
        fault != XlsxFault::None)
        return fault == XlsxFault::NotAWorkbook ? XlsxFault::Damaged : fault;
    // A workbook without sheets leaves readSheet nothing to read.
    if (workbook->sheets.empty())
        return XlsxFault::Damaged;
    // The sheet list and relationships are kept only after every step has passed.
    m_sheets = std::move(workbook->sheets);
    m_date1904 = workbook->date1904;
    m_relationships = std::move(*relationships);
    return XlsxFault::None;
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    for (const SheetEntry &sheet : m_sheets)
        names << sheet.name;
    return names;
}

XlsxFault XlsxReader::loadContext()
{
    // The context is loaded at most once. A fault leaves m_context empty, so the next readSheet
    // tries again.
    if (m_context)
        return XlsxFault::None;
    WorkbookContext context;
    context.date1904 = m_date1904;
    // Both parts may be missing: a workbook of numbers alone has no shared strings, and one
    // without styles has no dates.
    if (const QString target = targetOfType(m_relationships, u"/sharedStrings"); !target.isEmpty()) {
        std::optional<QStringList> strings;
        const XlsxFault fault = readPart(resolvePartPath(m_workbookFolder, target),
                                         MaxSharedStringBytes, [&](XmlPart &part) {
                                             strings = readSharedStrings(part, MaxSharedStrings);
                                             return strings.has_value();
                                         });
        // A listed part that is missing from the zip is read as if it were not listed. Any other
        // fault, including a part past its limit, fails the sheet read.
        if (fault != XlsxFault::None && fault != XlsxFault::NotAWorkbook)
            return fault;
        if (strings)
            context.sharedStrings = std::move(*strings);
    }
    if (const QString target = targetOfType(m_relationships, u"/styles"); !target.isEmpty()) {
        std::optional<QSet<int>> dateStyles;
        const XlsxFault fault = readPart(resolvePartPath(m_workbookFolder, target),
                                         MaxOtherPartBytes, [&](XmlPart &part) {
                                             dateStyles = readDateStyles(part);
                                             return dateStyles.has_value();
                                         });
        if (fault != XlsxFault::None && fault != XlsxFault::NotAWorkbook)
            return fault;
        if (dateStyles)
            context.dateStyles = std::move(*dateStyles);
    }
    m_context = std::move(context);
    return XlsxFault::None;
}

XlsxFault XlsxReader::readSheet(int index, SheetRows &rows)
{
    rows.clear();
    // An index outside the sheet list reads as Damaged, the same as a broken part. The rows are
    // cleared first, so a failed call never leaves the previous sheet's rows behind.
    if (index < 0 || size_t(index) >= m_sheets.size())
        return XlsxFault::Damaged;
    if (const XlsxFault fault = loadContext(); fault != XlsxFault::None)
        return fault;
    // A sheet whose relationship id names no relationship cannot be located.
    const QString target = targetWithId(m_relationships, m_sheets[size_t(index)].relationshipId);
    if (target.isEmpty())
        return XlsxFault::Damaged;
    SheetFault sheetFault = SheetFault::None;
    const XlsxFault fault = readPart(resolvePartPath(m_workbookFolder, target), MaxSheetBytes,
                                     [&](XmlPart &part) {
                                         SheetReading reading = exchange::readSheet(part, *m_context);
                                         sheetFault = reading.fault;
                                         rows = std::move(reading.rows);
                                         // Returning false for a damaged or oversized sheet makes
                                         // readPart report Damaged, and readSheet's fail path has
                                         // already emptied the rows.
                                         return sheetFault == SheetFault::None;
                                     });
    // A sheet over MaxSheetCells is TooLarge, even though readPart, seeing the refused read,
    // reports Damaged.
    if (sheetFault == SheetFault::TooLarge)
        return XlsxFault::TooLarge;
    // Rows read before a later fault, such as a wrong checksum found at the entry's end, are
    // dropped.
    if (fault != XlsxFault::None)
        rows.clear();
    // A sheet part that the relationships list but the zip lacks counts as damage, not as another
    // kind of file.
    return fault == XlsxFault::NotAWorkbook ? XlsxFault::Damaged : fault;
}

} // namespace tallyport::exchange
