#pragma once

#include "exchange/SheetRows.h"
#include "exchange/TextDecoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tallyport::exchange {

class XlsxReader;

// A file chosen for import, recognised by its content rather than its name: an XLSX workbook
// (a zip package with a workbook in it) or a CSV text. Every failure has a message to show.
class SpreadsheetFile
{
public:
    enum class Kind { Csv, Xlsx };
    // The largest file read: ten times a year of a busy shop's orders.
    static constexpr qint64 MaxFileBytes = 256LL * 1024 * 1024;

    // How the rows are read; what is not given is detected.
    struct Options
    {
        std::optional<TextEncoding> encoding; // CSV
        std::optional<QChar> separator; // CSV
        int sheet = 0; // XLSX
    };

    SpreadsheetFile();
    ~SpreadsheetFile();
    SpreadsheetFile(SpreadsheetFile &&) noexcept;
    SpreadsheetFile &operator=(SpreadsheetFile &&) noexcept;

    // Reads the file; on failure error() says why.
    static SpreadsheetFile open(const QString &path);
    static SpreadsheetFile fromBytes(QByteArray bytes);

    bool isOpen() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    Kind kind() const { return m_kind; }

    TextEncoding detectedEncoding() const { return m_detectedEncoding; }
    QChar detectedSeparator(std::optional<TextEncoding> encoding) const;
    QStringList sheetNames() const { return m_sheetNames; }

    // The file's rows read with these options; nothing, with the message in `error`, when they
    // cannot be read.
    std::optional<SheetRows> rows(const Options &options, QString &error) const;

private:
    QByteArray m_bytes;
    Kind m_kind = Kind::Csv;
    QString m_error;
    TextEncoding m_detectedEncoding = TextEncoding::Utf8;
    QStringList m_sheetNames;
    std::unique_ptr<XlsxReader> m_xlsx;
};

} // namespace tallyport::exchange
