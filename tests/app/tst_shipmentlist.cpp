#include "app/ShipmentListFill.h"
#include "app/ShipmentListModel.h"
#include "printing/job/ReportList.h"
#include "store/ShipmentSchema.h"
#include "store/ShipmentStore.h"
#include "tests/store/LogFixtures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;
using namespace tallyport;
using app::ShipmentListModel;

namespace {

const QString Password = u"3141590"_s;
// More rows than the list keeps at once, so rows are read, dropped and read again.
constexpr int Records = app::ShipmentRowCache::ChunkRows * app::ShipmentRowCache::KeptChunks + 1500;

// Record `id` of the test log: every text tells which record it belongs to.
store::ShipmentRecord recordNumber(qint64 id)
{
    return {id, u"商品%1"_s.arg(id), u"买家%1"_s.arg(id % 97), u"快递%1"_s.arg(id % 5), u"SF%1"_s.arg(id),
            u"2012年%1月%2日"_s.arg(1 + id % 12).arg(1 + id % 28)};
}

// Lets events "run" after every row and counts how often.
class CountingPump final : public app::EventPump
{
public:
    bool isDue() override { return true; }
    void runEvents() override { ++runs; }
    int runs = 0;
};

} // namespace

class ShipmentListTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    store::ShipmentStore m_store;
    std::unique_ptr<ShipmentListModel> m_list;

    QString rowText(int row) const
    {
        QStringList cells;
        for (int column = 0; column < ShipmentListModel::ColumnCount; ++column)
            cells << m_list->index(row, column).data().toString();
        return cells.join(u'|');
    }
    static QString expectedText(qint64 id)
    {
        const store::ShipmentRecord r = recordNumber(id);
        return QStringList{r.productName, r.buyerName, r.courier, r.trackingNumber, r.dispatchDate,
                           QString::number(id)}
            .join(u'|');
    }

