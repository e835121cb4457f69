// Times the shipment log at 100,000 and at 1,000,000 records: start to a ready window, a full
// list reload, a one-field search with its fill, one entry, reading 100,000 consecutive rows
// through the list as the print module reads them, and the memory the loaded list takes.
// Each time is the median of several runs. Beside it, as a ratio, the time the database's own
// C library takes to read the same rows, or run the same scan: what any program has to pay on
// this log (for the file: SQLCipher with the same key and page cache). The start is timed from
// the launch of a new process (this program, asked for one start) to its window on screen, as
// a user sees it; its reference is a new process of this program that only opens the log and
// reads what the start reads. The first search after a start is also timed in new processes:
// at once, and after the program has been left idle until it has read the log into its cache.
// Everything else runs in this process.
//
// Given a PostgreSQL server (scripts/with-postgresql.sh, as scripts/bench.sh runs it), the
// 100,000 records are copied onto it as the shared log, and the same figures are taken there,
// as a station logged in over the loopback address, with libpq alone as the reference and the
// file's figures of the same run beside them.
#include "../BenchLog.h"
#include "../QuietDesktop.h"
#include "../ResidentMemory.h"
#include "../Timing.h"
#include "RawLogs.h"

#include "app/LogCacheWarmer.h"
#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"
#include "tests/app/StationSettings.h"
#include "tools/ShipmentLogMigration.h"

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
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = platform::ProgramSettings::DefaultDatabasePassword;
constexpr int ConsecutiveRows = 100000;
constexpr int SharedLogRecords = 100000;
// What the window's search looks for: about one record in twelve. The date holds no letters;
// a part of a tracking number does, and letter case then counts in the search.
constexpr const char *SearchField = "发货时间";
const QString SearchKeyword = u"年3月"_s;
constexpr const char *LetterSearchField = "快递编号";
const QString LetterSearchKeyword = u"yt12"_s;

// The same records on the test server, as the shop's administrator puts them there: the shared
// log made with the repository's script and the file copied in by tallyport-migrate. The server
// then tidies up after the bulk copy, as its autovacuum would before long.
bool copyToServer(const QString &path)
{
    const auto copied = tools::migrateShipmentLog(
        path, Password, testserver::connectionString(qEnvironmentVariable("TALLYPORT_TEST_SERVER_USER")),
        qEnvironmentVariable("TALLYPORT_TEST_SERVER_PASSWORD"));
    if (!copied.copied)
        std::fprintf(stderr, "cannot copy the benchmark log to the server: %s\n", qPrintable(copied.error));
    return copied.copied && testserver::Admin().run("vacuum analyze 发货数据库");
}

// Prints "<prefix>_<name>_<suffix>: value unit" lines.
class Report
{
public:
    Report(std::string prefix, std::string suffix, std::string reference)
        : m_prefix(std::move(prefix))
        , m_suffix(std::move(suffix))
        , m_reference(std::move(reference))
    {
    }
    void value(const std::string &name, double value, const char *unit) const
    {
        std::printf("%s_%s_%s: %.1f %s\n", m_prefix.c_str(), name.c_str(), m_suffix.c_str(), value, unit);
    }
    void ratio(const std::string &name, double value, const std::string &against) const
    {
        std::printf("%s_%s_%s_vs_%s: %.2f x\n", m_prefix.c_str(), name.c_str(), m_suffix.c_str(),
                    against.c_str(), value);
    }
    // The program's time, its reference's, and the one against the other.
    void time(const std::string &name, double ms, double rawMs) const
    {
        value(name, ms, "ms");
        value(name + "_raw_" + m_reference, rawMs, "ms");
        ratio(name, ms / rawMs, "raw_" + m_reference);
    }

private:
    std::string m_prefix;
    std::string m_suffix;
    std::string m_reference;
};

// One log to measure: where the window finds it, how to start a station on it in a new process,
// and its reference.
struct MeasuredLog
{
    platform::ProgramSettings settings;
    QString programDirectory;
    QString kind; // "file" or "shared", as the start commands take it
    std::function<std::unique_ptr<RawReference>()> openReference;
    // Only the first log measured in a process starts from clean memory.
    bool measuresMemory = true;
};

