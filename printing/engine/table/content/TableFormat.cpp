/*
 * Turns a TableContent into a compact JSON object and back again. write walks the rows, column
 * widths and merges, and keeps only the formats that cells use. read parses the JSON, checks the
 * marker and version, then passes every value through a Reader that records the first fault and
 * hands back harmless values, so reads run one after another and are tested at a few checkpoints.
 * File formats are interned into the new table, and cells are mapped through the interned ids.
 * Merges are checked for bounds and overlap before they are added, and any fault gives no table.
 */
#include "printing/engine/table/content/TableFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace tallyport::engine::TableFormat {

namespace {

using namespace TableLimits;

// wideBlanks is written only when true; when the key is absent, read takes it as false.
QJsonObject formatObject(const CellFormat &format)
{
    QJsonObject object{{u"face"_s, format.face},
                       {u"size"_s, format.fontSize},
                       {u"bold"_s, format.bold},
                       {u"textColour"_s, format.textColour},
                       {u"backColour"_s, format.backColour},
                       {u"alignment"_s, format.alignment}};
    if (format.wideBlanks)
        object.insert(u"wideBlanks"_s, true);
    return object;
}

QJsonObject pageSetupObject(const PageSetup &setup)
{
    return {{u"paper"_s, setup.paperCode},
            {u"orientation"_s, setup.orientation},
            {u"margins"_s,
             QJsonArray{setup.leftMargin, setup.topMargin, setup.rightMargin, setup.bottomMargin}},
            {u"pageNumberPosition"_s, setup.pageNumberPosition},
            {u"rowsPerPage"_s, setup.rowsPerPage},
            {u"scale"_s, setup.scale}};
}

// Reads a table and remembers the first fault; after a fault every read gives a harmless
// value and the caller throws the result away.
class Reader
{
public:
    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }

    // Accepts only a JSON number that is finite, whole and within [min, max]; 2.5, NaN, a string
    // or 1e10 with an int range all fail and give 0.
    int integer(const QJsonValue &value, qint64 min, qint64 max)
    {
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || !std::isfinite(number) || number != std::floor(number)
            || number < double(min) || number > double(max)) {
            fail();
            return 0;
        }
        return int(number);
    }
    int anyInteger(const QJsonValue &value)
    {
        return integer(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    int length(const QJsonValue &value) { return integer(value, 0, MaxLength); }

    QString text(const QJsonValue &value)
    {
        if (!value.isString())
            fail();
        return value.toString();
    }
    bool boolean(const QJsonValue &value)
    {
        if (!value.isBool())
            fail();
        return value.toBool();
    }
    QJsonArray array(const QJsonValue &value, qint64 maxSize)
    {
        // On a fault the result is empty, so loops over it do nothing and need no check of their
        // own.
        if (!value.isArray() || value.toArray().size() > maxSize) {
            fail();
            return {};
        }
        return value.toArray();
    }
    QJsonObject object(const QJsonValue &value)
    {
        if (!value.isObject())
            fail();
        return value.toObject();
    }

    // A key that a version adds and that may be left out: false when absent or too old.
    bool optionalBoolean(const QJsonObject &object, QStringView key, int version, int since)
    {
        // The short-circuit means boolean() is called only when the key exists and the version has
        // it, so a missing key is not a fault.
        return version >= since && object.contains(key) && boolean(object.value(key));
    }

    CellFormat format(const QJsonValue &value, int version)
    {
        const QJsonObject object = this->object(value);
        CellFormat format;
        format.face = text(object.value(u"face"_s));
        format.fontSize = length(object.value(u"size"_s));
        format.bold = boolean(object.value(u"bold"_s));
        format.textColour = integer(object.value(u"textColour"_s), 0, 0xFFFFFF);
        // backColour admits -1, the colour value for no background; textColour does not.
        format.backColour = integer(object.value(u"backColour"_s), -1, 0xFFFFFF);
        format.alignment = anyInteger(object.value(u"alignment"_s));
        format.wideBlanks = optionalBoolean(object, u"wideBlanks", version, 3);
        return format;
    }

    PageSetup pageSetup(const QJsonValue &value)
    {
        const QJsonObject object = this->object(value);
        // Capped at four and then required to be exactly four, so margins come from a fixed-length
        // list.
        const QJsonArray margins = array(object.value(u"margins"_s), 4);
        if (margins.size() != 4)
            fail();
        PageSetup setup;
        setup.paperCode = anyInteger(object.value(u"paper"_s));
        setup.orientation = anyInteger(object.value(u"orientation"_s));
        setup.leftMargin = length(margins.at(0));
        setup.topMargin = length(margins.at(1));
        setup.rightMargin = length(margins.at(2));
        setup.bottomMargin = length(margins.at(3));
        setup.pageNumberPosition = anyInteger(object.value(u"pageNumberPosition"_s));
        setup.rowsPerPage = anyInteger(object.value(u"rowsPerPage"_s));
        setup.scale = anyInteger(object.value(u"scale"_s));
        return setup;
    }

private:
    bool m_failed = false;
};

// Inside the table, at least two cells each, no cell in two merges. Marks covered cells
// rather than comparing pairs, so a long list of merges costs no more than the table's size.
bool mergesAreSound(const std::vector<CellBlock> &merges, int rows, int columns)
{
    // Allocated on the first merge only, so a table without merges costs nothing; read has already
    // bounded rows * columns by MaxCells.
    std::vector<bool> covered;
    for (const CellBlock &merge : merges) {
        // Ends are computed in 64 bits so a huge rowCount cannot wrap past the check; for example
        // [1, 1, 1, 1] is refused as a single cell, and [2, 1, 2, 2] fits a 3 × 2 table since its
        // last row is 3.
        if (merge.firstRow < 1 || merge.firstColumn < 1 || merge.rowCount < 1
            || merge.columnCount < 1 || qint64(merge.firstRow) + merge.rowCount - 1 > rows
            || qint64(merge.firstColumn) + merge.columnCount - 1 > columns
            || merge.rowCount * qint64(merge.columnCount) < 2)
            return false;
        if (covered.empty())
            covered.resize(std::size_t(rows) * std::size_t(columns));
        for (int r = merge.firstRow; r <= merge.lastRow(); ++r) {
            for (int c = merge.firstColumn; c <= merge.lastColumn(); ++c) {
                // Row-major index from 1-based row and column.
                const std::size_t cell = std::size_t(r - 1) * std::size_t(columns) + (c - 1);
                if (covered[cell])
                    return false;
                covered[cell] = true;
            }
        }
    }
    return true;
}

} // namespace

