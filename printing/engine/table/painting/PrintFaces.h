#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tallyport::engine {

// The faces tables print with. Chinese text always has WenQuanYi Micro Hei to fall back on,
// Latin text DejaVu Sans; faces whose PDFs do not read back exactly (Noto and Source Han CJK:
// common characters come back as radicals, digit runs go missing) are replaced by the Chinese
// face, so a saved PDF can be searched and copied.
namespace PrintFaces {
inline constexpr const char16_t *Chinese = u"WenQuanYi Micro Hei";
inline constexpr const char16_t *Latin = u"DejaVu Sans";

bool readsBackBadly(const QString &face);
} // namespace PrintFaces

// The font a table face prints with; `size` is the em height in tenths of a millimetre.
QFont printFont(const QString &face, double size, bool bold);

} // namespace tallyport::engine
