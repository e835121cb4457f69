#pragma once

#include "printing/job/ReportList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tallyport::printjob {

// Everything the settings dialog hands to the preview engine for one preview, read from the
// dialog's controls when "打印预览(&V)" is pressed. The engine only reads it, and only while
// runPreviewJob runs. Lengths and font sizes are in tenths of a millimetre; colours are
// red + 256 * green + 65536 * blue.
struct PreviewJob
{
    const ReportList *sourceList = nullptr;
    QString title;
    // Face name; text colour as decimal text; "1" for bold; size in tenths of a millimetre
    // as decimal text, possibly with a fraction.
    QStringList titleFont;
    QStringList headerParts; // the header text cut at every "|", at most 3 parts
    bool headerEnabled = true;
    QStringList footerParts;
    bool footerEnabled = true;
    QList<int> printColumns; // list columns from 0, left to right as printed; never empty
    bool serialColumn = false;
    int rowsPerPage = 0; // data rows per page; 0 pages automatically
    int lineStyle = 0; // 0 no lines, 1..4 the four styles
    int paperIndex = -1; // paper code, -1 when none was chosen
    int orientation = 1; // 0 portrait, 1 landscape
    int fontSize = 0; // of the column titles, the data rows and the totals row
    // "零" no totals row, "一" a row counting the records, "二" a statistics row summing the
    // columns whose titles follow.
    QStringList totalsSpec;
    int totalsDecimals = 2;
    bool totalsThousands = false;
    int formulaDecimals = 2;
    bool formulaThousands = false;
    int pageNumberPosition = -1; // 0 none, 1..6 top left .. bottom right, -1 none chosen
    // Scheme (0 none, 1 built-in, 2 by rows, 3 by columns), title-row, odd and even colour.
    std::array<int, 4> colourScheme{};
    QString remarks;
    QStringList customColumns; // formula columns flat: title, formula, title, formula, ...
    bool centred = false;

    friend bool operator==(const PreviewJob &, const PreviewJob &) = default;
};

inline const QString TotalsNone = QStringLiteral("零");
inline const QString TotalsCount = QStringLiteral("一");
inline const QString TotalsStatistics = QStringLiteral("二");

// What the preview engine does to the settings dialog that started a job: it hides it while
// the table is built, closes it once the preview is open, and brings it back on its first
// page when the user declines to print a table scaled down.
class PrintSettingsWindow
{
public:
    virtual ~PrintSettingsWindow() = default;
    virtual void hideForJob() = 0;
    virtual void showOnFirstPage() = 0;
    // Closes and destroys the dialog once control has returned to the event loop, since the
    // job runs inside the dialog's own button handler.
    virtual void closeAfterJob() = 0;
};

// The preview engine's entry as the settings dialog calls it; tests put a recorder here.
using PreviewJobRunner = std::function<void(const PreviewJob &job, PrintSettingsWindow &dialog)>;

} // namespace tallyport::printjob
