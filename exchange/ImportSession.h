#pragma once

#include "exchange/ImportCheck.h"
#include "exchange/SpreadsheetFile.h"

namespace tallyport::exchange {

// One import between choosing the file and storing: how the file is read, which column fills
// which field, and what the check makes of every row. The import dialog shows and changes it.
class ImportSession
{
public:
    // Rows shown before the import.
    static constexpr int PreviewRows = 20;

    ImportSession(SpreadsheetFile file, QString today, StoredNumbersLookup storedNumbers);

    const SpreadsheetFile &file() const { return m_file; }
    const SpreadsheetFile::Options &options() const { return m_options; }
    // Reads the rows again with these options; the message when they cannot be read (then
    // there are no rows). A new reading maps the columns again by heading.
    QString setOptions(const SpreadsheetFile::Options &options);
    const QString &readError() const { return m_readError; }
    const SheetRows &rows() const { return m_rows; }
    int columnCount() const;

    bool firstRowIsHeading() const { return m_firstRowIsHeading; }
    void setFirstRowIsHeading(bool heading) { m_firstRowIsHeading = heading; }
    QStringList headings() const; // the first row's cells when it is the heading row

    const ColumnMapping &mapping() const { return m_mapping; }
    void setMapping(const ColumnMapping &mapping) { m_mapping = mapping; }
    const QString &today() const { return m_today; }

    // Checks every data row as the mapping stands.
    ImportPlan check() const;

private:
    SpreadsheetFile m_file;
    QString m_today;
    StoredNumbersLookup m_storedNumbers;
    SpreadsheetFile::Options m_options;
    SheetRows m_rows;
    QString m_readError;
    bool m_firstRowIsHeading = true;
    ColumnMapping m_mapping;
};

// Writes the refused rows to a CSV file, whole or not at all: the row number, the reason, then
// the row's cells under the file's own headings. False when it cannot be written.
bool writeRefusedRows(const QString &path, const std::vector<RefusedRow> &refused,
                      const QStringList &headings);

} // namespace tallyport::exchange
