// Reads any bytes as a workbook's sheet (and as its shared strings, styles, workbook and
// relationship parts): nothing crashes or runs away, a sheet read is within the format's
// bounds with text in every row kept, a fault keeps no rows, and a part that reads whole reads
// the same a few bytes at a time, as it is unpacked.
#include "FuzzCheck.h"

#include "exchange/XlsxSheetReader.h"

#include <cstddef>
#include <cstdint>

using namespace tallyport::exchange;

namespace {

// The part in chunks of `chunk` bytes.
XmlPart::Source chunked(QByteArray bytes, qsizetype chunk)
{
    return [bytes = std::move(bytes), chunk, at = qsizetype(0)]() mutable -> std::optional<QByteArray> {
        const QByteArray piece = bytes.mid(at, chunk);
        at += piece.size();
        return piece;
    };
}

SheetReading readWith(XmlPart::Source source, const WorkbookContext &workbook)
{
    XmlPart part(std::move(source));
    return readSheet(part, workbook);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    WorkbookContext workbook;
    workbook.sharedStrings = {QStringLiteral("商品"), QString(), QStringLiteral("SF1")};
    workbook.dateStyles = {1, 3};
    workbook.date1904 = size % 2 == 1;

    const SheetReading whole = readWith(wholePart(bytes), workbook);
    if (whole.fault != SheetFault::None)
        FUZZ_REQUIRE(whole.rows.empty());
    for (const SheetRow &row : whole.rows) {
        FUZZ_REQUIRE(row.number >= 1 && row.number <= MaxSheetRows);
        FUZZ_REQUIRE(row.cells.size() <= MaxColumns);
        FUZZ_REQUIRE(std::any_of(row.cells.begin(), row.cells.end(),
                                 [](const QString &cell) { return !cell.isEmpty(); }));
    }
    // Given in pieces, Qt's reader ends the document with its root element and never looks at
    // what follows, which read whole can make the part fail; a part that reads whole reads the
    // same in pieces.
    const SheetReading pieces = readWith(chunked(bytes, 1 + qsizetype(size % 13)), workbook);
    if (whole.fault == SheetFault::None) {
        FUZZ_REQUIRE(pieces.fault == SheetFault::None);
        FUZZ_REQUIRE(pieces.rows == whole.rows);
    }

    // The other parts go through the same reader.
    XmlPart strings(wholePart(bytes));
    if (const auto read = readSharedStrings(strings, 1000))
        FUZZ_REQUIRE(read->size() <= 1000);
    XmlPart styles(wholePart(bytes));
    (void)readDateStyles(styles);
    XmlPart book(wholePart(bytes));
    (void)readWorkbook(book);
    XmlPart links(wholePart(bytes));
    (void)readRelationships(links);
    return 0;
}
