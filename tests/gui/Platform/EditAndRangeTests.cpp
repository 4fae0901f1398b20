// The edit raises on changes by code and by the user; the track bar and the spin edit clamp and
// notify every different value.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// A field with a byte limit keeps a beginning of what the user typed or pasted: once a
// character stays out, the rest of the run of typing stays out too, until the user deletes
// something, moves the cursor or leaves the field. Text typed over a selection that cannot go
// in leaves the selection as it was, and control characters come in as blanks. Each key press
// or paste that changes the text raises OnChange once.
TEST_F(ControlTest, ByteLimitedEditKeepsABeginningOfWhatWasTyped) {
    auto& edit = form->add<TEdit>(*panel, "Edit1", 8, 8, 200, 21);
    auto& other = form->add<TEdit>(*panel, "Edit2", 8, 40, 200, 21);
    edit.setMaxLength(15);
    edit.setMaxBytes(15);
    showForm();
    GtkWidget* entry = edit.Widget();
    GtkEditable* editable = GTK_EDITABLE(entry);
    using Step = std::function<void()>;
    auto type = [&](std::string text) -> Step { return [=] { test::typeKeys(entry, text); }; };
    auto paste = [&](std::string text) -> Step { return [=] { test::pasteText(entry, text); }; };
    auto key = [&](guint keyval) -> Step { return [=] { test::sendKey(entry, keyval); }; };
    // Focus to another field and back (which selects all), then the cursor to the end.
    auto leave = [&]() -> Step {
        return [&] {
            gtk_widget_grab_focus(other.Widget());
            gtk_widget_grab_focus(entry);
            gtk_editable_set_position(editable, -1);
        };
    };
    // Runs `steps` on the field that shows `before` with [from, to) selected (cursor at `to`) as
    // the user comes into it; the field then shows `shown`, and OnChange ran `changes` times.
    auto check = [&](const std::string& before, int from, int to, const std::vector<Step>& steps,
                     const std::string& shown, int changes) {
        edit.setText(before);
        gtk_widget_grab_focus(other.Widget());
        gtk_widget_grab_focus(entry);
        gtk_editable_select_region(editable, from, to);
        int changed = 0;
        edit.OnChange = [&](TObject*) { ++changed; };
        for (const Step& step : steps)
            step();
        edit.OnChange = nullptr;
        EXPECT_EQ(edit.Text(), shown);
        EXPECT_EQ(changed, changes);
    };

    struct Run {
        const char* what;
        std::vector<Step> steps; // into an empty field
        std::string shown;
        int changes;
    };
    const Run runs[] = {
        {"a two-byte letter past the limit ends the run",
         {type("Kellerlampen Süd")},
         "Kellerlampen S",
         14},
        {"and so does a hyphen after it", {type("Plattenspielerü-Ost")}, "Plattenspieler", 14},
        {"a paste cut at the limit ends it too",
         {paste("Kellerlampen Süd"), type("d")},
         "Kellerlampen S",
         1},
        {"deleting starts a new run",
         {type("Kellerlampen Sü"), key(GDK_BackSpace), type("ü")},
         "Kellerlampen ü",
         16},
        {"moving the cursor starts a new run",
         {type("Kellerlampen Sü"), key(GDK_Left), type("x")},
         "Kellerlampen xS",
         15},
        {"leaving the field starts a new run",
         {type("Kellerlampen Sü"), leave(), type("d")},
         "Kellerlampen Sd",
         15},
        {"pasted line breaks and tabs become blanks",
         {paste("Zeile 1\nZeile\t2")},
         "Zeile 1 Zeile 2",
         1},
        {"each control character is one blank", {paste("a\r\nb\x7f")}, "a  b ", 1},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        check("", 0, 0, r.steps, r.shown, r.changes);
    }

    // In a full field, over the selection [from, to) with the cursor at `to`; a text that
    // cannot go in leaves the selection as it was.
    const std::string full = "abcdefghijklmno";
    struct Over {
        const char* what;
        int from, to;
        Step step;
        std::string shown;
    };
    const Over overs[] = {
        {"a letter that does not fit", 3, 4, type("ä"), full},
        {"the same, selected backwards", 4, 3, type("ä"), full},
        {"a paste that does not fit", 3, 4, paste("ä"), full},
        {"nor what is typed after it", 3, 4, type("äx"), full},
        {"in overwrite mode, over the letter at the cursor", 3, 3,
         [=] {
             key(GDK_Insert)();
             type("äx")();
             key(GDK_Insert)();
         },
         full},
        {"a letter that fits", 3, 4, type("x"), "abcxefghijklmno"},
        {"a two-byte letter over two letters", 3, 5, type("ä"), "abcäfghijklmno"},
        {"a paste: what fits replaces it", 3, 5, paste("äöü"), "abcäfghijklmno"},
    };
    for (const Over& o : overs) {
        SCOPED_TRACE(o.what);
        const bool kept = o.shown == full;
        check(full, o.from, o.to, {o.step}, o.shown, kept ? 0 : 1);
        if (!kept) continue;
        gint from = 0, to = 0;
        EXPECT_EQ(gtk_editable_get_selection_bounds(editable, &from, &to), o.from != o.to);
        EXPECT_EQ(from, std::min(o.from, o.to));
        EXPECT_EQ(to, std::max(o.from, o.to));
        EXPECT_EQ(gtk_editable_get_position(editable), o.to) << "the cursor";
    }

    // Text set by code is the program's, not typed: it keeps its control characters.
    edit.setText("a\tb");
    EXPECT_EQ(edit.Text(), "a\tb");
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
