#pragma once

#include "exchange/ImportSession.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::exchange {

class ExchangeDialogs;
class RefusedRowsModel;

// Shows how a file will be imported before anything is stored: its first rows, the column that
// fills each field (matched by heading, changeable), how many rows would be stored and every
// refused row with its reason, which can be saved as CSV. For a CSV file the encoding and the
// separator, for a workbook the sheet, can be chosen. The rules live in ImportSession.
class ImportDialog final : public QDialog
{
    Q_OBJECT
public:
    ImportDialog(ImportSession &session, ExchangeDialogs &dialogs,
                 platform::MessageBoxes &messages, QWidget *parent = nullptr);
    ~ImportDialog() override;

    // The check as the dialog shows it now.
    const ImportPlan &plan() const { return m_plan; }

private:
    void readAgain();
    void headingChanged();
    void mappingChanged();
    void showRows();
    void check();
    void saveRefusedRows();

    ImportSession &m_session;
    ExchangeDialogs &m_dialogs;
    platform::MessageBoxes &m_messages;
    ImportPlan m_plan;
    bool m_updating = false;

    QComboBox *编码 = nullptr;
    QComboBox *分隔符 = nullptr;
    QComboBox *工作表 = nullptr;
    QCheckBox *首行为标题 = nullptr;
    QTableView *预览 = nullptr;
    QStandardItemModel *m_preview = nullptr;
    std::array<QComboBox *, 5> m_fieldColumns{};
    QLabel *结果 = nullptr;
    QTableView *拒绝列表 = nullptr;
    RefusedRowsModel *m_refused = nullptr;
    QPushButton *保存拒绝 = nullptr;
    QPushButton *导入 = nullptr;
};

} // namespace tallyport::exchange
