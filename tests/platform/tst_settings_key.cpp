/*
 * Tests SettingsKey, which keeps typed values under one section of a text file. Integers are
 * written as dword hex and texts in quotes. A value keeps its type across runs, so a number
 * written as text cannot be read back as an integer. Reading skips any line it cannot parse, and
 * keeps the rest, without failing. Writing rebuilds the whole file, and a file that cannot be
 * written is left alone. The lower-level readTypedSettings and writeTypedSettings are tested on
 * memory buffers.
 */
#include "platform/SettingsKey.h"
#include "platform/TypedSettingsFile.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using tallyport::platform::SettingsKey;

namespace {

// The section every test reads and writes, which appears in the file as its [header].
const QString KeyPath = u"software\\打印设置"_s;

// Returns an empty array when the file cannot be opened, so the checks that follow fail instead of
// the test stopping.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class SettingsKeyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // -1 is written as ffffffff, the 32-bit two's complement. The remarks, with LF, CRLF, quotes,
    // a backslash and a trailing blank, must come back unchanged. An empty text stays an empty
    // text and is not read as a missing name.
    void valuesKeepTheirTypesAcrossRuns()
    {
        const QString path = m_dir.filePath(u"round-trip.reg"_s);
        const QString remarks = u"第一行\n第二行\r\n\"引号\" \\ 末尾 "_s;
        {
            SettingsKey key(KeyPath, path);
            key.setInteger(u"ID"_s, 1);
            key.setInteger(u"纸张"_s, -1);
            key.setText(u"字体大小"_s, QString());
            key.setText(u"每页行数"_s, u"12"_s);
            key.setText(u"备注"_s, remarks);
            // The flush happens inside the block, so the file is complete before it is read below.
            key.flush();
        }
        const QString file = QString::fromUtf8(readAll(path));
        QVERIFY2(file.startsWith(u"[software\\打印设置]\n"_s), qPrintable(file));
        QVERIFY(file.contains(u"\"ID\"=dword:00000001\n"_s));
        QVERIFY(file.contains(u"\"纸张\"=dword:ffffffff\n"_s));
        QVERIFY(file.contains(u"\"每页行数\"=\"12\"\n"_s));

        // A copy is read from its bytes, as a new run of the program reads the file.
        const QString copy = m_dir.filePath(u"next-run.reg"_s);
        QVERIFY(QFile::copy(path, copy));
        const SettingsKey key(KeyPath, copy);
        QCOMPARE(key.integer(u"ID"_s), std::optional<qint32>(1));
        QCOMPARE(key.integer(u"纸张"_s), std::optional<qint32>(-1));
        QCOMPARE(key.text(u"字体大小"_s), std::optional<QString>(u""_s));
        QCOMPARE(key.text(u"每页行数"_s), std::optional<QString>(u"12"_s));
        QCOMPARE(key.integer(u"每页行数"_s), std::nullopt); // digits, but stored as a text
        QCOMPARE(key.text(u"ID"_s), std::nullopt);
        QCOMPARE(key.text(u"备注"_s), std::optional<QString>(remarks));
        QCOMPARE(key.text(u"标题"_s), std::nullopt);
    }

