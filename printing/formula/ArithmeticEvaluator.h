#pragma once

#include <QString>
#include <QStringView>

namespace tallyport::formula {

// Computes an arithmetic expression and gives its value as plain decimal text, or the empty
// text when the expression cannot be computed.
//
// Row expressions carry cell texts pasted in from the printed list, so nothing here is ever
// more than arithmetic: decimal numbers ("12", "12.5", ".5", "5."), "+", "-", "*", "/", unary
// minus, parentheses nested to a bounded depth, and blanks between the parts. A number or a
// ")" followed directly by "(" multiplies, as in the sample shown in the formula dialogs,
// "12(52+13)". Anything else gives the empty text, and so do two numbers with only blanks
// between them, division by zero and any result or intermediate value that is not a finite
// number. The result is the shortest decimal text, without an exponent, that reads back as the
// same number. Numbers are read and written without regard to the locale. Never throws.
QString EvaluateExpression(QStringView expression);

} // namespace tallyport::formula
