/*
 * Tests the shipment-entry text helpers (date text, copy line, first missing field) and the
 * tracking-number lookup, each as a QTest data-driven slot whose `_data` rows are read back with
 * QFETCH. For the lookup, a ScriptedDriver sits under a real ShipmentStore. Every query it
 * receives returns a cursor that walks a fixed list of tracking numbers and then either ends or
 * reports failure. The test then checks which TrackingNumberLookup result `lookUpTrackingNumber`
 * gives for that script.
 */
#include "app/ShipmentEntry.h"
#include "app/ShipmentTexts.h"
#include "store/ShipmentStore.h"
#include "store/SqlCipherDriver.h"

#include <QTest>

// Registers ShipmentRecord with the meta-type system, which QTest::addColumn needs before it can
// be a column type.
Q_DECLARE_METATYPE(tallyport::store::ShipmentRecord)

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

// A log whose every query finds the given tracking numbers, in this order, and then either
// ends or fails (as a damaged page makes a walk fail).
class ScriptedDriver final : public store::DatabaseDriver
{
public:
    ScriptedDriver(QStringList found, bool failsAtEnd)
        : m_found(std::move(found))
        , m_failsAtEnd(failsAtEnd)
    {
    }
    bool open(const QString &, const QString &) override { return true; }
    void close() override { }
    bool isOpen() const override { return true; }
    // Every write reports 1; none of these tests depends on what a write returns.
    std::optional<qint64> execute(const QString &, const QVariantList &) override { return 1; }
    // SQL and parameters are ignored. Each query gets a fresh cursor over the same script starting
    // at row 0, so every query the lookup makes sees the same rows.
    std::unique_ptr<store::RecordCursor> query(const QString &, const QVariantList &) override
    {
        return std::make_unique<Cursor>(m_found, m_failsAtEnd);
    }
    const store::SqlDialect &dialect() const override { return m_sqlite.dialect(); }

private:
    class Cursor final : public store::RecordCursor
    {
    public:
        Cursor(QStringList found, bool failsAtEnd)
            : m_found(std::move(found))
            , m_failsAtEnd(failsAtEnd)
        {
        }
        void moveFirst() override { m_row = 0; }
        // An empty script is at its end at once, so a walk over it finds nothing.
        bool atEnd() const override { return m_row >= m_found.size(); }
        void moveNext() override { ++m_row; }
        // The failure only shows once the walk has passed every scripted row. Rows before it read
        // normally, as they would before a walk hit a damaged page.
        bool hasFailed() const override { return atEnd() && m_failsAtEnd; }
        // Whatever column is asked for, the current scripted tracking number is returned, and an
        // empty string once past the end.
        QString text(QStringView) const override { return atEnd() ? QString() : m_found.at(m_row); }
        // Any integer column, such as an id, reads as the 1-based row number.
        qint64 integer(QStringView) const override { return m_row + 1; }
        void close() override { }

    private:
        QStringList m_found;
        bool m_failsAtEnd;
        // Starts at 0, so the first row can be read even without moveFirst.
        qsizetype m_row = 0;
    };

    QStringList m_found;
    bool m_failsAtEnd;
    store::SqlCipherDriver m_sqlite; // speaks its SQL, never opened
};

} // namespace

class ShipmentTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void dispatchDateHasNoLeadingZeros_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("single digits") << QDate(2010, 3, 9) << u"2010年3月9日"_s;
        QTest::newRow("two digits") << QDate(2010, 12, 25) << u"2010年12月25日"_s;
        QTest::newRow("january") << QDate(2011, 1, 5) << u"2011年1月5日"_s;
    }
    void dispatchDateHasNoLeadingZeros()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(app::dispatchDateText(date), text);
    }

    void copyLineKeepsEveryCharacter()
    {
        const store::ShipmentRecord tea{7, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF100"_s,
                                        u"2010年3月9日"_s};
        QCOMPARE(app::copyLine(tea),
                 u"商品名称：茶杯  买家姓名：买家甲  快递公司：顺丰快递  快递编号：SF100  发货时间：2010年3月9日"_s);
        // Leading and trailing spaces are kept: the product's trailing space plus the two-space
        // separator gives three spaces before the buyer's label.
        const store::ShipmentRecord spaced{1, u" 茶 杯 "_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QCOMPARE(app::copyLine(spaced),
                 u"商品名称： 茶 杯   买家姓名：a  快递公司：b  快递编号：c  发货时间：d"_s);
    }

    void firstMissingFieldFollowsFormOrder_data()
    {
        QTest::addColumn<store::ShipmentRecord>("typed");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        const store::ShipmentRecord full{0, u"茶杯"_s, u"甲"_s, u"Ems快递"_s, u"SF1"_s, u"2010年3月9日"_s};
        // Takes a pointer to one QString member and returns a copy of `full` with that field
        // blanked, so each row differs from a complete record in only the fields it names.
        auto without = [full](QString store::ShipmentRecord::*member) {
            store::ShipmentRecord r = full;
            r.*member = QString();
            return r;
        };
        store::ShipmentRecord productAndBuyer = without(&store::ShipmentRecord::productName);
        productAndBuyer.buyerName.clear();
        // Both product and buyer are empty; the product, first in form order at index 0, is the
        // one reported.
        QTest::newRow("product and buyer") << productAndBuyer << 0 << u"商品名称不能为空"_s;
        QTest::newRow("buyer") << without(&store::ShipmentRecord::buyerName) << 1 << u"买家姓名不能为空"_s;
        QTest::newRow("courier") << without(&store::ShipmentRecord::courier) << 2 << u"快递公司不能为空"_s;
        QTest::newRow("tracking") << without(&store::ShipmentRecord::trackingNumber) << 3 << u"快递编号不能为空"_s;
        QTest::newRow("date") << without(&store::ShipmentRecord::dispatchDate) << 4 << u"发货时间不能为空"_s;
        store::ShipmentRecord spaces = full;
        spaces.trackingNumber = u"   "_s;
        // A tracking number of only spaces counts as filled: index -1 and an empty message mean no
        // field is missing.
        QTest::newRow("spaces are text") << spaces << -1 << QString();
    }
    void firstMissingFieldFollowsFormOrder()
    {
        QFETCH(store::ShipmentRecord, typed);
        QFETCH(int, field);
        QFETCH(QString, message);
        const auto missing = app::firstMissingField(typed);
        // A missing result maps to -1 and an empty message, so a row can expect that nothing is
        // missing.
        QCOMPARE(missing ? missing->index : -1, field);
        QCOMPARE(missing ? missing->message : QString(), message);
    }

    void onlyAnExactTrackingNumberIsADuplicate_data()
    {
        using app::TrackingNumberLookup;
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<bool>("failsAtEnd");
        QTest::addColumn<TrackingNumberLookup>("lookup");
        QTest::newRow("none") << QStringList() << false << TrackingNumberLookup::NotStored;
        // Differs from the searched "SF100" only in case, so it is not a duplicate.
        QTest::newRow("other case only") << QStringList{u"sf100"_s} << false << TrackingNumberLookup::NotStored;
        QTest::newRow("exact after other case") << QStringList{u"sf100"_s, u"SF100"_s} << false
                                                << TrackingNumberLookup::Stored;
        // The exact number is read before the failure surfaces, so it counts as stored even though
        // the walk fails.
        QTest::newRow("exact, then the walk fails") << QStringList{u"SF100"_s} << true
                                                    << TrackingNumberLookup::Stored;
        // Rows it could not read may hold the number: never taken for a free number.
        QTest::newRow("walk fails") << QStringList{u"sf100"_s} << true << TrackingNumberLookup::Failed;
    }
    void onlyAnExactTrackingNumberIsADuplicate()
    {
        QFETCH(QStringList, found);
        QFETCH(bool, failsAtEnd);
        QFETCH(app::TrackingNumberLookup, lookup);
        // The store takes ownership of the scripted driver for the test's lifetime.
        store::ShipmentStore log(std::make_unique<ScriptedDriver>(found, failsAtEnd));
        QCOMPARE(app::lookUpTrackingNumber(log, u"SF100"_s), lookup);
    }
};

QTEST_GUILESS_MAIN(ShipmentTextsTest)
#include "tst_shipmenttexts.moc"
