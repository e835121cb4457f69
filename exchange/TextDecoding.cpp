/*
 * Turns the bytes of a CSV file into text. detectEncoding tries a full UTF-8 decode through
 * decodeText and picks GB18030 when that fails, while decodeText strips one leading UTF-8
 * byte-order mark before decoding.
 */
#include "exchange/TextDecoding.h"

#include <QStringDecoder>

namespace tallyport::exchange {

namespace {

constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF", 3);

} // namespace

TextEncoding detectEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return TextEncoding::Utf8;
    // The whole input is decoded just to test it, so a fault anywhere, even in the last byte,
    // picks GB18030.
    return decodeText(bytes, TextEncoding::Utf8) ? TextEncoding::Utf8 : TextEncoding::Gb18030;
}

std::optional<QString> decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 && bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());
    // The mark has been taken off above; a second one belongs to the text.
    const auto flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    QStringDecoder decoder = encoding == TextEncoding::Utf8
        ? QStringDecoder(QStringDecoder::Utf8, flags)
        : QStringDecoder("GB18030", flags);
    // An encoding name the decoder does not know leaves it invalid, and the caller gets nothing
    // rather than empty text.
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace tallyport::exchange
