// Times the shipment log at 100,000 and at 1,000,000 records: start to a ready window, a full
// list reload, a one-field search with its fill, one entry, reading 100,000 consecutive rows
// through the list as the print module reads them, and the memory the loaded list takes.
// Each time is the median of several runs. Beside it, as a ratio, the time the raw SQLCipher
// C API takes to read the same rows, or run the same scan, with the same key and the same
// page cache: what any program has to pay on this file. The start is timed from the launch of
// a new process (this program, asked for one start) to its window on screen, as a user sees
// it; its reference is a new process of this program that only opens the log and reads what
// the start reads. The first search after a start is also timed in new processes: at once, and
// after the program has been left idle until it has read the log into its cache. Everything
// else runs in this process.
#include "../ResidentMemory.h"

#include "app/LogCacheWarmer.h"
#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"

#include <sqlcipher/sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::string_literals;
using namespace tallyport;

namespace {

const QString Password = platform::ProgramSettings::DefaultDatabasePassword;
constexpr int ConsecutiveRows = 100000;
// What the window's search looks for: about one record in twelve.
constexpr const char *SearchField = "发货时间";
const QString SearchKeyword = u"年3月"_s;

class SilentMessages final : public platform::MessageBoxes
{
public:
    platform::MessageAnswer show(const QString &, const QString &, int) override
    {
        return platform::MessageAnswer::Ok;
    }
};
class NoBrowser final : public platform::Browser
{
public:
    void open(const QUrl &) override { }
};
class NoClipboard final : public platform::Clipboard
{
public:
    void setText(const QString &) override { }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

std::vector<double> repeat(int times, const std::function<void()> &work)
{
    std::vector<double> runs;
    for (int i = 0; i < times; ++i)
        runs.push_back(timeMs(work));
    return runs;
}

// The same file through SQLCipher's C API alone, keyed and cached as the program keys and
// caches it.
class RawLog
{
public:
    explicit RawLog(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray key = Password.toUtf8();
        sqlite3_key(m_db, key.constData(), int(key.size()));
        sqlite3_exec(m_db, "PRAGMA cache_size = -262144", nullptr, nullptr, nullptr);
    }
    ~RawLog() { sqlite3_close(m_db); }
    RawLog(const RawLog &) = delete;
    RawLog &operator=(const RawLog &) = delete;

    // Steps through every row of the statement, reading each column as what it holds (a
    // whole number or a text); returns the rows seen.
    qint64 readAll(const std::string &sql, const QByteArray &bound = {})
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr);
        if (!bound.isNull())
            sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
        qint64 rows = 0;
        const int columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(statement, c) == SQLITE_INTEGER)
                    m_touched += sqlite3_column_int64(statement, c);
                else
                    m_touched += (sqlite3_column_text(statement, c) != nullptr) + sqlite3_column_bytes(statement, c);
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }
    qint64 readIds() { return readAll("select 编号 from 发货数据库"); }
    bool insert(const QString &tracking)
    {
        const QByteArray utf8 = tracking.toUtf8();
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, "insert into 发货数据库 ([商品名称], [买家姓名], [快递公司], [快递编号], [发货时间]) "
                                 "values ('茶杯', '买家甲', 'Ems快递', ?, '2026年3月1日')",
                           -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        const bool stored = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        return stored;
    }

private:
    sqlite3 *m_db = nullptr;
    qint64 m_touched = 0;
};

