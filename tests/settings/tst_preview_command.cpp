/*
 * Drives the print preview settings dialog through a PrintDialogFixture and checks what one press
 * of the preview button produces. A press yields either exactly one refusal message, with the tab
 * page and focus it leaves behind, or exactly one PreviewJob recorded in the fixture's seams. Each
 * test gets a fresh fixture from init, which sets the list font to 9 points before opening the
 * dialog. Cleanup closes the dialog before dropping the fixture. Controls are found by their
 * object names through the fixture, and the seams record shown messages and jobs, queue chooser
 * answers, hold the custom columns and locate the settings file.
 */
#include "PrintDialogFixture.h"

#include "platform/ChineseUi.h"
#include "printing/settings/ColourPicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport;
using printjob::PreviewJob;
using ColourScheme = std::array<int, 4>;

class PreviewCommandTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrintDialogFixture> m_fixture;

    // Forwards to the fixture's lookup by object name, so tests name controls exactly as the
    // dialog names them.
    template<typename T>
    T *control(const QString &name) const
    {
        return m_fixture->control<T>(name);
    }
    // Clicks the preview button. That runs the dialog's checks and, when they all pass, records a
    // job in the fixture's seams.
    void press() { control<QPushButton>(u"打印预览"_s)->click(); }
    const PreviewJob &onlyJob() const
    {
        // With zero or several jobs recorded, qFatal ends the whole run rather than failing one
        // test. Callers can therefore read front() without checking the size.
        if (m_fixture->seams.jobs.size() != 1)
            qFatal("%zu jobs", m_fixture->seams.jobs.size());
        return m_fixture->seams.jobs.front();
    }

