/*
 * Draws a swatch of the held colour inset on the button's face and opens the platform colour
 * chooser when clicked. A chooser that returns no colour leaves the current one unchanged.
 */
#include "printing/settings/ColourPicker.h"

#include "platform/ChooserDialogs.h"

#include <QPainter>

namespace tallyport::printsettings {

ColourPicker::ColourPicker(platform::ChooserDialogs &choosers, QWidget *parent)
    : QPushButton(parent)
    , m_choosers(choosers)
{
    // Not auto-default, so Enter pressed while the picker has focus in a dialog does not click it.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColourPicker::chooseColour);
}

void ColourPicker::setColour(const QColor &colour)
{
    m_colour = colour;
    // Schedules a repaint so the swatch shows the new colour.
    update();
}

void ColourPicker::chooseColour()
{
    if (const std::optional<QColor> chosen = m_choosers.chooseColour(m_colour, this))
        setColour(*chosen);
}

void ColourPicker::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    const QRect swatch = rect().adjusted(4, 4, -5, -5);
    QColor shown = m_colour;
    // Disabled, the swatch is drawn partly transparent over the button face, which makes it look
    // faded.
    if (!isEnabled())
        shown.setAlpha(90);
    painter.fillRect(swatch, shown);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawRect(swatch);
}

} // namespace tallyport::printsettings
