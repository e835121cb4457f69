// The import's readers: CSV texts in both encodings and three separators, XLSX workbooks made
// by an independent library, and files that are damaged, hostile or of no known kind, each of
// which must end in a message and no rows.
#include "SheetTool.h"

#include "exchange/CsvReader.h"
#include "exchange/SpreadsheetFile.h"
#include "exchange/TextDecoding.h"
#include "exchange/XlsxSheetReader.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tallyport::exchange;

namespace {

// Collects each row's cells in order, for comparing with a plain list.
QList<QStringList> cellsOf(const SheetRows &rows)
{
    QList<QStringList> cells;
    for (const SheetRow &row : rows)
        cells << row.cells;
    return cells;
}

// Collects each row's number in order, so a test can see which rows were skipped and how the rest
// were numbered.
QList<qint64> numbersOf(const SheetRows &rows)
{
    QList<qint64> numbers;
    for (const SheetRow &row : rows)
        numbers << row.number;
    return numbers;
}

// Orders as a shop's export has them, with the texts that trip readers up.
const QList<QStringList> Orders = {
    {u"商品名称"_s, u"收件人"_s, u"物流公司"_s, u"运单号"_s, u"发货日期"_s},
    {u"茶杯"_s, u"买家甲"_s, u"顺丰快递"_s, u"0012345678901234567"_s, u"2026年12月14日"_s},
    {u"他说\"好\", 然后"_s, u"两行\r\n地址"_s, u"a;b\tc"_s, u"SF1"_s, u"2026年1月2日"_s},
    {u"=1+1"_s, u"😀𠀀"_s, u" 空格 "_s, u"O'Brien"_s, u"2026年3月9日"_s},
};

} // namespace

// m_dir is shared by the slots, so the plain workbook made once is reused by every test that needs
// it.
class ExchangeReadersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A small workbook made by openpyxl: headings and one order.
    QString plainWorkbook()
    {
        const QString file = path(u"plain.xlsx"_s);
        // The workbook is made once and reused. An empty return means the outside writer failed,
        // and callers test for that.
        if (!QFile::exists(file)) {
            const QJsonObject spec{{u"sheets"_s,
                                    QJsonArray{QJsonObject{{u"title"_s, u"订单"_s},
                                                           {u"rows"_s, sheettool::jsonRows(Orders)}}}}};
            if (!sheettool::write(u"write-xlsx"_s, file, spec))
                return {};
        }
        return file;
    }

    // The plain workbook with some of its parts replaced.
    QString patchedWorkbook(const QString &name, const QJsonArray &parts)
    {
        const QString file = path(name);
        // Copies the plain workbook with the named parts replaced; an empty text means the tool
        // failed.
        return sheettool::write(u"replace-parts"_s, file,
                                {{u"source"_s, plainWorkbook()}, {u"parts"_s, parts}})
            ? file
            : QString();
    }

    // A replacement part whose text is prefix, then `repeat` written `times` times, then suffix,
    // so this process only holds the pieces of a part that may be hundreds of megabytes.
    static QJsonObject part(const QString &name, const QString &prefix, const QString &repeat = {},
                            qint64 times = 0, const QString &suffix = {})
    {
        return {{u"name"_s, name}, {u"prefix"_s, prefix}, {u"repeat"_s, repeat},
                {u"times"_s, times}, {u"suffix"_s, suffix}};
    }

