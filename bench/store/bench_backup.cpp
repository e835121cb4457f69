// Times a backup of a 1,000,000-record log as the program takes it (on a thread of its own, with
// connections of its own, while the window goes on), and the window's one-field search started
// while a backup runs against the same search with no backup running, in the same process on
// the same log. Each search is the user's whole wait: the query and the filling of the list.
#include "../BenchLog.h"
#include "../QuietDesktop.h"

#include "app/LogBackupScheduler.h"
#include "app/LogCacheWarmer.h"
#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"
#include "store/BackupFolder.h"
#include "store/LogBackup.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = platform::ProgramSettings::DefaultDatabasePassword;
constexpr int Records = 1000000;
constexpr int BackupRuns = 3;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double search(app::MainWindow &window)
{
    QElapsedTimer timer;
    timer.start();
    window.runSearch();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void print(const char *name, double value, const char *unit)
{
    std::printf("backup_%s: %.1f %s\n", name, value, unit);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::setUpChineseUi(app);
    QTemporaryDir dir;
    const QString log = dir.filePath(u"server.mdb"_s);
    if (!dir.isValid() || !writeBenchLog(log, Password, Records)) {
        std::fprintf(stderr, "cannot write the benchmark log\n");
        return 1;
    }

    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    app::MainWindow window(platform::ProgramSettings(), {messages, browser, clipboard}, dir.path());
    if (!window.initialise())
        return 1;
    // The backups here are started by hand, one at a time, exactly as the program's scheduler
    // starts its daily one.
    window.logBackups()->stop();
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    // The program starts its daily backup only after its start-up read; so do the measurements.
    const auto *warmer = window.findChild<app::LogCacheWarmer *>();
    while (warmer && warmer->isRunning())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.findChild<QComboBox *>(u"组合框1"_s)->setCurrentText(u"发货时间"_s);
    window.findChild<QLineEdit *>(u"编辑框8"_s)->setText(u"年3月"_s);

    std::vector<double> alone;
    for (int i = 0; i < 7; ++i)
        alone.push_back(search(window));

    const store::LogBackup backup(log, Password, u"backups"_s);
    std::vector<double> backupTimes;
    std::vector<double> during;
    qint64 copyBytes = 0;
    for (int run = 0; run < BackupRuns; ++run) {
        std::atomic_bool done = false;
        store::BackupOutcome outcome;
        QElapsedTimer timer;
        timer.start();
        std::thread worker([&] {
            outcome = backup.write();
            done = true;
        });
        // The first run is timed alone; the others with searches one after another throughout.
        while (!done) {
            if (run == 0)
                QThread::msleep(5);
            else
                during.push_back(search(window));
        }
        worker.join();
        if (run == 0)
            backupTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!outcome.written()) {
            std::fprintf(stderr, "the backup failed\n");
            return 1;
        }
        copyBytes = QFileInfo(outcome.path).size();
        QFile::remove(outcome.path);
    }
    // A search that began before a backup ended counts, though it may have ended after it.
    const double aloneMs = median(alone);
    const double duringMs = median(during);
    const double worstMs = *std::max_element(during.begin(), during.end());
    print("1m_records_time", backupTimes.front(), "ms");
    print("1m_records_size", double(copyBytes) / 1e6, "MB");
    print("search_without_backup", aloneMs, "ms");
    print("search_during_backup", duringMs, "ms");
    print("search_during_backup_worst", worstMs, "ms");
    print("searches_during_backup", double(during.size()), "searches");
    std::printf("backup_search_during_backup_vs_without: %.2f x\n", duringMs / aloneMs);
    std::printf("backup_search_during_backup_worst_vs_without: %.2f x\n", worstMs / aloneMs);
    return 0;
}
