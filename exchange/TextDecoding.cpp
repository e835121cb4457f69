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
    return decodeText(bytes, TextEncoding::Utf8) ? TextEncoding::Utf8 : TextEncoding::Gb18030;
}

std::optional<QString> decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8 && bytes.startsWith(Utf8Bom))
        bytes = bytes.sliced(Utf8Bom.size());
    QStringDecoder decoder = encoding == TextEncoding::Utf8
        ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
        : QStringDecoder("GB18030", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace tallyport::exchange
