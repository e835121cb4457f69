#pragma once

#include <QWidget>

namespace tallyport::engine {

class GridDataSource;
class TableView;
struct PaperSize;
struct PreviewSeams;

// The small window that says a preview is being built. It also hosts the table the preview
// shows, 数据源1 fed by 通用提供者1 and laid out by 表格1, so the table lives until the window is
// destroyed: after the preview window has gone.
class PreviewProgressWindow final : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Text = QStringLiteral("正在生成预览，请稍等... ...");
    static constexpr int Width = 260;
    static constexpr int Height = 24;

    explicit PreviewProgressWindow(QWidget *parent = nullptr);

    // A new, empty table and view for a job, in place of the last job's. A preview opened on
    // the last table keeps its own pages; it does not turn into the new job's table.
    void replaceTable(const PreviewSeams &seams, const PaperSize &printerPaper);
    GridDataSource &table() { return *m_table; }
    TableView &view() { return *m_view; }

    // Shows the window, centred on the screen, with its text painted: the build that follows
    // lets no window events run, so nothing would paint it later.
    void showPainted();

private:
    bool isExposed() const;

    GridDataSource *m_table = nullptr;
    TableView *m_view = nullptr;
};

} // namespace tallyport::engine
