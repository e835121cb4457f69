/*
 * Builds the print settings dialog the way the main window does: a two-row model with the shipment
 * list's headings, shown in a tree view, is passed to a PrintModule that is built on the fake
 * seams. open() creates the module only once, so each reopened dialog shares the same seams.
 * closeDialog() must run before the fixture is destroyed so that the deferred delete of the dialog
 * takes place. control() finds dialog widgets by object name and stops the whole run if one is
 * missing.
 */
#pragma once

#include "FakePrintSeams.h"

#include "printing/settings/PrintModule.h"
#include "printing/settings/PrintSettingsDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTreeView>

// A report list with the shipment list's columns, and the print settings dialog opened for it
// through the print module, as the main window's "打印" opens it.
struct PrintDialogFixture
{
    // These six headings label the model's columns, and tests also pass them straight to the rules
    // on taken column names.
    static inline const QStringList Titles { QStringLiteral("商品名称"), QStringLiteral("买家姓名"),
                                             QStringLiteral("快递公司"), QStringLiteral("快递编号"),
                                             QStringLiteral("发货时间"), QStringLiteral("编号") };

    FakePrintSeams seams;
    QStandardItemModel model { 2, int(Titles.size()) };
    QTreeView list;
    std::unique_ptr<tallyport::printsettings::PrintModule> module;

    PrintDialogFixture()
    {
        model.setHorizontalHeaderLabels(Titles);
        list.setModel(&model);
    }

    // Reusing the module means a reopened dialog shares the same custom column list and stored
    // settings.
    tallyport::printsettings::PrintSettingsDialog *open()
    {
        if (!module)
            module = std::make_unique<tallyport::printsettings::PrintModule>(seams.seams());
        module->openPrintSettings(&list, {}, {}, {}, {});
        return module->dialog();
    }

    tallyport::printsettings::PrintSettingsDialog *dialog() const
    {
        return module ? module->dialog() : nullptr;
    }

    // Closes the open dialog as "取消(&Q)" does and lets it be destroyed.
    void closeDialog()
    {
        // A QPointer is used because closing can delete the dialog. Sending the deferred deletes
        // then runs any pending deleteLater.
        QPointer<QWidget> open = dialog();
        if (open)
            open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template<typename T>
    T *control(const QString &name) const
    {
        // qFatal ends the whole test run, so a renamed control is reported by name rather than
        // through a null pointer.
        T *found = dialog() ? dialog()->findChild<T *>(name) : nullptr;
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
};

inline QStringList itemTexts(const QListWidget *list, bool tickedOnly = false)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        if (!tickedOnly || list->item(i)->checkState() == Qt::Checked)
            texts << list->item(i)->text();
    }
    return texts;
}

// Only sets ticks. An item whose text is not listed keeps whatever state it had.
inline void tick(QListWidget *list, const QStringList &texts)
{
    for (int i = 0; i < list->count(); ++i) {
        if (texts.contains(list->item(i)->text()))
            list->item(i)->setCheckState(Qt::Checked);
    }
}
