// Times the shipment log at 1,000 and at 1,000,000 records, and the shared log on a PostgreSQL
// server at 1,000,000, all in one run.
//
// What must not grow with the log is compared across the sizes, measured side by side in this
// process: the start, from the launch of a new process (this program, asked for one start) to
// its window on screen, as a user sees it; and a refresh, from the call to the first screen of
// the list painted again. Beside each, its reference: what the database's own C library pays for
// the same reads (for the start, a new process that only opens the log and reads the first
// screen's ids and rows); and the time until the whole log is listed, which the program does
// while it is idle.
//
// Then each log in a process of its own, so that its memory figures start clean: the memory the
// list takes once the whole log is listed, a one-field search with its fill (also in new
// processes, at once after a start and after the start's idle listing), one entry, and reading
// 100,000 consecutive rows through the list as the print module reads them, each beside the
// library's own time for the same work. Each time is the median of several runs.
//
// Given a PostgreSQL server (scripts/with-postgresql.sh, as scripts/bench.sh runs it), the
// million records are copied onto it as the shared log and measured there too, as a station
// logged in over the loopback address, with libpq alone as the reference and the file's figures
// of the same run beside them.
#include "../BenchLog.h"
#include "../QuietDesktop.h"
#include "../ResidentMemory.h"
#include "../Timing.h"
#include "RawLogs.h"

#include "app/IdleFetcher.h"
#include "app/LogBackupScheduler.h"
#include "app/ShipmentListModel.h"
#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"
#include "tests/app/StationSettings.h"
#include "tools/ShipmentLogMigration.h"

#include <QAbstractItemView>
#include <QTableView>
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
constexpr int SmallLog = 1000;
constexpr int LargeLog = 1000000;
// What the window's search looks for: about one record in twelve. The date holds no letters;
// a part of a tracking number does, and letter case then counts in the search.
constexpr const char *SearchField = "发货时间";
const QString SearchKeyword = u"年3月"_s;
constexpr const char *LetterSearchField = "快递编号";
const QString LetterSearchKeyword = u"yt12"_s;

// The same records on the test server, as the shop's administrator puts them there: the shared
// log made with the repository's script and the file copied in by tallyport-migrate. The server
// then tidies up after the bulk copy, as its autovacuum would before long, and writes it out,
// so that the measurements do not wait for that.
bool copyToServer(const QString &path)
{
    const auto copied = tools::migrateShipmentLog(
        path, Password, testserver::connectionString(qEnvironmentVariable("TALLYPORT_TEST_SERVER_USER")),
        qEnvironmentVariable("TALLYPORT_TEST_SERVER_PASSWORD"));
    if (!copied.copied)
        std::fprintf(stderr, "cannot copy the benchmark log to the server: %s\n", qPrintable(copied.error));
    return copied.copied && testserver::Admin().run("vacuum analyze 发货数据库")
           && testserver::Admin().run("checkpoint");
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
            [] { return std::make_unique<RawServerLog>(testserver::stationConnection(), testserver::StationPassword); }};
}

MeasuredLog logOfKind(const QString &kind, const QString &directory)
{
    return kind == u"shared"_s ? sharedLog(directory) : fileLog(directory);
}

void fillEntry(app::MainWindow &window, const QString &tracking)
{
    window.findChild<QLineEdit *>(u"编辑框1"_s)->setText(u"茶杯"_s);
    window.findChild<QLineEdit *>(u"编辑框2"_s)->setText(u"买家甲"_s);
    window.findChild<QLineEdit *>(u"编辑框4"_s)->setText(tracking);
}

