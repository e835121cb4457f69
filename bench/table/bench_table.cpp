// Shipment lists of 7 columns with a full grid and three heading rows repeated on every page.
// 10,000 rows: how long the table, the page plan, the PDF of every page and the preview's first
// page take, against LibreOffice turning the same rows (as CSV) into a PDF. 100,000 rows: the
// same, and the resident memory of the preview after its first page and after paging through
// the list, beside that of 10,000 rows: a preview that paints only what is seen costs the same
// for both.

#include "../FirstPaint.h"
#include "../ResidentMemory.h"

#include "platform/ChineseUi.h"
#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/content/TableTemplate.h"
#include "printing/engine/table/painting/PageOutput.h"
#include "printing/engine/table/preview/PageView.h"
#include "printing/engine/table/preview/TableView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

using namespace Qt::StringLiterals;
using namespace tallyport::engine;

namespace {

constexpr int DataRows = 10'000; // also the rows LibreOffice converts
constexpr int ManyRows = 100'000;
constexpr int Columns = 7;
constexpr int PagesPagedThrough = 300;

QStringList rowTexts(int i)
{
    static const QStringList products{u"蓝牙耳机"_s, u"保温杯"_s, u"纯棉毛巾"_s, u"手机壳"_s,
                                      u"台灯"_s};
    static const QStringList buyers{u"张伟"_s, u"王芳"_s, u"李娜"_s, u"刘洋"_s, u"陈静"_s};
    static const QStringList couriers{u"顺丰速运"_s, u"中通快递"_s, u"圆通速递"_s};
    return {QString::number(i),
            products[i % products.size()],
            buyers[i % buyers.size()],
            couriers[i % couriers.size()],
            u"SF%1"_s.arg(1000000000 + i),
            u"2024-%1-%2"_s.arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0')),
            u"%1.50"_s.arg(10 + i % 90)};
}

const QStringList Headings{u"序号"_s,     u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s,
                           u"快递单号"_s, u"发货日期"_s, u"金额"_s};

// Built the way the printing engine builds a preview table.
void buildTable(GridDataSource &table, int dataRows)
{
    table.loadTable(printTableTemplate());
    table.insertColumns(2, Columns - 2);
    table.appendRows(dataRows);
    const int rows = table.rowCount();
    const int widths[Columns] = {120, 300, 200, 220, 300, 220, 160};
    for (int c = 1; c <= Columns; ++c) {
        table.setColumnWidth(c, 1, widths[c - 1]);
        table.setCellText(3, c, Headings[c - 1]);
    }
    for (int i = 1; i <= dataRows; ++i) {
        const QStringList texts = rowTexts(i);
        for (int c = 1; c <= Columns; ++c)
            table.setCellText(i + 3, c, texts[c - 1]);
    }
    table.mergeCells({1, 1, 1, Columns});
    table.mergeCells({2, 1, 1, Columns});
    table.setCellText(1, 1, u"发货记录"_s);
    table.setCellText(2, 1, u"网店发货清单"_s);
    table.addLines({3, 1, rows - 2, Columns}, LineFlags::All);
    table.setFontSize({3, 1, rows - 2, Columns}, 30);
    table.setRowHeight(4, dataRows, 45);
    table.setBold({3, 1, 1, Columns}, true);
    table.setAlignment({3, 1, 1, Columns}, Alignment::Centre);
    table.setFontSize({1, 1, 1, Columns}, 60);
    table.setRowHeight(1, 1, 180);
    table.setAlignment({1, 1, 1, Columns}, Alignment::Centre);
    table.setHeaderRows(3);
}

// Milliseconds of processor time this process has used: unlike the time on the clock, hardly
// affected by other programs that share the machine.
double processorMs()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double bestOf(int runs, const std::function<void()> &work)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void figure(const char *name, double value, const char *unit)
{
    std::printf("%s: %.1f %s\n", name, value, unit);
    std::fflush(stdout);
}

// In a process of its own, so that nothing else has touched its memory: builds a list of
// `rows` rows and its plan, opens the preview and waits for its first page on the screen, then
// pages through the list as a reader would. Prints the time to the first page and how much the
// resident memory grew with the preview.
int measurePreview(int rows)
{
    GridDataSource table;
    buildTable(table, rows);
    TableView view(table);
    view.pagePlan();
    const double before = residentMegabytes();

    QElapsedTimer timer;
    timer.start();
    FirstPagePaintWatch firstPage;
    PrintPreviewWindow *preview = view.showPrintPreview();
    firstPage.wait();
    const double firstPageMs = timer.nsecsElapsed() / 1e6;
    const double afterFirstPage = residentMegabytes();

    // Every page painted on the way, and the thumbnails around it while idle.
    const int step = qMax(1, preview->pageCount() / PagesPagedThrough);
    for (int page = 0; page < preview->pageCount(); page += step) {
        preview->pageView()->showPage(page);
        preview->pageView()->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 500)
        QCoreApplication::processEvents();
    const double afterPaging = residentMegabytes();

    const QByteArray size = rows == DataRows ? "" : "_" + QByteArray::number(rows) + "_rows";
    figure(("preview_first_page" + size).constData(), firstPageMs, "ms");
    const QByteArray suffix = "_" + QByteArray::number(rows) + "_rows";
    figure(("preview_memory_first_page" + suffix).constData(), afterFirstPage - before, "MB");
    figure(("preview_memory_after_paging" + suffix).constData(), afterPaging - before, "MB");
    figure(("resident_with_preview" + suffix).constData(), afterPaging, "MB");
    return 0;
}

// A table of 1,505 rows under full grid lines with 932 columns `width` wide, most of them
// hidden (0 wide) when `width` is 0, as a list with many hidden columns prints; the time of its
// page plan.
double planOfManyColumns(int width)
{
    GridDataSource table;
    table.loadTable(printTableTemplate());
    table.insertColumns(2, 930);
    table.setColumnWidth(1, 932, width);
    table.setColumnWidth(1, 1, 300);
    table.appendRows(1'505 - table.rowCount());
    table.addLines({1, 1, table.rowCount(), table.columnCount()}, 63);
    return bestOf(2, [&] { buildPagePlan(table, table.printerDefaultPaper()); });
}

// Runs this program again to measure the preview of `rows` rows; its figures go to our output.
void measurePreviewApart(int rows)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    child.start(QCoreApplication::applicationFilePath(), {u"--preview"_s, QString::number(rows)});
    child.waitForFinished(300'000);
}

// Seconds LibreOffice takes for the rows as CSV, with a fresh user profile; < 0 without it.
double libreOfficeSeconds(const QTemporaryDir &work)
{
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
    if (soffice.isEmpty())
        return -1;
    const QString csvPath = work.filePath(u"shipments.csv"_s);
    QFile csv(csvPath);
    if (!csv.open(QIODevice::WriteOnly))
        return -1;
    QTextStream out(&csv);
    out << Headings.join(u',') << '\n';
    for (int i = 1; i <= DataRows; ++i)
        out << rowTexts(i).join(u',') << '\n';
    out.flush();
    csv.close();

    const QString profile = QUrl::fromLocalFile(work.filePath(u"lo-profile"_s)).toString();
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(soffice,
                  {u"-env:UserInstallation="_s + profile, u"--headless"_s, u"--convert-to"_s,
                   u"pdf"_s, u"--outdir"_s, work.path(), csvPath});
    if (!process.waitForFinished(300'000) || process.exitCode() != 0
        || !QFile::exists(work.filePath(u"shipments.pdf"_s)))
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tallyport::platform::installChineseFontSubstitutions();
    if (argc == 3 && qstrcmp(argv[1], "--preview") == 0)
        return measurePreview(QByteArray(argv[2]).toInt());

    QTemporaryDir work;
    const QString pdfPath = work.filePath(u"table.pdf"_s);
    double planMs = 0;
    double pdfMs = 0;
    {
        GridDataSource table;
        const double buildMs = bestOf(1, [&] { buildTable(table, DataRows); });
        figure("table_build_10000_rows", buildMs, "ms");

        PagePlan plan;
        planMs = bestOf(3, [&] { plan = buildPagePlan(table, table.printerDefaultPaper()); });
        figure("page_plan_10000_rows", planMs, "ms");
        std::printf("pages: %d pages\n", plan.pageCount());

        pdfMs = bestOf(3, [&] { writePlanToPdf(plan, pdfPath); });
        figure("pdf_all_pages", pdfMs, "ms");
        figure("pdf_pages_per_second", plan.pageCount() / (pdfMs / 1000), "pages/s");
    }
    {
        GridDataSource table;
        const double buildMs = bestOf(1, [&] { buildTable(table, ManyRows); });
        figure("table_build_100000_rows", buildMs, "ms");
        PagePlan plan;
        const double manyPlanMs
                = bestOf(2, [&] { plan = buildPagePlan(table, table.printerDefaultPaper()); });
        figure("page_plan_100000_rows", manyPlanMs, "ms");
        std::printf("pages_100000_rows: %d pages\n", plan.pageCount());
        double manyPdfProcessorMs = 1e18;
        const double manyPdfMs = bestOf(2, [&] {
            const double start = processorMs();
            writePlanToPdf(plan, pdfPath);
            manyPdfProcessorMs = std::min(manyPdfProcessorMs, processorMs() - start);
        });
        figure("pdf_all_pages_100000_rows", manyPdfMs, "ms");
        figure("pdf_all_pages_100000_rows_processor_time", manyPdfProcessorMs, "ms");
    }
    {
        // Lines are drawn once per place however many columns of no width share it: the plan
        // costs about the same as with every column 10 units wide.
        const double hidden = planOfManyColumns(0);
        const double shown = planOfManyColumns(10);
        figure("page_plan_932_hidden_columns", hidden, "ms");
        figure("page_plan_932_columns_10_wide", shown, "ms");
        std::printf("hidden_columns_plan_ratio: %.2f x\n", hidden / shown);
    }
    measurePreviewApart(DataRows);
    measurePreviewApart(ManyRows);

    const double libreOffice = libreOfficeSeconds(work);
    if (libreOffice > 0) {
        figure("libreoffice_csv_to_pdf", libreOffice * 1000, "ms");
        std::printf("speedup_over_libreoffice: %.1f x\n", libreOffice * 1000 / (planMs + pdfMs));
    } else {
        std::printf("libreoffice_csv_to_pdf: unavailable\n");
    }
    return 0;
}