QByteArray write(const TableContent &table)
{
    // Only the formats that cells use, renumbered; format 0 stays the default.
    std::unordered_map<quint32, int> renumbered{{0, 0}};
    QJsonArray formats{formatObject(table.defaultFormat())};
    // The first use of a format appends it and remembers its new index; cells using formats 0, 7,
    // 3, 7 are written as 0, 1, 2, 1.
    auto formatIndex = [&](quint32 format) {
        const auto found = renumbered.find(format);
        if (found != renumbered.end())
            return found->second;
        const int index = int(formats.size());
        formats.append(formatObject(table.formats().at(format)));
        renumbered.emplace(format, index);
        return index;
    };

    QJsonArray rows;
    for (int r = 1; r <= table.rowCount(); ++r) {
        const TableRow &row = table.row(r);
        // Trailing blank cells are left out; they read back as blank cells.
        int written = int(row.cells.size());
        // A trailing cell is dropped only if it equals what read pads with: empty text, format 0,
        // no edges; a row whose last two of five cells are such writes three.
        while (written > 0 && row.cells[written - 1].text.isEmpty()
               && row.cells[written - 1].format == 0 && row.cells[written - 1].edges == 0)
            --written;
        QJsonArray cells;
        for (int c = 0; c < written; ++c) {
            const TableCell &cell = row.cells[c];
            // Every written cell carries all three entries, though read accepts shorter ones.
            cells.append(QJsonArray{cell.text, formatIndex(cell.format), cell.edges});
        }
        QJsonObject rowObject{{u"height"_s, row.height}, {u"cells"_s, cells}};
        if (row.endsPage)
            rowObject.insert(u"endsPage"_s, true);
        if (row.trailsData)
            rowObject.insert(u"trailsData"_s, true);
        rows.append(rowObject);
    }

    QJsonArray widths;
    for (int c = 1; c <= table.columnCount(); ++c)
        widths.append(table.columnWidth(c));
    QJsonArray merges;
    for (const CellBlock &merge : table.mergedBlocks())
        merges.append(
                QJsonArray{merge.firstRow, merge.firstColumn, merge.rowCount, merge.columnCount});

    QJsonObject document{{u"format"_s, QString::fromLatin1(Marker)},
                               {u"version"_s, Version},
                               {u"defaultRowHeight"_s, table.defaultRowHeight()},
                               {u"defaultColumnWidth"_s, table.defaultColumnWidth()},
                               {u"formats"_s, formats},
                               {u"columnWidths"_s, widths},
                               {u"rows"_s, rows},
                               {u"merges"_s, merges},
                               {u"headerRows"_s, table.headerRows()},
                               {u"pageSetup"_s, pageSetupObject(table.pageSetup())}};
    // An empty title is left out and reads back as no title.
    if (!table.documentTitle().isEmpty())
        document.insert(u"documentTitle"_s, table.documentTitle());
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

std::optional<TableContent> read(const QByteArray &serialized)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(serialized, &error);
    // A parse error or a top level that is not an object is refused before anything else.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A missing or non-string marker becomes an empty string, which does not match.
    if (root.value(u"format"_s).toString() != QLatin1String(Marker))
        return std::nullopt;
    Reader reader;
    // Read first, because which optional keys count depends on it.
    const int version = reader.integer(root.value(u"version"_s), OldestReadableVersion, Version);
    if (reader.failed())
        return std::nullopt;

    const QJsonArray formatList = reader.array(root.value(u"formats"_s), MaxCells);
    const QJsonArray widthList = reader.array(root.value(u"columnWidths"_s), MaxColumns);
    const QJsonArray rowList = reader.array(root.value(u"rows"_s), MaxRows);
    const QJsonArray mergeList = reader.array(root.value(u"merges"_s), MaxCells);
    // formats must not be empty, since formats[0] becomes the default; the width × row product
    // keeps cell storage within MaxCells, so 1,000 columns by 20,001 rows (20,001,000 cells) is
    // refused.
    if (reader.failed() || formatList.isEmpty()
        || qint64(widthList.size()) * rowList.size() > MaxCells)
        return std::nullopt;

    std::vector<CellFormat> formats;
    for (const QJsonValue &format : formatList)
        formats.push_back(reader.format(format, version));
    if (reader.failed())
        return std::nullopt;

    // These lengths may fail here; the table is still built and the fault is caught at the final
    // check.
    TableContent table(formats.front(), reader.length(root.value(u"defaultRowHeight"_s)),
                       reader.length(root.value(u"defaultColumnWidth"_s)));
    // Interning may fold equal formats together; cells go through this map.
    std::vector<quint32> interned;
    for (const CellFormat &format : formats)
        interned.push_back(table.formats().intern(format));

    for (const QJsonValue &width : widthList)
        table.appendColumn(reader.length(width));
    const int columns = int(widthList.size());

    for (const QJsonValue &rowValue : rowList) {
        const QJsonObject rowObject = reader.object(rowValue);
        TableRow row;
        row.height = reader.length(rowObject.value(u"height"_s));
        row.endsPage = reader.optionalBoolean(rowObject, u"endsPage", version, 2);
        row.trailsData = reader.optionalBoolean(rowObject, u"trailsData", version, 3);
        // A row may list at most as many cells as there are columns; the resize pads the rest with
        // default cells.
        const QJsonArray cells = reader.array(rowObject.value(u"cells"_s), columns);
        row.cells.resize(std::size_t(columns));
        for (int c = 0; c < cells.size() && !reader.failed(); ++c) {
            const QJsonArray cell = reader.array(cells.at(c), 3);
            // An empty cell has no text; this also catches array() refusing the entry.
            if (cell.isEmpty()) {
                reader.fail();
                break;
            }
            TableCell &target = row.cells[std::size_t(c)];
            target.text = reader.text(cell.at(0));
            if (cell.size() > 1)
                target.format = interned[std::size_t(
                        reader.integer(cell.at(1), 0, qint64(formats.size()) - 1))];
            if (cell.size() > 2)
                target.edges = quint8(reader.integer(cell.at(2), 0, LineFlags::CellEdges));
        }
        // Checked per row so that a faulty row is never appended.
        if (reader.failed())
            return std::nullopt;
        table.appendRow(std::move(row));
    }

    std::vector<CellBlock> merges;
    for (const QJsonValue &mergeValue : mergeList) {
        const QJsonArray merge = reader.array(mergeValue, 4);
        // Each merge must be exactly first row, first column, row count, column count.
        if (merge.size() != 4)
            reader.fail();
        merges.push_back({reader.anyInteger(merge.at(0)), reader.anyInteger(merge.at(1)),
                          reader.anyInteger(merge.at(2)), reader.anyInteger(merge.at(3))});
    }
    // Bounds and overlap are checked against the rows actually appended and the width count.
    if (reader.failed() || !mergesAreSound(merges, table.rowCount(), columns))
        return std::nullopt;
    // Unchecked adding relies on mergesAreSound having passed for the whole list.
    for (const CellBlock &merge : merges)
        table.addMergeUnchecked(merge);

    // Bounded by MaxRows, not by this table's row count.
    table.setHeaderRows(reader.integer(root.value(u"headerRows"_s), 0, MaxRows));
    table.setPageSetup(reader.pageSetup(root.value(u"pageSetup"_s)));
    // In files before version 3 a documentTitle key is ignored rather than refused.
    if (version >= 3 && root.contains(u"documentTitle"_s))
        table.setDocumentTitle(reader.text(root.value(u"documentTitle"_s)));
    // Catches faults from the default lengths, widths, header rows, page setup and title read
    // since the last check.
    if (reader.failed())
        return std::nullopt;
    return table;
}

} // namespace tallyport::engine::TableFormat
