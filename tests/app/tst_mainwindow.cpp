/*
 * Drives the main window through its fixture against an encrypted shipment log written into the
 * fixture's folder. The tests cover refused starts, listing, a long log listed in slices while
 * idle, and entry with its empty-field and duplicate checks. They also cover search, delete, copy
 * by double-click, the right-button menu, and damaged or foreign logs. Each test writes its log
 * with createLog and starts the window with startWindow or startWindowWith. It then reads results
 * back from the rows, cells and count label, and from the fake desktop's recorded messages,
 * browser openings and clipboard texts.
 */
#include "FakeDesktop.h"
#include "MainWindowFixture.h"
#include "SampleShipments.h"
#include "ScriptedPump.h"
#include "ShipmentLogFile.h"

#include "app/MainWindow.h"
#include "app/ShipmentListFill.h"
#include "app/ShipmentListModel.h"
#include "app/ShipmentTexts.h"
#include "platform/ChineseUi.h"
#include "store/ShipmentSchema.h"
#include "store/SqlCipherDriver.h"
#include "tests/store/LogFixtures.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace tallyport;
using platform::MessageAnswer;

namespace {

const QString Password = u"3141590"_s;

using sampleshipments::Mug;
using sampleshipments::Pot;
using sampleshipments::Tea;

} // namespace

class MainWindowTest : public MainWindowFixture
{
    Q_OBJECT

    QString databasePath() const { return m_dir->filePath(u"server.mdb"_s); }

    // Writes the given records first, then extra generated ones, so the given records take the
    // lowest numbers; an empty vector with no extra gives a log with no rows.
    void createLog(const std::vector<store::ShipmentRecord> &records, int extra = 0)
    {
        writeShipmentLog(databasePath(), Password, records, extra);
    }

    // Settings other than the database password keep their defaults; the result is
    // startWindowWith's, false when the window refuses to start.
    bool startWindow(QString password = Password)
    {
        platform::ProgramSettings settings;
        settings.databasePassword = password;
        return startWindowWith(settings);
    }

private slots:
    void initTestCase() { platform::installChineseFontSubstitutions(); }

    void init() { begin(); }
    void cleanup() { end(); }

