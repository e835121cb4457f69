#pragma once

#include <QByteArray>

namespace tallyport::engine {

// The built-in blank table every print job starts from, in the table's serialized form:
// 3 rows, 2 columns, face "宋体", A4 portrait with left and right margins of 100 each.
QByteArray printTableTemplate();

} // namespace tallyport::engine
