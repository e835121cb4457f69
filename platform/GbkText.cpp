/*
 * Counts text in GBK bytes one character at a time: forEachCharacter groups surrogate pairs and
 * asks characterBytes for each width, gbkLength sums the widths and leftGbkBytes stops at the
 * first character that would overflow.
 */
#include "platform/GbkText.h"

#include <QStringEncoder>

namespace tallyport::platform {

namespace {

// Bytes of one character (a surrogate pair counts as one character).
int characterBytes(QStringView character)
{
    // ASCII and the common ideograph block are answered without the encoder; every other character
    // is encoded on its own.
    if (character.size() == 1) {
        const char16_t c = character.front().unicode();
        if (c < 0x80)
            return 1;
        if (c >= 0x4E00 && c <= 0x9FA5) // the common ideographs, all in GBK
            return 2;
    }
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(character);
    // An encoding error, empty output or a lone '?' replacement all count as 2.
    if (encoder.hasError() || bytes.isEmpty() || bytes == "?")
        return 2;
    return int(bytes.size());
}

// Walks the text character by character; stops when `visit` returns false.
template<typename Visit> void forEachCharacter(QStringView text, Visit visit)
{
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate with no low one after it is taken alone.
        const qsizetype length
            = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ? 2
            : 1;
        if (!visit(i, length, characterBytes(text.mid(i, length))))
            return;
        i += length;
    }
}

} // namespace

int gbkLength(QStringView text)
{
    int total = 0;
    forEachCharacter(text, [&](qsizetype, qsizetype, int bytes) {
        total += bytes;
        return true;
    });
    return total;
}

QString leftGbkBytes(QStringView text, int maxBytes)
{
    qsizetype end = 0;
    int used = 0;
    forEachCharacter(text, [&](qsizetype start, qsizetype length, int bytes) {
        // Stopping at the first misfit keeps the result a prefix: "ab中" with maxBytes 3 gives
        // "ab", and a zero or negative maxBytes gives an empty string.
        if (used + bytes > maxBytes)
            return false;
        used += bytes;
        end = start + length;
        return true;
    });
    return text.left(end).toString();
}

} // namespace tallyport::platform
