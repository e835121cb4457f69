#include "exchange/XlsxWriter.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QRegularExpression>

#include <dlfcn.h>

#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

// The workbook library writes its zip through the system's minizip. The zip reader of the
// import (QuaZip) exports its own copy of minizip's functions under the same names, and loaded
// normally the workbook library would be served by that copy, which opens Qt devices instead of
// files. Loaded with its own dependencies first, it finds the functions it was built with.
struct WorkbookLibrary
{
    decltype(&workbook_new_opt) newWorkbook = nullptr;
    decltype(&workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&worksheet_set_column) setColumn = nullptr;
    decltype(&worksheet_write_string) writeString = nullptr;
    decltype(&workbook_close) closeWorkbook = nullptr;

    // Nothing when the library cannot be loaded.
    static const WorkbookLibrary *get()
    {
        static const std::optional<WorkbookLibrary> library = load();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<WorkbookLibrary> load()
    {
        void *handle = dlopen(TALLYPORT_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
        if (!handle)
            return std::nullopt;
        WorkbookLibrary library;
        const auto bind = [handle](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        if (!bind(library.newWorkbook, "workbook_new_opt")
            || !bind(library.addWorksheet, "workbook_add_worksheet")
            || !bind(library.setColumn, "worksheet_set_column")
            || !bind(library.writeString, "worksheet_write_string")
            || !bind(library.closeWorkbook, "workbook_close"))
            return std::nullopt;
        return library; // kept loaded for the rest of the run
    }
};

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
    m_library = WorkbookLibrary::get();
    if (!m_library)
        return;
    m_workbook = m_library->newWorkbook(QFile::encodeName(path).constData(), &options);
    if (m_workbook)
        m_sheet = m_library->addWorksheet(m_workbook, sheetName.toUtf8().constData());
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
        m_library->setColumn(m_sheet, lxw_col_t(column), lxw_col_t(column), widths[column], nullptr);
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
        const lxw_error error = m_library->writeString(m_sheet, lxw_row_t(m_row), lxw_col_t(column),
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
    const lxw_error error = m_library->closeWorkbook(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    return error == LXW_NO_ERROR ? Result::Ok : Result::Failed;
}

} // namespace tallyport::exchange
