/*
 * Checks the text form of numbers used by the print engine. formatNumber rounds a double to a
 * count of decimals, where negative counts round to tens, hundreds or thousands, and can add
 * thousands separators. textToNumber reads the number at the start of a cell's text.
 * roundToSignificantDigits trims binary noise to 15 digits. Each data function feeds the slot of
 * the same name through QFETCH, and readsWhatItFormats checks that text written by formatNumber
 * reads back to the value it shows.
 */
#include "printing/engine/NumberText.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using tallyport::engine::formatNumber;
using tallyport::engine::textToNumber;

class NumberTextTest : public QObject
{
    Q_OBJECT

private slots:
    void formatsSevenDigitValue_data();
    void formatsSevenDigitValue();
    void formats_data();
    void formats();
    void reads_data();
    void reads();
    void readsWhatItFormats();
    void roundsComputedValuesToTheDigitsAPersonReads_data();
    void roundsComputedValuesToTheDigitsAPersonReads();
};

void NumberTextTest::formatsSevenDigitValue_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("grouped");

    // Every row formats 1234567.891. Decimals from -1 to -3 round to the left of the point: -2
    // rounds to hundreds, giving 1234600, and 0 rounds .891 up to 1234568.
    QTest::newRow("3") << 3 << u"1234567.891"_s << u"1,234,567.891"_s;
    QTest::newRow("2") << 2 << u"1234567.89"_s << u"1,234,567.89"_s;
    QTest::newRow("1") << 1 << u"1234567.9"_s << u"1,234,567.9"_s;
    QTest::newRow("0") << 0 << u"1234568"_s << u"1,234,568"_s;
    QTest::newRow("-1") << -1 << u"1234570"_s << u"1,234,570"_s;
    QTest::newRow("-2") << -2 << u"1234600"_s << u"1,234,600"_s;
    QTest::newRow("-3") << -3 << u"1235000"_s << u"1,235,000"_s;
}

void NumberTextTest::formatsSevenDigitValue()
{
    QFETCH(int, decimals);
    QFETCH(QString, plain);
    QFETCH(QString, grouped);
    QCOMPARE(formatNumber(1234567.891, decimals, false), plain);
    QCOMPARE(formatNumber(1234567.891, decimals, true), grouped);
    // The negative value must give the same digits behind a minus sign, so rounding is the same on
    // both sides of zero.
    QCOMPARE(formatNumber(-1234567.891, decimals, true), u"-"_s + grouped);
}

void NumberTextTest::formats_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("thousands");
    QTest::addColumn<QString>("text");

    // Both lie just below the half as doubles; the user sees, and expects rounded, the half.
    QTest::newRow("2.675 to 2 decimals") << 2.675 << 2 << false << u"2.68"_s;
    QTest::newRow("1.005 to 2 decimals") << 1.005 << 2 << false << u"1.01"_s;
    QTest::newRow("half away from zero") << 2.5 << 0 << false << u"3"_s;
    QTest::newRow("negative half away from zero") << -0.5 << 0 << false << u"-1"_s;
    QTest::newRow("below half") << 0.49 << 0 << false << u"0"_s;
    QTest::newRow("decimals written in full") << 10.0 << 2 << false << u"10.00"_s;
    QTest::newRow("zero") << 0.0 << 2 << false << u"0.00"_s;
    // Negative zero, and negatives that round to zero, print without a minus sign.
    QTest::newRow("negative zero") << -0.0 << 0 << false << u"0"_s;
    QTest::newRow("negative rounding to zero") << -0.001 << 2 << false << u"0.00"_s;
    QTest::newRow("negative rounding to zero hundreds") << -40.0 << -2 << false << u"0"_s;
    // 999.995 to 2 decimals carries through every digit to 1000.00. That result has four whole
    // digits, so it takes a separator.
    QTest::newRow("carry into new digit") << 999.995 << 2 << true << u"1,000.00"_s;
    // Negative decimals also round a half away from zero: 500 to thousands is 1000, and 5 to tens
    // is 10.
    QTest::newRow("half of thousand") << 500.0 << -3 << false << u"1000"_s;
    QTest::newRow("below half of thousand") << 499.0 << -3 << false << u"0"_s;
    QTest::newRow("small value to tens") << 5.0 << -1 << false << u"10"_s;
    QTest::newRow("three digits not grouped") << 123.0 << 0 << true << u"123"_s;
    QTest::newRow("four digits grouped") << -1234.5 << 0 << true << u"-1,235"_s;
    QTest::newRow("round-off noise") << 0.1 + 0.2 << 2 << false << u"0.30"_s;
    // The double nearest 1e24 is 999999999999999983222784; people wrote 1e24.
    QTest::newRow("large whole value") << 1e24 << 1 << true
                                       << u"1,000,000,000,000,000,000,000,000.0"_s;
    QTest::newRow("tiny value") << 4.9e-324 << 3 << false << u"0.000"_s;
    // Decimals outside -3 to 3 are held to the nearest end. 9 writes 1.2345 with 3 decimals, and
    // -9 rounds 1234 to thousands just as -3 does.
    QTest::newRow("decimals above range") << 1.2345 << 9 << false << u"1.235"_s;
    QTest::newRow("decimals below range") << 1234.0 << -9 << false << u"1000"_s;
    // NaN and infinity have no digits to write, so they give a null string rather than text.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 2 << false
                                  << QString();
    QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << 2 << false
                              << QString();
}

