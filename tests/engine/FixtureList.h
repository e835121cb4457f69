#pragma once

#include "printing/job/ReportList.h"

#include <QString>
#include <QStringList>

#include <vector>

// A report list for the preview engine's tests: titled columns with widths and alignments,
// rows of texts, optional check boxes, and a view type.
class FixtureList final : public tallyport::printjob::ReportList
{
public:
    struct Column
    {
        QString title;
        int width = 100; // pixels
        tallyport::printjob::ColumnAlignment alignment = tallyport::printjob::ColumnAlignment::Left;
    };

    std::vector<Column> columns;
    std::vector<QStringList> rows;
    std::vector<bool> checked; // only read when checkBoxes
    bool checkBoxes = false;
    bool reportView = true;

    bool isReportView() const override { return reportView; }
    bool hasCheckBoxes() const override { return checkBoxes; }
    bool isRowChecked(int row) const override { return checked.at(std::size_t(row)); }
    int rowCount() const override { return int(rows.size()); }
    int columnCount() const override { return int(columns.size()); }
    QString cellText(int row, int column) const override
    {
        return rows.at(std::size_t(row)).value(column);
    }
    QString columnTitle(int column) const override { return columns.at(std::size_t(column)).title; }
    int columnWidth(int column) const override { return columns.at(std::size_t(column)).width; }
    tallyport::printjob::ColumnAlignment columnAlignment(int column) const override
    {
        return columns.at(std::size_t(column)).alignment;
    }
    double fontPointSize() const override { return 9; }
};

namespace fixtures {

// Shipments as the shipment list shows them, with an amount and a count to compute with:
// 商品名称, 买家姓名, 快递公司, 快递单号, 发货日期, 金额, 数量.
inline FixtureList shipmentList(int rowCount)
{
    using namespace Qt::StringLiterals;
    using tallyport::printjob::ColumnAlignment;
    FixtureList list;
    list.columns = {{u"商品名称"_s, 130, ColumnAlignment::Left},
                    {u"买家姓名"_s, 95, ColumnAlignment::Centre},
                    {u"快递公司"_s, 80, ColumnAlignment::Left},
                    {u"快递单号"_s, 120, ColumnAlignment::Right},
                    {u"发货日期"_s, 100, ColumnAlignment::Left},
                    {u"金额"_s, 60, ColumnAlignment::Right},
                    {u"数量"_s, 40, ColumnAlignment::Right}};
    static const QStringList products{u"儿童帽子"_s, u"月饼礼盒"_s, u"手工皂"_s};
    static const QStringList buyers{u"王子涵"_s, u"李月华"_s, u"张日新"_s, u"陈工"_s};
    for (int i = 1; i <= rowCount; ++i) {
        list.rows.push_back({products[(i - 1) % products.size()] + QString::number(i),
                             buyers[(i - 1) % buyers.size()], i % 2 ? u"顺丰速运"_s : u"中通快递"_s,
                             u"SF%1"_s.arg(1001000 + i),
                             u"2024-05-%1"_s.arg(i % 28 + 1, 2, 10, QLatin1Char('0')),
                             u"%1.5"_s.arg(i), QString::number(i % 3 + 1)});
    }
    return list;
}

} // namespace fixtures
