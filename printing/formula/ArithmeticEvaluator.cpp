/*
 * Evaluates arithmetic text with a recursive-descent parser that tracks a position and a nesting
 * depth in a QStringView, then writes the value with plainDecimalText. expression handles + and -,
 * term handles *, / and multiplication by a directly following "(", factor handles unary minus and
 * parentheses, and number reads digits. Every rule returns an empty optional on error and each
 * caller passes it up, so one failure anywhere makes the whole text give the empty result. Every
 * intermediate value is checked for finiteness.
 */
#include "printing/formula/ArithmeticEvaluator.h"

#include "printing/formula/DecimalText.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <optional>

namespace tallyport::formula {

namespace {

// Deep enough for any formula a person writes, shallow enough that a pasted run of "(" or "-"
// cannot exhaust the stack.
constexpr int MaxNesting = 200;

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(char16_t c)
{
    // Only these ASCII blanks are skipped; any other space character, such as U+3000, stays in
    // place and makes the text fail.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
}

std::optional<double> finiteOrNothing(double value)
{
    // An overflowing sum or product ends the evaluation instead of carrying infinity onward.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Recursive descent over
//   expression := term { ("+" | "-") term }
//   term       := factor { ("*" | "/") factor | <directly> "(" expression ")" }
//   factor     := "-" factor | "(" expression ")" | number
class Parser
{
public:
    explicit Parser(QStringView text)
        : m_text(text)
    {
    }

    std::optional<double> parseWhole()
    {
        std::optional<double> value = expression();
        skipBlanks();
        // Text left after a valid expression fails, as in "1+2)" or "3 4", where the parse stops
        // at the blank and "4" remains.
        if (!value || m_pos != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    std::optional<double> expression()
    {
        std::optional<double> left = term();
        // The loop continues only while the running value exists; a non-finite step empties it and
        // falls to the final return.
        while (left) {
            skipBlanks();
            const char16_t op = peek();
            if (op != u'+' && op != u'-')
                return left;
            ++m_pos;
            const std::optional<double> right = term();
            if (!right)
                return std::nullopt;
            left = finiteOrNothing(op == u'+' ? *left + *right : *left - *right);
        }
        return std::nullopt;
    }

    std::optional<double> term()
    {
        std::optional<double> left = factor();
        while (left) {
            // Checked before skipping blanks: only "12(3)" multiplies, "12 (3)" does not.
            if (peek() == u'(') {
                // factor consumes the "(" itself; "12(52+13)" gives 12 × 65 = 780, and "(2)(3)"
                // multiplies as well.
                const std::optional<double> right = factor();
                if (!right)
                    return std::nullopt;
                left = finiteOrNothing(*left * *right);
                continue;
            }
            skipBlanks();
            const char16_t op = peek();
            if (op != u'*' && op != u'/')
                return left;
            ++m_pos;
            const std::optional<double> right = factor();
            // Only an exact zero divisor fails here; a tiny divisor that overflows the quotient is
            // caught by finiteOrNothing.
            if (!right || (op == u'/' && *right == 0.0))
                return std::nullopt;
            left = finiteOrNothing(op == u'*' ? *left * *right : *left / *right);
        }
        return std::nullopt;
    }

    std::optional<double> factor()
    {
        skipBlanks();
        const char16_t c = peek();
        // Everything else is read as a number, so a leading "+" fails there, since there is no
        // unary plus.
        if (c != u'-' && c != u'(')
            return number();
        // Each "-" or "(" costs one level, so "--5" uses two; beyond MaxNesting levels the text
        // fails instead of recursing deeper.
        if (m_depth >= MaxNesting)
            return std::nullopt;
        ++m_depth;
        ++m_pos;
        std::optional<double> value;
        if (c == u'-') {
            // Unary minus binds to one factor: "-2*3" is (-2)*3 and "--5" is 5.
            value = factor();
            if (value)
                value = -*value;
        } else {
            value = expression();
            skipBlanks();
            // A group without its ")" fails.
            if (peek() == u')')
                ++m_pos;
            else
                value = std::nullopt;
        }
        // Reached on success and on failure alike, so the depth is always restored.
        --m_depth;
        return value;
    }

    std::optional<double> number()
    {
        QVarLengthArray<char, 64> digits;
        // Only digits before the point count here, so an underflow such as "0.000…1" can be told
        // from an overflow of a long whole part.
        bool wholeDigitsAllZero = true;
        bool anyDigit = false;
        while (isDigit(peek())) {
            wholeDigitsAllZero = wholeDigitsAllZero && peek() == u'0';
            anyDigit = true;
            digits.append(char(peek()));
            ++m_pos;
        }
        // Accepts "5." and ".5"; a lone "." has no digit and fails below.
        if (peek() == u'.') {
            digits.append('.');
            ++m_pos;
            while (isDigit(peek())) {
                anyDigit = true;
                digits.append(char(peek()));
                ++m_pos;
            }
        }
        if (!anyDigit)
            return std::nullopt;

        double value = 0.0;
        // Fixed format reads no exponent and no sign, and the point is always ".", whatever the
        // locale.
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value,
                                                  std::chars_format::fixed);
        if (end != digits.end())
            return std::nullopt;
        if (error == std::errc::result_out_of_range)
            // Too small to tell from zero reads as zero; too large to hold is no number.
            return wholeDigitsAllZero ? std::optional<double>(0.0) : std::nullopt;
        if (error != std::errc())
            return std::nullopt;
        return value;
    }

    // At the end "\0" serves as a character no rule accepts; a real NUL inside the text stops the
    // parse the same way and fails it.
    char16_t peek() const { return m_pos < m_text.size() ? m_text[m_pos].unicode() : u'\0'; }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos].unicode()))
            ++m_pos;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_depth = 0;
};

} // namespace

QString EvaluateExpression(QStringView expression)
{
    try {
        // Each call uses a fresh parser, so position and depth start at zero.
        const std::optional<double> value = Parser(expression).parseWhole();
        if (!value)
            return {};
        return plainDecimalText(*value);
    } catch (...) {
        // An allocation failure on a huge pasted text is one more expression we cannot compute.
        return {};
    }
}

} // namespace tallyport::formula
