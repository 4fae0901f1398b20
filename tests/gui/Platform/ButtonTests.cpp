// Check boxes and speed buttons: a check box raises on every real change; speed button groups,
// the state changed before the click, Down from code, and the glyph of each state.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlFixture.h"

using namespace plat;
using test::ControlTest;

namespace {

// ---- check box ----

TEST_F(ControlTest, CheckBoxRaisesOnEveryRealChangeByUserOrCode) {
    // The box starts unchecked, so the first step, setChecked(false), is no change at all and must
    // raise nothing.
    auto& box = form->add<TCheckBox>(*panel, "CheckBox1", 8, 8);
    box.setCaption("Routing");
    bool stateSeen = false;
    // The handler reads Checked() while the event runs, so stateSeen shows whether the new state
    // is already in place when OnChange is raised.
    box.OnChange = [&](TObject*) {
        ++events;
        stateSeen = box.Checked();
    };
    // Each step is a real click when byUser is set, else setChecked(value); eventsAfter is the
    // running total. Traced from unchecked: false→0, true→1, true again→1 (no change), click→off
    // 2, click→on 3, code false→4.
    struct Step {
        bool byUser, value;
        int eventsAfter;
    } steps[] = {
        {false, false, 0}, // same state from code: nothing
        {false, true, 1},  {false, true, 1}, {true, false, 2}, {true, true, 3}, {false, false, 4},
    };
    for (const Step& s : steps) {
        // A click toggles, so a user step's value must be the opposite of the state the previous
        // step left.
        if (s.byUser)
            gtk_button_clicked(GTK_BUTTON(box.Widget()));
        else
            box.setChecked(s.value);
        EXPECT_EQ(box.Checked(), s.value);
        // The GTK toggle state must agree with Checked() after both kinds of change.
        EXPECT_EQ(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box.Widget())), s.value);
        EXPECT_EQ(events, s.eventsAfter);
        // stateSeen stays false until the first event, and the first step raises none, so it is
        // only checked once an event has run.
        if (events) {
            EXPECT_EQ(stateSeen, s.value);
        }
    }
}

// ---- speed buttons ----

class SpeedTest : public ControlTest {
  protected:
    // Builds three buttons in group 1 on the panel at x 10, 30 and 50, then one more in group 1
    // inside a group box. With AllowAllUp set on that last one, it stays down on its own.
    void make(bool allowAllUp) {
        for (int i = 0; i < 3; ++i) {
            auto& b = form->add<TSpeedButton>(*panel, "SpeedButton" + std::to_string(i + 1) + "A",
                                              10 + 20 * i, 28, 17, 24);
            b.setGroupIndex(1);
            b.setAllowAllUp(allowAllUp);
            // Records Down() at the moment OnClick runs, so clicks tells whether the state had
            // already changed before the handler.
            b.OnClick = [this, &b](TObject*) { clicks.push_back(b.Down()); };
            buttons.push_back(&b);
        }
        // Same group number under another parent: a separate group.
        auto& group = form->add<TGroupBox>(*panel, "GroupBox1", 100, 100, 100, 60);
        other = &form->add<TSpeedButton>(group, "Other", 4, 4, 17, 24);
        other->setGroupIndex(1);
        other->setAllowAllUp(true);
        // This button is down before any test step, and each test checks that clicks in the
        // panel's group leave it down.
        other->setDown(true);
    }
    // Returns one character per button in order, '1' for down: "010" means only the second is
    // down. Each widget's toggle state is checked against Down() on the way.
    std::string downs() {
        std::string s;
        for (auto* b : buttons) {
            s += b->Down() ? '1' : '0';
            EXPECT_EQ(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(b->Widget())), b->Down());
        }
        return s;
    }
    std::vector<TSpeedButton*> buttons;
    TSpeedButton* other = nullptr;
    std::vector<bool> clicks;
};

// startDown names the button set down from code before the click; clicked is the button clicked;
// after is the expected downs() string.
struct SpeedCase {
    bool allowAllUp;
    int startDown; // -1: none
    int clicked;
    const char* after;
};

class SpeedClickTest : public SpeedTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedClickTest, UserClickChangesStateBeforeOnClick) {
    const SpeedCase& c = GetParam();
    make(c.allowAllUp);
    if (c.startDown >= 0) buttons[static_cast<size_t>(c.startDown)]->setDown(true);
    EXPECT_TRUE(clicks.empty()) << "Down from code raises no click";
    gtk_button_clicked(GTK_BUTTON(buttons[static_cast<size_t>(c.clicked)]->Widget()));
    EXPECT_EQ(downs(), c.after);
    ASSERT_EQ(clicks.size(), 1u);
    // after[clicked] is the clicked button's final state. In {true, 1, 1, "000"}, after[1] is '0',
    // so OnClick must already have seen the button released.
    EXPECT_EQ(clicks[0], c.after[c.clicked] == '1') << "state seen inside OnClick";
    EXPECT_TRUE(other->Down()) << "another parent's group is untouched";
}

