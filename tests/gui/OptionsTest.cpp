// The global options as a user edits them, the routing window, and every setting shown in the
// controls after the defaults and after a load.

#include "EditorFixture.h"

#include "LanguageTexts/LanguageTexts.h"
#include "SettingsFile/GlobalOptions.h"
#include "SettingsFile/SettingsImage.h"

#include <gdk/gdkkeysyms.h>

#include <fstream>
#include <iterator>

namespace yelk::test {
namespace {

// Returns a copy, so a snapshot taken before typing can be compared with the items afterwards.
std::vector<std::string> items(const plat::TComboBox& box) {
    return box.Items();
}

// The Editor fixture under its own name, so these tests form the Options group.
class Options : public Editor {};

// Each case picks an item and then reads the stored field through a lambda. The lambda holds o by
// reference, so it reads the value after the pick. ComboBox2 item 2 stores two fields at once:
// volumeStep 5 and volumeStepX2 10.
TEST_F(Options, PickedItemsStoreTheirValues) {
    Start();
    TDeviceOptions& o = settings.deviceOptions;
    struct Case {
        plat::TComboBox* box;
        int item;
        std::function<int()> stored;
        int expected;
    };
    // Entries are interpreted by position: box, item, reader, expected. Later cases see the state
    // left by the earlier ones.
    const Case cases[] = {
        {YelkBox->ComboBox2, 2, [&] { return o.volumeStep; }, 5},
        {YelkBox->ComboBox2, 2, [&] { return o.volumeStepX2; }, 10},
        {YelkBox->ComboBox5, 4, [&] { return o.mutingDifference; }, 100},
        {YelkBox->ComboBox7, 2, [&] { return o.fadeMode; }, 2},
        {YelkBox->ComboBox8, 2, [&] { return o.textRemainTime; }, 80},
        {YelkBox->ComboBox6, 3, [&] { return o.brightness; }, 160},
        {YelkBox->ComboBox9, 5, [&] { return o.powerOffAfter; }, 6},
        {YelkBox->ComboBox12, 1, [&] { return o.standbyAfter; }, 72},
        {YelkBox->ComboBox12, 0, [&] { return o.standbyAfter; }, 0},
        {YelkBox->ComboBox13, 2, [&] { return o.afterPowerOn; }, 2},
        {YelkBox->ComboBox3, 31, [&] { return o.rc5Address; }, 31},
        {YelkBox->ComboBox10, 5, [&] { return o.encoderResolution; }, 64},
        {YelkBox->ComboBoxH1, 2, [&] { return o.debugLevel; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->Name() + " item " + std::to_string(c.item));
        // Item 0 is preceded by a pick of 1, and any other item by a pick of 0, so the checked
        // pick always changes the selection and runs its handler.
        userPick(*c.box, c.item == 0 ? 1 : 0); // so that the pick below is a change
        userPick(*c.box, c.item);
        EXPECT_EQ(c.stored(), c.expected);
    }

    // The memory list follows the count: the first names, no row selected.
    userPick(*YelkBox->ComboBox14, 2);
    EXPECT_EQ(o.memoryCount, 3);
    EXPECT_EQ(rows(*YelkBox->ListBox2),
              (std::vector<std::string>{"Speicher A", "Speicher B", "Speicher C"}));
    EXPECT_EQ(YelkBox->ListBox2->ItemIndex(), -1);
}

// Every option control stores what its row of globalOptions says: each item of a list the
// device value it stands for, a check box its value while checked and 0.
TEST_F(Options, EveryControlStoresWhatItsRowSays) {
    // The service controls are revealed, debug level 1 is picked, and the Image35 click rebuilds
    // the lists, so ComboBox10 offers all 8 items before every item of every list is tried.
    Start();
    // The service controls, and the encoder list with the service's items.
    userClick(YelkBox->Image41->Widget(), true);
    userPick(*YelkBox->ComboBoxH1, 1);
    userClick(YelkBox->Image35->Widget());
    ASSERT_EQ(YelkBox->ComboBox10->Count(), 8);
    // o.field points to a byte member of TDeviceOptions. field refers into the live settings, so
    // each read after a pick sees the value the handler stored. The control's dynamic type must
    // agree with the row's kind.
    for (const TGlobalOption& o : globalOptions) {
        SCOPED_TRACE(o.control);
        const std::uint8_t& field = settings.deviceOptions.*o.field;
        plat::TControl* control = YelkBox->FindComponent(o.control);
        if (auto* box = dynamic_cast<plat::TComboBox*>(control)) {
            EXPECT_EQ(o.kind, TControlKind::list);
            // Each list is walked from its last item down to 0, and every item must store
            // ItemValue for that index.
            for (int i = box->Count() - 1; i >= 0; --i) {
                userPick(*box, i);
                EXPECT_EQ(field, ItemValue(o, i)) << "item " << i;
            }
        } else if (auto* colors = dynamic_cast<plat::TColorBox*>(control)) {
            EXPECT_EQ(o.kind, TControlKind::colorList);
            for (int i = colors->Count() - 1; i >= 0; --i) {
                userPick(*colors, i);
                EXPECT_EQ(field, ItemValue(o, i)) << "item " << i;
            }
        } else if (auto* check = dynamic_cast<plat::TCheckBox*>(control)) {
            EXPECT_EQ(o.kind, TControlKind::checkBox);
            // The box is set to the opposite state and then back. Checked is compared with
            // ItemValue at index 1, clear at index 0.
            for (bool checked : {!check->Checked(), check->Checked()}) {
                userTick(*check, checked);
                EXPECT_EQ(field, ItemValue(o, checked ? 1 : 0)) << "checked " << checked;
            }
        } else {
            ADD_FAILURE() << "no option control of that name";
        }
    }
}

// Until the first language switch each caption and hint that follows the language is the
// English one: the labels and check boxes take their first sizes from these.
TEST_F(Options, CaptionsAreEnglishUntilTheFirstSwitch) {
    // The windows are built fresh without Start, so no language switch has run before the captions
    // are read.
    ZeroFillModel();
    windows = CreateWindows();
    const std::pair<const char*, const char*> captions[] = {
        {"GroupBox1", "Energy"},
        {"GroupBox2", "Display"},
        {"GroupBox3", "Volume"},
        {"GroupBox4", "Audio-Channels"},
        {"GroupBox5", "Remote Control"},
        {"GroupBoxEXX", "External switches at GrivI"},
        {"GroupBoxMM", "Volume-Memory"},
        {"Label1", "Activate"},
        {"Label2", "On/Off"},
        {"Label3", "Delay"},
        {"Label4", "Quantity"},
        {"Label5", "Step"},
        {"Label6", "Unit"},
        {"Label7", "Muting difference"},
        {"Label8", "Encoder resolution"},
        {"Label9", "Fade"},
        {"Label10", "Brightness"},
        {"Label11", "Color"},
        {"Label12", "Text remain time"},
        {"Label13", "Standby after"},
        {"Label14", "Power off after"},
        {"Label15", "After power on"},
        {"Label16", "After GrivI off:"},
        {"Label17", "RC5 code"},
        {"Label18", "Title"},
        {"Label19", "Switch"},
        {"Label20", "Identifier"},
        {"Label21", "Quantity"},
        {"Label22", "Name of"},
        {"Label23", "Off at off"},
        {"Label24", "Off at standby"},
        {"CheckBox2", "Button-Light off"},
        {"CheckBox3", "YelkI full off"},
        {"CheckBox4", "Show countdown"},
    };
    for (const auto& [name, text] : captions) {
        SCOPED_TRACE(name);
        const plat::TControl* c = YelkBox->FindComponent(name);
        ASSERT_NE(c, nullptr);
        if (auto* group = dynamic_cast<const plat::TGroupBox*>(c))
            EXPECT_EQ(group->Caption(), text);
        else if (auto* label = dynamic_cast<const plat::TLabel*>(c))
            EXPECT_EQ(label->Caption(), text);
        else if (auto* box = dynamic_cast<const plat::TCheckBox*>(c))
            EXPECT_EQ(box->Caption(), text);
        else
            ADD_FAILURE() << "no caption";
    }
    // The hints of the load, save and print buttons also start in English.
    EXPECT_EQ(YelkBox->SpeedButton5->Hint(), "Load");
    EXPECT_EQ(YelkBox->SpeedButton6->Hint(), "Save");
    EXPECT_EQ(YelkBox->SpeedButton7->Hint(), "Print");
}

TEST_F(Options, EncoderResolutionReadsTheItemText) {
    Start();
    // The long list comes with the next rebuild of the lists after the debug level changed.
    userPick(*YelkBox->ComboBoxH1, 1);
    // Changing the debug level alone leaves the six-item list; only the Image35 click rebuilds it
    // with eight.
    EXPECT_EQ(YelkBox->ComboBox10->Count(), 6);
    userClick(YelkBox->Image35->Widget());
    ASSERT_EQ(YelkBox->ComboBox10->Count(), 8);
    userPick(*YelkBox->ComboBox10, 7);
    EXPECT_EQ(settings.deviceOptions.encoderResolution, 128);
}

// Muting stores 20·(index+1): items 2, 4 and 5 store 60, 100 and 120. Switching the unit relabels
// the items but keeps the index, so -30dB becomes 30% and still stores 60.
TEST_F(Options, UnitSwitchKeepsTheMutingPosition) {
    Start();
    userPick(*YelkBox->ComboBox1, 1); // "dB 1x"
    userPick(*YelkBox->ComboBox5, 2); // "-30dB"
    userPick(*YelkBox->ComboBox1, 4); // "% 1x"
    EXPECT_EQ(settings.deviceOptions.volumeUnit, 4);
    EXPECT_EQ(YelkBox->ComboBox5->Item(0), "10%");
    EXPECT_EQ(YelkBox->ComboBox5->Text(), "30%");
    EXPECT_EQ(settings.deviceOptions.mutingDifference, 60);
    userPick(*YelkBox->ComboBox1, 0);
    EXPECT_EQ(YelkBox->ComboBox5->Text(), "-30dB");
    userPick(*YelkBox->ComboBox5, 5);
    EXPECT_EQ(settings.deviceOptions.mutingDifference, 120);
}

TEST_F(Options, BrightnessOffKeepsTheColour) {
    Start();
    userPick(*YelkBox->ColorBox1, 4); // "Gelb"
    EXPECT_EQ(settings.deviceOptions.displayColor, 4);
    // Brightness 0 disables the colour box and shows item 0 but keeps displayColor 4. Picking
    // brightness item 1 (40) enables the box and brings item 4 back.
    userPick(*YelkBox->ComboBox6, 0);
    EXPECT_EQ(settings.deviceOptions.brightness, 0);
    EXPECT_FALSE(YelkBox->ColorBox1->Enabled());
    EXPECT_EQ(YelkBox->ColorBox1->ItemIndex(), 0);
    EXPECT_EQ(settings.deviceOptions.displayColor, 4);
    userPick(*YelkBox->ComboBox6, 1);
    EXPECT_EQ(settings.deviceOptions.brightness, 40);
    EXPECT_TRUE(YelkBox->ColorBox1->Enabled());
    EXPECT_EQ(YelkBox->ColorBox1->ItemIndex(), 4);
}

// A stray keystroke in any editable list must leave the settings and the other controls
// alone, and the field shows its item again once it is left; typing an item's text and Enter
// stores it as its pick does.
TEST_F(Options, TypedTextStoresOnlyAnItemsText) {
    // The service controls are shown and routing is ticked, so ComboBoxH1 can be edited and
    // routing row 1 exists for the routing-window cases.
    Start();
    userClick(YelkBox->Image41->Widget(), true);
    userTick(*YelkBox->CheckBox1, true);
    settle();
    struct Case {
        plat::TComboBox* box;
        int pick;
    };
    const Case cases[] = {
        {YelkBox->ComboBox1, 3},         {YelkBox->ComboBox2, 1},  {YelkBox->ComboBox3, 4},
        {YelkBox->ComboBox4, 0},         {YelkBox->ComboBox5, 1},  {YelkBox->ComboBox6, 0},
        {YelkBox->ComboBox7, 0},         {YelkBox->ComboBox8, 0},  {YelkBox->ComboBox9, 3},
        {YelkBox->ComboBox10, 0},        {YelkBox->ComboBox12, 3}, {YelkBox->ComboBox13, 0},
        {YelkBox->ComboBox14, 4},        {YelkBox->ComboBoxH1, 1}, {&IRouteBox->ComboBox(1), 3},
        {&IRouteBox->ComboBoxSub(1), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->Name());
        // The entry inside the combo box receives the Tab and Return keys.
        GtkWidget* field = gtk_bin_get_child(GTK_BIN(c.box->Widget()));
        // The whole TSettings is copied, with the dependent lists and states, to compare with the
        // state after the stray keystroke.
        const TSettings before = settings;
        const auto channels = rows(*YelkBox->ListBox1);
        const auto memories = rows(*YelkBox->ListBox2);
        const auto muting = items(*YelkBox->ComboBox5);
        const bool colorEnabled = YelkBox->ColorBox1->Enabled();
        const int index = c.box->ItemIndex();
        const std::string shown = c.box->Text();
        c.box->SetFocus();
        userType(*c.box, "x");
        EXPECT_EQ(settings, before) << "typing alone";
        // Tab leaves the field. The text must return to the shown item and the index stay, with
        // nothing stored.
        pressKey(field, GDK_KEY_Tab);
        EXPECT_EQ(c.box->Text(), shown);
        EXPECT_EQ(c.box->ItemIndex(), index);
        EXPECT_EQ(settings, before);
        EXPECT_EQ(rows(*YelkBox->ListBox1), channels);
        EXPECT_EQ(rows(*YelkBox->ListBox2), memories);
        EXPECT_EQ(items(*YelkBox->ComboBox5), muting);
        EXPECT_EQ(YelkBox->ColorBox1->Enabled(), colorEnabled);
        EXPECT_TRUE(IRouteBox->CheckBox(1).Checked());

        // Cases run in order and carry their state forward, so each pick must differ from the
        // value at that point; otherwise the EXPECT_NE below fails.
        c.box->SetFocus();
        userType(*c.box, c.box->Item(c.pick));
        pressKey(field, GDK_KEY_Return);
        EXPECT_EQ(c.box->ItemIndex(), c.pick);
        EXPECT_NE(settings, before) << "an item's text stores as its pick";
    }
    // What follows the picks: two channels, five memories, the colour box off.
    EXPECT_EQ(rows(*YelkBox->ListBox1).size(), 2u);
    EXPECT_EQ(rows(*YelkBox->ListBox2).size(), 5u);
    EXPECT_FALSE(YelkBox->ColorBox1->Enabled());
}

// Each flag stores its own bit value, not 1: 2 for button light, 4 for full off, 8 for countdown
// and 16 for auto upload. The two pictures swap 10 with 11 and 13 with 12.
TEST_F(Options, FlagsAndDevicePictures) {
    Start();
    TDeviceOptions& o = settings.deviceOptions;
    userTick(*YelkBox->CheckBox2, true);
    EXPECT_EQ(o.buttonLightOffFlag, 2);
    EXPECT_TRUE(YelkBox->Image11->Visible());
    EXPECT_FALSE(YelkBox->Image10->Visible());
    userTick(*YelkBox->CheckBox3, true);
    EXPECT_EQ(o.fullOffFlag, 4);
    EXPECT_TRUE(YelkBox->Image12->Visible());
    EXPECT_FALSE(YelkBox->Image13->Visible());
    userTick(*YelkBox->CheckBox4, true);
    EXPECT_EQ(o.countdownFlag, 8);
    userTick(*YelkBox->CheckBox5, false);
    EXPECT_EQ(o.autoUploadFlag, 0);
    userTick(*YelkBox->CheckBox5, true);
    EXPECT_EQ(o.autoUploadFlag, 16);
    userTick(*YelkBox->CheckBox2, false);
    userTick(*YelkBox->CheckBox3, false);
    EXPECT_EQ(o.buttonLightOffFlag + o.fullOffFlag, 0);
    EXPECT_TRUE(YelkBox->Image10->Visible() && YelkBox->Image13->Visible());
    EXPECT_FALSE(YelkBox->Image11->Visible() || YelkBox->Image12->Visible());
}

// Image41 toggles the hidden service controls. Ticking CheckBox1 stores irRoutingEnabled 1 and
// shows the routing window beside the main one, which stays visible.
TEST_F(Options, ServiceControlsAndTheRoutingWindow) {
    Start();
    EXPECT_FALSE(YelkBox->CheckBox1->Visible() || YelkBox->ComboBoxH1->Visible());
    userClick(YelkBox->Image41->Widget(), true);
    EXPECT_TRUE(YelkBox->CheckBox1->Visible() && YelkBox->ComboBoxH1->Visible());

    userTick(*YelkBox->CheckBox1, true);
    settle();
    EXPECT_EQ(settings.deviceOptions.irRoutingEnabled, 1);
    EXPECT_TRUE(IRouteBox->Visible());
    EXPECT_TRUE(YelkBox->Visible());
    saveShot(*IRouteBox, "routing-window");

    // The title bar's close box only hides the window.
    pressCloseBox(GTK_WIDGET(IRouteBox->Window()));
    // After the close box the routing setting and the tick are unchanged. Only unticking clears
    // the setting and hides the window, and ticking again shows it.
    settle();
    EXPECT_FALSE(IRouteBox->Visible());
    EXPECT_TRUE(YelkBox->CheckBox1->Checked());
    EXPECT_EQ(settings.deviceOptions.irRoutingEnabled, 1);

    userTick(*YelkBox->CheckBox1, false);
    EXPECT_EQ(settings.deviceOptions.irRoutingEnabled, 0);
    userTick(*YelkBox->CheckBox1, true);
    EXPECT_TRUE(IRouteBox->Visible());
    userTick(*YelkBox->CheckBox1, false);
    EXPECT_FALSE(IRouteBox->Visible());

    userClick(YelkBox->Image41->Widget(), true);
    EXPECT_FALSE(YelkBox->CheckBox1->Visible() || YelkBox->ComboBoxH1->Visible());
}

// enabled holds only when all three value controls of the row are enabled.
struct Row {
    bool ticked;
    std::string command, sub;
    int rc5;
    bool enabled;
};

// Reads row n of the routing window.
Row rowOf(int n) {
    return {IRouteBox->CheckBox(n).Checked(), IRouteBox->ComboBox(n).Text(),
            IRouteBox->ComboBoxSub(n).Text(), IRouteBox->SpinEdit(n).Value(),
            IRouteBox->ComboBox(n).Enabled() && IRouteBox->ComboBoxSub(n).Enabled() &&
                IRouteBox->SpinEdit(n).Enabled()};
}

void expectRow(int n, const Row& expected) {
    SCOPED_TRACE("row " + std::to_string(n));
    const Row shown = rowOf(n);
    EXPECT_EQ(shown.ticked, expected.ticked);
    EXPECT_EQ(shown.command, expected.command);
    EXPECT_EQ(shown.sub, expected.sub);
    EXPECT_EQ(shown.rc5, expected.rc5);
    EXPECT_EQ(shown.enabled, expected.enabled);
}

// Defaults: rows 1 and 2 are on with their commands, and rows 3 to 16 are off and empty. The
// "comboboxsub12" lookup shows that routing-window names also ignore case.
TEST_F(Options, RoutingRowsFollowTheirEnableBoxes) {
    Start();
    IRouteBox->Show();
    settle();
    expectRow(1, {true, "vol+", "09 Camera", 40, true});
    expectRow(2, {true, "vol-", "09 Camera", 41, true});
    for (int n = 3; n <= 16; ++n)
        expectRow(n, {false, "", "", 0, false});
    EXPECT_EQ(IRouteBox->ComboBox(16).Count(), 42);
    EXPECT_EQ(IRouteBox->ComboBoxSub(16).Item(31), "31 Telephone");
    EXPECT_EQ(IRouteBox->FindComponent("comboboxsub12"), &IRouteBox->ComboBoxSub(12));

    // A route never set comes on with command 1.
    userTick(IRouteBox->CheckBox(5), true);
    // Ticking a route whose command is 0 stores command 1, with subcode item 0 and RC5 command 0.
    EXPECT_EQ(settings.irRoutes[5].routeCmd, 1);
    expectRow(5, {true, "1", "00 TV 1", 0, true});

    // Switching off keeps the command, subcode and RC5 command for switching on again.
    userPick(IRouteBox->ComboBox(5), 13);
    userPick(IRouteBox->ComboBoxSub(5), 7);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(IRouteBox->SpinEdit(5).Widget()), 99);
    EXPECT_EQ(settings.irRoutes[5], (TIRoute{13, 7, 99}));
    const std::string mute = IRouteBox->ComboBox(5).Text();
    // Unticking negates the command, 13 to -13, and keeps the subcode and RC5 command. The row
    // empties its texts but the spin edit still shows 99. Ticking negates back to 13.
    userTick(IRouteBox->CheckBox(5), false);
    EXPECT_EQ(settings.irRoutes[5], (TIRoute{-13, 7, 99}));
    expectRow(5, {false, "", "", 99, false});
    userTick(IRouteBox->CheckBox(5), true);
    EXPECT_EQ(settings.irRoutes[5], (TIRoute{13, 7, 99}));
    expectRow(5, {true, mute, std::string(rc5SystemNames[7]), 99, true});

    // Command 0 has no "off" form: the row goes off, the route stays on.
    userPick(IRouteBox->ComboBox(5), 0);
    // -0 is 0, so the stored command stays 0, which counts as on, while the row shows off.
    userTick(IRouteBox->CheckBox(5), false);
    EXPECT_EQ(settings.irRoutes[5].routeCmd, 0);
    expectRow(5, {false, "", "", 99, false});
    // Every row is refreshed, not only the one ticked.
    expectRow(1, {true, "vol+", "09 Camera", 40, true});
}

// Tab runs through the values row by row, then down the enable boxes; disabled rows are
// passed over.
TEST_F(Options, TabOrderOfTheRoutingWindow) {
    // The window must be shown, so its widgets exist and can take focus.
    Start();
    IRouteBox->Show();
    settle();
    GtkWindow* window = IRouteBox->Window();
    // Maps the window's focus widget to the row control that is it or contains it. Combo entries
    // and spin buttons put focus on inner widgets.
    auto focused = [window]() -> plat::TControl* {
        GtkWidget* focus = gtk_window_get_focus(window);
        for (int n = 1; n <= 16; ++n)
            for (plat::TControl* c : std::initializer_list<plat::TControl*>{
                     &IRouteBox->CheckBox(n), &IRouteBox->ComboBox(n), &IRouteBox->ComboBoxSub(n),
                     &IRouteBox->SpinEdit(n)})
                if (focus && (focus == c->Widget() || gtk_widget_is_ancestor(focus, c->Widget())))
                    return c;
        return nullptr;
    };
    // From ComboBox(1), Tab goes through rows 1 and 2's values, then to the enable boxes 1, 2 and
    // 3. Rows 3 to 16 are disabled, so their values are skipped.
    IRouteBox->ComboBox(1).SetFocus();
    const std::vector<plat::TControl*> expected = {
        &IRouteBox->ComboBoxSub(1), &IRouteBox->SpinEdit(1), &IRouteBox->ComboBox(2),
        &IRouteBox->ComboBoxSub(2), &IRouteBox->SpinEdit(2), &IRouteBox->CheckBox(1),
        &IRouteBox->CheckBox(2),    &IRouteBox->CheckBox(3)};
    std::vector<plat::TControl*> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        pressKey(GTK_WIDGET(window), GDK_KEY_Tab);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, expected);
}

// ParaSet maps a stored hour count to an item by ranges: 0 to item 0, 1–2 to 7, 3–5 to 6, 6–11 to
// 5, 12–23 to 4, 24–47 to 3, 48–71 to 2, and 72 or more to 1. It only shows the item and leaves
// the value as it is.
TEST_F(Options, TimerRule) {
    Start();
    const std::pair<int, int> cases[] = {{0, 0},  {1, 7},  {2, 7},  {3, 6},   {5, 6},  {6, 5},
                                         {11, 5}, {12, 4}, {23, 4}, {24, 3},  {47, 3}, {48, 2},
                                         {50, 2}, {71, 2}, {72, 1}, {100, 1}, {255, 1}};
    for (const auto& [value, item] : cases) {
        SCOPED_TRACE(value);
        settings.deviceOptions.powerOffAfter = static_cast<std::uint8_t>(value);
        settings.deviceOptions.standbyAfter = static_cast<std::uint8_t>(value);
        YelkBox->ParaSet();
        EXPECT_EQ(YelkBox->ComboBox9->ItemIndex(), item);
        EXPECT_EQ(YelkBox->ComboBox12->ItemIndex(), item);
        EXPECT_EQ(settings.deviceOptions.powerOffAfter, value) << "shown, not rewritten";
    }
}

// The muting item is chosen by stored value. 50 rounds down to 40, which is item 1, shown as
// "-20dB". 10 is below 20 and shows no item. 200 is above 120, so the list keeps what 100 showed
// while the setting stays 200.
TEST_F(Options, LoadedValuesOutsideTheLists) {
    Start();
    // Muting: the next lower multiple of 20, none below 20, the old one above 120.
    load([](TSettings& s) { s.deviceOptions.mutingDifference = 50; });
    EXPECT_EQ(YelkBox->ComboBox5->Text(), "-20dB");
    load([](TSettings& s) { s.deviceOptions.mutingDifference = 10; });
    EXPECT_EQ(YelkBox->ComboBox5->ItemIndex(), -1);
    load([](TSettings& s) { s.deviceOptions.mutingDifference = 100; });
    load([](TSettings& s) { s.deviceOptions.mutingDifference = 200; });
    EXPECT_EQ(YelkBox->ComboBox5->Text(), "-50dB");
    EXPECT_EQ(settings.deviceOptions.mutingDifference, 200);

    // 85 is offered only with a debug level.
    load([](TSettings& s) { s.deviceOptions.encoderResolution = 85; });
    // 85 is not among the six items and shows "42". With debugLevel 2 the list has eight items,
    // and 85 shows as its own item.
    EXPECT_EQ(YelkBox->ComboBox10->Count(), 6);
    EXPECT_EQ(YelkBox->ComboBox10->Text(), "42");
    load([](TSettings& s) {
        s.deviceOptions.encoderResolution = 85;
        s.deviceOptions.debugLevel = 2;
    });
    EXPECT_EQ(YelkBox->ComboBox10->Count(), 8);
    EXPECT_EQ(YelkBox->ComboBox10->Text(), "85");

    // Values no item stands for keep the selection and stay in the settings.
    load([](TSettings& s) {
        s.deviceOptions.volumeUnit = 9;
        s.deviceOptions.rc5Address = 40;
        s.deviceOptions.volumeStepX2 = 7;
        s.deviceOptions.displayColor = 20;
        s.deviceOptions.irRoutingEnabled = 0;
    });
    // Values outside the lists stay in the settings unchanged, and the lists keep the selections
    // they already had.
    EXPECT_EQ(YelkBox->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(YelkBox->ComboBox3->ItemIndex(), 19);
    EXPECT_EQ(YelkBox->ComboBox2->ItemIndex(), 0);
    EXPECT_EQ(YelkBox->ColorBox1->ItemIndex(), 1);
    EXPECT_EQ(settings.deviceOptions.volumeUnit, 9);
    EXPECT_EQ(settings.deviceOptions.displayColor, 20);

    // Off at standby as stored, beside a clear and disabled off-at-off box.
    load([](TSettings& s) {
        s.deviceOptions.switchOffAtStandby = 1;
        s.deviceOptions.switchOffAtOff = 0;
    });
    // Only switch 1's off-at-off box is cleared and disabled, because its off-at-standby bit is
    // set; switch 2's box stays enabled. The stored switchOffAtOff is not rewritten.
    EXPECT_TRUE(YelkBox->CheckBoxAusStb1->Checked());
    EXPECT_FALSE(YelkBox->CheckBoxAusAus1->Checked());
    EXPECT_FALSE(YelkBox->CheckBoxAusAus1->Enabled());
    EXPECT_TRUE(YelkBox->CheckBoxAusAus2->Enabled());
    EXPECT_EQ(settings.deviceOptions.switchOffAtOff, 0);
    // Every load must leave the updatingUI counter back at 0.
    EXPECT_EQ(updatingUI, 0);
}

// A load sets the language and every option at once. Each control must then show the loaded value,
// without a user pick.
TEST_F(Options, LoadShowsEveryOption) {
    Start();
    load([](TSettings& s) {
        TDeviceOptions& o = s.deviceOptions;
        o.language = spanish;
        o.volumeStepX2 = 10;
        o.volumeUnit = 4;
        o.mutingDifference = 60;
        o.brightness = 0;
        o.displayColor = 6;
        o.textRemainTime = 80;
        o.fadeMode = 2;
        o.afterPowerOn = 0;
        o.memoryCount = 4;
        o.buttonLightOffFlag = 2;
        o.fullOffFlag = 4;
        o.countdownFlag = 8;
        o.autoUploadFlag = 0;
        o.switchModeFlag = 0;
        // Bits 1 and 3 are set, so the phase boxes 2 and 4 are ticked and box 1 is not.
        o.switchPhase = 0b1010;
        s.switchName[0] = "Licht";
    });
    // Label4 shows the Spanish caption after the load switches the language.
    EXPECT_EQ(YelkBox->Label4->Caption(), "Cantidad");
    // volumeStepX2 10 is shown as "5", half the stored value, matching item 2 in the pick test.
    EXPECT_EQ(YelkBox->ComboBox2->Text(), "5");
    EXPECT_EQ(YelkBox->ComboBox1->ItemIndex(), 4);
    EXPECT_EQ(YelkBox->ComboBox5->Text(), "30%");
    EXPECT_EQ(YelkBox->ComboBox6->ItemIndex(), 0);
    EXPECT_FALSE(YelkBox->ColorBox1->Enabled());
    EXPECT_EQ(YelkBox->ColorBox1->ItemIndex(), 0);
    EXPECT_EQ(YelkBox->ComboBox8->ItemIndex(), 2);
    EXPECT_EQ(YelkBox->ComboBox7->ItemIndex(), 2);
    EXPECT_EQ(YelkBox->ComboBox13->ItemIndex(), 0);
    EXPECT_EQ(YelkBox->ComboBox14->Text(), "4");
    EXPECT_EQ(YelkBox->ListBox2->Count(), 4);
    EXPECT_TRUE(YelkBox->CheckBox2->Checked() && YelkBox->CheckBox3->Checked() &&
                YelkBox->CheckBox4->Checked());
    EXPECT_FALSE(YelkBox->CheckBox5->Checked());
    EXPECT_TRUE(YelkBox->Image11->Visible() && YelkBox->Image12->Visible());
    // switchModeFlag 0 shows Image15 and hides Image14 and Edit2.
    EXPECT_TRUE(YelkBox->Image15->Visible());
    EXPECT_FALSE(YelkBox->Image14->Visible() || YelkBox->Edit2->Visible());
    EXPECT_TRUE(YelkBox->CheckBoxPhase2->Checked() && YelkBox->CheckBoxPhase4->Checked());
    EXPECT_FALSE(YelkBox->CheckBoxPhase1->Checked());
    EXPECT_EQ(YelkBox->Edit1->Text(), "Licht");
    EXPECT_EQ(settings.deviceOptions.displayColor, 6);
    settle();
    saveShot(*YelkBox, "main-loaded-unusual");

    // The stored colour comes back with the brightness.
    load([](TSettings& s) {
        s.deviceOptions.brightness = 80;
        s.deviceOptions.displayColor = 6;
    });
    EXPECT_TRUE(YelkBox->ColorBox1->Enabled());
    EXPECT_EQ(YelkBox->ColorBox1->ItemIndex(), 6);
}

TEST_F(Options, LoadedRoutes) {
    Start();
    load([](TSettings& s) { s.deviceOptions.irRoutingEnabled = 1; });
    EXPECT_TRUE(YelkBox->CheckBox1->Checked());
    EXPECT_TRUE(IRouteBox->Visible());
    load([](TSettings& s) { s.deviceOptions.irRoutingEnabled = 0; });
    EXPECT_FALSE(IRouteBox->Visible());

    // The same enable states with other values still show the new values.
    load([](TSettings& s) { s.irRoutes[1] = {20, 3, 7}; });
    expectRow(1, {true, std::string(irCommandNames[20]), std::string(rc5SystemNames[3]), 7, true});

    // The file holds the low byte: 42 to 127 is on with no command to show, 128 to 255 is off,
    // and a subcode past the list shows nothing new.
    load([](TSettings& s) {
        s.irRoutes[3] = {42, 255, 1};
        s.irRoutes[4] = {127, 0, 0};
        s.irRoutes[1] = {-56, 3, 7};
    });
    // A command of 42 is kept as loaded: the row is ticked but has no item to show, and subcode
    // 255 shows nothing. Route 4 (127) is also on and shows subcode item 0. Route 1 (-56) is off.
    EXPECT_EQ(settings.irRoutes[3].routeCmd, 42);
    expectRow(3, {true, "", "", 1, true});
    expectRow(4, {true, "", "00 TV 1", 0, true});
    EXPECT_EQ(settings.irRoutes[1].routeCmd, -56);
    expectRow(1, {false, "", "", 7, false});
    // Ticking it back gives the magnitude, which no item shows.
    IRouteBox->Show();
    settle();
    // Ticking route 1 back stores 56, the magnitude of -56. No item stands for 56, so the index is
    // -1, and route 3's subcode 255 stays as it was.
    userTick(IRouteBox->CheckBox(1), true);
    EXPECT_EQ(settings.irRoutes[1].routeCmd, 56);
    EXPECT_EQ(IRouteBox->ComboBox(1).ItemIndex(), -1);
    EXPECT_EQ(settings.irRoutes[3].routeSub, 255);

    // A byte of 128 comes back as -128 and stays off; the other rows keep theirs.
    load([](TSettings& s) { s.irRoutes[2].routeCmd = -128; });
    // -128 stays negative, so route 2 is loaded as off.
    EXPECT_EQ(settings.irRoutes[2].routeCmd, -128);
    EXPECT_FALSE(IRouteBox->CheckBox(2).Checked());
}

// A user's whole session: only the bytes of the three edited settings differ from what the
// editor starts with (the defaults, with the memory names of the start language).
TEST_F(Options, SavedSessionDiffersInTheEditedBytesOnly) {
    Start();
    // The image of the starting settings is the byte baseline that the saved file is compared
    // with.
    const TSettingsImage defaults = imageOf(settings);
    userTick(*YelkBox->CheckBox3, true);
    userTick(*YelkBox->CheckBox4, true);
    userClick(YelkBox->Image41->Widget(), true);
    userTick(*YelkBox->CheckBox1, true);
    settle();
    userTick(IRouteBox->CheckBox(5), true);
    ChooseFile(path("session.kfg"));
    YelkBox->SpeedButton6->Click();

    std::ifstream in(path("session.kfg"), std::ios::binary);
    // Reads the whole file. The braces build the end-of-stream iterator.
    const std::vector<char> saved((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(saved.size(), defaults.size());
    std::vector<int> differing;
    for (std::size_t i = 0; i < defaults.size(); ++i)
        if (static_cast<std::uint8_t>(saved[i]) != defaults[i])
            differing.push_back(static_cast<int>(i));
    // The option flags, irRoutingEnabled and route 5's command.
    EXPECT_EQ(differing, (std::vector<int>{0x01C, 0x023, 0x144}));
    // The two ticked flags share byte 0x01C and are ORed onto the default: 4 for full off and 8
    // for countdown. Bytes 0x023 and 0x144 each hold 1, for routing enabled and route 5's new
    // command.
    EXPECT_EQ(static_cast<std::uint8_t>(saved[0x01C]), defaults[0x01C] | 4 | 8);
    EXPECT_EQ(saved[0x023], 1);
    EXPECT_EQ(saved[0x144], 1);
}

} // namespace
} // namespace yelk::test