// The daily backup of the encrypted log has a benchmark of its own; here it would take the
// machine's other core in the middle of the measurements.
void withoutDailyBackup(app::MainWindow &window)
{
    if (app::LogBackupScheduler *backups = window.logBackups())
        backups->stop();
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
        withoutDailyBackup(window);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QTableView &list() { return *window.findChild<QTableView *>(u"超级列表框"_s); }
    // Runs events until the program has listed the whole log while idle.
    void waitUntilListed()
    {
        const auto *fetcher = window.findChild<app::IdleFetcher *>();
        while (fetcher->isRunning())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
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

// What the start reads, through the reference alone: the log opened, the first screen's ids and
// its rows.
int rawStartOnce(const MeasuredLog &log)
{
    const auto raw = log.openReference();
    raw->readFirstScreen();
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

// One start, then the one-field search: at once, or after the program has been left idle
// until it has listed the whole log. Says how long the search took, and how long the idle
// listing took.
int searchAfterStart(const MeasuredLog &log, bool idleFirst)
{
    StartedProgram program(log);
    if (!program.start())
        return 1;
    app::MainWindow &window = program.window;
    QElapsedTimer timer;
    timer.start();
    if (idleFirst)
        program.waitUntilListed();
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

// Runs searchAfterStart in a new process: the search's and the idle listing's milliseconds.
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

// A log measured side by side with the others: its name in the figures, and a program started
// on it in this process.
struct ComparedLog
{
    MeasuredLog log;
    Report report;
    std::unique_ptr<StartedProgram> program;
    std::unique_ptr<RawReference> raw;
    std::vector<double> starts, rawStarts, refreshes, rawRefreshes, listings;
};

// The start and the refresh of every log, taken in turns so that a busy moment of the machine
// falls on all of them alike, and the one size against the other.
bool compareStartsAndRefreshes(std::vector<ComparedLog> &logs)
{
    for (int i = 0; i < 7; ++i) {
        for (ComparedLog &c : logs) {
            c.starts.push_back(launchMs({u"start"_s, c.log.kind, c.log.programDirectory}));
            c.rawStarts.push_back(launchMs({u"raw-start"_s, c.log.kind, c.log.programDirectory}));
        }
    }
    for (ComparedLog &c : logs) {
        c.program = std::make_unique<StartedProgram>(c.log);
        if (!c.program->start())
            return false;
        c.program->waitUntilListed();
        c.raw = c.log.openReference();
    }
    // To the first screen painted again: what the user sees of a refresh. A refresh takes a
    // millisecond or two, the shared log's a round trip to the server among them, which a busy
    // machine now and then holds up: many runs keep the median steady.
    for (int i = 0; i < 21; ++i) {
        for (ComparedLog &c : logs) {
            c.refreshes.push_back(timeMs([&] {
                c.program->window.refreshShipmentList();
                c.program->list().viewport()->repaint();
            }));
            c.rawRefreshes.push_back(timeMs([&] { c.raw->readFirstScreen(); }));
        }
    }
    for (int i = 0; i < 3; ++i) {
        for (ComparedLog &c : logs) {
            c.listings.push_back(timeMs([&] {
                c.program->window.refreshShipmentList();
                c.program->waitUntilListed();
            }));
        }
    }
    for (ComparedLog &c : logs) {
        c.report.time("start_to_ready_window", median(c.starts), median(c.rawStarts));
        c.report.time("refresh", median(c.refreshes), median(c.rawRefreshes));
        c.report.value("refresh_until_whole_log_listed_while_idle", median(c.listings), "ms");
        c.program.reset();
    }
    return true;
}

// Measures the log in a process of its own and reports every figure but the start and the
// refresh; the program's medians by name, for comparing one log with another.
std::map<std::string, double> measureUse(const MeasuredLog &log, const Report &report)
{
    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    const platform::Desktop desktop{messages, browser, clipboard};

    const double residentBefore = residentMegabytes();
    const double databaseBefore = double(sqlite3_memory_used()) / (1024 * 1024);
    app::MainWindow window(log.settings, desktop, log.programDirectory);
    if (!window.initialise())
        return {};
    withoutDailyBackup(window);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    const double residentAtStart = residentMegabytes();
    const auto *fetcher = window.findChild<app::IdleFetcher *>();
    while (fetcher->isRunning()) // the program lists the rest of the log while idle
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // What the program holds for the list of the whole log, without the pages the encrypted
    // file's database keeps in its own cache (a server keeps its cache elsewhere).
    const double databaseCache = double(sqlite3_memory_used()) / (1024 * 1024) - databaseBefore;
    const double residentListed = residentMegabytes();
    const double listMegabytes = residentListed - residentBefore - databaseCache;
    QAbstractItemModel &list = *window.findChild<QAbstractItemView *>(u"超级列表框"_s)->model();

    std::vector<double> searchesAtStart;
    std::vector<double> searchesAfterIdle;
    std::vector<double> idleReads;
    for (int i = 0; i < 3; ++i) {
        searchesAtStart.push_back(launchSearchAfterStart(log, false).first);
        const auto [search, idle] = launchSearchAfterStart(log, true);
        searchesAfterIdle.push_back(search);
        idleReads.push_back(idle);
    }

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

    // As the print module reads a list: every cell of each row, in order, from the middle on,
    // after the whole log has been listed, as the print command lists it.
    window.findChild<app::ShipmentListModel *>()->fetchAll();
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
    const auto rawSearches = repeat(7, [&] { raw->search(SearchField, SearchKeyword); });
    const auto rawLetterSearches = repeat(7, [&] { raw->search(LetterSearchField, LetterSearchKeyword); });
    const auto rawEntries = repeat(7, [&] { raw->enter(u"RAW%1"_s.arg(entry++)); });
    const int firstId = first + 1; // the log has no gaps: ids count rows from 1
    const auto rawConsecutiveReads = repeat(3, [&] { raw->readRange(firstId, firstId + last - first); });

    report.time("search_one_field_at_start", median(searchesAtStart), rawSearches.front());
    report.time("search_one_field_after_start_read", median(searchesAfterIdle), median(rawSearches));
    report.value("start_read_while_idle", median(idleReads), "ms");
    report.time("search_one_field", median(searches), median(rawSearches));
    report.value("search_matches", matches, "rows");
    report.time("search_with_letters", median(letterSearches), median(rawLetterSearches));
    report.value("search_with_letters_matches", letterMatches, "rows");
    report.time("entry", median(entries), median(rawEntries));
    report.time("read_100k_consecutive_rows", median(consecutiveReads), median(rawConsecutiveReads));
    report.value("list_memory", listMegabytes, "MB");
    report.value("database_cache", databaseCache, "MB");
    report.value("resident_at_start", residentAtStart, "MB");
    report.value("resident_whole_log_listed", residentListed, "MB");
    report.value("resident_after_searches", residentAfterUse, "MB");
    return {{"search_one_field", median(searches)},
            {"search_with_letters", median(letterSearches)},
            {"entry", median(entries)},
            {"read_100k_consecutive_rows", median(consecutiveReads)},
            {"list_memory", listMegabytes}};
}

Report fileReport(const std::string &size)
{
    return Report("shipmentlog", size, "sqlcipher");
}

Report sharedReport(const std::string &size)
{
    return Report("shipmentlog_shared", size, "libpq");
}

// Runs measureUse on one log in a new process and passes its figures on; the program's medians
// by name.
std::map<std::string, double> launchUse(const QString &kind, const QString &directory, const QString &size)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {u"use"_s, kind, directory, size});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return {};
    std::map<std::string, double> figures;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("#")) // "#name value": a median for the comparison
            figures[line.mid(1, line.indexOf(' ') - 1).toStdString()] = line.mid(line.indexOf(' ') + 1).toDouble();
        else if (!line.isEmpty())
            std::printf("%s\n", line.constData());
    }
    std::fflush(stdout);
    return figures;
}

