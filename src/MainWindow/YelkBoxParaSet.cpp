// Settings to controls.
#include "MainWindow/YelkBox.h"

#include "SettingsFile/Settings.h"

#include <algorithm>
#include <array>
#include <string>

#include "LanguageTexts/LanguageTexts.h"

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
    if (ComboBox6->ItemIndex() == 0) {
        ColorBox1->setEnabled(false);
        ColorBox1->setItemIndex(0);
    } else {
        ColorBox1->setEnabled(true);
        ColorBox1->setItemIndex(o.displayColor);
    }
    ComboBox13->setItemIndex(o.afterPowerOn);
    // Check boxes, the switch group and the routing window follow with their handlers.
    const std::array<plat::TEdit*, 4> names = {Edit1, Edit2, Edit3, Edit4};
    for (int k = 0; k < 4; ++k)
        names[k]->setText(DisplayText(settings.switchName[k].view()));
    ComboBox14->setItemIndex(o.memoryCount - 1);
}

} // namespace yelk
