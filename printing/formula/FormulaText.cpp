#include "printing/formula/FormulaText.h"

#include "printing/formula/ArithmeticEvaluator.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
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

// Builds the check expression in one walk over the formula.
//
// The check's rule is a loop: take the piece from the first "[" to the first "]" of the text,
// replace every occurrence of it by " 5", start again until no "[" is left. Run literally, that
// scans the whole text once per reference, which a long pasted formula makes slow. Every
// occurrence of a piece ends at a "]" and holds no other "]", so the passes can be replayed from
// left to right instead: at each "]", the earliest pass whose piece ends there takes it; when
// none does, the "]" ends a new pass whose piece reaches back to the first "[" still standing.
//
// Pass j saw the text before any later pass had replaced anything, so its piece cannot reach
// back over a replacement made by pass j or a later one: a "]" still stood there when pass j
// ran. Pieces are looked up by a rolling hash of their text, Latin letters folded, and the one
// taken is confirmed character by character.
class CheckExpressionBuilder
{
public:
    explicit CheckExpressionBuilder(qsizetype formulaLength)
    {
        // A replacement can make the text longer: "[]" becomes " 5".
        m_text.reserve(formulaLength + formulaLength / 2 + 2);
        m_prefix.reserve(m_text.capacity() + 1);
        m_power.reserve(m_text.capacity() + 1);
        m_prefix.push_back(0);
        m_power.push_back(1);
    }

    void append(QChar c)
    {
        if (c == u'[')
            m_openings.push_back({ m_text.size(), 0 });
        m_text += c;
        m_prefix.push_back(hashStep(m_prefix.back(), c));
        if (m_power.size() < m_prefix.size())
            m_power.push_back(multiply(m_power.back(), Base));
    }

    // A "]" of the formula.
    void close()
    {
        if (const std::optional<Match> match = earliestPieceEndingHere()) {
            replaceFrom(match->start, match->pass);
        } else if (!m_passesOver && !m_openings.empty()) {
            const qsizetype start = m_openings.front().position;
            m_pieces.push_back(m_text.sliced(start));
            const int pass = int(m_pieces.size());
            m_passesByHash[hashOf(start)].push_back(pass);
            replaceFrom(start, pass);
        } else {
            // No "[" stands before this "]": the loop has ended here, and the formula is
            // malformed if a "[" is left anywhere after it. The passes made so far still
            // replace their pieces further on, and no piece can reach back over this "]".
            m_passesOver = true;
            m_lostOpenings += qsizetype(m_openings.size());
            m_openings.clear();
            append(u']');
        }
    }

    std::optional<QString> finish()
    {
        if (!m_openings.empty() || m_lostOpenings > 0)
            return std::nullopt;
        return m_text;
    }

private:
    struct Opening
    {
        qsizetype position = 0;
        // The latest pass among the replacements between this "[" and the next one.
        int latestPassAfter = 0;
    };
    struct Match
    {
        qsizetype start = 0;
        int pass = 0;
    };

    static constexpr quint64 Modulus = (quint64(1) << 61) - 1;
    static constexpr quint64 Base = 1'000'003;

    static quint64 multiply(quint64 a, quint64 b)
    {
        const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
        quint64 folded = quint64(product & Modulus) + quint64(product >> 61);
        return folded >= Modulus ? folded - Modulus : folded;
    }
    static quint64 hashStep(quint64 hash, QChar c)
    {
        const quint64 sum = multiply(hash, Base) + foldLatin(c) + 1;
        return sum >= Modulus ? sum - Modulus : sum;
    }
    // Of the text from start to its end.
    quint64 hashOf(qsizetype start) const
    {
        const qsizetype end = m_text.size();
        const quint64 head = multiply(m_prefix[size_t(start)], m_power[size_t(end - start)]);
        const quint64 whole = m_prefix[size_t(end)];
        return whole >= head ? whole - head : whole + Modulus - head;
    }

    std::optional<Match> earliestPieceEndingHere() const
    {
        std::optional<Match> best;
        const int passCount = int(m_pieces.size());
        int latestAfter = 0;
        for (auto opening = m_openings.rbegin(); opening != m_openings.rend(); ++opening) {
            latestAfter = std::max(latestAfter, opening->latestPassAfter);
            // Only a pass later than every replacement it would reach over can match, and
            // further left that bound only grows.
            if (latestAfter >= passCount || (best && best->pass <= latestAfter + 1))
                break;
            const auto found = m_passesByHash.find(hashOf(opening->position));
            if (found == m_passesByHash.end())
                continue;
            const std::vector<int> &passes = found->second;
            const auto pass = std::upper_bound(passes.begin(), passes.end(), latestAfter);
            if (pass == passes.end() || (best && *pass >= best->pass))
                continue;
            if (equalIgnoringLatinCase(QStringView(m_text).sliced(opening->position),
                                       m_pieces[size_t(*pass - 1)]))
                best = Match{ opening->position, *pass };
        }
        return best;
    }

    void replaceFrom(qsizetype start, int pass)
    {
        while (!m_openings.empty() && m_openings.back().position >= start)
            m_openings.pop_back();
        m_text.truncate(start);
        m_prefix.resize(size_t(start) + 1);
        append(u' ');
        append(u'5');
        if (!m_openings.empty())
            m_openings.back().latestPassAfter = std::max(m_openings.back().latestPassAfter, pass);
    }

    QString m_text;
    std::vector<quint64> m_prefix; // m_prefix[i]: hash of the first i characters of m_text
    std::vector<quint64> m_power; // m_power[i]: Base to the power i
    std::vector<Opening> m_openings; // every "[" of m_text a piece may still start at
    std::vector<QString> m_pieces; // the piece of pass i, without its "]", at index i - 1
    std::unordered_map<quint64, std::vector<int>> m_passesByHash;
    bool m_passesOver = false;
    qsizetype m_lostOpenings = 0;
};

} // namespace

std::optional<QString> MakeCheckExpression(const QString &formula)
{
    if (!formula.contains(u'['))
        return formula;
    CheckExpressionBuilder builder(formula.size());
    for (const QChar c : formula) {
        if (c == u']')
            builder.close();
        else
            builder.append(c);
    }
    return builder.finish();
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
