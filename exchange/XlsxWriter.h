#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;
class QuaZip;
class QuaZipFile;

namespace tallyport::exchange {

class BackgroundDeviceWriter;

// Writes one sheet of texts as an XLSX workbook into a device, streaming: each row is turned
// into the sheet's XML as it is written and compressed into the zip on a thread of its own, a
// few pieces behind, so memory stays the same however many rows there are. Every cell is a text cell (an inline string), so a tracking
// number keeps its leading zeros.
class XlsxWriter
{
public:
    // The rows one sheet holds.
    static constexpr qint64 MaxRows = 1048576;
    // The characters one cell holds.
    static constexpr qsizetype MaxCellCharacters = 32767;

    enum class Result { Ok, Failed, CellTooLong, TooManyRows };

    // Starts a workbook in `device`, which must be open for writing and able to seek (a file).
    XlsxWriter(QIODevice *device, const QString &sheetName);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    // Column widths in characters, for the columns from the first on; before the first row.
    void setColumnWidths(const std::vector<double> &widths);
    Result writeRow(const QStringList &cells);
    // Finishes the workbook; nothing can be written afterwards.
    Result close();

private:
    bool writePackageParts();
    bool startSheet();
    bool flushSheet();
    bool writePart(const QString &name, QByteArrayView content);

    std::unique_ptr<QIODevice> m_window; // onto the device the workbook goes to
    std::unique_ptr<QuaZip> m_zip;
    std::unique_ptr<QuaZipFile> m_sheet;
    std::unique_ptr<BackgroundDeviceWriter> m_sheetWriter; // compresses the sheet's pieces
    QString m_sheetName;
    std::vector<double> m_widths;
    QByteArray m_pending; // the sheet's XML not yet handed to the compressor
    qint64 m_row = 0;
    bool m_failed = false;
};

} // namespace tallyport::exchange
