#pragma once

#include <QColor>
#include <QPushButton>

namespace tallyport::platform {
class ChooserDialogs;
}

namespace tallyport::printsettings {

// A button that shows its colour and, when clicked, lets the user choose another in the
// desktop's colour dialog. Disabled, it shows its colour faded.
class ColourPicker final : public QPushButton
{
    Q_OBJECT
public:
    ColourPicker(platform::ChooserDialogs &choosers, QWidget *parent);

    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void chooseColour();

    platform::ChooserDialogs &m_choosers;
    QColor m_colour = Qt::white;
};

} // namespace tallyport::printsettings
