// Opens the print settings dialog as the user sees it and saves a picture of each page in the
// build folder, for a person to compare with the designed layout. Checks that no caption is cut
// off in this desktop's face.
#include "FakePrintSeams.h"

#include "platform/ChineseUi.h"
#include "printing/settings/PrintModule.h"
#include "printing/settings/PrintSettingsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;
using namespace tallyport;

namespace {

// A push button's size hint asks for a roomy minimum; what matters is that its text fits.
int captionWidth(const QAbstractButton *button)
{
    if (qobject_cast<const QPushButton *>(button))
        return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 8;
    return button->sizeHint().width();
}

} // namespace

class PrintSettingsPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { platform::setUpChineseUi(*qApp); }

    void everyPageShowsItsCaptionsWhole()
    {
        QStandardItemModel shipments(3, 6);
        shipments.setHorizontalHeaderLabels({ u"商品名称"_s, u"买家姓名"_s, u"快递公司"_s,
                                              u"快递编号"_s, u"发货时间"_s, u"编号"_s });
        QTreeView list;
        list.setModel(&shipments);

        FakePrintSeams seams;
        printsettings::PrintModule module(seams.seams());
        module.openPrintSettings(&list, {}, {}, {}, {});
        auto *dialog = module.dialog();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *tabs = dialog->findChild<QTabWidget *>(u"选择夹1"_s);

        const QString folder = qEnvironmentVariable("TALLYPORT_BUILD_DIR", QDir::currentPath());
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            const QString path = u"%1/print-settings-page-%2.png"_s.arg(folder).arg(page);
            QVERIFY2(dialog->grab().save(path), qPrintable(path));

            for (const QLabel *label : tabs->widget(page)->findChildren<QLabel *>()) {
                if (!label->wordWrap())
                    QVERIFY2(label->sizeHint().width() <= label->width(),
                             qPrintable(label->objectName()));
            }
            for (const QAbstractButton *button :
                 tabs->widget(page)->findChildren<QAbstractButton *>()) {
                if (!button->text().isEmpty())
                    QVERIFY2(captionWidth(button) <= button->width(),
                             qPrintable(button->objectName()));
            }
        }
    }
};

QTEST_MAIN(PrintSettingsPagesTest)
#include "tst_print_settings_pages.moc"
