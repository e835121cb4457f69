/*
 * Writes the shown list to a CSV or XLSX file through QSaveFile. exportList opens the file, hands
 * it to writeCsv or writeXlsx, and keeps the file only when the result is Written. Both writers
 * put the column titles first, then each row read into one reused list of cells. After each row
 * they call goOn, which reports progress and can cancel the export.
 */
#include "exchange/ListExport.h"

#include "exchange/CsvWriter.h"
#include "exchange/XlsxWriter.h"
#include "printing/job/ReportList.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

QStringList titlesOf(const printjob::ReportList &list)
{
    QStringList titles;
    for (int column = 0; column < list.columnCount(); ++column)
        titles << list.columnTitle(column);
    return titles;
}

// Calls the progress every ProgressRows rows and at the end.
bool goOn(ExportProgress *progress, qint64 written, qint64 total)
{
    // With ProgressRows at 2000 and 4500 rows, advance is called at 2000, 4000 and 4500; every
    // other row goes on without a call.
    if (!progress || (written % ProgressRows != 0 && written != total))
        return true;
    return progress->advance(written, total);
}

ExportResult writeCsv(const printjob::ReportList &list, QSaveFile &file, ExportProgress *progress)
{
    CsvWriter csv(file);
    bool ok = csv.writeRow(titlesOf(list));
    const int rows = list.rowCount();
    // The row buffer is sized once and refilled by readRow for each row.
    QStringList cells(list.columnCount());
    for (int row = 0; ok && row < rows; ++row) {
        list.readRow(row, cells);
        ok = csv.writeRow(cells);
        // On cancel the function returns at once; exportList then discards the partly written
        // file.
        if (!goOn(progress, row + 1, rows))
            return ExportResult::Cancelled;
    }
    return ok && csv.flush() ? ExportResult::Written : ExportResult::Failed;
}

ExportResult fromXlsx(XlsxWriter::Result result)
{
    switch (result) {
    case XlsxWriter::Result::Ok:
        return ExportResult::Written;
    case XlsxWriter::Result::CellTooLong:
        return ExportResult::CellTooLongForXlsx;
    case XlsxWriter::Result::TooManyRows:
        return ExportResult::TooManyRowsForXlsx;
    // Failed, and any value not listed, fall through to Failed.
    case XlsxWriter::Result::Failed:
        break;
    }
    return ExportResult::Failed;
}

ExportResult writeXlsx(const printjob::ReportList &list, QSaveFile &file, ExportProgress *progress)
{
    const int rows = list.rowCount();
    // The title row takes one sheet row, so the data can hold at most MaxRows - 1 rows. The check
    // runs before anything is written.
    if (rows + 1 > XlsxWriter::MaxRows)
        return ExportResult::TooManyRowsForXlsx;
    XlsxWriter xlsx(&file, u"发货资料"_s);
    std::vector<double> widths;
    for (int column = 0; column < list.columnCount(); ++column)
        widths.push_back(column == 0 || column == 4 ? 20 : 14);
    xlsx.setColumnWidths(widths);
    XlsxWriter::Result result = xlsx.writeRow(titlesOf(list));
    QStringList cells(list.columnCount());
    for (int row = 0; result == XlsxWriter::Result::Ok && row < rows; ++row) {
        list.readRow(row, cells);
        result = xlsx.writeRow(cells);
        if (!goOn(progress, row + 1, rows))
            return ExportResult::Cancelled;
    }
    if (result == XlsxWriter::Result::Ok)
        result = xlsx.close();
    return fromXlsx(result);
}

} // namespace

ExportFormat exportFormatFor(const QString &path)
{
    // "orders.XLSX" gives Xlsx; "orders.csv", "orders.xls" or a name with no suffix gives Csv.
    return QFileInfo(path).suffix().compare(u"xlsx", Qt::CaseInsensitive) == 0 ? ExportFormat::Xlsx
                                                                                : ExportFormat::Csv;
}

ExportResult exportList(const printjob::ReportList &list, const QString &path, ExportFormat format,
                        ExportProgress *progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ExportResult::Failed;
    const ExportResult result = format == ExportFormat::Xlsx ? writeXlsx(list, file, progress)
                                                             : writeCsv(list, file, progress);
    // Any result other than Written, including the XLSX limits, cancels the write so no file is
    // left or replaced.
    if (result != ExportResult::Written) {
        file.cancelWriting();
        return result;
    }
    // A commit that fails still counts as Failed, even though every row was written.
    return file.commit() ? ExportResult::Written : ExportResult::Failed;
}

} // namespace tallyport::exchange
