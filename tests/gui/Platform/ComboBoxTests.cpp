// Combo boxes and the colour box: which changes raise events (user vs. code), the -1 rules,
// the open list's rows, the swatches; what a user's pick is, with the mouse or the keyboard, also
// of the row already shown; typed text, taken when the field is left or Enter is pressed; and the
// open list, which shows the selected row highlighted.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "OpenListSupport.h"
#include "TestSupport.h"

using namespace plat;
using test::ControlTest;
using namespace test;

namespace {

// ---- combo box ----

class ComboTest : public ControlTest {
  protected:
    // Every test starts with three items, off, dark and bright, and nothing selected. OnChange
    // counts into events, so a test sees how many changes were raised.
    ComboTest() {
        combo = &form->add<TComboBox>(*panel, "ComboBox1", 8, 8, 120, 21);
        for (const char* s : {"off", "dark", "bright"})
            combo->AddItem(s);
        combo->OnChange = count;
    }
    // The typed-text field is the combo's child widget.
    GtkWidget* entry() { return gtk_bin_get_child(GTK_BIN(combo->Widget())); }
    TComboBox* combo;
};

TEST_F(ComboTest, CodeChangesRaiseNothing) {
    combo->setItemIndex(1);
    combo->setText("typed by code");
    combo->Clear();
    combo->AddItem("x");
    combo->setItems({"a", "b"});
    combo->setItemIndex(0);
    // Every change above comes from code, so none raises OnChange. Text "a" shows that setItems
    // replaced the items and that index 0 was then applied.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(combo->Text(), "a");
}

TEST_F(ComboTest, ItemIndexRulesFromCode) {
    // start is applied first, then set; index and text are the expected results. {1, -2} stays at
    // 1 "dark" because -2 is below -1, and {2, 100} stays at 2 because 100 is not below the count
    // of 3.
    struct Case {
        int start, set, index;
        const char* text;
    } cases[] = {
        {1, -1, -1, ""},       // -1 clears selection and text
        {1, 2, 2, "bright"},   //
        {1, -2, 1, "dark"},    // below -1: nothing changes
        {1, 3, 1, "dark"},     // not below the count: nothing changes
        {-1, 0, 0, "off"},     //
        {2, 100, 2, "bright"}, //
    };
    for (const Case& c : cases) {
        combo->setItemIndex(c.start);
        combo->setItemIndex(c.set);
        EXPECT_EQ(combo->ItemIndex(), c.index) << c.start << " -> " << c.set;
        EXPECT_EQ(combo->Text(), c.text) << c.start << " -> " << c.set;
        // The GTK widget's active row must follow ItemIndex, including -1.
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(combo->Widget())), c.index);
    }
    EXPECT_EQ(events, 0);
}

TEST_F(ComboTest, UserPickRaisesOnceWithTheNewIndex) {
    // -5 is no index the box can hold, so a handler that never ran would show.
    int indexSeen = -5;
    std::string textSeen;
    combo->OnChange = [&](TObject*) {
        ++events;
        indexSeen = combo->ItemIndex();
        textSeen = combo->Text();
    };
    // Setting the active row on the GTK widget directly is counted as a user change.
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo->Widget()), 2);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(indexSeen, 2);
    EXPECT_EQ(textSeen, "bright");
}

// What typing leads to when the field is left: ComboPickTests.
TEST_F(ComboTest, TypingAlonePicksNothingEvenForAnItemsText) {
    // Typing "off", an item's text, still leaves index 1 and raises nothing, while Text() reports
    // what was typed.
    combo->setItemIndex(1);
    for (const char* typed : {"42", "off"}) {
        events = 0;
        gtk_entry_set_text(GTK_ENTRY(entry()), typed);
        EXPECT_EQ(events, 0) << typed;
        EXPECT_EQ(combo->ItemIndex(), 1) << typed;
        EXPECT_EQ(combo->Text(), typed);
    }
}

// With 42 items, the open menu is measured against the height of its first row.
TEST_F(ComboTest, OpenListShowsDropDownCountRows) {
    combo->Clear();
    for (int i = 0; i < 42; ++i)
        combo->AddItem("Command " + std::to_string(i));
    combo->setItemIndex(0);
    showForm();
    gtk_combo_box_popup(GTK_COMBO_BOX(combo->Widget()));
    test::pump();
    GList* menus = gtk_menu_get_for_attach_widget(combo->Widget());
    ASSERT_NE(menus, nullptr);
    GtkWidget* menu = GTK_WIDGET(menus->data);
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    GtkRequisition item;
    gtk_widget_size_request(GTK_WIDGET(items->data), &item);
    g_list_free(items);
    int height = 0;
    gtk_widget_get_size_request(menu, nullptr, &height);
    gtk_combo_box_popdown(GTK_COMBO_BOX(combo->Widget()));
    // The menu is at least 8 rows and under 11 rows tall, so not all 42 rows are shown.
    EXPECT_GE(height, 8 * item.height);
    EXPECT_LT(height, 11 * item.height);
    EXPECT_EQ(events, 0);
}

