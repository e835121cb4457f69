#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tallyport::exchange {

// The encodings a CSV file is read in: UTF-8, with or without a byte-order mark, and GB18030,
// which spreadsheet programs on Chinese systems save by default (GBK is part of it).
enum class TextEncoding { Utf8, Gb18030 };

// UTF-8 when the bytes start with its byte-order mark or read as UTF-8 without a fault;
// GB18030 otherwise.
TextEncoding detectEncoding(QByteArrayView bytes);

// The text of the bytes, without a byte-order mark; nothing when they are not valid in that
// encoding.
std::optional<QString> decodeText(QByteArrayView bytes, TextEncoding encoding);

} // namespace tallyport::exchange
