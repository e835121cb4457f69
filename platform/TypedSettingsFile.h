#pragma once

#include <QSettings>

class QIODevice;

namespace tallyport::platform {

// A settings file in which every value keeps its type, as the desktop's registry keeps it: a
// 32-bit integer reads back as an integer and a text as a text, even a text made only of digits
// or an empty one. One line per value, under the key it belongs to:
//
//   [software\打印设置]
//   "ID"=dword:00000001
//   "备注"="第一行\n第二行"
//
// Names and texts are quoted, with \\, \", \n and \r escaped; an integer is written as 8
// hexadecimal digits, a negative one in two's complement. A line that cannot be read (a hand
// edit gone wrong, a damaged file) is skipped: its value counts as absent and the other values
// still read.
QSettings::Format typedSettingsFormat();

// The format's two halves, as QSettings calls them: a map key is "section/name", or just the
// name for a value outside any section. Reading never fails; writing fails only when the device
// does.
bool readTypedSettings(QIODevice &device, QSettings::SettingsMap &values);
bool writeTypedSettings(QIODevice &device, const QSettings::SettingsMap &values);

} // namespace tallyport::platform
