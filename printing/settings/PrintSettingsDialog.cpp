/*
 * Builds the print settings dialog as three tab pages of fixed-position controls and connects
 * them. On creation it fills the print-column list from the source list, empties the formula
 * columns and applies the remembered settings, unless a preview window is topmost. The statistics
 * list is derived, not stored: it is refilled when the third page is shown or a formula column
 * changes, and it is reset when the print columns' "全选" is clicked. The preview button reads the
 * controls once into a PrintChoices, checks it before and after saving the remembered part, and
 * passes a job to the runner. The runner then hides, shows or closes the dialog through the window
 * interface.
 */
#include "printing/settings/PrintSettingsDialog.h"

#include "platform/FixedForm.h"
#include "platform/MessageBoxes.h"
#include "platform/WindowScan.h"
#include "printing/formula/CustomColumn.h"
#include "printing/settings/ColourSchemeGroup.h"
#include "printing/settings/FormulaColumnGroup.h"
#include "printing/settings/LineStylePictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

using namespace Qt::StringLiterals;
using tallyport::platform::placeButton;
using tallyport::platform::placeCheckBox;
using tallyport::platform::placeControl;
using tallyport::platform::placeIntegerBox;
using tallyport::platform::placeLabel;
using tallyport::platform::placeRadioButton;

namespace tallyport::printsettings {

namespace {

// The title of the preview window of the print table.
const QString PreviewWindowTitle = u"打印预览"_s;

// The title font chooser starts here; the user changes it with "标题字体".
platform::FontChoice initialTitleFont()
{
    // The 16-point bold black font is only the chooser's starting point. chooseTitleFont replaces
    // it with each accepted choice, and it is not part of the remembered settings.
    QFont font(u"宋体"_s, 16);
    font.setBold(true);
    return { font, Qt::black };
}

// The pages' controls are placed in the coordinates of the whole tab control, as designed.
// Where a page's own area begins depends on the style and the face of the tabs.
class DesignedTabs final : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;

    // Fills a frame option from this widget's current state, tab bar included, and asks the style
    // where the page area starts. It is read once the tabs exist, because the tab bar's size is
    // part of the option.
    QPoint pageOrigin() const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
    }
};

// Turns a designed rectangle in tab-control coordinates into page coordinates. With an origin of
// (4, 24), the title box designed at (63, 31) lands at (59, 7) on its page.
QRect onPage(QPoint origin, int left, int top, int width, int height)
{
    return QRect(left, top, width, height).translated(-origin);
}

QListWidget *placeCheckedList(QWidget *parent, const QString &name, QRect geometry)
{
    auto *list = placeControl<QListWidget>(parent, name, geometry);
    // Single selection only moves the highlight; which columns are chosen is carried by each
    // item's check state.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void addUncheckedItem(QListWidget *list, const QString &text)
{
    // Constructing the item with the list inserts it there, and the list owns and deletes it.
    auto *item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void setAllChecked(QListWidget *list, bool checked)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Texts come in list order and duplicates are kept, so two columns with the same title appear
// twice.
QStringList checkedTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            texts << list->item(i)->text();
    }
    return texts;
}

// A line-style choice: a radio button without caption and, over its right part, the picture
// of the style. Clicks on the picture go through to the button beneath it.
QRadioButton *placeLineStyle(QWidget *group, const QString &name, QRect button,
                             const QString &pictureName, QPoint picture, int style)
{
    auto *choice = placeControl<QRadioButton>(group, name, button);
    // The button has no caption, so the accessible name gives it one: "线型" followed by the style
    // number, 1 to 4.
    choice->setAccessibleName(u"线型%1"_s.arg(style));
    auto *image = placeControl<QLabel>(group, pictureName, QRect(picture, QSize(16, 16)));
    image->setPixmap(QPixmap::fromImage(lineStylePicture(style)));
    // Without this the label would take the click, and the button under it would not be chosen.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    return choice;
}

} // namespace

