// "导出…" and "导入…" in the main window, as a user reaches them: the list exported as shown,
// a file with good, refused and duplicate rows imported through the dialog, and the commands
// refused while a search fills the list.
#include "../app/MainWindowFixture.h"
#include "../app/ScriptedPump.h"
#include "../app/ShipmentLogFile.h"
#include "SheetTool.h"

#include "exchange/ExchangeDialogs.h"
#include "exchange/ImportDialog.h"
#include "exchange/SpreadsheetExchange.h"
#include "platform/ProgramSettings.h"
#include "store/BackupFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

// Answers the file choosers from the test, and lets it look at the import dialog and answer it.
class ScriptedDialogs final : public exchange::ExchangeDialogs
{
public:
    // Paths the three choosers hand back, whatever they are asked. Each test sets the ones its
    // commands will reach before triggering them.
    QString exportPath;
    QString importPath;
    QString refusedPath;
    // Keeps the name the exchange proposed, so a test can check that it is built from the fixed
    // clock.
    QString suggestedExport;
    // Stands in for the user at the import dialog: true goes on with the import, false cancels it.
    // The default goes on without checking anything.
    std::function<bool(exchange::ImportDialog &)> onImportDialog = [](auto &) { return true; };
    // Counts the import dialogs run, so a test can tell a file refused before the dialog (the
    // empty file leaves it at 0) from one that reached it.
    int dialogsShown = 0;

    QString chooseExportFile(QWidget *, const QString &suggested) override
    {
        suggestedExport = suggested;
        return exportPath;
    }
    QString chooseImportFile(QWidget *) override { return importPath; }
    QString chooseRefusedRowsFile(QWidget *, const QString &) override { return refusedPath; }
    bool runImportDialog(exchange::ImportDialog &dialog) override
    {
        ++dialogsShown;
        return onImportDialog(dialog);
    }
    // No progress reporter is given for any export size.
    std::unique_ptr<exchange::ExportProgress> exportProgress(QWidget *, qint64) override
    {
        return nullptr;
    }
};

// The dialog must hold a QLabel with the object name 结果, since the pointer that findChild returns
// is used as it comes.
QString resultOf(exchange::ImportDialog &dialog)
{
    return dialog.findChild<QLabel *>(u"结果"_s)->text();
}

// Reads each refused row as its first two columns joined by a blank, e.g. "3 快递编号已录入过": the file
// line, then the reason.
QStringList refusedShown(exchange::ImportDialog &dialog)
{
    const QAbstractItemModel *model = dialog.findChild<QTableView *>(u"拒绝列表"_s)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + u' ' + model->index(row, 1).data().toString();
    return rows;
}

// Runs checks made with QCOMPARE inside a callback that must return a value.
void inspect(const std::function<void()> &checks)
{
    // A failing QCOMPARE returns only from checks, not from the bool callback around it. The
    // callback then returns !QTest::currentTestFailed(), so a failed check also cancels the
    // import.
    checks();
}

} // namespace

// Each test opens the main window on a fresh shipment log through MainWindowFixture; init and
// cleanup bracket every test with begin() and end().
class ExchangeWindowTest : public MainWindowFixture
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<exchange::SpreadsheetExchange> m_exchange;

    void startWith(const std::vector<store::ShipmentRecord> &records)
    {
        // The log is written with the default password, matching the default ProgramSettings the
        // window starts with.
        writeShipmentLog(m_dir->filePath(u"server.mdb"_s), platform::ProgramSettings::DefaultDatabasePassword,
                         records);
        QVERIFY(startWindowWith(platform::ProgramSettings()));
        // The scripted dialogs are made before the exchange that is handed them, and cleanup
        // releases the two in the opposite order.
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_exchange = std::make_unique<exchange::SpreadsheetExchange>(m_desktop->messages, *m_dialogs);
        // A fixed today makes the suggested file name (发货资料20261214.xlsx) and the date given to
        // rows without one (2026年12月14日) the same on every run.
        m_exchange->setClock([] { return QDate(2026, 12, 14); });
        m_window->setListExchange(m_exchange.get());
    }

    static store::ShipmentRecord parcel(const QString &product, const QString &tracking,
                                        const QString &date = u"2010年3月9日"_s)
    {
        // The id is passed as 0. The export test shows the second and third records stored under
        // ids 2 and 3.
        return {0, product, u"买家甲"_s, u"顺丰快递"_s, tracking, date};
    }

