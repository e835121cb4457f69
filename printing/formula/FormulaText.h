#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tallyport::formula {

// Turns a formula into the expression that CheckFormula evaluates: every column reference,
// "[" heading "]", becomes " 5". Gives nothing when the brackets are malformed: a "[" with no
// "]" after it, or the first "]" standing before the first "[".
//
// The substitute begins with a blank on purpose: a number or a reference standing directly
// before a reference then leaves two numbers apart ("12[a]" gives "12 5"), which the evaluator
// refuses, while "[a]12" gives " 512" and passes. Latin letters of a reference match without
// regard to case.
std::optional<QString> MakeCheckExpression(const QString &formula);

// Whether a formula may be stored: its brackets are well-formed and its check expression can be
// computed. The names inside the brackets are not looked at.
bool CheckFormula(const QString &formula);

// The expression for one printed row: each "[heading]" of the formula, in the order of the
// headings, becomes the row's cell text under that heading, exactly as printed. Latin letters of
// a heading match without regard to case; references that match no heading stay as they are.
// A missing cell counts as an empty text.
//
// Cell texts are pasted in, never read again as part of the formula: a cell that happens to
// hold "[another heading]" is text to evaluate, not a reference.
QString MakeRowExpression(const QString &formula, const QStringList &headings,
                          const QStringList &cells);

// MakeRowExpression for an expression of at most maxLength characters; nothing when it would be
// longer. A formula that refers to long cells many times can ask for an expression of any
// size, and the preview engine builds one for every printed row.
std::optional<QString> MakeBoundedRowExpression(const QString &formula, const QStringList &headings,
                                                const QStringList &cells, qsizetype maxLength);

} // namespace tallyport::formula
