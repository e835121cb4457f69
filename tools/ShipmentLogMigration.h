#pragma once

#include <QString>

namespace tallyport::tools {

struct MigrationOutcome
{
    bool copied = false;
    qint64 records = 0; // copied
    QString error; // why nothing was copied
};

// Copies every record of the encrypted log at `sourcePath` into the table 发货数据库 of the
// shared log that `connection` (a libpq connection string) reaches, keeping each record's id
// and texts, and sets the server's id counter past the largest id the log has ever given (a
// deleted record's included) so that the next entry gets an id no record ever had. All or nothing, in one transaction that keeps stations from writing meanwhile;
// refused when the table holds records already. The source is only read.
MigrationOutcome migrateShipmentLog(const QString &sourcePath, const QString &sourcePassword,
                                    const QString &connection, const QString &serverPassword);

} // namespace tallyport::tools
