/*
 * Opens the single print settings dialog, or brings it back. Each time a new dialog is made, the
 * shared print source is pointed at the list given.
 */
#include "printing/settings/PrintModule.h"

#include "printing/settings/PrintSettingsDialog.h"

#include <QScopedValueRollback>

namespace tallyport::printsettings {

PrintModule::PrintModule(PrintSettingsSeams seams)
    : m_seams(std::move(seams))
{ }

PrintModule::~PrintModule()
{
    // The dialog is made without a parent, so the module frees it; the guarded pointer is null if
    // the dialog is already gone.
    delete m_dialog;
}

PrintSettingsDialog *PrintModule::dialog() const
{
    // A dialog closing after a job counts as gone, so a new request builds a fresh one.
    return m_dialog && !m_dialog->isClosingAfterJob() ? m_dialog.data() : nullptr;
}

void PrintModule::openPrintSettings(QAbstractItemView *list, const QString &title,
                                    const QString &header, const QString &footer,
                                    const QString &remarks, std::function<bool()> listBeingFilled)
{
    // Creating the dialog lets window events run; a second request among them is dropped.
    if (m_opening)
        return;
    if (PrintSettingsDialog *open = dialog()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    const QScopedValueRollback opening(m_opening, true);
    m_printSource.setView(list, std::move(listBeingFilled));
    m_dialog = new PrintSettingsDialog(m_printSource, m_seams);
    m_dialog->setPageTexts(title, header, footer, remarks);
    m_dialog->show();
}

} // namespace tallyport::printsettings
