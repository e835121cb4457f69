#pragma once

#include "printing/formula/CustomColumn.h"
#include "printing/formula/FormulaColumnRules.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::formula {

// What a formula dialog is opened with: the printed columns a formula may refer to (those
// ticked for printing, offered for picking) and every heading a new title must differ from.
struct FormulaDialogContext
{
    QStringList tickedColumns;
    ColumnHeadings headings;
};

// The dialog in which a formula column's title and formula are typed. It closes with accept()
// only once the typed column can be stored; column() is then what the caller stores, exactly
// as typed. Both kinds open modally over the print settings dialog.
class FormulaDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 413;
    static constexpr int ClientHeight = 168;

    CustomColumn column() const;

protected:
    FormulaDialog(const QString &caption, FormulaDialogContext context,
                  platform::MessageBoxes &messages, QWidget *parent);
    // Only a title that differs from this one is looked up among the taken ones.
    void setOpeningColumn(const CustomColumn &column);

private:
    void appendPickedReference(int index);
    void confirm();

    FormulaDialogContext m_context;
    platform::MessageBoxes &m_messages;
    std::optional<QString> m_openingTitle;

    QLineEdit *新列名编辑框 = nullptr;
    QComboBox *列内容 = nullptr;
    QPlainTextEdit *公式编辑框 = nullptr;
    QPushButton *确定 = nullptr;
    QPushButton *取消 = nullptr;
};

// Adds a formula column; title and formula start empty.
class AddFormulaDialog final : public FormulaDialog
{
    Q_OBJECT
public:
    AddFormulaDialog(FormulaDialogContext context, platform::MessageBoxes &messages,
                     QWidget *parent);
};

// Changes the selected formula column, starting from its title and formula.
class EditFormulaDialog final : public FormulaDialog
{
    Q_OBJECT
public:
    EditFormulaDialog(const CustomColumn &selected, FormulaDialogContext context,
                      platform::MessageBoxes &messages, QWidget *parent);
};

} // namespace tallyport::formula
