// The list's export, read back by independent readers (openpyxl, Python's csv module) and
// compared cell by cell, awkward texts included; a cancelled or failed export leaves no file.
#include "SheetTool.h"

#include "exchange/ListExport.h"
#include "exchange/XlsxWriter.h"
#include "printing/job/ReportList.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::exchange;

namespace {

// A list as the print module reads it: titles and rows of texts.
class TextList final : public tallyport::printjob::ReportList
{
public:
    // Only titles and rows vary between the tests; every other answer below is fixed: a report
    // view without check boxes, columns 100 wide and left aligned, 9 point.
    QStringList titles;
    QList<QStringList> rows;

    bool isReportView() const override { return true; }
    bool hasCheckBoxes() const override { return false; }
    bool isRowChecked(int) const override { return false; }
    int rowCount() const override { return int(rows.size()); }
    int columnCount() const override { return int(titles.size()); }
    // rows[row] is not range checked, so row must be below rowCount(); value(column) gives an
    // empty text for a column past the end of a short row, which is how a one-cell row still has
    // six columns.
    QString cellText(int row, int column) const override { return rows[row].value(column); }
    QString columnTitle(int column) const override { return titles.value(column); }
    int columnWidth(int) const override { return 100; }
    tallyport::printjob::ColumnAlignment columnAlignment(int) const override
    {
        return tallyport::printjob::ColumnAlignment::Left;
    }
    double fontPointSize() const override { return 9; }
};

// Six columns; every row of awkwardList has six cells, the last a running number from 1 to 7, so
// the CSV file must end in ",7" and a line break.
const QStringList Titles
    = {u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s, u"快递编号"_s, u"发货时间"_s, u"编号"_s};

// Each row aims at a reader pitfall: quotes and separators that need quoting, CR, LF and CRLF
// inside cells, leading characters a spreadsheet runs as a formula, surrogate pairs, number-,
// boolean- and date-like texts, texts in the XLSX _xHHHH_ escape form, a control character, a
// noncharacter and XML specials.
TextList awkwardList()
{
    TextList list;
    list.titles = Titles;
    list.rows = {
        {u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"0012345678901234567"_s, u"2026年12月14日"_s, u"1"_s},
        {u"他说\"好\", 然后走了"_s, u"两行\r\n地址"_s, u"一行\n又一行"_s, u"SF,1"_s, u"2026年1月2日"_s, u"2"_s},
        {u"=1+1"_s, u"+8613800000000"_s, u"-5折"_s, u"@home"_s, u"\t缩进"_s, u"3"_s},
        {u"\r回车"_s, u"😀𠀀"_s, u" 前后空格 "_s, u"O'Brien's"_s, u"a;b"_s, u"4"_s},
        {u"1e5"_s, u"TRUE"_s, u"_x0041_"_s, u"12345678901234567890"_s, u"2026-12-14"_s, u"5"_s},
        {u"响铃\a"_s, u"0"_s, u"x_x005F_y"_s, u"-"_s, u"="_s, u"6"_s},
        {u"全角，（Ａ）"_s, u"非字符\uFFFF"_s, u"a&b<c>\"d\""_s, u"_x"_s, u"x_"_s, u"7"_s},
    };
    return list;
}

// What a spreadsheet shows of a cell that the CSV guards against running as a formula.
QString guarded(const QString &cell)
{
    // The guarded leading characters are =, +, -, @, tab and CR. For example "=1+1" reads back as
    // "'=1+1", "-5折" as "'-5折" and the lone "-" as "'-", while "0", "1e5" and "TRUE" stay as they
    // are. The isEmpty check keeps front() off an empty cell.
    static const QString starts = u"=+-@\t\r"_s;
    return !cell.isEmpty() && starts.contains(cell.front()) ? u'\'' + cell : cell;
}

// A progress callback that says stop once `written` reaches m_row; `calls` counts how often the
// export reported, and the second parameter is ignored.
class CancelAt final : public ExportProgress
{
public:
    explicit CancelAt(qint64 row) : m_row(row) { }
    qint64 calls = 0;
    bool advance(qint64 written, qint64) override
    {
        ++calls;
        // Returning false asks the export to stop. With m_row = 2 * ProgressRows, a report at
        // ProgressRows rows goes on and the one at 2 * ProgressRows stops it.
        return written < m_row;
    }

private:
    qint64 m_row;
};

// A device with room for `room` bytes, as a disk that fills up.
class FillingDevice final : public QBuffer
{
public:
    // room is the total number of bytes the device may ever hold, not a per-write limit.
    explicit FillingDevice(qint64 room) : m_room(room) { }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        // A write that would take the buffer past room fails whole with -1 and stores nothing of
        // it, so room 0 fails the very first write. Within room it behaves as a plain QBuffer.
        return size() + length > m_room ? -1 : QBuffer::writeData(data, length);
    }

private:
    qint64 m_room;
};

} // namespace

