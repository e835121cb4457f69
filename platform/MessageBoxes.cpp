/*
 * Turns the program's numeric message flags into a Qt message box and the box's result into a
 * MessageAnswer. The low four bits of the flags pick the buttons and the next four the icon. show
 * builds the box through createMessageBox, runs it with exec and maps the button it ended on.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace tallyport::platform {

namespace {

QMessageBox::Icon iconFor(int flags)
{
    // An icon value outside the four named ones, such as 80, gives no icon.
    switch (flags & 0xF0) {
    case MessageFlags::IconError:
        return QMessageBox::Critical;
    case MessageFlags::IconQuestion:
        return QMessageBox::Question;
    case MessageFlags::IconWarning:
        return QMessageBox::Warning;
    case MessageFlags::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsFor(int flags)
{
    // Any button value other than OK/Cancel or Yes/No, ButtonsOk included, gives a lone OK.
    switch (flags & 0x0F) {
    case MessageFlags::ButtonsOkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageFlags::ButtonsYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

} // namespace

std::unique_ptr<QMessageBox> createMessageBox(const QString &text, const QString &caption, int flags,
                                              QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(iconFor(flags), caption, QString(), buttonsFor(flags), parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

MessageAnswer DialogMessageBoxes::show(const QString &text, const QString &caption, int flags)
{
    // With no active window the box has no parent and is still application-modal.
    const auto box = createMessageBox(text, caption, flags, QApplication::activeWindow());
    switch (box->exec()) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        // Closing an OK/Cancel box by its close button counts as Cancel, a Yes/No box as No.
        if ((flags & 0x0F) == MessageFlags::ButtonsOkCancel)
            return box->clickedButton() == box->button(QMessageBox::Ok) ? MessageAnswer::Ok
                                                                         : MessageAnswer::Cancel;
        // Every other case, OK boxes and any unexpected result alike, answers Ok.
        return MessageAnswer::Ok;
    }
}

} // namespace tallyport::platform
