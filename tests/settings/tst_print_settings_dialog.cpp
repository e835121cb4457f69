/*
 * Tests the print settings dialog itself through PrintDialogFixture. It covers the defaults on
 * opening, input limits on the number boxes, and how settings are saved, turned off and read back,
 * including from damaged files. It also covers the colour-scheme boxes and pickers, the statistics
 * list, the line-style pictures and how a running job hides, reshows or closes the dialog. Unlike
 * the preview test, init only builds the fixture, and each test opens the dialog itself after
 * preparing seams such as stored settings, custom columns or window titles. store() writes through
 * the fixture's settings key and flushes, while one test writes raw bytes to the file instead.
 * checkedBoxes and enabledPickers turn the colour controls into ordered lists that the data rows
 * compare against.
 */
#include "PrintDialogFixture.h"

#include "platform/ChineseUi.h"
#include "printing/settings/ColourPicker.h"
#include "printing/settings/LineStylePictures.h"
#include "printing/settings/WindowsColour.h"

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
using printsettings::ColourPicker;
using printsettings::windowsColour;

namespace {

// White in the packed red + green*256 + blue*65536 form that windowsColour returns.
constexpr int White = 0xFFFFFF;
// The four colour-scheme boxes, in the order checkedBoxes reports them.
const QStringList ColourBoxes { u"默认色"_s, u"自配色"_s, u"自定义行"_s, u"自定义列"_s };
// Pickers enabled by 自定义行, in reporting order.
const QStringList RowPickers { u"标题颜色"_s, u"奇行色"_s, u"偶行色"_s };
// Pickers enabled by 自定义列, in reporting order.
const QStringList ColumnPickers { u"标题颜色1"_s, u"奇列色"_s, u"偶列色"_s };

} // namespace

class PrintSettingsDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrintDialogFixture> m_fixture;

    template<typename T>
    T *control(const QString &name) const
    {
        return m_fixture->control<T>(name);
    }
    // Walks ColourBoxes in order, so a row's expected list must follow that order.
    QStringList checkedBoxes() const
    {
        QStringList checked;
        for (const QString &box : ColourBoxes) {
            if (control<QCheckBox>(box)->isChecked())
                checked << box;
        }
        return checked;
    }
    // Reports row pickers first, then column pickers, matching RowPickers + ColumnPickers.
    QStringList enabledPickers() const
    {
        QStringList enabled;
        for (const QString &picker : RowPickers + ColumnPickers) {
            if (control<ColourPicker>(picker)->isEnabled())
                enabled << picker;
        }
        return enabled;
    }
    // Writes stored settings as an earlier run left them.
    void store(const std::function<void(platform::SettingsKey &)> &write)
    {
        auto key = m_fixture->seams.settingsKey();
        write(*key);
        // Flushed so the dialog opened afterwards reads these values from the file.
        key->flush();
    }

