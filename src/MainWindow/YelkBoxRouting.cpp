// The connection diagram: column headings, zone and bridging buttons, zone summaries, wires,
// arrows and the two-conductor marks.
#include "MainWindow/YelkBox.h"

#include <array>
#include <string>

#include "Pictures/Artwork.h"
#include "SettingsFile/Settings.h"

namespace yelk {

namespace {

using Button = plat::TSpeedButton* TYelkBox::*;

// One zone of the diagram: its seven zone buttons (by input), the channel's flags they store,
// its bridging button and its summary.
struct Zone {
    char letter; // the buttons are SpeedButton<input><letter>, the bridging one <letter><letter>
    art::Zone colour;
    // Wire colour of the stored layout; FormCreate turns the yellow ones amber.
    plat::TColor wire;
    TIndexed<std::uint8_t, 1, 7> TAudioChannel::*flags;
    Button bridge;
    plat::TEdit* TYelkBox::*summary;
    const char* summaryName;
    std::array<Button, 7> buttons; // by input
};

// Red (A), green (B), yellow (C): also the order in which buttons are stored and shown.
// clang-format off
constexpr std::array<Zone, 3> zones{{
    {'A', art::Zone::red, plat::RGB(255, 0, 0), &TAudioChannel::inputToRed,
     &TYelkBox::SpeedButtonAA, &TYelkBox::EditRed, "EditRed",
     {&TYelkBox::SpeedButton1A, &TYelkBox::SpeedButton2A, &TYelkBox::SpeedButton3A,
      &TYelkBox::SpeedButton4A, &TYelkBox::SpeedButton5A, &TYelkBox::SpeedButton6A,
      &TYelkBox::SpeedButton7A}},
    {'B', art::Zone::green, plat::RGB(0, 128, 0), &TAudioChannel::inputToGreen,
     &TYelkBox::SpeedButtonBB, &TYelkBox::EditGrn, "EditGrn",
     {&TYelkBox::SpeedButton1B, &TYelkBox::SpeedButton2B, &TYelkBox::SpeedButton3B,
      &TYelkBox::SpeedButton4B, &TYelkBox::SpeedButton5B, &TYelkBox::SpeedButton6B,
      &TYelkBox::SpeedButton7B}},
    {'C', art::Zone::yellow, plat::RGB(255, 255, 0), &TAudioChannel::inputToYellow,
     &TYelkBox::SpeedButtonCC, &TYelkBox::EditYel, "EditYel",
     {&TYelkBox::SpeedButton1C, &TYelkBox::SpeedButton2C, &TYelkBox::SpeedButton3C,
      &TYelkBox::SpeedButton4C, &TYelkBox::SpeedButton5C, &TYelkBox::SpeedButton6C,
      &TYelkBox::SpeedButton7C}},
}};
// clang-format on

// The arrows stand over the upper end of their wires, the first nine of fixedWires.
constexpr int arrowTop = 20;
constexpr std::array<plat::TImage * TYelkBox::*, 9> arrows{
    &TYelkBox::Image1, &TYelkBox::Image2, &TYelkBox::Image3, &TYelkBox::Image4, &TYelkBox::Image5,
    &TYelkBox::Image6, &TYelkBox::Image7, &TYelkBox::Image8, &TYelkBox::Image9};

struct Wire {
    int shape, zone, left, top, width, height;
};

// Every wire but the 21 input wires, which follow a rule per column.
constexpr std::array<Wire, 15> fixedWires{{
    // ExOUT, ExIN and OUT columns (the arrows stand on these, in this order)
    {118, 0, 422, 22, 3, 37},
    {119, 1, 454, 22, 3, 50},
    {120, 2, 486, 22, 3, 62},
    {121, 0, 540, 22, 3, 93},
    {122, 1, 584, 22, 3, 107},
    {123, 2, 628, 22, 3, 117},
    {124, 0, 694, 22, 3, 93},
    {125, 1, 742, 22, 3, 107},
    {126, 2, 790, 22, 3, 117},
    // zone lines into ExOUT
    {127, 0, 22, 57, 403, 3},
    {128, 1, 38, 69, 418, 3},
    {129, 2, 52, 81, 436, 3},
    // output lines from the inputs and ExIN to OUT
    {130, 0, 19, 114, 678, 3},
    {131, 1, 36, 126, 708, 3},
    {132, 2, 51, 138, 742, 3},
}};

// Shape number of input n's wire in a zone: input 1 has 98, 99, 97; input n > 1 has
// 94 + 3n, 95 + 3n, 96 + 3n.
int inputWireShape(int zone, int n) {
    if (n == 1) return std::array<int, 3>{98, 99, 97}[zone];
    return 94 + 3 * n + zone;
}

} // namespace

plat::TSpeedButton* TYelkBox::ZoneButton(int zone, int input) const {
    return this->*zones.at(static_cast<std::size_t>(zone))
                      .buttons.at(static_cast<std::size_t>(input - 1));
}

void TYelkBox::ConnectRoutingHandlers() {
    for (int zone = 0; zone < 3; ++zone) {
        for (int n = 1; n <= 7; ++n)
            ZoneButton(zone, n)->OnClick = [this](plat::TObject* sender) {
                ZoneButtonClick(sender);
            };
        (this->*zones[zone].bridge)->OnClick = [this, zone](plat::TObject*) {
            BridgeButtonClick(zone);
        };
    }
}

// The buttons differ only in the button itself: whichever was clicked, the whole routing
// of the channel is stored, so a file's several inputs per zone collapse to the one shown.
void TYelkBox::ZoneButtonClick(plat::TObject*) {
    CheckAllButtons();
    SetExinDamp();
}

void TYelkBox::CheckAllButtons() {
    const int c = SelectedChannel();
    if (c < 0) return;
    TAudioChannel& ch = settings.audioChannels[c];
    for (int zone = 0; zone < 3; ++zone)
        for (int n = 1; n <= 7; ++n)
            (ch.*zones[zone].flags)[n] = ZoneButton(zone, n)->Down() ? 1 : 0;
}

void TYelkBox::BridgeButtonClick(int zone) {
    const int c = SelectedChannel();
    if (c < 0) return;
    const std::uint8_t bridged = (this->*zones[zone].bridge)->Down() ? 1 : 0;
    settings.audioChannels[c].bridged[2 * zone] = bridged;
    settings.audioChannels[c].bridged[2 * zone + 1] = bridged;
}

void TYelkBox::ShowRouting(const TAudioChannel& ch) {
    // Setting a zone button down releases the zone's other one, so with several inputs flagged
    // (only a file can do that) the highest one shows.
    for (int zone = 0; zone < 3; ++zone)
        for (int n = 1; n <= 7; ++n)
            ZoneButton(zone, n)->setDown((ch.*zones[zone].flags)[n] != 0);
    SetExinDamp();
    // A pair can only differ when a file says so; its second byte is the one shown.
    for (int zone = 0; zone < 3; ++zone)
        (this->*zones[zone].bridge)->setDown(ch.bridged[2 * zone + 1] != 0);
}

void TYelkBox::SetExinDamp() {
    const int c = SelectedChannel();
    for (const Zone& z : zones)
        (this->*z.summary)->setText("0dB");
    if (c < 0) return;
    const TAudioChannel& ch = settings.audioChannels[c];
    // Like the buttons, the highest input flagged wins.
    for (const Zone& z : zones)
        for (int n = 1; n <= 7; ++n)
            if ((ch.*z.flags)[n] != 0) (this->*z.summary)->setText(InputField(n).Text());
}

void TYelkBox::CreateRoutingControls() {
    plat::TPanel& panel = *Panel1;

    // Wires first, so that every other control of the diagram lies above them.
    auto addWire = [&](int shape, int zone, int left, int top, int width, int height) {
        auto& s =
            add<plat::TShape>(panel, "Shape" + std::to_string(shape), left, top, width, height);
        s.setPenColor(zones[zone].wire);
        s.setBrushColor(zones[zone].wire);
    };
    constexpr std::array<int, 3> inputWireX{19, 35, 51};
    constexpr std::array<int, 3> inputWireHeight{93, 107, 117};
    for (int n = 1; n <= 7; ++n)
        for (int zone = 0; zone < 3; ++zone)
            addWire(inputWireShape(zone, n), zone, inputWireX[zone] + 56 * (n - 1), 22, 3,
                    inputWireHeight[zone]);
    for (const Wire& w : fixedWires)
        addWire(w.shape, w.zone, w.left, w.top, w.width, w.height);

    // Column headings.
    const std::array<plat::TStaticText * TYelkBox::*, 10> headings{
        &TYelkBox::StaticText1, &TYelkBox::StaticText2, &TYelkBox::StaticText3,
        &TYelkBox::StaticText4, &TYelkBox::StaticText5, &TYelkBox::StaticText6,
        &TYelkBox::StaticText7, &TYelkBox::StaticText8, &TYelkBox::StaticText9,
        &TYelkBox::StaticText10};
    constexpr std::array<const char*, 10> headingText{"IN1", "IN2", "IN3",   "IN4",  "IN5",
                                                      "IN6", "IN7", "ExOUT", "ExIN", "OUT"};
    constexpr std::array<int, 10> headingX{28, 84, 140, 196, 252, 308, 364, 436, 572, 731};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        auto& t =
            add<plat::TStaticText>(panel, "StaticText" + std::to_string(i + 1), headingX[i], 4);
        t.setFont(verdana(11));
        t.setCaption(headingText[i]);
        this->*headings[i] = &t;
    }

