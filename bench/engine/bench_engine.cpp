// A print of a 10,000 and a 100,000-row shipment list through the preview engine, with the
// serial column, one formula column, a statistics row, a footer every 30 rows, a full grid and
// a colour scheme: from the call of runPreviewJob to the preview showing its first page, and
// the same road in stages (collect, build, plan, first page), with the resident memory.
// Each size runs in a fresh process, so one size's memory does not count against the other.

#include "../FirstPaint.h"
#include "../ResidentMemory.h"

#include "platform/BusyPointer.h"
#include "platform/ChineseUi.h"
#include "platform/MessageBoxes.h"
#include "printing/engine/PreviewEngine.h"
#include "printing/engine/PreviewTableBuild.h"
#include "printing/engine/PrintedRows.h"
#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/preview/TableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport;
using namespace tallyport::engine;

namespace {

// The shipment list: 商品名称, 买家姓名, 快递公司, 快递单号, 发货日期.
class ShipmentList final : public printjob::ReportList
{
public:
    // Builds the rows from the row number alone, so every run prints the same text. For example,
    // row 7 gets product 保温杯7 (7 % 6 = 1, 7 % 97 = 7), buyer 李娜 (7 % 5 = 2), courier 中通快递 (7 % 3 =
    // 1), number SF1000000007 and date 2024-08-08 (1 + 7 % 12 = 8, 1 + 7 % 28 = 8).
    explicit ShipmentList(int rows)
    {
        static const QStringList products{u"蓝牙耳机"_s, u"保温杯"_s, u"纯棉毛巾"_s,
                                          u"手机壳"_s,   u"台灯"_s,   u"月饼礼盒"_s};
        static const QStringList buyers{u"张伟"_s, u"王芳"_s, u"李娜"_s, u"刘洋"_s, u"陈静"_s};
        static const QStringList couriers{u"顺丰速运"_s, u"中通快递"_s, u"圆通速递"_s};
        // One allocation up front instead of repeated growth while 100,000 rows are pushed.
        m_rows.reserve(std::size_t(rows));
        for (int i = 1; i <= rows; ++i) {
            // Adding i to the tracking number makes every row's number distinct, and both date
            // fields are padded to two digits with zeros.
            m_rows.push_back({products[i % products.size()] + QString::number(i % 97),
                              buyers[i % buyers.size()], couriers[i % couriers.size()],
                              u"SF%1"_s.arg(1000000000 + i),
                              u"2024-%1-%2"_s.arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                      .arg(1 + i % 28, 2, 10, QLatin1Char('0'))});
        }
    }

    bool isReportView() const override { return true; }
    bool hasCheckBoxes() const override { return false; }
    bool isRowChecked(int) const override { return false; }
    int rowCount() const override { return int(m_rows.size()); }
    int columnCount() const override { return 5; }
    // There is no bounds check, so row must lie below rowCount() and column below 5.
    QString cellText(int row, int column) const override
    {
        return m_rows[std::size_t(row)][std::size_t(column)];
    }
    // Titles and Widths are indexed directly, so column must be 0 to 4.
    QString columnTitle(int column) const override { return Titles[column]; }
    int columnWidth(int column) const override { return Widths[std::size_t(column)]; }
    printjob::ColumnAlignment columnAlignment(int) const override
    {
        return printjob::ColumnAlignment::Left;
    }
    double fontPointSize() const override { return 9; }

private:
    static inline const QStringList Titles{u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s,
                                           u"快递单号"_s, u"发货日期"_s};
    static constexpr std::array<int, 5> Widths{130, 80, 90, 120, 100};
    std::vector<std::array<QString, 5>> m_rows;
};

// The job holds a pointer to the list, so the list must outlive the job. All five columns are
// printed, with 30 rows to a page. The custom column 运费 computes serial × 1.5 + 8, so row 4 gets 4
// × 1.5 + 8 = 14, and the statistics row totals that column.
printjob::PreviewJob shipmentJob(const ShipmentList &list)
{
    printjob::PreviewJob job;
    job.sourceList = &list;
    job.title = u"发货记录"_s;
    job.titleFont = {u"宋体"_s, u"0"_s, u"1"_s, u"59.4"_s};
    job.headerParts = {u"网店发货清单"_s, u"第一联"_s};
    job.footerParts = {u"制表：王芳"_s, u"审核：李娜"_s};
    job.printColumns = {0, 1, 2, 3, 4};
    job.serialColumn = true;
    job.rowsPerPage = 30;
    job.lineStyle = 1;
    job.paperIndex = 2;
    job.orientation = 0;
    job.fontSize = 29;
    job.customColumns = {u"运费"_s, u"[序号]*1.5+8"_s};
    job.totalsSpec = {printjob::TotalsStatistics, u"运费"_s};
    job.pageNumberPosition = 5;
    job.colourScheme = {1, 13557726, 14610415, 0};
    job.centred = true;
    return job;
}

// Every call the engine makes on the settings window does nothing, since no dialog exists here.
class NoDialog final : public printjob::PrintSettingsWindow
{
public:
    void hideForJob() override {}
    void showOnFirstPage() override {}
    void closeAfterJob() override {}
};

// Answers every message with OK and counts them, so measure can report at the end whether any
// appeared.
class OkMessages final : public platform::MessageBoxes
{
public:
    int shown = 0;
    platform::MessageAnswer show(const QString &, const QString &, int) override
    {
        ++shown;
        return platform::MessageAnswer::Ok;
    }
};

// Converts the timer's nanoseconds to milliseconds: for example, 2,500,000 ns gives 2.5 ms.
double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Prints a line such as "engine_10000_rows_total: 812.3 ms". The flush sends each line out at
// once, before the next stage starts.
void figure(int rows, const char *name, double value, const char *unit)
{
    std::printf("engine_%d_rows_%s: %.1f %s\n", rows, name, value, unit);
    std::fflush(stdout);
}

// The heap in use, whatever the process keeps mapped.
double heapMegabytes()
{
    // mallinfo2's uordblks is the count of bytes malloc has handed out and not freed. Unlike the
    // resident figure, pages the allocator keeps after a free do not inflate it.
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}


PrintPreviewWindow *openPreview()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // qobject_cast yields null if a visible window carries the preview title but is not a
        // PrintPreviewWindow.
        if (window->isVisible() && window->windowTitle() == PrintPreviewWindow::Title)
            return qobject_cast<PrintPreviewWindow *>(window);
    }
    return nullptr;
}

