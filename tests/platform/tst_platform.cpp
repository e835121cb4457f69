#include "platform/ChineseUi.h"
#include "platform/ProgramSettings.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using tallyport::platform::ProgramSettings;

class PlatformTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { tallyport::platform::setUpChineseUi(*qApp); }

    void standardButtonsReadInChinese()
    {
        QMessageBox box(QMessageBox::Question, u"提示"_s, u"删除后无法恢复！"_s,
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), u"确定"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"取消"_s);
        QVERIFY2(box.button(QMessageBox::Yes)->text().startsWith(u"是"_s), qPrintable(box.button(QMessageBox::Yes)->text()));
        QVERIFY2(box.button(QMessageBox::No)->text().startsWith(u"否"_s), qPrintable(box.button(QMessageBox::No)->text()));
    }

    void songtiIsASimplifiedChineseFace()
    {
        QFont songti(u"宋体"_s);
        QCOMPARE(QFontInfo(songti).family(), QString::fromUtf16(tallyport::platform::ChineseFace));
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString::fromUtf16(tallyport::platform::ChineseFace));
    }

    void settingsFallBackToTheirDefaults()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(ProgramSettings::FileName);
        const ProgramSettings missing = ProgramSettings::load(path);
        QCOMPARE(missing.databasePassword, u"3141590"_s);
        QCOMPARE(missing.makerAddress, ProgramSettings::DefaultMakerAddress);

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[database]\npassword=\"s3cret'; x, y\"\n[maker]\naddress=https://shop.example.org/blog\n");
        file.close();
        const ProgramSettings edited = ProgramSettings::load(path);
        QCOMPARE(edited.databasePassword, u"s3cret'; x, y"_s);
        QCOMPARE(edited.makerAddress, QUrl(u"https://shop.example.org/blog"_s));
    }
};

QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
