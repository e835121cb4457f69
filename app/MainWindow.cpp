#include "app/MainWindow.h"

#include "app/IdleFetcher.h"
#include "app/ListExchange.h"
#include "app/LogBackupScheduler.h"
#include "app/ShipmentEntry.h"
#include "app/ShipmentListFill.h"
#include "app/ShipmentListModel.h"
#include "app/ShipmentTexts.h"
#include "platform/FixedForm.h"
#include "printing/settings/ItemViewReportList.h"
#include "printing/settings/PrintModule.h"
#include "store/PostgreSqlDriver.h"
#include "store/SqlCipherDriver.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>

using namespace Qt::StringLiterals;
using tallyport::platform::MessageAnswer;
namespace Flags = tallyport::platform::MessageFlags;

namespace tallyport::app {

namespace {

// The main window's captions keep their designed size (unlike the print dialog's, which grow
// to fit the face).
QLabel *placeLabel(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *label = platform::placeControl<QLabel>(parent, name, geometry);
    label->setText(text);
    return label;
}

std::unique_ptr<store::DatabaseDriver> driverFor(platform::DatabaseBackend backend)
{
    if (backend == platform::DatabaseBackend::PostgreSql)
        return std::make_unique<store::PostgreSqlDriver>();
    return std::make_unique<store::SqlCipherDriver>();
}

const QStringList &courierNames()
{
    static const QStringList names = {
        u"Ems快递"_s,  u"Ups快递"_s,  u"联邦快递"_s, u"顺丰快递"_s, u"天天快递"_s, u"申通快递"_s,
        u"圆通快递"_s, u"佳吉快运"_s, u"民航快递"_s, u"中铁快运"_s, u"中通速递"_s, u"韵达快递"_s,
        u"中诚快递"_s, u"一统快递"_s, u"E邮宝快"_s,  u"宅急速递"_s, u"闻达快递"_s};
    return names;
}

} // namespace

MainWindow::MainWindow(platform::ProgramSettings settings, platform::Desktop desktop,
                       QString databaseDirectory, printsettings::PrintModule *printModule,
                       QWidget *parent)
    : QMainWindow(parent)
    , m_settings(std::move(settings))
    , m_desktop(desktop)
    , m_databaseDirectory(std::move(databaseDirectory))
    , m_store(driverFor(m_settings.databaseBackend))
    , m_printModule(printModule)
    , m_searchPump(std::make_unique<IntervalEventPump>())
{
    setWindowTitle(u"Tallyport v" TALLYPORT_VERSION " 完全免费版"_s);
    buildForm();
    buildMenus();
    // The area below the menu bar is exactly ClientHeight high, whatever the menu bar and the
    // frame take on this desktop.
    setFixedSize(ClientWidth, menuBar()->sizeHint().height() + ClientHeight);
    move(50, 50);
}

MainWindow::~MainWindow()
{
    if (m_backups)
        m_backups->stop();
    m_store.closeDatabase();
}

void MainWindow::buildForm()
{
    auto *client = new QWidget(this);
    client->setObjectName(u"客户区"_s);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    分组框1 = platform::placeControl<QGroupBox>(client, u"分组框1"_s, {8, 8, 584, 80});
    分组框1->setTitle(u"资料录入："_s);
    placeLabel(分组框1, u"标签1"_s, u"商品名称："_s, {8, 16, 64, 20});
    编辑框1 = platform::placeControl<QLineEdit>(分组框1, u"编辑框1"_s, {72, 16, 176, 20});
    placeLabel(分组框1, u"标签2"_s, u"买家姓名："_s, {256, 16, 64, 20});
    编辑框2 = platform::placeControl<QLineEdit>(分组框1, u"编辑框2"_s, {320, 16, 88, 20});
    placeLabel(分组框1, u"标签4"_s, u"发货时间："_s, {416, 16, 64, 20});
    编辑框5 = platform::placeControl<QLineEdit>(分组框1, u"编辑框5"_s, {480, 16, 95, 20});
    placeLabel(分组框1, u"标签3"_s, u"快递公司："_s, {8, 48, 64, 20});
    编辑框3 = platform::placeControl<QComboBox>(分组框1, u"编辑框3"_s, {72, 48, 176, 20});
    编辑框3->setEditable(true);
    编辑框3->setInsertPolicy(QComboBox::NoInsert);
    // The courier is stored exactly as typed: no completion from the list may rewrite it.
    编辑框3->setCompleter(nullptr);
    编辑框3->addItems(courierNames());
    编辑框3->setCurrentIndex(0);
    placeLabel(分组框1, u"标签5"_s, u"快递编号："_s, {256, 48, 64, 20});
    编辑框4 = platform::placeControl<QLineEdit>(分组框1, u"编辑框4"_s, {320, 48, 152, 20});

    分组框2 = platform::placeControl<QGroupBox>(client, u"分组框2"_s, {8, 96, 584, 304});
    分组框2->setTitle(u"资料查询："_s);
    标签 = placeLabel(分组框2, u"标签"_s, {}, {8, 16, 152, 16});
    placeLabel(分组框2, u"标签6"_s, u"搜索类型："_s, {168, 16, 56, 20});
    组合框1 = platform::placeControl<QComboBox>(分组框2, u"组合框1"_s, {232, 16, 96, 20});
    for (store::ShipmentField field : store::AllShipmentFields)
        组合框1->addItem(store::columnName(field).toString());
    组合框1->setCurrentIndex(0);
    placeLabel(分组框2, u"标签7"_s, u"关键词："_s, {336, 16, 48, 20});
    编辑框8 = platform::placeControl<QLineEdit>(分组框2, u"编辑框8"_s, {392, 16, 80, 20});

    超级列表框 = platform::placeControl<QTableView>(分组框2, u"超级列表框"_s, {8, 40, 568, 256});
    m_list = new ShipmentListModel(m_store, this);
    m_idleFetcher = new IdleFetcher(*m_list, this);
    m_idleFetcher->setBusyCheck([this] { return m_fillInProgress; });
    超级列表框->setModel(m_list);
    // A report-style list: titled columns, whole rows, no grid or row numbers, and Tab leaves
    // it. A table view lays out a million rows in no time; a tree view lays out every row.
    超级列表框->setShowGrid(false);
    超级列表框->setWordWrap(false);
    超级列表框->setTabKeyNavigation(false);
    超级列表框->setCornerButtonEnabled(false);
    超级列表框->verticalHeader()->hide();
    超级列表框->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    超级列表框->verticalHeader()->setDefaultSectionSize(超级列表框->fontMetrics().height() + 4);
    超级列表框->setSelectionMode(QAbstractItemView::SingleSelection);
    超级列表框->setSelectionBehavior(QAbstractItemView::SelectRows);
    超级列表框->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *titles = 超级列表框->horizontalHeader();
    titles->setStretchLastSection(false);
    titles->setSectionsMovable(false);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < ShipmentListModel::ColumnCount; ++column)
        超级列表框->setColumnWidth(column, ShipmentListModel::columnWidth(column));
    超级列表框->setColumnHidden(ShipmentListModel::RecordId, true);
    超级列表框->setContextMenuPolicy(Qt::CustomContextMenu);
    超级列表框->viewport()->installEventFilter(this);

