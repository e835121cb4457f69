/*
 * Maps printed row numbers to list rows. Without check boxes the two numbers are the same;
 * otherwise the list indexes of the checked rows are gathered once in the constructor and looked
 * up by position.
 */
#include "printing/engine/PrintedRows.h"

#include "printing/job/ReportList.h"

namespace tallyport::engine {

PrintedRows::PrintedRows(const printjob::ReportList &list, QList<int> printColumns)
    : m_list(list)
    , m_printColumns(std::move(printColumns))
    , m_allRows(!list.hasCheckBoxes())
{
    if (m_allRows)
        return;
    const int rows = list.rowCount();
    for (int row = 0; row < rows; ++row) {
        if (list.isRowChecked(row))
            m_checkedRows.append(row);
    }
}

int PrintedRows::count() const
{
    return m_allRows ? m_list.rowCount() : int(m_checkedRows.size());
}

QString PrintedRows::text(int row, int column) const
{
    return m_list.cellText(listRow(row), m_printColumns[column]);
}

} // namespace tallyport::engine