TEST_F(ComboTest, ItemOutOfRangeThrows) {
    EXPECT_EQ(combo->Item(2), "bright");
    // Item takes indexes 0 to count - 1; both 3 (the count) and -1 throw EListError.
    EXPECT_THROW(combo->Item(3), EListError);
    EXPECT_THROW(combo->Item(-1), EListError);
}

// ---- colour box ----

TEST_F(ControlTest, ColorBoxRaisesOnlyOnUserPickAndShowsSwatches) {
    auto& box = form->add<TColorBox>(*panel, "ColorBox1", 8, 8, 120, 22);
    box.OnChange = count;
    box.AddItem("Off", clBlack);
    box.AddItem("Red", clRed);
    box.AddItem("Blue", clBlue);
    box.setItemIndex(1);
    // Index 5 is past the three items, so the selection stays at 1; -1 is then accepted.
    box.setItemIndex(5);
    EXPECT_EQ(box.ItemIndex(), 1);
    box.setItemIndex(-1);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(events, 0);
    // Only this change, made on the GTK widget, raises OnChange, and Selected() gives the colour
    // of row 2.
    gtk_combo_box_set_active(GTK_COMBO_BOX(box.Widget()), 2);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(box.Selected(), clBlue);
    // Each row holds a swatch in the item's colour.
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(box.Widget()));
    GtkTreeIter it;
    ASSERT_TRUE(gtk_tree_model_iter_nth_child(model, &it, nullptr, 1));
    GdkPixbuf* pix = nullptr;
    gtk_tree_model_get(model, &it, 0, &pix, -1);
    ASSERT_NE(pix, nullptr);
    // Samples the pixel 24 bytes into row 4 of row 1's swatch, which is red for "Red".
    const guchar* px = gdk_pixbuf_get_pixels(pix) + 4 * gdk_pixbuf_get_rowstride(pix) + 3 * 8;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 0);
    // gtk_tree_model_get hands back a new reference to the picture, which this releases.
    g_object_unref(pix);
    EXPECT_FALSE(GTK_IS_ENTRY(gtk_bin_get_child(GTK_BIN(box.Widget())))) << "no text field";
}

// A symbolic colour's swatch shows what the desktop paints in that role: for clWindow the
// field colour of a text field, as a plain edit beside the box shows it.
TEST_F(ControlTest, ColorBoxSwatchOfADesktopColourIsTheDesktopsColour) {
    auto& box = form->add<TColorBox>(*panel, "ColorBox1", 8, 8, 120, 22);
    auto& edit = form->add<TEdit>(*panel, "Edit1", 8, 40, 120, 22);
    box.AddItem("Off", clBlack);
    box.AddItem("Demo", clWindow);
    box.setItemIndex(1);
    form->Show();
    test::pump();
    // GdkColor channels are 16 bits; >> 8 keeps the high byte, so 0xFFFF becomes 255.
    const GdkColor& field = gtk_widget_get_style(edit.Widget())->base[GTK_STATE_NORMAL];
    const guchar expected[3] = {static_cast<guchar>(field.red >> 8),
                                static_cast<guchar>(field.green >> 8),
                                static_cast<guchar>(field.blue >> 8)};
    // A black field could not be told apart from a swatch left black, so the test needs a
    // non-black theme colour.
    ASSERT_NE(expected[0] + expected[1] + expected[2], 0) << "the theme's field is not black";
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(box.Widget()));
    GtkTreeIter it;
    ASSERT_TRUE(gtk_combo_box_get_active_iter(GTK_COMBO_BOX(box.Widget()), &it));
    GdkPixbuf* pix = nullptr;
    gtk_tree_model_get(model, &it, 0, &pix, -1);
    ASSERT_NE(pix, nullptr);
    const guchar* px = gdk_pixbuf_get_pixels(pix) + 4 * gdk_pixbuf_get_rowstride(pix) + 3 * 8;
    EXPECT_EQ(std::vector<int>(px, px + 3), std::vector<int>(expected, expected + 3));
    g_object_unref(pix);
    EXPECT_EQ(ColorToRGB(clRed), clRed) << "a plain colour stays itself";
}

