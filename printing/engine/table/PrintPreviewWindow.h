#pragma once

#include "printing/engine/table/PagePlan.h"

#include <QDialog>
#include <QPrinter>

#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::engine {

// What the preview asks of the desktop, so tests can stand in for the file dialog.
struct PreviewSeams
{
    // The path to save a PDF to; empty when the user cancels.
    std::function<QString(QWidget *parent)> choosePdfPath;
    platform::MessageBoxes *messages = nullptr;
};

// The print preview: a top-level, non-modal window titled "打印预览" that shows the pages of
// a plan, prints them and saves them as a PDF. It keeps its own reference to the plan, so it
// outlives the table it was opened for, and deletes itself when closed.
class PrintPreviewWindow final : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Title = QStringLiteral("打印预览");

    PrintPreviewWindow(std::shared_ptr<const PagePlan> plan, PreviewSeams seams,
                       QWidget *parent = nullptr);

    void setPlan(std::shared_ptr<const PagePlan> plan);
    const PagePlan &plan() const { return *m_plan; }
    QPrintPreviewWidget *previewWidget() const { return m_preview; }
    int currentPage() const;

    // What the toolbar's buttons do.
    void print();
    void saveAsPdf();

private:
    void paintPages(QPrinter *printer);
    void showPageNumber();

    std::shared_ptr<const PagePlan> m_plan;
    PreviewSeams m_seams;
    QPrinter m_printer{QPrinter::HighResolution};
    QPrintPreviewWidget *m_preview;
    QLabel *m_pageLabel;
};

// The default seams: a real file dialog and real message boxes.
PreviewSeams desktopPreviewSeams();

} // namespace tallyport::engine
