#pragma once

#include <QByteArray>
#include <QStringList>

class QIODevice;

namespace tallyport::exchange {

// Writes CSV as spreadsheet programs on Chinese systems open it right: UTF-8 with a byte-order
// mark, RFC 4180 quoting, CRLF after every record. A cell that a spreadsheet would take for a
// formula (it starts with =, +, -, @, a tab or a carriage return) is written with a leading
// apostrophe, so that a buyer's name cannot run as a formula in the seller's spreadsheet.
class CsvWriter
{
public:
    explicit CsvWriter(QIODevice &device);

    // False once a write has failed.
    bool writeRow(const QStringList &cells);
    bool flush();

private:
    void appendCell(const QString &cell);

    QIODevice &m_device;
    QByteArray m_pending;
    bool m_failed = false;
};

} // namespace tallyport::exchange
