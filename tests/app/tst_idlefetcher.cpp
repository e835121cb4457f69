/*
 * Checks the idle fetcher against a list model that gains one row on each fetchMore call. The
 * tests cover four cases: the fetcher fetches nothing when it starts; it waits while its busy
 * check answers true; it stops once canFetchMore turns false; and it does not run at all on a list
 * with nothing left to fetch.
 */
#include "app/IdleFetcher.h"

#include <QAbstractListModel>
#include <QTest>

using namespace tallyport;

namespace {

// A list that has `slices` more slices of rows to fetch, one row each.
class SlicedList final : public QAbstractListModel
{
public:
    explicit SlicedList(int slices)
        : m_pending(slices)
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    // Only the root reports more rows, and only while slices remain, so after the last fetchMore
    // the fetcher sees nothing left and stops.
    bool canFetchMore(const QModelIndex &parent) const override { return !parent.isValid() && m_pending > 0; }
    void fetchMore(const QModelIndex &) override
    {
        // Adds exactly one row at the end on each call, so with 3 slices the list ends at 3 rows
        // after 3 calls.
        beginInsertRows({}, m_rows, m_rows);
        ++m_rows;
        --m_pending;
        endInsertRows();
    }

private:
    int m_pending;
    int m_rows = 0;
};

} // namespace

class IdleFetcherTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchesWhileIdleUntilTheListHasEveryRow()
    {
        SlicedList list(3);
        app::IdleFetcher fetcher(list);
        fetcher.start();
        QVERIFY(fetcher.isRunning());
        QCOMPARE(list.rowCount(), 0); // nothing is fetched before the program is idle
        QTRY_VERIFY(!fetcher.isRunning());
        QCOMPARE(list.rowCount(), 3);
        QVERIFY(!list.canFetchMore({}));
    }

    void waitsWhileTheProgramIsBusy()
    {
        SlicedList list(3);
        bool busy = true;
        app::IdleFetcher fetcher(list);
        fetcher.setBusyCheck([&] { return busy; });
        fetcher.start();
        // Fifty milliseconds give the fetcher time to run if it were going to; with busy still
        // true the list must stay empty.
        QTest::qWait(50);
        QCOMPARE(list.rowCount(), 0);
        QVERIFY(fetcher.isRunning());
        busy = false;
        QTRY_VERIFY(!fetcher.isRunning());
        QCOMPARE(list.rowCount(), 3);
    }

    void aListWithNothingToFetchIsLeftAlone()
    {
        SlicedList list(0);
        app::IdleFetcher fetcher(list);
        fetcher.start();
        QVERIFY(!fetcher.isRunning());
    }
};

QTEST_GUILESS_MAIN(IdleFetcherTest)
#include "tst_idlefetcher.moc"
