/*
 * Builds the fixed-size dialog in which a formula column's title and formula are typed, with a
 * combo of ticked columns whose picks append "[column]" to the formula. OK runs the typed column,
 * the context's headings and the opening title through findFormulaColumnProblem, and accepts only
 * when it reports nothing. Otherwise a message for the reported problem is shown and the dialog
 * stays open, because neither accept nor reject is called. The edit variant fills both fields and
 * records the opening title; the add variant leaves that title empty.
 */
#include "printing/formula/dialogs/FormulaDialogs.h"

#include "platform/FixedForm.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using tallyport::platform::placeButton;
using tallyport::platform::placeControl;
using tallyport::platform::placeLabel;
namespace Flags = tallyport::platform::MessageFlags;

namespace tallyport::formula {

FormulaDialog::FormulaDialog(const QString &caption, FormulaDialogContext context,
                             platform::MessageBoxes &messages, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_messages(messages)
{
    setWindowTitle(caption);
    setFixedSize(ClientWidth, ClientHeight);

    placeLabel(this, u"标签4"_s, u"新增列名:"_s, { 26, 17, 51, 16 });
    新列名编辑框 = placeControl<QLineEdit>(this, u"新列名编辑框"_s, { 82, 13, 133, 17 });
    placeLabel(this, u"标签1"_s, u"相关计算列:"_s, { 13, 41, 65, 16 });
    列内容 = placeControl<QComboBox>(this, u"列内容"_s, { 82, 38, 134, 20 });
    // Index -1 leaves the combo showing no column, so the first pick is a real choice.
    列内容->addItems(m_context.tickedColumns);
    列内容->setCurrentIndex(-1);
    placeLabel(this, u"标签2"_s, u"公式:"_s, { 48, 64, 27, 16 });
    公式编辑框 = placeControl<QPlainTextEdit>(this, u"公式编辑框"_s, { 82, 64, 238, 34 });
    // Tab leaves the formula box along the tab order below instead of typing a tab character into
    // the formula.
    公式编辑框->setTabChangesFocus(true);
    placeLabel(this, u"标签5"_s, u"运算符号说明:“+”、“-”、“*”、“/”、括号嵌套。"_s,
               { 23, 106, 315, 15 });
    placeLabel(this, u"标签3"_s, u"公式样式:[第一列]*12(52+13)/(14-3)-[第三列]"_s,
               { 23, 120, 264, 16 });
    确定 = placeButton(this, u"确定"_s, u"确定"_s, { 326, 9, 70, 22 });
    // As the default button, Enter in the title box runs confirm, though Enter in the formula box
    // still starts a new line there.
    确定->setDefault(true);
    取消 = placeButton(this, u"取消"_s, u"取消"_s, { 326, 39, 70, 22 });

    QWidget::setTabOrder(新列名编辑框, 列内容);
    QWidget::setTabOrder(列内容, 公式编辑框);
    QWidget::setTabOrder(公式编辑框, 确定);
    QWidget::setTabOrder(确定, 取消);
    新列名编辑框->setFocus();

    // activated is emitted on every pick by the user, even of the item already current, so picking
    // the same column twice appends two references; programmatic index changes emit nothing.
    connect(列内容, &QComboBox::activated, this, &FormulaDialog::appendPickedReference);
    connect(确定, &QPushButton::clicked, this, &FormulaDialog::confirm);
    connect(取消, &QPushButton::clicked, this, &QDialog::reject);
}

CustomColumn FormulaDialog::column() const
{
    return { 新列名编辑框->text(), 公式编辑框->toPlainText() };
}

void FormulaDialog::setOpeningColumn(const CustomColumn &column)
{
    新列名编辑框->setText(column.title);
    公式编辑框->setPlainText(column.formula);
    // The title is read back from the edit rather than taken from column.title, so it matches the
    // text that column() will later return for the same field.
    m_openingTitle = 新列名编辑框->text();
}

// A picked column is always added at the end of the formula, wherever the caret was: the user
// types the operators between references.
void FormulaDialog::appendPickedReference(int index)
{
    公式编辑框->setPlainText(公式编辑框->toPlainText() + u'[' + 列内容->itemText(index) + u']');
    公式编辑框->setFocus();
    公式编辑框->moveCursor(QTextCursor::End);
}

void FormulaDialog::confirm()
{
    // column() reads both controls afresh, so the check sees exactly what the caller would store.
    const auto problem = findFormulaColumnProblem(column(), m_context.headings, m_openingTitle);
    if (!problem) {
        accept();
        return;
    }
    switch (*problem) {
    case FormulaColumnProblem::Incomplete:
        m_messages.show(u"自定义列标题或者公式填写错误！"_s, u"提示"_s, Flags::ErrorOk);
        break;
    case FormulaColumnProblem::FormulaRefused:
        m_messages.show(u"公式设置有误！"_s, u"提示"_s, Flags::InformationOk);
        // Only a refused formula moves focus back to the formula box; the other problems leave
        // focus where it was.
        公式编辑框->setFocus();
        break;
    case FormulaColumnProblem::TitleTaken:
        m_messages.show(u"存在同名列！"_s, u"错误"_s, Flags::ErrorOk);
        break;
    }
}

AddFormulaDialog::AddFormulaDialog(FormulaDialogContext context, platform::MessageBoxes &messages,
                                   QWidget *parent)
    : FormulaDialog(u"公式设置"_s, std::move(context), messages, parent)
{ }

EditFormulaDialog::EditFormulaDialog(const CustomColumn &selected, FormulaDialogContext context,
                                     platform::MessageBoxes &messages, QWidget *parent)
    : FormulaDialog(u"修改公式设置"_s, std::move(context), messages, parent)
{
    // Runs after the base constructor has created the controls, which setOpeningColumn writes
    // into.
    setOpeningColumn(selected);
}

} // namespace tallyport::formula
