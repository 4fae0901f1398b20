// Settings to controls.
#include "MainWindow/YelkBox.h"

#include "SettingsFile/GlobalOptions.h"
#include "SettingsFile/Settings.h"

#include <array>
#include <string>

#include "LanguageTexts/LanguageTexts.h"
#include "RouteIt/IRouteBox.h"

namespace yelk {

void TYelkBox::ParaSet() {
    const TDeviceOptions& o = settings.deviceOptions;
    switch (o.language) {
    case english:
        Image35Click(nullptr);
        break;
    case german:
        Image34Click(nullptr);
        break;
    case french:
        Image36Click(nullptr);
        break;
    case spanish:
        Image37Click(nullptr);
        break;
    default:
        break;
    }
    // The lists: selecting from code runs none of their handlers.
    for (const TGlobalOption& option : globalOptions)
        if (option.kind != TControlKind::checkBox) ShowOption(option.option);

    // The option boxes' own handlers run as their states change and write back what they now
    // show.
    for (const TGlobalOption& option : globalOptions)
        if (option.kind == TControlKind::checkBox) ShowOption(option.option);
    SMode((o.switchModeFlag & switchModeBit) != 0);
    ShowSwitchOptions();

    for (int r = 1; r <= TIRouteBox::routeCount; ++r)
        IRouteBox->CheckBox(r).setChecked(settings.irRoutes[r].routeCmd >= 0);
    IRouteBox->Fill();
}

// A position that the list does not have leaves it showing what it showed: a stored value
// that no item stands for stays in the settings as it is.
void TYelkBox::ShowOption(TOption option) {
    const TGlobalOption& o = globalOption(option);
    switch (o.shown) {
    case TShownFrom::nothing:
        return;
    case TShownFrom::brightness:
        ShowDisplayColor();
        return;
    case TShownFrom::field:
        break;
    }
    // The muting list first speaks the unit shown.
    if (o.items.kind == TItemTexts::mutingUnit) FillOption(option);
    const int position = ItemShowing(o, settings.deviceOptions.*o.field);
    if (position < -1 || position >= ItemCount(o, ItemContext())) return;
    switch (o.kind) {
    case TControlKind::list:
        Control<plat::TComboBox>(o.control).setItemIndex(position);
        break;
    case TControlKind::colorList:
        Control<plat::TColorBox>(o.control).setItemIndex(position);
        break;
    case TControlKind::checkBox:
        Control<plat::TCheckBox>(o.control).setChecked(position == 1);
        break;
    }
}

} // namespace yelk
