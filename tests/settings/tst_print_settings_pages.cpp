// Opens the print settings dialog as the user sees it and saves a picture of each page, and of
// the formula dialog, in the build folder for a person to compare with the designed layout.
// Checks that in this desktop's face no caption is cut off or runs under another control.
#include "FakePrintSeams.h"

#include "platform/ChineseUi.h"
#include "printing/formula/dialogs/FormulaDialogs.h"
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

// Where a control's caption is drawn, in its parent's coordinates; empty for other controls.
QRect captionArea(const QWidget *control)
{
    // QPushButton is tested before QAbstractButton because every push button is also an abstract
    // button. A non-wrapping label is measured by its text, and a push button by its text without
    // '&' mnemonic marks plus 8 pixels, so an empty one still measures 8. Any other button with
    // text is measured by its size hint, and anything else stays at 0.
    int width = 0;
    if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->wordWrap())
        width = label->fontMetrics().horizontalAdvance(label->text());
    else if (qobject_cast<const QPushButton *>(control))
        width = control->fontMetrics().horizontalAdvance(
                    QString(static_cast<const QPushButton *>(control)->text()).remove(u'&'))
            + 8;
    else if (const auto *button = qobject_cast<const QAbstractButton *>(control);
             button && !button->text().isEmpty())
        width = button->sizeHint().width();
    // The area is placed at the control's position, so it shares coordinates with its siblings'
    // geometry(): a label at (10, 20), 24 high, whose text is 60 wide gives QRect(10, 20, 60, 24).
    return width > 0 ? QRect(control->pos(), QSize(width, control->height())) : QRect();
}

void verifyCaptionsFit(const QWidget *form)
{
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        const QRect caption = captionArea(control);
        if (caption.isEmpty() || !control->isVisibleTo(form))
            continue;
        QVERIFY2(caption.width() <= control->width(), qPrintable(control->objectName()));
        // Overlap is checked only against siblings. Layouts and other non-widget children fail the
        // cast, and labels never count as the control underneath.
        for (const QObject *object : control->parent()->children()) {
            const auto *other = qobject_cast<const QWidget *>(object);
            if (!other || other == control || !other->isVisibleTo(form)
                || qobject_cast<const QLabel *>(other))
                continue;
            QVERIFY2(!caption.intersects(other->geometry()),
                     qPrintable(control->objectName() + u" runs under "_s + other->objectName()));
        }
    }
}

// Pictures go to the folder named by TALLYPORT_BUILD_DIR, or to the current folder when that is
// unset.
QString picturePath(const QString &name)
{
    return qEnvironmentVariable("TALLYPORT_BUILD_DIR", QDir::currentPath()) + u'/' + name;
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
        // The list is declared before the module, so the list it reads outlives the module and its
        // dialog.
        QTreeView list;
        list.setModel(&shipments);

        FakePrintSeams seams;
        printsettings::PrintModule module(seams.seams());
        module.openPrintSettings(&list, {}, {}, {}, {});
        auto *dialog = module.dialog();
        QVERIFY(dialog);
        // Waiting until the dialog is exposed makes grab() draw it as it is laid out on screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *tabs = dialog->findChild<QTabWidget *>(u"选择夹1"_s);

        // Each page is made current before grabbing, so page 2 is saved as
        // print-settings-page-2.png.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            const QString path = picturePath(u"print-settings-page-%1.png"_s.arg(page));
            QVERIFY2(dialog->grab().save(path), qPrintable(path));
            verifyCaptionsFit(tabs->widget(page));
        }
        // These two buttons are looked up on the dialog itself and checked once, for cut-off
        // captions only, not for overlap.
        for (const QWidget *onEveryPage : { dialog->findChild<QWidget *>(u"保存配置"_s),
                                            dialog->findChild<QWidget *>(u"打印预览"_s) })
            QCOMPARE(captionArea(onEveryPage).width() <= onEveryPage->width(), true);

        // Clicking 添加 is expected to open an AddFormulaDialog as a child of the settings dialog,
        // which is where findChild looks.
        dialog->findChild<QPushButton *>(u"添加"_s)->click();
        auto *formulaDialog = dialog->findChild<formula::AddFormulaDialog *>();
        QVERIFY(formulaDialog);
        QVERIFY(QTest::qWaitForWindowExposed(formulaDialog));
        const QString path = picturePath(u"formula-dialog.png"_s);
        QVERIFY2(formulaDialog->grab().save(path), qPrintable(path));
        verifyCaptionsFit(formulaDialog);
        formulaDialog->reject();
        dialog->close();
    }
};

// main() creates the application and runs initTestCase, then each test slot in turn. The moc
// include follows because the Q_OBJECT class is declared in this file.
QTEST_MAIN(PrintSettingsPagesTest)
#include "tst_print_settings_pages.moc"
