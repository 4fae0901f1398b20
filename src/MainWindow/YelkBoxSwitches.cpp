// The external switch group: names, model pictures, and per switch its activate box, On/Off
// button, delay field and the three global option boxes.
#include "MainWindow/YelkBox.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "MainWindow/Artwork.h"
#include "SettingsFile/Settings.h"

namespace yelk {

namespace {

template <class C> using Members = std::array<C * TYelkBox::*, 4>;

const Members<plat::TEdit> nameFields{&TYelkBox::Edit1, &TYelkBox::Edit2, &TYelkBox::Edit3,
                                      &TYelkBox::Edit4};
const Members<plat::TCheckBox> activateBoxes{&TYelkBox::CheckBoxAkt1, &TYelkBox::CheckBoxAkt2,
                                             &TYelkBox::CheckBoxAkt3, &TYelkBox::CheckBoxAkt4};
const Members<plat::TSpeedButton> onOffButtons{&TYelkBox::SpeedButton1, &TYelkBox::SpeedButton2,
                                               &TYelkBox::SpeedButton3, &TYelkBox::SpeedButton4};
const Members<plat::TEdit> delayFields{&TYelkBox::Edit10, &TYelkBox::Edit11, &TYelkBox::Edit12,
                                       &TYelkBox::Edit13};
const Members<plat::TCheckBox> phaseBoxes{&TYelkBox::CheckBoxPhase1, &TYelkBox::CheckBoxPhase2,
                                          &TYelkBox::CheckBoxPhase3, &TYelkBox::CheckBoxPhase4};
const Members<plat::TCheckBox> standbyBoxes{&TYelkBox::CheckBoxAusStb1, &TYelkBox::CheckBoxAusStb2,
                                            &TYelkBox::CheckBoxAusStb3, &TYelkBox::CheckBoxAusStb4};
const Members<plat::TCheckBox> offBoxes{&TYelkBox::CheckBoxAusAus1, &TYelkBox::CheckBoxAusAus2,
                                        &TYelkBox::CheckBoxAusAus3, &TYelkBox::CheckBoxAusAus4};

// The names stand in two staggered rows: switches 1 and 3 below, 2 and 4 above.
constexpr std::array<int, 4> nameLeft{12, 20, 68, 76};
constexpr std::array<int, 4> nameTop{24, 0, 24, 0};

struct RowLabel {
    plat::TLabel* TYelkBox::*member;
    const char* name;
    int left, top;
};

constexpr std::array<RowLabel, 7> rowLabels{{
    {&TYelkBox::Label22, "Label22", 140, 6},
    {&TYelkBox::Label19, "Label19", 140, 28},
    {&TYelkBox::Label1, "Label1", 140, 102},
    {&TYelkBox::Label2, "Label2", 140, 128},
    {&TYelkBox::Label3, "Label3", 140, 162},
    {&TYelkBox::Label24, "Label24", 128, 216},
    {&TYelkBox::Label23, "Label23", 128, 236},
}};

// Member k (1..4) of a family.
template <class C> C& member(const TYelkBox& box, const Members<C>& family, int k) {
    return *(box.*family.at(static_cast<std::size_t>(k - 1)));
}

// What switch k does in the channel shown.
std::int8_t& actionOf(int k) {
    return settings.audioChannels[currentChannel].switchAction[k];
}

// "0s" for no change as for no delay.
std::string delayText(int action) {
    return action == 0 ? "0s" : std::to_string(std::abs(action) - 1) + "s";
}

// Bit k - 1 of an option bit set.
void setBit(std::uint8_t& bits, int k, bool set) {
    const auto bit = static_cast<std::uint8_t>(1u << (k - 1));
    bits = static_cast<std::uint8_t>(set ? bits | bit : bits & ~bit);
}

} // namespace

void TYelkBox::CreateSwitchControls() {
    GroupBoxEXX = &add<plat::TGroupBox>(*GroupBox4, "GroupBoxEXX", 104, -2, 220, 272);
    GroupBoxEXX->setFont(tahoma(11, true));
    plat::TGroupBox& group = *GroupBoxEXX;
    const plat::TFont text = tahoma(11);

    for (std::size_t i = 0; i < 4; ++i) {
        auto& e = add<plat::TEdit>(group, "Edit" + std::to_string(i + 1), nameLeft[i], nameTop[i],
                                   54, 21);
        e.setFont(text);
        e.setMaxLength(15);
        this->*nameFields[i] = &e;
    }

    Image14 = &add<plat::TImage>(group, "Image14", 6, 56, 200, 40);
    Image14->setStretch(true);
    Image14->setPicture(art::rearPanelFourSwitches().get());
    Image15 = &add<plat::TImage>(group, "Image15", 6, 56, 100, 40);
    Image15->setStretch(true);
    Image15->setPicture(art::rearPanelOneSwitch().get());

    art::Pixbuf off = art::onOffGlyph(art::ButtonState::up);
    art::Pixbuf disabled = art::onOffGlyph(art::ButtonState::disabled);
    art::Pixbuf pressed = art::onOffGlyph(art::ButtonState::pressed);
    art::Pixbuf on = art::onOffGlyph(art::ButtonState::down);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string k = std::to_string(i + 1);
        const int column = 30 * static_cast<int>(i);

        // Captioned check boxes take the width of their caption, so that no language's text is
        // cut off.
        auto& activate = add<plat::TCheckBox>(group, "CheckBoxAkt" + k, 12 + column, 100, -1, 17);
        activate.setFont(text);
        activate.setCaption(k);
        this->*activateBoxes[i] = &activate;

        // Each On/Off button is a group of its own, so it toggles independently.
        auto& button = add<plat::TSpeedButton>(group, "SpeedButton" + k, 10 + column, 124, 24, 24);
        button.setGroupIndex(7 + static_cast<int>(i));
        button.setAllowAllUp(true);
        button.setGlyphs(off.get(), disabled.get(), pressed.get(), on.get());
        button.setEnabled(false);
        this->*onOffButtons[i] = &button;

        // Only the slider sets a delay: what could be typed here would be stored nowhere.
        auto& delay =
            add<plat::TEdit>(group, "Edit" + std::to_string(10 + i), 10 + column, 156, 24, 21);
        delay.setFont(text);
        delay.setText("0s");
        delay.setReadOnly(true);
        delay.setEnabled(false);
        this->*delayFields[i] = &delay;
    }

