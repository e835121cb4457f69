#pragma once

#include <QString>
#include <QStringView>

namespace tallyport::platform {

// Lengths of printed texts are reckoned in bytes of their GBK form, the way the print layout
// was designed: an ASCII character counts 1, a Chinese character 2. A character GBK cannot
// encode (an emoji, say) counts 2, as wide as a Chinese character on paper.
int gbkLength(QStringView text);

// The longest start of the text that fits in maxBytes GBK bytes. A character is never cut in
// half: one that would only half fit is left out.
QString leftGbkBytes(QStringView text, int maxBytes);

} // namespace tallyport::platform