// m_dir is one temporary folder shared by the slots, so each slot writes under its own file name.
class ExchangeExportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void csvReadsBackCellForCell()
    {
        const TextList list = awkwardList();
        const QString file = m_dir.filePath(u"list.csv"_s);
        // The format is chosen from the file name's extension.
        QCOMPARE(exportFormatFor(file), ExportFormat::Csv);
        QCOMPARE(exportList(list, file, ExportFormat::Csv), ExportResult::Written);

        // Expected rows: the titles, which start with no guarded character and so come back as
        // they are, then each cell of each row as guarded() says a spreadsheet shows it.
        QList<QStringList> expected{Titles};
        for (const QStringList &row : list.rows) {
            QStringList cells;
            for (const QString &cell : row)
                cells << guarded(cell);
            expected << cells;
        }
        QCOMPARE(sheettool::read(u"read-csv"_s, file), expected);

        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF\xE5\x95\x86")); // the mark, then 商
        // Every record ends in CRLF, and the last record's last cell is "7".
        QVERIFY(bytes.endsWith(",7\r\n"));
        // Seven rows plus the title row give 8 record ends. Only "两行\r\n地址" holds a CRLF of its
        // own; the lone "\n" and "\r" in other cells add none, so the total is 9.
        QCOMPARE(bytes.count("\r\n"), list.rows.size() + 1 + 1); // and one inside a cell
    }

    void xlsxReadsBackCellForCellAsTexts()
    {
        const TextList list = awkwardList();
        // An upper-case extension still maps to XLSX.
        const QString file = m_dir.filePath(u"list.XLSX"_s);
        QCOMPARE(exportFormatFor(file), ExportFormat::Xlsx);
        QCOMPARE(exportList(list, file, ExportFormat::Xlsx), ExportResult::Written);
        // A number-like text reading back as a number would show as "int:..." here.
        QCOMPARE(sheettool::read(u"read-xlsx"_s, file), QList<QStringList>{Titles} + list.rows);
    }

    // A sheet of many pieces, compressed while the next rows are made, reads back whole and in
    // order; a disk that fills up on the way fails the workbook.
    void aLargeSheetReadsBackInOrder()
    {
        TextList list;
        list.titles = Titles;
        // 30000 rows of six cells; the tracking number pads the row to eight digits, so row 7
        // gives "SF00000007", and the last cell is the row plus one.
        for (int row = 0; row < 30000; ++row)
            list.rows << QStringList{u"商品%1"_s.arg(row), u"买家"_s, u"顺丰快递"_s,
                                     u"SF%1"_s.arg(row, 8, 10, QChar(u'0')), u"2026年12月14日"_s,
                                     QString::number(row + 1)};
        const QString file = m_dir.filePath(u"large.xlsx"_s);
        QCOMPARE(exportList(list, file, ExportFormat::Xlsx), ExportResult::Written);
        QCOMPARE(sheettool::read(u"read-xlsx"_s, file), QList<QStringList>{Titles} + list.rows);

        // Writes the titles and every row through XlsxWriter onto a FillingDevice of that room,
        // stops at the first result that is not Ok, closes only after all rows went well, and
        // returns the result with the bytes the device ended up holding.
        const auto written = [&](qint64 room) {
            FillingDevice device(room);
            device.open(QIODevice::WriteOnly);
            XlsxWriter workbook(&device, u"发货资料"_s);
            XlsxWriter::Result result = workbook.writeRow(Titles);
            for (qsizetype row = 0; result == XlsxWriter::Result::Ok && row < list.rows.size(); ++row)
                result = workbook.writeRow(list.rows[row]);
            // The result of close counts too, so a device that runs out while the workbook is
            // being finished still reports a failure.
            if (result == XlsxWriter::Result::Ok)
                result = workbook.close();
            return std::pair(result, device.size());
        };
        // With unlimited room the write succeeds, and its size is the reference for the smaller
        // rooms tried below.
        const auto [whole, size] = written(std::numeric_limits<qint64>::max());
        QCOMPARE(whole, XlsxWriter::Result::Ok);
        QVERIFY(size > 200000); // the sheet went to the compressor in several pieces
        // Rooms of 0, 2000, half the size and one byte short of it: whether the device fills at
        // once, early, midway or at the very last byte, the workbook must end Failed. The room is
        // printed if one does not.
        for (const qint64 room : {qint64(0), qint64(2000), size / 2, size - 1})
            QVERIFY2(written(room).first == XlsxWriter::Result::Failed, qPrintable(QString::number(room)));
    }

    void anEmptyListWritesItsTitles_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::newRow("csv") << ExportFormat::Csv;
        QTest::newRow("xlsx") << ExportFormat::Xlsx;
    }
    // Runs once for each format in the data above: a list with titles and no rows is still Written
    // and reads back as the title row alone.
    void anEmptyListWritesItsTitles()
    {
        QFETCH(ExportFormat, format);
        TextList list;
        list.titles = Titles;
        const bool xlsx = format == ExportFormat::Xlsx;
        const QString file = m_dir.filePath(xlsx ? u"empty.xlsx"_s : u"empty.csv"_s);
        QCOMPARE(exportList(list, file, format), ExportResult::Written);
        QCOMPARE(sheettool::read(xlsx ? u"read-xlsx"_s : u"read-csv"_s, file),
                 QList<QStringList>{Titles});
    }

    // Cancelled half-way, or failing, an export leaves no file, and a file of that name that
    // was there before stays as it was.
    void aCancelledExportLeavesNoFile_data()
    {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<bool>("existing");
        QTest::newRow("csv") << ExportFormat::Csv << false;
        QTest::newRow("xlsx") << ExportFormat::Xlsx << false;
        QTest::newRow("csv over a file") << ExportFormat::Csv << true;
        QTest::newRow("xlsx over a file") << ExportFormat::Xlsx << true;
    }
    void aCancelledExportLeavesNoFile()
    {
        QFETCH(ExportFormat, format);
        QFETCH(bool, existing);
        TextList list;
        list.titles = Titles;
        // Five batches of ProgressRows rows, so the stop after the second batch comes well before
        // the end.
        for (int i = 0; i < 5 * int(ProgressRows); ++i)
            list.rows << QStringList{u"茶杯"_s, u"买家"_s, u"快递"_s, u"SF%1"_s.arg(i), u"2026年1月1日"_s, QString::number(i)};
        // A folder of its own for each data row, so the listing below sees only this export's
        // files.
        QTemporaryDir dir;
        const QString file = dir.filePath(u"cancelled.out"_s);
        // The existing file stands for an earlier export of the same name, which the failed one
        // must leave untouched.
        if (existing) {
            QFile before(file);
            QVERIFY(before.open(QIODevice::WriteOnly));
            before.write("earlier export");
        }
        CancelAt cancel(2 * ProgressRows);
        QCOMPARE(exportList(list, file, format, &cancel), ExportResult::Cancelled);
        // Two calls: the report after the first batch went on, and the one after the second
        // stopped the export.
        QCOMPARE(cancel.calls, 2);
        // Hidden files are listed too, so a temporary file left beside the target would fail the
        // check; the earlier file is the only entry allowed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 existing ? QStringList{u"cancelled.out"_s} : QStringList{});
        if (existing) {
            QFile after(file);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), QByteArray("earlier export"));
        }
    }

    void whatXlsxCannotHoldIsRefused()
    {
        TextList list;
        list.titles = Titles;
        // One cell of 32768 characters, one more than an XLSX cell holds; the other columns of the
        // row read as empty.
        list.rows << QStringList{QString(32768, u'长')};
        QTemporaryDir dir;
        QCOMPARE(exportList(list, dir.filePath(u"long.xlsx"_s), ExportFormat::Xlsx),
                 ExportResult::CellTooLongForXlsx);
        // The refusal writes nothing at all, not even a partial file.
        QVERIFY(QDir(dir.path()).isEmpty());
        // The same list goes to CSV whole.
        QCOMPARE(exportList(list, dir.filePath(u"long.csv"_s), ExportFormat::Csv),
                 ExportResult::Written);
    }

    void anUnwritableFolderFails()
    {
        const TextList list = awkwardList();
        // A path through a folder that does not exist ends in Failed; the folder is not created.
        QCOMPARE(exportList(list, m_dir.filePath(u"missing/list.csv"_s), ExportFormat::Csv),
                 ExportResult::Failed);
    }
};

QTEST_GUILESS_MAIN(ExchangeExportTest)
#include "tst_exchange_export.moc"
