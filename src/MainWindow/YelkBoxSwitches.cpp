// The external switch group: names, model pictures, and per switch its activate box, On/Off
// button, delay field and the three global option boxes.
#include "MainWindow/YelkBox.h"

#include <array>
#include <string>
#include <vector>

#include "MainWindow/Artwork.h"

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
    int left, top, phrase;
};

constexpr std::array<RowLabel, 7> rowLabels{{
    {&TYelkBox::Label22, "Label22", 140, 6, 75},
    {&TYelkBox::Label19, "Label19", 140, 28, 76},
    {&TYelkBox::Label1, "Label1", 140, 102, 14},
    {&TYelkBox::Label2, "Label2", 140, 128, 15},
    {&TYelkBox::Label3, "Label3", 140, 162, 16},
    {&TYelkBox::Label24, "Label24", 128, 216, 12},
    {&TYelkBox::Label23, "Label23", 128, 236, 11},
}};

} // namespace

void TYelkBox::CreateSwitchControls() {
    GroupBoxEXX = &add<plat::TGroupBox>(*GroupBox4, "GroupBoxEXX", 104, -2, 220, 272);
    GroupBoxEXX->setFont(tahoma(11, true));
    GroupBoxEXX->setCaption(placeholder(10));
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
        label.setCaption(placeholder(r.phrase));
        this->*r.member = &label;
    }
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

} // namespace yelk
