// The import's column mapping and its check of a whole file with the entry's rules.
#include "exchange/ColumnMapping.h"
#include "exchange/ImportCheck.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::exchange;
using tallyport::store::ShipmentField;
using tallyport::store::ShipmentRecord;

namespace {

using Columns = std::array<int, 5>;
// NoColumn marks a field that no column of the file fills.
constexpr int None = ColumnMapping::NoColumn;

// A log that holds these tracking numbers.
StoredNumbersLookup logHolding(QSet<QString> stored, int *asked = nullptr)
{
    // Answers which of the asked numbers the log holds. When `asked` is given, it adds up the
    // count of numbers asked over all calls, so a test can check that each row was looked up once;
    // `stored` is captured by value.
    return [stored, asked](std::span<const QString> numbers) -> std::optional<QSet<QString>> {
        if (asked)
            *asked += int(numbers.size());
        QSet<QString> found;
        for (const QString &number : numbers) {
            if (stored.contains(number))
                found.insert(number);
        }
        return found;
    };
}

// A row as a reader hands it over: its number in the file, then its cells.
SheetRow row(qint64 number, QStringList cells)
{
    return {number, std::move(cells)};
}

// The date that checkImport puts in for rows without a date column, when the mapping allows it.
const QString Today = u"2026年12月14日"_s;

} // namespace

class ExchangeImportTest : public QObject
{
    Q_OBJECT

private slots:
    void columnsAreMatchedByHeading_data()
    {
        QTest::addColumn<QStringList>("headings");
        // Columns gives, for each field in the order 商品名称, 买家姓名, 快递公司, 快递编号, 发货时间, the index of
        // the heading that fills it. For example, 快递编号 is heading 0 in the first row, so the
        // fourth entry is 0. The today flag is true in exactly those rows where the date has no
        // column.
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<bool>("today");
        QTest::newRow("the log's own names, in another order")
            << QStringList{u"快递编号"_s, u"发货时间"_s, u"商品名称"_s, u"快递公司"_s, u"买家姓名"_s}
            << Columns{2, 4, 3, 0, 1} << false;
        QTest::newRow("a shop platform's names, no date")
            << QStringList{u"订单号"_s, u"宝贝标题"_s, u"收件人"_s, u"物流公司"_s, u"运单号"_s}
            << Columns{1, 2, 3, 4, None} << true;
        // Spaces inside a heading and colons of either width are passed over, and the shorter 快递
        // still maps to the courier.
        QTest::newRow("spaces, colons and letter case do not count")
            << QStringList{u" 商品 名称："_s, u"买家:"_s, u"快递"_s, u"快递单号"_s, u"发货日期"_s}
            << Columns{0, 1, 2, 3, 4} << false;
        // 名称 at 0 loses to 商品名称 at 1. For the number, 运单号 at 3 is taken and 单号 at 2 is left
        // unused.
        QTest::newRow("the own name wins over a variant further left")
            << QStringList{u"名称"_s, u"商品名称"_s, u"单号"_s, u"运单号"_s}
            << Columns{1, None, None, 3, None} << true;
        // Both headings could name the courier; only the leftmost gets it, and 物流 stays unmapped.
        QTest::newRow("no column fills two fields")
            << QStringList{u"快递"_s, u"物流"_s} << Columns{None, None, 0, None, None} << true;
        QTest::newRow("nothing known") << QStringList{u"A"_s, u""_s}
                                       << Columns{None, None, None, None, None} << true;
    }
    void columnsAreMatchedByHeading()
    {
        QFETCH(QStringList, headings);
        QFETCH(Columns, columns);
        QFETCH(bool, today);
        const ColumnMapping mapping = mapColumnsByHeading(headings);
        QCOMPARE(mapping.columns, columns);
        QCOMPARE(mapping.todayForMissingDate, today);
    }

