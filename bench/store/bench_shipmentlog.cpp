// Times the shipment log on a 100,000-record file: start to a ready window, a full list
// reload, a one-field search with its fill, one entry, and the memory the loaded list takes.
// Each time is the median of several runs; beside it, the time the sqlcipher command-line
// client needs to read the same rows, as a ratio.
#include "../ResidentMemory.h"

#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"
#include "store/ShipmentSchema.h"
#include "store/SqlCipherDriver.h"

#include <QApplication>
#include <QAbstractItemView>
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
#include <vector>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

constexpr int Records = 100000;
const QString Password = platform::ProgramSettings::DefaultDatabasePassword;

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

bool writeLog(const QString &path)
{
    if (!store::createShipmentDatabase(path, Password))
        return false;
    store::SqlCipherDriver driver;
    if (!driver.open(path, Password) || !driver.execute(u"begin"_s, {}))
        return false;
    static const QString products[] = {u"茶杯"_s, u"茶壶"_s, u"保温杯"_s, u"手机壳"_s, u"数据线"_s,
                                       u"收纳盒"_s, u"笔记本"_s, u"雨伞"_s};
    static const QString couriers[] = {u"顺丰快递"_s, u"圆通快递"_s, u"中通速递"_s, u"韵达快递"_s};
    QRandomGenerator random(2026);
    const QString insert = u"insert into 发货数据库 (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) "
                           "values (?, ?, ?, ?, ?)"_s;
    for (int i = 0; i < Records; ++i) {
        const QVariantList values{products[random.bounded(8)] + QString::number(random.bounded(50)),
                                  u"买家"_s + QString::number(random.bounded(20000)),
                                  couriers[random.bounded(4)], u"SF%1"_s.arg(1000000000 + i),
                                  u"%1年%2月%3日"_s.arg(2010 + random.bounded(6))
                                      .arg(1 + random.bounded(12))
                                      .arg(1 + random.bounded(28))};
        if (!driver.execute(insert, values))
            return false;
    }
    return driver.execute(u"commit"_s, {});
}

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

// The command-line client reading the same rows: the floor any program on this file has.
double cliReadMs(const QString &path, const QString &where)
{
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QProcess cli;
        cli.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        cli.start(u"sqlcipher"_s, {path});
        cli.write((u"PRAGMA key = '%1';\nselect * from 发货数据库 %2;\n"_s.arg(Password, where)).toUtf8());
        cli.closeWriteChannel();
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
            return 0;
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(runs);
}

void print(const char *name, double value, const char *unit)
{
    std::printf("%s: %.1f %s\n", name, value, unit);
}

void printWithRatio(const char *name, double ms, double cliMs)
{
    print(name, ms, "ms");
    if (cliMs > 0)
        std::printf("%s_vs_sqlcipher_cli: %.2f x\n", name, ms / cliMs);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::setUpChineseUi(app);
    QTemporaryDir dir;
    if (!dir.isValid() || !writeLog(dir.filePath(u"server.mdb"_s))) {
        std::fprintf(stderr, "cannot write the benchmark log\n");
        return 1;
    }
    const QString databasePath = dir.filePath(u"server.mdb"_s);
    SilentMessages messages;
    NoBrowser browser;
    NoClipboard clipboard;
    const platform::Desktop desktop{messages, browser, clipboard};
    platform::ProgramSettings settings;

    const double rssBefore = residentMegabytes();
    app::MainWindow window(settings, desktop, dir.path());
    if (!window.initialise())
        return 1;
    const double listMegabytes = residentMegabytes() - rssBefore;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);

    std::vector<double> starts;
    for (int i = 0; i < 5; ++i) {
        starts.push_back(timeMs([&] {
            app::MainWindow window(settings, desktop, dir.path());
            if (!window.initialise())
                std::abort();
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                std::abort();
            QApplication::processEvents();
        }));
    }

    std::vector<double> refreshes;
    for (int i = 0; i < 7; ++i)
        refreshes.push_back(timeMs([&] { window.refreshShipmentList(); }));

    auto *searchType = window.findChild<QComboBox *>(u"组合框1"_s);
    auto *keyword = window.findChild<QLineEdit *>(u"编辑框8"_s);
    searchType->setCurrentText(u"发货时间"_s);
    keyword->setText(u"年3月"_s);
    std::vector<double> searches;
    for (int i = 0; i < 7; ++i)
        searches.push_back(timeMs([&] { window.runSearch(); }));
    const int matches = window.findChild<QAbstractItemView *>(u"超级列表框"_s)->model()->rowCount();

    std::vector<double> entries;
    for (int i = 0; i < 7; ++i) {
        window.findChild<QLineEdit *>(u"编辑框1"_s)->setText(u"茶杯"_s);
        window.findChild<QLineEdit *>(u"编辑框2"_s)->setText(u"买家甲"_s);
        window.findChild<QLineEdit *>(u"编辑框4"_s)->setText(u"BENCH%1"_s.arg(i));
        entries.push_back(timeMs([&] { window.storeEntry(); }));
    }

    const double cliAll = cliReadMs(databasePath, QString());
    const double cliSearch = cliReadMs(databasePath, u"where 发货时间 like '%年3月%'"_s);
    printWithRatio("shipmentlog_start_to_ready_window", median(starts), cliAll);
    printWithRatio("shipmentlog_refresh_100k", median(refreshes), cliAll);
    printWithRatio("shipmentlog_search_one_field", median(searches), cliSearch);
    print("shipmentlog_search_matches", matches, "rows");
    printWithRatio("shipmentlog_entry", median(entries), cliAll);
    print("shipmentlog_list_memory_100k", listMegabytes, "MB");
    print("shipmentlog_sqlcipher_cli_read_all", cliAll, "ms");
    return 0;
}