private slots:
    void init() { begin(); }
    // The exchange and the dialogs are kept until after end(), since startWith gave the window a
    // pointer to the exchange.
    void cleanup()
    {
        end();
        m_exchange.reset();
        m_dialogs.reset();
    }

    // Export is disabled before any exchange is set; once a SpreadsheetExchange is set, import is
    // enabled.
    void theMenuHasBothCommandsOnlyWithTheLibrary()
    {
        writeShipmentLog(m_dir->filePath(u"server.mdb"_s), platform::ProgramSettings::DefaultDatabasePassword, {});
        QVERIFY(startWindowWith(platform::ProgramSettings()));
        QCOMPARE(control<QAction>(u"导出"_s)->text(), u"导出…"_s);
        QCOMPARE(control<QAction>(u"导入"_s)->text(), u"导入…"_s);
        QVERIFY(!control<QAction>(u"导出"_s)->isEnabled());
        ScriptedDialogs dialogs;
        exchange::SpreadsheetExchange spreadsheets(m_desktop->messages, dialogs);
        // This exchange lives on the stack, so it is detached with nullptr before it and its
        // dialogs go out of scope.
        m_window->setListExchange(&spreadsheets);
        QVERIFY(control<QAction>(u"导入"_s)->isEnabled());
        m_window->setListExchange(nullptr);
    }

    // After a search, only the rows found, with every column and its title, the id included.
    void theListIsExportedAsShown()
    {
        // The search for 2011年 in 发货时间 keeps the second and third records, so two rows are shown
        // and exported.
        startWith({parcel(u"茶杯"_s, u"SF1"_s), parcel(u"=茶壶"_s, u"0012"_s, u"2011年3月1日"_s),
                   parcel(u"杯垫"_s, u"SF3"_s, u"2011年3月2日"_s)});
        search(u"发货时间"_s, u"2011年"_s);
        QCOMPARE(rows(), 2);
        m_dialogs->exportPath = m_dir->filePath(u"found.xlsx"_s);
        triggerMenu(u"导出"_s);
        QCOMPARE(m_dialogs->suggestedExport, u"发货资料20261214.xlsx"_s);
        QCOMPARE(lastMessage().text, u"已导出2条资料到：\n"_s + m_dialogs->exportPath);
        QCOMPARE(lastMessage().flags, 64);
        // The first row holds the column titles, with 编号 last. "=茶壶" and "0012" come back from the
        // XLSX unchanged, as text.
        const QList<QStringList> expected{
            {u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s, u"快递编号"_s, u"发货时间"_s, u"编号"_s},
            {u"=茶壶"_s, u"买家甲"_s, u"顺丰快递"_s, u"0012"_s, u"2011年3月1日"_s, u"2"_s},
            {u"杯垫"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF3"_s, u"2011年3月2日"_s, u"3"_s}};
        QCOMPARE(sheettool::read(u"read-xlsx"_s, m_dialogs->exportPath), expected);

        m_dialogs->exportPath = m_dir->filePath(u"found.csv"_s);
        triggerMenu(u"导出"_s);
        QList<QStringList> csv = expected;
        // Only the CSV guards a cell that starts with "=" by an apostrophe; "0012" is written as
        // it is.
        csv[1][0] = u"'=茶壶"_s;
        QCOMPARE(sheettool::read(u"read-csv"_s, m_dialogs->exportPath), csv);
    }

    // A CSV in GB18030 as a spreadsheet program on a Chinese system saves it, with a courier's
    // headings and no date column: the dialog maps the columns, takes today's date, lists the
    // refused rows; the accepted ones are stored at once and the list shows them.
    void aFileIsImportedThroughTheDialog()
    {
        // The log already holds 茶杯 with SF1, which the file's third line repeats.
        startWith({parcel(u"茶杯"_s, u"SF1"_s)});
        const QString file = m_dir->filePath(u"orders.csv"_s);
        QVERIFY(sheettool::writeCsv(file, u"gb18030"_s,
                                    {{u"宝贝标题"_s, u"收件人"_s, u"物流公司"_s, u"运单号"_s},
                                     {u"茶壶"_s, u"买家乙"_s, u"圆通快递"_s, u"YT2"_s},
                                     {u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF1"_s},
                                     {u"杯垫"_s, u""_s, u"韵达快递"_s, u"YD3"_s},
                                     {u"茶盘"_s, u"买家丙"_s, u"圆通快递"_s, u"YT2"_s},
                                     {u"茶叶"_s, u"买家丁"_s, u"申通快递"_s, u"ST5"_s}}));
        m_dialogs->importPath = file;
        m_dialogs->refusedPath = m_dir->filePath(u"refused.csv"_s);
        m_dialogs->onImportDialog = [&](exchange::ImportDialog &dialog) {
            inspect([&] {
            // The encoding is detected, the tracking column is found under the heading 运单号, and
            // with no date column the date falls back to today.
            QCOMPARE(dialog.findChild<QComboBox *>(u"编码"_s)->currentText(), u"自动（GB18030）"_s);
            QCOMPARE(dialog.findChild<QComboBox *>(u"快递编号"_s)->currentText(), u"第4列 运单号"_s);
            QCOMPARE(dialog.findChild<QComboBox *>(u"发货时间"_s)->currentText(),
                     u"（今天：2026年12月14日）"_s);
            QCOMPARE(resultOf(dialog), u"将录入2条资料，拒绝3行。"_s);
            QCOMPARE(refusedShown(dialog), (QStringList{u"3 快递编号已录入过"_s,
                                                        u"4 买家姓名不能为空"_s,
                                                        u"5 快递编号与第2行相同"_s}));
            // Writes the refused rows to refusedPath through chooseRefusedRowsFile; the file is
            // read once the dialog has closed.
            dialog.findChild<QPushButton *>(u"保存拒绝"_s)->click();
            // Mapping the tracking number to nothing refuses every row, and the import with it.
            dialog.findChild<QComboBox *>(u"快递编号"_s)->setCurrentIndex(0);
            QVERIFY(!dialog.findChild<QPushButton *>(u"导入"_s)->isEnabled());
            // Mapping the column back before returning lets the accepted import store the same two
            // rows checked above.
            dialog.findChild<QComboBox *>(u"快递编号"_s)->setCurrentText(u"第4列 运单号"_s);
            QVERIFY(dialog.findChild<QPushButton *>(u"导入"_s)->isEnabled());
            });
            return !QTest::currentTestFailed();
        };
        triggerMenu(u"导入"_s);
        QCOMPARE(m_dialogs->dialogsShown, 1);
        // The saved file puts the line number and reason before the file's own headings, and
        // copies each refused line's text, the empty buyer included.
        QCOMPARE(sheettool::read(u"read-csv"_s, m_dialogs->refusedPath),
                 (QList<QStringList>{{u"行号"_s, u"原因"_s, u"宝贝标题"_s, u"收件人"_s, u"物流公司"_s, u"运单号"_s},
                                     {u"3"_s, u"快递编号已录入过"_s, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF1"_s},
                                     {u"4"_s, u"买家姓名不能为空"_s, u"杯垫"_s, u""_s, u"韵达快递"_s, u"YD3"_s},
                                     {u"5"_s, u"快递编号与第2行相同"_s, u"茶盘"_s, u"买家丙"_s, u"圆通快递"_s, u"YT2"_s}}));
        QCOMPARE(lastMessage().text, u"已导入2条资料"_s);
        QCOMPARE(lastMessage().flags, 64);
        // The two imported rows follow the stored one. The 茶叶 row carries ST5 and today's date.
        QCOMPARE(rows(), 3);
        QCOMPARE(countLabel(), u"已记录：3位"_s);
        QCOMPARE(cell(1, 0), u"茶壶"_s);
        QCOMPARE(cell(2, 3), u"ST5"_s);
        QCOMPARE(cell(2, 4), u"2026年12月14日"_s);

        // The same file again: every row is stored already or refused, so nothing can be.
        m_dialogs->onImportDialog = [](exchange::ImportDialog &dialog) {
            inspect([&] { QCOMPARE(resultOf(dialog), u"将录入0条资料，拒绝5行。"_s); });
            return !QTest::currentTestFailed();
        };
        // With nothing to store, accepting the dialog shows no message and the list stays at three
        // rows.
        const size_t messages = m_desktop->messages.shown.size();
        triggerMenu(u"导入"_s);
        QCOMPARE(m_desktop->messages.shown.size(), messages);
        QCOMPARE(rows(), 3);
    }

    // What the list exports, the import reads back into another log, text for text: the
    // program's own XLSX (inline strings, escapes) and its CSV (the guard's apostrophe aside).
    void anExportImportsIntoAnotherLog()
    {
        // These texts are ones a spreadsheet round trip can change: a literal _xHHHH_ pattern,
        // quotes, commas, a line break, a tab, and a long digit string with a leading zero.
        const std::vector<store::ShipmentRecord> records{
            parcel(u"_x0041_ \"引号\", 逗号"_s, u"0012345678901234567"_s),
            parcel(u"两行\r\n文字"_s, u"SF\t2"_s, u"2026年12月14日"_s)};
        startWith(records);
        // The export is kept in a folder of the test's own, held until the test returns, so it
        // outlasts the restart of the fixture below.
        QTemporaryDir keep;
        m_dialogs->exportPath = keep.filePath(u"log.xlsx"_s);
        triggerMenu(u"导出"_s);
        // end() and begin() restart the fixture, so the import goes into a second, empty log.
        end();
        begin();
        startWith({});
        m_dialogs->importPath = keep.filePath(u"log.xlsx"_s);
        m_dialogs->onImportDialog = [](exchange::ImportDialog &dialog) {
            inspect([&] { QCOMPARE(resultOf(dialog), u"将录入2条资料，拒绝0行。"_s); });
            return !QTest::currentTestFailed();
        };
        triggerMenu(u"导入"_s);
        QCOMPARE(lastMessage().text, u"已导入2条资料"_s);
        QCOMPARE(rows(), 2);
        // The five data columns of each imported row must equal the record's text exactly; the id
        // is not compared.
        for (int row = 0; row < 2; ++row) {
            const auto &r = records[size_t(row)];
            QCOMPARE((QStringList{cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3), cell(row, 4)}),
                     (QStringList{r.productName, r.buyerName, r.courier, r.trackingNumber, r.dispatchDate}));
        }
    }

    // On the encrypted log a dated copy is taken before anything is stored; without it, nothing
    // is.
    void anImportTakesABackupFirst()
    {
        startWith({parcel(u"茶杯"_s, u"SF1"_s)});
        m_dialogs->importPath = m_dir->filePath(u"one.csv"_s);
        QVERIFY(sheettool::writeCsv(m_dialogs->importPath, u"utf-8"_s,
                                    {{u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s, u"快递编号"_s},
                                     {u"茶壶"_s, u"买家乙"_s, u"圆通快递"_s, u"YT2"_s}}));
        {
            QFile blocker(m_dir->filePath(u"backups"_s)); // a file where the folder should be
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        // A file named backups stands where the backup folder would be made. The backup fails, and
        // the import stops before storing anything.
        triggerMenu(u"导入"_s);
        QVERIFY(lastMessage().text.startsWith(u"备份失败："_s));
        QVERIFY(lastMessage().text.endsWith(u"\n导入前无法备份数据库，没有导入任何资料！"_s));
        QCOMPARE(lastMessage().flags, 16);
        // The list still holds only the record the log started with.
        QCOMPARE(rows(), 1);

        // With the blocker gone the same command succeeds. Exactly one backup copy exists, so the
        // failed attempt left none.
        QVERIFY(QFile::remove(m_dir->filePath(u"backups"_s)));
        triggerMenu(u"导入"_s);
        QCOMPARE(lastMessage().text, u"已导入1条资料"_s);
        QCOMPARE(rows(), 2);
        const auto copies = store::BackupFolder(m_dir->filePath(u"server.mdb"_s), u"backups"_s).copies();
        QCOMPARE(copies.size(), size_t(1));
    }

    void badFilesAndCancelsStoreNothing()
    {
        startWith({parcel(u"茶杯"_s, u"SF1"_s)});
        m_dialogs->importPath = m_dir->filePath(u"empty.csv"_s);
        // A zero-byte file is refused before any dialog opens.
        QFile(m_dialogs->importPath).open(QIODevice::WriteOnly);
        triggerMenu(u"导入"_s);
        QCOMPARE(lastMessage().text, u"文件是空的（0字节），没有可导入的资料！"_s);
        QCOMPARE(lastMessage().flags, 16);
        QCOMPARE(m_dialogs->dialogsShown, 0);

        const QString file = m_dir->filePath(u"one.csv"_s);
        QVERIFY(sheettool::writeCsv(file, u"utf-8"_s, {{u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s, u"快递编号"_s, u"发货时间"_s},
                                                      {u"茶壶"_s, u"买家乙"_s, u"圆通快递"_s, u"YT2"_s, u"2026年1月1日"_s}}));
        m_dialogs->importPath = file;
        // Cancelling the dialog stores nothing and shows no message.
        m_dialogs->onImportDialog = [](auto &) { return false; };
        const size_t messages = m_desktop->messages.shown.size();
        triggerMenu(u"导入"_s);
        QCOMPARE(m_desktop->messages.shown.size(), messages);
        QCOMPARE(rows(), 1);
    }

    void commandsWaitForASearchToFillTheList()
    {
        std::vector<store::ShipmentRecord> records;
        // Fifty records that all match 茶 give the search a list to fill while the pump runs.
        for (int i = 0; i < 50; ++i)
            records.push_back(parcel(u"茶杯"_s, u"SF%1"_s.arg(i)));
        startWith(records);
        m_dialogs->exportPath = m_dir->filePath(u"during.csv"_s);
        m_dialogs->importPath = m_dir->filePath(u"missing.csv"_s);
        auto pump = std::make_unique<ScriptedPump>([&] {
            triggerMenu(u"导出"_s);
            triggerMenu(u"导入"_s);
        });
        // The pointer is kept before the pump's ownership passes to the window, so its run count
        // can be read afterwards.
        ScriptedPump *scripted = pump.get();
        m_window->setSearchEventPump(std::move(pump));
        search(u"商品名称"_s, u"茶"_s);
        // The pump ran at least once, so both commands were triggered while the search was filling
        // the list.
        QVERIFY(scripted->runs > 0);
        // Export wrote no file, and import, whose file does not exist, showed no message: both
        // commands were refused silently.
        QVERIFY(!QFile::exists(m_dialogs->exportPath));
        QVERIFY(m_desktop->messages.shown.empty());
    }
};

QTEST_MAIN(ExchangeWindowTest)
#include "tst_exchange_window.moc"
