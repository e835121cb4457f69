/*
 * Reads and writes the remembered print settings as named values under one settings key. A Marker
 * value of 1 says a full set was stored, and reading returns nothing without it.
 * storePrintSettingsUnused resets only the marker, which hides the other values from the next
 * read. Yes/no choices are kept as the texts TrueText and FalseText, numbers as integers and typed
 * fields as text.
 */
#include "printing/settings/PrintSettings.h"

#include "platform/SettingsKey.h"

using namespace Qt::StringLiterals;

namespace tallyport::printsettings {

namespace {

// The value names of the store.
namespace Name {
// Changing any name loses what earlier runs stored under it.
const QString Marker = u"ID"_s;
const QString Title = u"标题"_s;
const QString Header = u"页眉"_s;
const QString Footer = u"页脚"_s;
const QString Remarks = u"备注"_s;
const QString PageNumberPosition = u"页号位置"_s;
const QString Paper = u"纸张"_s;
const QString FontSize = u"字体大小"_s;
const QString RowsPerPage = u"每页行数"_s;
const QString SerialColumn = u"增加序号"_s;
const QString Centred = u"居中打印"_s;
const QString Orientation = u"纸张方向"_s;
const QString DefaultColours = u"默认色"_s;
const QString BuiltInColours = u"自配色"_s;
const QString CustomRows = u"自定义行"_s;
const QString CustomColumns = u"自定义列"_s;
const QString TitleRowColour = u"行标"_s;
const QString OddRowColour = u"奇行"_s;
const QString EvenRowColour = u"偶行"_s;
const QString TitleColumnColour = u"列标"_s;
const QString OddColumnColour = u"奇列"_s;
const QString EvenColumnColour = u"偶列"_s;
} // namespace Name

QString logicalText(bool value)
{
    return value ? TrueText : FalseText;
}

} // namespace

std::optional<PrintSettings> readStoredPrintSettings(const platform::SettingsKey &key)
{
    // A missing marker reads as 0, so a key never written gives no settings.
    if (key.integer(Name::Marker).value_or(0) != 1)
        return std::nullopt;
    // A missing value reads as an empty text, 0 or false, so a partly written key still yields a
    // full set.
    const auto text = [&key](const QString &name) { return key.text(name).value_or(QString()); };
    const auto number = [&key](const QString &name) { return key.integer(name).value_or(0); };
    // Any text other than TrueText, including a missing value, reads as false.
    const auto logical = [&key](const QString &name) { return key.text(name) == TrueText; };

    PrintSettings stored;
    stored.title = text(Name::Title);
    stored.header = text(Name::Header);
    stored.footer = text(Name::Footer);
    stored.remarks = text(Name::Remarks);
    stored.pageNumberPosition = number(Name::PageNumberPosition);
    stored.paperIndex = number(Name::Paper);
    // Font size and rows per page stay as typed texts; they are converted only for a preview.
    stored.fontSize = text(Name::FontSize);
    stored.rowsPerPage = text(Name::RowsPerPage);
    stored.serialColumn = logical(Name::SerialColumn);
    // Orientation is the number rememberedSettings made of it: 0 for portrait, 1 for landscape.
    stored.orientation = number(Name::Orientation);
    stored.centred = logical(Name::Centred);
    stored.colours.defaultColours = logical(Name::DefaultColours);
    stored.colours.builtInColours = logical(Name::BuiltInColours);
    stored.colours.customRows = logical(Name::CustomRows);
    stored.colours.customColumns = logical(Name::CustomColumns);
    stored.colours.titleRowColour = number(Name::TitleRowColour);
    stored.colours.oddRowColour = number(Name::OddRowColour);
    stored.colours.evenRowColour = number(Name::EvenRowColour);
    stored.colours.titleColumnColour = number(Name::TitleColumnColour);
    stored.colours.oddColumnColour = number(Name::OddColumnColour);
    stored.colours.evenColumnColour = number(Name::EvenColumnColour);
    return stored;
}

void storePrintSettings(platform::SettingsKey &key, const PrintSettings &settings)
{
    key.setInteger(Name::Marker, 1);
    key.setText(Name::Title, settings.title);
    key.setText(Name::Header, settings.header);
    key.setText(Name::Footer, settings.footer);
    key.setText(Name::Remarks, settings.remarks);
    key.setInteger(Name::PageNumberPosition, settings.pageNumberPosition);
    key.setInteger(Name::Paper, settings.paperIndex);
    key.setText(Name::FontSize, settings.fontSize);
    key.setText(Name::RowsPerPage, settings.rowsPerPage);
    key.setText(Name::SerialColumn, logicalText(settings.serialColumn));
    key.setText(Name::Centred, logicalText(settings.centred));
    key.setInteger(Name::Orientation, settings.orientation);
    key.setText(Name::DefaultColours, logicalText(settings.colours.defaultColours));
    key.setText(Name::BuiltInColours, logicalText(settings.colours.builtInColours));
    key.setText(Name::CustomRows, logicalText(settings.colours.customRows));
    key.setText(Name::CustomColumns, logicalText(settings.colours.customColumns));
    key.setInteger(Name::TitleRowColour, settings.colours.titleRowColour);
    key.setInteger(Name::OddRowColour, settings.colours.oddRowColour);
    key.setInteger(Name::EvenRowColour, settings.colours.evenRowColour);
    key.setInteger(Name::TitleColumnColour, settings.colours.titleColumnColour);
    key.setInteger(Name::OddColumnColour, settings.colours.oddColumnColour);
    key.setInteger(Name::EvenColumnColour, settings.colours.evenColumnColour);
    // Flushed once, after every value is set.
    key.flush();
}

void storePrintSettingsUnused(platform::SettingsKey &key)
{
    // Only the marker is reset; the old values stay, but readStoredPrintSettings ignores them.
    key.setInteger(Name::Marker, 0);
    key.flush();
}

} // namespace tallyport::printsettings
