// The spreadsheet exchange at size, in one run: the list of a 1,000,000-record log exported to
// CSV and to XLSX through the model the print module reads, against SQLCipher reading the same
// rows with its C API alone; and 100,000 rows imported from a CSV file (read, checked against
// the log, stored in one transaction) against the same rows inserted with one bound statement
// in one transaction. Peak memory is what the export adds to the process, at 100,000 and at
// 1,000,000 records: bounded, it does not grow with the list.
#include "../BenchLog.h"
#include "../ResidentMemory.h"
#include "../store/RawLogs.h"

#include "app/ShipmentListModel.h"
#include "app/ShipmentTexts.h"
#include "exchange/CsvWriter.h"
#include "exchange/ImportCheck.h"
#include "exchange/ListExport.h"
#include "exchange/SpreadsheetFile.h"
#include "platform/ProgramSettings.h"
#include "printing/settings/ItemViewReportList.h"
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace tallyport;
using exchange::ExportFormat;
using exchange::ExportResult;

namespace {

const QString Password = platform::ProgramSettings::DefaultDatabasePassword;
constexpr int ExportRecords = 1000000;
constexpr int SmallExportRecords = 100000;
constexpr int ImportRows = 100000;

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The peak resident memory since the last reset, in megabytes.
double peakMegabytes()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void resetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void print(const char *name, double value, const char *unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

struct ExportFigures
{
    double csvMs = 0;
    double xlsxMs = 0;
    double rawMs = 0;
    double csvPeakExtra = 0;
    double xlsxPeakExtra = 0;
};

// Exports the whole list of a log of `records` records both ways, as the window does.
ExportFigures measureExport(int records)
{
    QTemporaryDir dir;
    const QString log = dir.filePath(u"server.mdb"_s);
    if (!writeBenchLog(log, Password, records))
        std::abort();
    ExportFigures figures;
    {
        RawFileLog raw(log, Password);
        raw.readAll("select * from 发货数据库"); // into the page cache, as the program's list is
        figures.rawMs = timeMs([&] { raw.readAll("select * from 发货数据库"); });
    }
    store::ShipmentStore store;
    if (!store.openDatabase(log, Password))
        std::abort();
    app::ShipmentListModel model(store);
    model.showRecords(*store.listIds());
    while (model.canFetchMore({}))
        model.fetchMore({});
    QTableView view;
    view.setModel(&model);
    view.setColumnHidden(app::ShipmentListModel::RecordId, true);
    printsettings::ItemViewReportList shown(&view);
    // A first pass reads every page into the cache, as the raw reference's first read did.
    for (int row = 0; row < shown.rowCount(); row += app::ShipmentRowCache::ChunkRows)
        (void)shown.cellText(row, 0);

    for (const ExportFormat format : {ExportFormat::Csv, ExportFormat::Xlsx}) {
        const bool csv = format == ExportFormat::Csv;
        const QString path = dir.filePath(csv ? u"list.csv"_s : u"list.xlsx"_s);
        const double before = residentMegabytes();
        resetPeak();
        const double ms = timeMs([&] {
            if (exchange::exportList(shown, path, format) != ExportResult::Written)
                std::abort();
        });
        (csv ? figures.csvMs : figures.xlsxMs) = ms;
        (csv ? figures.csvPeakExtra : figures.xlsxPeakExtra) = peakMegabytes() - before;
        QFile::remove(path);
    }
    return figures;
}

// A CSV of `rows` new parcels, as a shop platform's export gives them.
QString writeImportFile(const QString &path, int rows)
{
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    exchange::CsvWriter csv(file);
    csv.writeRow(QStringList{u"宝贝标题"_s, u"收件人"_s, u"物流公司"_s, u"运单号"_s, u"发货日期"_s});
    for (int i = 0; i < rows; ++i)
        csv.writeRow(QStringList{u"保温杯%1"_s.arg(i % 50), u"买家%1"_s.arg(i % 20000), u"中通速递"_s,
                                 u"ZTIMPORT%1"_s.arg(i, 9, 10, QChar(u'0')),
                                 u"2026年12月%1日"_s.arg(1 + i % 28)});
    csv.flush();
    file.commit();
    return path;
}

// The reference: the same rows bound to one prepared insert in one transaction.
double rawInsertMs(const QString &log, const exchange::SheetRows &rows)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(log).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = Password.toUtf8();
    sqlite3_key(db, key.constData(), int(key.size()));
    sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    const double ms = timeMs([&] {
        sqlite3_stmt *insert = nullptr;
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db,
                           "insert into 发货数据库 ([商品名称], [买家姓名], [快递公司], [快递编号], [发货时间]) "
                           "values (?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (size_t r = 1; r < rows.size(); ++r) {
            for (int c = 0; c < 5; ++c) {
                const QByteArray utf8 = rows[r].cells.at(c).toUtf8();
                sqlite3_bind_text(insert, c + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
    return ms;
}

void measureImport()
{
    QTemporaryDir dir;
    const QString file = writeImportFile(dir.filePath(u"orders.csv"_s), ImportRows);
    const QString log = dir.filePath(u"server.mdb"_s);
    const QString rawLog = dir.filePath(u"raw.mdb"_s);
    if (!store::createShipmentDatabase(log, Password) || !store::createShipmentDatabase(rawLog, Password))
        std::abort();
    store::ShipmentStore store;
    if (!store.openDatabase(log, Password))
        std::abort();

    exchange::SheetRows rows;
    exchange::ImportPlan plan;
    const double readMs = timeMs([&] {
        QString error;
        rows = *exchange::SpreadsheetFile::open(file).rows({}, error);
    });
    const double checkMs = timeMs([&] {
        plan = exchange::checkImport(rows, 1, exchange::mapColumnsByHeading(rows.front().cells),
                                     app::dispatchDateText(QDate::currentDate()),
                                     [&store](std::span<const QString> numbers) {
                                         return store.storedTrackingNumbers(numbers);
                                     });
    });
    if (plan.accepted.size() != size_t(ImportRows))
        std::abort();
    const double storeMs = timeMs([&] {
        if (store.insertShipments(plan.accepted).outcome != store::ShipmentStore::InsertResult::Stored)
            std::abort();
    });
    const double rawMs = rawInsertMs(rawLog, rows);
    const double importMs = checkMs + storeMs;
    print("exchange_import_100k_read_file", readMs, "ms");
    print("exchange_import_100k_check", checkMs, "ms");
    print("exchange_import_100k_store", storeMs, "ms");
    print("exchange_import_100k_check_and_store", importMs, "ms");
    print("exchange_import_100k_raw_bound_inserts", rawMs, "ms");
    print("exchange_import_100k_check_and_store_vs_raw_inserts", importMs / rawMs, "x");
    print("exchange_import_100k_with_file_read_vs_raw_inserts", (readMs + importMs) / rawMs, "x");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const ExportFigures small = measureExport(SmallExportRecords);
    const ExportFigures large = measureExport(ExportRecords);
    print("exchange_export_1m_raw_sqlcipher_read", large.rawMs, "ms");
    print("exchange_export_1m_csv", large.csvMs, "ms");
    print("exchange_export_1m_csv_vs_raw_read", large.csvMs / large.rawMs, "x");
    print("exchange_export_1m_xlsx", large.xlsxMs, "ms");
    print("exchange_export_1m_xlsx_vs_raw_read", large.xlsxMs / large.rawMs, "x");
    print("exchange_export_100k_csv_peak_memory_added", small.csvPeakExtra, "MB");
    print("exchange_export_1m_csv_peak_memory_added", large.csvPeakExtra, "MB");
    print("exchange_export_100k_xlsx_peak_memory_added", small.xlsxPeakExtra, "MB");
    print("exchange_export_1m_xlsx_peak_memory_added", large.xlsxPeakExtra, "MB");
    measureImport();
    return 0;
}
