#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The check expression built exactly as the rule reads: take the piece from the first "[" to
// the first "]", replace all of its occurrences (Latin letters in any case) by " 5", start
// again until no "[" is left. Slow, and plainly right: the reference the one-walk builder of
// MakeCheckExpression is compared with.
inline std::optional<QString> checkExpressionByTheLetter(QString text)
{
    const auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') ? char16_t(u + (u'a' - u'A')) : u;
    };
    const auto matchesAt = [&](qsizetype at, const QString &piece) {
        for (qsizetype i = 0; i < piece.size(); ++i) {
            if (fold(text[at + i]) != fold(piece[i]))
                return false;
        }
        return true;
    };
    for (;;) {
        const qsizetype open = text.indexOf(u'[');
        if (open < 0)
            return text;
        const qsizetype close = text.indexOf(u']');
        if (close < open)
            return std::nullopt;
        const QString piece = text.sliced(open, close - open + 1);
        QString replaced;
        qsizetype from = 0;
        for (qsizetype at = 0; at + piece.size() <= text.size();) {
            if (matchesAt(at, piece)) {
                replaced += QStringView(text).sliced(from, at - from);
                replaced += u" 5";
                at += piece.size();
                from = at;
            } else {
                ++at;
            }
        }
        replaced += QStringView(text).sliced(from);
        text = replaced;
    }
}
