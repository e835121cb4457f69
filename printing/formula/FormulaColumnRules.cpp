/*
 * Checks a typed formula column for emptiness, for a formula CheckFormula refuses, and for a title
 * that a heading already uses.
 */
#include "printing/formula/FormulaColumnRules.h"

#include "printing/formula/FormulaText.h"

namespace tallyport::formula {

bool IsColumnNameTaken(const QString &name, const ColumnHeadings &headings)
{
    // Whole names compare exactly, with case counted.
    return headings.listColumns.contains(name, Qt::CaseSensitive)
        || headings.formulaColumns.contains(name, Qt::CaseSensitive);
}

std::optional<FormulaColumnProblem>
findFormulaColumnProblem(const CustomColumn &column, const ColumnHeadings &headings,
                         const std::optional<QString> &openingTitle)
{
    if (column.title.isEmpty() || column.formula.isEmpty())
        return FormulaColumnProblem::Incomplete;
    if (!CheckFormula(column.formula))
        return FormulaColumnProblem::FormulaRefused;
    // An empty openingTitle never equals the title, so a new column always gets the lookup; a
    // modified one skips it only while its title is unchanged.
    if (column.title != openingTitle && IsColumnNameTaken(column.title, headings))
        return FormulaColumnProblem::TitleTaken;
    return std::nullopt;
}

} // namespace tallyport::formula
