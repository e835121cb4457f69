#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyport::formula {

// One computed column of the printed list: its heading and the formula that fills it.
// Both are kept exactly as the user typed them.
struct CustomColumn {
    QString title;
    QString formula;

    friend bool operator==(const CustomColumn &, const CustomColumn &) = default;
};

// The formula columns in the order they were created. Rows of the dialog's list view mirror
// this list one to one, so an index here is also a row index there.
class CustomColumnList
{
public:
    void append(const CustomColumn &column);

    // Gives the first column whose title equals oldTitle exactly (case and spaces count) the
    // new title and formula, keeping its place. Returns false when no title matches.
    bool modify(const QString &oldTitle, const CustomColumn &replacement);

    // Returns false, changing nothing, when index is out of range.
    bool removeAt(qsizetype index);
    void clear();

    qsizetype size() const { return m_columns.size(); }
    bool isEmpty() const { return m_columns.isEmpty(); }
    const CustomColumn &at(qsizetype index) const { return m_columns.at(index); }
    const QList<CustomColumn> &columns() const { return m_columns; }

    // The form the preview engine takes: title, formula, title, formula, ...
    QStringList flatten() const;

private:
    QList<CustomColumn> m_columns;
};

// The one list of the running program. It lives for the whole run; the print settings dialog
// empties it each time it is created.
CustomColumnList &programCustomColumns();

} // namespace tallyport::formula
