#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

struct lxw_workbook;
struct lxw_worksheet;

namespace tallyport::exchange {

struct WorkbookLibrary;

// Writes one sheet of texts to an XLSX file through libxlsxwriter in its constant-memory mode:
// each row goes to a temporary file as it is written, so memory stays the same however many
// rows there are. Every cell is a text cell.
class XlsxWriter
{
public:
    // The rows one sheet holds.
    static constexpr qint64 MaxRows = 1048576;
    // The characters one cell holds.
    static constexpr qsizetype MaxCellCharacters = 32767;

    enum class Result { Ok, Failed, CellTooLong, TooManyRows };

    // Starts a workbook at `path`; its temporary files go into `temporaryFolder`.
    XlsxWriter(const QString &path, const QString &temporaryFolder, const QString &sheetName);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    // Column widths in characters, for the columns from the first on.
    void setColumnWidths(const std::vector<double> &widths);
    Result writeRow(const QStringList &cells);
    // Finishes the file; nothing can be written afterwards.
    Result close();

private:
    const WorkbookLibrary *m_library = nullptr;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QByteArray m_temporaryFolder; // libxlsxwriter keeps the pointer
    qint64 m_row = 0;
};

} // namespace tallyport::exchange
