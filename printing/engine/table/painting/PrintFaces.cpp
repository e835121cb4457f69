/*
 * Turns a table face and size into a QFont, putting the Chinese face first when the face is empty
 * or reads back badly, and keeping the Latin face as the last fallback.
 */
#include "printing/engine/table/painting/PrintFaces.h"

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {
constexpr double PointsPerUnit = 72.0 / 254.0;
} // namespace

bool PrintFaces::readsBackBadly(const QString &face)
{
    return face.startsWith(u"Noto Sans CJK"_s, Qt::CaseInsensitive)
            || face.startsWith(u"Noto Serif CJK"_s, Qt::CaseInsensitive)
            || face.startsWith(u"Source Han"_s, Qt::CaseInsensitive);
}

QFont printFont(const QString &face, double size, bool bold)
{
    const QString chinese = QString::fromUtf16(PrintFaces::Chinese);
    const QString first = face.isEmpty() || PrintFaces::readsBackBadly(face) ? chinese : face;
    QFont font(first);
    font.setFamilies(QStringList{first, chinese, QString::fromUtf16(PrintFaces::Latin)});
    // A size of 35 gives 35 × 72 / 254 ≈ 9.92 pt; the floor turns a zero or negative size into a
    // valid point size.
    font.setPointSizeF(qMax(0.1, size * PointsPerUnit));
    font.setBold(bold);
    return font;
}

} // namespace tallyport::engine
