#include "exchange/XlsxWriter.h"

#include "exchange/BackgroundDeviceWriter.h"
#include "exchange/Utf8Append.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <utility>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace tallyport::exchange {

namespace {

// The zip library closes the device it wrote to when it finishes; a save file must not be
// closed that way (it is committed or discarded by its owner, after the workbook is whole), so
// the zip is given this window onto it, whose close leaves the file open.
class DeviceWindow final : public QIODevice
{
public:
    explicit DeviceWindow(QIODevice *target)
        : m_target(target)
    {
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_target->size(); }
    bool seek(qint64 position) override
    {
        return QIODevice::seek(position) && m_target->seek(position);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        return m_target->write(data, length);
    }

private:
    QIODevice *m_target;
};

constexpr auto SheetPart = "xl/worksheets/sheet1.xml";
// The sheet is handed to the compressor in pieces of about this size.
constexpr qsizetype SheetPiece = 1 << 20;

constexpr char ContentTypes[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
        R"(</Types>)";

constexpr char PackageRelationships[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
        R"(</Relationships>)";

constexpr char WorkbookRelationships[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
        R"(</Relationships>)";

// The one style every cell has: spreadsheet programs expect a style sheet with it.
constexpr char Styles[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts>)"
        R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
        R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
        R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
        R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)"
        R"(</styleSheet>)";

// Appends UTF-8 text with the characters XML gives a meaning escaped.
void appendEscaped(QByteArray &out, const QByteArray &utf8)
{
    qsizetype plain = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char *entity = nullptr;
        switch (utf8[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        out.append(utf8.constData() + plain, i - plain);
        out.append(entity);
        plain = i + 1;
    }
    out.append(utf8.constData() + plain, utf8.size() - plain);
}

bool xmlCannotHold(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || c >= 0xFFFE;
}

// The format writes characters XML cannot hold (control characters; a carriage return, which
// XML would read back as a line feed) as _xHHHH_. A text that itself holds such a sequence (a
// product named "_x0041_") would read back as the character it names, so its underscore is
// written as _x005F_ in turn.
QByteArray cellBytes(const QString &text)
{
    bool plain = true;
    for (qsizetype i = 0; i < text.size() && plain; ++i) {
        const char16_t c = text[i].unicode();
        plain = !xmlCannotHold(c) && !(c == u'_' && i + 1 < text.size() && text[i + 1] == u'x');
    }
    if (plain)
        return text.toUtf8();
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    const auto namesACharacter = [&](qsizetype at) {
        if (at + 7 > text.size() || text[at + 1] != u'x' || text[at + 6] != u'_')
            return false;
        return std::all_of(text.begin() + at + 2, text.begin() + at + 6, isHexDigit);
    };
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (xmlCannotHold(c) || (c == u'_' && namesACharacter(i)))
            escaped += u"_x"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u'_';
        else
            escaped += text[i];
    }
    return escaped.toUtf8();
}

// Appends a cell's text as the sheet holds it. Most texts need no escape at all: they are
// encoded straight into the sheet and only looked over.
void appendCellText(QByteArray &out, const QString &text)
{
    const qsizetype at = out.size();
    appendUtf8(out, text);
    bool plain = true;
    for (qsizetype i = at; i < out.size() && plain; ++i) {
        const char c = out[i];
        plain = c != '&' && c != '<' && c != '>' && c != '"' && c != '_' && !(c >= 0 && c < 0x20)
            // U+FFFE and U+FFFF
            && !(c == '\xEF' && i + 2 < out.size() && out[i + 1] == '\xBF' && (uchar(out[i + 2]) & 0xFE) == 0xBE);
    }
    if (plain)
        return;
    out.resize(at);
    appendEscaped(out, cellBytes(text));
}

void appendColumnName(QByteArray &out, qsizetype column)
{
    char letters[4];
    int count = 0;
    for (qsizetype n = column + 1; n > 0 && count < 4; n = (n - 1) / 26)
        letters[count++] = char('A' + (n - 1) % 26);
    while (count > 0)
        out.append(letters[--count]);
}

// The width the format stores for a column `characters` wide, as spreadsheet programs compute
// it: whole pixels of a 7-pixel digit plus 5 pixels of padding, in 256ths of a character.
double storedWidth(double characters)
{
    const double pixels = std::floor(characters * 7 + 0.5) + 5;
    return std::floor(pixels / 7 * 256) / 256;
}

} // namespace

XlsxWriter::XlsxWriter(QIODevice *device, const QString &sheetName)
    : m_window(std::make_unique<DeviceWindow>(device))
    , m_zip(std::make_unique<QuaZip>(m_window.get()))
    , m_sheetName(sheetName)
{
    m_failed = !m_zip->open(QuaZip::mdCreate) || !writePackageParts();
}

XlsxWriter::~XlsxWriter()
{
    // An unfinished workbook is left as it is: its device's owner discards it.
    m_sheetWriter.reset();
    m_sheet.reset();
    if (m_zip->isOpen())
        m_zip->close();
}

void XlsxWriter::setColumnWidths(const std::vector<double> &widths)
{
    m_widths = widths;
}

bool XlsxWriter::writePart(const QString &name, QByteArrayView content)
{
    QuaZipFile part(m_zip.get());
    if (!part.open(QIODevice::WriteOnly, QuaZipNewInfo(name), nullptr, 0, Z_DEFLATED, Z_BEST_SPEED))
        return false;
    const bool written = part.write(content.data(), content.size()) == content.size();
    part.close();
    return written && part.getZipError() == UNZ_OK;
}

// Everything but the sheet, first in the zip, as spreadsheet programs write it.
bool XlsxWriter::writePackageParts()
{
    QByteArray workbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name=")"_ba;
    appendEscaped(workbook, m_sheetName.toUtf8());
    workbook += R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    return writePart(u"[Content_Types].xml"_s, ContentTypes)
        && writePart(u"_rels/.rels"_s, PackageRelationships)
        && writePart(u"xl/workbook.xml"_s, workbook)
        && writePart(u"xl/_rels/workbook.xml.rels"_s, WorkbookRelationships)
        && writePart(u"xl/styles.xml"_s, Styles);
}

bool XlsxWriter::startSheet()
{
    // Only the sheet can pass the plain zip format's 4 GB (a million rows of long texts).
    m_zip->setZip64Enabled(true);
    m_sheet = std::make_unique<QuaZipFile>(m_zip.get());
    const bool opened = m_sheet->open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(SheetPart)),
                                      nullptr, 0, Z_DEFLATED, Z_BEST_SPEED);
    m_zip->setZip64Enabled(false);
    if (!opened)
        return false;
    m_sheetWriter = std::make_unique<BackgroundDeviceWriter>(m_sheet.get());
    m_pending = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"_ba;
    if (!m_widths.empty()) {
        m_pending += "<cols>";
        for (size_t column = 0; column < m_widths.size(); ++column) {
            m_pending += "<col min=\"" + QByteArray::number(column + 1) + "\" max=\""
                + QByteArray::number(column + 1) + "\" width=\""
                + QByteArray::number(storedWidth(m_widths[column]), 'g', 12)
                + "\" customWidth=\"1\"/>";
        }
        m_pending += "</cols>";
    }
    m_pending += "<sheetData>";
    return true;
}