    // The two buttons lie on the window itself, over the right ends of the group boxes, and
    // come after the fields of their group in the tab order.
    按钮 = platform::placeControl<QPushButton>(client, u"按钮"_s, {487, 53, 98, 24});
    按钮->setText(u"录入"_s);
    按钮1 = platform::placeControl<QPushButton>(client, u"按钮1"_s, {488, 110, 98, 24});
    按钮1->setText(u"搜索"_s);
    按钮->raise();
    按钮1->raise();
    QWidget *const tabOrder[] = {编辑框1, 编辑框2, 编辑框5, 编辑框3, 编辑框4, 按钮,
                                 组合框1, 编辑框8, 按钮1, 超级列表框};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    超级链接框 = platform::placeControl<QLabel>(client, u"超级链接框"_s, {8, 401, 88, 16});
    超级链接框->setText(u"<a href=\"%1\">访问Quillbarn博客</a>"_s.arg(
        m_settings.makerAddress.toString().toHtmlEscaped()));
    超级链接框->setTextFormat(Qt::RichText);
    超级链接框->setOpenExternalLinks(false);
    编辑框6 = platform::placeControl<QLineEdit>(client, u"编辑框6"_s, {509, 401, 83, 16});
    编辑框6->setText(u"Quillbarn博客出品"_s);
    编辑框6->setEnabled(false);
    编辑框6->setFrame(false);
    // The designed widths assume the narrow Latin letters of the original face; grow the two
    // bottom lines to their text (the credit line towards the left) so neither is cut off.
    const int linkWidth = 超级链接框->fontMetrics().horizontalAdvance(u"访问Quillbarn博客"_s) + 4;
    超级链接框->resize(std::max(超级链接框->width(), linkWidth), 超级链接框->height());
    const int creditWidth = 编辑框6->fontMetrics().horizontalAdvance(编辑框6->text()) + 8;
    if (creditWidth > 编辑框6->width())
        编辑框6->setGeometry(592 - creditWidth, 401, creditWidth, 16);

