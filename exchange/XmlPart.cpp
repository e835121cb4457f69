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
        if (m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || m_sourceAtEnd) {
            m_failed = true;
            return false;
        }
        const std::optional<QByteArray> chunk = m_source();
        if (!chunk) {
            m_failed = true;
            return false;
        }
        if (chunk->isEmpty())
            m_sourceAtEnd = true;
        else
            m_xml.addData(*chunk);
    }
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
        if (std::exchange(given, true))
            return QByteArray();
        return bytes;
    };
}

} // namespace tallyport::exchange
