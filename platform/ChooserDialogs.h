#pragma once

#include <QColor>
#include <QFont>

#include <optional>

class QWidget;

namespace tallyport::platform {

// A font together with the colour its text is drawn in, as a print title is chosen.
struct FontChoice
{
    QFont font;
    QColor colour = Qt::black;

    friend bool operator==(const FontChoice &, const FontChoice &) = default;
};

// The desktop's font and colour choosers. Each opens modally over `parent`, starting from the
// current choice, and gives the new choice, or nothing when the user cancels.
class ChooserDialogs
{
public:
    virtual ~ChooserDialogs() = default;
    virtual std::optional<FontChoice> chooseFont(const FontChoice &current, QWidget *parent) = 0;
    virtual std::optional<QColor> chooseColour(const QColor &current, QWidget *parent) = 0;
};

// Qt's own font dialog with a colour button under it, and Qt's colour dialog.
class DesktopChooserDialogs final : public ChooserDialogs
{
public:
    std::optional<FontChoice> chooseFont(const FontChoice &current, QWidget *parent) override;
    std::optional<QColor> chooseColour(const QColor &current, QWidget *parent) override;
};

} // namespace tallyport::platform
