/*
 * Keeps the formula columns in creation order, together with the one program-wide list. modify
 * finds a column by exact title and replaces it in place, and flatten interleaves titles with
 * formulas.
 */
#include "printing/formula/CustomColumn.h"

namespace tallyport::formula {

void CustomColumnList::append(const CustomColumn &column)
{
    m_columns.append(column);
}

bool CustomColumnList::modify(const QString &oldTitle, const CustomColumn &replacement)
{
    for (CustomColumn &column : m_columns) {
        if (column.title == oldTitle) {
            // Only the first match changes; a later column with the same title is left as it is.
            column = replacement;
            return true;
        }
    }
    return false;
}

bool CustomColumnList::removeAt(qsizetype index)
{
    if (index < 0 || index >= m_columns.size())
        return false;
    m_columns.removeAt(index);
    return true;
}

void CustomColumnList::clear()
{
    m_columns.clear();
}

QStringList CustomColumnList::flatten() const
{
    QStringList flat;
    flat.reserve(m_columns.size() * 2);
    for (const CustomColumn &column : m_columns)
        flat << column.title << column.formula;
    return flat;
}

CustomColumnList &programCustomColumns()
{
    // A function-local static, built on the first call.
    static CustomColumnList list;
    return list;
}

} // namespace tallyport::formula