    // The byte-order mark, the comment line, CRLF line ends, the surrounding blanks and a value
    // outside the section are all tolerated or skipped. Each bad value is rejected on its own
    // without stopping the rest. dword:1 is accepted as short hex, and 0000001e reads as 30. A
    // dword value is never returned as a text.
    void aHandEditedFileReadsWhatItCan()
    {
        const QString path = m_dir.filePath(u"edited.reg"_s);
        writeAll(
            path,
            "\xEF\xBB\xBF; edited by hand\r\n"
            "\"outside\"=\"not in the key\"\r\n"
            "[software\\\xE6\x89\x93\xE5\x8D\xB0\xE8\xAE\xBE\xE7\xBD\xAE]\r\n"
            "  \"ID\"=dword:1  \r\n"
            "\"\xE7\xBA\xB8\xE5\xBC\xA0\"=2\n" // 纸张: no type
            "\"\xE9\xA1\xB5\xE5\x8F\xB7\xE4\xBD\x8D\xE7\xBD\xAE\"=dword:123456789\n" // 页号位置: 9
                                                                                     // digits
            "\"\xE6\xA0\x87\xE9\xA2\x98\"=\"no end\n" // 标题: unclosed
            "\"\xE9\xA1\xB5\xE7\x9C\x89\"=\"bad \\q escape\"\n" // 页眉: unknown escape
            "\"\xE9\xA1\xB5\xE8\x84\x9A\"=\"\xFF\xFE broken\"\n" // 页脚: not UTF-8
            "\"\xE5\xAD\x97\xE4\xBD\x93\xE5\xA4\xA7\xE5\xB0\x8F\"=dword:0000001e\n" // 字体大小 as a
                                                                                    // number
            "\"\xE5\xA4\x87\xE6\xB3\xA8\"=\"a, b; c\"\n"); // 备注: commas stay a text
        const SettingsKey key(KeyPath, path);
        QCOMPARE(key.integer(u"ID"_s), std::optional<qint32>(1));
        QCOMPARE(key.integer(u"纸张"_s), std::nullopt);
        QCOMPARE(key.integer(u"页号位置"_s), std::nullopt);
        QCOMPARE(key.text(u"标题"_s), std::nullopt);
        QCOMPARE(key.text(u"页眉"_s), std::nullopt);
        QCOMPARE(key.text(u"页脚"_s), std::nullopt);
        QCOMPARE(key.text(u"字体大小"_s), std::nullopt);
        QCOMPARE(key.integer(u"字体大小"_s), std::optional<qint32>(30));
        QCOMPARE(key.text(u"备注"_s), std::optional<QString>(u"a, b; c"_s));
        QCOMPARE(key.text(u"outside"_s), std::nullopt);
    }

    // In the top-level map, x and /a/y are kept as names. /a/y can be written back without meeting
    // another name, while /x is dropped. Inside [s] the name /z becomes s//z. Saving and reading
    // the map again must give the same three entries.
    void aNameThatCannotBeWrittenBackIsSkipped()
    {
        using namespace tallyport::platform;
        // Outside any section, "/x" would be written back as the name x under an empty
        // section header, which reads back as x: the next save would overwrite x's value.
        QByteArray file = "\"x\"=\"2\"\n\"/x\"=\"1\"\n\"/a/y\"=\"3\"\n[s]\n\"/z\"=\"4\"\n";
        QSettings::SettingsMap values;
        QBuffer in(&file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        readTypedSettings(in, values);
        const QSettings::SettingsMap expected{{u"x"_s, u"2"_s}, {u"/a/y"_s, u"3"_s},
                                              {u"s//z"_s, u"4"_s}};
        QCOMPARE(values, expected);

        QByteArray saved;
        QBuffer out(&saved);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(writeTypedSettings(out, values));
        QBuffer again(&saved);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QSettings::SettingsMap reread;
        readTypedSettings(again, reread);
        QCOMPARE(reread, expected);
    }

    // The fixed seed makes the noise the same on every run. Nothing in it reads as a value, and a
    // flush replaces the file entirely, so the next run reads ID as 0.
    void aFileOfNoiseReadsAsEmptyAndIsReplacedOnWrite()
    {
        const QString path = m_dir.filePath(u"noise.reg"_s);
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator random(7);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        writeAll(path, noise);
        {
            SettingsKey key(KeyPath, path);
            QCOMPARE(key.integer(u"ID"_s), std::nullopt);
            key.setInteger(u"ID"_s, 0);
            key.flush();
        }
        const QString copy = m_dir.filePath(u"noise-next-run.reg"_s);
        QVERIFY(QFile::copy(path, copy));
        QCOMPARE(SettingsKey(KeyPath, copy).integer(u"ID"_s), std::optional<qint32>(0));
    }

    // The settings path lies under an ordinary file, so its folder cannot exist. The flush must
    // return quietly and create nothing.
    void anUnwritableFileIsIgnored()
    {
        const QString blocker = m_dir.filePath(u"not-a-folder"_s);
        writeAll(blocker, "x");
        SettingsKey key(KeyPath, blocker + u"/settings.reg"_s);
        key.setText(u"标题"_s, u"发货单"_s);
        key.flush();
        QVERIFY(!QFile::exists(blocker + u"/settings.reg"_s));
    }
};

QTEST_GUILESS_MAIN(SettingsKeyTest)
#include "tst_settings_key.moc"