private slots:
    void initTestCase()
    {
        const QString path = m_dir.filePath(u"server.mdb"_s);
        QVERIFY(store::createShipmentDatabase(path, Password));
        std::vector<store::ShipmentRecord> records;
        for (qint64 id = 1; id <= Records; ++id)
            records.push_back(recordNumber(id));
        QVERIFY(logfixtures::insertRecords(path, Password, records));
        QVERIFY(m_store.openDatabase(path, Password));
    }

    void init()
    {
        m_list = std::make_unique<ShipmentListModel>(m_store);
        new QAbstractItemModelTester(m_list.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     m_list.get());
    }

    void everyRowReadsItsRecordInAnyOrder()
    {
        m_list->showRecords(*m_store.listIds());
        QCOMPARE(m_list->rowCount(), Records);
        // In order as a printout reads, backwards, and jumping about as a scrolling view does.
        std::vector<int> rows(static_cast<size_t>(Records));
        std::iota(rows.begin(), rows.end(), 0);
        std::vector<int> backwards(rows.rbegin(), rows.rend());
        std::vector<int> jumps = rows;
        std::shuffle(jumps.begin(), jumps.end(), std::mt19937(7));
        for (const auto *order : {&rows, &backwards, &jumps}) {
            for (int row : *order) {
                if (rowText(row) != expectedText(row + 1))
                    QFAIL(qPrintable(u"row %1 reads %2"_s.arg(row).arg(rowText(row))));
            }
        }
        // A reader of whole rows gets the same texts in one call a row.
        for (int row : jumps) {
            const QString whole
                = m_list->index(row, 0).data(printjob::RowTextsRole).toStringList().join(u'|');
            if (whole != expectedText(row + 1))
                QFAIL(qPrintable(u"row %1 reads %2 as a whole"_s.arg(row).arg(whole)));
        }
        QCOMPARE(m_list->record(41)->trackingNumber, u"SF42"_s);
        QCOMPARE(m_list->recordId(41), 42);
    }

    void theWholeLogIsListedASliceAtATime()
    {
        QSignalSpy listed(m_list.get(), &ShipmentListModel::wholeLogListed);
        QVERIFY(m_list->showWholeLog());
        QCOMPARE(m_list->rowCount(), int(ShipmentListModel::FirstIds));
        QCOMPARE(rowText(255), expectedText(256));
        std::vector<int> counts;
        while (m_list->canFetchMore({})) {
            QCOMPARE(listed.size(), 0);
            m_list->fetchMore({});
            counts.push_back(m_list->rowCount());
        }
        const int firstSlice = int(ShipmentListModel::FirstIds + ShipmentListModel::IdsPerSlice);
        QCOMPARE(counts, (std::vector<int>{firstSlice, firstSlice + int(ShipmentListModel::IdsPerSlice),
                                           Records}));
        QCOMPARE(listed.size(), 1);
        for (int row = 0; row < Records; row += 97)
            QCOMPARE(m_list->recordId(row), row + 1);
        QCOMPARE(rowText(Records - 1), expectedText(Records));
    }

    // Another program changes the log while it is being listed: a record it deletes shows as
    // it was read with the first screen, shows empty once listed but not yet read, and is left
    // out when not yet listed; its new record is listed at the end.
    void rowsFollowAnotherProgramsChangesWhileTheLogIsListed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"server.mdb"_s);
        const int listedFirst = int(ShipmentListModel::FirstIds + ShipmentListModel::IdsPerSlice);
        const int records = listedFirst + 100;
        std::vector<store::ShipmentRecord> written;
        for (qint64 id = 1; id <= records; ++id)
            written.push_back(recordNumber(id));
        QVERIFY(store::createShipmentDatabase(path, Password));
        QVERIFY(logfixtures::insertRecords(path, Password, written));
        store::ShipmentStore log;
        QVERIFY(log.openDatabase(path, Password));
        ShipmentListModel list(log);
        QSignalSpy unreadable(&list, &ShipmentListModel::rowsUnreadable);
        QVERIFY(list.showWholeLog());
        list.fetchMore({});
        QCOMPARE(list.rowCount(), listedFirst);

        store::ShipmentStore other;
        QVERIFY(other.openDatabase(path, Password));
        for (qint64 id : {10, 5000, listedFirst + 50})
            QVERIFY(other.deleteShipment(id));
        QCOMPARE(other.insertShipment(recordNumber(records + 1)), store::ShipmentStore::InsertResult::Stored);
        list.fetchAll();

        std::vector<qint64> expected;
        for (qint64 id = 1; id <= records + 1; ++id) {
            if (id != listedFirst + 50)
                expected.push_back(id);
        }
        QCOMPARE(list.rowCount(), int(expected.size()));
        for (int row = 0; row < list.rowCount(); ++row) {
            const qint64 id = expected[size_t(row)];
            const auto shown = list.record(row);
            if (list.recordId(row) != id || (id == 5000) != !shown
                || (shown && shown->productName != recordNumber(id).productName))
                QFAIL(qPrintable(u"row %1 holds record %2"_s.arg(row).arg(list.recordId(row))));
        }
        QCOMPARE(list.index(4999, 0).data().toString(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(unreadable.size(), 0);
    }

    void rowsFollowTheGivenIdsWhateverTheirOrder()
    {
        // As a search result or a list with deleted records: gaps, and ids not ascending.
        std::vector<qint64> ids;
        for (qint64 id = Records; id > 0; id -= 7)
            ids.push_back(id);
        const std::vector<qint64> kept = ids;
        m_list->showRecords(std::move(ids));
        QCOMPARE(m_list->rowCount(), int(kept.size()));
        for (int row = 0; row < m_list->rowCount(); ++row)
            QCOMPARE(rowText(row), expectedText(kept[size_t(row)]));
    }

    void aRecordNoLongerStoredShowsEmptyWithoutAnAlarm()
    {
        QSignalSpy unreadable(m_list.get(), &ShipmentListModel::rowsUnreadable);
        m_list->showRecords({1, Records + 5, 3});
        QCOMPARE(m_list->index(1, 0).data().toString(), QString());
        QCOMPARE(m_list->index(1, 5).data().toString(), QString::number(Records + 5));
        QVERIFY(!m_list->record(1));
        QCOMPARE(m_list->record(2)->productName, u"商品3"_s);
        QCoreApplication::processEvents();
        QCOMPARE(unreadable.size(), 0);
    }

    // Rows read again after their chunk was dropped are read into the memory of another chunk:
    // a row whose record is not stored keeps nothing of the record that was there before.
    void aChunkReadAgainKeepsNothingOfTheOneItReplaced()
    {
        std::vector<qint64> ids = *m_store.listIds();
        ids[2] = Records + 5;
        m_list->showRecords(ids);
        for (int row = 0; row < Records; ++row)
            (void)m_list->record(row); // the first chunk is dropped on the way
        QVERIFY(!m_list->record(2));
        QCOMPARE(rowText(2), u"|||||%1"_s.arg(Records + 5));
        QCOMPARE(rowText(3), expectedText(4));
        QCOMPARE(m_list->index(2, 0).data(printjob::RowTextsRole).toStringList().join(u'|'),
                 u"|||||%1"_s.arg(Records + 5));
    }

    void aClosedLogReadsEmptyWithoutAnAlarm()
    {
        store::ShipmentStore closing;
        QVERIFY(closing.openDatabase(m_dir.filePath(u"server.mdb"_s), Password));
        ShipmentListModel list(closing);
        QSignalSpy unreadable(&list, &ShipmentListModel::rowsUnreadable);
        list.showRecords({1, 2});
        closing.closeDatabase(); // as when the window closes while another window holds the list
        QCOMPARE(list.index(0, 0).data().toString(), QString());
        QCOMPARE(list.index(1, 5).data().toString(), u"2"_s);
        QCoreApplication::processEvents();
        QCOMPARE(unreadable.size(), 0);
    }

    void rowsAppendedAfterARowWasReadShowTheirRecords()
    {
        m_list->appendRecords(std::vector<qint64>{1, 2, 3});
        QCOMPARE(rowText(2), expectedText(3)); // the first chunk is read while it holds 3 rows
        m_list->appendRecords(std::vector<qint64>{4, 5});
        QCOMPARE(rowText(3), expectedText(4));
        QCOMPARE(rowText(4), expectedText(5));
    }

    void aLongFillLaysTheListOutOnlyAFewTimes()
    {
        const auto cursor = m_store.searchField(store::ShipmentField::ProductName, u"%"_s);
        QSignalSpy appended(m_list.get(), &ShipmentListModel::rowsInserted);
        CountingPump pump;
        app::fillListFromCursor(*m_list, *cursor, &pump);
        QVERIFY(!cursor->hasFailed());
        QCOMPARE(m_list->rowCount(), Records);
        QCOMPARE(pump.runs, Records);
        // Each batch at least doubles the list: about log2(rows) appends, not one per pump.
        QVERIFY2(appended.size() <= 20, qPrintable(QString::number(appended.size())));
        QCOMPARE(rowText(Records - 1), expectedText(Records));
    }
};

QTEST_GUILESS_MAIN(ShipmentListTest)
#include "tst_shipmentlist.moc"
