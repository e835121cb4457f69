#pragma once

#include "printing/engine/table/GridDataSource.h"
#include "printing/engine/table/TableTemplate.h"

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

// A printed shipment list: title, header and column titles repeated on every page, then
// `count` shipments under a full grid, as the printing engine lays one out.
inline void fillShipmentList(tallyport::engine::TableDataSource &table, int count)
{
    using namespace Qt::StringLiterals;
    using namespace tallyport::engine;
    const int columns = int(shipmentHeadings().size());
    table.loadTable(printTableTemplate());
    table.insertColumns(2, columns - 2);
    table.appendRows(count);
    const int widths[] = {330, 200, 220, 280, 330};
    for (int c = 1; c <= columns; ++c) {
        table.setColumnWidth(c, 1, widths[c - 1]);
        table.setCellText(3, c, shipmentHeadings()[c - 1]);
    }
    for (int i = 1; i <= count; ++i) {
        const QStringList texts = shipment(i);
        for (int c = 1; c <= columns; ++c)
            table.setCellText(i + 3, c, texts[c - 1]);
    }
    table.mergeCells({1, 1, 1, columns});
    table.setCellText(1, 1, u"发货记录"_s);
    table.setFontSize({1, 1, 1, columns}, 60);
    table.setAlignment({1, 1, 1, columns}, Alignment::Centre);
    table.setRowHeight(1, 1, 180);
    table.mergeCells({2, 1, 1, columns});
    table.setCellText(2, 1, u"网店发货清单          2024年"_s);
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

} // namespace tablefixtures