private slots:
    void initTestCase() { platform::setUpChineseUi(*qApp); }
    // The dialog is not opened here, so each test can set seams that the opening reads.
    void init() { m_fixture = std::make_unique<PrintDialogFixture>(); }
    void cleanup()
    {
        m_fixture->closeDialog();
        m_fixture.reset();
    }

    void opensWithTheFormDefaults()
    {
        // A custom column left from before is cleared by the opening, as the check below shows.
        m_fixture->seams.customColumns.append({ u"旧列"_s, u"1+1"_s });
        auto *dialog = m_fixture->open();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        QCOMPARE(dialog->windowTitle(), u"打印预览设置"_s);
        QCOMPARE(dialog->size(), QSize(390, 362));
        QVERIFY(!dialog->isModal());
        QCOMPARE(control<QTabWidget>(u"选择夹1"_s)->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(u"标题"_s));

        // Every source title is listed, in fixture order, and none of them is ticked.
        QCOMPARE(itemTexts(control<QListWidget>(u"显示列表框"_s)), PrintDialogFixture::Titles);
        QVERIFY(itemTexts(control<QListWidget>(u"显示列表框"_s), true).isEmpty());
        QCOMPARE(control<QListWidget>(u"统计列表框"_s)->count(), 0);
        QVERIFY(m_fixture->seams.customColumns.isEmpty());

        // The font size box starts at 30 and the rows-per-page box starts empty.
        QCOMPARE(control<QLineEdit>(u"字体大小"_s)->text(), u"30"_s);
        QCOMPARE(control<QLineEdit>(u"行数"_s)->text(), QString());
        // No paper is chosen yet, although nine papers are offered.
        QCOMPARE(control<QComboBox>(u"纸张"_s)->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(u"纸张"_s)->count(), 9);
        QCOMPARE(control<QComboBox>(u"页号位置"_s)->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(u"页号位置"_s)->itemText(6), u"下右"_s);
        QVERIFY(!control<QRadioButton>(u"纸张方向0"_s)->isChecked());
        QVERIFY(!control<QRadioButton>(u"纸张方向1"_s)->isChecked());
        QVERIFY(control<QRadioButton>(u"线型1"_s)->isChecked());
        QVERIFY(control<QRadioButton>(u"不打合计"_s)->isChecked());
        // The statistics controls start disabled because 不打合计 is chosen, while the thousands box
        // stays enabled.
        for (const QString &statistics : { u"统计列全选"_s, u"统计列表框"_s, u"统计行保留位数"_s })
            QVERIFY(!control<QWidget>(statistics)->isEnabled());
        QVERIFY(control<QCheckBox>(u"统计千分符选择框"_s)->isEnabled());
        QCOMPARE(control<QLineEdit>(u"统计行保留位数"_s)->text(), u"2"_s);
        QCOMPARE(control<QLineEdit>(u"新增列保留位数"_s)->text(), u"2"_s);
        QVERIFY(!control<QCheckBox>(u"保存配置"_s)->isChecked());
        QVERIFY(checkedBoxes().isEmpty());
        QVERIFY(enabledPickers().isEmpty());
        // All six pickers start white, even while disabled.
        for (const QString &picker : RowPickers + ColumnPickers)
            QCOMPARE(windowsColour(control<ColourPicker>(picker)->colour()), White);
        QCOMPARE(control<QPushButton>(u"打印预览"_s)->text(), u"打印预览(&V)"_s);
        QCOMPARE(control<QPushButton>(u"取消"_s)->text(), u"取消(&Q)"_s);

        // The first font chooser opens at 宋体, the family the default job's title font reports.
        control<QPushButton>(u"字体"_s)->click();
        QCOMPARE(m_fixture->seams.choosers.fontsShown.size(), size_t(1));
        QCOMPARE(m_fixture->seams.choosers.fontsShown.front().font.family(), u"宋体"_s);
    }

    void integerBoxesTakeTwoCharactersOfAWholeNumber()
    {
        m_fixture->open();
        auto *box = control<QLineEdit>(u"新增列保留位数"_s);
        box->clear();
        // The boxes hold two characters and accept only a whole number: "-3x5" keeps "-3", and
        // "123" keeps "12".
        QTest::keyClicks(box, u"-3x5"_s);
        QCOMPARE(box->text(), u"-3"_s);
        box->clear();
        QTest::keyClicks(box, u"123"_s);
        QCOMPARE(box->text(), u"12"_s);
        QCOMPARE(box->alignment(), Qt::AlignCenter);
    }

    // The look at the topmost window: only a print preview at the very top leaves the dialog
    // bare, with the formula columns of the preview's job kept.
    void creationStepLooksAtTheTopmostWindow_data()
    {
        QTest::addColumn<std::vector<QString>>("windows");
        QTest::addColumn<bool>("bare");
        // Bare means that no print columns are listed, the font size stays at its default 30
        // despite the stored 12, and the custom column is kept.
        QTest::newRow("preview on top") << std::vector { u"打印预览"_s, u"主窗口"_s } << true;
        QTest::newRow("preview below") << std::vector { u"主窗口"_s, u"打印预览"_s } << false;
        // A trailing space makes the title different, so the dialog is filled as usual.
        QTest::newRow("other title") << std::vector { u"打印预览 "_s } << false;
        // Only the topmost title counts, so a preview beneath an untitled window does not leave
        // the dialog bare.
        QTest::newRow("untitled on top") << std::vector { QString(), u"打印预览"_s } << false;
        QTest::newRow("no windows") << std::vector<QString>() << false;
    }
    void creationStepLooksAtTheTopmostWindow()
    {
        QFETCH(std::vector<QString>, windows);
        QFETCH(bool, bare);
        // Stored settings with ID 1 and font size 12 reveal whether they were loaded.
        store([](platform::SettingsKey &key) {
            key.setInteger(u"ID"_s, 1);
            key.setText(u"字体大小"_s, u"12"_s);
        });
        m_fixture->seams.windows.titles = windows;
        m_fixture->seams.customColumns.append({ u"金额"_s, u"1+2"_s });
        m_fixture->open();

        // Events are processed once whenever any window is listed, and not at all when there is
        // none.
        QCOMPARE(m_fixture->seams.windows.eventRuns, windows.empty() ? 0 : 1);
        // 6 is the number of fixture titles listed in a normal opening.
        QCOMPARE(control<QListWidget>(u"显示列表框"_s)->count(), bare ? 0 : 6);
        QCOMPARE(control<QLineEdit>(u"字体大小"_s)->text(), bare ? u"30"_s : u"12"_s);
        // A normal opening clears the custom columns, whereas the bare one keeps the formula
        // column.
        QCOMPARE(m_fixture->seams.customColumns.size(), bare ? 1 : 0);
    }

    void storedSettingsComeBackInTheNextRun()
    {
        m_fixture->open();
        control<QLineEdit>(u"标题"_s)->setText(u"七月发货单"_s);
        control<QLineEdit>(u"页眉"_s)->setText(u"左|中|右"_s);
        control<QLineEdit>(u"页脚"_s)->setText(u"第一页"_s);
        control<QPlainTextEdit>(u"备注"_s)->setPlainText(u"一行\n两行"_s);
        control<QComboBox>(u"页号位置"_s)->setCurrentIndex(5);
        control<QComboBox>(u"纸张"_s)->setCurrentIndex(8);
        // Emptied so the test shows empty texts being stored as empty, not dropped.
        control<QLineEdit>(u"字体大小"_s)->clear();
        control<QLineEdit>(u"行数"_s)->clear();
        control<QCheckBox>(u"序号"_s)->setChecked(true);
        control<QCheckBox>(u"居中打印"_s)->setChecked(true);
        control<QRadioButton>(u"纸张方向0"_s)->setChecked(true);
        // One queued answer for the odd column picker clicked below.
        m_fixture->seams.choosers.colours = { QColor(1, 2, 3) };
        control<QCheckBox>(u"自定义列"_s)->click();
        control<ColourPicker>(u"奇列色"_s)->click();
        control<QCheckBox>(u"保存配置"_s)->setChecked(true);
        control<QPushButton>(u"打印预览"_s)->click();

        // Refused for want of print columns, but saved already, and read back from the file.
        QCOMPARE(m_fixture->seams.messages.shown.back().text, u"没有选择要进行打印的列！"_s);
        const auto key = m_fixture->seams.settingsKey();
        // ID 1 follows a save; a press without saving writes 0, as a later test shows.
        QCOMPARE(key->integer(u"ID"_s), std::optional<qint32>(1));
        QCOMPARE(key->text(u"字体大小"_s), std::optional<QString>(u""_s));
        QCOMPARE(key->text(u"每页行数"_s), std::optional<QString>(u""_s));
        // Boolean choices are stored as the texts 真 and 假.
        QCOMPARE(key->text(u"增加序号"_s), std::optional<QString>(u"真"_s));
        QCOMPARE(key->text(u"默认色"_s), std::optional<QString>(u"假"_s));
        // The picker's colour packed as red + green*256 + blue*65536: 1 + 512 + 196608 = 197121.
        QCOMPARE(key->integer(u"奇列"_s), std::optional<qint32>(1 + 2 * 256 + 3 * 65536));
        const std::optional<printsettings::PrintSettings> stored
            = printsettings::readStoredPrintSettings(*key);
        QVERIFY(stored);
        QCOMPARE(stored->title, u"七月发货单"_s);
        QCOMPARE(stored->remarks, u"一行\n两行"_s);

        m_fixture->closeDialog();
        m_fixture->open();
        // The entry's four empty texts cover what the store put into these boxes.
        QCOMPARE(control<QLineEdit>(u"标题"_s)->text(), QString());
        QCOMPARE(control<QPlainTextEdit>(u"备注"_s)->toPlainText(), QString());
        // Loading by hand fills the boxes that the opening left empty.
        m_fixture->dialog()->loadPrintSettings();
        QCOMPARE(control<QLineEdit>(u"标题"_s)->text(), u"七月发货单"_s);
        QCOMPARE(control<QLineEdit>(u"页眉"_s)->text(), u"左|中|右"_s);
        QCOMPARE(control<QPlainTextEdit>(u"备注"_s)->toPlainText(), u"一行\n两行"_s);
        QCOMPARE(control<QComboBox>(u"页号位置"_s)->currentIndex(), 5);
        QCOMPARE(control<QComboBox>(u"纸张"_s)->currentIndex(), 8);
        QCOMPARE(control<QLineEdit>(u"字体大小"_s)->text(), QString());
        QCOMPARE(control<QLineEdit>(u"行数"_s)->text(), QString());
        QVERIFY(control<QCheckBox>(u"序号"_s)->isChecked());
        QVERIFY(control<QCheckBox>(u"居中打印"_s)->isChecked());
        QVERIFY(control<QRadioButton>(u"纸张方向0"_s)->isChecked());
        QCOMPARE(checkedBoxes(), QStringList { u"自定义列"_s });
        // Ticking 自定义列 on load enables the column pickers as a click would.
        QCOMPARE(enabledPickers(), ColumnPickers);
        QCOMPARE(control<ColourPicker>(u"奇列色"_s)->colour(), QColor(1, 2, 3));
        // Only the chosen picker changed; the even column colour comes back white.
        QCOMPARE(control<ColourPicker>(u"偶列色"_s)->colour(), QColor(Qt::white));
        // The save box itself is not restored and starts unticked on every opening.
        QVERIFY(!control<QCheckBox>(u"保存配置"_s)->isChecked());
    }

    void aPreviewWithoutSaveTurnsTheStoredSettingsOff()
    {
        store([](platform::SettingsKey &key) {
            key.setInteger(u"ID"_s, 1);
            key.setText(u"字体大小"_s, u"12"_s);
        });
        m_fixture->open();
        QCOMPARE(control<QLineEdit>(u"字体大小"_s)->text(), u"12"_s);
        // With the save box unticked, the press writes ID 0 but leaves the other stored values in
        // place.
        control<QPushButton>(u"打印预览"_s)->click();

        const auto key = m_fixture->seams.settingsKey();
        QCOMPARE(key->integer(u"ID"_s), std::optional<qint32>(0));
        QCOMPARE(key->text(u"字体大小"_s), std::optional<QString>(u"12"_s));
        m_fixture->closeDialog();
        m_fixture->open();
        // With ID 0, the next opening ignores the stored 12 and shows the default 30.
        QCOMPARE(control<QLineEdit>(u"字体大小"_s)->text(), u"30"_s);
    }

    void neitherOrientationIsStoredAsLandscape()
    {
        m_fixture->open();
        control<QCheckBox>(u"保存配置"_s)->setChecked(true);
        control<QPushButton>(u"打印预览"_s)->click();
        // Nothing is ticked when saving, yet 1 is stored, so reopening ticks 纸张方向1 instead of
        // leaving both clear.
        QCOMPARE(m_fixture->seams.settingsKey()->integer(u"纸张方向"_s), std::optional<qint32>(1));
        m_fixture->closeDialog();
        m_fixture->open();
        QVERIFY(control<QRadioButton>(u"纸张方向1"_s)->isChecked());
    }

    void loadAppliesTheStoredColourSchemeInOrder_data()
    {
        QTest::addColumn<QStringList>("storedTrue");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("enabled");
        // Only one box ends up ticked: custom rows win over default and columns, custom columns
        // over built-in, and default over built-in.
        QTest::newRow("default and custom rows") << QStringList { u"默认色"_s, u"自定义行"_s }
                                                 << QStringList { u"自定义行"_s } << RowPickers;
        QTest::newRow("built-in") << QStringList { u"自配色"_s } << QStringList { u"自配色"_s }
                                  << QStringList();
        QTest::newRow("default wins over built-in") << QStringList { u"默认色"_s, u"自配色"_s }
                                                    << QStringList { u"默认色"_s } << QStringList();
        QTest::newRow("rows win over columns") << QStringList { u"自定义行"_s, u"自定义列"_s }
                                               << QStringList { u"自定义行"_s } << RowPickers;
        QTest::newRow("built-in and custom columns")
            << QStringList { u"自配色"_s, u"自定义列"_s } << QStringList { u"自定义列"_s }
            << ColumnPickers;
        QTest::newRow("none") << QStringList() << QStringList() << QStringList();
    }
    void loadAppliesTheStoredColourSchemeInOrder()
    {
        QFETCH(QStringList, storedTrue);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, enabled);
        store([&](platform::SettingsKey &key) {
            key.setInteger(u"ID"_s, 1);
            for (const QString &box : ColourBoxes)
                key.setText(box, storedTrue.contains(box) ? u"真"_s : u"假"_s);
            // 0x0000FF in red + green*256 + blue*65536 form is pure red, as checked below.
            key.setInteger(u"行标"_s, 0x0000FF);
            key.setInteger(u"偶列"_s, -1); // bits above blue are ignored
        });
        m_fixture->open();
        QCOMPARE(checkedBoxes(), checked);
        QCOMPARE(enabledPickers(), enabled);
        // The stored colours win over whatever the boxes did; absent ones are black.
        QCOMPARE(control<ColourPicker>(u"标题颜色"_s)->colour(), QColor(Qt::red));
        QCOMPARE(control<ColourPicker>(u"偶列色"_s)->colour(), QColor(Qt::white));
        QCOMPARE(control<ColourPicker>(u"奇行色"_s)->colour(), QColor(Qt::black));
    }

    void missingValuesLoadAsTheFirstItems()
    {
        // Only ID is stored, so every other value is absent.
        store([](platform::SettingsKey &key) { key.setInteger(u"ID"_s, 1); });
        m_fixture->open();
        // Absent choices take the first item of their list (the first orientation, page-number
        // position and paper), and absent texts load empty.
        QVERIFY(control<QRadioButton>(u"纸张方向0"_s)->isChecked());
        QCOMPARE(control<QComboBox>(u"页号位置"_s)->currentText(), u"无页号"_s);
        QCOMPARE(control<QComboBox>(u"纸张"_s)->currentIndex(), 0);
        QCOMPARE(control<QLineEdit>(u"字体大小"_s)->text(), QString());
    }

    // Whatever a hand edit or a damaged disk left in the file, the dialog opens; values it
    // cannot use count as absent.
    void aDamagedSettingsFileOpensTheDialog_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<int>("paper");
        // Unparsable content: the dialog still opens, and no stored value is applied.
        QTest::newRow("noise") << QByteArray("\x00\xFF\x13[\"\"=dword:\n\"=\"\"", 17) << u"30"_s
                               << -1;
        // An ID stored as text is not taken as ID 1, so the defaults stay.
        QTest::newRow("marker stored as a text")
            << QByteArray("[software\\\xE6\x89\x93\xE5\x8D\xB0\xE8\xAE\xBE\xE7\xBD\xAE]\n"
                          "\"ID\"=\"1\"\n")
            << u"30"_s << -1;
        // ID is valid here, but font size and paper have the wrong type, so they count as absent
        // and load as empty text and the first paper.
        QTest::newRow("values of the other type")
            << QByteArray("[software\\\xE6\x89\x93\xE5\x8D\xB0\xE8\xAE\xBE\xE7\xBD\xAE]\n"
                          "\"ID\"=dword:00000001\n"
                          "\"\xE5\xAD\x97\xE4\xBD\x93\xE5\xA4\xA7\xE5\xB0\x8F\"=dword:0000000c\n"
                          "\"\xE7\xBA\xB8\xE5\xBC\xA0\"=\"3\"\n")
            << QString() << 0;
        // 0x7fffffff lies far beyond the nine papers, so no paper is chosen.
        QTest::newRow("paper index beyond the list")
            << QByteArray("[software\\\xE6\x89\x93\xE5\x8D\xB0\xE8\xAE\xBE\xE7\xBD\xAE]\n"
                          "\"ID\"=dword:00000001\n"
                          "\"\xE7\xBA\xB8\xE5\xBC\xA0\"=dword:7fffffff\n")
            << QString() << -1;
    }
    void aDamagedSettingsFileOpensTheDialog()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, fontSize);
        QFETCH(int, paper);
        QFile file(m_fixture->seams.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        // Handing the fixture's key over before opening makes the dialog read the raw file just
        // written.
        m_fixture->seams.storedSettings = m_fixture->seams.settingsKey();
        QVERIFY(m_fixture->open());
        QCOMPARE(control<QLineEdit>(u"字体大小"_s)->text(), fontSize);
        QCOMPARE(control<QComboBox>(u"纸张"_s)->currentIndex(), paper);
    }

    void cancelClosesWithoutSaving()
    {
        QPointer<QWidget> dialog = m_fixture->open();
        control<QCheckBox>(u"保存配置"_s)->setChecked(true);
        control<QPushButton>(u"取消"_s)->click();
        // The dialog is deleted later, so posted deletions are run before the guarded pointer is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
        // Cancel writes no file, even with the save box ticked.
        QVERIFY(!QFile::exists(m_fixture->seams.settingsFile()));
    }

    void colourSchemeClicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("enabled");
        // The boxes act as exclusive choices: a click unticks the others, clicking the ticked box
        // leaves none, and only the two custom boxes enable pickers.
        QTest::newRow("rows") << QStringList { u"自定义行"_s } << QStringList { u"自定义行"_s }
                              << RowPickers;
        QTest::newRow("rows then columns") << QStringList { u"自定义行"_s, u"自定义列"_s }
                                           << QStringList { u"自定义列"_s } << ColumnPickers;
        QTest::newRow("columns ticked and unticked")
            << QStringList { u"自定义行"_s, u"自定义列"_s, u"自定义列"_s } << QStringList()
            << QStringList();
        QTest::newRow("default after rows") << QStringList { u"自定义行"_s, u"默认色"_s }
                                            << QStringList { u"默认色"_s } << QStringList();
        QTest::newRow("built-in after default") << QStringList { u"默认色"_s, u"自配色"_s }
                                                << QStringList { u"自配色"_s } << QStringList();
        QTest::newRow("default unticked")
            << QStringList { u"默认色"_s, u"默认色"_s } << QStringList() << QStringList();
        QTest::newRow("built-in unticked")
            << QStringList { u"自配色"_s, u"自配色"_s } << QStringList() << QStringList();
    }
    void colourSchemeClicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, enabled);
        m_fixture->open();
        for (const QString &box : clicks)
            control<QCheckBox>(box)->click();
        QCOMPARE(checkedBoxes(), checked);
        QCOMPARE(enabledPickers(), enabled);
    }

    void colourPickersOpenTheColourDialog()
    {
        m_fixture->open();
        control<QCheckBox>(u"自定义行"_s)->click();
        auto *picker = control<ColourPicker>(u"奇行色"_s);
        // One queued answer: the first click takes yellow, and the second finds none and counts as
        // cancelled.
        m_fixture->seams.choosers.colours = { QColor(Qt::yellow) };
        picker->click();
        picker->click(); // cancelled: the colour stays
        // Each colour dialog opens at the picker's current colour: white first, then yellow.
        QCOMPARE(m_fixture->seams.choosers.coloursShown,
                 (std::vector { QColor(Qt::white), QColor(Qt::yellow) }));
        QCOMPARE(picker->colour(), QColor(Qt::yellow));
        // The picker paints its colour, sampled at its centre pixel.
        QCOMPARE(picker->grab().toImage().pixelColor(picker->rect().center()), QColor(Qt::yellow));
    }

    void selectAllPrintColumnsFillsTheStatisticsList()
    {
        m_fixture->open();
        auto *columns = control<QListWidget>(u"显示列表框"_s);
        auto *statistics = control<QListWidget>(u"统计列表框"_s);
        control<QCheckBox>(u"打印列全选"_s)->click();
        QCOMPARE(itemTexts(columns, true), PrintDialogFixture::Titles);
        QCOMPARE(itemTexts(statistics), PrintDialogFixture::Titles);
        QVERIFY(itemTexts(statistics, true).isEmpty());
        QVERIFY(!statistics->isEnabled()); // the totals mode is still "不打印"

        // A single item by hand changes neither the box nor the statistics list.
        columns->item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(control<QCheckBox>(u"打印列全选"_s)->isChecked());
        QCOMPARE(statistics->count(), 6);

        // Clicking again unticks every item and empties the statistics list.
        control<QCheckBox>(u"打印列全选"_s)->click();
        QVERIFY(itemTexts(columns, true).isEmpty());
        QCOMPARE(statistics->count(), 0);
    }

    void onlyTheStatisticsRowEnablesItsControls()
    {
        m_fixture->open();
        control<QCheckBox>(u"打印列全选"_s)->click();
        const QStringList controls { u"统计列全选"_s, u"统计列表框"_s, u"统计行保留位数"_s };
        const auto enabled = [&] {
            QList<bool> states;
            for (const QString &name : controls)
                states << control<QWidget>(name)->isEnabled();
            return states;
        };
        // Only 打统计 enables the three controls; 打合计 disables them but keeps the list's six items.
        control<QRadioButton>(u"打统计"_s)->click();
        QCOMPARE(enabled(), (QList<bool> { true, true, true }));
        control<QRadioButton>(u"打合计"_s)->click();
        QCOMPARE(enabled(), (QList<bool> { false, false, false }));
        QCOMPARE(control<QListWidget>(u"统计列表框"_s)->count(), 6);
        control<QRadioButton>(u"打统计"_s)->click();
        control<QRadioButton>(u"不打合计"_s)->click();
        QCOMPARE(enabled(), (QList<bool> { false, false, false }));
    }

    void theStatisticsListIsRebuiltWhenItsPageIsShown()
    {
        m_fixture->open();
        auto *tabs = control<QTabWidget>(u"选择夹1"_s);
        auto *statistics = control<QListWidget>(u"统计列表框"_s);
        tick(control<QListWidget>(u"显示列表框"_s), { u"快递公司"_s, u"商品名称"_s });
        m_fixture->seams.customColumns.append({ u"金额"_s, u"1+2"_s });
        // Ticking print columns alone does not fill the statistics list.
        QCOMPARE(statistics->count(), 0);

        // Showing page 2 builds the list from the ticked print columns in source order, then the
        // custom columns: 商品名称 before 快递公司 although ticked the other way, then 金额.
        tabs->setCurrentIndex(2);
        QCOMPARE(itemTexts(statistics), (QStringList { u"商品名称"_s, u"快递公司"_s, u"金额"_s }));
        statistics->item(2)->setCheckState(Qt::Checked);
        // Leaving the page and returning rebuilds the list, which drops the manual tick.
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(2);
        QVERIFY(itemTexts(statistics, true).isEmpty());

        // Enabled by hand because the totals mode is not statistics.
        control<QCheckBox>(u"统计列全选"_s)->setEnabled(true);
        control<QCheckBox>(u"统计列全选"_s)->click();
        QCOMPARE(itemTexts(statistics, true).size(), 3);
        // Ticks from the select-all box survive a rebuild, unlike a single manual tick.
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(2);
        QCOMPARE(itemTexts(statistics, true).size(), 3);
        control<QCheckBox>(u"统计列全选"_s)->click();
        QVERIFY(itemTexts(statistics, true).isEmpty());
    }

    void theTitleFontChooserKeepsTheLastChoice()
    {
        m_fixture->open();
        auto &choosers = m_fixture->seams.choosers;
        const platform::FontChoice chosen { QFont(u"黑体"_s, 9), QColor(Qt::blue) };
        choosers.fonts = { chosen };
        control<QPushButton>(u"字体"_s)->click();
        // The chooser queue is empty by now, so this click is cancelled.
        control<QPushButton>(u"字体"_s)->click(); // cancelled
        control<QPushButton>(u"字体"_s)->click();
        QCOMPARE(choosers.fontsShown.size(), size_t(3));
        // Each later chooser opens at the last accepted font and colour, even after a cancel.
        QCOMPARE(choosers.fontsShown[1], chosen);
        QCOMPARE(choosers.fontsShown[2], chosen);
    }

    void lineStylePicturesDrawTheirLines_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("firstRowLine");
        QTest::addColumn<bool>("otherRowLines");
        QTest::addColumn<bool>("columnLines");
        // Style 1 draws every line, 2 only the line under the heading, 3 all row lines and 4 the
        // heading line plus the column lines.
        QTest::newRow("every line") << 1 << true << true << true;
        QTest::newRow("under the heading") << 2 << true << false << false;
        QTest::newRow("rows only") << 3 << true << true << false;
        QTest::newRow("heading and columns") << 4 << true << false << true;
    }
    void lineStylePicturesDrawTheirLines()
    {
        QFETCH(int, style);
        QFETCH(bool, firstRowLine);
        QFETCH(bool, otherRowLines);
        QFETCH(bool, columnLines);
        const QImage picture = printsettings::lineStylePicture(style);
        QCOMPARE(picture.size(), QSize(16, 16));
        const auto black = [&](int x, int y) { return picture.pixelColor(x, y) == Qt::black; };
        // The frame, then one point on each inner line away from the crossings.
        QVERIFY(black(1, 9) && black(14, 9) && black(7, 2) && black(7, 14));
        // y 5 lies on the line under the heading, y 8 and 11 on the other row lines, and x 5 and
        // 10 on the column lines.
        QCOMPARE(black(3, 5), firstRowLine);
        QCOMPARE(black(3, 8), otherRowLines);
        QCOMPARE(black(3, 11), otherRowLines);
        QCOMPARE(black(5, 13), columnLines);
        QCOMPARE(black(10, 13), columnLines);
        // A point inside the frame that lies on no line stays blank in every style.
        QVERIFY(!black(3, 3));
    }

    // The engine hides the dialog during a job, brings it back on its first page after a
    // declined scaling, and closes it once the preview is open.
    void theEngineHidesShowsAndClosesTheDialog()
    {
        QPointer<QWidget> dialog = m_fixture->open();
        tick(control<QListWidget>(u"显示列表框"_s), { u"商品名称"_s });
        control<QTabWidget>(u"选择夹1"_s)->setCurrentIndex(2);
        bool hiddenDuringJob = false;
        // The handler runs inside the press, so visibility is sampled between hiding and showing.
        m_fixture->seams.onJob = [&](printjob::PrintSettingsWindow &window) {
            window.hideForJob();
            hiddenDuringJob = !dialog->isVisible();
            window.showOnFirstPage();
        };
        control<QPushButton>(u"打印预览"_s)->click();
        QVERIFY(hiddenDuringJob);
        QVERIFY(dialog->isVisible());
        // showOnFirstPage brings the dialog back on page 0, although page 2 was showing.
        QCOMPARE(control<QTabWidget>(u"选择夹1"_s)->currentIndex(), 0);

        m_fixture->seams.onJob = [&](printjob::PrintSettingsWindow &window) {
            window.hideForJob();
            window.closeAfterJob();
            hiddenDuringJob = dialog && !dialog->isVisible(); // still there while the handler runs
        };
        control<QPushButton>(u"打印预览"_s)->click();
        QVERIFY(hiddenDuringJob);
        // closeAfterJob detaches the dialog from the module at once, while its deletion waits for
        // posted events.
        QVERIFY(!m_fixture->module->dialog());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dialog);
    }

    void asecondOpeningBringsTheOpenDialogBack()
    {
        auto *first = m_fixture->open();
        control<QLineEdit>(u"标题"_s)->setText(u"未完成"_s);
        m_fixture->seams.customColumns.append({ u"金额"_s, u"1+2"_s });
        // Hidden, not closed, so the dialog object and its state remain.
        first->hide();
        // A second open returns the same widget and shows it again, keeping the typed title and
        // the custom column that a fresh opening would clear.
        QCOMPARE(m_fixture->open(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(control<QLineEdit>(u"标题"_s)->text(), u"未完成"_s);
        QCOMPARE(m_fixture->seams.customColumns.size(), 1);
    }
};

QTEST_MAIN(PrintSettingsDialogTest)
#include "tst_print_settings_dialog.moc"