PrintSettingsDialog::PrintSettingsDialog(const printjob::ReportList &printSource,
                                         PrintSettingsSeams seams, QWidget *parent)
    : QDialog(parent)
    , m_printSource(printSource)
    , m_seams(std::move(seams))
    , m_titleFont(initialTitleFont())
{
    setWindowTitle(u"打印预览设置"_s);
    setFixedSize(ClientWidth, ClientHeight);
    // Closing it, by "取消(&Q)" or otherwise, destroys it; and being a tool beside the main
    // window, it never keeps the program running once the main window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);

    // The tab control is a DesignedTabs so that its page origin can be read. The pages are added
    // before they are built, since each builder places its controls on widget(i).
    auto *tabs = placeControl<DesignedTabs>(this, u"选择夹1"_s, { 2, 1, 380, 334 });
    选择夹1 = tabs;
    const QStringList pageTitles { u"基本设置"_s, u"行列设置"_s, u"统计/颜色"_s };
    for (const QString &title : pageTitles)
        选择夹1->addTab(new QWidget, title);
    // One origin serves all three pages, read after the tabs are added.
    const QPoint origin = tabs->pageOrigin();
    buildBasicPage(选择夹1->widget(0), origin);
    buildRowsAndColumnsPage(选择夹1->widget(1), origin);
    buildTotalsAndColoursPage(选择夹1->widget(2), origin);
    buildButtons();
    // connectBehaviours uses widgets from every builder, 分组框6 included, so it must come after
    // them.
    connectBehaviours();

    // Runs last, so the remembered settings land on fully built and connected controls.
    runCreationStep();
}

PrintSettingsDialog::~PrintSettingsDialog() = default;

void PrintSettingsDialog::buildBasicPage(QWidget *page, QPoint origin)
{
    // at() translates only the page's own controls. Controls inside a group box keep their raw
    // coordinates, which are relative to the box.
    const auto at = [origin](int left, int top, int width, int height) {
        return onPage(origin, left, top, width, height);
    };
    placeLabel(page, u"标签1"_s, u"打印标题:"_s, at(9, 32, 56, 16));
    标题 = placeControl<QLineEdit>(page, u"标题"_s, at(63, 31, 197, 18));
    字体 = placeButton(page, u"字体"_s, u"标题字体"_s, at(264, 30, 65, 18));
    placeLabel(page, u"标签2"_s, u"页眉:"_s, at(32, 56, 27, 16));
    页眉 = placeControl<QLineEdit>(page, u"页眉"_s, at(63, 54, 197, 18));
    placeLabel(page, u"标签19"_s, u"文本用\"|\"分隔"_s, at(264, 56, 111, 17));
    placeLabel(page, u"标签3"_s, u"页脚:"_s, at(32, 77, 27, 16));
    页脚 = placeControl<QLineEdit>(page, u"页脚"_s, at(63, 77, 281, 18));
    placeLabel(page, u"标签9"_s, u"备注:"_s, at(32, 98, 28, 16));
    备注 = placeControl<QPlainTextEdit>(page, u"备注"_s, at(63, 100, 281, 62));
    // Tab moves focus on instead of inserting a tab character into the remarks.
    备注->setTabChangesFocus(true);

    auto *paper = placeControl<QGroupBox>(page, u"分组框2"_s, at(10, 168, 201, 67));
    paper->setTitle(u"纸张设置:"_s);
    placeLabel(paper, u"标签7"_s, u"纸张:"_s, { 22, 22, 29, 16 });
    纸张 = placeControl<QComboBox>(paper, u"纸张"_s, { 52, 20, 136, 20 });
    纸张->addItems({ u"默认纸"_s, u"A3纸(297x420毫米)"_s, u"A4纸(210x297毫米)"_s,
                     u"A5纸(148x210毫米)"_s, u"B4纸(250x354毫米)"_s, u"B5纸(182x257毫米)"_s,
                     u"四开(215x275毫米)"_s, u"十六开(146x215毫米)"_s, u"三十二开(97x151毫米)"_s });
    // No paper is selected until remembered settings choose one; while none is selected,
    // currentChoices reports -1.
    纸张->setCurrentIndex(-1);
    // Neither orientation is checked at first. currentChoices then reports landscape, since it
    // only asks whether portrait is checked.
    纸张方向0 = placeRadioButton(paper, u"纸张方向0"_s, u"纵向"_s, { 52, 47, 46, 16 });
    纸张方向1 = placeRadioButton(paper, u"纸张方向1"_s, u"横向"_s, { 108, 47, 47, 16 });

    auto *lines = placeControl<QGroupBox>(page, u"分组框1"_s, at(221, 168, 124, 67));
    lines->setTitle(u"线条类别:"_s);
    线型1 = placeLineStyle(lines, u"线型1"_s, { 16, 17, 41, 19 }, u"图片框1"_s, { 34, 18 }, 1);
    类别2 = placeLineStyle(lines, u"类别2"_s, { 66, 16, 46, 19 }, u"图片框2"_s, { 84, 17 }, 2);
    线型3 = placeLineStyle(lines, u"线型3"_s, { 16, 42, 41, 19 }, u"图片框4"_s, { 34, 43 }, 3);
    线型4 = placeLineStyle(lines, u"线型4"_s, { 66, 41, 46, 19 }, u"图片框3"_s, { 84, 42 }, 4);
    // Line style 1 is the default. The four buttons are exclusive because they are sibling radio
    // buttons in one group box.
    线型1->setChecked(true);

    placeLabel(page, u"标签6"_s, u"页号位置:"_s, at(23, 244, 53, 16));
    页号位置 = placeControl<QComboBox>(page, u"页号位置"_s, at(80, 241, 79, 20));
    页号位置->addItems(
        { u"无页号"_s, u"上左"_s, u"上中"_s, u"上右"_s, u"下左"_s, u"下中"_s, u"下右"_s });
    页号位置->setCurrentIndex(-1);
    placeLabel(page, u"标签4"_s, u"每页行数:"_s, at(168, 244, 51, 16));
    // An empty rows-per-page box means automatic paging, as its label says; the font size starts
    // at "30" but may also be left empty.
    行数 = placeIntegerBox(page, u"行数"_s, QString(), at(227, 243, 29, 16));
    placeLabel(page, u"标签13"_s, u"(空为自动分页)"_s, at(260, 243, 86, 16));
    placeLabel(page, u"标签5"_s, u"字体大小:"_s, at(22, 268, 51, 16));
    字体大小 = placeIntegerBox(page, u"字体大小"_s, u"30"_s, at(80, 268, 33, 16));
    placeLabel(page, u"标签14"_s, u"(可为空)"_s, at(117, 268, 49, 16));
    居中打印 = placeCheckBox(page, u"居中打印"_s, u"居中打印"_s, at(227, 269, 69, 16));

    auto *separator = placeControl<QFrame>(page, u"外形框1"_s, at(8, 292, 362, 13));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
}