private slots:
    void csvRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("cells");
        // Numbers count records, blank ones included, not physical lines.
        QTest::addColumn<QList<qint64>>("numbers");
        QTest::newRow("CRLF, last line without a break")
            << u"a,b\r\nc,d"_s << QList<QStringList>{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}}
            << QList<qint64>{1, 2};
        // The quoted CRLF spans two lines, yet the next record is numbered 2.
        QTest::newRow("quoted separators, quotes and line breaks")
            << u"\"x,1\",\"say \"\"hi\"\"\",\"l1\r\nl2\"\n2,\"\"\n"_s
            << QList<QStringList>{{u"x,1"_s, u"say \"hi\""_s, u"l1\r\nl2"_s}, {u"2"_s, u""_s}}
            << QList<qint64>{1, 2};
        // Records: "a", blank, ",,", "b", blank, "c". A lone CR ends a record too, and a record of
        // only empty cells is left out but counted, giving 1, 4 and 6.
        QTest::newRow("blank lines are no rows but count")
            << u"a\n\n,,\nb\r\rc"_s
            << QList<QStringList>{{u"a"_s}, {u"b"_s}, {u"c"_s}} << QList<qint64>{1, 4, 6};
        QTest::newRow("a quote inside an unquoted cell is a character")
            << u"5\" pipe,x\"y\"\n"_s << QList<QStringList>{{u"5\" pipe"_s, u"x\"y\""_s}}
            << QList<qint64>{1};
        // The quotes are dropped and the text after the closing quote is appended to the cell.
        QTest::newRow("text after a closing quote stays in the cell")
            << u"\"ab\"cd,e"_s << QList<QStringList>{{u"abcd"_s, u"e"_s}} << QList<qint64>{1};
        // The open quote takes the rest of the text, line break and separator included, into one
        // cell.
        QTest::newRow("a quote left open runs to the end")
            << u"a,\"b\nc,d"_s << QList<QStringList>{{u"a"_s, u"b\nc,d"_s}} << QList<qint64>{1};
    }
    void csvRecords()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, cells);
        QFETCH(QList<qint64>, numbers);
        const SheetRows rows = readCsv(text, u',');
        QCOMPARE(cellsOf(rows), cells);
        QCOMPARE(numbersOf(rows), numbers);
    }

    void csvKeepsAtMostMaxColumns()
    {
        // "far" would be the cell at index MaxColumns * 4, far past the columns kept.
        const SheetRows rows = readCsv(QString(MaxColumns * 4, u',') + u"far\nnear"_s, u',');
        QCOMPARE(rows.size(), size_t(1)); // the far cell is not kept, so its row has no text
        QCOMPARE(rows[0].cells, QStringList{u"near"_s});
    }

    void separatorIsTheCommonestOutsideQuotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        // The second line has more semicolons than the first has commas, yet the comma is
        // expected.
        QTest::newRow("comma") << u"a,b,c\nx;y;z;w"_s << QChar(u',');
        QTest::newRow("semicolon") << u"a;b;c,d\n"_s << QChar(u';');
        // The two semicolons sit inside quotes and do not count, leaving the tab.
        QTest::newRow("tab") << u"a\tb\t\"c;d;e\""_s << QChar(u'\t');
        // With no separator in the text, the comma is the answer.
        QTest::newRow("none") << u"abc"_s << QChar(u',');
    }
    void separatorIsTheCommonestOutsideQuotes()
    {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QCOMPARE(detectSeparator(text), separator);
    }

    // Files written by Python's csv module in the encodings shops have.
    void csvFilesReadInEveryEncodingAndSeparator_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<TextEncoding>("detected");
        // utf-8-sig writes a byte-order mark and plain utf-8 does not; both must be detected as
        // UTF-8.
        QTest::newRow("UTF-8 with BOM, comma") << u"utf-8-sig"_s << u","_s << TextEncoding::Utf8;
        QTest::newRow("UTF-8, semicolon") << u"utf-8"_s << u";"_s << TextEncoding::Utf8;
        QTest::newRow("GB18030, comma") << u"gb18030"_s << u","_s << TextEncoding::Gb18030;
        QTest::newRow("GB18030, tab") << u"gb18030"_s << u"\t"_s << TextEncoding::Gb18030;
    }
    void csvFilesReadInEveryEncodingAndSeparator()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, delimiter);
        QFETCH(TextEncoding, detected);
        // The data tag goes into the file name, so each data row writes a file of its own.
        const QString file = path(u"orders-%1.csv"_s.arg(QString::fromUtf8(QTest::currentDataTag())));
        QVERIFY(sheettool::writeCsv(file, encoding, Orders, delimiter));
        const SpreadsheetFile opened = SpreadsheetFile::open(file);
        QVERIFY2(opened.isOpen(), qPrintable(opened.error()));
        QCOMPARE(opened.kind(), SpreadsheetFile::Kind::Csv);
        QCOMPARE(opened.detectedEncoding(), detected);
        // nullopt asks for the separator found in the file rather than a chosen one.
        QCOMPARE(opened.detectedSeparator(std::nullopt), delimiter.front());
        QString error;
        // Default options. The result is empty on failure, with `error` set.
        const auto rows = opened.rows({}, error);
        QVERIFY2(rows, qPrintable(error));
        QCOMPARE(cellsOf(*rows), Orders);
    }

    void aWrongEncodingChoiceIsAMessage()
    {
        const QString file = path(u"gb.csv"_s);
        QVERIFY(sheettool::writeCsv(file, u"gb18030"_s, Orders));
        const SpreadsheetFile opened = SpreadsheetFile::open(file);
        QString error;
        // Forcing UTF-8 onto GB18030 bytes yields no rows and the message for a wrong encoding
        // choice.
        QVERIFY(!opened.rows({TextEncoding::Utf8, {}, 0}, error));
        QCOMPARE(error, u"无法按所选编码读取文件，请换一种编码！"_s);
        // Bytes no encoding reads: a lone GB18030 lead byte at the end.
        QVERIFY(!decodeText("\x81", TextEncoding::Gb18030));
        QVERIFY(!decodeText("\xE8\x8C", TextEncoding::Utf8));
    }

    // The orders are on the second sheet; the first sheet holds a single other cell, so reading
    // without a sheet choice can be told apart.
    void workbookCellsReadAsTheirTexts()
    {
        // Dates in the default format openpyxl gives them, in a built-in one and in a Chinese
        // custom one; numbers written as numbers; a long number typed as text keeps its zeros.
        const QJsonArray rows{
            QJsonArray{u"商品名称"_s, u"快递编号"_s, u"发货时间"_s, u"数量"_s, u"已付"_s},
            QJsonArray{u"茶杯"_s, QJsonObject{{u"number"_s, 12345678901234.0}},
                       QJsonObject{{u"date"_s, u"2026-12-14"_s}}, QJsonObject{{u"number"_s, 3.5}},
                       QJsonObject{{u"bool"_s, true}}},
            QJsonArray{u"茶壶"_s, u"0012345678901234567"_s,
                       QJsonObject{{u"date"_s, u"2011-01-05"_s}, {u"format"_s, u"mm-dd-yy"_s}},
                       QJsonObject{{u"number"_s, 1e20}}, QJsonObject{{u"bool"_s, false}}},
            QJsonArray{}, // a blank row: left out, but counted
            QJsonArray{u"杯垫"_s, QJsonValue(), // an empty cell between two
                       QJsonObject{{u"date"_s, u"1900-03-01"_s}, {u"format"_s, u"yyyy年m月d日"_s}},
                       QJsonObject{{u"number"_s, 42}}},
        };
        const QJsonObject spec{{u"sheets"_s,
                                QJsonArray{QJsonObject{{u"title"_s, u"首页"_s},
                                                       {u"rows"_s, QJsonArray{QJsonArray{u"不是这张"_s}}}},
                                           QJsonObject{{u"title"_s, u"订单"_s}, {u"rows"_s, rows}}}}};
        const QString file = path(u"cells.xlsx"_s);
        QVERIFY(sheettool::write(u"write-xlsx"_s, file, spec));

        const SpreadsheetFile opened = SpreadsheetFile::open(file);
        QVERIFY2(opened.isOpen(), qPrintable(opened.error()));
        QCOMPARE(opened.kind(), SpreadsheetFile::Kind::Xlsx);
        QCOMPARE(opened.sheetNames(), (QStringList{u"首页"_s, u"订单"_s}));
        QString error;
        // With no sheet chosen, the first sheet is read.
        const auto first = opened.rows({}, error);
        QVERIFY(first);
        QCOMPARE(cellsOf(*first), QList<QStringList>{{u"不是这张"_s}});
        // The third option picks the sheet by index: 1 is "订单".
        const auto read = opened.rows({{}, {}, 1}, error);
        QVERIFY2(read, qPrintable(error));
        // The empty row 4 is left out, but the rows after it keep their numbers.
        QCOMPARE(numbersOf(*read), (QList<qint64>{1, 2, 3, 5}));
        // Numbers come back as short texts (12345678901234.0 as "12345678901234"), booleans as
        // TRUE or FALSE, and dates in the 年月日 form whatever format the cell had.
        QCOMPARE((*read)[1].cells, (QStringList{u"茶杯"_s, u"12345678901234"_s, u"2026年12月14日"_s,
                                                u"3.5"_s, u"TRUE"_s}));
        // A number too large for plain digits comes back in exponent form; a number stored as text
        // keeps its leading zeros.
        QCOMPARE((*read)[2].cells, (QStringList{u"茶壶"_s, u"0012345678901234567"_s,
                                                u"2011年1月5日"_s, u"1e+20"_s, u"FALSE"_s}));
        // The empty middle cell is a null QString, and the row ends after its last written cell,
        // so it has four cells.
        QCOMPARE((*read)[3].cells,
                 (QStringList{u"杯垫"_s, QString(), u"1900年3月1日"_s, u"42"_s}));
    }

    void datesOfBothCalendars_data()
    {
        QTest::addColumn<double>("serial");
        QTest::addColumn<bool>("date1904");
        QTest::addColumn<QString>("text");
        // Serial 60 reads as the leap day of 1900, which the calendar lacks, and 61 as the day
        // after.
        QTest::newRow("first day") << 1.0 << false << u"1900年1月1日"_s;
        QTest::newRow("the day that never was") << 60.0 << false << u"1900年2月29日"_s;
        QTest::newRow("after it") << 61.0 << false << u"1900年3月1日"_s;
        // The time of day .75 is dropped. The 1904 row reads the same date from 1462 fewer days
        // (46370 − 44908).
        QTest::newRow("with a time of day") << 46370.75 << false << u"2026年12月14日"_s;
        QTest::newRow("1904 calendar") << 44908.0 << true << u"2026年12月14日"_s;
    }
    void datesOfBothCalendars()
    {
        QFETCH(double, serial);
        QFETCH(bool, date1904);
        QFETCH(QString, text);
        // A serial that gives no date compares as an empty text and fails the check.
        QCOMPARE(serialDateText(serial, date1904).value_or(QString()), text);
    }

    // Every one of these ends in a message, and no rows.
    void badFilesAreMessages_data()
    {
        QTest::addColumn<QString>("name");
        // An empty parts array means the row writes `bytes` as the whole file; otherwise the plain
        // workbook is patched.
        QTest::addColumn<QJsonArray>("parts"); // replaced in the plain workbook; none: `bytes`
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString notSpreadsheet = u"无法识别的文件格式，请选择CSV或XLSX文件！"_s;
        const QString damaged = u"XLSX文件已损坏，无法读取！"_s;
        const QString tooLarge = u"文件内容过大或结构异常，无法读取！"_s;
        const QString sheet = u"xl/worksheets/sheet1.xml"_s;
        const QString sheetStart = u"<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"_s;
        // An empty file gets a message of its own, not the unknown-kind one.
        QTest::newRow("0 bytes") << u"empty.csv"_s << QJsonArray() << QByteArray()
                                 << u"文件是空的（0字节），没有可导入的资料！"_s;
        QTest::newRow("a picture") << u"picture.csv"_s << QJsonArray()
                                   << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << notSpreadsheet;
        // Text in UTF-16 is refused as an unknown kind rather than read.
        QTest::newRow("UTF-16 text") << u"utf16.csv"_s << QJsonArray()
                                     << QByteArray("\xFF\xFE" "a\0,\0b\0", 8) << notSpreadsheet;
        // An old binary workbook is refused as an unknown kind, despite its .xls name.
        QTest::newRow("an old binary workbook")
            << u"old.xls"_s << QJsonArray() << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10)
            << notSpreadsheet;
        QTest::newRow("a workbook part that is not XML")
            << u"notxml.xlsx"_s
            << QJsonArray{part(u"xl/workbook.xml"_s, u"not xml at all <"_s)} << QByteArray()
            << damaged;
        // A sheet whose DOCTYPE nests entities ends in the damaged-workbook message.
        QTest::newRow("XML bomb")
            << u"bomb.xlsx"_s
            << QJsonArray{part(sheet,
                               u"<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                               "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                               "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"_s
                                   + sheetStart + u"<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&lol3;</t></is></c></row></sheetData></worksheet>"_s)}
            << QByteArray() << damaged;
        QTest::newRow("zip bomb")
            << u"zipbomb.xlsx"_s
            << QJsonArray{part(sheet, sheetStart, u" "_s, 600LL * 1024 * 1024,
                               u"</sheetData></worksheet>"_s)}
            << QByteArray() << tooLarge;
        // Index 99 points past the shared strings the plain workbook has.
        QTest::newRow("a shared string that is not there")
            << u"strings.xlsx"_s
            << QJsonArray{part(sheet, sheetStart + u"<row r=\"1\"><c r=\"A1\" t=\"s\"><v>99</v></c></row></sheetData></worksheet>"_s)}
            << QByteArray() << damaged;
        // Row 1048577 is one past the last row a sheet can have.
        QTest::newRow("a row past the last one")
            << u"rows.xlsx"_s
            << QJsonArray{part(sheet, sheetStart + u"<row r=\"1048577\"><c t=\"str\"><v>x</v></c></row></sheetData></worksheet>"_s)}
            << QByteArray() << damaged;
        QTest::newRow("a sheet cut short")
            << u"short.xlsx"_s
            << QJsonArray{part(sheet, sheetStart + u"<row r=\"1\"><c t=\"str\"><v>x</v>"_s)}
            << QByteArray() << damaged;
    }
    void badFilesAreMessages()
    {
        QFETCH(QString, name);
        QFETCH(QJsonArray, parts);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QString file = path(name);
        if (parts.isEmpty()) {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(bytes);
        } else {
            file = patchedWorkbook(name, parts);
            QVERIFY(!file.isEmpty());
        }
        // The message may come from opening or from reading: `error` starts as the open error and
        // is replaced by the rows call when the file did open.
        const SpreadsheetFile opened = SpreadsheetFile::open(file);
        QString error = opened.error();
        if (opened.isOpen()) {
            QVERIFY(!opened.rows({}, error));
        }
        QCOMPARE(error, message);
    }

    void aTruncatedWorkbookIsDamaged()
    {
        QFile whole(plainWorkbook());
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        // Cuts at 100 bytes, at half and 30 bytes short of the end. fromBytes opens from memory,
        // and each cut must be reported as damaged, either when opened or when read.
        for (const qsizetype cut : {qsizetype(100), bytes.size() / 2, bytes.size() - 30}) {
            const SpreadsheetFile opened = SpreadsheetFile::fromBytes(bytes.first(cut));
            QString error = opened.error();
            QVERIFY(!opened.isOpen() || !opened.rows({}, error));
            QCOMPARE(error, u"XLSX文件已损坏，无法读取！"_s);
        }
    }

    // Millions of empty cells, as a sheet formatted far down has, and a lone cell at the far
    // corner: only the rows with text are kept.
    void emptyCellsTakeNoRoom()
    {
        // Row 1 holds the heading; the rows repeated after it carry no r numbers.
        const QString sheetStart = u"<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"str\"><v>快递编号</v></c></row>"_s;
        // 300000 rows of ten empty cells, three million cells in all, then one cell with text at
        // XFD1048576, the last column of the last row. The expected result below is the heading
        // row alone.
        const QString file = patchedWorkbook(
            u"empty-cells.xlsx"_s,
            {part(u"xl/worksheets/sheet1.xml"_s, sheetStart, u"<row><c s=\"0\"/><c/><c/><c/><c/><c/><c/><c/><c/><c/></row>"_s, 300000,
                  u"<row r=\"1048576\"><c r=\"XFD1048576\" t=\"str\"><v>far</v></c></row></sheetData></worksheet>"_s)});
        QVERIFY(!file.isEmpty());
        const SpreadsheetFile opened = SpreadsheetFile::open(file);
        QVERIFY(opened.isOpen());
        QString error;
        const auto rows = opened.rows({}, error);
        QVERIFY2(rows, qPrintable(error));
        QCOMPARE(cellsOf(*rows), QList<QStringList>{{u"快递编号"_s}});
    }
};

QTEST_GUILESS_MAIN(ExchangeReadersTest)
#include "tst_exchange_readers.moc"