    Bevel2 = &add<plat::TBevel>(group, "Bevel2", 4, 183, 204, 2);
    Bevel2->setShape(plat::TBevelShape::bsTopLine);

    for (std::size_t i = 0; i < 4; ++i) {
        const std::string k = std::to_string(i + 1);
        const int left = 12 + 30 * static_cast<int>(i);
        this->*phaseBoxes[i] = &add<plat::TCheckBox>(group, "CheckBoxPhase" + k, left, 194, 18, 17);
        this->*standbyBoxes[i] =
            &add<plat::TCheckBox>(group, "CheckBoxAusStb" + k, left, 214, 18, 17);
        this->*offBoxes[i] = &add<plat::TCheckBox>(group, "CheckBoxAusAus" + k, left, 234, 18, 17);
    }

    Image16 = &add<plat::TImage>(group, "Image16", 128, 192, 84, 20);
    Image16->setPicture(art::switchingPointLegend().get());

    for (const RowLabel& r : rowLabels) {
        auto& label = add<plat::TLabel>(group, r.name, r.left, r.top);
        label.setFont(text);
        this->*r.member = &label;
    }

    // Tab runs through the names of switches 1 to 4 (not through the staggered rows), then
    // family by family along the switches.
    std::vector<plat::TControl*> tabOrder;
    for (const auto* family : {&nameFields, &delayFields})
        for (std::size_t i = 0; i < 4; ++i)
            tabOrder.push_back(this->*(*family)[i]);
    for (const auto* family : {&activateBoxes, &offBoxes, &standbyBoxes, &phaseBoxes})
        for (std::size_t i = 0; i < 4; ++i)
            tabOrder.push_back(this->*(*family)[i]);
    group.setTabOrderFirst(tabOrder);
}

// Only visibility changes: the data of switches 2 to 4 stay in the settings and come back with
// the four-switch model.
void TYelkBox::SMode(bool fourSwitches) {
    Image15->setVisible(!fourSwitches);
    std::vector<plat::TControl*> fourSwitchOnly{Image14, Image16, Label3, Label23};
    for (std::size_t i = 0; i < 4; ++i) {
        fourSwitchOnly.push_back(this->*phaseBoxes[i]);
        fourSwitchOnly.push_back(this->*offBoxes[i]);
        fourSwitchOnly.push_back(this->*delayFields[i]);
        if (i == 0) continue;
        fourSwitchOnly.push_back(this->*onOffButtons[i]);
        fourSwitchOnly.push_back(this->*activateBoxes[i]);
        fourSwitchOnly.push_back(this->*standbyBoxes[i]);
        fourSwitchOnly.push_back(this->*nameFields[i]);
    }
    for (plat::TControl* c : fourSwitchOnly)
        c->setVisible(fourSwitches);
}