    connect(按钮, &QPushButton::clicked, this, &MainWindow::storeEntry);
    connect(按钮1, &QPushButton::clicked, this, &MainWindow::runSearch);
    connect(超级链接框, &QLabel::linkActivated, this,
            [this] { m_desktop.browser.open(m_settings.makerAddress); });
    connect(超级列表框, &QWidget::customContextMenuRequested, this, &MainWindow::showListMenu);
    connect(m_list, &ShipmentListModel::rowsUnreadable, this, &MainWindow::reportUnreadableRows);
    connect(m_list, &ShipmentListModel::wholeLogListed, this, &MainWindow::showRecordCount);
}

void MainWindow::buildMenus()
{
    QMenu *functions = menuBar()->addMenu(u"功能"_s);
    functions->setObjectName(u"功能"_s);
    打印 = functions->addAction(u"打印"_s, this, &MainWindow::printList);
    打印->setObjectName(u"打印"_s);
    打印->setEnabled(m_printModule != nullptr);
    导出 = functions->addAction(u"导出…"_s, this, &MainWindow::exportList);
    导出->setObjectName(u"导出"_s);
    导出->setEnabled(false);
    导入 = functions->addAction(u"导入…"_s, this, &MainWindow::importFile);
    导入->setObjectName(u"导入"_s);
    导入->setEnabled(false);
    functions->addSeparator();
    QAction *about = functions->addAction(u"关于"_s, this, &MainWindow::showAbout);
    about->setObjectName(u"关于"_s);
    QAction *exit = functions->addAction(u"退出"_s, this, &QWidget::close);
    exit->setObjectName(u"退出"_s);

    右键 = new QMenu(u"右键"_s, this);
    右键->setObjectName(u"右键"_s);
    QAction *remove = 右键->addAction(u"删除"_s, this, &MainWindow::deleteSelectedRecord);
    remove->setObjectName(u"删除"_s);
}

bool MainWindow::initialise()
{
    bool opened = false;
    switch (m_settings.databaseBackend) {
    case platform::DatabaseBackend::LocalFile: {
        const QString databasePath = m_databaseDirectory + u'/' + DatabaseFileName;
        if (!QFileInfo::exists(databasePath)) {
            say(u"数据库不存在，请检测程序是否完整！"_s, u"严重"_s, Flags::ErrorOk);
            m_desktop.browser.open(m_settings.makerAddress);
            return false;
        }
        // Taken only while a restore replaces the log; a folder where no lock file can be made
        // cannot have the log replaced either.
        if (m_logLock.acquire(databasePath, store::LogLock::Mode::Shared)
            == store::LogLock::Result::InUse)
            break;
        opened = m_store.openDatabase(databasePath, m_settings.databasePassword);
        break;
    }
    case platform::DatabaseBackend::PostgreSql:
        opened = m_store.openDatabase(m_settings.serverConnection, m_settings.serverPassword);
        break;
    case platform::DatabaseBackend::Unknown:
        break;
    }
    if (!opened) {
        say(u"打开数据库失败！"_s, u"警告"_s, Flags::ErrorOk);
        return false;
    }
    编辑框5->setText(dispatchDateText(QDate::currentDate()));
    refreshShipmentList();
    if (m_settings.databaseBackend == platform::DatabaseBackend::LocalFile)
        startLogBackups();
    return true;
}

void MainWindow::startLogBackups()
{
    store::LogBackup backup(m_databaseDirectory + u'/' + DatabaseFileName,
                            m_settings.databasePassword, m_settings.backupFolder,
                            {m_settings.backupKeepDays, m_settings.backupKeepMonths});
    m_backups = new LogBackupScheduler(std::move(backup), m_desktop.messages, this);
    // After the log has been listed, and never while a search fills the list.
    m_backups->setIdleCheck([this] { return !m_fillInProgress && !m_idleFetcher->isRunning(); });
    m_backups->start();
}

