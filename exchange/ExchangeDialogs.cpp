#include "exchange/ExchangeDialogs.h"

#include "exchange/ImportDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>

#include <memory>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

// A save dialog that adds the suffix of the chosen kind to a name typed without one.
QString chooseFileToSave(QWidget *parent, const QString &caption, const QString &suggestedName,
                         const QStringList &filters, const QStringList &suffixes)
{
    QFileDialog dialog(parent, caption, QDir::home().filePath(suggestedName));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    const qsizetype initial = std::max<qsizetype>(0, suffixes.indexOf(QFileInfo(suggestedName).suffix()));
    dialog.selectNameFilter(filters.value(initial));
    dialog.setDefaultSuffix(suffixes.value(initial));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(suffixes.value(filters.indexOf(filter)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// Shown at once, and modal, for an export long enough to want it: it lets window events run
// as its value changes, and none of them may reach the main window before it blocks it. A
// short export shows nothing and lets no events run.
class ProgressWindow final : public ExportProgress
{
public:
    static constexpr qint64 QuietRows = 20000;

    ProgressWindow(QWidget *parent, qint64 rows)
        : m_rows(std::max<qint64>(rows, 1))
    {
        if (rows < QuietRows)
            return;
        m_dialog = std::make_unique<QProgressDialog>(u"正在导出发货资料…"_s, u"取消"_s, 0, 1000, parent);
        m_dialog->setWindowTitle(u"导出"_s);
        m_dialog->setObjectName(u"导出进度"_s);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoReset(false);
        m_dialog->setAutoClose(false);
        m_dialog->show();
        m_dialog->setValue(0);
    }
    bool advance(qint64 written, qint64) override
    {
        if (!m_dialog)
            return true;
        m_dialog->setValue(int(written * 1000 / m_rows));
        return !m_dialog->wasCanceled();
    }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    qint64 m_rows;
};

} // namespace

QString DesktopExchangeDialogs::chooseExportFile(QWidget *parent, const QString &suggestedName)
{
    return chooseFileToSave(parent, u"导出发货资料"_s, suggestedName,
                            {u"Excel 工作簿 (*.xlsx)"_s, u"CSV 文件 (*.csv)"_s},
                            {u"xlsx"_s, u"csv"_s});
}

QString DesktopExchangeDialogs::chooseImportFile(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, u"导入发货资料"_s, QDir::homePath(),
                                        u"表格文件 (*.xlsx *.csv *.txt);;所有文件 (*)"_s);
}

QString DesktopExchangeDialogs::chooseRefusedRowsFile(QWidget *parent, const QString &suggestedName)
{
    return chooseFileToSave(parent, u"保存被拒绝的行"_s, suggestedName, {u"CSV 文件 (*.csv)"_s},
                            {u"csv"_s});
}

bool DesktopExchangeDialogs::runImportDialog(ImportDialog &dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<ExportProgress> DesktopExchangeDialogs::exportProgress(QWidget *parent, qint64 rows)
{
    return std::make_unique<ProgressWindow>(parent, rows);
}

} // namespace tallyport::exchange
