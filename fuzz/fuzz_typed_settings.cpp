// Reads a settings file, writes what was read and reads that again: every value read must come
// back under the same key with the same type and value, and a second save must write the same
// bytes, so that a save never changes a value the program did not change.
#include "FuzzCheck.h"

#include "platform/TypedSettingsFile.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace tallyport::platform;

namespace {

QSettings::SettingsMap readFrom(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap values;
    readTypedSettings(buffer, values);
    return values;
}

QByteArray writtenFrom(const QSettings::SettingsMap &values)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FUZZ_REQUIRE(writeTypedSettings(buffer, values));
    return bytes;
}

bool sameValues(const QSettings::SettingsMap &a, const QSettings::SettingsMap &b)
{
    if (a.keys() != b.keys())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const QVariant &other = b.value(it.key());
        if (it.value().typeId() != other.typeId() || it.value() != other)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QSettings::SettingsMap read = readFrom(QByteArray(reinterpret_cast<const char *>(data),
                                                            qsizetype(size)));
    for (const QVariant &value : read)
        FUZZ_REQUIRE(value.typeId() == QMetaType::Int || value.typeId() == QMetaType::QString);
    const QByteArray saved = writtenFrom(read);
    const QSettings::SettingsMap reread = readFrom(saved);
    FUZZ_REQUIRE(sameValues(read, reread));
    FUZZ_REQUIRE(writtenFrom(reread) == saved);
    return 0;
}