void closePreviews()
{
    // Closes one preview at a time until no visible one remains, running pending events after each
    // close before searching again.
    while (PrintPreviewWindow *preview = openPreview()) {
        preview->close();
        QCoreApplication::processEvents();
    }
}

// The whole road, as the settings dialog calls it.
double wholeJobMs(PreviewEngine &engine, const ShipmentList &list)
{
    NoDialog dialog;
    QElapsedTimer timer;
    timer.start();
    FirstPagePaintWatch firstPage;
    engine.runPreviewJob(shipmentJob(list), dialog);
    firstPage.wait();
    return elapsedMs(timer);
}

void measure(int rows)
{
    const ShipmentList list(rows);
    PreviewEngineSeams seams;
    // A reference is kept before ownership moves into the seams, so the message count can still be
    // read after the engine is built.
    auto messages = std::make_unique<OkMessages>();
    OkMessages &shown = *messages;
    seams.messages = std::move(messages);
    seams.windows = std::make_unique<platform::ApplicationWindowScan>();
    seams.pointer = std::make_unique<platform::ApplicationBusyPointer>();
    seams.preview = desktopPreviewSeams();
    PreviewEngine engine(std::move(seams));

    // Fonts, the printer and the windows are set up once per program.
    wholeJobMs(engine, ShipmentList(100));
    closePreviews();

    // Taken after the warm-up, so the difference two lines down covers only this job and not the
    // one-off setup.
    const double before = residentMegabytes();
    figure(rows, "total", wholeJobMs(engine, list), "ms");
    figure(rows, "resident_memory", residentMegabytes(), "MB");
    figure(rows, "memory_of_the_job", residentMegabytes() - before, "MB");
    // Reads the page count from the plan of the preview the job left open.
    std::printf("engine_%d_rows_pages: %d pages\n", rows, openPreview()->plan().pageCount());
    closePreviews();
    // The watcher destroys the progress window and its table a tick or two later.
    while (engine.progressWindow())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // The same road in stages.
    QElapsedTimer timer;
    timer.start();
    // Collect stage: the job, plus the printed rows read from the list for the chosen columns.
    const printjob::PreviewJob job = shipmentJob(list);
    const PrintedRows printed(list, job.printColumns);
    figure(rows, "collect", elapsedMs(timer), "ms");

    // The heap is measured from here, so both heap figures cover the table, and then the table
    // plus its plan.
    const double heapBefore = heapMegabytes();
    timer.restart();
    GridDataSource table;
    TableView view(table);
    // The table gets its template before the build fills it.
    table.loadTable(printTableTemplate());
    buildPreviewTable(job, printed, table, view, shown);
    figure(rows, "build", elapsedMs(timer), "ms");
    figure(rows, "heap_of_the_table", heapMegabytes() - heapBefore, "MB");

    timer.restart();
    // The plan is built and timed on its own; its result is not used here.
    view.pagePlan();
    figure(rows, "plan", elapsedMs(timer), "ms");
    figure(rows, "heap_of_table_and_plan", heapMegabytes() - heapBefore, "MB");

    timer.restart();
    FirstPagePaintWatch firstPage;
    view.showPrintPreview();
    firstPage.wait();
    figure(rows, "first_page", elapsedMs(timer), "ms");
    closePreviews();
    // Printed only when non-zero, so a clean run shows no message line.
    if (shown.shown > 0)
        std::printf("engine_%d_rows_messages: %d messages\n", rows, shown.shown);
}

} // namespace

int main(int argc, char **argv)
{
    // Child mode: measures one size, given as --rows N, in this process.
    if (argc == 3 && qstrcmp(argv[1], "--rows") == 0) {
        QApplication app(argc, argv);
        platform::installChineseFontSubstitutions();
        // QByteArray::toInt returns 0 for text that is not a number.
        measure(QByteArray(argv[2]).toInt());
        return 0;
    }
    // Parent mode runs this program once per size. The output is forwarded straight through, and
    // waitForFinished(-1) waits with no timeout, so the two sizes run one after the other.
    for (const char *rows : {"10000", "100000"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QString::fromLocal8Bit(argv[0]), {u"--rows"_s, QString::fromLatin1(rows)});
        run.waitForFinished(-1);
    }
    return 0;
}