void NumberTextTest::formats()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, thousands);
    QFETCH(QString, text);
    QCOMPARE(formatNumber(value, decimals, thousands), text);
}

void NumberTextTest::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Only a number at the very start of the text is read, after any leading blanks. Anything that
    // cannot be read, the empty string included, gives 0.
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("whole") << u"12"_s << 12.0;
    QTest::newRow("negative decimal") << u"-12.5"_s << -12.5;
    QTest::newRow("plus sign") << u"+3"_s << 3.0;
    QTest::newRow("leading blanks") << u"  7"_s << 7.0;
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("trailing point") << u"5."_s << 5.0;
    QTest::newRow("evaluator digits") << u"0.30000000000000004"_s << 0.1 + 0.2;
    QTest::newRow("unit after number") << u"12.5kg"_s << 12.5;
    QTest::newRow("text before number") << u"kg12"_s << 0.0;
    QTest::newRow("product name") << u"商品A1"_s << 0.0;
    QTest::newRow("lone point") << u"."_s << 0.0;
    QTest::newRow("lone sign") << u"-"_s << 0.0;
    QTest::newRow("grouped") << u"1,234,567.89"_s << 1234567.89;
    QTest::newRow("grouped negative") << u"-1,234.5"_s << -1234.5;
    QTest::newRow("formatted formula value") << u"1,234,500.00"_s << 1234500.0;
    // A comma counts as a thousands separator only when at most three digits come before it and
    // exactly three follow. Otherwise reading stops at the comma and keeps what came before, so
    // 1234,567 reads as 1234.
    QTest::newRow("comma after four digits ends number") << u"1234,567"_s << 1234.0;
    QTest::newRow("decimal comma ends number") << u"12,5"_s << 12.0;
    QTest::newRow("short group ends number") << u"1,23"_s << 1.0;
    QTest::newRow("long group ends number") << u"1,2345"_s << 1.0;
    QTest::newRow("comma first") << u",123"_s << 0.0;
    // The e is not taken as an exponent. Reading stops before it, so 1e400 reads as 1 and does not
    // overflow.
    QTest::newRow("exponent ignored") << u"1e400"_s << 1.0;
    QTest::newRow("full-width digits") << u"１２"_s << 0.0;
    // Text whose value is too large for a double, or too small to be told from zero, reads as 0.
    QTest::newRow("too large for a double") << QString(400, u'9') << 0.0;
    QTest::newRow("too small for a double") << (u"0."_s + QString(400, u'0') + u"1"_s) << 0.0;
}

void NumberTextTest::reads()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = textToNumber(text);
    QCOMPARE(read, value);
    // A read of 0 must be positive zero. Only a negative expected value may carry a sign bit, so
    // the lone minus sign cannot come back as -0.0.
    QVERIFY(!std::signbit(read) || value < 0);
}

void NumberTextTest::readsWhatItFormats()
{
    for (const double value : { 0.0, -0.5, 2.675, 999.995, 1234567.891, -98765432.1, 1e15 }) {
        for (int decimals = -3; decimals <= 3; ++decimals) {
            const QString plain = formatNumber(value, decimals, false);
            // The grouped text must read back to the same value as the plain text, so the
            // separators formatNumber writes for these values are ones textToNumber accepts.
            QCOMPARE(textToNumber(formatNumber(value, decimals, true)), textToNumber(plain));
            // Formatting the read value again must give back the plain text, so reading loses
            // nothing the text shows.
            QCOMPARE(formatNumber(textToNumber(plain), decimals, false), plain);
        }
    }
}

void NumberTextTest::roundsComputedValuesToTheDigitsAPersonReads_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");

    // 4.35*100 is 434.99999999999994 as a double. Kept to 15 significant digits it becomes 435,
    // and the same trimming removes the noise from the other sums.
    QTest::newRow("4.35*100") << 4.35 * 100 << 435.0;
    QTest::newRow("1.15*3") << 1.15 * 3 << 3.45;
    QTest::newRow("0.155+0.3") << 0.155 + 0.3 << 0.455;
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << 0.3;
    QTest::newRow("negative") << -(4.35 * 100) << -435.0;
    QTest::newRow("fifteen digits kept") << 123456789012345.0 << 123456789012345.0;
    // Only the 16th significant digit is rounded away: 1234567890123456 becomes 1234567890123460.
    QTest::newRow("sixteenth digit rounded") << 1234567890123456.0 << 1234567890123460.0;
    QTest::newRow("tiny") << 1.0000000000000002e-300 << 1e-300;
    // The largest double must come back unchanged, so rounding it must not overflow to infinity.
    QTest::newRow("largest") << std::numeric_limits<double>::max()
                             << std::numeric_limits<double>::max();
    QTest::newRow("zero") << 0.0 << 0.0;
}

void NumberTextTest::roundsComputedValuesToTheDigitsAPersonReads()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(tallyport::engine::roundToSignificantDigits(value, 15), rounded);
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_number_text.moc"