// The first screen of the log is shown at once; the rest of its ids are read while the program
// is idle, and the count follows once they all are. Until then the label keeps what it said.
void MainWindow::refreshShipmentList()
{
    if (!m_list->showWholeLog()) {
        标签->setText(u"已记录：0位"_s);
        reportUnreadableRows();
        return;
    }
    // An open print settings dialog may read the list at any moment, and must find every row.
    if (m_printModule && m_printModule->dialog())
        m_list->fetchAll();
    m_idleFetcher->start();
}

void MainWindow::showRecordCount()
{
    标签->setText(u"已记录：%1位"_s.arg(m_list->rowCount()));
}

void MainWindow::storeEntry()
{
    if (m_fillInProgress)
        return;
    QWidget *const fields[] = {编辑框1, 编辑框2, 编辑框3, 编辑框4, 编辑框5};
    const auto typed = [this] {
        return store::ShipmentRecord{0, 编辑框1->text(), 编辑框2->text(), 编辑框3->currentText(),
                                     编辑框4->text(), 编辑框5->text()};
    };
    if (const auto missing = firstMissingField(typed())) {
        say(missing->message, u"提示"_s, Flags::WarningOk);
        fields[missing->index]->setFocus();
        return;
    }
    const auto refuseDuplicate = [this] { say(u"快递编号相同无法保存！"_s, u"提示"_s, Flags::ErrorOk); };
    const auto reportFailure = [this] { say(u"发货资料录入失败"_s, u"提示"_s, Flags::ErrorOk); };
    switch (lookUpTrackingNumber(m_store, 编辑框4->text())) {
    case TrackingNumberLookup::Stored:
        return refuseDuplicate();
    case TrackingNumberLookup::Failed:
        return reportFailure();
    case TrackingNumberLookup::NotStored:
        break;
    }
    // On a shared log another station may store the number between the look-up and the
    // insert; its database then refuses the insert.
    switch (m_store.insertShipment(typed())) {
    case store::ShipmentStore::InsertResult::TrackingNumberTaken:
        return refuseDuplicate();
    case store::ShipmentStore::InsertResult::Failed:
        return reportFailure();
    case store::ShipmentStore::InsertResult::Stored:
        break;
    }
    say(u"发货资料录入成功"_s, u"提示"_s, Flags::InformationOk);
    refreshShipmentList();
}

void MainWindow::runSearch()
{
    if (m_fillInProgress)
        return;
    const QString keyword = 编辑框8->text();
    if (keyword.isEmpty()) {
        say(u"请输入查询条件！"_s, u"错误"_s, Flags::WarningOk);
        编辑框8->setFocus();
        return;
    }
    const QString searchType = 组合框1->currentText();
    const auto field = store::fieldNamed(searchType);
    if (!field)
        return;
    bool failed = false;
    m_idleFetcher->stop(); // the result replaces the whole log
    {
        const QScopedValueRollback busy(m_fillInProgress, true);
        const auto cursor = m_store.searchField(*field, keyword);
        fillListFromCursor(*m_list, *cursor, m_searchPump.get());
        failed = cursor->hasFailed();
        cursor->close();
    }
    if (m_closeRequested) {
        close();
        return;
    }
    // A result cut short is not shown as if it were whole; a failed query reads as no match.
    if (failed)
        m_list->clear();
    if (m_list->rowCount() == 0)
        say(u"没有在["_s + searchType + u"]中找到["_s + keyword + u"]的资料！"_s, u"错误"_s,
            Flags::WarningOk);
}

void MainWindow::deleteSelectedRecord()
{
    if (m_fillInProgress)
        return;
    const int row = selectedRow();
    if (row < 0) {
        say(u"请选择要删除的商品！"_s, u"错误操作"_s, Flags::ErrorOk);
        return;
    }
    if (say(u"删除后无法恢复！\r\n您确定要删除吗？"_s, u"提示"_s, Flags::InformationYesNo)
        != MessageAnswer::Yes)
        return;
    // A failed delete shows nothing: the reloaded list still holds the record.
    m_store.deleteShipment(m_list->recordId(row));
    refreshShipmentList();
}

