/*
 * Carries out the export and import commands and turns each outcome into a message box. Export
 * asks for a path, writes through exportList while a progress dialog is shown, and reports the
 * ExportResult. Import opens the chosen file, builds an ImportSession and checks that it has rows.
 * It then runs the import dialog, takes a backup if one is given, and inserts the accepted rows.
 * importInto returns the number of rows stored, and 0 whenever nothing was stored.
 */
#include "exchange/SpreadsheetExchange.h"

#include "app/ShipmentTexts.h"
#include "exchange/ExchangeDialogs.h"
#include "exchange/ImportDialog.h"
#include "exchange/ImportSession.h"
#include "exchange/XlsxWriter.h"
#include "platform/MessageBoxes.h"
#include "printing/job/ReportList.h"
#include "store/ShipmentStore.h"

#include <QApplication>
#include <QDir>

using namespace Qt::StringLiterals;
namespace Flags = tallyport::platform::MessageFlags;
using InsertResult = tallyport::store::ShipmentStore::InsertResult;

namespace tallyport::exchange {

SpreadsheetExchange::SpreadsheetExchange(platform::MessageBoxes &messages, ExchangeDialogs &dialogs)
    : m_messages(messages)
    , m_dialogs(dialogs)
{
}

void SpreadsheetExchange::say(const QString &text, int flags)
{
    m_messages.show(text, u"提示"_s, flags);
}

void SpreadsheetExchange::exportList(QWidget *parent, const printjob::ReportList &shown)
{
    // The suggested name ends with today's date from m_today, so a fixed clock gives a fixed name.
    const QString suggested = u"发货资料%1.xlsx"_s.arg(m_today().toString(u"yyyyMMdd"));
    const QString path = m_dialogs.chooseExportFile(parent, suggested);
    // An empty path ends the command without any message.
    if (path.isEmpty())
        return;
    // The progress object lives only inside this lambda, so it is destroyed before the outcome
    // message is shown.
    const ExportResult result = [&] {
        const auto progress = m_dialogs.exportProgress(parent, shown.rowCount());
        return exchange::exportList(shown, path, exportFormatFor(path), progress.get());
    }();
    switch (result) {
    case ExportResult::Written:
        return say(u"已导出%1条资料到：\n%2"_s.arg(shown.rowCount()).arg(QDir::toNativeSeparators(path)),
                   Flags::InformationOk);
    case ExportResult::Cancelled:
        return say(u"导出已取消，没有保存文件。"_s, Flags::InformationOk);
    case ExportResult::TooManyRowsForXlsx:
        // MaxRows - 1 is shown because one sheet row holds the column titles.
        return say(u"资料超过XLSX工作表能容纳的%1行，请导出为CSV文件！"_s.arg(XlsxWriter::MaxRows - 1),
                   Flags::WarningOk);
    case ExportResult::CellTooLongForXlsx:
        return say(u"有资料的文字超过XLSX单元格能容纳的%1个字符，请导出为CSV文件！"_s.arg(
                       XlsxWriter::MaxCellCharacters),
                   Flags::WarningOk);
    case ExportResult::Failed:
        break;
    }
    say(u"导出失败，文件没有保存！"_s, Flags::ErrorOk);
}

qint64 SpreadsheetExchange::importInto(QWidget *parent, store::ShipmentStore &store,
                                       const app::BackupBeforeChange &backup)
{
    const QString path = m_dialogs.chooseImportFile(parent);
    if (path.isEmpty())
        return 0;
    SpreadsheetFile file = SpreadsheetFile::open(path);
    if (!file.isOpen()) {
        say(file.error(), Flags::ErrorOk);
        return 0;
    }
    // The session reads the rows while it is built, so its read error and its rows can be checked
    // right away. The lookup captures store by reference, which holds because the session never
    // outlives this call.
    ImportSession session(std::move(file), app::dispatchDateText(m_today()),
                          [&store](std::span<const QString> numbers) {
                              return store.storedTrackingNumbers(numbers);
                          });
    if (!session.readError().isEmpty()) {
        say(session.readError(), Flags::ErrorOk);
        return 0;
    }
    if (session.rows().empty()) {
        say(u"文件中没有可导入的资料！"_s, Flags::WarningOk);
        return 0;
    }
    ImportDialog dialog(session, m_dialogs, m_messages, parent);
    if (!m_dialogs.runImportDialog(dialog))
        return 0;
    const ImportPlan &plan = dialog.plan();
    // A failed lookup of stored numbers stores nothing, even when rows were accepted.
    if (plan.accepted.empty() || plan.lookupFailed)
        return 0;

    // An empty backup function skips the backup; a backup that returns a failure stops the import
    // before the store is touched.
    if (backup) {
        if (const auto failure = backup()) {
            say(*failure + u"\n导入前无法备份数据库，没有导入任何资料！"_s, Flags::ErrorOk);
            return 0;
        }
    }
    const auto stored = store.insertShipments(plan.accepted);
    switch (stored.outcome) {
    case InsertResult::Stored:
        // Stored means every accepted row went in, so the accepted count is the result.
        return qint64(plan.accepted.size());
    case InsertResult::TrackingNumberTaken:
        // The tracking number was taken between the check and the insert, so nothing is stored and
        // the user is asked to import again.
        say(u"快递编号[%1]已被其他电脑录入，没有导入任何资料，请重新导入！"_s.arg(
                stored.takenTrackingNumber),
            Flags::ErrorOk);
        return 0;
    case InsertResult::Failed:
        break;
    }
    say(u"导入失败，没有导入任何资料！"_s, Flags::ErrorOk);
    return 0;
}

void SpreadsheetExchange::reportImported(qint64 records)
{
    say(u"已导入%1条资料"_s.arg(records), Flags::InformationOk);
}

} // namespace tallyport::exchange
