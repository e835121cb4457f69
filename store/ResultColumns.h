#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace tallyport::store {

// The column names of a query result, for cursors that read fields by name.
class ResultColumns
{
public:
    explicit ResultColumns(std::vector<QString> names);

    // The position of the column, -1 when the result has none of that name.
    int indexOf(QStringView column) const;

private:
    std::vector<QString> m_names;
    mutable size_t m_next = 0;
};

} // namespace tallyport::store
