/*
 * Reads an XML part as a stream of tokens, asking its source for another chunk only when the
 * reader runs out of input. A part is refused if it has a document type or entity reference, if it
 * arrives broken, or if its bytes are bad UTF-8 (unless a UTF-16 byte-order mark opens it).
 * wholePart makes a source that hands over one buffer and then reports the end.
 */
#include "exchange/XmlPart.h"

namespace tallyport::exchange {

XmlPart::XmlPart(Source source)
    : m_source(std::move(source))
{
}

bool XmlPart::next()
{
    if (m_failed)
        return false;
    for (;;) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            m_failed = true;
            return false;
        }
        if (token == QXmlStreamReader::EndDocument)
            return false;
        if (token != QXmlStreamReader::Invalid)
            return true;
        // Running out of input just means another chunk is needed, unless the source has already
        // ended; any other error is a fault.
        if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || m_sourceAtEnd) {
            m_failed = true;
            return false;
        }
        const std::optional<QByteArray> chunk = m_source();
        if (!chunk) {
            m_failed = true;
            return false;
        }
        // Only the first chunk can start with a byte-order mark.
        if (std::exchange(m_firstChunk, false))
            m_checkUtf8 = !chunk->startsWith("\xFF\xFE") && !chunk->startsWith("\xFE\xFF");
        // An empty chunk marks the end, so a character still waiting for continuation bytes there
        // is cut short.
        if (m_checkUtf8 && (!m_utf8.add(*chunk) || (chunk->isEmpty() && !m_utf8.isComplete()))) {
            m_failed = true;
            return false;
        }
        if (chunk->isEmpty())
            m_sourceAtEnd = true;
        else
            m_xml.addData(*chunk);
    }
}

bool XmlPart::Utf8Check::add(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto byte = uchar(c);
        if (m_pending > 0) {
            if (byte < m_lowest || byte > m_highest)
                return false;
            --m_pending;
            // Only the first continuation byte has a narrower range; for example E0 needs A0 to BF
            // next, which refuses the overlong E0 80 80.
            m_lowest = 0x80;
            m_highest = 0xBF;
            continue;
        }
        if (byte < 0x80)
            continue;
        // The lead byte says how many follow, and the first of them excludes overlong forms,
        // surrogates and code points past U+10FFFF.
        if (byte >= 0xC2 && byte <= 0xDF) {
            m_pending = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            m_pending = 2;
            if (byte == 0xE0)
                m_lowest = 0xA0;
            else if (byte == 0xED)
                m_highest = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            m_pending = 3;
            if (byte == 0xF0)
                m_lowest = 0x90;
            else if (byte == 0xF4)
                m_highest = 0x8F;
        } else {
            // Bytes 80 to C1 and F5 to FF never start a character.
            return false;
        }
    }
    return true;
}

QString XmlPart::attribute(QStringView name) const
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return {};
}

XmlPart::Source wholePart(QByteArray bytes)
{
    return [bytes = std::move(bytes), given = false]() mutable -> std::optional<QByteArray> {
        // The first call gives the bytes, and every later call gives the empty end marker.
        if (std::exchange(given, true))
            return QByteArray();
        return bytes;
    };
}

} // namespace tallyport::exchange
