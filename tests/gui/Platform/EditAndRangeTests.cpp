// The edit raises on changes by code and by the user; the track bar and the spin edit clamp and
// notify every different value.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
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
