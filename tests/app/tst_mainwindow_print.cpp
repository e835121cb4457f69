/*
 * Checks that the main window's "打印" command opens the print module's settings dialog, non-modal,
 * on the shipment list as it is currently shown, and that printing and the dialog's commands hold
 * off while a search is still filling the list. Each test writes a password-protected shipment
 * log, starts the window with a PrintModule built on fake print seams, and then drives the
 * window's actions. It reads results from the module's dialog and print source. A ScriptedPump
 * lets a test act between the rows of a running search.
 */
#include "../settings/FakePrintSeams.h"
#include "FakeDesktop.h"
#include "MainWindowFixture.h"
#include "ScriptedPump.h"
#include "ShipmentLogFile.h"

#include "app/MainWindow.h"
#include "platform/ChineseUi.h"
#include "printing/formula/dialogs/FormulaDialogs.h"
#include "printing/settings/PrintModule.h"
#include "printing/settings/PrintSettingsDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QAbstractItemView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

const QString Password = u"3141590"_s;
const store::ShipmentRecord Tea { 0,          u"茶杯"_s,        u"买家甲"_s, u"顺丰快递"_s,
                                  u"SF100"_s, u"2010年3月9日"_s };
const store::ShipmentRecord Pot { 0,          u"茶壶 大号"_s,   u"买家乙"_s, u"圆通快递"_s,
                                  u"YT200"_s, u"2011年1月5日"_s };
const store::ShipmentRecord Mug { 0,          u"马克杯"_s,      u"买家丙"_s, u"Ems快递"_s,
                                  u"EE300"_s, u"2011年3月1日"_s };

} // namespace

// "打印" hands the shipment list, as it stands, to the print module.
class MainWindowPrintTest : public MainWindowFixture
{
    Q_OBJECT

    std::unique_ptr<FakePrintSeams> m_print;
    std::unique_ptr<printsettings::PrintModule> m_module;

    // `extra` adds generated records after `records`: with { Tea } and 1000 extra, the search for
    // "%" later yields 1001 rows.
    void startWindow(const std::vector<store::ShipmentRecord> &records, int extra = 0)
    {
        writeShipmentLog(m_dir->filePath(u"server.mdb"_s), Password, records, extra);
        platform::ProgramSettings settings;
        settings.databasePassword = Password;
        QVERIFY(startWindowWith(settings, m_module.get()));
        showWindow();
    }
    void search(const QString &keyword) { MainWindowFixture::search(u"商品名称"_s, keyword); }
    void print() { control<QAction>(u"打印"_s)->trigger(); }
    template<typename T>
    T *inDialog(const QString &name) const
    {
        return m_module->dialog()->findChild<T *>(name);
    }
    formula::FormulaDialog *openFormulaDialog() const
    {
        return m_module->dialog()->findChild<formula::FormulaDialog *>();
    }
    // What the settings dialog's commands have done so far: jobs handed to the engine, formula
    // dialogs opened, messages shown.
    int deeds() const
    {
        // Sums jobs, an open formula dialog (at most 1) and shown messages, so a command that is
        // ignored leaves the total unchanged and one that acts raises it by one.
        return int(m_print->jobs.size()) + (openFormulaDialog() ? 1 : 0)
                + int(m_print->messages.shown.size());
    }

private slots:
    void initTestCase() { platform::installChineseFontSubstitutions(); }
    void init()
    {
        begin();
        m_print = std::make_unique<FakePrintSeams>();
        // The module is built from the seams, so it must be created after them and destroyed
        // before them.
        m_module = std::make_unique<printsettings::PrintModule>(m_print->seams());
    }
    void cleanup()
    {
        // The window was handed the module's pointer, so it goes first, then the module, then the
        // seams the module uses.
        m_window.reset();
        m_module.reset();
        m_print.reset();
        end();
    }

