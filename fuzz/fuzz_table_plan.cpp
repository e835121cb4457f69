// Loads a table from its saved form, lays it out and paints its first pages. Whatever the bytes,
// loading either refuses them or gives a table whose page plan stays within what the table
// limits promise and paints without fault.
//
// Built twice: on raw bytes, and with TALLYPORT_STRUCTURED_MUTATIONS on mutations of the table's
// own structure (extreme counts and lengths, duplicated rows and columns, merges anywhere,
// heading rows and page setups of any value), which reach deep into the layout where random
// bytes rarely stay a table at all.
#include "FuzzCheck.h"

#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/content/PaperSizes.h"
#include "printing/engine/table/layout/PagePlan.h"
#include "printing/engine/table/painting/PagePainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

#ifdef TALLYPORT_STRUCTURED_MUTATIONS
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <limits>
#include <random>
#endif

using namespace tallyport::engine;

namespace {

void checkPlan(const GridDataSource &table, const PagePlan &plan)
{
    FUZZ_REQUIRE(plan.pageCount() >= 1);
    FUZZ_REQUIRE(plan.pageBodyHeight >= 1);
    FUZZ_REQUIRE(plan.headingRows >= 0 && plan.headingRows <= table.rowCount());
    qint64 placedCells = 0;
    int nextRow = plan.headingRows + 1;
    for (const PlannedPage &page : plan.pages) {
        FUZZ_REQUIRE(int(page.rows.size()) >= plan.headingRows);
        for (std::size_t i = 0; i < page.rows.size(); ++i) {
            const PlacedRow &row = page.rows[i];
            FUZZ_REQUIRE(row.height >= 0 && row.y >= 0);
            FUZZ_REQUIRE(qint64(row.y) + row.height <= plan.pageBodyHeight);
            if (i < std::size_t(plan.headingRows)) {
                FUZZ_REQUIRE(row.row == int(i) + 1);
                continue;
            }
            // Every row of the table once, in order.
            FUZZ_REQUIRE(row.row == nextRow);
            ++nextRow;
        }
        placedCells += qint64(page.cells.size());
        for (const PlacedCell &cell : page.cells)
            FUZZ_REQUIRE(cell.format >= 0 && cell.format < int(plan.formats.size()));
    }
    FUZZ_REQUIRE(nextRow == table.rowCount() + 1 || (table.rowCount() == plan.headingRows));
    // The table's own cells once, and heading rows again on later pages only within the limit.
    FUZZ_REQUIRE(placedCells <= 2 * TableLimits::MaxCells);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_table_plan";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    GridDataSource table;
    if (!table.loadTable(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    const PagePlan plan = buildPagePlan(table, FallbackPaper);
    checkPlan(table, plan);

    // A coarse device keeps painting quick; what is checked is that it completes.
    QImage page(300, 420, QImage::Format_RGB32);
    page.setDotsPerMeterX(1000);
    page.setDotsPerMeterY(1000);
    QPainter painter(&page);
    for (int index = 0; index < qMin(plan.pageCount(), 2); ++index)
        paintPlannedPage(painter, plan, index);
    return 0;
}

#ifdef TALLYPORT_STRUCTURED_MUTATIONS

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

namespace {

// Values that sit on or just past the limits the loader checks, and ordinary small ones.
int extremeValue(std::mt19937 &random)
{
    static const int values[] = {0,
                                 1,
                                 2,
                                 -1,
                                 3,
                                 10,
                                 60,
                                 1000,
                                 2970,
                                 TableLimits::MaxLength,
                                 TableLimits::MaxLength + 1,
                                 TableLimits::MaxColumns,
                                 TableLimits::MaxRows,
                                 std::numeric_limits<int>::max(),
                                 std::numeric_limits<int>::min()};
    return values[random() % std::size(values)];
}

// Counts the numbers and arrays in `value`, or, once `target` reaches 0, changes the one found.
class TreeMutation
{
public:
    enum class Kind { Number, Array };
    TreeMutation(Kind kind, std::mt19937 &random, int target)
        : m_kind(kind)
        , m_random(random)
        , m_target(target)
    { }

    int seen() const { return m_seen; }

    QJsonValue visit(const QJsonValue &value)
    {
        if (value.isDouble() && m_kind == Kind::Number && m_seen++ == m_target)
            return extremeValue(m_random);
        if (value.isArray()) {
            QJsonArray array = value.toArray();
            if (m_kind == Kind::Array && m_seen++ == m_target)
                return resized(array);
            for (qsizetype i = 0; i < array.size(); ++i)
                array[i] = visit(array.at(i));
            return array;
        }
        if (value.isObject()) {
            QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it)
                it.value() = visit(it.value());
            return object;
        }
        return value;
    }

private:
    // Repeats one element many times, or drops some.
    QJsonArray resized(QJsonArray array)
    {
        if (array.isEmpty())
            return QJsonArray{extremeValue(m_random)};
        const qsizetype index = qsizetype(m_random() % std::size_t(array.size()));
        if (m_random() % 3 == 0) {
            array.removeAt(index);
            return array;
        }
        const QJsonValue element = array.at(index);
        const int copies = 1 + int(m_random() % 200);
        for (int i = 0; i < copies; ++i)
            array.insert(index, element);
        return array;
    }

    Kind m_kind;
    std::mt19937 &m_random;
    int m_target;
    int m_seen = 0;
};

QJsonObject mutated(QJsonObject table, std::mt19937 &random)
{
    switch (random() % 4) {
    case 0: { // a merge anywhere
        QJsonArray merges = table.value(QLatin1String("merges")).toArray();
        merges.append(QJsonArray{extremeValue(random), extremeValue(random), extremeValue(random),
                                 extremeValue(random)});
        table.insert(QLatin1String("merges"), merges);
        return table;
    }
    case 1: // heading rows of any count
        table.insert(QLatin1String("headerRows"), extremeValue(random));
        return table;
    default: {
        const auto kind = random() % 2 ? TreeMutation::Kind::Number : TreeMutation::Kind::Array;
        TreeMutation count(kind, random, -1);
        count.visit(table);
        if (count.seen() == 0)
            return table;
        TreeMutation change(kind, random, int(random() % unsigned(count.seen())));
        return change.visit(table).toObject();
    }
    }
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int seed)
{
    std::mt19937 random(seed);
    const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    // Bytes that are no table, and now and then a table too, get libFuzzer's own mutations.
    if (!document.isObject() || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const QByteArray bytes
            = QJsonDocument(mutated(document.object(), random)).toJson(QJsonDocument::Compact);
    if (std::size_t(bytes.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, bytes.constData(), std::size_t(bytes.size()));
    return std::size_t(bytes.size());
}

#endif
