#pragma once

#include <QString>
#include <QStringList>

#include <Qt>

namespace tallyport::printjob {

// The item role under which a list's model may hand over a whole row's texts at once, one per
// column, as a QStringList (asked of the row's first column). Readers of every row in order (an
// export of a long list) then make one call per row instead of one per cell.
inline constexpr int RowTextsRole = Qt::UserRole + 0x5254;

// How a list column aligns its texts; the print table takes the same placement.
enum class ColumnAlignment { Left, Centre, Right };

// A report-style list as the print module reads it: rows of cell texts under titled columns,
// as the user sees them on screen (after a search, only the rows found). Rows and columns
// count from 0. Any list of the program can be printed through this; the print module never
// reaches past it into a particular model or view.
class ReportList
{
public:
    virtual ~ReportList() = default;

    // Only a list shown as a report (rows under column headings) can be printed; an icon or
    // plain list view cannot.
    virtual bool isReportView() const = 0;
    // A list whose rows carry check boxes prints only its checked rows.
    virtual bool hasCheckBoxes() const = 0;
    virtual bool isRowChecked(int row) const = 0;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cellText(int row, int column) const = 0;
    // The texts of row `row` into `cells`, one per column for as many columns as `cells` holds:
    // the same texts as cellText, read at once where the list can.
    virtual void readRow(int row, QStringList &cells) const
    {
        for (qsizetype column = 0; column < cells.size(); ++column)
            cells[column] = cellText(row, int(column));
    }

    virtual QString columnTitle(int column) const = 0;
    // On screen, in pixels; a hidden column is 0 wide.
    virtual int columnWidth(int column) const = 0;
    virtual ColumnAlignment columnAlignment(int column) const = 0;
    // The point size of the list's font.
    virtual double fontPointSize() const = 0;

    // True while the list's owner is still adding rows to it (a search filling it): it holds
    // only the rows that have arrived, so nothing may be printed from it yet.
    virtual bool isBeingFilled() const { return false; }
};

} // namespace tallyport::printjob
