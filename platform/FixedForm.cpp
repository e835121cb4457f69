/*
 * Builds fixed-position controls on top of placeControl. Labels, check boxes and radio buttons get
 * their text and then widen to their size hint. Push buttons and integer boxes keep exactly the
 * designed geometry.
 */
#include "platform/FixedForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace tallyport::platform {

namespace {

// Only the width grows and the height stays: a 60-pixel-wide label whose hint is 75 becomes 75
// wide, one whose hint is 50 stays 60.
template<typename Widget>
Widget *widenedToHint(Widget *widget)
{
    const int needed = widget->sizeHint().width();
    if (needed > widget->width())
        widget->resize(needed, widget->height());
    return widget;
}

// Text is set before widening, since the size hint depends on the caption.
template<typename Button>
Button *placeCaptioned(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    auto *button = placeControl<Button>(parent, name, geometry);
    button->setText(caption);
    return widenedToHint(button);
}

} // namespace

QLabel *placeLabel(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *label = placeControl<QLabel>(parent, name, geometry);
    // Plain text keeps a caption that looks like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return widenedToHint(label);
}

QCheckBox *placeCheckBox(QWidget *parent, const QString &name, const QString &caption,
                         QRect geometry)
{
    return placeCaptioned<QCheckBox>(parent, name, caption, geometry);
}

QRadioButton *placeRadioButton(QWidget *parent, const QString &name, const QString &caption,
                               QRect geometry)
{
    return placeCaptioned<QRadioButton>(parent, name, caption, geometry);
}

QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption,
                         QRect geometry)
{
    auto *button = placeControl<QPushButton>(parent, name, geometry);
    button->setText(caption);
    return button;
}

QLineEdit *placeIntegerBox(QWidget *parent, const QString &name, const QString &text,
                           QRect geometry)
{
    auto *box = placeControl<QLineEdit>(parent, name, geometry);
    // The pattern also admits an empty box or a lone minus; with the two-character limit the
    // numbers run from -9 to 99.
    static const QRegularExpression wholeNumber(u"-?[0-9]*"_s);
    box->setValidator(new QRegularExpressionValidator(wholeNumber, box));
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignCenter);
    box->setText(text);
    return box;
}

} // namespace tallyport::platform