// A log as a seller's years of parcels leave it: tracking numbers of four couriers in no
// particular order, dates over six years. Written in one transaction so that a million
// records take seconds, not hours.
bool writeLog(const QString &path, int records)
{
    if (!store::createShipmentDatabase(path, Password))
        return false;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = Password.toUtf8();
    sqlite3_key(db, key.constData(), int(key.size()));
    sqlite3_stmt *insert = nullptr;
    bool ok = sqlite3_exec(db, "begin", nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
                                  "values (?, ?, ?, ?, ?)", -1, &insert, nullptr) == SQLITE_OK;
    static const char *const products[] = {"茶杯", "茶壶", "保温杯", "手机壳", "数据线", "收纳盒", "笔记本", "雨伞"};
    static const char *const couriers[] = {"顺丰快递", "圆通快递", "中通速递", "韵达快递"};
    static const char *const prefixes[] = {"SF", "YT", "ZT", "YD"};
    QRandomGenerator random(2026);
    for (int i = 0; ok && i < records; ++i) {
        const int courier = int(random.bounded(4));
        const std::string texts[] = {
            products[random.bounded(8)] + std::to_string(random.bounded(50)),
            "买家" + std::to_string(random.bounded(20000)), couriers[courier],
            prefixes[courier] + std::to_string(100000000000LL + qint64(random.bounded(900000000)) * 1000 + i % 1000),
            std::to_string(2010 + random.bounded(6)) + "年" + std::to_string(1 + random.bounded(12)) + "月"
                + std::to_string(1 + random.bounded(28)) + "日"};
        for (int c = 0; c < 5; ++c)
            sqlite3_bind_text(insert, c + 1, texts[c].c_str(), int(texts[c].size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    ok = sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_close(db);
    return ok;
}

class Report
{
public:
    explicit Report(std::string suffix)
        : m_suffix(std::move(suffix))
    {
    }
    void value(const std::string &name, double value, const char *unit) const
    {
        std::printf("shipmentlog_%s_%s: %.1f %s\n", name.c_str(), m_suffix.c_str(), value, unit);
    }
    void time(const std::string &name, double ms, double rawMs) const
    {
        value(name, ms, "ms");
        value(name + "_raw_sqlcipher", rawMs, "ms");
        std::printf("shipmentlog_%s_%s_vs_raw_sqlcipher: %.2f x\n", name.c_str(), m_suffix.c_str(), ms / rawMs);
    }

private:
    std::string m_suffix;
};

void fillEntry(app::MainWindow &window, const QString &tracking)
{
    window.findChild<QLineEdit *>(u"编辑框1"_s)->setText(u"茶杯"_s);
    window.findChild<QLineEdit *>(u"编辑框2"_s)->setText(u"买家甲"_s);
    window.findChild<QLineEdit *>(u"编辑框4"_s)->setText(tracking);
}

// The program as main() starts it, in this process, with a desktop that answers nothing.
struct StartedProgram
{
    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    app::MainWindow window;

    explicit StartedProgram(const QString &directory)
        : window(platform::ProgramSettings(), {messages, browser, clipboard}, directory)
    {
    }
    // True once the window is on screen.
    bool start()
    {
        if (!window.initialise())
            return false;
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// One start of the program; says "ready" once the window is on screen.
int startOnce(const QString &directory)
{
    StartedProgram program(directory);
    if (!program.start())
        return 1;
    QApplication::processEvents();
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}

// One start, then the one-field search: at once, or after the program has been left idle
// until it has read the log into its cache. Says how long the search took, and how long the
// idle read took.
int searchAfterStart(const QString &directory, bool idleFirst)
{
    StartedProgram program(directory);
    if (!program.start())
        return 1;
    app::MainWindow &window = program.window;
    QElapsedTimer timer;
    timer.start();
    if (idleFirst) {
        const auto *warmer = window.findChild<app::LogCacheWarmer *>();
        while (warmer && warmer->isRunning())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double idleMs = double(timer.nsecsElapsed()) / 1e6;
    window.findChild<QComboBox *>(u"组合框1"_s)->setCurrentText(QString::fromUtf8(SearchField));
    window.findChild<QLineEdit *>(u"编辑框8"_s)->setText(SearchKeyword);
    const double searchMs = timeMs([&] {
        window.runSearch();
        QApplication::processEvents();
    });
    std::printf("%.3f %.3f\n", searchMs, idleMs);
    return 0;
}

// Runs searchAfterStart in a new process: the search's and the idle read's milliseconds.
std::pair<double, double> launchSearchAfterStart(const QString &directory, bool idleFirst)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {idleFirst ? u"search-after-idle"_s : u"search-at-start"_s, directory});
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        std::abort();
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble()};
}

// What the start reads, through the raw C API: the key, every id and the first screen of rows.
int rawStartOnce(const QString &directory)
{
    RawLog log(directory + u"/server.mdb"_s);
    log.readIds();
    log.readAll("select * from 发货数据库 limit 256");
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}

// Milliseconds from launching this program with `args` until it says it is ready.
double launchMs(const QStringList &args)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), args);
    while (process.waitForReadyRead(60000)) {
        if (process.readAll().contains("ready"))
            break;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished(60000);
    if (process.exitCode() != 0)
        std::abort();
    return ms;
}

bool measure(int records, const Report &report)
{
    QTemporaryDir dir;
    const QString databasePath = dir.filePath(u"server.mdb"_s);
    if (!dir.isValid() || !writeLog(databasePath, records)) {
        std::fprintf(stderr, "cannot write the benchmark log\n");
        return false;
    }
    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    const platform::Desktop desktop{messages, browser, clipboard};
    const platform::ProgramSettings settings;

    const double residentBefore = residentMegabytes();
    app::MainWindow window(settings, desktop, dir.path());
    if (!window.initialise())
        return false;
    const double listMegabytes = residentMegabytes() - residentBefore;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
    const double residentAtStart = residentMegabytes();
    QAbstractItemModel &list = *window.findChild<QAbstractItemView *>(u"超级列表框"_s)->model();

    std::vector<double> starts;
    std::vector<double> rawStarts;
    for (int i = 0; i < 5; ++i) {
        starts.push_back(launchMs({u"start"_s, dir.path()}));
        rawStarts.push_back(launchMs({u"raw-start"_s, dir.path()}));
    }
    std::vector<double> searchesAtStart;
    std::vector<double> searchesAfterIdle;
    std::vector<double> idleReads;
    for (int i = 0; i < 3; ++i) {
        searchesAtStart.push_back(launchSearchAfterStart(dir.path(), false).first);
        const auto [search, idle] = launchSearchAfterStart(dir.path(), true);
        searchesAfterIdle.push_back(search);
        idleReads.push_back(idle);
    }
    const auto refreshes = repeat(7, [&] {
        window.refreshShipmentList();
        QApplication::processEvents();
    });

    window.findChild<QComboBox *>(u"组合框1"_s)->setCurrentText(QString::fromUtf8(SearchField));
    window.findChild<QLineEdit *>(u"编辑框8"_s)->setText(SearchKeyword);
    const auto searches = repeat(7, [&] {
        window.runSearch();
        QApplication::processEvents();
    });
    const int matches = list.rowCount();

    int entry = 0;
    const auto entries = repeat(7, [&] {
        fillEntry(window, u"BENCH%1"_s.arg(entry++));
        window.storeEntry();
        QApplication::processEvents();
    });

    // As the print module reads a list: every cell of each row, in order, from the middle on.
    const int first = std::max(0, list.rowCount() / 2 - ConsecutiveRows / 2);
    const int last = std::min(list.rowCount(), first + ConsecutiveRows) - 1;
    qint64 characters = 0;
    const auto consecutiveReads = repeat(3, [&] {
        for (int row = first; row <= last; ++row) {
            for (int column = 0; column < list.columnCount(); ++column)
                characters += list.data(list.index(row, column)).toString().size();
        }
    });
    const double residentAfterUse = residentMegabytes();

    // The raw reference, on its own connection with its own cache, after the program's.
    RawLog raw(databasePath);
    const auto rawRefreshes = repeat(7, [&] { raw.readIds(); });
    const std::string searchSql = "select * from 发货数据库 where ["s + SearchField + "] like ? order by 编号";
    const auto rawSearches = repeat(7, [&] { raw.readAll(searchSql, (u'%' + SearchKeyword + u'%').toUtf8()); });
    const auto rawEntries = repeat(7, [&] {
        const QString tracking = u"RAW%1"_s.arg(entry++);
        raw.readAll("select * from 发货数据库 where [快递编号] = ?", tracking.toUtf8());
        raw.insert(tracking);
        raw.readIds();
    });
    const int firstId = first + 1; // the log has no gaps: ids count rows from 1
    const auto rawConsecutiveReads = repeat(3, [&] {
        raw.readAll("select * from 发货数据库 where 编号 between " + std::to_string(firstId) + " and "
                    + std::to_string(firstId + last - first));
    });

    report.time("start_to_ready_window", median(starts), median(rawStarts));
    report.time("refresh", median(refreshes), median(rawRefreshes));
    report.time("search_one_field_at_start", median(searchesAtStart), rawSearches.front());
    report.time("search_one_field_after_start_read", median(searchesAfterIdle), median(rawSearches));
    report.value("start_read_while_idle", median(idleReads), "ms");
    report.time("search_one_field", median(searches), median(rawSearches));
    report.value("search_matches", matches, "rows");
    report.time("entry", median(entries), median(rawEntries));
    report.time("read_100k_consecutive_rows", median(consecutiveReads), median(rawConsecutiveReads));
    report.value("list_memory", listMegabytes, "MB");
    report.value("resident_at_start", residentAtStart, "MB");
    report.value("resident_after_searches", residentAfterUse, "MB");
    return characters > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The reference start needs no user interface at all.
    if (argc == 3 && std::string_view(argv[1]) == "raw-start")
        return rawStartOnce(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    platform::setUpChineseUi(app);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == u"start")
        return startOnce(args.at(2));
    if (args.size() == 3 && args.at(1).startsWith(u"search-"_s))
        return searchAfterStart(args.at(2), args.at(1) == u"search-after-idle"_s);
    if (args.size() == 3) // one size: <records> <name suffix>
        return measure(args.at(1).toInt(), Report(args.at(2).toStdString())) ? 0 : 1;
    // Each size in a process of its own, so that the memory figures of one start clean.
    for (const auto &[records, suffix] : {std::pair{u"100000"_s, u"100k"_s}, std::pair{u"1000000"_s, u"1m"_s}}) {
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {records, suffix}) != 0)
            return 1;
    }
    return 0;
}
