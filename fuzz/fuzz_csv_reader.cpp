// Reads any bytes as a CSV file in each encoding that takes them and with each separator: every
// row kept has text and at most MaxColumns cells, rows count upwards, and the rows written back
// as CSV read back as the same cells (with the apostrophe that guards formula-like cells).
#include "FuzzCheck.h"

#include "exchange/CsvReader.h"
#include "exchange/CsvWriter.h"
#include "exchange/TextDecoding.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

using namespace tallyport::exchange;

namespace {

QString guarded(const QString &cell)
{
    if (cell.isEmpty())
        return cell;
    const QChar first = cell.front();
    const bool formulaLike = first == u'=' || first == u'+' || first == u'-' || first == u'@'
        || first == u'\t' || first == u'\r';
    return formulaLike ? u'\'' + cell : cell;
}

void checkRows(const SheetRows &rows)
{
    qint64 previous = 0;
    for (const SheetRow &row : rows) {
        FUZZ_REQUIRE(row.number > previous);
        previous = row.number;
        FUZZ_REQUIRE(row.cells.size() <= MaxColumns);
        FUZZ_REQUIRE(std::any_of(row.cells.begin(), row.cells.end(),
                                 [](const QString &cell) { return !cell.isEmpty(); }));
    }
}

void checkRoundTrip(const SheetRows &rows)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CsvWriter writer(buffer);
    for (const SheetRow &row : rows)
        FUZZ_REQUIRE(writer.writeRow(row.cells));
    FUZZ_REQUIRE(writer.flush());
    const auto text = decodeText(bytes, TextEncoding::Utf8);
    FUZZ_REQUIRE(text.has_value());
    const SheetRows again = readCsv(*text, u',');
    FUZZ_REQUIRE(again.size() == rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList expected;
        for (const QString &cell : rows[i].cells)
            expected << guarded(cell);
        FUZZ_REQUIRE(again[i].cells == expected);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TextEncoding detected = detectEncoding(bytes);
    // A file that is not UTF-8 is taken for GB18030, unless its byte-order mark says UTF-8.
    FUZZ_REQUIRE(decodeText(bytes, detected).has_value() || detected == TextEncoding::Gb18030
                 || bytes.startsWith("\xEF\xBB\xBF"));
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Gb18030}) {
        const auto text = decodeText(bytes, encoding);
        if (!text)
            continue;
        const QChar detectedSeparator = detectSeparator(*text);
        FUZZ_REQUIRE(std::find(std::begin(CsvSeparators), std::end(CsvSeparators), detectedSeparator)
                     != std::end(CsvSeparators));
        for (const QChar separator : CsvSeparators) {
            const SheetRows rows = readCsv(*text, separator);
            checkRows(rows);
            if (separator == u',')
                checkRoundTrip(rows);
        }
    }
    return 0;
}
