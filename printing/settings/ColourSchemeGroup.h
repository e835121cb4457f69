#pragma once

#include "printing/settings/PrintSettings.h"

#include <QGroupBox>

class QCheckBox;

namespace tallyport::platform {
class ChooserDialogs;
}

namespace tallyport::printsettings {

class ColourPicker;

// The background colour scheme of the print settings dialog ("背景颜色设置:"): four boxes of
// which clicks keep at most one ticked, and two custom schemes, by rows and by columns, whose
// three colour pickers are enabled only while their box is ticked. No behaviour changes a
// picker's colour.
class ColourSchemeGroup final : public QGroupBox
{
    Q_OBJECT
public:
    ColourSchemeGroup(platform::ChooserDialogs &choosers, QWidget *parent);

    ColourSchemeChoice choice() const;

    // Applies stored settings as the dialog opens: the first ticked box of the pair 默认色 /
    // 自配色 and of the pair 自定义行 / 自定义列, each as if clicked, then all six colours, so
    // the stored colours win over whatever the boxes' behaviours left.
    void applyStored(const ColourSchemeChoice &stored);

private:
    enum class CustomScheme { ByRows, ByColumns };

    void defaultColoursClicked();
    void builtInColoursClicked();
    void customSchemeClicked(CustomScheme scheme);
    QCheckBox *boxOf(CustomScheme scheme) const;
    void enablePickers(CustomScheme scheme, bool enabled);

    QCheckBox *默认色 = nullptr;
    QCheckBox *自配色 = nullptr;
    QCheckBox *自定义行 = nullptr;
    QCheckBox *自定义列 = nullptr;
    ColourPicker *标题颜色 = nullptr;
    ColourPicker *奇行色 = nullptr;
    ColourPicker *偶行色 = nullptr;
    ColourPicker *标题颜色1 = nullptr;
    ColourPicker *奇列色 = nullptr;
    ColourPicker *偶列色 = nullptr;
};

} // namespace tallyport::printsettings
