// The edit raises on changes by code and by the user; the track bar and the spin edit clamp and
// notify every different value.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlFixture.h"

using namespace plat;
using test::ControlTest;

namespace {

// ---- edit ----

TEST_F(ControlTest, EditRaisesOnCodeAndUserChanges) {
    auto& edit = form->add<TEdit>(*panel, "Edit1", 8, 8, 100, 21);
    edit.OnChange = count;
    edit.setText("AC OUT 1");
    EXPECT_EQ(events, 1);
    edit.setText("AC OUT 1");
    EXPECT_EQ(events, 1) << "same text: no change";
    gtk_entry_set_text(GTK_ENTRY(edit.Widget()), "typed");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(edit.Text(), "typed");
    edit.setMaxLength(15);
    EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(edit.Widget())), 15);
}

// Typed, pasted or set by code, the text keeps the whole characters that fit the byte limit,
// and what stays out of it changes nothing (no event for a paste that adds nothing).
TEST_F(ControlTest, EditWithAByteLimitKeepsWholeCharacters) {
    auto& edit = form->add<TEdit>(*panel, "Edit1", 8, 8, 100, 21);
    edit.setMaxLength(15);
    edit.setMaxBytes(15);
    struct Case {
        const char* before; // the text already there, the cursor at `at`
        int at;
        const char* added;
        const char* shown;
    };
    const Case cases[] = {
        {"", 0, "Küchenlüftungsanlage", "Küchenlüftung"}, // two-byte letters
        {"", 0, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        {"", 0, "a€€€€€", "a€€€€"},                      // three-byte: 13 bytes, not 16
        {"", 0, "€€€€€€", "€€€€€"},                      // 15 bytes exactly
        {"abcdefghijklm", 5, "äöü", "abcdeäfghijklm"},   // pasted in the middle: 2 bytes left
        {"abcdefghijklmn", 14, "ä", "abcdefghijklmn"},   // 1 byte left: no half letter
        {"abcdefghijklmno", 3, "x", "abcdefghijklmno"},  // full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        edit.setText(c.before);
        int changes = 0;
        edit.OnChange = [&](TObject*) { ++changes; };
        gint at = c.at;
        gtk_editable_insert_text(GTK_EDITABLE(edit.Widget()), c.added, -1, &at);
        EXPECT_EQ(edit.Text(), c.shown);
        EXPECT_EQ(changes, std::string(c.shown) == c.before ? 0 : 1);
        edit.OnChange = nullptr;
    }
    edit.setText("Küchenlüftungsanlage");
    EXPECT_EQ(edit.Text(), "Küchenlüftung");
}

// ---- track bar, spin edit ----

TEST_F(ControlTest, TrackBarClampsAndNotifiesEveryDifferentPosition) {
    auto& bar = form->add<TTrackBar>(*panel, "TrackBar1", 8, 40, 184, 51);
    std::vector<int> seen;
    bar.OnChange = [&](TObject*) { seen.push_back(bar.Position()); };
    bar.setMax(20);
    bar.setPosition(15);
    bar.setPosition(15);
    bar.setPosition(99);
    bar.setMax(5); // moves the position into the new range
    bar.setMin(9); // above Max: ignored
    bar.setPosition(-3);
    gtk_range_set_value(GTK_RANGE(bar.Widget()), 4); // the user drags
    gtk_range_set_value(GTK_RANGE(bar.Widget()), 4.2);
    EXPECT_EQ(seen, (std::vector<int>{15, 20, 5, 0, 4}));
    EXPECT_EQ(bar.Position(), 4);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 5);
    bar.setTag(12);
    EXPECT_EQ(bar.Tag(), 12);
}

TEST_F(ControlTest, SpinEditClampsAndNotifies) {
    auto& spin = form->add<TSpinEdit>(*panel, "SpinEdit1", 8, 8, 70, 24);
    spin.setRange(0, 255);
    spin.OnChange = count;
    spin.setValue(300);
    EXPECT_EQ(spin.Value(), 255);
    spin.setValue(255);
    EXPECT_EQ(events, 1);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin.Widget()), 17);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(spin.Value(), 17);
}

} // namespace
