#pragma once

#include "app/ListExchange.h"

#include <QDate>

#include <functional>

namespace tallyport::platform {
class MessageBoxes;
}

namespace tallyport::exchange {

class ExchangeDialogs;

// The commands "导出…" and "导入…": choose a file, export the list as it is shown with progress
// and a way to cancel, or read a file, show the import dialog, take a backup and store every
// accepted row in one transaction. Every outcome is a message.
class SpreadsheetExchange final : public app::ListExchange
{
public:
    SpreadsheetExchange(platform::MessageBoxes &messages, ExchangeDialogs &dialogs);

    // Today's date, for a file without a date column and the name of an export; tests fix it.
    void setClock(std::function<QDate()> today) { m_today = std::move(today); }

    void exportList(QWidget *parent, const printjob::ReportList &shown) override;
    qint64 importInto(QWidget *parent, store::ShipmentStore &store,
                      const app::BackupBeforeChange &backup) override;
    void reportImported(qint64 records) override;

private:
    void say(const QString &text, int flags);

    platform::MessageBoxes &m_messages;
    ExchangeDialogs &m_dialogs;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};

} // namespace tallyport::exchange
