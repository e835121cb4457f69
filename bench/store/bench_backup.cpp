// Times a backup of a 1,000,000-record log as the program takes it (on a thread of its own, with
// connections of its own, while the window goes on), and the window's one-field search started
// while a backup runs against the same search with no backup running, in the same process on
// the same log. Each search is the user's whole wait: the query and the filling of the list.
#include "../BenchLog.h"
#include "../QuietDesktop.h"
#include "../Timing.h"

#include "app/LogBackupScheduler.h"
#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"
#include "store/BackupFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = platform::ProgramSettings::DefaultDatabasePassword;
constexpr int Records = 1000000;
constexpr int BackupRuns = 1;

double search(app::MainWindow &window)
{
    return timeMs([&window] {
        window.runSearch();
        QApplication::processEvents();
    });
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
    // The program's own daily backup, on a new day for each run.
    app::LogBackupScheduler &backups = *window.logBackups();
    int day = 0;
    backups.setClock([&day] { return QDateTime::currentDateTime().addDays(day); });
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    window.findChild<QComboBox *>(u"组合框1"_s)->setCurrentText(u"发货时间"_s);
    window.findChild<QLineEdit *>(u"编辑框8"_s)->setText(u"年3月"_s);
    const auto waitForBackupToStart = [&backups] {
        while (!backups.isBackingUp())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    // The first backup starts once the start-up read is done; it is timed alone.
    QElapsedTimer timer;
    waitForBackupToStart();
    timer.start();
    while (backups.isBackingUp())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double backupMs = double(timer.nsecsElapsed()) / 1e6;
    const auto copies = store::BackupFolder(log, u"backups"_s).copies();
    if (copies.size() != 1) {
        std::fprintf(stderr, "the backup failed\n");
        return 1;
    }
    const qint64 copyBytes = QFileInfo(copies.front().path).size();

    std::vector<double> alone;
    for (int i = 0; i < 7; ++i)
        alone.push_back(search(window));

    // Then searches one after another from the start of a backup to its end.
    std::vector<double> during;
    for (int run = 0; run < BackupRuns; ++run) {
        ++day;
        waitForBackupToStart();
        while (backups.isBackingUp())
            during.push_back(search(window));
    }
    if (store::BackupFolder(log, u"backups"_s).copies().size() != size_t(1 + BackupRuns)) {
        std::fprintf(stderr, "a backup failed\n");
        return 1;
    }
    // The searches without a backup, before and after those with one, so that a machine busy
    // with other work for a while weighs on both alike.
    for (int i = 0; i < 7; ++i)
        alone.push_back(search(window));
    // A search that began before a backup ended counts, though it may have ended after it.
    const double aloneMs = median(alone);
    const double duringMs = median(during);
    const double aloneWorstMs = *std::max_element(alone.begin(), alone.end());
    const double duringWorstMs = *std::max_element(during.begin(), during.end());
    print("1m_records_time", backupMs, "ms");
    print("1m_records_size", double(copyBytes) / 1e6, "MB");
    print("search_without_backup", aloneMs, "ms");
    print("search_without_backup_worst", aloneWorstMs, "ms");
    print("search_during_backup", duringMs, "ms");
    print("search_during_backup_worst", duringWorstMs, "ms");
    print("searches_during_backup", double(during.size()), "searches");
    std::printf("backup_search_during_backup_vs_without: %.2f x\n", duringMs / aloneMs);
    std::printf("backup_search_during_backup_worst_vs_without_worst: %.2f x\n", duringWorstMs / aloneWorstMs);
    return 0;
}
