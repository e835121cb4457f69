/*
 * Builds the 自定义列 group at fixed positions and keeps the tree's rows in step with the shared
 * formula column list. Adding appends to both. Modifying changes the list entry found by its old
 * title and rewrites the row. Deleting removes the same row index from both. Adding and modifying
 * open formula dialogs without waiting, and the dialog's accepted signal stores the column later;
 * the tree's pop-up menu leads to modify and delete.
 */
#include "printing/settings/FormulaColumnGroup.h"

#include "platform/FixedForm.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using tallyport::platform::placeButton;
using tallyport::platform::placeCheckBox;
using tallyport::platform::placeControl;
using tallyport::platform::placeIntegerBox;
using tallyport::platform::placeLabel;
namespace Flags = tallyport::platform::MessageFlags;

namespace tallyport::printsettings {

namespace {

// Column indices of the tree: the title sits at 0 and the formula at 1, and both are read back
// from the rows.
enum Column { TitleColumn, FormulaColumn };

} // namespace

FormulaColumnGroup::FormulaColumnGroup(formula::CustomColumnList &columns,
                                       const QListWidget &printColumns,
                                       platform::MessageBoxes &messages,
                                       std::function<bool()> sourceBeingFilled, QWidget *parent)
    : QGroupBox(u"自定义列:"_s, parent)
    , m_columns(columns)
    , m_printColumns(printColumns)
    , m_messages(messages)
    , m_sourceBeingFilled(std::move(sourceBeingFilled))
{
    setObjectName(u"分组框6"_s);
    placeLabel(this, u"标签22"_s, u"保留位数:"_s, { 13, 18, 53, 14 });
    // The box starts with the text 2, and what is typed into it is not checked here.
    新增列保留位数 = placeIntegerBox(this, u"新增列保留位数"_s, u"2"_s, { 65, 17, 23, 16 });
    placeLabel(this, u"标签23"_s, u"( -3至3 )"_s, { 88, 18, 57, 14 });
    列千分符选择框 = placeCheckBox(this, u"列千分符选择框"_s, u"千分位分隔"_s, { 153, 18, 80, 14 });

    自定义列表框 = placeControl<QTreeWidget>(this, u"自定义列表框"_s, { 10, 40, 224, 190 });
    自定义列表框->setHeaderLabels({ u"列名"_s, u"公式"_s });
    自定义列表框->setColumnWidth(TitleColumn, 70);
    自定义列表框->setColumnWidth(FormulaColumn, 150);
    自定义列表框->setRootIsDecorated(false);
    自定义列表框->setAllColumnsShowFocus(true);
    自定义列表框->setSelectionMode(QAbstractItemView::SingleSelection);
    自定义列表框->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Without this the formula column would stretch, and the widths set above would not hold.
    自定义列表框->header()->setStretchLastSection(false);
    // Right-clicks then emit customContextMenuRequested, which showMenu answers.
    自定义列表框->setContextMenuPolicy(Qt::CustomContextMenu);

    添加 = placeButton(this, u"添加"_s, u"添加(&A)"_s, { 11, 237, 63, 20 });
    // Keeps the button from becoming the default one while it has focus, so Enter in the dialog
    // does not add a column.
    添加->setAutoDefault(false);
    QLabel *hint = placeLabel(this, u"标签18"_s, u"提示:右键选择进行修改、删除操作。"_s,
                              { 90, 235, 141, 27 });
    hint->setWordWrap(true);
    hint->resize(141, 27);

    右键菜单 = new QMenu(this);
    右键菜单->setObjectName(u"右键菜单"_s);
    右键菜单->addAction(u"修改"_s, this, &FormulaColumnGroup::modifySelectedColumn)
        ->setObjectName(u"修改"_s);
    右键菜单->addAction(u"删除"_s, this, &FormulaColumnGroup::deleteSelectedColumn)
        ->setObjectName(u"删除"_s);

    connect(添加, &QPushButton::clicked, this, &FormulaColumnGroup::addColumn);
    connect(自定义列表框, &QWidget::customContextMenuRequested, this,
            &FormulaColumnGroup::showMenu);
}

bool FormulaColumnGroup::thousands() const
{
    return 列千分符选择框->isChecked();
}

void FormulaColumnGroup::addColumn()
{
    // Both adding and modifying refuse to open a dialog while the source list is still being
    // filled.
    if (m_sourceBeingFilled && m_sourceBeingFilled())
        return;
    openDialog(new formula::AddFormulaDialog(dialogContext(), m_messages, window()),
               [this](const formula::CustomColumn &column) {
                   // Appending to the list and creating the row at the tree's end together keep
                   // row k on entry k.
                   m_columns.append(column);
                   new QTreeWidgetItem(自定义列表框, { column.title, column.formula });
               });
}

void FormulaColumnGroup::modifySelectedColumn()
{
    if (m_sourceBeingFilled && m_sourceBeingFilled())
        return;
    const int row = selectedRow();
    if (row < 0)
        return; // nothing to modify: the dialog would close at once
    QTreeWidgetItem *const item = 自定义列表框->topLevelItem(row);
    const formula::CustomColumn selected { item->text(TitleColumn), item->text(FormulaColumn) };
    openDialog(new formula::EditFormulaDialog(selected, dialogContext(), m_messages, window()),
               [this, item, oldTitle = selected.title](const formula::CustomColumn &column) {
                   m_columns.modify(oldTitle, column);
                   item->setText(TitleColumn, column.title);
                   item->setText(FormulaColumn, column.formula);
                   // Emitted only after both the list entry and the row carry the new texts.
                   emit columnModified();
               });
}

void FormulaColumnGroup::deleteSelectedColumn()
{
    const int row = selectedRow();
    if (row < 0) {
        m_messages.show(u"没有选择任何要删除的列名！"_s, u"提示"_s, Flags::InformationOk);
        return;
    }
    emit columnDeleted(自定义列表框->topLevelItem(row)->text(TitleColumn));
    // Removing by row index relies on row k showing entry k of the list.
    m_columns.removeAt(row);
    delete 自定义列表框->takeTopLevelItem(row);
}

void FormulaColumnGroup::showMenu(const QPoint &position)
{
    // The position comes in the viewport's coordinates, so it is mapped from the viewport to place
    // the menu under the pointer.
    右键菜单->popup(自定义列表框->viewport()->mapToGlobal(position));
}

int FormulaColumnGroup::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = 自定义列表框->selectedItems();
    // With single selection the list holds at most one item; -1 means nothing is selected, which
    // both menu actions check.
    return selected.isEmpty() ? -1 : 自定义列表框->indexOfTopLevelItem(selected.first());
}

formula::FormulaDialogContext FormulaColumnGroup::dialogContext() const
{
    formula::FormulaDialogContext context;
    // Every print column is a heading a new title must differ from, while only ticked ones are
    // offered to formulas; e.g. columns A (ticked) and B give headings A and B and ticked A.
    for (int i = 0; i < m_printColumns.count(); ++i) {
        const QListWidgetItem *const item = m_printColumns.item(i);
        context.headings.listColumns << item->text();
        if (item->checkState() == Qt::Checked)
            context.tickedColumns << item->text();
    }
    for (int row = 0; row < 自定义列表框->topLevelItemCount(); ++row)
        context.headings.formulaColumns << 自定义列表框->topLevelItem(row)->text(TitleColumn);
    return context;
}

void FormulaColumnGroup::openDialog(formula::FormulaDialog *dialog,
                                    std::function<void(const formula::CustomColumn &)> store)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [dialog, store = std::move(store)] { store(dialog->column()); });
    // open() returns at once, so the column is stored later from the accepted signal, never from
    // here.
    dialog->open();
}

} // namespace tallyport::printsettings
