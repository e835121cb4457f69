#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include <functional>
#include <optional>

namespace tallyport::exchange {

// One XML part of a workbook, read as it is unpacked, a chunk at a time, so that a large sheet
// never has to be in memory whole. A part with a document type declaration is refused: a
// workbook never has one, and its entities are how an XML bomb multiplies itself.
class XmlPart
{
public:
    // The next chunk of the part; an empty one at its end; nothing when it cannot be read.
    using Source = std::function<std::optional<QByteArray>()>;

    explicit XmlPart(Source source);

    // Moves to the next token, reading more of the part when needed. False at the end of the
    // document and on a fault.
    bool next();
    // The part did not read as one whole, well-formed document without a document type.
    bool failed() const { return m_failed; }

    const QXmlStreamReader &xml() const { return m_xml; }
    bool isStart(QStringView name) const { return m_xml.isStartElement() && m_xml.name() == name; }
    bool isEnd(QStringView name) const { return m_xml.isEndElement() && m_xml.name() == name; }
    // The value of the attribute with this local name, whatever its prefix.
    QString attribute(QStringView name) const;

private:
    // Whether the chunks so far are well-formed UTF-8, however they were cut: Qt's reader sees a
    // bad byte sequence in a document given at once, but not always in one given in pieces.
    class Utf8Check
    {
    public:
        bool add(QByteArrayView bytes);
        bool isComplete() const { return m_pending == 0; }

    private:
        int m_pending = 0; // continuation bytes still to come
        uchar m_lowest = 0x80; // the range of the next continuation byte
        uchar m_highest = 0xBF;
    };

    Source m_source;
    QXmlStreamReader m_xml;
    Utf8Check m_utf8;
    bool m_firstChunk = true;
    bool m_checkUtf8 = true; // a part in UTF-16 starts with its byte-order mark
    bool m_sourceAtEnd = false;
    bool m_failed = false;
};

// The whole part given at once: what tests and the fuzz targets read.
XmlPart::Source wholePart(QByteArray bytes);

} // namespace tallyport::exchange
