#pragma once

#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/content/TableTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <vector>

// Tables for the table component's tests, built through the serialized form so that any
// size can be had (tables only ever grow by rows).
namespace tablefixtures {

// A blank table with the template's formats and page setup, the given column widths and row
// heights.
inline QByteArray blankTable(const std::vector<int> &rowHeights, const std::vector<int> &widths)
{
    using namespace Qt::StringLiterals;
    QJsonObject root = QJsonDocument::fromJson(tallyport::engine::printTableTemplate()).object();
    QJsonArray widthList;
    for (int width : widths)
        widthList.append(width);
    QJsonArray rowList;
    for (int height : rowHeights)
        rowList.append(QJsonObject{{u"height"_s, height}, {u"cells"_s, QJsonArray()}});
    root[u"columnWidths"_s] = widthList;
    root[u"rows"_s] = rowList;
    return QJsonDocument(root).toJson();
}

inline QByteArray blankTable(int rows, int columns, int rowHeight = 60, int columnWidth = 250)
{
    return blankTable(std::vector<int>(std::size_t(rows), rowHeight),
                      std::vector<int>(std::size_t(columns), columnWidth));
}

// Shipment i (from 1) as the shipment list shows it: product, buyer, courier, tracking number,
// date. The products and names hold characters that some CJK faces export to PDF as radicals.
inline QStringList shipment(int i)
{
    using namespace Qt::StringLiterals;
    static const QStringList products{u"儿童帽子"_s, u"月饼礼盒"_s, u"日式骨瓷碗"_s,
                                      u"手工皂"_s,   u"高山水杯"_s, u"彩色铅笔"_s};
    static const QStringList buyers{u"王子涵"_s, u"李月华"_s, u"张日新"_s, u"陈工"_s, u"刘色"_s};
    static const QStringList couriers{u"顺丰速运"_s, u"中通快递"_s, u"韵达快递"_s};
    return {products[(i - 1) % products.size()] + QString::number(i),
            buyers[(i - 1) % buyers.size()], couriers[(i - 1) % couriers.size()],
            u"SF%1"_s.arg(1001000 + i), u"2024年%1月%2日"_s.arg(1 + i % 12).arg(1 + i % 28)};
}

inline const QStringList &shipmentHeadings()
{
    using namespace Qt::StringLiterals;
    static const QStringList headings{u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s, u"快递单号"_s,
                                      u"发货日期"_s};
    return headings;
}

inline constexpr int ShipmentColumnWidths[] = {330, 200, 220, 280, 330}; // 1360 together

// The template with the shipment columns, their titles in row 3 and `count` shipments below.
inline void fillShipmentCells(tallyport::engine::TableDataSource &table, int count)
{
    using namespace tallyport::engine;
    const int columns = int(shipmentHeadings().size());
    table.loadTable(printTableTemplate());
    table.insertColumns(2, columns - 2);
    table.appendRows(count);
    for (int c = 1; c <= columns; ++c) {
        table.setColumnWidth(c, 1, ShipmentColumnWidths[c - 1]);
        table.setCellText(3, c, shipmentHeadings()[c - 1]);
    }
    for (int i = 1; i <= count; ++i) {
        const QStringList texts = shipment(i);
        for (int c = 1; c <= columns; ++c)
            table.setCellText(i + 3, c, texts[c - 1]);
    }
}

// The header row, the body's fonts, heights and full grid, and the three heading rows.
inline void formatShipmentBody(tallyport::engine::TableDataSource &table, int count,
                               const QString &header)
{
    using namespace tallyport::engine;
    const int columns = table.columnCount();
    table.mergeCells({2, 1, 1, columns});
    table.setCellText(2, 1, header);
    table.setFontSize({2, 1, 1, columns}, 30);
    table.setAlignment({2, 1, 1, columns}, Alignment::HeaderLine);
    table.setFontSize({3, 1, count + 1, columns}, 30);
    table.setBold({3, 1, 1, columns}, true);
    table.setAlignment({3, 1, 1, columns}, Alignment::Centre);
    table.setRowHeight(3, 1, 51);
    table.setRowHeight(4, count, 45);
    table.addLines({3, 1, count + 1, columns}, LineFlags::All);
    table.setHeaderRows(3);
}

inline void setShipmentTitle(tallyport::engine::TableDataSource &table)
{
    using namespace Qt::StringLiterals;
    using namespace tallyport::engine;
    const int columns = table.columnCount();
    table.mergeCells({1, 1, 1, columns});
    table.setCellText(1, 1, u"发货记录"_s);
    table.setFontSize({1, 1, 1, columns}, 60);
    table.setAlignment({1, 1, 1, columns}, Alignment::Centre);
    table.setRowHeight(1, 1, 180);
}

// A printed shipment list: title, header and column titles repeated on every page, then
// `count` shipments under a full grid, as the printing engine lays one out.
inline void fillShipmentList(tallyport::engine::TableDataSource &table, int count)
{
    using namespace Qt::StringLiterals;
    fillShipmentCells(table, count);
    formatShipmentBody(table, count, u"网店发货清单          2024年"_s);
    setShipmentTitle(table);
}

// Footer rows between the data rows, where a table's builder might put them: after every
// `rowsPerPage` data rows, or, for 0, after every L - 1 data rows with L reckoned from the
// table as it stands (its page, the font size of cell (1, 1), the height of row 2 and of the
// first data row) less 4 rows to spare. Positions past the table's end are left to insertRow,
// which ignores them. Returns the rows inserted, top to bottom.
inline std::vector<int> insertFooterRows(tallyport::engine::TableDataSource &table, int rowsPerPage,
                                         int fontSize)
{
    const int rows = table.rowCount(); // R
    std::vector<int> inserted;
    auto insert = [&](int position) {
        if (position > table.rowCount() + 1)
            return;
        table.insertRow(position);
        inserted.push_back(position);
    };
    if (rowsPerPage == 0) {
        const tallyport::engine::PageSetup setup = table.pageSetup();
        const int room = int(table.pageHeight() - setup.topMargin - setup.bottomMargin
                             - 3 * table.fontSizeAt(1, 1) - table.rowHeight(2) - 1.7 * fontSize);
        const int perPage = room / table.rowHeight(4) - 4; // L
        if (perPage < 1)
            return inserted;
        const int most = rows / perPage; // M
        int count = 0;
        for (int i = 1; i <= rows; ++i) {
            if (i % perPage == 0 && count != most) {
                insert(i + 3);
                ++count;
            }
        }
    } else {
        int count = 0;
        for (int i = 1; i <= rows; ++i) {
            if (i % rowsPerPage == 0) {
                insert(i + count + 4);
                ++count;
            }
        }
    }
    return inserted;
}

// A shipment list as the printing engine finishes one: title, header and column titles
// repeated on every page, `count` shipments under a full grid, footer rows inserted for
// `rowsPerPage` (0 for automatic paging) that end their pages, a final footer row after the
// table, the remarks block when there are remarks, and the job's page setup: A4 portrait, the
// table centred, top and bottom margins 180. Footers and remarks trail the data rows.
inline void fillFootedShipmentList(tallyport::engine::TableDataSource &table, int count,
                                   int rowsPerPage, const QString &remarks = {})
{
    using namespace Qt::StringLiterals;
    using namespace tallyport::engine;
    fillShipmentCells(table, count);
    formatShipmentBody(table, count, u"网店发货清单"_s);
    const int columns = table.columnCount();

    std::vector<int> footers = insertFooterRows(table, rowsPerPage, 30);
    for (int footer : footers)
        table.setRowEndsPage(footer, true);
    // The final footer closes the table, not the page: the remarks may follow on its page.
    table.appendRows(1);
    footers.push_back(table.rowCount());
    for (int footer : footers) {
        table.mergeCells({footer, 1, 1, columns});
        table.setCellText(footer, 1, u"制表人：王芳"_s);
        table.setAlignment({footer, 1, 1, columns}, Alignment::TopCentre);
        table.setFontSize({footer, 1, 1, columns}, 30);
        table.removeLines({footer, 1, 1, columns},
                          LineFlags::Left | LineFlags::Right | LineFlags::Bottom);
        table.setRowTrailsData(footer, true);
    }

    setShipmentTitle(table);

    if (!remarks.isEmpty()) {
        table.appendRows(3);
        const int last = table.rowCount();
        table.setCellText(last - 1, 1, remarks);
        table.setFontSize({last - 1, 1, 1, 1}, 30);
        table.setAlignment({last - 1, 1, 1, 1}, Alignment::TopCentre);
        table.mergeCells({last - 1, 1, 3, columns - 1});
        table.setRowHeight(last, 1, 150);
        for (int row = last - 2; row <= last; ++row)
            table.setRowTrailsData(row, true);
    }

    PageSetup setup = table.pageSetup();
    const int tableWidth = 1360;
    setup.paperCode = PaperCodes::A4;
    setup.orientation = 0;
    setup.leftMargin = (table.printableWidth() + 200 - tableWidth) / 2;
    setup.topMargin = 180;
    setup.bottomMargin = 180;
    setup.scale = Scales::Normal;
    setup.rowsPerPage = rowsPerPage;
    setup.pageNumberPosition = PageNumberPositions::BottomCentre;
    table.setPageSetup(setup);
}

} // namespace tablefixtures