// Builds its own form with a panel filling it and an edit that takes the focus when a box is left.
class ComboPickTest : public ::testing::Test {
  protected:
    ComboPickTest() {
        form = std::make_unique<TForm>("Picks", 400, 300);
        panel = &form->add<TPanel>(*form, "Panel1", 0, 0, 400, 300);
        other = &form->add<TEdit>(*panel, "Edit1", 200, 8, 100, 21);
    }
    // Each box is numbered and placed 30 pixels below the previous one: the first at y 38, the
    // second at 68. OnChange records ItemIndex as seen during the event.
    TComboBox& newBox(const std::vector<std::string>& items) {
        ++boxes;
        auto& box = form->add<TComboBox>(*panel, "ComboBox" + std::to_string(boxes), 8,
                                         8 + 30 * boxes, 120, 21);
        box.setItems(items);
        box.OnChange = [this, &box](TObject*) { picked.push_back(box.ItemIndex()); };
        return box;
    }
    static GtkWidget* entryOf(TComboBox& box) { return gtk_bin_get_child(GTK_BIN(box.Widget())); }
    // The user's typing: the field takes the focus and its text is replaced.
    void type(TComboBox& box, const std::string& text) {
        // Both the control's focus and the widget's keyboard focus are given before the field's
        // whole text (0 to -1) is replaced.
        box.SetFocus();
        test::giveKeyboardFocus(box.Widget());
        GtkEditable* field = GTK_EDITABLE(entryOf(box));
        gtk_editable_delete_text(field, 0, -1);
        gint at = 0;
        gtk_editable_insert_text(field, text.c_str(), -1, &at);
    }
    std::unique_ptr<TForm> form;
    TPanel* panel;
    TEdit* other;
    int boxes = 0;
    std::vector<int> picked;
};

TEST_F(ComboPickTest, PickOfTheShownRowIsAPick) {
    TComboBox& box = newBox({"soft", "medium", "hard"});
    auto& colours = form->add<TColorBox>(*panel, "ColorBox1", 8, 200, 120, 22);
    for (auto [name, colour] : {std::pair{"Off", clBlack}, {"Red", clRed}, {"Blue", clBlue}})
        colours.AddItem(name, colour);
    std::vector<int> colourPicks;
    colours.OnChange = [&](TObject*) { colourPicks.push_back(colours.ItemIndex()); };
    box.setItemIndex(1);
    colours.setItemIndex(2);
    form->Show();
    test::pump();

    // Each pass ends by restoring rows 1 and 2, so the next way again picks the rows already
    // shown.
    for (Way way : {Way::mouse, Way::keyboard}) {
        const char* how = way == Way::mouse ? "mouse" : "keyboard";
        picked.clear();
        colourPicks.clear();
        // Row 1 is already selected, yet picking it raises exactly one change.
        pickInOpenList(box.Widget(), 1, way);
        EXPECT_EQ(picked, std::vector<int>{1}) << how;
        EXPECT_EQ(box.Text(), "medium") << how;
        pickInOpenList(colours.Widget(), 2, way);
        EXPECT_EQ(colourPicks, std::vector<int>{2}) << how;

        // Another row is one pick, not two.
        pickInOpenList(box.Widget(), 2, way);
        pickInOpenList(colours.Widget(), 0, way);
        EXPECT_EQ(picked, (std::vector<int>{1, 2})) << how;
        EXPECT_EQ(colourPicks, (std::vector<int>{2, 0})) << how;
        box.setItemIndex(1);
        colours.setItemIndex(2);
    }

    // A list closed without a pick picks nothing.
    picked.clear();
    // The list is opened and then closed with Escape; the menu must be hidden and nothing picked.
    gtk_combo_box_popup(GTK_COMBO_BOX(box.Widget()));
    test::pump();
    test::sendKey(menuOf(box.Widget()), GDK_Escape);
    test::pump();
    EXPECT_FALSE(gtk_widget_get_visible(menuOf(box.Widget())));
    EXPECT_TRUE(picked.empty());
}

