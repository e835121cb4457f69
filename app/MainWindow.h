#pragma once

#include "platform/DataLocations.h"
#include "platform/Desktop.h"
#include "platform/ProgramSettings.h"
#include "store/LogLock.h"
#include "store/ShipmentStore.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace tallyport::printsettings {
class PrintModule;
}

namespace tallyport::app {

class EventPump;
class IdleFetcher;
class ListExchange;
class LogBackupScheduler;
class ShipmentListModel;

// The program's one main window: the entry form, the search row, the shipment list and the
// menus. It wires controls to the store and the list; the rules live in ShipmentEntry,
// ShipmentTexts and fillListFromCursor.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int ClientWidth = 600;
    static constexpr int ClientHeight = 418;
    static inline const QString DatabaseFileName = platform::DataLocations::DatabaseFileName;
    // Shown when rows of the log cannot be read after it has opened: a damaged page deep in
    // the file, found when it is first read, or a lock another program holds for long.
    static inline const QString ReadFailureText
        = QStringLiteral("数据库文件已损坏或被其他程序占用，部分资料无法读取！");
    // The same on a shared log, whose rows cannot be read while its server is out of reach.
    static inline const QString ServerReadFailureText
        = QStringLiteral("无法连接数据库服务器，部分资料无法读取！");

    // The encrypted log is server.mdb in databaseDirectory. Without a print module, "打印"
    // stays disabled.
    MainWindow(platform::ProgramSettings settings, platform::Desktop desktop,
               QString databaseDirectory, printsettings::PrintModule *printModule = nullptr,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // Checks for and opens the database, prefills the date and loads the list. False when the
    // program must end at once (the user has been told why).
    bool initialise();
    bool isDatabaseOpen() const { return m_store.isOpen(); }
    // The dated copies of the encrypted log: taken daily while the program is idle, and on
    // demand before an operation that changes many records. None on a shared log, whose server
    // has its own tools.
    LogBackupScheduler *logBackups() const { return m_backups; }

    void refreshShipmentList();
    void storeEntry();
    void runSearch();
    void deleteSelectedRecord();
    void copySelectedRecord();
    void printList();
    void exportList();
    void importFile();
    void showAbout();

    // Without it, "导出…" and "导入…" stay disabled.
    void setListExchange(ListExchange *exchange);

    // How window events run while a search fills the list; tests choose when.
    void setSearchEventPump(std::unique_ptr<EventPump> pump);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void buildMenus();
    void showListMenu(const QPoint &position);
    int selectedRow() const;
    void reportUnreadableRows();
    void showRecordCount();
    void startLogBackups();
    platform::MessageAnswer say(const QString &text, const QString &caption, int flags);

    platform::ProgramSettings m_settings;
    platform::Desktop m_desktop;
    QString m_databaseDirectory;
    store::ShipmentStore m_store;
    printsettings::PrintModule *m_printModule = nullptr;
    ListExchange *m_exchange = nullptr;
    ShipmentListModel *m_list = nullptr;
    IdleFetcher *m_idleFetcher = nullptr;
    LogBackupScheduler *m_backups = nullptr;
    // Held while the encrypted log is open, so that a restore does not replace it under the
    // program.
    store::LogLock m_logLock;
    std::unique_ptr<EventPump> m_searchPump;
    // A search lets window events run while it fills the list; commands that arrive then are
    // refused and a close waits until the fill is done, so two results never mix and the
    // database is never closed under an open cursor.
    bool m_fillInProgress = false;
    bool m_closeRequested = false;

    QGroupBox *分组框1 = nullptr;
    QLineEdit *编辑框1 = nullptr;
    QLineEdit *编辑框2 = nullptr;
    QComboBox *编辑框3 = nullptr;
    QLineEdit *编辑框4 = nullptr;
    QLineEdit *编辑框5 = nullptr;
    QPushButton *按钮 = nullptr;
    QGroupBox *分组框2 = nullptr;
    QLabel *标签 = nullptr;
    QComboBox *组合框1 = nullptr;
    QLineEdit *编辑框8 = nullptr;
    QTableView *超级列表框 = nullptr;
    QPushButton *按钮1 = nullptr;
    QLabel *超级链接框 = nullptr;
    QLineEdit *编辑框6 = nullptr;
    QAction *打印 = nullptr;
    QAction *导出 = nullptr;
    QAction *导入 = nullptr;
    QMenu *右键 = nullptr;
};

} // namespace tallyport::app