void MainWindow::copySelectedRecord()
{
    if (m_fillInProgress)
        return;
    const int row = selectedRow();
    std::optional<store::ShipmentRecord> shown;
    if (row >= 0) {
        // Read before the notice, so a record that cannot be read is never reported copied.
        shown = m_list->record(row);
        if (!shown) {
            reportUnreadableRows();
            return;
        }
    }
    say(u"本条资料已被复制"_s, u"提示"_s, Flags::InformationOk);
    if (shown) // with nothing selected, the clipboard keeps what it had
        m_desktop.clipboard.setText(copyLine(*shown));
}

// The print module reads the list as it stands, so a print waits for a search to finish filling
// it like every other command.
void MainWindow::printList()
{
    if (m_fillInProgress || !m_printModule)
        return;
    // The print reads every row of the list, the ones not yet listed included. While the
    // settings dialog is open, every refresh lists the whole log at once too, so only a search
    // filling the list can leave it short of rows.
    m_list->fetchAll();
    m_printModule->openPrintSettings(超级列表框, {}, {}, {}, {},
                                     [this] { return m_fillInProgress; });
}

void MainWindow::setListExchange(ListExchange *exchange)
{
    m_exchange = exchange;
    导出->setEnabled(exchange != nullptr);
    导入->setEnabled(exchange != nullptr);
}

// The list is exported as it is shown, read as the print module reads it.
void MainWindow::exportList()
{
    if (m_fillInProgress || !m_exchange)
        return;
    // A list that lists its rows as they are needed lists them all first.
    while (m_list->canFetchMore({}))
        m_list->fetchMore({});
    printsettings::ItemViewReportList shown;
    shown.setView(超级列表框, [this] { return m_fillInProgress; });
    m_exchange->exportList(this, shown);
}

void MainWindow::importFile()
{
    if (m_fillInProgress || !m_exchange)
        return;
    // On the encrypted log a dated copy is taken before an import stores anything; the import
    // stops when it cannot be taken. A shared log's server keeps its own backups.
    const BackupBeforeChange backup = [this]() -> std::optional<QString> {
        if (!m_backups)
            return std::nullopt;
        const store::BackupOutcome outcome = m_backups->backUpNow();
        if (outcome.written())
            return std::nullopt;
        const QString reason = LogBackupScheduler::failureText(outcome);
        return reason.isEmpty() ? u"备份失败。"_s : reason;
    };
    const qint64 stored = m_exchange->importInto(this, m_store, backup);
    if (stored == 0)
        return;
    refreshShipmentList();
    m_exchange->reportImported(stored);
}

void MainWindow::showAbout()
{
    say(u"本程序由Quillbarn博客开发。\n版本 " TALLYPORT_VERSION "\n\n"
        "作者：Quillbarn\n博客：%1\n\n"
        "祝所有店主朋友新年快乐，生意兴隆！愿这个小程序让您的发货管理更轻松。"_s.arg(
            m_settings.makerAddress.toString()),
        u"关于.."_s, Flags::InformationOk);
}

void MainWindow::showListMenu(const QPoint &position)
{
    右键->popup(超级列表框->viewport()->mapToGlobal(position));
}

void MainWindow::setSearchEventPump(std::unique_ptr<EventPump> pump)
{
    m_searchPump = std::move(pump);
}

void MainWindow::reportUnreadableRows()
{
    const bool onServer = m_settings.databaseBackend == platform::DatabaseBackend::PostgreSql;
    say(onServer ? ServerReadFailureText : ReadFailureText, u"警告"_s, Flags::ErrorOk);
}

int MainWindow::selectedRow() const
{
    const QModelIndexList rows = 超级列表框->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

platform::MessageAnswer MainWindow::say(const QString &text, const QString &caption, int flags)
{
    return m_desktop.messages.show(text, caption, flags);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_fillInProgress) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    m_idleFetcher->stop();
    if (m_backups)
        m_backups->stop();
    m_store.closeDatabase();
    m_logLock.release();
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != 超级列表框->viewport())
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        copySelectedRecord();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // As in a native list, a press of either button below the rows selects nothing, so
        // "删除" never acts on a row the user may no longer be looking at.
        const auto *press = static_cast<QMouseEvent *>(event);
        if (!超级列表框->indexAt(press->position().toPoint()).isValid())
            超级列表框->selectionModel()->clear();
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tallyport::app