    void printOpensTheSettingsForTheListAsShown()
    {
        {
            // The scope ends the settings key after flush, so the remembered ID and title are
            // stored before the window starts.
            auto key = m_print->settingsKey();
            key->setInteger(u"ID"_s, 1);
            key->setText(u"标题"_s, u"上次的标题"_s);
            key->flush();
        }
        startWindow({ Tea, Pot, Mug });
        // "茶" matches 茶杯 and 茶壶 大号, so the list holds two rows and Pot is row 1.
        search(u"茶"_s);
        QVERIFY(control<QAction>(u"打印"_s)->isEnabled());
        print();

        auto *dialog = m_module->dialog();
        QVERIFY(dialog);
        QVERIFY(!dialog->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        const QAbstractItemModel *list = control<QAbstractItemView>(u"超级列表框"_s)->model();
        QStringList titles;
        for (int column = 0; column < list->columnCount(); ++column)
            titles << list->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles.size(), 6);
        const QListWidget *printColumns = dialog->findChild<QListWidget *>(u"显示列表框"_s);
        QStringList listed;
        for (int i = 0; i < printColumns->count(); ++i)
            listed << printColumns->item(i)->text();
        QCOMPARE(listed, titles);
        // The entry's empty title covers the remembered one.
        QCOMPARE(dialog->findChild<QLineEdit *>(u"标题"_s)->text(), QString());

        const printjob::ReportList &source = m_module->printSource();
        QVERIFY(source.isReportView());
        QCOMPARE(source.rowCount(), 2);
        QCOMPARE(source.cellText(1, 0), Pot.productName);
        QCOMPARE(source.cellText(1, 5), u"2"_s);
        QCOMPARE(source.columnWidth(0), 130);
        // Column 5, the one holding Pot's "2", is carried at width 0, while column 0 keeps 130.
        QCOMPARE(source.columnWidth(5), 0);

        // The main window stays usable, and the print source follows the list.
        search(u"杯"_s);
        // "杯" matches 茶杯 and 马克杯, so the count stays 2 but row 1 is now Mug; the same source
        // object reflects it.
        QCOMPARE(source.rowCount(), 2);
        QCOMPARE(source.cellText(1, 0), Mug.productName);
        QCOMPARE(m_module->dialog(), dialog);
    }

    void printWaitsForASearchToFillTheList()
    {
        startWindow({ Tea }, 1000);
        bool openedDuringFill = true;
        // Arrives while the search lets events run between rows.
        m_window->setSearchEventPump(std::make_unique<ScriptedPump>([&] {
            print();
            openedDuringFill = m_module->dialog() != nullptr;
        }));
        search(u"%"_s);
        QVERIFY(!openedDuringFill);
        QVERIFY(!m_module->dialog());
        print();
        QVERIFY(m_module->dialog());
        QCOMPARE(m_module->printSource().rowCount(), 1001);
    }

    void settingsCommandsWaitForASearchToFillTheList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("打印预览(&V)") << u"打印预览"_s;
        QTest::newRow("添加(&A)") << u"添加"_s;
        QTest::newRow("修改") << u"修改"_s;
    }

    void settingsCommandsWaitForASearchToFillTheList()
    {
        QFETCH(QString, command);
        startWindow({ Tea }, 1000);
        print();
        auto *columns = inDialog<QListWidget>(u"显示列表框"_s);
        // Every column is checked so the preview or formula commands have columns to work with.
        for (int i = 0; i < columns->count(); ++i)
            columns->item(i)->setCheckState(Qt::Checked);
        // A formula column to modify, selected.
        inDialog<QPushButton>(u"添加"_s)->click();
        formula::FormulaDialog *adding = openFormulaDialog();
        QVERIFY(adding);
        adding->findChild<QLineEdit *>(u"新列名编辑框"_s)->setText(u"金额"_s);
        adding->findChild<QPlainTextEdit *>(u"公式编辑框"_s)->setPlainText(u"1"_s);
        adding->findChild<QPushButton *>(u"确定"_s)->click();
        // The accepted formula dialog is deleted later; flushing deferred deletes removes it so
        // deeds() no longer counts it as open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *formulas = inDialog<QTreeWidget>(u"自定义列表框"_s);
        QCOMPARE(formulas->topLevelItemCount(), 1);
        formulas->setCurrentItem(formulas->topLevelItem(0));
        const int before = deeds();

        auto run = [&] {
            // "修改" is reached through an action in the dialog, while the other two commands are
            // buttons.
            if (command == u"修改"_s)
                inDialog<QAction>(command)->trigger();
            else
                inDialog<QPushButton>(command)->click();
        };
        int duringFill = -1;
        m_window->setSearchEventPump(std::make_unique<ScriptedPump>([&] {
            run();
            duringFill = deeds();
        }));
        search(u"%"_s);
        // A command issued mid-fill must have done nothing, leaving the count where it was.
        QCOMPARE(duringFill, before);
        QCOMPARE(m_module->printSource().rowCount(), 1001);

        run();
        // Once the fill is done, the same command acts exactly once: the preview adds a job, and
        // add or modify opens a formula dialog.
        QCOMPARE(deeds(), before + 1);
        if (!m_print->jobs.empty())
            QCOMPARE(m_print->jobs.back().sourceList->rowCount(), 1001);
        if (formula::FormulaDialog *opened = openFormulaDialog())
            opened->reject();
    }
};

QTEST_MAIN(MainWindowPrintTest)
#include "tst_mainwindow_print.moc"