void PrintSettingsDialog::buildRowsAndColumnsPage(QWidget *page, QPoint origin)
{
    auto *printColumns
        = placeControl<QGroupBox>(page, u"分组框5"_s, onPage(origin, 5, 29, 118, 265));
    printColumns->setTitle(u"打印列:"_s);
    打印列全选 = placeCheckBox(printColumns, u"打印列全选"_s, u"全选"_s, { 8, 20, 47, 14 });
    显示列表框 = placeCheckedList(printColumns, u"显示列表框"_s, { 8, 40, 102, 189 });
    序号 = placeCheckBox(printColumns, u"序号"_s, u"增加序号列"_s, { 8, 239, 101, 16 });

    // The formula group works on the program's formula columns and the print-column list. It also
    // gets a callback that reports whether the source list is still being filled.
    分组框6 = new FormulaColumnGroup(m_seams.customColumns, *显示列表框, m_seams.messages,
                                    [this] { return m_printSource.isBeingFilled(); }, page);
    分组框6->setGeometry(onPage(origin, 129, 29, 245, 265));
}

void PrintSettingsDialog::buildTotalsAndColoursPage(QWidget *page, QPoint origin)
{
    auto *totals = placeControl<QGroupBox>(page, u"分组框3"_s, onPage(origin, 11, 30, 358, 135));
    totals->setTitle(u"合计/统计行:"_s);
    不打合计 = placeRadioButton(totals, u"不打合计"_s, u"不打印"_s, { 14, 21, 56, 16 });
    打合计 = placeRadioButton(totals, u"打合计"_s, u"打印合计"_s, { 14, 41, 69, 16 });
    打统计 = placeRadioButton(totals, u"打统计"_s, u"打印统计"_s, { 14, 62, 69, 16 });
    不打合计->setChecked(true);
    统计列全选 = placeCheckBox(totals, u"统计列全选"_s, u"全选"_s, { 34, 84, 45, 14 });
    统计列表框 = placeCheckedList(totals, u"统计列表框"_s, { 87, 15, 261, 91 });
    placeLabel(totals, u"标签8"_s, u"保留位数:"_s, { 87, 113, 53, 12 });
    统计行保留位数 = placeIntegerBox(totals, u"统计行保留位数"_s, u"2"_s, { 141, 111, 23, 16 });
    placeLabel(totals, u"标签24"_s, u"( -3至3 )"_s, { 167, 112, 57, 14 });
    统计千分符选择框
        = placeCheckBox(totals, u"统计千分符选择框"_s, u"千分位分隔"_s, { 241, 112, 80, 14 });
    // 不打合计 starts checked, and toggled only fires on a change, so the statistics controls are
    // disabled by hand to match.
    enableStatisticsColumns(false);

    分组框4 = new ColourSchemeGroup(m_seams.choosers, page);
    分组框4->setGeometry(onPage(origin, 11, 174, 358, 120));
}

