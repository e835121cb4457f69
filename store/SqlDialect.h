#pragma once

#include <QString>
#include <QStringView>

namespace tallyport::store {

// How one kind of database spells the few pieces of the shipment log's statements that SQL
// does not spell alike everywhere. Each piece that compares binds one value, written "?".
class SqlDialect
{
public:
    virtual ~SqlDialect() = default;

    // A column name, quoted so that it is taken exactly as written.
    virtual QString column(QStringView name) const = 0;
    // A condition: the column's text equals the bound text, the letters A-Z matching in either
    // case and every other character exactly.
    virtual QString equalsIgnoringAsciiCase(QStringView column) const = 0;
    // A condition: the column's text matches the bound LIKE pattern, "%" standing for any run of
    // characters and "_" for one, with no escape character; the letters A-Z match in either
    // case, every other character exactly. Without `patternHasAsciiLetters` the caller promises
    // a pattern free of A-Z and a-z, for which letter case cannot matter and the database may
    // spare itself folding every row's text.
    virtual QString likeIgnoringAsciiCase(QStringView column,
                                          bool patternHasAsciiLetters) const = 0;
    // Ends an insert so that the database itself stores nothing, without failing, when a stored
    // row holds exactly the same text in the column. Empty where the database keeps no such rule
    // and the program alone decides.
    virtual QString skipWhenAlreadyStored(QStringView column) const = 0;
};

} // namespace tallyport::store