private slots:
    // Runs once, before any fixture exists, so every dialog opened later uses the same UI setup.
    void initTestCase() { platform::setUpChineseUi(*qApp); }
    void init()
    {
        m_fixture = std::make_unique<PrintDialogFixture>();
        // Set before open(), so the dialog reads 9 points from the list.
        // theDefaultDialogMakesThisJob depends on this when it clears the font size box and
        // expects 29.
        QFont list = m_fixture->list.font();
        list.setPointSize(9);
        m_fixture->list.setFont(list);
        auto *dialog = m_fixture->open();
        // Tests click and type right away, and the focus checks need the window to be active
        // first.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
    }
    void cleanup()
    {
        // The dialog is closed while the fixture and its seams still exist; only then is the
        // fixture dropped.
        m_fixture->closeDialog();
        m_fixture.reset();
    }

    // The six checks in their order: each refusal names its page and field, the first one
    // found wins, and the settings are saved between the fourth and the fifth.
    void checksRefuseInOrder_data()
    {
        QTest::addColumn<QString>("totalsDecimals");
        QTest::addColumn<QString>("formulaDecimals");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QStringList>("printColumns");
        QTest::addColumn<bool>("statistics");
        QTest::addColumn<QString>("message"); // empty: the job starts
        // flags also decides the expected caption: 16 expects 错误 and any other value 提示. It is 0
        // in the row where a job starts.
        QTest::addColumn<int>("flags");
        // Tab index expected once the message has been answered; the first page is 0.
        QTest::addColumn<int>("page");
        // Object name of the box that should take the focus; empty when no box is named.
        QTest::addColumn<QString>("focus");
        // Whether the settings file exists after the press. It is true only in the last three
        // rows, because saving happens between the fourth and fifth checks.
        QTest::addColumn<bool>("saved");

        const QStringList one { u"快递编号"_s };
        const QString totalsRange = u"统计行保留位数的设置范围为-3到3之间！"_s;
        const QString formulaRange = u"新增列保留位数的设置范围为-3到3之间！"_s;
        const QString headerBars = u"页眉中设置的“|”不能多于3个！"_s;
        const QString footerBars = u"页脚中设置的“|”不能多于3个！"_s;

        // A totals precision of 4 is outside -3..3 and refuses on page 2, although every other
        // field is valid.
        QTest::newRow("totals decimals 4")
            << u"4"_s << u"2"_s << QString() << QString() << one << true << totalsRange << 64 << 2
            << u"统计行保留位数"_s << false;
        // The totals box is disabled without a statistics row, so this row checks only the page
        // and not the focus.
        QTest::newRow("totals decimals 9, even without a statistics row")
            << u"9"_s << u"2"_s << QString() << QString() << one << false << totalsRange << 64 << 2
            << u"统计行保留位数"_s << false;
        // Every later check also fails here (formula 10, four bars, no print column), yet only the
        // totals message appears.
        QTest::newRow("both decimals wrong: totals first")
            << u"-4"_s << u"10"_s << u"a|b|c|d"_s << QString() << QStringList() << false
            << totalsRange << 64 << 2 << u"统计行保留位数"_s << false;
        // With totals at 3, the formula precision -4 is the first failure, and the refusal is on
        // page 1.
        QTest::newRow("formula decimals -4")
            << u"3"_s << u"-4"_s << QString() << QString() << one << false << formulaRange << 64
            << 1 << u"新增列保留位数"_s << false;
        // The header 左||右| has three bars, and three are already refused. The footer fails too,
        // but it is checked later.
        QTest::newRow("three bars in the header")
            << u"-3"_s << u"0"_s << u"左||右|"_s << u"a|b|c|d"_s << one << false << headerBars << 64
            << 0 << u"页眉"_s << false;
        // Empty totals text and a lone "-" for formulas pass the precision checks, so the
        // three-bar footer is the first failure.
        QTest::newRow("three bars in the footer")
            << u""_s << u"-"_s << u"左|中|右"_s << u"|||"_s << one << false << footerBars << 64 << 0
            << u"页脚"_s << false;
        // No print column ticked: the refusal names page 1 and no focus box, and the settings file
        // was already written.
        QTest::newRow("no print column, saved already")
            << u"2"_s << u"2"_s << u"左|中|右"_s << u"a|b"_s << QStringList() << true
            << u"没有选择要进行打印的列！"_s << 16 << 1 << QString() << true;
        // The statistics mode with a print column but no statistics column refuses on page 2 after
        // saving.
        QTest::newRow("statistics without a column")
            << u"2"_s << u"2"_s << QString() << QString() << one << true
            << u"没有选择要进行统计的列！"_s << 16 << 2 << QString() << true;
        // -3 and 3 are both accepted, and two bars in the header and one in the footer pass, so a
        // job starts and the file is written.
        QTest::newRow("in range at both ends") << u"-3"_s << u"3"_s << u"a|b|c"_s << u"a|"_s << one
                                               << false << QString() << 0 << 0 << QString() << true;
    }
    void checksRefuseInOrder()
    {
        QFETCH(QString, totalsDecimals);
        QFETCH(QString, formulaDecimals);
        QFETCH(QString, header);
        QFETCH(QString, footer);
        QFETCH(QStringList, printColumns);
        QFETCH(bool, statistics);
        QFETCH(QString, message);
        QFETCH(int, flags);
        QFETCH(int, page);
        QFETCH(QString, focus);
        QFETCH(bool, saved);

        control<QLineEdit>(u"统计行保留位数"_s)->setText(totalsDecimals);
        control<QLineEdit>(u"新增列保留位数"_s)->setText(formulaDecimals);
        control<QLineEdit>(u"页眉"_s)->setText(header);
        control<QLineEdit>(u"页脚"_s)->setText(footer);
        tick(control<QListWidget>(u"显示列表框"_s), printColumns);
        if (statistics)
            control<QRadioButton>(u"打统计"_s)->click();
        // Ticked in every row, so saved shows only how far the checks got before stopping.
        control<QCheckBox>(u"保存配置"_s)->setChecked(true);

        // Stays -1 if no message is shown.
        int pageAtMessage = -1;
        // Samples the tab page while the message is up, before the dialog turns to the refusing
        // page.
        m_fixture->seams.messages.onShow = [&](const ShownMessage &) {
            pageAtMessage = control<QTabWidget>(u"选择夹1"_s)->currentIndex();
        };
        press();

        // Checked before the branch, because a started job saves as well.
        QCOMPARE(QFile::exists(m_fixture->seams.settingsFile()), saved);
        if (message.isEmpty()) {
            QVERIFY(m_fixture->seams.messages.shown.empty());
            QCOMPARE(m_fixture->seams.jobs.size(), size_t(1));
            return;
        }
        QVERIFY(m_fixture->seams.jobs.empty());
        QCOMPARE(m_fixture->seams.messages.shown.size(), size_t(1));
        const ShownMessage &shown = m_fixture->seams.messages.shown.front();
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.caption, flags == 16 ? u"错误"_s : u"提示"_s);
        QCOMPARE(shown.flags, flags);
        QCOMPARE(pageAtMessage, 0); // the page changes once the message is answered
        QCOMPARE(control<QTabWidget>(u"选择夹1"_s)->currentIndex(), page);
        // A box disabled by the totals mode cannot take the focus; its page still shows it.
        if (!focus.isEmpty() && control<QWidget>(focus)->isEnabled())
            QCOMPARE(QApplication::focusWidget(), control<QWidget>(focus));
        // A refusal leaves the dialog open for the user to correct the field.
        QVERIFY(m_fixture->dialog()->isVisible());
    }

    void theDefaultDialogMakesThisJob()
    {
        // Ticked as 快递编号 then 买家姓名, yet printColumns comes out as 1 and 3, following the source's
        // column order; 快递编号 is column 3.
        tick(control<QListWidget>(u"显示列表框"_s), { u"快递编号"_s, u"买家姓名"_s });
        control<QLineEdit>(u"字体大小"_s)->clear(); // the list's 9 points, in table units
        // A formula column appended before the press reaches the job as its name followed by its
        // formula.
        m_fixture->seams.customColumns.append({ u"金额"_s, u"[快递编号]*2"_s });
        press();

        const PreviewJob &job = onlyJob();
        // Compared by address: the job points at the module's own print source.
        QCOMPARE(job.sourceList, &m_fixture->module->printSource());
        QCOMPARE(job.sourceList->columnTitle(3), u"快递编号"_s);
        QCOMPARE(job.title, QString());
        QCOMPARE(job.titleFont, (QStringList { u"宋体"_s, u"0"_s, u"1"_s, u"52.8"_s }));
        QCOMPARE(job.headerParts, QStringList());
        QVERIFY(job.headerEnabled);
        QCOMPARE(job.footerParts, QStringList());
        QVERIFY(job.footerEnabled);
        QCOMPARE(job.printColumns, (QList<int> { 1, 3 }));
        QVERIFY(!job.serialColumn);
        QCOMPARE(job.rowsPerPage, 0);
        QCOMPARE(job.lineStyle, 1);
        QCOMPARE(job.paperIndex, -1);
        QCOMPARE(job.orientation, 1); // neither orientation chosen
        QCOMPARE(job.fontSize, 29);
        // With 不打合计 still chosen, the totals spec holds only 零.
        QCOMPARE(job.totalsSpec, QStringList { u"零"_s });
        QCOMPARE(job.totalsDecimals, 2);
        QVERIFY(!job.totalsThousands);
        QCOMPARE(job.formulaDecimals, 2);
        QVERIFY(!job.formulaThousands);
        QCOMPARE(job.pageNumberPosition, -1);
        QCOMPARE(job.colourScheme, (std::array { 0, 0, 0, 0 }));
        QCOMPARE(job.remarks, QString());
        QCOMPARE(job.customColumns, (QStringList { u"金额"_s, u"[快递编号]*2"_s }));
        QVERIFY(!job.centred);
    }

    void everyChoiceReachesTheJob()
    {
        control<QLineEdit>(u"标题"_s)->setText(u"七月发货单"_s);
        // Queues one answer for the font chooser, consumed by the click on 字体 below.
        m_fixture->seams.choosers.fonts
            = { { QFont(u"黑体"_s, 9, QFont::Bold), QColor(255, 0, 1) } };
        control<QPushButton>(u"字体"_s)->click();
        control<QLineEdit>(u"页眉"_s)->setText(u"店名|七月|第1页"_s);
        control<QLineEdit>(u"页脚"_s)->setText(u"经手人|"_s);
        control<QPlainTextEdit>(u"备注"_s)->setPlainText(u"备注一\n备注二"_s);
        control<QComboBox>(u"纸张"_s)->setCurrentIndex(2);
        control<QRadioButton>(u"纸张方向0"_s)->setChecked(true);
        control<QRadioButton>(u"线型4"_s)->setChecked(true);
        control<QComboBox>(u"页号位置"_s)->setCurrentIndex(5);
        control<QLineEdit>(u"行数"_s)->setText(u"25"_s);
        control<QLineEdit>(u"字体大小"_s)->setText(u"36"_s);
        control<QCheckBox>(u"居中打印"_s)->setChecked(true);
        control<QCheckBox>(u"序号"_s)->setChecked(true);
        tick(control<QListWidget>(u"显示列表框"_s), { u"商品名称"_s, u"发货时间"_s });
        control<QLineEdit>(u"新增列保留位数"_s)->setText(u"-3"_s);
        control<QCheckBox>(u"列千分符选择框"_s)->setChecked(true);
        m_fixture->seams.customColumns.append({ u"金额"_s, u"1+2"_s });
        control<QRadioButton>(u"打统计"_s)->click();
        // The statistics list is built when its page is shown, so page 2 is opened before anything
        // is ticked there.
        control<QTabWidget>(u"选择夹1"_s)->setCurrentIndex(2);
        // Ticked as 金额 then 商品名称, but totalsSpec lists 二, then 商品名称 and then 金额.
        tick(control<QListWidget>(u"统计列表框"_s), { u"金额"_s, u"商品名称"_s });
        control<QLineEdit>(u"统计行保留位数"_s)->setText(u"3"_s);
        control<QCheckBox>(u"统计千分符选择框"_s)->setChecked(true);
        // Built-in colours make the scheme's first field 1 and fill two of its colours.
        control<QCheckBox>(u"自配色"_s)->click();
        press();

        const PreviewJob &job = onlyJob();
        QCOMPARE(job.title, u"七月发货单"_s);
        // The colour is packed as red + green*256 + blue*65536, so QColor(255, 0, 1) gives 255 + 0
        // + 65536 = 65791.
        QCOMPARE(job.titleFont, (QStringList { u"黑体"_s, u"65791"_s, u"1"_s, u"29.7"_s }));
        QCOMPARE(job.headerParts, (QStringList { u"店名"_s, u"七月"_s, u"第1页"_s }));
        // The trailing bar leaves an empty last part instead of dropping it.
        QCOMPARE(job.footerParts, (QStringList { u"经手人"_s, QString() }));
        QCOMPARE(job.remarks, u"备注一\n备注二"_s);
        QCOMPARE(job.paperIndex, 2);
        QCOMPARE(job.orientation, 0);
        QCOMPARE(job.lineStyle, 4);
        QCOMPARE(job.pageNumberPosition, 5);
        QCOMPARE(job.rowsPerPage, 25);
        QCOMPARE(job.fontSize, 36);
        QVERIFY(job.centred);
        QVERIFY(job.serialColumn);
        // 商品名称 and 发货时间 map to source columns 0 and 4.
        QCOMPARE(job.printColumns, (QList<int> { 0, 4 }));
        QCOMPARE(job.formulaDecimals, -3);
        QVERIFY(job.formulaThousands);
        QCOMPARE(job.totalsSpec, (QStringList { u"二"_s, u"商品名称"_s, u"金额"_s }));
        QCOMPARE(job.totalsDecimals, 3);
        QVERIFY(job.totalsThousands);
        QCOMPARE(job.colourScheme, (std::array { 1, 13557726, 14610415, 0 }));
    }

    void colourSchemesAndTotalsModes_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<ColourScheme>("scheme");
        QTest::addColumn<QStringList>("totals");
        // Untouched pickers are white.
        QTest::newRow("custom rows, total row")
            << QStringList { u"自定义行"_s, u"打合计"_s }
            << std::array { 2, 16777215, 16777215, 16777215 } << QStringList { u"一"_s };
        QTest::newRow("custom columns, no extra row")
            << QStringList { u"自定义列"_s } << std::array { 3, 16777215, 16777215, 16777215 }
            << QStringList { u"零"_s };
        // Default colours clicked after built-in give all zeros, the same as no box ticked.
        QTest::newRow("default colours") << QStringList { u"自配色"_s, u"默认色"_s }
                                         << std::array { 0, 0, 0, 0 } << QStringList { u"零"_s };
        // Ticking custom rows and then unticking it leaves no box ticked, so the scheme is all
        // zeros.
        QTest::newRow("a custom scheme unticked")
            << QStringList { u"自定义行"_s, u"自定义行"_s } << std::array { 0, 0, 0, 0 }
            << QStringList { u"零"_s };
    }
    void colourSchemesAndTotalsModes()
    {
        QFETCH(QStringList, clicks);
        QFETCH(ColourScheme, scheme);
        QFETCH(QStringList, totals);
        // One print column, so the press makes a job instead of a refusal.
        tick(control<QListWidget>(u"显示列表框"_s), { u"编号"_s });
        for (const QString &name : clicks)
            control<QAbstractButton>(name)->click();
        press();
        QCOMPARE(onlyJob().colourScheme, scheme);
        QCOMPARE(onlyJob().totalsSpec, totals);
    }

    void aChosenPickerColourReachesTheJob()
    {
        tick(control<QListWidget>(u"显示列表框"_s), { u"编号"_s });
        control<QCheckBox>(u"自定义列"_s)->click();
        m_fixture->seams.choosers.colours = { QColor(0, 0, 255) };
        // Uses the queued blue; the picker can be clicked because custom columns enabled it.
        control<printsettings::ColourPicker>(u"偶列色"_s)->click();
        press();
        // Blue 0,0,255 packs to 255*65536 = 16711680 in the last field, and the untouched pickers
        // stay at White's value 16777215.
        QCOMPARE(onlyJob().colourScheme, (std::array { 3, 16777215, 16777215, 16711680 }));
    }
};

QTEST_MAIN(PreviewCommandTest)
#include "tst_preview_command.moc"
