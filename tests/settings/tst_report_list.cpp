/*
 * Checks ItemViewReportList against real Qt views: which views count as reports, reading rows,
 * cells, headings and widths through a filtering proxy, where a column's alignment comes from,
 * which rows count as checked, the font size in points, and what it returns once its view is gone.
 * Each test fills a small model with fill(), shows it in a view, wraps the view and compares the
 * wrapper's answers with values worked out from that model.
 */
#include "printing/settings/ItemViewReportList.h"

#include <QApplication>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using tallyport::printjob::ColumnAlignment;
using tallyport::printsettings::ItemViewReportList;

namespace {

// Three shipments under three headings; the first row carries the alignments of its columns.
void fill(QStandardItemModel &model)
{
    model.setHorizontalHeaderLabels({ u"商品名称"_s, u"数量"_s, u"编号"_s });
    const QStringList rows[] = { { u"茶杯"_s, u"2"_s, u"1"_s },
                                 { u"茶壶"_s, u"10"_s, u"2"_s },
                                 { u"杯垫"_s, u"7"_s, u"3"_s } };
    for (const QStringList &texts : rows) {
        QList<QStandardItem *> row;
        for (const QString &text : texts)
            row << new QStandardItem(text);
        // The model takes ownership of the new items, so nothing here deletes them.
        model.appendRow(row);
    }
}

} // namespace

class ReportListTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTreesAndTablesAreReports()
    {
        QStandardItemModel model;
        fill(model);
        QTreeView tree;
        QTableView table;
        QListView icons;
        icons.setViewMode(QListView::IconMode);
        QListView plain;
        // The list type is spelled out because four different view pointer types leave nothing to
        // deduce.
        for (QAbstractItemView *view :
             std::initializer_list<QAbstractItemView *> { &tree, &table, &icons, &plain })
            view->setModel(&model);
        QVERIFY(ItemViewReportList(&tree).isReportView());
        QVERIFY(ItemViewReportList(&table).isReportView());
        QVERIFY(!ItemViewReportList(&icons).isReportView());
        QVERIFY(!ItemViewReportList(&plain).isReportView());
        // A wrapper built with no view is not a report.
        QVERIFY(!ItemViewReportList().isReportView());
    }

    void readsTheListAsShown()
    {
        QStandardItemModel model;
        fill(model);
        QSortFilterProxyModel found; // what a search leaves on screen
        found.setSourceModel(&model);
        found.setFilterKeyColumn(0);
        // Filtering column 0 for 茶 keeps 茶杯 and 茶壶 and drops 杯垫, so the view shows 2 of the 3
        // rows.
        found.setFilterFixedString(u"茶"_s);
        QTreeView view;
        view.setModel(&found);
        view.setColumnWidth(0, 130);
        view.setColumnWidth(1, 95);
        view.setColumnHidden(2, true);

        const ItemViewReportList list(&view);
        QCOMPARE(list.rowCount(), 2);
        // The hidden column still counts, giving 3, not 2.
        QCOMPARE(list.columnCount(), 3);
        QCOMPARE(list.cellText(1, 0), u"茶壶"_s);
        QCOMPARE(list.cellText(1, 2), u"2"_s); // a hidden column is still read
        // A row past the end reads as empty.
        QCOMPARE(list.cellText(5, 0), QString());
        QStringList row(3);
        list.readRow(1, row); // a model without whole rows is read cell by cell
        QCOMPARE(row, (QStringList{u"茶壶"_s, u"10"_s, u"2"_s}));
        QCOMPARE(list.columnTitle(1), u"数量"_s);
        QCOMPARE(list.columnWidth(0), 130);
        QCOMPARE(list.columnWidth(1), 95);
        // A hidden column reports width 0, and so does column 7, which the model does not have.
        QCOMPARE(list.columnWidth(2), 0);
        QCOMPARE(list.columnWidth(7), 0);
        QVERIFY(!list.hasCheckBoxes());
    }

    // Column 0 has no alignment anywhere and reads Left. Column 1's first cell says right while
    // its heading says left, and it reads Right, so the cell wins. Column 2 has only a centred
    // heading and reads Centre.
    void alignmentsComeFromTheCellsThenTheHeading()
    {
        QStandardItemModel model;
        fill(model);
        model.item(0, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model.setHeaderData(1, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
        model.setHeaderData(2, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
        QTableView view;
        view.setModel(&model);
        const ItemViewReportList list(&view);
        QCOMPARE(list.columnAlignment(0), ColumnAlignment::Left);
        QCOMPARE(list.columnAlignment(1), ColumnAlignment::Right);
        QCOMPARE(list.columnAlignment(2), ColumnAlignment::Centre);
    }

    void checkBoxesAreTheFirstColumnsCheckStates()
    {
        QStandardItemModel model;
        fill(model);
        for (int row = 0; row < model.rowCount(); ++row) {
            model.item(row, 0)->setCheckable(true);
            model.item(row, 0)->setCheckState(row == 1 ? Qt::Unchecked : Qt::Checked);
        }
        // Rows 0 and 2 start checked and row 1 unchecked. Row 2 is then made partly checked, which
        // does not count as checked.
        model.item(2, 0)->setCheckState(Qt::PartiallyChecked);
        QTreeView view;
        view.setModel(&model);
        const ItemViewReportList list(&view);
        QVERIFY(list.hasCheckBoxes());
        QVERIFY(list.isRowChecked(0));
        QVERIFY(!list.isRowChecked(1));
        QVERIFY(!list.isRowChecked(2));
    }

    void fontSizeIsInPoints()
    {
        QTreeView view;
        QFont font = view.font();
        font.setPointSizeF(10.5);
        view.setFont(font);
        QCOMPARE(ItemViewReportList(&view).fontPointSize(), 10.5);
        font.setPixelSize(24);
        view.setFont(font);
        // Once a pixel size is set, the point size is derived from it: at 96 logical dpi, 24
        // pixels give 24 × 72 / 96 = 18 points.
        QCOMPARE(ItemViewReportList(&view).fontPointSize(), 24 * 72.0 / view.logicalDpiY());
    }

    void aDestroyedViewReadsAsAnEmptyList()
    {
        QStandardItemModel model;
        fill(model);
        auto view = std::make_unique<QTreeView>();
        view->setModel(&model);
        const ItemViewReportList list(view.get());
        QCOMPARE(list.rowCount(), 3);
        // The view is destroyed while the wrapper still refers to it.
        view.reset();
        QVERIFY(!list.isReportView());
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(list.columnCount(), 0);
        QCOMPARE(list.cellText(0, 0), QString());
        QCOMPARE(list.columnTitle(0), QString());
        QCOMPARE(list.columnWidth(0), 0);
        QVERIFY(!list.hasCheckBoxes());
        // The font size still comes back positive with no view to take it from.
        QVERIFY(list.fontPointSize() > 0);
    }
};

QTEST_MAIN(ReportListTest)
#include "tst_report_list.moc"
