/*
 * Builds the desktop seams for the preview: a save dialog that starts in the home folder, the
 * print dialog offering the current page and page ranges, one shared message-box object, and a
 * window-modal progress dialog wrapped as OutputProgress.
 */
#include "printing/engine/table/preview/PreviewSeams.h"

#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

constexpr int ProgressDelayMs = 400;

class DialogProgress final : public OutputProgress
{
public:
    DialogProgress(const QString &label, int pageCount, QWidget *parent)
        : m_dialog(label, u"取消"_s, 0, pageCount, parent)
    {
        m_dialog.setWindowTitle(label);
        // Blocks the preview while it writes, and appears only when the output takes a while.
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(ProgressDelayMs);
        // Instead of resetting itself at the maximum, the dialog stays as it is after the last
        // page until this object is destroyed.
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    bool update(int pagesDone) override
    {
        m_dialog.setValue(pagesDone); // lets events run, the cancel button's above all
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

} // namespace

PreviewSeams desktopPreviewSeams()
{
    // Static, so one object serves every call and seams.messages points at something that lives
    // for the rest of the program.
    static platform::DialogMessageBoxes messages;
    PreviewSeams seams;
    seams.choosePdfPath = [](QWidget *parent, const QString &suggestedName) {
        return QFileDialog::getSaveFileName(parent, u"保存为PDF"_s,
                                            QDir::home().filePath(suggestedName),
                                            u"PDF 文件 (*.pdf)"_s);
    };
    seams.messages = &messages;
    seams.choosePrinter = [](QPrinter &printer, int pageCount, QWidget *parent) {
        QPrintDialog dialog(&printer, parent);
        // The range is at least 1 to 1, so a plan with no pages still gives the dialog a valid
        // range.
        dialog.setMinMax(1, qMax(1, pageCount));
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        return dialog.exec() == QDialog::Accepted;
    };
    seams.showProgress = [](const QString &label, int pageCount, QWidget *parent) {
        return std::unique_ptr<OutputProgress>(
                std::make_unique<DialogProgress>(label, pageCount, parent));
    };
    return seams;
}

} // namespace tallyport::engine
