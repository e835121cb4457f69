#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace tallyport::printjob {
class ReportList;
}
namespace tallyport::store {
class ShipmentStore;
}

namespace tallyport::app {

// Takes a backup of the log before many of its records change; the reason, to show, when it
// could not be taken. Where the log keeps no backups it does nothing.
using BackupBeforeChange = std::function<std::optional<QString>()>;

// The spreadsheet commands of the main window's 功能 menu, which live in a library of their
// own: the list exported as it is shown, and parcels imported from a file into the log.
class ListExchange
{
public:
    virtual ~ListExchange() = default;
    virtual void exportList(QWidget *parent, const printjob::ReportList &shown) = 0;
    // The number of records stored; the caller shows the log again when there are any.
    virtual qint64 importInto(QWidget *parent, store::ShipmentStore &store,
                              const BackupBeforeChange &backup) = 0;
    // Says how many records an import stored, once the list shows them.
    virtual void reportImported(qint64 records) = 0;
};

} // namespace tallyport::app
