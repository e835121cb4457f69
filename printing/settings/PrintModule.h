#pragma once

#include "printing/settings/ItemViewReportList.h"
#include "printing/settings/PrintSettingsSeams.h"

#include <QPointer>
#include <QString>

#include <functional>

class QAbstractItemView;

namespace tallyport::printsettings {

class PrintSettingsDialog;

// The print module's entry: any window hands it a report list to print. It keeps that list as
// the print source, which the dialog and the preview jobs it starts read, until the next call;
// and it owns the one settings dialog, open or not.
class PrintModule
{
public:
    explicit PrintModule(PrintSettingsSeams seams);
    ~PrintModule();
    Q_DISABLE_COPY_MOVE(PrintModule)

    // Opens the print settings dialog for the list, modeless and without an owner window, with
    // the four texts in its title, header, footer and remarks boxes. While a dialog is open,
    // a further call brings that one to the front as the user left it: two dialogs would
    // empty each other's formula columns. `listBeingFilled`, when given, tells whether the
    // list's owner is still adding rows: nothing is printed from a list that is not whole.
    void openPrintSettings(QAbstractItemView *list, const QString &title, const QString &header,
                           const QString &footer, const QString &remarks,
                           std::function<bool()> listBeingFilled = {});

    const printjob::ReportList &printSource() const { return m_printSource; }
    // The dialog now open, if any.
    PrintSettingsDialog *dialog() const;

private:
    PrintSettingsSeams m_seams;
    ItemViewReportList m_printSource;
    QPointer<PrintSettingsDialog> m_dialog;
    bool m_opening = false;
};

} // namespace tallyport::printsettings
