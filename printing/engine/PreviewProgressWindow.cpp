#include "printing/engine/PreviewProgressWindow.h"

#include "printing/engine/table/content/GridDataSource.h"
#include "printing/engine/table/preview/TableView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace tallyport::engine {

namespace {

// How long to wait at most for the window system to map the window; a desktop answers in
// a few milliseconds.
constexpr int MaxMapWaitMs = 500;

} // namespace

PreviewProgressWindow::PreviewProgressWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"PreviewProgressWindow"_s);
    setFixedSize(Width, Height);
    auto *label = new QLabel(Text, this);
    label->setObjectName(u"progressText"_s);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
}

void PreviewProgressWindow::replaceTable(const PreviewSeams &seams, const PaperSize &printerPaper)
{
    delete m_view;
    delete m_table;
    m_table = new GridDataSource(this);
    m_table->setPrinterDefaultPaper(printerPaper);
    m_view = new TableView(*m_table, this);
    m_view->setPreviewSeams(seams);
}

void PreviewProgressWindow::showPainted()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // A window can be painted only once the window system has mapped it, a moment after show().
    // Wait for that with user input held back, so no command can start in the meantime.
    QElapsedTimer waited;
    waited.start();
    while (!isExposed() && waited.elapsed() < MaxMapWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!isExposed())
            QThread::msleep(2);
    }
    repaint();
}

bool PreviewProgressWindow::isExposed() const
{
    const QWindow *window = windowHandle();
    return window && window->isExposed();
}

} // namespace tallyport::engine