bool XlsxWriter::flushSheet()
{
    QByteArray piece = std::exchange(m_pending, {});
    m_pending.reserve(SheetPiece + SheetPiece / 4);
    return m_sheetWriter->write(std::move(piece));
}

XlsxWriter::Result XlsxWriter::writeRow(const QStringList &cells)
{
    if (m_failed || (!m_sheet && !startSheet())) {
        m_failed = true;
        return Result::Failed;
    }
    if (m_row >= MaxRows)
        return Result::TooManyRows;
    for (const QString &text : cells) {
        if (text.size() > MaxCellCharacters)
            return Result::CellTooLong;
    }
    const QByteArray rowNumber = QByteArray::number(m_row + 1);
    m_pending += "<row r=\"" + rowNumber + "\">";
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const QString &text = cells.at(column);
        if (text.isEmpty())
            continue;
        m_pending += "<c r=\"";
        appendColumnName(m_pending, column);
        m_pending += rowNumber + "\" t=\"inlineStr\"><is>";
        // Spreadsheet programs drop spaces at either end of a text unless told to keep them.
        m_pending += text.front().isSpace() || text.back().isSpace() ? "<t xml:space=\"preserve\">"
                                                                       : "<t>";
        appendCellText(m_pending, text);
        m_pending += "</t></is></c>";
    }
    m_pending += "</row>";
    ++m_row;
    if (m_pending.size() >= SheetPiece && !flushSheet()) {
        m_failed = true;
        return Result::Failed;
    }
    return Result::Ok;
}

XlsxWriter::Result XlsxWriter::close()
{
    if (m_failed || !m_zip->isOpen() || (!m_sheet && !startSheet()))
        return Result::Failed;
    m_pending += "</sheetData></worksheet>";
    bool ok = flushSheet();
    ok = m_sheetWriter->finish() && ok;
    m_sheetWriter.reset();
    m_sheet->close();
    ok = ok && m_sheet->getZipError() == UNZ_OK;
    m_sheet.reset();
    m_zip->close();
    ok = ok && m_zip->getZipError() == UNZ_OK;
    m_failed = true; // finished: nothing more can be written
    return ok ? Result::Ok : Result::Failed;
}

} // namespace tallyport::exchange
