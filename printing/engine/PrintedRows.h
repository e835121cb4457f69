#pragma once

#include <QList>
#include <QString>

namespace tallyport::printjob {
class ReportList;
}

namespace tallyport::engine {

// The rows of a report list that one preview prints, in list order: every row, or only the
// checked ones when the list's rows carry check boxes. Texts are read from the list when the
// cells are written, so collecting the rows of a long list costs one pass over its check
// marks at most.
class PrintedRows
{
public:
    PrintedRows(const printjob::ReportList &list, QList<int> printColumns);

    // X, the number of printed data rows.
    int count() const;
    int columnCount() const { return int(m_printColumns.size()); }
    // The text of printed row `row` (from 0) in printed column `column` (from 0, an index into
    // the job's printColumns).
    QString text(int row, int column) const;

private:
    int listRow(int row) const { return m_allRows ? row : m_checkedRows[row]; }

    const printjob::ReportList &m_list;
    QList<int> m_printColumns;
    bool m_allRows = true;
    QList<int> m_checkedRows;
};

} // namespace tallyport::engine
