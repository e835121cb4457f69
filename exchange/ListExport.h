#pragma once

#include <QString>

namespace tallyport::printjob {
class ReportList;
}

namespace tallyport::exchange {

enum class ExportFormat { Csv, Xlsx };

// XLSX for a name ending in .xlsx (any letter case), CSV otherwise.
ExportFormat exportFormatFor(const QString &path);

// Told how far an export has got; answers false to cancel it.
class ExportProgress
{
public:
    virtual ~ExportProgress() = default;
    virtual bool advance(qint64 rowsWritten, qint64 rowsTotal) = 0;
};

enum class ExportResult { Written, Cancelled, Failed, TooManyRowsForXlsx, CellTooLongForXlsx };

// Writes the list as it is shown, every column with its title in the first row and every value
// as text, to `path`. The file appears only once it is whole: a cancelled or failed export
// leaves no file, and an existing file stays as it was. Progress is told every
// ProgressRows rows.
ExportResult exportList(const printjob::ReportList &list, const QString &path, ExportFormat format,
                        ExportProgress *progress = nullptr);

inline constexpr qint64 ProgressRows = 2000;

} // namespace tallyport::exchange
