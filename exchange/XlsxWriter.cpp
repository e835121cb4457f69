#include "exchange/XlsxWriter.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

// The format writes characters XML cannot hold as _xHHHH_, and the library does so for control
// characters. A text that itself holds such a sequence (a product named "_x0041_") would read
// back as the character it names, so its underscore is escaped in turn.
QByteArray cellBytes(const QString &text)
{
    if (!text.contains(u"_x"))
        return text.toUtf8();
    static const QRegularExpression escapeLike(u"_(?=x[0-9A-Fa-f]{4}_)"_s);
    return QString(text).replace(escapeLike, u"_x005F_"_s).toUtf8();
}

} // namespace

XlsxWriter::XlsxWriter(const QString &path, const QString &temporaryFolder, const QString &sheetName)
    : m_temporaryFolder(QFile::encodeName(temporaryFolder))
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_temporaryFolder.data();
    options.use_zip64 = LXW_TRUE; // a million rows may unpack to more than 4 GB
    m_workbook = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (m_workbook)
        m_sheet = workbook_add_worksheet(m_workbook, sheetName.toUtf8().constData());
}

XlsxWriter::~XlsxWriter()
{
    close();
}

void XlsxWriter::setColumnWidths(const std::vector<double> &widths)
{
    if (!m_sheet)
        return;
    for (size_t column = 0; column < widths.size(); ++column)
        worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), widths[column], nullptr);
}

XlsxWriter::Result XlsxWriter::writeRow(const QStringList &cells)
{
    if (!m_sheet)
        return Result::Failed;
    if (m_row >= MaxRows)
        return Result::TooManyRows;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QString &text = cells.at(column);
        if (text.isEmpty())
            continue;
        const lxw_error error = worksheet_write_string(m_sheet, lxw_row_t(m_row), lxw_col_t(column),
                                                       cellBytes(text).constData(), nullptr);
        if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
            return Result::CellTooLong;
        if (error != LXW_NO_ERROR)
            return Result::Failed;
    }
    ++m_row;
    return Result::Ok;
}

XlsxWriter::Result XlsxWriter::close()
{
    if (!m_workbook)
        return Result::Failed;
    const lxw_error error = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    return error == LXW_NO_ERROR ? Result::Ok : Result::Failed;
}

} // namespace tallyport::exchange
