/*
 * Supplies the desktop choosers. The font chooser runs a modal dialog that embeds Qt's font dialog
 * as a plain child widget above a colour button. The colour chooser calls Qt's colour dialog
 * directly. Both give nothing on cancel; the font chooser reads the embedded font and the held
 * colour only once the dialog is accepted.
 */
#include "platform/ChooserDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace tallyport::platform {

namespace {

// Filled at 32×14, the same as the colour button's icon size, so the swatch is shown unscaled.
QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(32, 14);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Qt's font dialog has no text colour, which a print title has: this one embeds the font
// dialog's controls and adds a colour button below them.
class FontAndColourDialog final : public QDialog
{
public:
    FontAndColourDialog(const FontChoice &current, QWidget *parent)
        : QDialog(parent)
        , m_colour(current.colour)
    {
        setWindowTitle(u"字体"_s);

        // NoButtons and Qt::Widget make the font dialog a child laid out inside this one, whose
        // own OK and Cancel replace its buttons; DontUseNativeDialog keeps Qt's own controls,
        // which are what gets embedded.
        m_fonts = new QFontDialog(current.font, this);
        m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        m_fonts->setWindowFlags(Qt::Widget);
        m_fonts->setSizeGripEnabled(false);
        // Return and Escape inside the embedded controls end the embedded dialog: let them end
        // this one, or the controls would vanish from it.
        connect(m_fonts, &QDialog::accepted, this, &QDialog::accept);
        connect(m_fonts, &QDialog::rejected, this, &QDialog::reject);

        auto *colourLabel = new QLabel(u"颜色:"_s, this);
        m_colourButton = new QPushButton(this);
        m_colourButton->setIcon(swatch(m_colour));
        m_colourButton->setIconSize(QSize(32, 14));
        colourLabel->setBuddy(m_colourButton);
        // A cancelled colour dialog gives an invalid colour, which leaves the held colour and its
        // swatch as they were.
        connect(m_colourButton, &QPushButton::clicked, this, [this] {
            const QColor picked = QColorDialog::getColor(m_colour, this);
            if (picked.isValid()) {
                m_colour = picked;
                m_colourButton->setIcon(swatch(m_colour));
            }
        });

        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto *colourRow = new QHBoxLayout;
        colourRow->addWidget(colourLabel);
        colourRow->addWidget(m_colourButton);
        colourRow->addStretch();
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_fonts);
        layout->addLayout(colourRow);
        layout->addWidget(buttons);
    }

    // Meant for after exec returns: the font is whatever the embedded controls show at that
    // moment.
    FontChoice choice() const { return { m_fonts->currentFont(), m_colour }; }

private:
    QFontDialog *m_fonts = nullptr;
    QPushButton *m_colourButton = nullptr;
    QColor m_colour;
};

} // namespace

std::optional<FontChoice> DesktopChooserDialogs::chooseFont(const FontChoice &current,
                                                            QWidget *parent)
{
    FontAndColourDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<QColor> DesktopChooserDialogs::chooseColour(const QColor &current, QWidget *parent)
{
    const QColor picked = QColorDialog::getColor(current, parent);
    // Qt's colour dialog gives an invalid colour on cancel, which becomes nothing here.
    return picked.isValid() ? std::optional(picked) : std::nullopt;
}

} // namespace tallyport::platform
