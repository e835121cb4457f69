#pragma once

#include <QRect>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tallyport::platform {

// Forms whose controls sit at the pixel positions they were designed at, each named after its
// place in the design so tests and the window's own code find it by that name.
template<typename Widget>
Widget *placeControl(QWidget *parent, const QString &name, QRect geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// The designed widths assume the narrow faces the forms were drawn with. A caption that needs
// more room in this desktop's face grows to the right, over space the design leaves empty;
// nothing ever shrinks below its designed size.
QLabel *placeLabel(QWidget *parent, const QString &name, const QString &text, QRect geometry);
QCheckBox *placeCheckBox(QWidget *parent, const QString &name, const QString &caption,
                         QRect geometry);
QRadioButton *placeRadioButton(QWidget *parent, const QString &name, const QString &caption,
                               QRect geometry);
QPushButton *placeButton(QWidget *parent, const QString &name, const QString &caption,
                         QRect geometry);

// An edit box for a small whole number: at most two characters, digits and a leading minus,
// centred.
QLineEdit *placeIntegerBox(QWidget *parent, const QString &name, const QString &text,
                           QRect geometry);

} // namespace tallyport::platform
