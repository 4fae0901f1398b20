// Editing a channel as a user does: zone and bridging buttons, the attenuation fields and the
// slider (mouse and keyboard), and the external switch group.

#include "EditorFixture.h"

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/SettingsImage.h"

#include <gdk/gdkkeysyms.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>

namespace yelk::test {
namespace {

TAudioChannel& channel(int c) {
    return settings.audioChannels[c];
}

using Flags = std::array<std::uint8_t, 7>;

// A zone's flags of inputs 1 to 7.
Flags flags(const TIndexed<std::uint8_t, 1, 7>& zone) {
    Flags result{};
    for (int n = 1; n <= 7; ++n)
        result[static_cast<std::size_t>(n - 1)] = zone[n];
    return result;
}

TSettingsImage readFile(const std::string& name) {
    TSettingsImage image{};
    std::ifstream in(name, std::ios::binary);
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(image.size())) << name;
    return image;
}

TSettings defaults() {
    const TSettings kept = settings;
    ZeroFillModel();
    SetDefaults();
    const TSettings result = settings;
    settings = kept;
    return result;
}

// The page step the keyboard's Page Up and Page Down use.
int pageSize(plat::TTrackBar& bar) {
    return static_cast<int>(
        gtk_adjustment_get_page_increment(gtk_range_get_adjustment(GTK_RANGE(bar.Widget()))));
}

class ChannelEditing : public Editor {
  protected:
    // Clicks `field` and runs `inside` in the open slider; `close` then closes it (Enter
    // unless given). Fails when no slider opens.
    void useSlider(plat::TEdit& field, const std::function<void()>& inside,
                   const std::function<void(GtkWidget*)>& close = {}) {
        bool opened = false;
        OnModal([&](GtkWidget* w) {
            opened = w == GTK_WIDGET(SliderBox->Window());
            if (opened && inside) inside();
            if (close)
                close(w);
            else
                pressKey(w, GDK_KEY_Return);
        });
        userClick(field.Widget());
        EXPECT_TRUE(opened) << "no slider for " << field.Name();
        EXPECT_FALSE(SliderBox->Visible());
        EXPECT_EQ(SliderBox->TrackBar1.Tag(), 0);
    }

    // A key in the open slider, sent to its track bar as the keyboard would.
    static void key(guint keyval) { pressKey(SliderBox->TrackBar1.Widget(), keyval); }

