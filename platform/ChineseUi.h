#pragma once

class QApplication;

namespace tallyport::platform {

// Faces that print and display Simplified Chinese and read back exactly from a saved PDF.
inline constexpr const char16_t *ChineseFace = u"WenQuanYi Micro Hei";

// Standard buttons in Chinese, and every Chinese face name the program uses ("宋体" above
// all) mapped to an installed Simplified Chinese face, so no text falls back to Japanese
// glyph shapes or to boxes.
void setUpChineseUi(QApplication &app);
void installChineseFontSubstitutions();

} // namespace tallyport::platform