// These lie on the dialog itself, over the bottom strip of the tab control, so every page
// shows them.
void PrintSettingsDialog::buildButtons()
{
    保存配置 = placeCheckBox(this, u"保存配置"_s, u"保存配置"_s, { 24, 306, 74, 16 });
    打印预览 = placeButton(this, u"打印预览"_s, u"打印预览(&V)"_s, { 151, 302, 81, 22 });
    打印预览->setDefault(true);
    取消 = placeButton(this, u"取消"_s, u"取消(&Q)"_s, { 256, 302, 68, 22 });
    // With auto-default off, focusing 取消 or 字体 does not make that button the default, so Enter
    // still starts the preview.
    取消->setAutoDefault(false);
    字体->setAutoDefault(false);
}

void PrintSettingsDialog::connectBehaviours()
{
    connect(打印预览, &QPushButton::clicked, this, &PrintSettingsDialog::startPreview);
    // Closing triggers WA_DeleteOnClose, so cancelling destroys the dialog.
    connect(取消, &QPushButton::clicked, this, &QWidget::close);
    connect(字体, &QPushButton::clicked, this, &PrintSettingsDialog::chooseTitleFont);
    connect(打印列全选, &QCheckBox::clicked, this, &PrintSettingsDialog::selectAllPrintColumns);
    connect(统计列全选, &QCheckBox::clicked, this,
            &PrintSettingsDialog::selectAllStatisticsColumns);
    // toggled fires both on and off, so leaving statistics mode disables the three controls again.
    connect(打统计, &QRadioButton::toggled, this, &PrintSettingsDialog::enableStatisticsColumns);
    // Arriving on the third page rebuilds the statistics list, picking up print columns ticked
    // since the last visit.
    connect(选择夹1, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == int(DialogPage::TotalsAndColours))
            RebuildStatisticsList();
    });
    connect(分组框6, &FormulaColumnGroup::columnModified, this,
            &PrintSettingsDialog::RebuildStatisticsList);
    // A changed formula column rebuilds the whole list, while a deleted one removes only its own
    // entry, so the other ticks survive.
    connect(分组框6, &FormulaColumnGroup::columnDeleted, this,
            &PrintSettingsDialog::removeStatisticsColumn);
}

void PrintSettingsDialog::runCreationStep()
{
    // Opened while a print preview is on top, the dialog stays bare: no columns, no remembered
    // settings, and the formula columns of the preview's job are kept.
    if (isPrintPreviewOnTop())
        return;
    // Items are added in the source's column order, so a row's position equals its column index,
    // which currentChoices relies on.
    for (int column = 0; column < m_printSource.columnCount(); ++column)
        addUncheckedItem(显示列表框, m_printSource.columnTitle(column));
    统计列表框->clear();
    for (const QString &title : checkedTexts(显示列表框))
        addUncheckedItem(统计列表框, title);
    // The program's formula columns are emptied here, so a freshly created dialog starts with
    // none.
    m_seams.customColumns.clear();
    loadPrintSettings();
    标题->setFocus();
}

