// The external switch group: names, model pictures, and per switch its activate box, On/Off
// button, delay field and the three global option boxes.
#include "MainWindow/YelkBox.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Pictures/Artwork.h"
#include "SettingsFile/Settings.h"

namespace yelk {

namespace {

template <class C> using Member = C* TYelkBox::*;

// The three option boxes of a switch, each one bit of a bit set shared by the four switches.
enum Option : std::size_t { phaseRow, standbyRow, offRow };

// The controls of one switch; switch k is row k - 1.
struct Switch {
    Member<plat::TEdit> name;
    // The names stand in two staggered rows: switches 1 and 3 below, 2 and 4 above.
    int nameLeft, nameTop;
    Member<plat::TCheckBox> activate;
    Member<plat::TSpeedButton> onOff;
    Member<plat::TEdit> delay;
    std::array<Member<plat::TCheckBox>, 3> options; // by Option
};

// clang-format off
constexpr std::array<Switch, 4> switches{{
    {&TYelkBox::Edit1, 12, 24, &TYelkBox::CheckBoxAkt1, &TYelkBox::SpeedButton1, &TYelkBox::Edit10,
     {&TYelkBox::CheckBoxPhase1, &TYelkBox::CheckBoxAusStb1, &TYelkBox::CheckBoxAusAus1}},
    {&TYelkBox::Edit2, 20, 0, &TYelkBox::CheckBoxAkt2, &TYelkBox::SpeedButton2, &TYelkBox::Edit11,
     {&TYelkBox::CheckBoxPhase2, &TYelkBox::CheckBoxAusStb2, &TYelkBox::CheckBoxAusAus2}},
    {&TYelkBox::Edit3, 68, 24, &TYelkBox::CheckBoxAkt3, &TYelkBox::SpeedButton3, &TYelkBox::Edit12,
     {&TYelkBox::CheckBoxPhase3, &TYelkBox::CheckBoxAusStb3, &TYelkBox::CheckBoxAusAus3}},
    {&TYelkBox::Edit4, 76, 0, &TYelkBox::CheckBoxAkt4, &TYelkBox::SpeedButton4, &TYelkBox::Edit13,
     {&TYelkBox::CheckBoxPhase4, &TYelkBox::CheckBoxAusStb4, &TYelkBox::CheckBoxAusAus4}},
}};
// clang-format on

// The rows of option boxes below the per-channel controls, by Option.
struct OptionRow {
    const char* name; // the boxes are <name>1 .. <name>4
    int top;
    std::uint8_t TDeviceOptions::*bits;
};

constexpr std::array<OptionRow, 3> optionRows{{
    {"CheckBoxPhase", 194, &TDeviceOptions::switchPhase},
    {"CheckBoxAusStb", 214, &TDeviceOptions::switchOffAtStandby},
    {"CheckBoxAusAus", 234, &TDeviceOptions::switchOffAtOff},
}};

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

const Switch& switchRow(int k) {
    return switches.at(static_cast<std::size_t>(k - 1));
}

// The control `m` of the main window.
template <class C> C& control(const TYelkBox& box, Member<C> m) {
    return *(box.*m);
}

// What switch k does in the channel shown.
std::int8_t& actionOf(int k) {
    return settings.audioChannels[currentChannel].switchAction[k];
}

// "0s" for no change as for no delay.
std::string delayText(int action) {
    return action == 0 ? "0s" : std::to_string(std::abs(action) - 1) + "s";
}

// Sets or clears switch k's bit of a bit set that the four switches share.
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
        const Switch& sw = switches[i];
        auto& e = add<plat::TEdit>(group, "Edit" + std::to_string(i + 1), sw.nameLeft, sw.nameTop,
                                   54, 21);
        e.setFont(text);
        e.setMaxLength(15);
        // The field never shows more of a name than the file keeps.
        e.setMaxBytes(static_cast<int>(storedNameBytes));
        this->*sw.name = &e;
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
        const Switch& sw = switches[i];
        const std::string k = std::to_string(i + 1);
        const int column = 30 * static_cast<int>(i);

        // Captioned check boxes take the width of their caption, so that no language's text is
        // cut off.
        auto& activate = add<plat::TCheckBox>(group, "CheckBoxAkt" + k, 12 + column, 100, -1, 17);
        activate.setFont(text);
        activate.setCaption(k);
        this->*sw.activate = &activate;

