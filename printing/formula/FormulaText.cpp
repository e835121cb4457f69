#include "printing/formula/FormulaText.h"

#include "printing/formula/ArithmeticEvaluator.h"

#include <limits>
#include <vector>

namespace tallyport::formula {

namespace {

// References ignore the case of the 26 Latin letters only; every other character, full-width
// and accented letters included, has to match exactly.
char16_t foldLatin(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u;
}

bool equalIgnoringLatinCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldLatin(a[i]) != foldLatin(b[i]))
            return false;
    }
    return true;
}

qsizetype indexOfIgnoringLatinCase(QStringView text, QStringView pattern, qsizetype from)
{
    for (qsizetype at = from; at + pattern.size() <= text.size(); ++at) {
        if (equalIgnoringLatinCase(text.sliced(at, pattern.size()), pattern))
            return at;
    }
    return -1;
}

QString replaceAllIgnoringLatinCase(QStringView text, QStringView pattern,
                                    QStringView replacement)
{
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at; (at = indexOfIgnoringLatinCase(text, pattern, from)) >= 0;
         from = at + pattern.size()) {
        result += text.sliced(from, at - from);
        result += replacement;
    }
    result += text.sliced(from);
    return result;
}

// Whether "[" + heading + "]" stands in text at position at.
bool referenceAt(QStringView text, qsizetype at, QStringView heading)
{
    const qsizetype close = at + 1 + heading.size();
    return close < text.size() && text[at] == u'[' && text[close] == u']'
        && equalIgnoringLatinCase(text.sliced(at + 1, heading.size()), heading);
}

// A stretch of the row expression: either formula text or the cell of one column.
struct Piece {
    qsizetype begin = 0;
    qsizetype length = 0;
    qsizetype column = -1; // -1: formula text
};
using Pieces = std::vector<Piece>;

// Splits every stretch of formula text at the references to one heading. Stretches that are
// already cells are left alone, so a cell text never takes part in a later match.
void splitAtReferences(QStringView formula, const Pieces &pieces, QStringView heading,
                       qsizetype column, Pieces &split)
{
    const qsizetype referenceLength = heading.size() + 2;
    split.clear();
    for (const Piece &piece : pieces) {
        if (piece.column >= 0) {
            split.push_back(piece);
            continue;
        }
        const QStringView text = formula.sliced(piece.begin, piece.length);
        qsizetype from = 0;
        qsizetype at = text.indexOf(u'[');
        while (at >= 0) {
            if (!referenceAt(text, at, heading)) {
                at = text.indexOf(u'[', at + 1);
                continue;
            }
            if (at > from)
                split.push_back({ piece.begin + from, at - from, -1 });
            split.push_back({ 0, 0, column });
            from = at + referenceLength;
            at = text.indexOf(u'[', from);
        }
        if (from < text.size())
            split.push_back({ piece.begin + from, text.size() - from, -1 });
    }
}

} // namespace

std::optional<QString> MakeCheckExpression(const QString &formula)
{
    QString text = formula;
    for (;;) {
        const qsizetype open = text.indexOf(u'[');
        if (open < 0)
            return text;
        const qsizetype close = text.indexOf(u']');
        if (close < open)
            return std::nullopt;
        // Each pass removes at least the first "[", so the loop ends.
        const QString reference = text.sliced(open, close - open + 1);
        text = replaceAllIgnoringLatinCase(text, reference, u" 5");
    }
}

bool CheckFormula(const QString &formula)
{
    const std::optional<QString> expression = MakeCheckExpression(formula);
    return expression && !EvaluateExpression(*expression).isEmpty();
}

QString MakeRowExpression(const QString &formula, const QStringList &headings,
                          const QStringList &cells)
{
    return *MakeBoundedRowExpression(formula, headings, cells,
                                     std::numeric_limits<qsizetype>::max());
}

std::optional<QString> MakeBoundedRowExpression(const QString &formula, const QStringList &headings,
                                                const QStringList &cells, qsizetype maxLength)
{
    if (!formula.contains(u'['))
        return formula.size() <= maxLength ? std::optional(formula) : std::nullopt;

    // Two buffers taking turns, so a row costs two small allocations however many columns.
    Pieces pieces;
    Pieces split;
    pieces.reserve(16);
    split.reserve(16);
    pieces.push_back({ 0, formula.size(), -1 });
    for (qsizetype column = 0; column < headings.size(); ++column) {
        splitAtReferences(formula, pieces, headings.at(column), column, split);
        pieces.swap(split);
    }

    const auto cellText = [&cells](qsizetype column) {
        return column < cells.size() ? QStringView(cells.at(column)) : QStringView();
    };
    // Measured before anything is allocated; stops at the first piece past the bound.
    qsizetype length = 0;
    for (const Piece &piece : pieces) {
        length += piece.column < 0 ? piece.length : cellText(piece.column).size();
        if (length > maxLength)
            return std::nullopt;
    }
    QString expression;
    expression.reserve(length);
    for (const Piece &piece : pieces) {
        if (piece.column < 0)
            expression += QStringView(formula).sliced(piece.begin, piece.length);
        else
            expression += cellText(piece.column);
    }
    return expression;
}

} // namespace tallyport::formula
