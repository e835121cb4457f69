#include "platform/TypedSettingsFile.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <optional>

using namespace Qt::StringLiterals;

namespace tallyport::platform {

namespace {

const QString IntegerPrefix = u"dword:"_s;

// Characters that would break a line or a quote, each written as a backslash and a letter.
struct Escape
{
    char16_t character;
    char16_t letter;
};
constexpr Escape Escapes[] = { { u'\\', u'\\' }, { u'"', u'"' }, { u'\n', u'n' }, { u'\r', u'r' } };

QString quoted(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    result += u'"';
    for (const QChar c : text) {
        const auto escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                         [c](const Escape &e) { return e.character == c; });
        if (escape != std::end(Escapes)) {
            result += u'\\';
            result += QChar(escape->letter);
        } else {
            result += c;
        }
    }
    result += u'"';
    return result;
}

// Reads a quoted text from the start of `line`, moving `line` past it. Nothing when the quotes
// do not close or an escape is unknown.
std::optional<QString> takeQuoted(QStringView &line)
{
    if (!line.startsWith(u'"'))
        return std::nullopt;
    QString text;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            line = line.sliced(i + 1);
            return text;
        }
        if (c != u'\\') {
            text += c;
            continue;
        }
        if (++i == line.size())
            return std::nullopt;
        const auto escape = std::find_if(std::begin(Escapes), std::end(Escapes),
                                         [&](const Escape &e) { return e.letter == line[i]; });
        if (escape == std::end(Escapes))
            return std::nullopt;
        text += QChar(escape->character);
    }
    return std::nullopt;
}

std::optional<qint32> integerFromHex(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<qint32>(value);
}

// One value line, "name"=dword:0000001e or "name"="text"; nothing when it cannot be read.
std::optional<std::pair<QString, QVariant>> readValueLine(QStringView line)
{
    const std::optional<QString> name = takeQuoted(line);
    if (!name || !line.startsWith(u'='))
        return std::nullopt;
    line = line.sliced(1);
    if (line.startsWith(IntegerPrefix)) {
        if (const auto value = integerFromHex(line.sliced(IntegerPrefix.size())))
            return std::pair { *name, QVariant(int(*value)) };
        return std::nullopt;
    }
    const std::optional<QString> text = takeQuoted(line);
    if (!text || !line.isEmpty())
        return std::nullopt;
    return std::pair { *name, QVariant(*text) };
}

QString valueLine(const QString &name, const QVariant &value)
{
    if (value.typeId() == QMetaType::Int) {
        const auto bits = static_cast<quint32>(value.toInt());
        return quoted(name) + u'=' + IntegerPrefix + u"%1"_s.arg(bits, 8, 16, QLatin1Char('0'));
    }
    return quoted(name) + u'=' + quoted(value.toString());
}

// Whether the value of `key` is written back where it reads as `key` again. The writer puts it
// under the section before the key's last slash, which must be one a header can name: not
// empty (a name outside any section has no slash), and on one line.
bool writesBackAs(const QString &key)
{
    const qsizetype slash = key.lastIndexOf(u'/');
    return slash < 0 || (slash > 0 && !key.first(slash).contains(u'\n'));
}

} // namespace

bool readTypedSettings(QIODevice &device, QSettings::SettingsMap &values)
{
    QByteArray content = device.readAll();
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    QString section;
    for (const QByteArray &rawLine : content.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(rawLine);
        if (decoder.hasError())
            continue;
        const QStringView line = QStringView(decoded).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.sliced(1, line.size() - 2).toString();
            continue;
        }
        const auto value = readValueLine(line);
        if (!value)
            continue;
        QString key = section.isEmpty() ? value->first : section + u'/' + value->first;
        // A value that would be saved under another key is not read at all: a save would
        // overwrite that key's value.
        if (!writesBackAs(key))
            continue;
        values.insert(std::move(key), value->second);
    }
    return true;
}

bool writeTypedSettings(QIODevice &device, const QSettings::SettingsMap &values)
{
    // Values outside any section have to come first: a reader puts every line after a section
    // header into that section.
    QString outside;
    QString inside;
    QString currentSection;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const qsizetype slash = it.key().lastIndexOf(u'/');
        if (slash < 0) {
            outside += valueLine(it.key(), it.value()) + u'\n';
            continue;
        }
        const QString section = it.key().first(slash);
        if (inside.isEmpty() || section != currentSection) {
            inside += u'[' + section + u"]\n"_s;
            currentSection = section;
        }
        inside += valueLine(it.key().sliced(slash + 1), it.value()) + u'\n';
    }
    const QByteArray bytes = (outside + inside).toUtf8();
    return device.write(bytes) == bytes.size();
}

QSettings::Format typedSettingsFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        u"reg"_s, readTypedSettings, writeTypedSettings, Qt::CaseSensitive);
    return format;
}

} // namespace tallyport::platform
