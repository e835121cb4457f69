/*
 * Builds CSV bytes row by row in a pending buffer that starts with the UTF-8 byte-order mark. The
 * buffer goes to the device once it holds a megabyte, or on flush(). A short write sets a sticky
 * flag, after which flushes discard their bytes and every call returns false. Rows under the
 * threshold stay buffered until the caller calls flush().
 */
#include "exchange/CsvWriter.h"

#include "exchange/Utf8Append.h"

#include <QIODevice>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

constexpr qsizetype FlushBytes = 1024 * 1024;

bool startsLikeFormula(const QString &cell)
{
    if (cell.isEmpty())
        return false;
    const QChar first = cell.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t'
        || first == u'\r';
}

} // namespace

CsvWriter::CsvWriter(QIODevice &device)
    : m_device(device)
{
    // The byte-order mark leaves with the first flush, ahead of the first row.
    m_pending = QByteArray("\xEF\xBB\xBF");
}

// One cell as written: guarded, and quoted when it holds a separator, a quote or a line break.
void CsvWriter::appendCell(const QString &cell)
{
    // Only a comma among the separators forces quotes, since rows are joined with commas.
    const bool quoted = std::ranges::any_of(cell, [](QChar c) {
        return c == u',' || c == u'"' || c == u'\r' || c == u'\n';
    });
    if (quoted)
        m_pending += '"';
    // The apostrophe goes inside the opening quote, so it stays part of the cell.
    if (startsLikeFormula(cell))
        m_pending += '\'';
    QStringView rest(cell);
    // Each pass copies the text up to a quote and then writes that quote doubled. An unquoted cell
    // holds no quote, so the loop only runs for quoted cells.
    for (qsizetype quote; quoted && (quote = rest.indexOf(u'"')) >= 0; rest = rest.sliced(quote + 1)) {
        appendUtf8(m_pending, rest.first(quote));
        m_pending += "\"\"";
    }
    appendUtf8(m_pending, rest);
    if (quoted)
        m_pending += '"';
}

bool CsvWriter::writeRow(const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            m_pending += ',';
        appendCell(cells.at(i));
    }
    m_pending += "\r\n";
    if (m_pending.size() >= FlushBytes)
        return flush();
    return !m_failed;
}

bool CsvWriter::flush()
{
    if (!m_failed && !m_pending.isEmpty())
        m_failed = m_device.write(m_pending) != m_pending.size();
    m_pending.resize(0); // keeps its room for the next rows
    return !m_failed;
}

} // namespace tallyport::exchange