TEST_F(ComboPickTest, TypedTextIsTakenWhenTheFieldIsLeft) {
    // Texts may repeat: the selected item is kept when its text matches, else the first wins.
    TComboBox& box = newBox({"2", "3", "5", "3"});
    // Index 3 is the second "3", which the first case relies on to keep the selection.
    box.setItemIndex(3);
    form->Show();
    test::pump();
    enum class Leave { tab, enter, focusElsewhere };
    struct Case {
        const char* what;
        const char* typed;
        Leave leave;
        std::vector<int> picks;
        int index;
        const char* shown;
    } cases[] = {
        {"selected item's text, Tab", "3", Leave::tab, {3}, 3, "3"},
        {"other item, Tab", "5", Leave::tab, {2}, 2, "5"},
        {"repeated text, first one", "3", Leave::enter, {1}, 1, "3"},
        {"no item's text, Enter", "4", Leave::enter, {}, 1, "3"},
        {"no item's text, focus elsewhere", "x", Leave::focusElsewhere, {}, 1, "3"},
        {"empty text", "", Leave::tab, {}, 1, "3"},
        {"item text with a space", "5 ", Leave::tab, {}, 1, "3"},
        {"item, focus elsewhere", "2", Leave::focusElsewhere, {0}, 0, "2"},
    };
    for (const Case& c : cases) {
        picked.clear();
        // The index before typing, checked while the typed text is still unconfirmed.
        const int before = box.ItemIndex();
        type(box, c.typed);
        EXPECT_TRUE(picked.empty()) << c.what << ": typing alone picks nothing";
        EXPECT_EQ(box.ItemIndex(), before) << c.what << ": the selection stays meanwhile";
        switch (c.leave) {
        case Leave::tab:
            test::sendKey(entryOf(box), GDK_Tab);
            break;
        case Leave::enter:
            test::sendKey(entryOf(box), GDK_Return);
            break;
        case Leave::focusElsewhere:
            other->SetFocus();
            break;
        }
        test::pump();
        EXPECT_EQ(picked, c.picks) << c.what;
        EXPECT_EQ(box.ItemIndex(), c.index) << c.what;
        EXPECT_EQ(box.Text(), c.shown) << c.what;
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(box.Widget())), c.index) << c.what;
    }

    // Enter keeps the focus in the box; leaving it afterwards takes nothing again.
    picked.clear();
    type(box, "5");
    test::sendKey(entryOf(box), GDK_Return);
    // After Enter the field still has the focus, and leaving afterwards does not pick 2 a second
    // time, so picked holds one entry.
    EXPECT_TRUE(gtk_widget_has_focus(entryOf(box)));
    other->SetFocus();
    test::pump();
    EXPECT_EQ(picked, std::vector<int>{2});

    // Nothing selected: a text that names no item gives way to an empty field.
    box.setItemIndex(-1);
    type(box, "x");
    other->SetFocus();
    test::pump();
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.ItemIndex(), -1);

    // Leaving a box whose text code set, or that the user only passed through, takes nothing.
    picked.clear();
    // Text set from code and focus only passed through: "other" stays shown although it names no
    // item, unlike typed text.
    box.setText("other");
    box.SetFocus();
    test::giveKeyboardFocus(box.Widget());
    other->SetFocus();
    test::pump();
    EXPECT_EQ(box.Text(), "other");
    EXPECT_TRUE(picked.empty());
}

TEST_F(ComboPickTest, OpenListHighlightsTheSelectedRowInView) {
    std::vector<std::string> names;
    for (int i = 0; i < 32; ++i)
        names.push_back("Name " + std::to_string(i));
    struct Case {
        int selected;
        int highlight;
    } cases[] = {{19, 19}, {31, 31}, {0, 0}, {-1, -1}};
    // A new box is made for each case. The open list highlights the selected row and scrolls it
    // into view; -1 highlights none. Closing raises nothing.
    for (const Case& c : cases) {
        TComboBox& box = newBox(names);
        box.setItemIndex(c.selected);
        form->Show();
        test::pump();
        gtk_combo_box_popup(GTK_COMBO_BOX(box.Widget()));
        test::pump();
        GtkWidget* menu = menuOf(box.Widget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(highlighted(menu), c.highlight) << c.selected;
        if (c.selected >= 0) {
            EXPECT_TRUE(rowInView(menu, c.selected)) << c.selected;
        }
        closeList(box.Widget());
        EXPECT_TRUE(picked.empty());
    }

    // Opening the list ends the typing: it opens at the item the text names, or at the selected
    // one when the text names none.
    TComboBox& box = newBox(names);
    box.setItemIndex(25);
    // "Name" is only a prefix and names no item, so the list opens at the selected 25 with no
    // change. "Name 3" names item 3, which is selected and raised once, hence picked {3}.
    for (auto [typed, row] : {std::pair{"Name", 25}, {"Name 3", 3}}) {
        type(box, typed);
        gtk_combo_box_popup(GTK_COMBO_BOX(box.Widget()));
        test::pump();
        EXPECT_EQ(highlighted(menuOf(box.Widget())), row) << typed;
        EXPECT_EQ(box.ItemIndex(), row) << typed;
        EXPECT_EQ(box.Text(), names[static_cast<std::size_t>(row)]) << typed;
        closeList(box.Widget());
    }
    EXPECT_EQ(picked, std::vector<int>{3});
}

} // namespace