MeasuredLog fileLog(const QString &directory)
{
    return {platform::ProgramSettings(), directory, u"file"_s, [directory] {
                return std::make_unique<RawFileLog>(directory + u"/server.mdb"_s, Password);
            }};
}

MeasuredLog sharedLog(const QString &directory)
{
    return {stationSettings(), directory, u"shared"_s,
            [] { return std::make_unique<RawServerLog>(testserver::stationConnection(), testserver::StationPassword); },
            false};
}

void fillEntry(app::MainWindow &window, const QString &tracking)
{
    window.findChild<QLineEdit *>(u"编辑框1"_s)->setText(u"茶杯"_s);
    window.findChild<QLineEdit *>(u"编辑框2"_s)->setText(u"买家甲"_s);
    window.findChild<QLineEdit *>(u"编辑框4"_s)->setText(tracking);
}

// The program as main() starts it, in this process, on the log, with a desktop that answers
// nothing.
struct StartedProgram
{
    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    app::MainWindow window;

    explicit StartedProgram(const MeasuredLog &log)
        : window(log.settings, {messages, browser, clipboard}, log.programDirectory)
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
int startOnce(const MeasuredLog &log)
{
    StartedProgram program(log);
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
int searchAfterStart(const MeasuredLog &log, bool idleFirst)
{
    StartedProgram program(log);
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
std::pair<double, double> launchSearchAfterStart(const MeasuredLog &log, bool idleFirst)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {idleFirst ? u"search-after-idle"_s : u"search-at-start"_s, log.kind,
                   log.programDirectory});
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        std::abort();
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toDouble(), figures.value(1).toDouble()};
}