    void missingDatabaseIsReportedThenTheMakerPageOpens()
    {
        // Notes how many browser openings had happened each time a message showed; a result of {0}
        // proves the notice came before the maker page was opened.
        std::vector<size_t> browserCallsAtMessage;
        m_desktop->messages.onShow = [&](const ShownMessage &) {
            browserCallsAtMessage.push_back(m_desktop->browser.opened.size());
        };
        QVERIFY(!startWindow());
        QCOMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, u"数据库不存在，请检测程序是否完整！"_s);
        QCOMPARE(lastMessage().caption, u"严重"_s);
        QCOMPARE(lastMessage().flags, 16);
        QCOMPARE(browserCallsAtMessage, std::vector<size_t>{0});
        QCOMPARE(m_desktop->browser.opened, std::vector<QUrl>{platform::ProgramSettings::DefaultMakerAddress});
        // A missing log must not be created by the start attempt.
        QVERIFY(!QFile::exists(databasePath()));
    }

    void wrongPasswordEndsWithoutTheBrowser()
    {
        createLog({Tea});
        QVERIFY(!startWindow(u"0000000"_s));
        verifyStartRefused();
    }

    void startShowsTheWholeLog()
    {
        createLog({Tea, Pot, Mug});
        QVERIFY(startWindow());
        showWindow();
        QVERIFY(m_desktop->messages.shown.empty());
        // TALLYPORT_VERSION is joined to the literal at compile time, so the title carries the
        // built version.
        QCOMPARE(m_window->windowTitle(), u"Tallyport v" TALLYPORT_VERSION " 完全免费版"_s);
        QCOMPARE(m_window->centralWidget()->height(), app::MainWindow::ClientHeight);
        // geometry().bottom() is the last pixel row inside the widget, hence the +1 to reach the
        // window's full height.
        QCOMPARE(m_window->centralWidget()->geometry().bottom() + 1, m_window->height());
        QCOMPARE(countLabel(), u"已记录：3位"_s);
        QCOMPARE(rows(), 3);
        QCOMPARE(cell(2, 0), Mug.productName);
        // Hidden column 5 shows the record's number; Mug, the third record written, shows 3.
        QCOMPARE(cell(2, 5), u"3"_s);
        QVERIFY(list()->isColumnHidden(5));
        QCOMPARE(list()->model()->headerData(4, Qt::Horizontal).toString(), u"发货时间"_s);
        // The date field starts filled with today's date in the dispatch-date text form.
        QCOMPARE(control<QLineEdit>(u"编辑框5"_s)->text(), app::dispatchDateText(QDate::currentDate()));
        QCOMPARE(control<QComboBox>(u"编辑框3"_s)->currentText(), u"Ems快递"_s);
        QCOMPARE(control<QComboBox>(u"编辑框3"_s)->count(), 17);
        QVERIFY(!control<QLineEdit>(u"编辑框6"_s)->isEnabled());

        // Emitting linkActivated with an empty link is enough to make the window open its address
        // once through the fake browser.
        emit control<QLabel>(u"超级链接框"_s)->linkActivated(QString());
        QCOMPARE(m_desktop->browser.opened.size(), size_t(1));
    }

    // A long log shows its first screen at once and its count once it is listed whole, a
    // slice at a time while the window is idle; a search meanwhile shows its own rows alone.
    void aLongLogIsListedWhileTheWindowIsIdle()
    {
        // Tea plus records − 1 generated ones gives exactly records rows: the first screen holds
        // FirstIds of them, and two more slices finish the list.
        const int records = int(app::ShipmentListModel::FirstIds + 2 * app::ShipmentListModel::IdsPerSlice);
        createLog({Tea}, records - 1);
        platform::ProgramSettings settings;
        settings.databasePassword = Password;
        QVERIFY(startUnwatchedWindowWith(settings));
        QCOMPARE(rows(), int(app::ShipmentListModel::FirstIds));
        // The count stays blank until every row is listed.
        QCOMPARE(countLabel(), QString());
        QTRY_COMPARE(countLabel(), u"已记录：%1位"_s.arg(records));
        QCOMPARE(rows(), records);
        QCOMPARE(cell(records - 1, 5), QString::number(records));

        // Refreshing drops the list back to its first screen, so idle listing has work again when
        // the search runs.
        m_window->refreshShipmentList();
        QCOMPARE(rows(), int(app::ShipmentListModel::FirstIds));
        search(u"商品名称"_s, u"茶"_s);
        // The wait gives idle listing a chance to run; the search result must still be its one
        // row.
        QTest::qWait(50);
        QCOMPARE(rows(), 1);
        QCOMPARE(cell(0, 3), Tea.trackingNumber);
        // The count keeps the log's total, not the search's row count.
        QCOMPARE(countLabel(), u"已记录：%1位"_s.arg(records));
        QVERIFY(m_desktop->messages.shown.empty());
    }

    void entryStopsAtTheFirstEmptyField_data()
    {
        QTest::addColumn<QStringList>("cleared");
        QTest::addColumn<QString>("message");
        // Both product and buyer are cleared, but only the product message shows, because the
        // checks stop at the first empty field in entry order.
        QTest::newRow("product and buyer") << QStringList{u"编辑框1"_s, u"编辑框2"_s} << u"商品名称不能为空"_s;
        QTest::newRow("buyer") << QStringList{u"编辑框2"_s} << u"买家姓名不能为空"_s;
        QTest::newRow("courier") << QStringList{u"编辑框3"_s} << u"快递公司不能为空"_s;
        QTest::newRow("tracking") << QStringList{u"编辑框4"_s} << u"快递编号不能为空"_s;
        QTest::newRow("date") << QStringList{u"编辑框5"_s} << u"发货时间不能为空"_s;
    }
    void entryStopsAtTheFirstEmptyField()
    {
        QFETCH(QStringList, cleared);
        QFETCH(QString, message);
        createLog({});
        QVERIFY(startWindow());
        showWindow();
        fillEntry(Tea);
        // The courier is a combo box and is emptied through its edit text; the other fields are
        // line edits.
        for (const QString &name : cleared) {
            if (auto *combo = m_window->findChild<QComboBox *>(name))
                combo->setEditText(QString());
            else
                control<QLineEdit>(name)->clear();
        }
        control<QPushButton>(u"按钮"_s)->click();
        QCOMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, message);
        QCOMPARE(lastMessage().caption, u"提示"_s);
        QCOMPARE(lastMessage().flags, 48);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        const QString expected = cleared.first();
        // Focus may land on the combo box's inner line edit, whose parent carries the field's
        // name.
        QVERIFY2(focused->objectName() == expected || focused->parentWidget()->objectName() == expected,
                 qPrintable(focused->objectName()));
        // The log was written empty, so zero rows means nothing was stored.
        QCOMPARE(rows(), 0);
    }

    void onlyAnExactlyEqualTrackingNumberIsRefused()
    {
        createLog({Tea});
        QVERIFY(startWindow());
        fillEntry(Tea);
        control<QPushButton>(u"按钮"_s)->click();
        // Tea already holds SF100, so the same number is refused and the field keeps the text for
        // correcting.
        QCOMPARE(lastMessage().text, u"快递编号相同无法保存！"_s);
        QCOMPARE(lastMessage().flags, 16);
        QCOMPARE(rows(), 1);
        QCOMPARE(control<QLineEdit>(u"编辑框4"_s)->text(), u"SF100"_s);

        // The comparison is exact: a different case, a trailing space, or spaces alone each count
        // as a new number and are stored.
        for (const QString &number : {u"sf100"_s, u"SF100 "_s, u"   "_s}) {
            control<QLineEdit>(u"编辑框4"_s)->setText(number);
            control<QPushButton>(u"按钮"_s)->click();
            QCOMPARE(lastMessage().text, u"发货资料录入成功"_s);
            QCOMPARE(lastMessage().flags, 64);
            // Each number is stored as typed and appears as the last row.
            QCOMPARE(cell(rows() - 1, 3), number);
        }
        // One record written plus three stored gives 4.
        QCOMPARE(countLabel(), u"已记录：4位"_s);
        // Nothing is cleared, so pressing again at once is refused.
        control<QPushButton>(u"按钮"_s)->click();
        QCOMPARE(lastMessage().text, u"快递编号相同无法保存！"_s);
        QCOMPARE(rows(), 4);
    }

    void storingReplacesASearchResultAfterTheNotice()
    {
        createLog({Tea, Pot, Mug});
        QVERIFY(startWindow());
        search(u"商品名称"_s, u"茶"_s);
        QCOMPARE(rows(), 2);
        QCOMPARE(countLabel(), u"已记录：3位"_s);

        int rowsAtNotice = -1;
        // Notes the row count when the notice shows; 2, the search result, proves the list is
        // replaced only after the notice.
        m_desktop->messages.onShow = [&](const ShownMessage &) { rowsAtNotice = rows(); };
        const store::ShipmentRecord courierTypedByHand{0, u"杯垫"_s, u"买家丁"_s, u"自送"_s, u"ZS1"_s, u"2012年2月2日"_s};
        fillEntry(courierTypedByHand);
        control<QPushButton>(u"按钮"_s)->click();
        QCOMPARE(lastMessage().text, u"发货资料录入成功"_s);
        QCOMPARE(rowsAtNotice, 2);
        // After storing, the whole log is listed: 3 records plus the new one.
        QCOMPARE(rows(), 4);
        QCOMPARE(countLabel(), u"已记录：4位"_s);
        // A courier that is not in the list is stored as typed.
        QCOMPARE(cell(3, 2), u"自送"_s);
        // The entry fields keep their text after a successful store.
        QCOMPARE(control<QLineEdit>(u"编辑框1"_s)->text(), courierTypedByHand.productName);
        QCOMPARE(control<QLineEdit>(u"编辑框5"_s)->text(), courierTypedByHand.dispatchDate);
    }

    void searchReportsEmptyKeywordsAndMisses()
    {
        createLog({Tea, Pot, Mug});
        QVERIFY(startWindow());
        showWindow();
        search(u"商品名称"_s, QString());
        QCOMPARE(lastMessage().text, u"请输入查询条件！"_s);
        QCOMPARE(lastMessage().caption, u"错误"_s);
        QCOMPARE(lastMessage().flags, 48);
        // An empty keyword returns focus to the keyword field, and the list keeps its rows.
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(u"编辑框8"_s));
        QCOMPARE(rows(), 3);

        // The apostrophe must reach the search as text. A miss empties the list, while the count
        // still shows the log's 3 records.
        search(u"买家姓名"_s, u"O'Brien"_s);
        QCOMPARE(lastMessage().text, u"没有在[买家姓名]中找到[O'Brien]的资料！"_s);
        QCOMPARE(lastMessage().caption, u"错误"_s);
        QCOMPARE(lastMessage().flags, 48);
        QCOMPARE(rows(), 0);
        QCOMPARE(countLabel(), u"已记录：3位"_s);

        // With no rows listed, nothing is selected, so delete is refused.
        triggerMenu(u"删除"_s);
        QCOMPARE(lastMessage().text, u"请选择要删除的商品！"_s);

        const size_t shown = m_desktop->messages.shown.size();
        // The same keyword in the product column matches record 3 and shows no message.
        search(u"商品名称"_s, u"O'Brien"_s);
        QCOMPARE(m_desktop->messages.shown.size(), shown);
        QCOMPARE(rows(), 1);
        QCOMPARE(cell(0, 5), u"3"_s);
        // Matching finds the keyword anywhere in the field: 年1月 matches only Pot's date.
        search(u"发货时间"_s, u"年1月"_s);
        QCOMPARE(rows(), 1);
        QCOMPARE(cell(0, 3), Pot.trackingNumber);
    }

    void deleteAsksFirstAndShowsTheFullListAfter()
    {
        createLog({Tea, Pot, Mug});
        QVERIFY(startWindow());
        search(u"商品名称"_s, u"茶壶"_s);
        select(0);
        // The answer queue feeds the next question. No leaves the record and the search result in
        // place.
        m_desktop->messages.answers = {MessageAnswer::No};
        triggerMenu(u"删除"_s);
        QCOMPARE(lastMessage().text, u"删除后无法恢复！\r\n您确定要删除吗？"_s);
        QCOMPARE(lastMessage().caption, u"提示"_s);
        QCOMPARE(lastMessage().flags, 68);
        QCOMPARE(rows(), 1);

        m_desktop->messages.answers = {MessageAnswer::Yes};
        triggerMenu(u"删除"_s);
        // Yes deletes the record and lists the whole log: 3 − 1 = 2.
        QCOMPARE(rows(), 2);
        QCOMPARE(countLabel(), u"已记录：2位"_s);
        QCOMPARE(cell(0, 0), Tea.productName);
        QCOMPARE(cell(1, 0), Mug.productName);

        const size_t shown = m_desktop->messages.shown.size();
        // The delete left no selection, so a further delete is refused with the 错误操作 caption.
        triggerMenu(u"删除"_s);
        QCOMPARE(m_desktop->messages.shown.size(), shown + 1);
        QCOMPARE(lastMessage().text, u"请选择要删除的商品！"_s);
        QCOMPARE(lastMessage().caption, u"错误操作"_s);
        QCOMPARE(lastMessage().flags, 16);
    }

    void rightButtonOpensTheListMenuAnywhere()
    {
        createLog({Tea});
        QVERIFY(startWindow());
        showWindow();
        auto *menu = control<QMenu>(u"右键"_s);
        QVERIFY(!menu->isVisible());
        // What the window system sends on a right press, below the last row.
        const QPoint below(300, 200);
        QContextMenuEvent press(QContextMenuEvent::Mouse, below,
                                list()->viewport()->mapToGlobal(below));
        // The event goes straight to the viewport at a point below every row; QTRY_VERIFY waits in
        // case the menu pops up after sendEvent returns.
        QApplication::sendEvent(list()->viewport(), &press);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void doubleClickCopiesTheLineAfterTheNotice()
    {
        createLog({Pot});
        QVERIFY(startWindow());
        showWindow();
        // Starts at 99 so that a notice that never shows cannot pass as 0.
        size_t copiesAtNotice = 99;
        m_desktop->messages.onShow = [&](const ShownMessage &) {
            copiesAtNotice = m_desktop->clipboard.texts.size();
        };
        const QRect row = list()->visualRect(list()->model()->index(0, 1));
        // The single click selects the row before the double click asks for the copy.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(lastMessage().text, u"本条资料已被复制"_s);
        QCOMPARE(lastMessage().caption, u"提示"_s);
        QCOMPARE(lastMessage().flags, 64);
        // The clipboard was still empty when the notice showed, so the copy happens after the
        // notice.
        QCOMPARE(copiesAtNotice, size_t(0));
        QCOMPARE(m_desktop->clipboard.texts,
                 std::vector<QString>{u"商品名称：茶壶 大号  买家姓名：买家乙  快递公司：圆通快递  "
                                      "快递编号：YT200  发货时间：2011年1月5日"_s});
    }

    void aFailedStoreIsReportedAndLosesNothing()
    {
        createLog({Tea});
        QVERIFY(startWindow());
        store::SqlCipherDriver other;
        QVERIFY(other.open(databasePath(), Password));
        // A second connection holds an exclusive transaction, so the window's write cannot go
        // through.
        QVERIFY(other.execute(u"begin exclusive"_s, {}));
        fillEntry(Pot);
        control<QPushButton>(u"按钮"_s)->click();
        QCOMPARE(lastMessage().text, u"发货资料录入失败"_s);
        QCOMPARE(lastMessage().flags, 16);
        // The lock is released before the list is read back.
        QVERIFY(other.execute(u"rollback"_s, {}));
        QCOMPARE(rows(), 1);
        // The entry is kept so it can be stored again.
        QCOMPARE(control<QLineEdit>(u"编辑框4"_s)->text(), Pot.trackingNumber);
    }

    void commandsDuringALongSearchWaitOrAreRefused()
    {
        createLog({Tea}, 1000);
        QVERIFY(startWindow());
        showWindow();
        // All of them arrive while the search lets events run, after its first row.
        auto pump = std::make_unique<ScriptedPump>([this] {
            // This runs at the first pump, so only one row of the search is listed yet.
            QCOMPARE(rows(), 1);
            search(u"商品名称"_s, u"茶"_s);
            triggerMenu(u"删除"_s);
            control<QPushButton>(u"按钮"_s)->click();
            QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {},
                               list()->visualRect(list()->model()->index(0, 1)).center());
            m_window->close();
            // The close is put off while the search runs, so the log stays open here.
            QVERIFY(m_window->isDatabaseOpen());
        });
        const ScriptedPump &runs = *pump;
        m_window->setSearchEventPump(std::move(pump));
        search(u"商品名称"_s, u"%"_s);
        // One pump after each row: Tea plus 1000 generated records makes 1001.
        QCOMPARE(runs.runs, 1001);
        // None of the commands made during the search shows a message or copies anything.
        QVERIFY(m_desktop->messages.shown.empty());
        QVERIFY(m_desktop->clipboard.texts.empty());
        QCOMPARE(rows(), 1001); // one whole result, never rows of two
        QCOMPARE(cell(1000, 5), u"1001"_s);
        // Once the search ends, the close that was put off takes effect: the log is closed and the
        // window hidden.
        QVERIFY(!m_window->isDatabaseOpen());
        QVERIFY(!m_window->isVisible());
    }

    void theCourierIsStoredAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("capitals of a listed courier") << u"EMS"_s;
        QTest::newRow("small letters") << u"ups"_s;
        QTest::newRow("start of a Chinese name") << u"顺丰"_s;
    }
    void theCourierIsStoredAsTyped()
    {
        QFETCH(QString, typed);
        createLog({});
        QVERIFY(startWindow());
        showWindow();
        fillEntry(Tea);
        auto *courier = control<QComboBox>(u"编辑框3"_s);
        courier->setFocus();
        QTest::keyClick(courier, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(courier, Qt::Key_Backspace);
        // Key by key, as the keyboard sends them; keyClicks takes Latin-1 text only, so Chinese
        // characters go as key events carrying their text, as an input method sends them.
        const bool ascii = typed.toUtf8().size() == typed.size();
        if (ascii) {
            QTest::keyClicks(courier, typed);
        } else {
            for (QChar ch : typed)
                QTest::sendKeyEvent(QTest::Click, courier, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        QCOMPARE(courier->currentText(), typed);
        QTest::keyClick(courier, Qt::Key_Return);
        // Return must not swap the typed text for a listed courier, for example EMS for Ems快递.
        QCOMPARE(courier->currentText(), typed);
        QTest::mouseClick(control<QPushButton>(u"按钮"_s), Qt::LeftButton);
        QCOMPARE(lastMessage().text, u"发货资料录入成功"_s);
        QCOMPARE(cell(0, 2), typed);
        // The typed courier is stored but not added to the list of 17.
        QCOMPARE(courier->count(), 17);
    }

    void aPressBelowTheRowsSelectsNothing_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right button") << Qt::RightButton;
        QTest::newRow("left button") << Qt::LeftButton;
    }
    void aPressBelowTheRowsSelectsNothing()
    {
        QFETCH(Qt::MouseButton, button);
        createLog({Tea, Pot});
        QVERIFY(startWindow());
        showWindow();
        auto *menu = control<QMenu>(u"右键"_s);
        // The centre of the second row's cell in column 1 selects that row.
        const QPoint onSecondRow = list()->visualRect(list()->model()->index(1, 1)).center();
        QTest::mouseClick(list()->viewport(), button, {}, onSecondRow);
        // A right press opens the menu, which is closed before the selection is checked.
        menu->close();
        QCOMPARE(list()->selectionModel()->selectedRows().size(), 1);

        // The selection is gone with the press: after a right press the release goes to the
        // pop-up menu, never to the list.
        const QPoint below(300, 200);
        // The press point must fall outside every row for this test to mean anything.
        QVERIFY(!list()->indexAt(below).isValid());
        // The press alone clears the selection; the release comes later.
        QTest::mousePress(list()->viewport(), button, {}, below);
        QVERIFY(list()->selectionModel()->selectedRows().isEmpty());
        // With nothing selected, delete is refused and both rows stay.
        triggerMenu(u"删除"_s);
        QCOMPARE(lastMessage().text, u"请选择要删除的商品！"_s);
        QCOMPARE(rows(), 2);
        QTest::mouseRelease(list()->viewport(), button, {}, below);
        menu->close();
    }

    void aLogOfAnotherFormatIsRefusedAndLeftAlone()
    {
        // The log is written in another format at the path the window opens.
        QVERIFY(logfixtures::writeLogInOtherFormat(databasePath(), Password));
        const QByteArray before = logfixtures::contents(databasePath());
        QVERIFY(!startWindow());
        QCOMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, u"打开数据库失败！"_s);
        QCOMPARE(lastMessage().flags, 16);
        m_window.reset();
        // Destroying the window leaves the file's bytes as they were.
        QVERIFY(logfixtures::contents(databasePath()) == before);
    }

    void aDamagedRecordIsReportedWhenShownAndNothingIsLost()
    {
        createLog({Tea});
        const qint64 pagesBefore = logfixtures::queryInteger(databasePath(), Password, "PRAGMA page_count");
        const store::ShipmentRecord large{0, QString(6000, u'长'), u"买家乙"_s, u"圆通快递"_s,
                                          u"YT-LARGE"_s, u"2011年1月5日"_s};
        QVERIFY(logfixtures::insertRecords(databasePath(), Password, {large, Pot, Mug}));
        // The 6000-character record is stored across the pages added between pagesBefore and
        // pagesAfter, so the page halfway between them is the one damaged; for example, growth
        // from 3 to 9 pages damages page 6.
        const qint64 pagesAfter = logfixtures::queryInteger(databasePath(), Password, "PRAGMA page_count");
        // A page in the middle of the large record's text, which no other record uses.
        QVERIFY(logfixtures::damagePage(databasePath(), int(pagesBefore + (pagesAfter - pagesBefore) / 2)));
        const QByteArray damaged = logfixtures::contents(databasePath());

        QVERIFY(startWindow());
        showWindow();
        // The count is still 4 although one record cannot be read.
        QCOMPARE(countLabel(), u"已记录：4位"_s);
        // Showing the rows finds the damage; it is reported once, after the list has painted.
        QTRY_COMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, app::MainWindow::ReadFailureText);
        QCOMPARE(lastMessage().caption, u"警告"_s);
        QCOMPARE(lastMessage().flags, 16);
        QCOMPARE(cell(0, 0), Tea.productName);
        // The damaged record shows blank text but keeps its number, 2.
        QCOMPARE(cell(1, 0), QString());
        QCOMPARE(cell(1, 5), u"2"_s);
        QCOMPARE(cell(2, 0), Pot.productName);
        QCOMPARE(cell(3, 3), Mug.trackingNumber);

        // Copying the damaged record is refused before any notice; the others copy as ever.
        select(1);
        // Copying is called directly on the selected row; it is refused with the read-failure text
        // and writes nothing to the clipboard.
        m_window->copySelectedRecord();
        QCOMPARE(lastMessage().text, app::MainWindow::ReadFailureText);
        QVERIFY(m_desktop->clipboard.texts.empty());
        select(2);
        m_window->copySelectedRecord();
        QCOMPARE(lastMessage().text, u"本条资料已被复制"_s);
        QCOMPARE(m_desktop->clipboard.texts.size(), size_t(1));

        // A search must read past it: the Part's message for a failed query, and no rows.
        search(u"买家姓名"_s, u"买家"_s);
        // The search cannot read past the damaged record, so it fails as a miss would and empties
        // the list.
        QCOMPARE(lastMessage().text, u"没有在[买家姓名]中找到[买家]的资料！"_s);
        QCOMPARE(rows(), 0);
        QCOMPARE(countLabel(), u"已记录：4位"_s);
        m_window.reset();
        // Nothing the window did changed the damaged file.
        QVERIFY(logfixtures::contents(databasePath()) == damaged);
    }

    void aLookUpThatCannotBeReadStoresNothingBlindly()
    {
        createLog({Tea, Pot});
        // The tracking-number index is where duplicates are looked up; the list does not use it.
        QVERIFY(logfixtures::damagePage(databasePath(), logfixtures::rootPage(databasePath(), Password,
                                                                               u"发货数据库_快递编号"_s)));
        // Opening and listing do not touch the damaged index, so the start shows no message.
        QVERIFY(startWindow());
        QVERIFY(m_desktop->messages.shown.empty());
        QCOMPARE(countLabel(), u"已记录：2位"_s);

        fillEntry(Mug);
        control<QPushButton>(u"按钮"_s)->click();
        // The duplicate look-up cannot be read, so the store is refused instead of saving without
        // the check.
        QCOMPARE(lastMessage().text, u"发货资料录入失败"_s);
        QCOMPARE(lastMessage().flags, 16);
        QCOMPARE(rows(), 2);
    }

    void aDamagedPageOfRecordsHidesNoOtherRecord()
    {
        createLog({Tea});
        std::vector<store::ShipmentRecord> records;
        // 2000 records, each with 100 extra characters, spread over many pages.
        for (int i = 1; i <= 2000; ++i)
            records.push_back({0, u"批量%1 "_s.arg(i) + QString(100, u'长'), u"买家"_s, u"韵达快递"_s,
                               u"YD%1"_s.arg(i), u"2012年5月6日"_s});
        QVERIFY(logfixtures::insertRecords(databasePath(), Password, records));
        // Written anew, the log holds its records in id order on the pages after the schema's,
        // then the far smaller index: the page halfway along holds records far beyond the first
        // screen.
        sqlite3 *db = logfixtures::openRaw(databasePath(), Password);
        // Vacuum rewrites the whole log.
        QVERIFY(logfixtures::exec(db, "vacuum"));
        sqlite3_close(db);
        const qint64 pages = logfixtures::queryInteger(databasePath(), Password, "PRAGMA page_count");
        // The page halfway through the rewritten log is damaged.
        QVERIFY(logfixtures::damagePage(databasePath(), int(pages / 2)));

        QVERIFY(startWindow());
        // The count still gives all 2001 records.
        QTRY_COMPARE(countLabel(), u"已记录：2001位"_s);
        QVERIFY(m_desktop->messages.shown.empty());
        QVERIFY(cell(2000, 0).startsWith(u"批量2000 "_s));
        int unreadable = 0;
        for (int row = 0; row < rows(); ++row) {
            // Every row keeps its number, so a damaged record hides none of the others.
            QCOMPARE(cell(row, 5), QString::number(row + 1));
            unreadable += cell(row, 0).isEmpty();
        }
        // Only the records on the one damaged page are blank: some, but fewer than 100.
        QVERIFY2(unreadable > 0 && unreadable < 100, qPrintable(QString::number(unreadable)));
        // The failure is reported once, however many rows could not be read.
        QTRY_COMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, app::MainWindow::ReadFailureText);
    }

    void aboutAndExit()
    {
        createLog({});
        QVERIFY(startWindow());
        showWindow();
        triggerMenu(u"关于"_s);
        QCOMPARE(lastMessage().caption, u"关于.."_s);
        QCOMPARE(lastMessage().flags, 64);
        QVERIFY(lastMessage().text.contains(u"\n\n"_s));
        QVERIFY(lastMessage().text.contains(u"\n版本 " TALLYPORT_VERSION "\n"_s));
        // Exit both hides the window and closes the log.
        triggerMenu(u"退出"_s);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->isDatabaseOpen());
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
