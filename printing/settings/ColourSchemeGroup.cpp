/*
 * Lays out four scheme check boxes and two sets of three colour pickers, one set for custom rows
 * and one for custom columns. Each pickers' set starts disabled. The click handlers keep the boxes
 * exclusive and enable only the set of the ticked custom scheme. applyStored restores a saved
 * choice by ticking boxes and then running the same handlers, since setChecked emits no clicked
 * signal. choice() reads back the four ticks and the six colours converted by windowsColour.
 */
#include "printing/settings/ColourSchemeGroup.h"

#include "platform/FixedForm.h"
#include "printing/settings/ColourPicker.h"
#include "printing/settings/WindowsColour.h"

#include <QCheckBox>

#include <array>

using namespace Qt::StringLiterals;
using tallyport::platform::placeCheckBox;
using tallyport::platform::placeLabel;

namespace tallyport::printsettings {

namespace {

ColourPicker *placePicker(platform::ChooserDialogs &choosers, QWidget *parent, const QString &name,
                          QRect geometry)
{
    auto *picker = new ColourPicker(choosers, parent);
    picker->setObjectName(name);
    picker->setGeometry(geometry);
    // Every picker starts disabled; only customSchemeClicked enables a set.
    picker->setEnabled(false);
    return picker;
}

} // namespace

ColourSchemeGroup::ColourSchemeGroup(platform::ChooserDialogs &choosers, QWidget *parent)
    : QGroupBox(u"背景颜色设置:"_s, parent)
{
    setObjectName(u"分组框4"_s);
    默认色 = placeCheckBox(this, u"默认色"_s, u"默认色"_s, { 13, 21, 70, 16 });
    自配色 = placeCheckBox(this, u"自配色"_s, u"自带配色"_s, { 13, 46, 70, 16 });
    自定义行 = placeCheckBox(this, u"自定义行"_s, u"自定义行"_s, { 13, 68, 70, 16 });
    自定义列 = placeCheckBox(this, u"自定义列"_s, u"自定义列"_s, { 13, 90, 70, 16 });

    placeLabel(this, u"标签20"_s, u"----- 自定义行 -----"_s, { 94, 19, 125, 16 });
    placeLabel(this, u"标签12"_s, u"标题行颜色:"_s, { 96, 45, 66, 17 });
    标题颜色 = placePicker(choosers, this, u"标题颜色"_s, { 166, 44, 48, 17 });
    placeLabel(this, u"标签10"_s, u"奇数行颜色:"_s, { 96, 67, 66, 17 });
    奇行色 = placePicker(choosers, this, u"奇行色"_s, { 166, 66, 48, 17 });
    placeLabel(this, u"标签11"_s, u"偶数行颜色:"_s, { 96, 89, 66, 17 });
    偶行色 = placePicker(choosers, this, u"偶行色"_s, { 166, 89, 48, 17 });

    placeLabel(this, u"标签21"_s, u"------ 自定义列 ------"_s, { 222, 19, 126, 16 });
    placeLabel(this, u"标签15"_s, u"标题行颜色:"_s, { 227, 44, 66, 17 });
    标题颜色1 = placePicker(choosers, this, u"标题颜色1"_s, { 300, 43, 48, 17 });
    placeLabel(this, u"标签16"_s, u"奇数列颜色:"_s, { 227, 66, 66, 17 });
    奇列色 = placePicker(choosers, this, u"奇列色"_s, { 300, 65, 48, 17 });
    placeLabel(this, u"标签17"_s, u"偶数列颜色:"_s, { 227, 89, 66, 17 });
    偶列色 = placePicker(choosers, this, u"偶列色"_s, { 300, 88, 48, 17 });
    // The pickers stay above the labels should a label have grown to its caption.
    for (ColourPicker *picker : { 标题颜色, 奇行色, 偶行色, 标题颜色1, 奇列色, 偶列色 })
        picker->raise();

    // clicked fires only on user action, not on setChecked, so the handlers can tick and untick
    // the other boxes without re-entering one another.
    connect(默认色, &QCheckBox::clicked, this, &ColourSchemeGroup::defaultColoursClicked);
    connect(自配色, &QCheckBox::clicked, this, &ColourSchemeGroup::builtInColoursClicked);
    connect(自定义行, &QCheckBox::clicked, this,
            [this] { customSchemeClicked(CustomScheme::ByRows); });
    connect(自定义列, &QCheckBox::clicked, this,
            [this] { customSchemeClicked(CustomScheme::ByColumns); });
}

ColourSchemeChoice ColourSchemeGroup::choice() const
{
    // Positional initialisation: the order here must follow the member order of
    // ColourSchemeChoice, the four ticks first and then the row colours before the column colours.
    return { 默认色->isChecked(),
             自配色->isChecked(),
             自定义行->isChecked(),
             自定义列->isChecked(),
             windowsColour(标题颜色->colour()),
             windowsColour(奇行色->colour()),
             windowsColour(偶行色->colour()),
             windowsColour(标题颜色1->colour()),
             windowsColour(奇列色->colour()),
             windowsColour(偶列色->colour()) };
}

void ColourSchemeGroup::applyStored(const ColourSchemeChoice &stored)
{
    // Default colours win over built-in ones, and below, custom rows win over custom columns, when
    // a stored choice has both set.
    if (stored.defaultColours) {
        默认色->setChecked(true);
        defaultColoursClicked();
    } else if (stored.builtInColours) {
        自配色->setChecked(true);
        builtInColoursClicked();
    }
    if (stored.customRows) {
        自定义行->setChecked(true);
        // The handler is called by hand after ticking, so the pickers of the stored scheme become
        // enabled as they would after a user click.
        customSchemeClicked(CustomScheme::ByRows);
    } else if (stored.customColumns) {
        自定义列->setChecked(true);
        customSchemeClicked(CustomScheme::ByColumns);
    }
    // Colours are set whatever the ticks, so disabled pickers still hold and show, faded, the
    // stored colours.
    标题颜色->setColour(colourFromWindows(stored.titleRowColour));
    奇行色->setColour(colourFromWindows(stored.oddRowColour));
    偶行色->setColour(colourFromWindows(stored.evenRowColour));
    标题颜色1->setColour(colourFromWindows(stored.titleColumnColour));
    奇列色->setColour(colourFromWindows(stored.oddColumnColour));
    偶列色->setColour(colourFromWindows(stored.evenColumnColour));
}

// Each behaviour runs after the click has changed the box's state. Unticking 默认色 or 自配色
// changes nothing else: the pickers stay disabled until a custom scheme is ticked.
void ColourSchemeGroup::defaultColoursClicked()
{
    if (!默认色->isChecked())
        return;
    // Unticks the other three boxes and disables both pickers' sets, leaving default colours as
    // the only choice.
    自配色->setChecked(false);
    自定义行->setChecked(false);
    自定义列->setChecked(false);
    enablePickers(CustomScheme::ByRows, false);
    enablePickers(CustomScheme::ByColumns, false);
}

void ColourSchemeGroup::builtInColoursClicked()
{
    if (!自配色->isChecked())
        return;
    // Same effect as ticking default colours, with the built-in box left ticked instead.
    enablePickers(CustomScheme::ByRows, false);
    enablePickers(CustomScheme::ByColumns, false);
    自定义行->setChecked(false);
    自定义列->setChecked(false);
    默认色->setChecked(false);
}

// Ticking one custom scheme unticks every other box and leaves only its own pickers enabled;
// unticking it disables its pickers.
void ColourSchemeGroup::customSchemeClicked(CustomScheme scheme)
{
    const CustomScheme other
        = scheme == CustomScheme::ByRows ? CustomScheme::ByColumns : CustomScheme::ByRows;
    // Unticking touches neither the other boxes nor the other set: it only disables this scheme's
    // three pickers.
    if (!boxOf(scheme)->isChecked()) {
        enablePickers(scheme, false);
        return;
    }
    boxOf(other)->setChecked(false);
    enablePickers(other, false);
    默认色->setChecked(false);
    自配色->setChecked(false);
    enablePickers(scheme, true);
}

QCheckBox *ColourSchemeGroup::boxOf(CustomScheme scheme) const
{
    return scheme == CustomScheme::ByRows ? 自定义行 : 自定义列;
}

void ColourSchemeGroup::enablePickers(CustomScheme scheme, bool enabled)
{
    // The set follows the layout: title, odd and even pickers of the rows column on the left, of
    // the columns column on the right.
    const std::array<ColourPicker *, 3> pickers = scheme == CustomScheme::ByRows
        ? std::array { 标题颜色, 奇行色, 偶行色 }
        : std::array { 标题颜色1, 奇列色, 偶列色 };
    for (ColourPicker *picker : pickers)
        picker->setEnabled(enabled);
}

} // namespace tallyport::printsettings
