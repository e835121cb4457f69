#pragma once

#include "platform/ChooserDialogs.h"
#include "printing/job/PreviewJob.h"
#include "printing/settings/PrintSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallyport::formula {
class CustomColumnList;
}

namespace tallyport::printsettings {

enum class TotalsMode { NotChosen, None, Count, Statistics };

// The print settings dialog's controls as "打印预览(&V)" reads them: texts as typed, choices as
// made. Typed numbers are converted only here, the way the preview needs them.
struct PrintChoices
{
    QString title;
    QString header; // parts separated by "|"
    QString footer;
    QString remarks;
    QList<int> printColumns; // positions of the ticked list columns, ascending
    bool serialColumn = false;
    QString rowsPerPage;
    QString fontSize;
    int lineStyle = 0; // 1..4, 0 when no style is selected
    int paperIndex = -1;
    int pageNumberPosition = -1;
    bool portrait = false; // "纵向" selected; otherwise the page is landscape
    bool centred = false;
    TotalsMode totalsMode = TotalsMode::NotChosen;
    QStringList statisticsColumns; // ticked titles of the statistics list, in list order
    QString totalsDecimals;
    bool totalsThousands = false;
    QString formulaDecimals;
    bool formulaThousands = false;
    ColourSchemeChoice colours;
    platform::FontChoice titleFont;
};

// The dialog's pages, and the input fields a refusal sends the user back to.
enum class DialogPage { Basic = 0, RowsAndColumns = 1, TotalsAndColours = 2 };
enum class InputField { None, TotalsDecimals, FormulaDecimals, Header, Footer };

// Why a preview cannot start: the message to show and where the user is sent to mend it.
struct Refusal
{
    QString message;
    QString caption;
    int flags = 0;
    DialogPage page = DialogPage::Basic;
    InputField focus = InputField::None;

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

// The checks of the preview command, in their order. The settings are saved between the two
// halves, so a preview refused for want of columns has still saved them.
std::optional<Refusal> refusalBeforeSaving(const PrintChoices &choices);
std::optional<Refusal> refusalAfterSaving(const PrintChoices &choices);

// A header or footer cut at every "|". An empty text has no parts; a "|" at the end leaves an
// empty last part, so three bars always make four parts.
QStringList pageTextParts(const QString &text);

// The scheme the preview paints: scheme number, title-row, odd and even colour.
std::array<int, 4> colourSchemeOf(const ColourSchemeChoice &colours);

// The part of the choices that is remembered between runs.
PrintSettings rememberedSettings(const PrintChoices &choices);

// The job for choices that passed both checks. It refers to the source list and copies the
// formula columns as they are now.
printjob::PreviewJob makePreviewJob(const PrintChoices &choices, const printjob::ReportList &source,
                                    const formula::CustomColumnList &customColumns);

} // namespace tallyport::printsettings