int useOnce(const QString &kind, const QString &directory, const QString &size)
{
    const MeasuredLog log = logOfKind(kind, directory);
    const auto figures = measureUse(log, kind == u"shared"_s ? sharedReport(size.toStdString())
                                                             : fileReport(size.toStdString()));
    for (const auto &[name, value] : figures)
        std::printf("#%s %f\n", name.c_str(), value);
    return figures.empty() ? 1 : 0;
}

int measureAll()
{
    QTemporaryDir small;
    QTemporaryDir large;
    if (!small.isValid() || !large.isValid()
        || !writeBenchLog(small.filePath(u"server.mdb"_s), Password, SmallLog)
        || !writeBenchLog(large.filePath(u"server.mdb"_s), Password, LargeLog)) {
        std::fprintf(stderr, "cannot write the benchmark logs\n");
        return 1;
    }
    const bool onServer = testserver::available();
    if (!onServer)
        std::fprintf(stderr, "No PostgreSQL server given (scripts/with-postgresql.sh): the shared log is not measured.\n");
    // Copied before the file is used, which adds entries to it: both start from the same rows.
    if (onServer && !(testserver::createSharedLog() && copyToServer(large.filePath(u"server.mdb"_s))))
        return 1;

    std::vector<ComparedLog> compared;
    compared.push_back({fileLog(small.path()), fileReport("1k"), {}, {}, {}, {}, {}, {}, {}});
    compared.push_back({fileLog(large.path()), fileReport("1m"), {}, {}, {}, {}, {}, {}, {}});
    if (onServer)
        compared.push_back({sharedLog(large.path()), sharedReport("1m"), {}, {}, {}, {}, {}, {}, {}});
    if (!compareStartsAndRefreshes(compared))
        return 1;
    const ComparedLog &fileSmall = compared[0];
    const ComparedLog &fileLarge = compared[1];
    fileLarge.report.ratio("start_to_ready_window", median(fileLarge.starts) / median(fileSmall.starts), "1k");
    fileLarge.report.ratio("refresh", median(fileLarge.refreshes) / median(fileSmall.refreshes), "1k");
    if (onServer) {
        const ComparedLog &shared = compared[2];
        shared.report.ratio("start_to_ready_window", median(shared.starts) / median(fileLarge.starts), "local_file");
        shared.report.ratio("refresh", median(shared.refreshes) / median(fileLarge.refreshes), "local_file");
    }
    std::fflush(stdout);

    if (launchUse(u"file"_s, small.path(), u"1k"_s).empty())
        return 1;
    const auto file = launchUse(u"file"_s, large.path(), u"1m"_s);
    if (file.empty())
        return 1;
    if (!onServer)
        return 0;
    const auto server = launchUse(u"shared"_s, large.path(), u"1m"_s);
    if (server.empty())
        return 1;
    for (const auto &[name, value] : server)
        sharedReport("1m").ratio(name, value / file.at(name), "local_file");
    return 0;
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
    if (args.size() == 5 && args.at(1) == u"use") // use <kind> <directory> <name suffix>
        return useOnce(args.at(2), args.at(3), args.at(4));
    return measureAll();
}