bool PrintSettingsDialog::isPrintPreviewOnTop() const
{
    // Only the first window the scan returns is examined; with no windows the dialog is built
    // fully.
    const std::vector<platform::WindowScan::WindowId> windows = m_seams.windows.topLevelWindows();
    if (windows.empty())
        return false;
    // The title is read before and again after pending events are processed. It counts only if it
    // is non-empty the first time and equals the preview title the second, so a window whose title
    // is empty at first is not taken for the preview.
    const bool titled = !m_seams.windows.windowTitle(windows.front()).isEmpty();
    m_seams.windows.processPendingEvents();
    return titled && m_seams.windows.windowTitle(windows.front()) == PreviewWindowTitle;
}

void PrintSettingsDialog::setPageTexts(const QString &title, const QString &header,
                                       const QString &footer, const QString &remarks)
{
    标题->setText(title);
    页眉->setText(header);
    页脚->setText(footer);
    备注->setPlainText(remarks);
}

void PrintSettingsDialog::loadPrintSettings()
{
    const std::optional<PrintSettings> stored = readStoredPrintSettings(m_seams.storedSettings);
    // Without usable stored settings, every control keeps its constructor default.
    if (!stored)
        return;
    setPageTexts(stored->title, stored->header, stored->footer, stored->remarks);
    // A stored -1 leaves the selection cleared.
    页号位置->setCurrentIndex(stored->pageNumberPosition);
    纸张->setCurrentIndex(stored->paperIndex);
    字体大小->setText(stored->fontSize);
    行数->setText(stored->rowsPerPage);
    序号->setChecked(stored->serialColumn);
    (stored->orientation == 0 ? 纸张方向0 : 纸张方向1)->setChecked(true);
    居中打印->setChecked(stored->centred);
    分组框4->applyStored(stored->colours);
}

void PrintSettingsDialog::savePrintSettings()
{
    // The store is written either way. Ticked stores all values plus the marker; unticked clears
    // only the marker, so old values stay but are ignored next time.
    if (保存配置->isChecked())
        storePrintSettings(m_seams.storedSettings, rememberedSettings(currentChoices()));
    else
        storePrintSettingsUnused(m_seams.storedSettings);
}

void PrintSettingsDialog::RebuildStatisticsList()
{
    // Ticked print columns come first, then formula columns. The fresh items are unchecked, so
    // earlier ticks are lost unless "全选" is ticked, which re-ticks them all.
    统计列表框->clear();
    for (const QString &title : checkedTexts(显示列表框))
        addUncheckedItem(统计列表框, title);
    for (const formula::CustomColumn &column : m_seams.customColumns.columns())
        addUncheckedItem(统计列表框, column.title);
    if (统计列全选->isChecked())
        setAllChecked(统计列表框, true);
}

// Only the statistics row sums chosen columns; the other two modes leave the list and its
// settings as they are, disabled.
void PrintSettingsDialog::enableStatisticsColumns(bool enabled)
{
    for (QWidget *control :
         std::initializer_list<QWidget *> { 统计列全选, 统计列表框, 统计行保留位数 })
        control->setEnabled(enabled);
}

void PrintSettingsDialog::selectAllPrintColumns(bool checked)
{
    setAllChecked(显示列表框, checked);
    // Ticking fills the statistics list with every print column, unticked, and unticking leaves it
    // empty. Formula columns are added only by a rebuild.
    统计列表框->clear();
    if (!checked)
        return;
    for (int i = 0; i < 显示列表框->count(); ++i)
        addUncheckedItem(统计列表框, 显示列表框->item(i)->text());
}

void PrintSettingsDialog::selectAllStatisticsColumns(bool checked)
{
    setAllChecked(统计列表框, checked);
}

void PrintSettingsDialog::removeStatisticsColumn(const QString &title)
{
    // Only the first exact, case-sensitive match is removed; a title listed twice keeps its second
    // entry.
    const QList<QListWidgetItem *> matching
        = 统计列表框->findItems(title, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!matching.isEmpty())
        delete matching.first();
}

void PrintSettingsDialog::chooseTitleFont()
{
    // A cancelled chooser yields nothing, and the previous font stays.
    if (const std::optional<platform::FontChoice> chosen
        = m_seams.choosers.chooseFont(m_titleFont, this))
        m_titleFont = *chosen;
}

