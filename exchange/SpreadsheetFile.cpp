/*
 * Recognises an import file by its bytes and reads its rows. open reads the whole file from disk
 * and hands the bytes to fromBytes. fromBytes decides between XLSX, for bytes starting with the
 * zip signature, and CSV, for text without NUL characters. For an XLSX file, fromBytes keeps an
 * opened XlsxReader and its sheet names; for a CSV file, it keeps the bytes and the detected
 * encoding. rows then reads a sheet, or decodes and splits the CSV text. A non-empty m_error marks
 * a file that cannot be read.
 */
#include "exchange/SpreadsheetFile.h"

#include "exchange/CsvReader.h"
#include "exchange/XlsxReader.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

const QString NotSpreadsheetText = u"无法识别的文件格式，请选择CSV或XLSX文件！"_s;
const QString DamagedText = u"XLSX文件已损坏，无法读取！"_s;
const QString TooLargeText = u"文件内容过大或结构异常，无法读取！"_s;
const QString EncodingText = u"无法按所选编码读取文件，请换一种编码！"_s;

QString xlsxFaultText(XlsxFault fault)
{
    switch (fault) {
    case XlsxFault::NotAWorkbook:
        return NotSpreadsheetText;
    case XlsxFault::TooLarge:
        return TooLargeText;
    case XlsxFault::Damaged:
    // None never reaches this function from the callers shown; it shares the damaged message with
    // Damaged.
    case XlsxFault::None:
        break;
    }
    return DamagedText;
}

} // namespace

SpreadsheetFile::SpreadsheetFile() = default;
SpreadsheetFile::~SpreadsheetFile() = default;
SpreadsheetFile::SpreadsheetFile(SpreadsheetFile &&) noexcept = default;
SpreadsheetFile &SpreadsheetFile::operator=(SpreadsheetFile &&) noexcept = default;

SpreadsheetFile SpreadsheetFile::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SpreadsheetFile unread;
        unread.m_error = u"无法打开文件！"_s;
        return unread;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > MaxFileBytes) {
        SpreadsheetFile unread;
        unread.m_error = TooLargeText;
        return unread;
    }
    return fromBytes(file.readAll());
}

SpreadsheetFile SpreadsheetFile::fromBytes(QByteArray bytes)
{
    SpreadsheetFile file;
    if (bytes.isEmpty()) {
        file.m_error = u"文件是空的（0字节），没有可导入的资料！"_s;
        return file;
    }
    if (bytes.startsWith("PK\x03\x04")) {
        file.m_kind = Kind::Xlsx;
        file.m_xlsx = std::make_unique<XlsxReader>(std::move(bytes));
        if (const XlsxFault fault = file.m_xlsx->open(); fault != XlsxFault::None) {
            file.m_error = xlsxFaultText(fault);
            // Dropping the reader on failure leaves only the message; isOpen() is false because
            // m_error is set.
            file.m_xlsx.reset();
            return file;
        }
        file.m_sheetNames = file.m_xlsx->sheetNames();
        return file;
    }
    // Text holds no NUL characters; a file that does is of some other kind (an old binary
    // workbook, a picture, a text in UTF-16).
    if (bytes.contains('\0')) {
        file.m_error = NotSpreadsheetText;
        return file;
    }
    file.m_kind = Kind::Csv;
    file.m_detectedEncoding = detectEncoding(bytes);
    file.m_bytes = std::move(bytes);
    return file;
}

QChar SpreadsheetFile::detectedSeparator(std::optional<TextEncoding> encoding) const
{
    if (m_kind != Kind::Csv)
        return u',';
    // Only the first 64 KiB are decoded to find the separator, which keeps detection cheap for
    // large files.
    const auto text = decodeText(QByteArrayView(m_bytes).first(std::min<qsizetype>(m_bytes.size(), 64 * 1024)),
                                 encoding.value_or(m_detectedEncoding));
    // A multi-byte character cut at the end of the sample does not change the first record.
    const auto whole = text ? text : decodeText(m_bytes, encoding.value_or(m_detectedEncoding));
    // A text that cannot be decoded at all falls back to a comma, as an XLSX file does.
    return whole ? detectSeparator(*whole) : u',';
}

std::optional<SheetRows> SpreadsheetFile::rows(const Options &options, QString &error) const
{
    if (!isOpen()) {
        // A file that never opened gives back its own open error.
        error = m_error;
        return std::nullopt;
    }
    if (m_kind == Kind::Xlsx) {
        SheetRows rows;
        if (const XlsxFault fault = m_xlsx->readSheet(options.sheet, rows); fault != XlsxFault::None) {
            error = xlsxFaultText(fault);
            return std::nullopt;
        }
        return rows;
    }
    const auto text = decodeText(m_bytes, options.encoding.value_or(m_detectedEncoding));
    if (!text) {
        error = EncodingText;
        return std::nullopt;
    }
    // Without a chosen separator, it is detected from the whole decoded text on each reading.
    return readCsv(*text, options.separator.value_or(detectSeparator(*text)));
}

} // namespace tallyport::exchange
