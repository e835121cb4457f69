#include "exchange/CsvWriter.h"

#include <QIODevice>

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
    m_pending = QByteArray("\xEF\xBB\xBF");
}

QString CsvWriter::cellText(const QString &cell)
{
    const QString guarded = startsLikeFormula(cell) ? u'\'' + cell : cell;
    const bool needsQuotes = guarded.contains(u',') || guarded.contains(u'"')
        || guarded.contains(u'\r') || guarded.contains(u'\n');
    if (!needsQuotes)
        return guarded;
    QString quoted = guarded;
    quoted.replace(u'"', u"\"\""_s);
    return u'"' + quoted + u'"';
}

bool CsvWriter::writeRow(const QStringList &cells)
{
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += u',';
        line += cellText(cells.at(i));
    }
    line += u"\r\n"_s;
    m_pending += line.toUtf8();
    if (m_pending.size() >= FlushBytes)
        return flush();
    return !m_failed;
}

bool CsvWriter::flush()
{
    if (!m_failed && !m_pending.isEmpty())
        m_failed = m_device.write(m_pending) != m_pending.size();
    m_pending.clear();
    return !m_failed;
}

} // namespace tallyport::exchange
