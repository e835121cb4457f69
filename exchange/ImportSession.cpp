/*
 * Holds the state of one import between opening the file and storing it: the options the rows were
 * read with, the rows themselves, whether the first row is the heading, and the column mapping.
 * Each change of reading options re-reads the rows from the already opened file and replaces the
 * mapping with one matched by heading. The check and the CSV of refused rows both work from that
 * state.
 */
#include "exchange/ImportSession.h"

#include "exchange/CsvWriter.h"

#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

ImportSession::ImportSession(SpreadsheetFile file, QString today, StoredNumbersLookup storedNumbers)
    : m_file(std::move(file))
    , m_today(std::move(today))
    , m_storedNumbers(std::move(storedNumbers))
{
    // Reads the rows once with everything detected, so readError() and rows() have values as soon
    // as the session exists.
    setOptions({});
}

QString ImportSession::setOptions(const SpreadsheetFile::Options &options)
{
    m_options = options;
    auto rows = m_file.rows(options, m_readError);
    m_rows = rows ? std::move(*rows) : SheetRows();
    // The file's own error covers a failure that left no message.
    if (!rows)
        m_readError = m_readError.isEmpty() ? m_file.error() : m_readError;
    else
        m_readError.clear();
    // Any mapping chosen earlier is dropped here, because the columns of the new reading may
    // differ.
    m_mapping = mapColumnsByHeading(headings());
    return m_readError;
}

int ImportSession::columnCount() const
{
    // Rows can leave out trailing empty cells, so the widest row sets the count; no rows gives 0.
    qsizetype columns = 0;
    for (const SheetRow &row : m_rows)
        columns = std::max(columns, row.cells.size());
    return int(columns);
}

QStringList ImportSession::headings() const
{
    return m_firstRowIsHeading && !m_rows.empty() ? m_rows.front().cells : QStringList();
}

ImportPlan ImportSession::check() const
{
    // With a heading row, the check starts at index 1, so the heading is never checked as data.
    return checkImport(m_rows, m_firstRowIsHeading ? 1 : 0, m_mapping, m_today, m_storedNumbers);
}

bool writeRefusedRows(const QString &path, const std::vector<RefusedRow> &refused,
                      const QStringList &headings)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    CsvWriter csv(file);
    bool ok = csv.writeRow(QStringList{u"行号"_s, u"原因"_s} + headings);
    for (const RefusedRow &row : refused) {
        // After the first failed write nothing more is written and commit is never reached, so
        // QSaveFile discards its temporary file and leaves any earlier file as it was.
        if (!ok)
            break;
        ok = csv.writeRow(QStringList{QString::number(row.rowNumber), row.reason} + row.cells);
    }
    return ok && csv.flush() && file.commit();
}

} // namespace tallyport::exchange