void TYelkBox::ConnectSwitchHandlers() {
    for (int k = 1; k <= 4; ++k) {
        member(*this, onOffButtons, k).OnClick = [this, k](plat::TObject*) { OnOffButtonClick(k); };
        member(*this, activateBoxes, k).OnChange = [this, k](plat::TObject*) {
            CheckBoxAktChange(k);
        };
        member(*this, delayFields, k).OnClick = [this, k](plat::TObject*) { DelayFieldClick(k); };
        member(*this, nameFields, k).OnChange = [this, k](plat::TObject*) { SwitchNameChange(k); };
        member(*this, standbyBoxes, k).OnChange = [this, k](plat::TObject*) {
            CheckBoxAusStbChange(k);
        };
        member(*this, offBoxes, k).OnChange = [this, k](plat::TObject*) {
            CheckBoxAusAusChange(k);
        };
        member(*this, phaseBoxes, k).OnChange = [this, k](plat::TObject*) {
            CheckBoxPhaseChange(k);
        };
    }
    Image14->OnDblClick = [this](plat::TObject* sender) { Image14DblClick(sender); };
    Image15->OnDblClick = [this](plat::TObject* sender) { Image15DblClick(sender); };
}

void TYelkBox::ShowSwitchAction(int k, int action) {
    member(*this, activateBoxes, k).setChecked(action != 0);
    auto& button = member(*this, onOffButtons, k);
    button.setEnabled(action != 0);
    button.setDown(action > 0);
    auto& delay = member(*this, delayFields, k);
    delay.setEnabled(action != 0);
    delay.setText(delayText(action));
}

// The button gives the sign, the slider the magnitude; no change stays no change.
void TYelkBox::OnOffButtonClick(int k) {
    std::int8_t& action = actionOf(k);
    const int magnitude = std::abs(action);
    action =
        static_cast<std::int8_t>(member(*this, onOffButtons, k).Down() ? magnitude : -magnitude);
    member(*this, delayFields, k).setText(delayText(action));
}

// Activating starts at "off, no delay"; deactivating forgets direction and delay.
void TYelkBox::CheckBoxAktChange(int k) {
    if (updatingUI) return;
    auto& box = member(*this, activateBoxes, k);
    auto& button = member(*this, onOffButtons, k);
    auto& delay = member(*this, delayFields, k);
    button.setEnabled(box.Checked());
    delay.setEnabled(box.Checked());
    actionOf(k) = box.Checked() ? -1 : 0;
    button.setDown(false);
    OnOffButtonClick(k);
}

void TYelkBox::DelayFieldClick(int k) {
    const plat::TEdit& delay = member(*this, delayFields, k);
    MoveTB1(delay.Left() + 175, delay.Top() + 50, std::abs(actionOf(k)) - 1, delayTagBase + k, 0,
            5);
}

void TYelkBox::SwitchNameChange(int k) {
    settings.switchName[k - 1] =
        wholeCharacters(member(*this, nameFields, k).Text(), storedNameBytes);
}

// A switch that goes off at standby goes off at off too: that box is then ticked and greyed.
void TYelkBox::CheckBoxAusStbChange(int k) {
    if (updatingUI) return;
    TDeviceOptions& o = settings.deviceOptions;
    const bool checked = member(*this, standbyBoxes, k).Checked();
    if (k == 1) o.switch1StandbyFlag = checked ? switch1StandbyBit : 0;
    setBit(o.switchOffAtStandby, k, checked);
    auto& offAtOff = member(*this, offBoxes, k);
    // Runs the off-at-off box's own handler, which stores its bit.
    offAtOff.setChecked(checked);
    offAtOff.setEnabled(!checked);
}

void TYelkBox::CheckBoxAusAusChange(int k) {
    if (updatingUI) return;
    setBit(settings.deviceOptions.switchOffAtOff, k, member(*this, offBoxes, k).Checked());
}

void TYelkBox::CheckBoxPhaseChange(int k) {
    if (updatingUI) return;
    setBit(settings.deviceOptions.switchPhase, k, member(*this, phaseBoxes, k).Checked());
}

// The model changes only what is shown and what is saved as the model: the actions, names and
// options of switches 2 to 4 stay for the four-switch model's return.
void TYelkBox::Image14DblClick(plat::TObject*) {
    SMode(false);
    settings.deviceOptions.switchModeFlag = 0;
    settings.deviceOptions.switchCount = 1;
}

void TYelkBox::Image15DblClick(plat::TObject*) {
    SMode(true);
    settings.deviceOptions.switchModeFlag = switchModeBit;
    settings.deviceOptions.switchCount = 4;
}

} // namespace yelk
