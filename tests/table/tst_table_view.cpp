#include "TableFixtures.h"
#include "../app/FakeDesktop.h"

#include "platform/ChineseUi.h"
#include "printing/engine/table/preview/TableView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>

#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

namespace {

// The visible top-level windows titled "打印预览", as the printing engine looks for them.
QList<QWidget *> visiblePreviews()
{
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == u"打印预览"_s)
            found << window;
    return found;
}

} // namespace

class TableViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tallyport::platform::installChineseFontSubstitutions(); }

    void cleanup()
    {
        for (QWidget *preview : visiblePreviews())
            preview->close();
        QTRY_VERIFY(visiblePreviews().isEmpty());
    }

    void followsTheTableOnlyWhileItNamesItsDataSource()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 10);
        TableView view(table);
        QCOMPARE(view.objectName(), u"表格1"_s);
        QCOMPARE(view.dataSourceName(), u"数据源1"_s);
        QVERIFY(view.isAttached());
        const auto first = view.pagePlan();
        QCOMPARE(first->pageCount(), 1);
        QCOMPARE(view.pagePlan(), first); // nothing changed: no new layout
        QCOMPARE(view.layoutCount(), 1);

        view.setDataSourceName(QString());
        QVERIFY(!view.isAttached());
        table.appendRows(300);
        table.setRowHeight(14, 300, 45);
        QCOMPARE(view.pagePlan(), first);
        view.setDataSourceName(u"数据源2"_s);
        QVERIFY(!view.isAttached());
        QCOMPARE(view.pagePlan(), first);
        QCOMPARE(view.layoutCount(), 1);

        view.setDataSourceName(u"数据源1"_s);
        QVERIFY(view.isAttached());
        QVERIFY(view.pagePlan()->pageCount() > 1);
        QCOMPARE(view.layoutCount(), 2);
    }

    void previewIsATopLevelNonModalWindowTitledAsTheEngineExpects()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 120);
        PageSetup setup = table.pageSetup();
        setup.paperCode = PaperCodes::B5;
        setup.orientation = 1;
        table.setPageSetup(setup);
        TableView view(table);

        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QVERIFY(preview);
        QTRY_VERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), u"打印预览"_s);
        QVERIFY(preview->isWindow());
        QCOMPARE(preview->parentWidget(), nullptr);
        QVERIFY(!preview->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(visiblePreviews(), QList<QWidget *>({preview.data()}));

        // Laid out with the table's page setup, every page of it.
        QCOMPARE(preview->plan().paper, (PaperSize{2570, 1820}));
        QTRY_COMPARE(preview->pageCount(), view.pagePlan()->pageCount());
        QVERIFY(preview->pageCount() > 1);
        QVERIFY(preview->plan().landscape);

        preview->close();
        QTRY_VERIFY(!preview);
        QVERIFY(visiblePreviews().isEmpty());
    }

    void anOpenPreviewFollowsChangesWhileAttached()
    {
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 10);
        TableView view(table);
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QTRY_COMPARE(preview->pageCount(), 1);

        table.appendRows(100);
        table.setCellText(120, 1, u"最后一行"_s);
        QTRY_VERIFY(preview->plan().pageCount() > 1);
        const int pages = preview->plan().pageCount();
        QTRY_COMPARE(preview->pageCount(), pages);

        view.setDataSourceName(QString());
        table.appendRows(200);
        QTest::qWait(50);
        QCOMPARE(preview->plan().pageCount(), pages);

        view.setDataSourceName(u"数据源1"_s);
        QTRY_VERIFY(preview->plan().pageCount() > pages);
    }

    void saveAsPdfWritesEveryPageWhereTheUserChooses()
    {
        QTemporaryDir work;
        GridDataSource table;
        tablefixtures::fillShipmentList(table, 120);
        TableView view(table);
        ScriptedMessages messages;
        QString answer;
        view.setPreviewSeams({[&](QWidget *) { return answer; }, &messages});
        QPointer<PrintPreviewWindow> preview = view.showPrintPreview();
        QAction *save = preview->findChild<QAction *>(u"savePdf"_s);
        QVERIFY(save);
        QCOMPARE(save->text(), u"保存为PDF"_s);

        answer = work.filePath(u"发货清单"_s); // no suffix: ".pdf" is added
        save->trigger();
        QFile pdf(answer + u".pdf"_s);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 10'000);
        QVERIFY(messages.shown.empty());

        answer.clear(); // the user cancels
        save->trigger();
        QVERIFY(messages.shown.empty());

        answer = work.filePath(u"no/such/folder/清单.pdf"_s);
        save->trigger();
        QCOMPARE(messages.shown.size(), std::size_t(1));
        QCOMPARE(messages.shown[0].caption, u"错误"_s);
        QCOMPARE(messages.shown[0].flags, 16);
        QVERIFY(messages.shown[0].text.contains(u"清单.pdf"_s));
        QVERIFY(preview->isVisible()); // saving never closes the preview
    }
};

QTEST_MAIN(TableViewTest)
#include "tst_table_view.moc"
