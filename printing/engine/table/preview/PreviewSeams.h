#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::engine {

// Shows how far a long output has got; the user may cancel it.
class OutputProgress
{
public:
    virtual ~OutputProgress() = default;
    // false once the user has cancelled.
    virtual bool update(int pagesDone) = 0;
};

// What the preview asks of the desktop, so tests can stand in for its dialogs. A seam left
// empty does nothing: no path, no printer, no progress shown.
struct PreviewSeams
{
    // The path to save a PDF to, offering a file named `suggestedName`; empty when the user
    // cancels.
    std::function<QString(QWidget *parent, const QString &suggestedName)> choosePdfPath = {};
    platform::MessageBoxes *messages = nullptr;
    // Lets the user set up the printer (printer, paper, orientation, pages) for a document of
    // `pageCount` pages; false when they cancel.
    std::function<bool(QPrinter &printer, int pageCount, QWidget *parent)> choosePrinter = {};
    // Shows the progress of an output of `pageCount` pages until the returned object is gone.
    std::function<std::unique_ptr<OutputProgress>(const QString &label, int pageCount,
                                                  QWidget *parent)>
            showProgress = {};
};

// The desktop's own: a file dialog, the print dialog, a progress dialog that appears when an
// output takes a while, and real message boxes.
PreviewSeams desktopPreviewSeams();

} // namespace tallyport::engine
