#pragma once

#include "FakeDesktop.h"

#include "app/MainWindow.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A main window on a fake desktop, in a program directory of its own, reached by the names of
// its controls as a user reaches them. Each test makes its window; init() and cleanup() of the
// test call begin() and end().
class MainWindowFixture : public QObject
{
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeDesktop> m_desktop;
    std::unique_ptr<tallyport::app::MainWindow> m_window;

    void begin()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_desktop = std::make_unique<FakeDesktop>();
    }
    void end()
    {
        m_window.reset();
        m_desktop.reset();
        m_dir.reset();
    }

    bool startWindowWith(const tallyport::platform::ProgramSettings &settings,
                         tallyport::printsettings::PrintModule *printModule = nullptr)
    {
        const bool started = startUnwatchedWindowWith(settings, printModule);
        // Watches every change of the list from here on: refreshes, searches and deletes. It
        // fetches every row a list can fetch as it checks it, so a log is listed whole at once.
        new QAbstractItemModelTester(list()->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     m_window.get());
        return started;
    }
    // Without the model tester: a long log is listed as the program lists it, a slice at a time.
    bool startUnwatchedWindowWith(const tallyport::platform::ProgramSettings &settings,
                                  tallyport::printsettings::PrintModule *printModule = nullptr)
    {
        m_window = std::make_unique<tallyport::app::MainWindow>(settings, m_desktop->desktop(),
                                                                m_dir->path(), printModule);
        return m_window->initialise();
    }

    // The start ended with "打开数据库失败！" alone, and left nothing open.
    void verifyStartRefused() const
    {
        QCOMPARE(m_desktop->messages.shown.size(), size_t(1));
        QCOMPARE(lastMessage().text, QStringLiteral("打开数据库失败！"));
        QCOMPARE(lastMessage().caption, QStringLiteral("警告"));
        QCOMPARE(lastMessage().flags, 16);
        QVERIFY(m_desktop->browser.opened.empty());
        QVERIFY(!m_window->isDatabaseOpen());
    }

    void showWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    template<typename T>
    T *control(const QString &name) const
    {
        auto *found = m_window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QTableView *list() const { return control<QTableView>(QStringLiteral("超级列表框")); }
    int rows() const { return list()->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        return list()->model()->index(row, column).data().toString();
    }
    QString countLabel() const { return control<QLabel>(QStringLiteral("标签"))->text(); }
    ShownMessage lastMessage() const
    {
        return m_desktop->messages.shown.empty() ? ShownMessage{}
                                                 : m_desktop->messages.shown.back();
    }

    void fillEntry(const tallyport::store::ShipmentRecord &r)
    {
        control<QLineEdit>(QStringLiteral("编辑框1"))->setText(r.productName);
        control<QLineEdit>(QStringLiteral("编辑框2"))->setText(r.buyerName);
        control<QComboBox>(QStringLiteral("编辑框3"))->setEditText(r.courier);
        control<QLineEdit>(QStringLiteral("编辑框4"))->setText(r.trackingNumber);
        control<QLineEdit>(QStringLiteral("编辑框5"))->setText(r.dispatchDate);
    }
    void pressStore() { control<QPushButton>(QStringLiteral("按钮"))->click(); }
    void select(int row)
    {
        list()->selectionModel()->select(list()->model()->index(row, 0),
                                         QItemSelectionModel::ClearAndSelect
                                             | QItemSelectionModel::Rows);
    }
    void search(const QString &type, const QString &keyword)
    {
        control<QComboBox>(QStringLiteral("组合框1"))->setCurrentText(type);
        control<QLineEdit>(QStringLiteral("编辑框8"))->setText(keyword);
        control<QPushButton>(QStringLiteral("按钮1"))->click();
    }
    void triggerMenu(const QString &name) { control<QAction>(name)->trigger(); }
};
