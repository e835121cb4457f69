/*
 * Tests the formula columns page of the print settings dialog. It covers the rules on taken names,
 * the order in which "确定" refuses input, and how picked columns are inserted into a formula. It
 * also checks that changes and deletions reach the shared custom column list and the statistics
 * list. Each test gets a fresh fixture with 商品名称 and 快递公司 ticked for display. Formula dialogs are
 * found as children of the settings dialog, and their deferred deletes are run so the next lookup
 * finds the new dialog.
 */
#include "PrintDialogFixture.h"

#include "platform/ChineseUi.h"
#include "printing/formula/FormulaColumnRules.h"
#include "printing/formula/dialogs/FormulaDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace tallyport;
using formula::AddFormulaDialog;
using formula::CustomColumn;
using formula::EditFormulaDialog;
using formula::FormulaDialog;

namespace {

// Types into a formula dialog and presses "确定"; true when the dialog accepted.
bool confirm(FormulaDialog *dialog, const QString &title, const QString &formula)
{
    // The controls are found by object name. result() shows Accepted only when "确定" passed every
    // check and closed the dialog.
    dialog->findChild<QLineEdit *>(u"新列名编辑框"_s)->setText(title);
    dialog->findChild<QPlainTextEdit *>(u"公式编辑框"_s)->setPlainText(formula);
    dialog->findChild<QPushButton *>(u"确定"_s)->click();
    return dialog->result() == QDialog::Accepted;
}

} // namespace

class FormulaColumnsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrintDialogFixture> m_fixture;

    template<typename T>
    T *control(const QString &name) const
    {
        return m_fixture->control<T>(name);
    }
    // Each row reads as title=formula, the same form listed() builds from the shared list, so the
    // two can be compared directly.
    QTreeWidget *formulaList() const { return control<QTreeWidget>(u"自定义列表框"_s); }
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < formulaList()->topLevelItemCount(); ++row)
            texts << formulaList()->topLevelItem(row)->text(0) + u'='
                    + formulaList()->topLevelItem(row)->text(1);
        return texts;
    }
    QStringList listed() const
    {
        QStringList texts;
        for (const CustomColumn &column : m_fixture->seams.customColumns.columns())
            texts << column.title + u'=' + column.formula;
        return texts;
    }
    template<typename Dialog>
    Dialog *openedDialog() const
    {
        // The formula dialog is expected to be a child of the settings dialog, so an earlier
        // dialog still waiting for deletion could be found instead.
        auto *dialog = m_fixture->dialog()->findChild<Dialog *>();
        if (!dialog)
            qFatal("no formula dialog is open");
        return dialog;
    }
    // Running the deferred deletes removes the accepted dialog, so the next openedDialog finds
    // only the new one.
    void add(const QString &title, const QString &formula)
    {
        control<QPushButton>(u"添加"_s)->click();
        auto *dialog = openedDialog<AddFormulaDialog>();
        if (!confirm(dialog, title, formula))
            qFatal("refused");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void selectRow(int row) { formulaList()->setCurrentItem(formulaList()->topLevelItem(row)); }

private slots:
    void initTestCase() { platform::setUpChineseUi(*qApp); }
    // The display list is ticked in its own order, which puts 商品名称 before 快递公司 whatever order is
    // given here.
    void init()
    {
        m_fixture = std::make_unique<PrintDialogFixture>();
        m_fixture->open();
        tick(control<QListWidget>(u"显示列表框"_s), { u"快递公司"_s, u"商品名称"_s });
    }
    // The dialog is closed and deleted while the fixture, and the module it belongs to, still
    // exist.
    void cleanup()
    {
        m_fixture->closeDialog();
        m_fixture.reset();
    }

    // Names are compared exactly. A column counts as taken even when unticked, while another
    // letter case, a trailing blank, 序号 or blanks alone do not.
    void namesAreTakenOnlyWhenExactlyEqual_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("ticked column") << u"商品名称"_s << true;
        QTest::newRow("unticked column") << u"编号"_s << true;
        QTest::newRow("formula column") << u"Total"_s << true;
        QTest::newRow("other letter case") << u"total"_s << false;
        QTest::newRow("trailing blank") << u"编号 "_s << false;
        QTest::newRow("serial number heading") << u"序号"_s << false;
        QTest::newRow("only blanks") << u"  "_s << false;
    }
    void namesAreTakenOnlyWhenExactlyEqual()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        const formula::ColumnHeadings headings { PrintDialogFixture::Titles, { u"Total"_s } };
        QCOMPARE(formula::IsColumnNameTaken(name, headings), taken);
    }

    // "确定" checks in order: both texts typed, the formula acceptable, the title free.
    void addRefusesInOrder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("flags");
        // Flags 16 and 64 are the values recorded by the scripted message boxes. The last row
        // shows that a title of one blank and a reference to an unknown heading are both accepted.
        QTest::newRow("no title") << QString() << u"1+2"_s << u"自定义列标题或者公式填写错误！"_s
                                  << u"提示"_s << 16;
        QTest::newRow("no formula, taken title")
            << u"编号"_s << QString() << u"自定义列标题或者公式填写错误！"_s << u"提示"_s << 16;
        QTest::newRow("references without operator, taken title")
            << u"编号"_s << u"[商品名称][快递公司]"_s << u"公式设置有误！"_s << u"提示"_s << 64;
        QTest::newRow("title of an unticked column")
            << u"编号"_s << u"[快递公司]*2"_s << u"存在同名列！"_s << u"错误"_s << 16;
        QTest::newRow("blank title, unknown heading")
            << u" "_s << u"[不存在]*2"_s << QString() << QString() << 0;
    }
    void addRefusesInOrder()
    {
        QFETCH(QString, title);
        QFETCH(QString, formula);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(int, flags);
        control<QPushButton>(u"添加"_s)->click();
        auto *dialog = openedDialog<AddFormulaDialog>();
        QCOMPARE(dialog->windowTitle(), u"公式设置"_s);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // The dialog must be active before focus is set, or the focus checks below would not see
        // it.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        dialog->findChild<QLineEdit *>(u"新列名编辑框"_s)->setFocus();

        const bool accepted = confirm(dialog, title, formula);
        auto &shown = m_fixture->seams.messages.shown;
        if (message.isEmpty()) {
            QVERIFY(accepted);
            QVERIFY(shown.empty());
            QCOMPARE(rows(), QStringList { title + u'=' + formula });
            QCOMPARE(listed(), rows());
            return;
        }
        QVERIFY(!accepted);
        QVERIFY(dialog->isVisible());
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown.front().text, message);
        QCOMPARE(shown.front().caption, caption);
        QCOMPARE(shown.front().flags, flags);
        // After a 64 message the formula editor gets focus; after any other refusal the title
        // editor does.
        const QString focused = flags == 64 ? u"公式编辑框"_s : u"新列名编辑框"_s;
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QVERIFY(rows().isEmpty());
        QVERIFY(m_fixture->seams.customColumns.isEmpty());
    }

    // Each picked column is added at the end, even with the cursor moved to the start: "2*" then
    // [快递公司] then [商品名称]. The cursor is left at the end of the text.
    void pickedColumnsAreAppendedToTheFormula()
    {
        control<QPushButton>(u"添加"_s)->click();
        auto *dialog = openedDialog<AddFormulaDialog>();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *picker = dialog->findChild<QComboBox *>(u"列内容"_s);
        auto *formula = dialog->findChild<QPlainTextEdit *>(u"公式编辑框"_s);
        QCOMPARE(QApplication::focusWidget(), dialog->findChild<QLineEdit *>(u"新列名编辑框"_s));
        // Only the ticked columns, in list order, and none picked yet.
        QCOMPARE(picker->count(), 2);
        QCOMPARE(picker->itemText(0), u"商品名称"_s);
        QCOMPARE(picker->currentIndex(), -1);

        formula->setPlainText(u"2*"_s);
        formula->moveCursor(QTextCursor::Start);
        emit picker->activated(1);
        emit picker->activated(0);
        QCOMPARE(formula->toPlainText(), u"2*[快递公司][商品名称]"_s);
        QCOMPARE(QApplication::focusWidget(), formula);
        QCOMPARE(formula->textCursor().position(), formula->toPlainText().size());
        dialog->findChild<QPushButton *>(u"取消"_s)->click();
        QVERIFY(rows().isEmpty());
    }

    void modifyKeepsThePlaceAndLooksUpOnlyANewTitle()
    {
        add(u"金额"_s, u"[商品名称]*2"_s);
        add(u"税额"_s, u"[快递公司]*0.13"_s);
        // Visiting the statistics page (index 2) fills it before the page with the formula list is
        // shown again.
        control<QTabWidget>(u"选择夹1"_s)->setCurrentIndex(2);
        control<QTabWidget>(u"选择夹1"_s)->setCurrentIndex(1);

        // Nothing selected: no dialog.
        control<QAction>(u"修改"_s)->trigger();
        QVERIFY(!m_fixture->dialog()->findChild<EditFormulaDialog *>());

        selectRow(0);
        control<QAction>(u"修改"_s)->trigger();
        auto *dialog = openedDialog<EditFormulaDialog>();
        QCOMPARE(dialog->windowTitle(), u"修改公式设置"_s);
        QCOMPARE(dialog->column(), (CustomColumn { u"金额"_s, u"[商品名称]*2"_s }));
        // Taking another formula's title, or a report column's title, is refused with the
        // same-name message.
        QVERIFY(!confirm(dialog, u"税额"_s, u"1"_s));
        QVERIFY(!confirm(dialog, u"快递编号"_s, u"1"_s));
        QCOMPARE(m_fixture->seams.messages.shown.back().text, u"存在同名列！"_s);
        QVERIFY(confirm(dialog, u"金额"_s, u"[商品名称]*3"_s)); // its own title stays free
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        selectRow(0);
        control<QAction>(u"修改"_s)->trigger();
        QVERIFY(confirm(openedDialog<EditFormulaDialog>(), u"总额"_s, u"[商品名称]*3"_s));
        // The renamed column keeps its place in the first row.
        QCOMPARE(rows(), (QStringList { u"总额=[商品名称]*3"_s, u"税额=[快递公司]*0.13"_s }));
        QCOMPARE(listed(), rows());
        // The statistics list follows at once, without a visit to its page.
        QCOMPARE(itemTexts(control<QListWidget>(u"统计列表框"_s)),
                 (QStringList { u"商品名称"_s, u"快递公司"_s, u"总额"_s, u"税额"_s }));
    }

    // With nothing selected, delete shows a 64 prompt and changes nothing. The statistics list
    // fills only on a visit to its page. Deleting 税额 removes it from the formula rows, from the
    // shared list and from the statistics list with its tick. The report columns stay first in
    // that list, followed by the formula columns.
    void deleteTakesTheColumnOutOfEveryList()
    {
        control<QAction>(u"删除"_s)->trigger();
        QCOMPARE(m_fixture->seams.messages.shown.back().text, u"没有选择任何要删除的列名！"_s);
        QCOMPARE(m_fixture->seams.messages.shown.back().caption, u"提示"_s);
        QCOMPARE(m_fixture->seams.messages.shown.back().flags, 64);

        add(u"金额"_s, u"1+2"_s);
        add(u"税额"_s, u"3"_s);
        add(u"运费"_s, u"4"_s);
        auto *statistics = control<QListWidget>(u"统计列表框"_s);
        // An added column waits for the visit to the statistics page.
        QCOMPARE(statistics->count(), 0);
        control<QTabWidget>(u"选择夹1"_s)->setCurrentIndex(2);
        tick(statistics, { u"税额"_s, u"运费"_s, u"商品名称"_s });
        control<QTabWidget>(u"选择夹1"_s)->setCurrentIndex(1);

        selectRow(1);
        control<QAction>(u"删除"_s)->trigger();
        QCOMPARE(rows(), (QStringList { u"金额=1+2"_s, u"运费=4"_s }));
        QCOMPARE(listed(), rows());
        QCOMPARE(itemTexts(statistics),
                 (QStringList { u"商品名称"_s, u"快递公司"_s, u"金额"_s, u"运费"_s }));
        QCOMPARE(itemTexts(statistics, true), (QStringList { u"商品名称"_s, u"运费"_s }));
    }

    void theNextDialogStartsWithoutFormulaColumns()
    {
        add(u"金额"_s, u"1+2"_s);
        m_fixture->closeDialog();
        // Closing keeps the column in the shared list, but the next open clears it and the formula
        // list starts empty.
        QCOMPARE(m_fixture->seams.customColumns.size(), 1); // kept for the preview's job
        m_fixture->open();
        QCOMPARE(formulaList()->topLevelItemCount(), 0);
        QVERIFY(m_fixture->seams.customColumns.isEmpty());
    }
};

// QTEST_MAIN gives these widget tests a full QApplication.
QTEST_MAIN(FormulaColumnsTest)
#include "tst_formula_columns.moc"