    // Every refusal of the entry, over a whole file: the first empty field with the entry's
    // message, a number stored already, a number an earlier row has; letter case and spaces
    // count, and texts are taken exactly as they stand.
    void everyRowIsCheckedAsAnEntry()
    {
        // Row numbers skip 6, as a blank line would. The second argument to checkImport is 1 here,
        // which keeps the heading row out of both lists, and 0 in the tests below. Row 4 has only
        // four cells, so its date is missing as well.
        const SheetRows rows = {
            row(1, {u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s, u"快递编号"_s, u"发货时间"_s}),
            row(2, {u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF1"_s, u"2026年1月1日"_s}),
            row(3, {u""_s, u""_s, u"顺丰快递"_s, u"SF2"_s, u"2026年1月1日"_s}),
            row(4, {u"茶壶"_s, u"买家乙"_s, u"顺丰快递"_s, u""_s}),
            row(5, {u"杯垫"_s, u"买家丙"_s, u"圆通快递"_s, u"YT9"_s, u"2026年1月1日"_s}),
            row(7, {u"茶杯 "_s, u"买家甲"_s, u"顺丰快递"_s, u"SF1"_s, u"2026年1月2日"_s}),
            row(8, {u"茶盘"_s, u"买家丁"_s, u"申通快递"_s, u"sf1"_s, u"2026年1月3日"_s}),
            row(9, {u"茶叶"_s, u"买家戊"_s, u"申通快递"_s, u"SF1 "_s, u"2026年1月3日"_s}),
            row(10, {u" "_s, u" "_s, u" "_s, u"   "_s, u" "_s}),
        };
        int asked = 0;
        const ImportPlan plan = checkImport(rows, 1, mapColumnsByHeading(rows[0].cells), Today,
                                            logHolding({u"YT9"_s}, &asked));
        QVERIFY(!plan.lookupFailed);
        // Rows 2, 5, 7, 8, 9 and 10 reach the lookup. Rows 3 and 4 are refused on an empty field
        // first and are never asked about.
        QCOMPARE(asked, 6); // every row with its fields, once
        QStringList accepted;
        for (const ShipmentRecord &record : plan.accepted)
            accepted << record.trackingNumber;
        // "sf1", "SF1 " and the all-space "   " are all accepted: they differ from "SF1", and
        // spaces do not count as empty.
        QCOMPARE(accepted, (QStringList{u"SF1"_s, u"sf1"_s, u"SF1 "_s, u"   "_s}));
        // The accepted record holds the cells exactly as the file has them, with 0 as its first
        // value.
        QCOMPARE(plan.accepted[0], (ShipmentRecord{0, u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s,
                                                   u"SF1"_s, u"2026年1月1日"_s}));

        QList<std::pair<qint64, QString>> refused;
        for (const RefusedRow &r : plan.refused)
            refused.append({r.rowNumber, r.reason});
        // Refusals come in file order. Row 3 names only the first of its two empty fields, row 5's
        // number is in the log, and row 7 repeats row 2's number despite the trailing space in its
        // goods name.
        QCOMPARE(refused, (QList<std::pair<qint64, QString>>{
                              {3, u"商品名称不能为空"_s},
                              {4, u"快递编号不能为空"_s},
                              {5, u"快递编号已录入过"_s},
                              {7, u"快递编号与第2行相同"_s}}));
        QCOMPARE(plan.refused[1].cells, rows[3].cells); // kept as the file has it, for the saved list
    }

    void aMissingDateColumnTakesTodayOnlyWhenAsked()
    {
        // Four cells and no date column; the mapping below leaves the date unmapped.
        const SheetRows rows = {row(1, {u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF1"_s})};
        ColumnMapping mapping;
        mapping.columns = {0, 1, 2, 3, None};
        mapping.todayForMissingDate = true;
        ImportPlan plan = checkImport(rows, 0, mapping, Today, logHolding({}));
        QCOMPARE(plan.accepted.size(), size_t(1));
        QCOMPARE(plan.accepted[0].dispatchDate, Today);

        mapping.todayForMissingDate = false;
        plan = checkImport(rows, 0, mapping, Today, logHolding({}));
        QVERIFY(plan.accepted.empty());
        // Without the flag, the missing date is an empty field like any other.
        QCOMPARE(plan.refused.front().reason, u"发货时间不能为空"_s);
    }

    void aLogThatCannotBeSearchedStoresNothing()
    {
        const SheetRows rows = {row(1, {u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"SF1"_s, Today})};
        ColumnMapping mapping;
        mapping.columns = {0, 1, 2, 3, 4};
        const ImportPlan plan = checkImport(rows, 0, mapping, Today,
                                            [](std::span<const QString>) { return std::nullopt; });
        QVERIFY(plan.lookupFailed);
        QVERIFY(plan.accepted.empty());
    }
};

QTEST_GUILESS_MAIN(ExchangeImportTest)
#include "tst_exchange_import.moc"
