#pragma once

#include "printing/engine/table/content/TableContent.h"

#include <QByteArray>

#include <optional>

namespace tallyport::engine {

// The table's serialized form: a UTF-8 JSON object, so that the built-in template can be
// read and reviewed as text.
//
//   {
//     "format": "tallyport-table",          // anything else is not a table of ours
//     "version": 3,                         // 1 and 2 still load; a later one is refused
//     "defaultRowHeight": 60,               // height of rows added later
//     "defaultColumnWidth": 250,            // width of columns added later
//     "formats": [                          // formats[0] is the format of cells added later
//       {"face": "宋体", "size": 35, "bold": false, "textColour": 0,
//        "backColour": -1, "alignment": 4},
//       {"face": "宋体", "size": 30, "bold": false, "textColour": 0,
//        "backColour": -1, "alignment": 1, "wideBlanks": true}   // version 3
//     ],
//     "columnWidths": [250, 250],           // one per column: the column count
//     "rows": [                             // one per row: the row count
//       {"height": 60, "cells": [["text", 0, 15], ["other"]]},
//       {"height": 60, "cells": [], "endsPage": true},  // version 2: the row ends its page
//       {"height": 60, "cells": [], "trailsData": true} // version 3: a total, footer, remarks
//     ],
//     "merges": [[1, 1, 2, 2]],             // first row, first column, rows, columns
//     "headerRows": 0,
//     "pageSetup": {"paper": 2, "orientation": 0, "margins": [100, 150, 100, 150],
//                   "pageNumberPosition": 5, "rowsPerPage": 0, "scale": 100},
//     "documentTitle": "发货清单"             // version 3, may be left out: no title
//   }
//
// A cell is [text, format index, edges]; format index and edges (LineFlags 1 | 2 | 4 | 8 the
// cell carries) may be left out and default to 0, and a row may list fewer cells than there
// are columns: the rest are empty cells of format 0. All lengths and font sizes are tenths of
// a millimetre; colours are red + 256 * green + 65536 * blue, backColour -1 for none. A row
// that ends its page says so (version 2); version 1 has no such rows. Version 3 adds rows that
// trail the data (TableDataSource::setRowTrailsData) and formats with wide blanks
// (CellFormat::wideBlanks); older versions have neither.
//
// Reading checks everything before anything is used: the marker and version, every count and
// range (within TableLimits), every format index, merges that lie inside the table and do not
// overlap. Any fault gives no table at all.
namespace TableFormat {
inline constexpr const char *Marker = "tallyport-table";
inline constexpr int Version = 3;
inline constexpr int OldestReadableVersion = 1;

QByteArray write(const TableContent &table);
std::optional<TableContent> read(const QByteArray &serialized);
} // namespace TableFormat

} // namespace tallyport::engine