    // The slider's place relative to the main window's.
    static std::pair<int, int> sliderOffset() {
        int ml = 0, mt = 0, sl = 0, st = 0;
        YelkBox->GetScreenPosition(ml, mt);
        gtk_window_get_position(SliderBox->Window(), &sl, &st);
        return {sl - ml, st - mt};
    }
};

TEST_F(ChannelEditing, UserFlowChangesExactlyThoseFourBytes) {
    Start();
    // The defaults as the editor holds them after start (memory names in its language).
    const TSettingsImage before = imageOf(settings);

    userSelect(*YelkBox->ListBox1, 2);
    ASSERT_EQ(YelkBox->ListBox1->Item(2), "2 CD");
    YelkBox->SpeedButton5A->Click();
    YelkBox->SpeedButtonBB->Click(); // down by default: released
    useSlider(*YelkBox->EditE5, [] { key(GDK_KEY_End); });
    userToggle(*YelkBox->CheckBoxAkt1);
    ChooseFile(path("flow.kfg"));
    YelkBox->SpeedButton6->Click();

    const TSettingsImage after = readFile(path("flow.kfg"));
    std::map<int, int> changed;
    for (int i = 0; i < settingsImageSize; ++i)
        if (after[i] != before[i]) changed[i] = after[i];
    // Channel 2's record starts at 0x200: red mask, bridging mask, input 5 in half-dB,
    // switch 1's action.
    EXPECT_EQ(changed,
              (std::map<int, int>{{0x210, 0xEF}, {0x216, 0xCC}, {0x21B, 40}, {0x22F, 0xFF}}));
    EXPECT_EQ(YelkBox->EditE5->Text(), "-20dB");
    EXPECT_EQ(YelkBox->EditRed->Text(), "-20dB");
}

TEST_F(ChannelEditing, ZoneButtonsStoreTheWholeRoutingOfTheChannel) {
    Start();
    channel(3).inputGain[3] = 6;
    channel(3).inputGain[5] = 2;
    userSelect(*YelkBox->ListBox1, 3);

    YelkBox->SpeedButton5A->Click();
    YelkBox->SpeedButton3A->Click(); // takes over from 5A
    EXPECT_FALSE(YelkBox->SpeedButton5A->Down());
    EXPECT_EQ(flags(channel(3).inputToRed), (Flags{0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(YelkBox->EditRed->Text(), "-6dB");

    YelkBox->SpeedButton3A->Click(); // released: red has no input
    EXPECT_EQ(flags(channel(3).inputToRed), (Flags{}));
    EXPECT_EQ(YelkBox->EditRed->Text(), "0dB");

    // A green click also writes red and yellow from what their buttons show.
    channel(3).inputToRed[7] = 1;
    channel(3).inputToYellow[1] = 1;
    YelkBox->SpeedButton5B->Click();
    EXPECT_EQ(flags(channel(3).inputToRed), (Flags{}));
    EXPECT_EQ(flags(channel(3).inputToGreen), (Flags{0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(flags(channel(3).inputToYellow), (Flags{0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(YelkBox->EditGrn->Text(), "-2dB");
    EXPECT_EQ(YelkBox->EditYel->Text(), "-6dB");

    // Only the selected channel changes.
    const TSettings d = defaults();
    for (int c = 0; c < maxChannels; ++c) {
        if (c == 3) continue;
        EXPECT_EQ(channel(c), d.audioChannels[c]) << "channel " << c;
    }
}

TEST_F(ChannelEditing, SeveralInputsOfOneZoneFromAFileCollapseOnTheNextClick) {
    Start();
    ChooseFile(path("two.kfg"));
    YelkBox->SpeedButton6->Click();
    // A file from elsewhere: channel 1 with inputs 2 and 5 red, and the red bridging pair
    // disagreeing.
    TSettingsImage image = readFile(path("two.kfg"));
    image[0x180 + 64 + 0x10] = 0xFF & ~0x02 & ~0x10;
    image[0x180 + 64 + 0x16] = 0xFF & ~0x01 & ~0x3C; // bridged 0 set, 1 clear, green, yellow set
    image[0x180 + 64 + 0x20 - 5] = 8;                // input 5 at 4 dB
    {
        std::ofstream out(path("two.kfg"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(image.data()), settingsImageSize);
    }
    ChooseFile(path("two.kfg"));
    YelkBox->SpeedButton5->Click();
    userSelect(*YelkBox->ListBox1, 1);

    EXPECT_TRUE(YelkBox->SpeedButton5A->Down());
    EXPECT_FALSE(YelkBox->SpeedButton2A->Down());
    EXPECT_EQ(YelkBox->EditRed->Text(), "-4dB");
    EXPECT_EQ(flags(channel(1).inputToRed), (Flags{0, 1, 0, 0, 1, 0, 0}));
    EXPECT_FALSE(YelkBox->SpeedButtonAA->Down()); // the second byte of the pair counts
    EXPECT_TRUE(YelkBox->SpeedButtonBB->Down());

    YelkBox->SpeedButton1C->Click(); // a yellow click stores red as shown
    EXPECT_EQ(flags(channel(1).inputToRed), (Flags{0, 0, 0, 0, 1, 0, 0}));
    YelkBox->SpeedButtonAA->Click();
    EXPECT_EQ(channel(1).bridged[0], 1);
    EXPECT_EQ(channel(1).bridged[1], 1);
}

TEST_F(ChannelEditing, BridgingButtonsWriteBothBytesOfTheirPair) {
    Start();
    userSelect(*YelkBox->ListBox1, 4);
    plat::TSpeedButton* buttons[] = {YelkBox->SpeedButtonAA, YelkBox->SpeedButtonBB,
                                     YelkBox->SpeedButtonCC};
    const std::string summaries = YelkBox->EditRed->Text() + YelkBox->EditGrn->Text();
    for (int zone = 0; zone < 3; ++zone) {
        SCOPED_TRACE(zone);
        ASSERT_TRUE(buttons[zone]->Down());
        buttons[zone]->Click();
        std::array<int, 6> expected{};
        for (int k = 0; k < 6; ++k)
            expected[k] = k / 2 <= zone ? 0 : 1;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(channel(4).bridged[k], expected[k]) << "byte " << k;
    }
    buttons[1]->Click();
    EXPECT_EQ(channel(4).bridged[2], 1);
    EXPECT_EQ(channel(4).bridged[3], 1);
    EXPECT_EQ(channel(4).bridged[0], 0);
    EXPECT_EQ(YelkBox->EditRed->Text() + YelkBox->EditGrn->Text(), summaries);
    EXPECT_EQ(channel(3).bridged, defaults().audioChannels[3].bridged);
}

// Each field opens the slider on its own value, in its own place, and the slider writes there.
TEST_F(ChannelEditing, EachAttenuationFieldEditsItsOwnValue) {
    Start();
    struct Case {
        plat::TEdit* TYelkBox::*field;
        int tag;
        std::function<std::int32_t&(TAudioChannel&)> value;
        int x, y; // where the slider opens, from the main window
    };
    auto input = [](int n) {
        return [n](TAudioChannel& ch) -> std::int32_t& { return ch.inputGain[n]; };
    };
    auto output = [](std::int32_t TAudioChannel::*m) {
        return [m](TAudioChannel& ch) -> std::int32_t& { return ch.*m; };
    };
    const Case cases[] = {
        {&TYelkBox::EditE1, 1, input(1), 14, 186},
        {&TYelkBox::EditE2, 2, input(2), 70, 186},
        {&TYelkBox::EditE3, 3, input(3), 126, 186},
        {&TYelkBox::EditE4, 4, input(4), 182, 186},
        {&TYelkBox::EditE5, 5, input(5), 238, 186},
        {&TYelkBox::EditE6, 6, input(6), 294, 186},
        {&TYelkBox::EditE7, 7, input(7), 350, 186},
        {&TYelkBox::EditAL, 10, output(&TAudioChannel::attAL), 592, 157},
        {&TYelkBox::EditBL, 11, output(&TAudioChannel::attBL), 620, 157},
        {&TYelkBox::EditCL, 12, output(&TAudioChannel::attCL), 648, 157},
        {&TYelkBox::EditAR, 13, output(&TAudioChannel::attAR), 592, 188},
        {&TYelkBox::EditBR, 14, output(&TAudioChannel::attBR), 620, 188},
        {&TYelkBox::EditCR, 15, output(&TAudioChannel::attCR), 648, 188},
    };
    for (const Case& c : cases) {
        plat::TEdit& field = *(YelkBox->*c.field);
        SCOPED_TRACE(field.Name());
        c.value(channel(2)) = 6;
        userSelect(*YelkBox->ListBox1, 3); // a fresh view of row 2
        userSelect(*YelkBox->ListBox1, 2);
        ASSERT_EQ(field.Text(), "-6dB");
        TAudioChannel expected = channel(2);
        c.value(expected) = 7;

        plat::TTrackBar& bar = SliderBox->TrackBar1;
        useSlider(field, [&] {
            EXPECT_EQ(bar.Tag(), c.tag);
            EXPECT_EQ(bar.Position(), 6);
            EXPECT_EQ(bar.Min(), 0);
            EXPECT_EQ(bar.Max(), 20);
            EXPECT_EQ(pageSize(bar), 5);
            EXPECT_EQ(SliderBox->Label1.Caption(), "0");
            EXPECT_EQ(SliderBox->Label2.Caption(), "-dB");
            EXPECT_EQ(SliderBox->Label3.Caption(), "20");
            EXPECT_EQ(sliderOffset(), std::make_pair(c.x, c.y));
            key(GDK_KEY_Right);
        });
        EXPECT_EQ(channel(2), expected);
        EXPECT_EQ(field.Text(), "-7dB");
        c.value(channel(2)) = 0;
    }
}

TEST_F(ChannelEditing, SliderFollowsTheKeyboardAndStoresEveryPosition) {
    Start();
    userSelect(*YelkBox->ListBox1, 2);
    YelkBox->SpeedButton5A->Click(); // input 5 feeds red
    struct Step {
        guint key;
        int position;
    };
    const Step steps[] = {{GDK_KEY_Right, 1},     {GDK_KEY_Right, 2},   {GDK_KEY_Left, 1},
                          {GDK_KEY_Page_Down, 6}, {GDK_KEY_Page_Up, 1}, {GDK_KEY_End, 20},
                          {GDK_KEY_Home, 0},      {GDK_KEY_End, 20},    {GDK_KEY_Up, 19}};
    useSlider(
        *YelkBox->EditE5,
        [&] {
            for (const Step& s : steps) {
                SCOPED_TRACE(s.position);
                key(s.key);
                EXPECT_EQ(SliderBox->TrackBar1.Position(), s.position);
                EXPECT_EQ(channel(2).inputGain[5], s.position);
                EXPECT_EQ(YelkBox->EditE5->Text(), TYelkBox::makeDB(s.position));
                EXPECT_EQ(YelkBox->EditRed->Text(), YelkBox->EditE5->Text());
            }
            saveScreen("slider-over-main-window");
        },
        pressCloseBox); // the close box keeps what was stored
    EXPECT_EQ(channel(2).inputGain[5], 19);

    // The mouse: the user drags the knob, then clicks the track right of it, which pages.
    std::vector<int> seen;
    useSlider(*YelkBox->EditE5, [&] {
        GtkWidget* scale = SliderBox->TrackBar1.Widget();
        gtk_range_set_value(GTK_RANGE(scale), 3);
        seen.push_back(channel(2).inputGain[5]);
        for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
            ::test::sendButton(scale, GTK_RANGE(scale)->event_window, type, 170, 25);
        seen.push_back(channel(2).inputGain[5]);
    });
    EXPECT_EQ(seen, (std::vector<int>{3, 8}));
    EXPECT_EQ(YelkBox->EditRed->Text(), "-8dB");
}

// Setting up the slider notifies while the tag is still 0: that rewrites the texts from the
// settings and stores nothing.
TEST_F(ChannelEditing, OpeningTheSliderStoresNothing) {
    Start();
    userSelect(*YelkBox->ListBox1, 2);
    useSlider(*YelkBox->EditE1, [] { key(GDK_KEY_End); });
    ASSERT_EQ(channel(2).inputGain[1], 20);

    channel(2).inputGain[4] = 9; // not shown yet
    const TSettings before = settings;
    std::string shownWhileOpen;
    useSlider(*YelkBox->EditE2, [&] { shownWhileOpen = YelkBox->EditE4->Text(); });
    EXPECT_EQ(shownWhileOpen, "-9dB"); // opened on 0 after 20: one notification
    EXPECT_EQ(settings, before);

    channel(2).inputGain[4] = 11;
    useSlider(*YelkBox->EditE3, [&] { shownWhileOpen = YelkBox->EditE4->Text(); });
    EXPECT_EQ(shownWhileOpen, "-9dB"); // opened on 0 again: no notification
    EXPECT_EQ(channel(2).inputGain[4], 11);

    // A loaded value beyond the range: the slider shows its end, the value stays until moved.
    channel(2).attCR = 30;
    userSelect(*YelkBox->ListBox1, 3);
    userSelect(*YelkBox->ListBox1, 2);
    useSlider(*YelkBox->EditCR, [&] {
        EXPECT_EQ(SliderBox->TrackBar1.Position(), 20);
        EXPECT_EQ(YelkBox->EditCR->Text(), "-30dB");
    });
    EXPECT_EQ(channel(2).attCR, 30);
}

TEST_F(ChannelEditing, SwitchActionFollowsActivateOnOffAndDelay) {
    Start();
    userSelect(*YelkBox->ListBox1, 3);
    plat::TEdit& delay = *YelkBox->Edit11;
    plat::TSpeedButton& onOff = *YelkBox->SpeedButton2;
    // Switch 4 is on in the settings while its button still shows off: every slider movement
    // gives each switch the sign of its button.
    channel(3).switchAction[4] = 3;

    struct State {
        int action;
        bool enabled, down;
        const char* delay;
    };
    auto expect = [&](const char* step, State s) {
        SCOPED_TRACE(step);
        EXPECT_EQ(channel(3).switchAction[2], s.action);
        EXPECT_EQ(onOff.Enabled(), s.enabled);
        EXPECT_EQ(delay.Enabled(), s.enabled);
        EXPECT_EQ(onOff.Down(), s.down);
        EXPECT_EQ(delay.Text(), s.delay);
    };

    userToggle(*YelkBox->CheckBoxAkt2);
    expect("activated", {-1, true, false, "0s"});
    onOff.Click();
    expect("on", {1, true, true, "0s"});
    useSlider(delay, [&] {
        plat::TTrackBar& bar = SliderBox->TrackBar1;
        EXPECT_EQ(bar.Tag(), 21);
        EXPECT_EQ(bar.Position(), 0);
        EXPECT_EQ(bar.Max(), 5);
        EXPECT_EQ(pageSize(bar), 1);
        EXPECT_EQ(SliderBox->Label2.Caption(), phrase(TPhrase::seconds, german));
        EXPECT_EQ(SliderBox->Label3.Caption(), "5");
        EXPECT_EQ(sliderOffset(), std::make_pair(40 + 175, 156 + 50 + 100));
        for (int i = 0; i < 4; ++i)
            key(GDK_KEY_Right);
    });
    expect("slider at 4", {5, true, true, "4s"});
    EXPECT_EQ(channel(3).switchAction[4], -3);
    EXPECT_EQ(YelkBox->Edit13->Text(), "2s");
    onOff.Click();
    expect("off", {-5, true, false, "4s"});
    userToggle(*YelkBox->CheckBoxAkt2);
    expect("deactivated", {0, false, false, "0s"});

    // Showing the channel again shows what was stored.
    channel(3).switchAction[2] = 9; // a file's value beyond the slider's range
    userSelect(*YelkBox->ListBox1, 0);
    userSelect(*YelkBox->ListBox1, 3);
    expect("loaded +9", {9, true, true, "8s"});
    useSlider(delay, [] { EXPECT_EQ(SliderBox->TrackBar1.Position(), 5); });
    EXPECT_EQ(channel(3).switchAction[2], 9);
}

TEST_F(ChannelEditing, OffAtStandbyAlsoSwitchesOffAtOff) {
    Start();
    TDeviceOptions& o = settings.deviceOptions;
    o.switch1StandbyFlag = 0;
    struct Case {
        int k;
        plat::TCheckBox *standby, *off;
    };
    const Case cases[] = {{1, YelkBox->CheckBoxAusStb1, YelkBox->CheckBoxAusAus1},
                          {3, YelkBox->CheckBoxAusStb3, YelkBox->CheckBoxAusAus3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const std::uint8_t bit = static_cast<std::uint8_t>(1 << (c.k - 1));
        const std::uint8_t flagBefore = o.switch1StandbyFlag;
        userToggle(*c.standby);
        EXPECT_EQ(o.switchOffAtStandby & 0x0F, bit);
        EXPECT_EQ(o.switchOffAtOff & 0x0F, bit);
        EXPECT_TRUE(c.off->Checked());
        EXPECT_FALSE(c.off->Enabled());
        EXPECT_EQ(o.switch1StandbyFlag, c.k == 1 ? 1 : flagBefore);

        userToggle(*c.standby);
        EXPECT_EQ(o.switchOffAtStandby & 0x0F, 0);
        EXPECT_EQ(o.switchOffAtOff & 0x0F, 0);
        EXPECT_FALSE(c.off->Checked());
        EXPECT_TRUE(c.off->Enabled());
        EXPECT_EQ(o.switch1StandbyFlag, c.k == 1 ? 0 : flagBefore);
        o.switch1StandbyFlag = 1; // the next switch must leave it alone
    }

    // Off at off and the switching point keep one bit each, the other bits untouched.
    o.switchPhase = 0xF0;
    userToggle(*YelkBox->CheckBoxPhase2);
    EXPECT_EQ(o.switchPhase, 0xF2);
    userToggle(*YelkBox->CheckBoxAusAus4);
    EXPECT_EQ(o.switchOffAtOff & 0x0F, 0x08);
    userToggle(*YelkBox->CheckBoxPhase2);
    userToggle(*YelkBox->CheckBoxAusAus4);
    EXPECT_EQ(o.switchPhase, 0xF0);
    EXPECT_EQ(o.switchOffAtOff & 0x0F, 0);
}

// While code fills the group, none of its sixteen boxes changes a setting or another control.
TEST_F(ChannelEditing, CheckBoxesIgnoreChangesWhileCodeFillsTheGroup) {
    Start();
    userSelect(*YelkBox->ListBox1, 1);
    const TSettings before = settings;
    std::vector<plat::TCheckBox*> boxes;
    for (const char* family : {"CheckBoxAkt", "CheckBoxAusStb", "CheckBoxAusAus", "CheckBoxPhase"})
        for (int k = 1; k <= 4; ++k)
            boxes.push_back(YelkBox->FindAs<plat::TCheckBox>(family + std::to_string(k)));
    auto enabledStates = [] {
        std::vector<bool> states;
        for (const char* name : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                                 "Edit10", "Edit11", "Edit12", "Edit13", "CheckBoxAusAus1",
                                 "CheckBoxAusAus2", "CheckBoxAusAus3", "CheckBoxAusAus4"})
            states.push_back(YelkBox->FindComponent(name)->Enabled());
        return states;
    };
    const std::vector<bool> enabled = enabledStates();
    const std::string delay = YelkBox->Edit10->Text();

    updatingUI = 1;
    for (plat::TCheckBox* box : boxes) {
        ASSERT_NE(box, nullptr);
        box->setChecked(!box->Checked());
        SCOPED_TRACE(box->Name());
        EXPECT_EQ(settings, before);
        EXPECT_EQ(enabledStates(), enabled);
    }
    updatingUI = 0;
    EXPECT_EQ(YelkBox->Edit10->Text(), delay);
    // Cleared again, the boxes act: the activate box of switch 1 is checked now, and
    // unchecking it stores "no change" over the channel's -1.
    channel(1).switchAction[1] = -1;
    userToggle(*YelkBox->CheckBoxAkt1);
    EXPECT_EQ(channel(1).switchAction[1], 0);
}

// The guard puts back what it found: a fill inside another (showing a channel, which has a guard
// of its own) leaves the outer one quiet, and a fill that fails half way must not leave the group
// deaf to the user.
TEST_F(ChannelEditing, UpdatingUIGuardKeepsAnOuterFillQuietAndEndsWithAThrow) {
    Start();
    userSelect(*YelkBox->ListBox1, 1);
    const TSettings before = settings;
    EXPECT_THROW(
        {
            UpdatingUIGuard quiet;
            YelkBox->ListBox1Click(nullptr);
            EXPECT_EQ(updatingUI, 1);
            YelkBox->CheckBoxPhase3->setChecked(true);
            throw std::runtime_error("fill failed");
        },
        std::runtime_error);
    EXPECT_EQ(updatingUI, 0);
    EXPECT_EQ(settings, before);
    ASSERT_EQ(settings.deviceOptions.switchOffAtStandby, 0);
    userToggle(*YelkBox->CheckBoxAusStb2);
    EXPECT_EQ(settings.deviceOptions.switchOffAtStandby, 2);
    EXPECT_EQ(settings.deviceOptions.switchOffAtOff & 2, 2);
    userToggle(*YelkBox->CheckBoxAkt2);
    EXPECT_EQ(channel(1).switchAction[2], -1);
}

TEST_F(ChannelEditing, OneSwitchModelHidesButKeepsSwitchesTwoToFour) {
    Start();
    channel(0).switchAction[3] = -4;
    userSelect(*YelkBox->ListBox1, 1);
    userSelect(*YelkBox->ListBox1, 0);
    settings.deviceOptions.switchOffAtOff = 0x0C;
    TSettings expected = settings;
    const std::vector<std::string> fourOnly = {
        "Image14",         "Image16",         "Label3",          "Label23",
        "Edit2",           "Edit3",           "Edit4",           "Edit10",
        "Edit11",          "Edit12",          "Edit13",          "SpeedButton2",
        "SpeedButton3",    "SpeedButton4",    "CheckBoxAkt2",    "CheckBoxAkt3",
        "CheckBoxAkt4",    "CheckBoxAusStb2", "CheckBoxAusStb3", "CheckBoxAusStb4",
        "CheckBoxAusAus1", "CheckBoxAusAus2", "CheckBoxAusAus3", "CheckBoxAusAus4",
        "CheckBoxPhase1",  "CheckBoxPhase2",  "CheckBoxPhase3",  "CheckBoxPhase4"};
    const std::vector<std::string> always = {"Edit1",           "CheckBoxAkt1", "SpeedButton1",
                                             "CheckBoxAusStb1", "Label22",      "Label19",
                                             "Label1",          "Label2",       "Label24"};
    auto expectModel = [&](bool four) {
        EXPECT_EQ(YelkBox->Image15->Visible(), !four);
        for (const std::string& name : fourOnly)
            EXPECT_EQ(YelkBox->FindComponent(name)->Visible(), four) << name;
        for (const std::string& name : always)
            EXPECT_TRUE(YelkBox->FindComponent(name)->Visible()) << name;
    };
    // How the model shows after start is the settings' business; from here the user decides.
    userClick(YelkBox->Image14->Widget(), true);
    expected.deviceOptions.switchModeFlag = 0;
    expected.deviceOptions.switchCount = 1;
    EXPECT_EQ(settings, expected);
    expectModel(false);
    settle();
    saveShot(*YelkBox, "switches-one");

    userClick(YelkBox->Image35->Widget()); // English: the model stays as it is
    expected.deviceOptions.language = english;
    expectModel(false);

    userClick(YelkBox->Image15->Widget(), true);
    expected.deviceOptions.switchModeFlag = 32;
    expected.deviceOptions.switchCount = 4;
    expectModel(true);
    settle();
    saveShot(*YelkBox, "switches-four");
    EXPECT_EQ(channel(0).switchAction[3], -4);
    EXPECT_EQ(YelkBox->Edit12->Text(), "3s");
    EXPECT_EQ(settings.deviceOptions, expected.deviceOptions);
    EXPECT_EQ(settings.audioChannels, expected.audioChannels);
    EXPECT_EQ(settings.switchName, expected.switchName);
}

TEST_F(ChannelEditing, SwitchNamesAreStoredAsTyped) {
    Start();
    struct Case {
        std::string typed, stored;
    };
    const Case cases[] = {
        {"Lampe", "Lampe"},
        {"", ""},
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"}, // the field takes 15 characters
        // The file keeps 15 bytes of a name: whole characters only.
        {"ÄÄÄÄÄÄÄ", "ÄÄÄÄÄÄÄ"},
        {"éééééééé", "ééééééé"},
        {"éééééééééééééééé", "ééééééé"}, // the field takes 15 of the 16
        {"aÄÄÄÄÄÄÄÄ", "aÄÄÄÄÄÄÄ"},
        {"ab€€€€€", "ab€€€€"},
        {"Küchenlüftungsanlage", "Küchenlüftung"},
    };
    plat::TEdit* fields[] = {YelkBox->Edit1, YelkBox->Edit2, YelkBox->Edit3, YelkBox->Edit4};
    int k = 0, saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const TSettings before = settings;
        userType(*fields[k], c.typed);
        EXPECT_EQ(settings.switchName[k].view(), c.stored);
        EXPECT_EQ(fields[k]->Text(), c.stored) << "the field shows what is stored";
        for (int other = 0; other < 8; ++other) {
            if (other == k) continue;
            EXPECT_EQ(settings.switchName[other], before.switchName[other]);
        }

        const std::string saved =
            saveWithButton(path("switches" + std::to_string(saves++) + ".kfg"));
        ASSERT_EQ(saved.size(), 1024u);
        std::string field = c.stored + '\0';
        field.append(16 - field.size(), '\xFF');
        EXPECT_EQ(saved.substr(0x0C0 + 16 * static_cast<std::size_t>(k), 16), field);
        k = (k + 1) % 4;
    }
}

// Typed key by key or pasted, a switch name keeps a beginning of what the user put in, and the
// file keeps what the field shows: no letter typed after one that did not fit, no line break
// or tab, and a full name stays whole when a letter typed over part of it cannot go in.
TEST_F(ChannelEditing, SwitchNamesKeepABeginningOfWhatWasTypedOrPasted) {
    Start();
    using Input = std::function<void(GtkWidget*)>;
    struct Case {
        Input input; // into the focused field, its name selected as focus leaves it
        std::string stored;
    };
    const Case cases[] = {
        {[](GtkWidget* e) { ::test::typeKeys(e, "Kellerlampen Süd"); }, "Kellerlampen S"},
        {[](GtkWidget* e) { ::test::pasteText(e, "Flur\nOben\tLinks"); }, "Flur Oben Links"},
        {[](GtkWidget* e) {
             ::test::typeKeys(e, "abcdefghijklmno");
             gtk_editable_select_region(GTK_EDITABLE(e), 3, 4);
             ::test::typeKeys(e, "ä");
         },
         "abcdefghijklmno"},
        {[](GtkWidget* e) {
             ::test::pasteText(e, "Küchenlüftungsanlage");
             ::test::typeKeys(e, "s");
         },
         "Küchenlüftung"},
    };
    plat::TEdit* fields[] = {YelkBox->Edit1, YelkBox->Edit2, YelkBox->Edit3, YelkBox->Edit4};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(cases[k].stored);
        gtk_widget_grab_focus(fields[k]->Widget());
        cases[k].input(fields[k]->Widget());
        EXPECT_EQ(fields[k]->Text(), cases[k].stored);
        EXPECT_EQ(settings.switchName[k].view(), cases[k].stored);
    }
    const std::string saved = saveWithButton(path("switches.kfg"));
    ASSERT_EQ(saved.size(), 1024u);
    for (std::size_t k = 0; k < 4; ++k) {
        std::string field = cases[k].stored + '\0';
        field.append(16 - field.size(), '\xFF');
        EXPECT_EQ(saved.substr(0x0C0 + 16 * k, 16), field) << "switch " << k + 1;
    }
}

// Pictures to look at (with YELK_SHOT_DIR): the diagram of channels 1 and 5 and the zone
// and bridging buttons in every state.
TEST_F(ChannelEditing, DiagramOfChannelsOneAndFive) {
    Start();
    userSelect(*YelkBox->ListBox1, 1);
    EXPECT_TRUE(YelkBox->SpeedButton1A->Down());
    EXPECT_TRUE(YelkBox->SpeedButton1B->Down());
    EXPECT_TRUE(YelkBox->SpeedButton1C->Down());
    EXPECT_EQ(YelkBox->EditRed->Text() + YelkBox->EditGrn->Text() + YelkBox->EditYel->Text(),
              "0dB0dB0dB");
    settle();
    saveShot(*YelkBox, "channel-1");

    userSelect(*YelkBox->ListBox1, 5);
    EXPECT_TRUE(YelkBox->SpeedButton4A->Down());
    EXPECT_TRUE(YelkBox->SpeedButton5B->Down());
    EXPECT_TRUE(YelkBox->SpeedButton6C->Down());
    EXPECT_TRUE(YelkBox->SpeedButtonAA->Down());
    EXPECT_TRUE(YelkBox->SpeedButtonBB->Down());
    EXPECT_TRUE(YelkBox->SpeedButtonCC->Down());
    settle();
    saveShot(*YelkBox, "channel-5");

    // Released bridging, a zone without input, a disabled button, one held pressed.
    YelkBox->SpeedButtonBB->Click();
    YelkBox->SpeedButton6C->Click();
    YelkBox->SpeedButton7A->setEnabled(false);
    userToggle(*YelkBox->CheckBoxAkt2);
    YelkBox->SpeedButton2->Click();
    userToggle(*YelkBox->CheckBoxAkt3);
    gtk_button_pressed(GTK_BUTTON(YelkBox->SpeedButton3A->Widget()));
    settle();
    saveShot(*YelkBox, "button-states");
    gtk_button_released(GTK_BUTTON(YelkBox->SpeedButton3A->Widget()));
    YelkBox->SpeedButton7A->setEnabled(true);
}

} // namespace
} // namespace yelk::test
