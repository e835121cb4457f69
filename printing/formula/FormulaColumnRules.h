#pragma once

#include "printing/formula/CustomColumn.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tallyport::formula {

// The headings a formula column's title must differ from: every column of the list being printed,
// ticked for printing or not, and every formula column already defined.
struct ColumnHeadings
{
    QStringList listColumns;
    QStringList formulaColumns;
};

// Whether a heading already has this name. Names compare exactly: letter case and blanks count.
bool IsColumnNameTaken(const QString &name, const ColumnHeadings &headings);

// Why a typed formula column cannot be stored.
enum class FormulaColumnProblem {
    Incomplete, // the title or the formula is empty
    FormulaRefused, // CheckFormula refuses the formula
    TitleTaken,
};

// Checks a typed column in the order the formula dialogs report problems, and gives the first
// one found. A column being modified keeps its own title without a lookup: pass the title it had
// when the dialog opened; a new column passes nothing.
std::optional<FormulaColumnProblem>
findFormulaColumnProblem(const CustomColumn &column, const ColumnHeadings &headings,
                         const std::optional<QString> &openingTitle);

} // namespace tallyport::formula
