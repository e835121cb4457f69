#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace tallyport::platform {

// Flag values as the program's messages are written: an icon plus a button set.
namespace MessageFlags {
inline constexpr int ButtonsOk = 0;
inline constexpr int ButtonsOkCancel = 1;
inline constexpr int ButtonsYesNo = 4;
inline constexpr int IconError = 16;
inline constexpr int IconQuestion = 32;
inline constexpr int IconWarning = 48;
inline constexpr int IconInformation = 64;

inline constexpr int ErrorOk = IconError | ButtonsOk; // 16
inline constexpr int WarningOk = IconWarning | ButtonsOk; // 48
inline constexpr int InformationOk = IconInformation | ButtonsOk; // 64
inline constexpr int InformationYesNo = IconInformation | ButtonsYesNo; // 68
inline constexpr int QuestionOkCancel = IconQuestion | ButtonsOkCancel; // 33
} // namespace MessageFlags

enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every modal message of the program goes through here, so tests can read and answer it.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const QString &text, const QString &caption, int flags) = 0;
};

// The box DialogMessageBoxes shows: its text is plain text, shown exactly as built, even when
// it holds user input that looks like markup.
std::unique_ptr<QMessageBox> createMessageBox(const QString &text, const QString &caption, int flags,
                                              QWidget *parent = nullptr);

// Shows a real, application-modal QMessageBox over the active window.
class DialogMessageBoxes final : public MessageBoxes
{
public:
    MessageAnswer show(const QString &text, const QString &caption, int flags) override;
};

} // namespace tallyport::platform