    // Zone buttons: one group per zone, all of them may be up.
    for (int zone = 0; zone < 3; ++zone) {
        const Zone& z = zones[zone];
        art::Pixbuf up = art::zoneButton(z.colour, art::ButtonState::up);
        art::Pixbuf disabled = art::zoneButton(z.colour, art::ButtonState::disabled);
        art::Pixbuf pressed = art::zoneButton(z.colour, art::ButtonState::pressed);
        art::Pixbuf down = art::zoneButton(z.colour, art::ButtonState::down);
        for (int n = 1; n <= 7; ++n) {
            std::string name = "SpeedButton" + std::to_string(n) + z.letter;
            auto& b =
                add<plat::TSpeedButton>(panel, name, 12 + 16 * zone + 56 * (n - 1), 28, 17, 24);
            b.setGroupIndex(4 + zone);
            b.setAllowAllUp(true);
            b.setGlyphs(up.get(), disabled.get(), pressed.get(), down.get());
            this->*z.buttons[n - 1] = &b;
        }
    }

    // Bridging buttons on the output lines, each alone in its group.
    for (int zone = 0; zone < 3; ++zone) {
        const Zone& z = zones[zone];
        std::string name = std::string("SpeedButton") + z.letter + z.letter;
        auto& b = add<plat::TSpeedButton>(panel, name, 408 + 32 * zone, 107 + 12 * zone, 24, 17);
        b.setGroupIndex(1 + zone);
        b.setAllowAllUp(true);
        b.setGlyphs(art::bridgeButton(z.colour, art::ButtonState::up).get(),
                    art::bridgeButton(z.colour, art::ButtonState::disabled).get(),
                    art::bridgeButton(z.colour, art::ButtonState::pressed).get(),
                    art::bridgeButton(z.colour, art::ButtonState::down).get());
        this->*z.bridge = &b;
    }

