#pragma once

#include "exchange/XlsxSheetReader.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

class QBuffer;
class QuaZip;

namespace tallyport::exchange {

enum class XlsxFault { None, NotAWorkbook, Damaged, TooLarge };

// An XLSX workbook held in memory, read through a zip library and Qt's XML stream reader. Every
// part is unpacked a chunk at a time and refused once it unpacks to more than its limit, so a
// small file that unpacks to gigabytes (a zip bomb) is caught early.
class XlsxReader
{
public:
    // Unpacked bytes each kind of part may take.
    static constexpr qint64 MaxSheetBytes = 512LL * 1024 * 1024;
    static constexpr qint64 MaxSharedStringBytes = 128LL * 1024 * 1024;
    static constexpr qint64 MaxOtherPartBytes = 16LL * 1024 * 1024;
    static constexpr qsizetype MaxSharedStrings = 8 * 1024 * 1024;

    explicit XlsxReader(QByteArray file);
    ~XlsxReader();
    XlsxReader(const XlsxReader &) = delete;
    XlsxReader &operator=(const XlsxReader &) = delete;

    // Opens the package and reads its list of sheets; None when it can be read.
    XlsxFault open();
    QStringList sheetNames() const;
    // The rows of the sheet with this index (0 the first).
    XlsxFault readSheet(int index, SheetRows &rows);

private:
    XlsxFault readPart(const QString &path, qint64 limit, const std::function<bool(XmlPart &)> &read);
    XlsxFault loadContext();

    QByteArray m_file;
    std::unique_ptr<QBuffer> m_device;
    std::unique_ptr<QuaZip> m_zip;
    QString m_workbookFolder;
    std::vector<SheetEntry> m_sheets;
    Relationships m_relationships;
    std::optional<WorkbookContext> m_context;
    bool m_date1904 = false;
};

} // namespace tallyport::exchange