void PrintSettingsDialog::startPreview()
{
    // Like the main window's own commands, a preview is refused while a search is still
    // filling the list: it would print the rows that have arrived as if they were all.
    if (m_printSource.isBeingFilled())
        return;
    // The controls are read once, so both checks, the save and the job all see the same choices.
    const PrintChoices choices = currentChoices();
    // A refusal here comes before saving, so nothing is written to the store.
    if (refuse(refusalBeforeSaving(choices)))
        return;
    savePrintSettings();
    // A refusal here comes after saving, so the settings are already stored even though no preview
    // runs.
    if (refuse(refusalAfterSaving(choices)))
        return;
    // The engine hides this dialog and, once the preview is open, closes it; nothing here
    // touches the dialog after the call.
    if (m_seams.runPreviewJob)
        m_seams.runPreviewJob(makePreviewJob(choices, m_printSource, m_seams.customColumns), *this);
}

// Shows the message, turns to the page the refusal names and focuses the field it names; true
// tells the caller to stop.
bool PrintSettingsDialog::refuse(const std::optional<Refusal> &refusal)
{
    if (!refusal)
        return false;
    m_seams.messages.show(refusal->message, refusal->caption, refusal->flags);
    选择夹1->setCurrentIndex(int(refusal->page));
    switch (refusal->focus) {
    case InputField::TotalsDecimals:
        统计行保留位数->setFocus();
        break;
    case InputField::FormulaDecimals:
        // The formula decimals box belongs to the formula group, so focus is set through that
        // group.
        分组框6->decimalsBox()->setFocus();
        break;
    case InputField::Header:
        页眉->setFocus();
        break;
    case InputField::Footer:
        页脚->setFocus();
        break;
    case InputField::None:
        break;
    }
    return true;
}

PrintChoices PrintSettingsDialog::currentChoices() const
{
    PrintChoices choices;
    choices.title = 标题->text();
    choices.header = 页眉->text();
    choices.footer = 页脚->text();
    choices.remarks = 备注->toPlainText();
    // Indices are row positions in the print-column list, which match the source's column indices
    // as the list was filled.
    for (int i = 0; i < 显示列表框->count(); ++i) {
        if (显示列表框->item(i)->checkState() == Qt::Checked)
            choices.printColumns << i;
    }
    choices.serialColumn = 序号->isChecked();
    choices.rowsPerPage = 行数->text();
    choices.fontSize = 字体大小->text();
    const QRadioButton *const lineStyles[] = { 线型1, 类别2, 线型3, 线型4 };
    // Checked buttons are looked at in order 1 to 4, so if several were checked the highest would
    // win.
    for (int style = 1; style <= 4; ++style) {
        if (lineStyles[style - 1]->isChecked())
            choices.lineStyle = style;
    }
    choices.paperIndex = 纸张->currentIndex();
    choices.pageNumberPosition = 页号位置->currentIndex();
    choices.portrait = 纸张方向0->isChecked();
    choices.centred = 居中打印->isChecked();
    if (不打合计->isChecked())
        choices.totalsMode = TotalsMode::None;
    else if (打合计->isChecked())
        choices.totalsMode = TotalsMode::Count;
    else if (打统计->isChecked())
        choices.totalsMode = TotalsMode::Statistics;
    // Statistics columns are passed by title, which covers the formula columns too.
    choices.statisticsColumns = checkedTexts(统计列表框);
    choices.totalsDecimals = 统计行保留位数->text();
    choices.totalsThousands = 统计千分符选择框->isChecked();
    choices.formulaDecimals = 分组框6->decimalsBox()->text();
    choices.formulaThousands = 分组框6->thousands();
    choices.colours = 分组框4->choice();
    choices.titleFont = m_titleFont;
    return choices;
}

void PrintSettingsDialog::hideForJob()
{
    hide();
}

void PrintSettingsDialog::showOnFirstPage()
{
    // A shown dialog always starts on the basic page.
    选择夹1->setCurrentIndex(int(DialogPage::Basic));
    show();
    raise();
    activateWindow();
}

void PrintSettingsDialog::closeAfterJob()
{
    // The flag is set first, so isClosingAfterJob already reports it while the dialog hides.
    // deleteLater defers destruction until control returns to the event loop, after the engine's
    // call has finished.
    m_closingAfterJob = true;
    hide();
    deleteLater();
}

} // namespace tallyport::printsettings
