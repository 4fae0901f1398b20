// Tab moves through each window's controls in the order the user reads and fills them in,
// with real key events; what is typed after a Tab lands in the control Tab reached.

#include "EditorFixture.h"

#include "MainWindow/Editfenster.h"
#include "MainWindow/slide.h"
#include "PrintIt/PrintBox.h"

#include <gdk/gdkkeysyms.h>

namespace yelk::test {
namespace {

// The control among `candidates` that holds the keyboard focus of `window` (itself or a widget
// inside it), or nullptr.
plat::TControl* focused(GtkWindow* window, const std::vector<plat::TControl*>& candidates) {
    GtkWidget* focus = gtk_window_get_focus(window);
    if (!focus) return nullptr;
    for (plat::TControl* c : candidates)
        if (focus == c->Widget() || gtk_widget_is_ancestor(focus, c->Widget())) return c;
    return nullptr;
}

// Presses Tab `expected.size()` times in `window`, starting from `start`, and checks that the
// focus visits `expected` in that order (the candidates are `start` and `expected`).
void expectTabWalk(GtkWindow* window, plat::TControl& start,
                   const std::vector<plat::TControl*>& expected) {
    std::vector<plat::TControl*> candidates = expected;
    candidates.push_back(&start);
    start.SetFocus();
    ASSERT_EQ(focused(window, candidates), &start);
    std::vector<std::string> visited, names;
    for (plat::TControl* c : expected) {
        pressKey(GTK_WIDGET(window), GDK_KEY_Tab);
        plat::TControl* now = focused(window, candidates);
        visited.push_back(now ? now->Name() : "(elsewhere)");
        names.push_back(c->Name());
    }
    EXPECT_EQ(visited, names);
}

class TabOrder : public Editor {
  protected:
    // The four-switch model, every switch acting in the shown channel, so that every control
    // of the switch group takes the focus.
    void StartWithFourActiveSwitches() {
        Start();
        settings.deviceOptions.switchModeFlag |= 32;
        for (int k = 1; k <= 4; ++k)
            settings.audioChannels[0].switchAction[k] = static_cast<std::int8_t>(k);
        YelkBox->ParaSet();
        YelkBox->ListBox1Click(nullptr);
        settle();
    }
};

TEST_F(TabOrder, SwitchGroupRunsThroughTheNamesThenFamilyByFamily) {
    StartWithFourActiveSwitches();
    TYelkBox& b = *YelkBox;
    expectTabWalk(b.Window(), *b.Edit1,
                  {b.Edit2,           b.Edit3,           b.Edit4,           b.Edit10,
                   b.Edit11,          b.Edit12,          b.Edit13,          b.CheckBoxAkt1,
                   b.CheckBoxAkt2,    b.CheckBoxAkt3,    b.CheckBoxAkt4,    b.CheckBoxAusAus1,
                   b.CheckBoxAusAus2, b.CheckBoxAusAus3, b.CheckBoxAusAus4, b.CheckBoxAusStb1,
                   b.CheckBoxAusStb2, b.CheckBoxAusStb3, b.CheckBoxAusStb4, b.CheckBoxPhase1,
                   b.CheckBoxPhase2,  b.CheckBoxPhase3,  b.CheckBoxPhase4});
}

// A name typed after Tab from switch 1's name is switch 2's.
TEST_F(TabOrder, NameTypedAfterTabGoesToTheNextSwitch) {
    StartWithFourActiveSwitches();
    TYelkBox& b = *YelkBox;
    GtkWidget* window = GTK_WIDGET(b.Window());
    const std::string first = settings.switchName[0].str(), third = settings.switchName[2].str();
    b.Edit1->SetFocus();
    pressKey(window, GDK_KEY_Tab);
    for (guint key : {GDK_KEY_A, GDK_KEY_m, GDK_KEY_p})
        pressKey(window, key);
    EXPECT_EQ(b.Edit2->Text(), "Amp");
    EXPECT_EQ(settings.switchName[1].str(), "Amp");
    EXPECT_EQ(settings.switchName[0].str(), first);
    EXPECT_EQ(settings.switchName[2].str(), third);
    pressKey(window, GDK_KEY_Tab);
    pressKey(window, GDK_KEY_x);
    EXPECT_EQ(settings.switchName[2].str(), "x");
    EXPECT_EQ(settings.switchName[1].str(), "Amp");
}

// The one-switch model hides switches 2 to 4: Tab passes over them.
TEST_F(TabOrder, OneSwitchModelPassesOverTheHiddenSwitches) {
    StartWithFourActiveSwitches();
    settings.deviceOptions.switchModeFlag &= static_cast<std::uint8_t>(~32);
    YelkBox->ParaSet();
    settle();
    TYelkBox& b = *YelkBox;
    expectTabWalk(b.Window(), *b.Edit1, {b.CheckBoxAkt1, b.CheckBoxAusStb1});
}

// Along the inputs' attenuation fields, past the disabled zone summaries, to the outputs'.
TEST_F(TabOrder, AttenuationFieldsInputsThenOutputs) {
    Start();
    TYelkBox& b = *YelkBox;
    expectTabWalk(b.Window(), *b.EditE1,
                  {b.EditE2, b.EditE3, b.EditE4, b.EditE5, b.EditE6, b.EditE7, b.EditAL, b.EditAR,
                   b.EditBL, b.EditBR, b.EditCL, b.EditCR});
}

TEST_F(TabOrder, RenameSliderAndReportWindows) {
    Start();
    bool renamed = false, slid = false, reported = false;
    OnModal([&](GtkWidget*) {
        renamed = true;
        TEditBox& e = *EditBox;
        EXPECT_EQ(focused(e.Window(), {&e.Edit1}), &e.Edit1) << "each showing starts in the edit";
        expectTabWalk(e.Window(), e.Edit1, {&e.BitBtn1, &e.BitBtn2, &e.Edit1});
        pressKey(GTK_WIDGET(e.Window()), GDK_KEY_Escape);
    });
    YelkBox->ListBox1DblClick(nullptr);
    EXPECT_TRUE(renamed);

    OnModal([&](GtkWidget*) {
        slid = true;
        TSliderBox& s = *SliderBox;
        expectTabWalk(s.Window(), s.TrackBar1, {&s.BitBtn1, &s.TrackBar1});
        pressKey(GTK_WIDGET(s.Window()), GDK_KEY_Return);
    });
    YelkBox->AttenuationFieldClick(0);
    EXPECT_TRUE(slid);

    OnModal([&](GtkWidget*) {
        reported = true;
        TPrintBox& p = *PrintBox;
        expectTabWalk(p.Window(), p.BitBtn1, {&p.BitBtn2, &p.IpHtmlPanel1});
        pressKey(GTK_WIDGET(p.Window()), GDK_KEY_Escape);
    });
    YelkBox->SpeedButton7Click(nullptr);
    EXPECT_TRUE(reported);
}

} // namespace
} // namespace yelk::test