    // Zone summaries below "ExIN": they only repeat an input's attenuation.
    for (int zone = 0; zone < 3; ++zone) {
        const Zone& z = zones[zone];
        auto& e = add<plat::TEdit>(panel, z.summaryName, 520 + 46 * zone, 69, 44, 21);
        e.setFont(verdana(11));
        e.setText("0dB");
        e.setEnabled(false);
        this->*z.summary = &e;
    }

    // Arrows at the top of the ExOUT, ExIN and OUT wires: up out of the device, down into it.
    for (int k = 0; k < 9; ++k) {
        const Wire& wire = fixedWires[static_cast<std::size_t>(k)];
        const auto direction = (k / 3 == 1) ? art::Direction::down : art::Direction::up;
        auto& image = add<plat::TImage>(panel, "Image" + std::to_string(k + 1), wire.left - 10,
                                        arrowTop, 24, 24);
        image.setPicture(art::arrow(zones[wire.zone].colour, direction).get());
        this->*arrows[k] = &image;
    }

    // Two-conductor marks above the bridging buttons.
    const std::array<plat::TImage * TYelkBox::*, 3> marks{&TYelkBox::Image38, &TYelkBox::Image39,
                                                          &TYelkBox::Image40};
    for (int zone = 0; zone < 3; ++zone) {
        auto& image = add<plat::TImage>(panel, "Image" + std::to_string(38 + zone), 412 + 32 * zone,
                                        88, 16, 16);
        image.setPicture(art::twoConductorMark(zones[zone].colour).get());
        this->*marks[zone] = &image;
    }
}

void TYelkBox::AlignArrows() {
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        auto* wire = FindAs<plat::TShape>("Shape" + std::to_string(fixedWires[k].shape));
        if (plat::TImage* arrow = this->*arrows[k]; arrow && wire)
            arrow->setLeft(wire->Left() - 10);
    }
}

void TYelkBox::SetWireColour(int zone, plat::TColor colour) {
    auto recolour = [&](int shape) {
        if (auto* s = FindAs<plat::TShape>("Shape" + std::to_string(shape))) {
            s->setPenColor(colour);
            s->setBrushColor(colour);
        }
    };
    for (int n = 1; n <= 7; ++n)
        recolour(inputWireShape(zone, n));
    for (const Wire& w : fixedWires)
        if (w.zone == zone) recolour(w.shape);
}

} // namespace yelk
