#pragma once

#include "printing/formula/dialogs/FormulaDialogs.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::printsettings {

// The formula columns of the print settings dialog ("自定义列:"): the list of defined columns,
// whose row k always shows entry k of the program's formula column list, the decimals and
// thousands-separator settings that apply to all of them, and adding, modifying and deleting
// through the formula dialogs and the list's pop-up menu.
class FormulaColumnGroup final : public QGroupBox
{
    Q_OBJECT
public:
    // printColumns is the dialog's list of the source list's columns, read for the headings a
    // title must differ from and for the columns a formula may pick. While `sourceBeingFilled`
    // says the source list is still being filled, columns are neither added nor modified.
    FormulaColumnGroup(formula::CustomColumnList &columns, const QListWidget &printColumns,
                       platform::MessageBoxes &messages, std::function<bool()> sourceBeingFilled,
                       QWidget *parent);

    QLineEdit *decimalsBox() const { return 新增列保留位数; }
    bool thousands() const;

    void addColumn();
    void modifySelectedColumn();
    void deleteSelectedColumn();

signals:
    void columnModified();
    // Before the column leaves the lists, so the statistics list can drop it too.
    void columnDeleted(const QString &title);

private:
    void showMenu(const QPoint &position);
    int selectedRow() const;
    formula::FormulaDialogContext dialogContext() const;
    // Opens the dialog over the print settings dialog, which it blocks, and runs `store` once
    // it closes with a column that may be stored.
    void openDialog(formula::FormulaDialog *dialog,
                    std::function<void(const formula::CustomColumn &)> store);

    formula::CustomColumnList &m_columns;
    const QListWidget &m_printColumns;
    platform::MessageBoxes &m_messages;
    std::function<bool()> m_sourceBeingFilled;

    QLineEdit *新增列保留位数 = nullptr;
    QCheckBox *列千分符选择框 = nullptr;
    QTreeWidget *自定义列表框 = nullptr;
    QPushButton *添加 = nullptr;
    QMenu *右键菜单 = nullptr;
};

} // namespace tallyport::printsettings