// With AllowAllUp: clicking 0 from none down gives "100", clicking 2 while 0 is down moves the
// down state to "001", and clicking the down button releases it. Without AllowAllUp the down
// button stays "010", and clicking 0 moves it to "100".
INSTANTIATE_TEST_SUITE_P(Groups, SpeedClickTest,
                         ::testing::Values(SpeedCase{true, -1, 0, "100"},
                                           SpeedCase{true, 0, 2, "001"},
                                           SpeedCase{true, 1, 1, "000"},  // released
                                           SpeedCase{false, 1, 1, "010"}, // stays down
                                           SpeedCase{false, 1, 0, "100"}));

TEST_F(SpeedTest, DownFromCodeReleasesTheGroupWithoutClicks) {
    make(true);
    buttons[0]->setDown(true);
    // Setting button 2 down from code releases button 0, as a click would.
    buttons[2]->setDown(true);
    EXPECT_EQ(downs(), "001");
    // Releasing the only down button is allowed here only because make(true) set AllowAllUp.
    buttons[2]->setDown(false);
    EXPECT_EQ(downs(), "000");
    EXPECT_TRUE(clicks.empty());
}

// No group index is set, so neither setDown(true) nor a click can leave the button down.
TEST_F(ControlTest, SpeedButtonWithoutGroupNeverStaysDown) {
    auto& b = form->add<TSpeedButton>(*panel, "SpeedButton5", 8, 8, 30, 30);
    b.OnClick = count;
    b.setDown(true);
    EXPECT_FALSE(b.Down());
    gtk_button_clicked(GTK_BUTTON(b.Widget()));
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(b.Down());
    EXPECT_FALSE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(b.Widget())));
}

TEST_F(ControlTest, SpeedButtonGlyphFollowsStateAndIsDrawnCentred) {
    // Returns an 8 x 8 picture with alpha, filled with one 0xRRGGBBAA colour; 0xFF0000FF is opaque
    // red.
    auto make = [](guint32 rgba) {
        auto p = GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 8, 8));
        gdk_pixbuf_fill(p.get(), rgba);
        return p;
    };
    auto up = make(0xFF0000FF), disabled = make(0x808080FF), pressed = make(0x0000FFFF),
         down = make(0x00FF00FF);
    auto& b = form->add<TSpeedButton>(*panel, "SpeedButton1", 8, 8, 24, 24);
    b.setGroupIndex(7);
    b.setAllowAllUp(true);
    // The four glyphs are up, disabled, pressed and down, each a different colour, so a sampled
    // pixel shows which one is drawn.
    b.setGlyphs(up.get(), disabled.get(), pressed.get(), down.get());
    showForm();
    // The 8 x 8 picture covers 16..23 of the button at 8..31: its corners show the face.
    EXPECT_EQ(b.Glyph(), up.get());
    // 8 + (24 - 8) / 2 = 16, so pixels 16 and 23 are red while 15 and 24 lie outside the picture.
    EXPECT_EQ(test::pixelAt(*form, 16, 16), (test::Rgb{255, 0, 0}));
    EXPECT_EQ(test::pixelAt(*form, 23, 23), (test::Rgb{255, 0, 0}));
    EXPECT_NE(test::pixelAt(*form, 15, 15), (test::Rgb{255, 0, 0}));
    EXPECT_NE(test::pixelAt(*form, 24, 24), (test::Rgb{255, 0, 0}));
    // Group index 7 with AllowAllUp lets the button stay down, and then the down glyph is drawn.
    b.setDown(true);
    EXPECT_EQ(b.Glyph(), down.get());
    EXPECT_EQ(test::pixelAt(*form, 20, 20), (test::Rgb{0, 255, 0}));
    // Disabled wins over down while the button is disabled.
    b.setEnabled(false);
    EXPECT_EQ(b.Glyph(), disabled.get());
    b.setEnabled(true);
    // A press without a release shows the pressed glyph; the release alone brings back the down
    // glyph.
    gtk_button_pressed(GTK_BUTTON(b.Widget()));
    EXPECT_EQ(b.Glyph(), pressed.get());
    EXPECT_EQ(test::pixelAt(*form, 20, 20), (test::Rgb{0, 0, 255}));
    gtk_button_released(GTK_BUTTON(b.Widget()));
    EXPECT_EQ(b.Glyph(), down.get());
}

} // namespace