        // Each On/Off button is a group of its own, so it toggles independently.
        auto& button = add<plat::TSpeedButton>(group, "SpeedButton" + k, 10 + column, 124, 24, 24);
        button.setGroupIndex(7 + static_cast<int>(i));
        button.setAllowAllUp(true);
        button.setGlyphs(off.get(), disabled.get(), pressed.get(), on.get());
        button.setEnabled(false);
        this->*sw.onOff = &button;

        // Only the slider sets a delay: what could be typed here would be stored nowhere.
        auto& delay =
            add<plat::TEdit>(group, "Edit" + std::to_string(10 + i), 10 + column, 156, 24, 21);
        delay.setFont(text);
        delay.setText("0s");
        delay.setReadOnly(true);
        delay.setEnabled(false);
        this->*sw.delay = &delay;
    }

    Bevel2 = &add<plat::TBevel>(group, "Bevel2", 4, 183, 204, 2);
    Bevel2->setShape(plat::TBevelShape::bsTopLine);

    for (std::size_t i = 0; i < 4; ++i) {
        const std::string k = std::to_string(i + 1);
        const int left = 12 + 30 * static_cast<int>(i);
        for (std::size_t o = 0; o < optionRows.size(); ++o)
            this->*switches[i].options[o] = &add<plat::TCheckBox>(group, optionRows[o].name + k,
                                                                  left, optionRows[o].top, 18, 17);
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
    for (const Switch& sw : switches)
        tabOrder.push_back(this->*sw.name);
    for (const Switch& sw : switches)
        tabOrder.push_back(this->*sw.delay);
    for (const Switch& sw : switches)
        tabOrder.push_back(this->*sw.activate);
    for (Option o : {offRow, standbyRow, phaseRow})
        for (const Switch& sw : switches)
            tabOrder.push_back(this->*sw.options[o]);
    group.setTabOrderFirst(tabOrder);
}

// Only visibility changes: the data of switches 2 to 4 stay in the settings and come back with
// the four-switch model.
void TYelkBox::SMode(bool fourSwitches) {
    Image15->setVisible(!fourSwitches);
    std::vector<plat::TControl*> fourSwitchOnly{Image14, Image16, Label3, Label23};
    for (std::size_t i = 0; i < 4; ++i) {
        const Switch& sw = switches[i];
        fourSwitchOnly.push_back(this->*sw.options[phaseRow]);
        fourSwitchOnly.push_back(this->*sw.options[offRow]);
        fourSwitchOnly.push_back(this->*sw.delay);
        if (i == 0) continue;
        fourSwitchOnly.push_back(this->*sw.onOff);
        fourSwitchOnly.push_back(this->*sw.activate);
        fourSwitchOnly.push_back(this->*sw.options[standbyRow]);
        fourSwitchOnly.push_back(this->*sw.name);
    }
    for (plat::TControl* c : fourSwitchOnly)
        c->setVisible(fourSwitches);
}

void TYelkBox::ConnectSwitchHandlers() {
    for (int k = 1; k <= 4; ++k) {
        const Switch& sw = switchRow(k);
        (this->*sw.onOff)->OnClick = [this, k](plat::TObject*) { OnOffButtonClick(k); };
        (this->*sw.activate)->OnChange = [this, k](plat::TObject*) { CheckBoxAktChange(k); };
        (this->*sw.delay)->OnClick = [this, k](plat::TObject*) { DelayFieldClick(k); };
        (this->*sw.name)->OnChange = [this, k](plat::TObject*) { SwitchNameChange(k); };
        (this->*sw.options[standbyRow])->OnChange = [this, k](plat::TObject*) {
            CheckBoxAusStbChange(k);
        };
        (this->*sw.options[offRow])->OnChange = [this, k](plat::TObject*) {
            CheckBoxAusAusChange(k);
        };
        (this->*sw.options[phaseRow])->OnChange = [this, k](plat::TObject*) {
            CheckBoxPhaseChange(k);
        };
    }
    Image14->OnDblClick = [this](plat::TObject* sender) { Image14DblClick(sender); };
    Image15->OnDblClick = [this](plat::TObject* sender) { Image15DblClick(sender); };
}

// The sixteen check boxes keep still while they are set here: showing a channel changes no
// setting.
void TYelkBox::ShowSwitchActions(const TAudioChannel& ch) {
    UpdatingUIGuard quiet;
    for (int k = 1; k <= 4; ++k) {
        const Switch& sw = switchRow(k);
        const int action = ch.switchAction[k];
        control(*this, sw.activate).setChecked(action != 0);
        auto& button = control(*this, sw.onOff);
        button.setEnabled(action != 0);
        button.setDown(action > 0);
        auto& delay = control(*this, sw.delay);
        delay.setEnabled(action != 0);
        delay.setText(delayText(action));
    }
}

// The bit sets as stored, each box set once: a switch can show off-at-standby checked beside a
// clear, disabled off-at-off box. The names' own handlers store what the fields show.
void TYelkBox::ShowSwitchOptions() {
    const TDeviceOptions& o = settings.deviceOptions;
    {
        UpdatingUIGuard quiet;
        for (int k = 1; k <= 4; ++k) {
            const Switch& sw = switchRow(k);
            const bool offAtStandby = switchBit(o.switchOffAtStandby, k);
            control(*this, sw.options[standbyRow]).setChecked(offAtStandby);
            control(*this, sw.options[offRow]).setEnabled(!offAtStandby);
        }
        for (Option row : {offRow, phaseRow})
            for (int k = 1; k <= 4; ++k)
                control(*this, switchRow(k).options[row])
                    .setChecked(switchBit(o.*optionRows[row].bits, k));
    }
    for (int k = 1; k <= 4; ++k)
        control(*this, switchRow(k).name).setText(DisplayText(settings.switchName[k - 1].view()));
}

// The button gives the sign, the slider the magnitude; no change stays no change.
void TYelkBox::OnOffButtonClick(int k) {
    std::int8_t& action = actionOf(k);
    const int magnitude = std::abs(action);
    action = static_cast<std::int8_t>(control(*this, switchRow(k).onOff).Down() ? magnitude
                                                                                : -magnitude);
    control(*this, switchRow(k).delay).setText(delayText(action));
}

// Activating starts at "off, no delay"; deactivating forgets direction and delay.
void TYelkBox::CheckBoxAktChange(int k) {
    if (updatingUI) return;
    const Switch& sw = switchRow(k);
    auto& box = control(*this, sw.activate);
    auto& button = control(*this, sw.onOff);
    auto& delay = control(*this, sw.delay);
    button.setEnabled(box.Checked());
    delay.setEnabled(box.Checked());
    actionOf(k) = box.Checked() ? -1 : 0;
    button.setDown(false);
    OnOffButtonClick(k);
}

void TYelkBox::DelayFieldClick(int k) {
    const plat::TEdit& delay = control(*this, switchRow(k).delay);
    MoveTB1(delay.Left() + 175, delay.Top() + 50, std::abs(actionOf(k)) - 1, delayTagBase + k, 0,
            5);
}

void TYelkBox::SwitchNameChange(int k) {
    // The field holds no more than the file keeps.
    settings.switchName[k - 1] = control(*this, switchRow(k).name).Text();
}

// A switch that goes off at standby goes off at off too: that box is then ticked and greyed.
void TYelkBox::CheckBoxAusStbChange(int k) {
    if (updatingUI) return;
    TDeviceOptions& o = settings.deviceOptions;
    const Switch& sw = switchRow(k);
    const bool checked = control(*this, sw.options[standbyRow]).Checked();
    if (k == 1) o.switch1StandbyFlag = checked ? switch1StandbyBit : 0;
    setBit(o.*optionRows[standbyRow].bits, k, checked);
    auto& offAtOff = control(*this, sw.options[offRow]);
    // Runs the off-at-off box's own handler, which stores its bit.
    offAtOff.setChecked(checked);
    offAtOff.setEnabled(!checked);
}

void TYelkBox::CheckBoxAusAusChange(int k) {
    OptionBoxChange(offRow, k);
}

void TYelkBox::CheckBoxPhaseChange(int k) {
    OptionBoxChange(phaseRow, k);
}

void TYelkBox::OptionBoxChange(std::size_t row, int k) {
    if (updatingUI) return;
    setBit(settings.deviceOptions.*optionRows.at(row).bits, k,
           control(*this, switchRow(k).options.at(row)).Checked());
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
