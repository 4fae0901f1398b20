// Settings to controls.
#include "MainWindow/YelkBox.h"

#include "SettingsFile/Settings.h"

#include <algorithm>
#include <array>
#include <string>

#include "LanguageTexts/LanguageTexts.h"
#include "RouteIt/IRouteBox.h"

namespace yelk {

namespace {

// Position of a value in a table, or -2 (which selects nothing and keeps the
// box as it is) when the table does not hold it.
template <class Table> int positionIn(const Table& table, std::uint8_t value) {
    const auto it = std::find(table.begin(), table.end(), value);
    return it == table.end() ? -2 : static_cast<int>(it - table.begin());
}

// 0 is "never"; any other value takes the longest delay not above it.
int timerItem(std::uint8_t value) {
    if (value == 0) return 0;
    for (int i = 1; i < static_cast<int>(timerTable.size()); ++i)
        if (timerTable[i] <= value) return i;
    return 0; // unreachable: the last item's value is 1
}

} // namespace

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
    static constexpr std::array<std::uint8_t, 3> volumeStepTable = {2, 4, 10};
    ComboBox2->setItemIndex(positionIn(volumeStepTable, o.volumeStepX2));
    ComboBox1->setItemIndex(o.volumeUnit);
    RebuildMutingList();
    ComboBox3->setItemIndex(o.rc5Address);
    ComboBox4->setItemIndex(o.channelCount - 2);
    ComboBox5->setItemIndex(o.mutingDifference / 20 - 1);
    ComboBox7->setItemIndex(o.fadeMode);
    ComboBox8->setItemIndex(positionIn(textTimeTable, o.textRemainTime));
    ComboBox6->setItemIndex(positionIn(brightnessTable, o.brightness));
    ComboBox9->setItemIndex(timerItem(o.powerOffAfter));
    ComboBox12->setItemIndex(timerItem(o.standbyAfter));
    static constexpr std::array<std::uint8_t, 8> encoderTable = {16, 24, 32, 42, 51, 64, 85, 128};
    const int encoder = positionIn(encoderTable, o.encoderResolution);
    if (encoder < 6 || o.debugLevel != 0) ComboBox10->setItemIndex(encoder);
    ShowDisplayColor();
    ComboBox13->setItemIndex(o.afterPowerOn);

    // The option boxes' own handlers run as their states change and write back what they now
    // show; the switch group's handlers keep still meanwhile.
    CheckBox1->setChecked(o.irRoutingEnabled != 0);
    CheckBox2->setChecked((o.buttonLightOffFlag & 2) != 0);
    CheckBox3->setChecked((o.fullOffFlag & 4) != 0);
    CheckBox4->setChecked((o.countdownFlag & 8) != 0);
    CheckBox5->setChecked((o.autoUploadFlag & 16) != 0);
    SMode((o.switchModeFlag & 32) != 0);
    ShowSwitchOptions();
    ComboBox14->setItemIndex(o.memoryCount - 1);

    for (int r = 1; r <= TIRouteBox::routeCount; ++r)
        IRouteBox->CheckBox(r).setChecked(settings.irRoutes[r].routeCmd >= 0);
    IRouteBox->Fill();
}

} // namespace yelk