// What the start reads, through the reference alone: the log opened, every id and the first
// screen of rows.
int rawStartOnce(const MeasuredLog &log)
{
    const auto raw = log.openReference();
    raw->readIds();
    raw->readAll("select * from 发货数据库 limit 256");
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

// Measures the log and reports every figure; the program's medians by name, for comparing
// one log with another.
std::map<std::string, double> measure(const MeasuredLog &log, const Report &report)
{
    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    const platform::Desktop desktop{messages, browser, clipboard};

    const double residentBefore = residentMegabytes();
    app::MainWindow window(log.settings, desktop, log.programDirectory);
    if (!window.initialise())
        return {};
    const double listMegabytes = residentMegabytes() - residentBefore;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
    const double residentAtStart = residentMegabytes();
    QAbstractItemModel &list = *window.findChild<QAbstractItemView *>(u"超级列表框"_s)->model();

    std::vector<double> starts;
    std::vector<double> rawStarts;
    for (int i = 0; i < 5; ++i) {
        starts.push_back(launchMs({u"start"_s, log.kind, log.programDirectory}));
        rawStarts.push_back(launchMs({u"raw-start"_s, log.kind, log.programDirectory}));
    }
    std::vector<double> searchesAtStart;
    std::vector<double> searchesAfterIdle;
    std::vector<double> idleReads;
    for (int i = 0; i < 3; ++i) {
        searchesAtStart.push_back(launchSearchAfterStart(log, false).first);
        const auto [search, idle] = launchSearchAfterStart(log, true);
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
    window.findChild<QComboBox *>(u"组合框1"_s)->setCurrentText(QString::fromUtf8(LetterSearchField));
    window.findChild<QLineEdit *>(u"编辑框8"_s)->setText(LetterSearchKeyword);
    const auto letterSearches = repeat(7, [&] {
        window.runSearch();
        QApplication::processEvents();
    });
    const int letterMatches = list.rowCount();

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
    if (characters == 0)
        return {};

    // The reference, on its own connection, after the program's.
    const auto raw = log.openReference();
    const auto rawRefreshes = repeat(7, [&] { raw->readIds(); });
    const auto rawSearches = repeat(7, [&] { raw->search(SearchField, SearchKeyword); });
    const auto rawLetterSearches = repeat(7, [&] { raw->search(LetterSearchField, LetterSearchKeyword); });
    const auto rawEntries = repeat(7, [&] { raw->enter(u"RAW%1"_s.arg(entry++)); });
    const int firstId = first + 1; // the log has no gaps: ids count rows from 1
    const auto rawConsecutiveReads = repeat(3, [&] { raw->readRange(firstId, firstId + last - first); });

    report.time("start_to_ready_window", median(starts), median(rawStarts));
    report.time("refresh", median(refreshes), median(rawRefreshes));
    report.time("search_one_field_at_start", median(searchesAtStart), rawSearches.front());
    report.time("search_one_field_after_start_read", median(searchesAfterIdle), median(rawSearches));
    report.value("start_read_while_idle", median(idleReads), "ms");
    report.time("search_one_field", median(searches), median(rawSearches));
    report.value("search_matches", matches, "rows");
    report.time("search_with_letters", median(letterSearches), median(rawLetterSearches));
    report.value("search_with_letters_matches", letterMatches, "rows");
    report.time("entry", median(entries), median(rawEntries));
    report.time("read_100k_consecutive_rows", median(consecutiveReads), median(rawConsecutiveReads));
    if (log.measuresMemory) {
        report.value("list_memory", listMegabytes, "MB");
        report.value("resident_at_start", residentAtStart, "MB");
        report.value("resident_after_searches", residentAfterUse, "MB");
    }
    return {{"start_to_ready_window", median(starts)},
            {"refresh", median(refreshes)},
            {"search_one_field", median(searches)},
            {"search_with_letters", median(letterSearches)},
            {"entry", median(entries)},
            {"read_100k_consecutive_rows", median(consecutiveReads)}};
}

// One size: the file, and at the shared log's size the server too when there is one.
bool measureSize(int records, const std::string &suffix)
{
    QTemporaryDir dir;
    if (!dir.isValid() || !writeBenchLog(dir.filePath(u"server.mdb"_s), Password, records)) {
        std::fprintf(stderr, "cannot write the benchmark log\n");
        return false;
    }
    const bool onServer = records == SharedLogRecords && testserver::available();
    if (records == SharedLogRecords && !onServer)
        std::fprintf(stderr, "No PostgreSQL server given (scripts/with-postgresql.sh): the shared log is not measured.\n");
    // Copied before the file is measured, which adds entries to it: both start from the same rows.
    if (onServer && !(testserver::createSharedLog() && copyToServer(dir.filePath(u"server.mdb"_s))))
        return false;

    const auto file = measure(fileLog(dir.path()), Report("shipmentlog", suffix, "sqlcipher"));
    if (file.empty())
        return false;
    if (!onServer)
        return true;
    const Report shared("shipmentlog_shared", suffix, "libpq");
    const auto server = measure(sharedLog(dir.path()), shared);
    if (server.empty())
        return false;
    for (const auto &[name, ms] : server)
        shared.ratio(name, ms / file.at(name), "local_file");
    return true;
}

MeasuredLog logOfKind(const QString &kind, const QString &directory)
{
    return kind == u"shared"_s ? sharedLog(directory) : fileLog(directory);
}

} // namespace

int main(int argc, char *argv[])
{
    // The reference start needs no user interface at all.
    if (argc == 4 && std::string_view(argv[1]) == "raw-start")
        return rawStartOnce(logOfKind(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])));
    QApplication app(argc, argv);
    platform::setUpChineseUi(app);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == u"start")
        return startOnce(logOfKind(args.at(2), args.at(3)));
    if (args.size() == 4 && args.at(1).startsWith(u"search-"_s))
        return searchAfterStart(logOfKind(args.at(2), args.at(3)), args.at(1) == u"search-after-idle"_s);
    if (args.size() == 3) // one size: <records> <name suffix>
        return measureSize(args.at(1).toInt(), args.at(2).toStdString()) ? 0 : 1;
    // Each size in a process of its own, so that the memory figures of one start clean.
    for (const auto &[records, suffix] : {std::pair{u"100000"_s, u"100k"_s}, std::pair{u"1000000"_s, u"1m"_s}}) {
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {records, suffix}) != 0)
            return 1;
    }
    return 0;
}
