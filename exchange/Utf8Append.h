#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

namespace tallyport::exchange {

// Appends the UTF-8 of `text` to `out` without a QByteArray of its own per text: the writers
// append every cell of a million-row list this way.
inline void appendUtf8(QByteArray &out, QStringView text)
{
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype at = out.size();
    out.resize(at + utf8.requiredSpace(text.size()));
    const char *const end = utf8.appendToBuffer(out.data() + at, text);
    out.resize(end - out.constData());
}

} // namespace tallyport::exchange
