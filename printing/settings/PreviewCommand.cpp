/*
 * Turns the dialog's choices into refusals, remembered settings and the preview job. Each check
 * function returns the first refusal met in its fixed order, so the message shown is the one for
 * the earliest failing field. Typed numbers become ints only inside makePreviewJob, by truncation.
 * The remembered settings keep the texts as typed.
 */
#include "printing/settings/PreviewCommand.h"

#include "platform/MessageBoxes.h"
#include "printing/engine/NumberText.h"
#include "printing/formula/CustomColumn.h"
#include "printing/settings/WindowsColour.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
namespace Flags = tallyport::platform::MessageFlags;

namespace tallyport::printsettings {

namespace {

// Points to tenths of a millimetre, as the print table measures fonts.
constexpr double TableUnitsPerPoint = 3.3;

// The colours of the built-in scheme "自带配色".
constexpr int BuiltInTitleColour = 222 + 256 * 223 + 65536 * 206;
constexpr int BuiltInOddColour = 239 + 256 * 239 + 65536 * 222;

// Typed numbers become whole numbers by cutting the fraction off; a value beyond what an int
// holds (a hand-edited setting, say) is held at the nearest end.
int truncated(double value)
{
    // Clamping before trunc keeps the cast defined: e.g. 3e10 becomes 2147483647 and -2.7 becomes
    // -2.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(value, lowest, highest)));
}

int truncatedNumber(const QString &text)
{
    return truncated(engine::textToNumber(text));
}

bool isDecimalsInRange(const QString &text)
{
    const double value = engine::textToNumber(text);
    // Accepts -3 to 3 with a margin of 0.0000001 at both ends, so 3.00000005 passes and 3.1 does
    // not.
    return value - 3 <= 0.0000001 && value + 3 >= -0.0000001;
}

Refusal hint(const QString &message, DialogPage page, InputField focus)
{
    return { message, u"提示"_s, Flags::InformationOk, page, focus };
}

Refusal error(const QString &message, DialogPage page)
{
    return { message, u"错误"_s, Flags::ErrorOk, page, InputField::None };
}

QStringList totalsSpecOf(const PrintChoices &choices)
{
    switch (choices.totalsMode) {
    case TotalsMode::NotChosen:
        return {};
    case TotalsMode::None:
        return { printjob::TotalsNone };
    case TotalsMode::Count:
        return { printjob::TotalsCount };
    case TotalsMode::Statistics:
        // The statistics spec is its marker followed by the ticked titles, e.g. the marker, then
        // A, then B.
        return QStringList { printjob::TotalsStatistics } + choices.statisticsColumns;
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QStringList titleFontTexts(const platform::FontChoice &choice)
{
    // The size is given unrounded in table units, e.g. 12 points as 39.6.
    return { choice.font.family(), QString::number(windowsColour(choice.colour)),
             choice.font.bold() ? u"1"_s : u"0"_s,
             QString::number(choice.font.pointSizeF() * TableUnitsPerPoint) };
}

} // namespace

std::optional<Refusal> refusalBeforeSaving(const PrintChoices &choices)
{
    if (!isDecimalsInRange(choices.totalsDecimals))
        return hint(u"统计行保留位数的设置范围为-3到3之间！"_s, DialogPage::TotalsAndColours,
                    InputField::TotalsDecimals);
    if (!isDecimalsInRange(choices.formulaDecimals))
        return hint(u"新增列保留位数的设置范围为-3到3之间！"_s, DialogPage::RowsAndColumns,
                    InputField::FormulaDecimals);
    // The header is checked before the footer, and both after the two decimals fields, so at most
    // one message is shown per attempt.
    if (pageTextParts(choices.header).size() > 3)
        return hint(u"页眉中设置的“|”不能多于3个！"_s, DialogPage::Basic, InputField::Header);
    if (pageTextParts(choices.footer).size() > 3)
        return hint(u"页脚中设置的“|”不能多于3个！"_s, DialogPage::Basic, InputField::Footer);
    return std::nullopt;
}

std::optional<Refusal> refusalAfterSaving(const PrintChoices &choices)
{
    if (choices.printColumns.isEmpty())
        return error(u"没有选择要进行打印的列！"_s, DialogPage::RowsAndColumns);
    // Only Statistics needs ticked columns; the other totals modes pass with none.
    if (choices.totalsMode == TotalsMode::Statistics && choices.statisticsColumns.isEmpty())
        return error(u"没有选择要进行统计的列！"_s, DialogPage::TotalsAndColours);
    return std::nullopt;
}

QStringList pageTextParts(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(u'|');
}

std::array<int, 4> colourSchemeOf(const ColourSchemeChoice &colours)
{
    // The dialog keeps at most one box ticked; the order here only settles what it never shows.
    if (colours.builtInColours)
        return { 1, BuiltInTitleColour, BuiltInOddColour, 0 };
    // Default colours and no ticked box both give scheme 0 with zero colours.
    if (colours.defaultColours)
        return { 0, 0, 0, 0 };
    if (colours.customColumns)
        return { 3, colours.titleColumnColour, colours.oddColumnColour, colours.evenColumnColour };
    if (colours.customRows)
        return { 2, colours.titleRowColour, colours.oddRowColour, colours.evenRowColour };
    return { 0, 0, 0, 0 };
}

PrintSettings rememberedSettings(const PrintChoices &choices)
{
    PrintSettings settings;
    settings.title = choices.title;
    settings.header = choices.header;
    settings.footer = choices.footer;
    settings.remarks = choices.remarks;
    settings.pageNumberPosition = choices.pageNumberPosition;
    settings.paperIndex = choices.paperIndex;
    settings.fontSize = choices.fontSize;
    settings.rowsPerPage = choices.rowsPerPage;
    settings.serialColumn = choices.serialColumn;
    settings.centred = choices.centred;
    // 0 stands for portrait and 1 for landscape, as in the preview job.
    settings.orientation = choices.portrait ? 0 : 1;
    // The line style, totals, formula settings and title font are not among the remembered
    // settings.
    settings.colours = choices.colours;
    return settings;
}

printjob::PreviewJob makePreviewJob(const PrintChoices &choices, const printjob::ReportList &source,
                                    const formula::CustomColumnList &customColumns)
{
    printjob::PreviewJob job;
    // The job keeps a pointer to the source, which must outlive it.
    job.sourceList = &source;
    job.title = choices.title;
    job.titleFont = titleFontTexts(choices.titleFont);
    job.headerParts = pageTextParts(choices.header);
    // Header and footer are always on; empty texts simply give no parts.
    job.headerEnabled = true;
    job.footerParts = pageTextParts(choices.footer);
    job.footerEnabled = true;
    job.printColumns = choices.printColumns;
    job.serialColumn = choices.serialColumn;
    // An empty text gives 0; otherwise the number read is truncated.
    job.rowsPerPage = choices.rowsPerPage.isEmpty() ? 0 : truncatedNumber(choices.rowsPerPage);
    job.lineStyle = choices.lineStyle;
    job.paperIndex = choices.paperIndex;
    job.orientation = choices.portrait ? 0 : 1;
    // With no size typed, the list's own font is used: a 9-point font gives 9 × 3.3 = 29.7,
    // truncated to 29.
    job.fontSize = choices.fontSize.isEmpty()
        ? truncated(source.fontPointSize() * TableUnitsPerPoint)
        : truncatedNumber(choices.fontSize);
    job.totalsSpec = totalsSpecOf(choices);
    // The decimals texts passed the range check, so they truncate to -3 through 3.
    job.totalsDecimals = truncatedNumber(choices.totalsDecimals);
    job.totalsThousands = choices.totalsThousands;
    job.formulaDecimals = truncatedNumber(choices.formulaDecimals);
    job.formulaThousands = choices.formulaThousands;
    job.pageNumberPosition = choices.pageNumberPosition;
    job.colourScheme = colourSchemeOf(choices.colours);
    job.remarks = choices.remarks;
    job.customColumns = customColumns.flatten();
    job.centred = choices.centred;
    return job;
}

} // namespace tallyport::printsettings
