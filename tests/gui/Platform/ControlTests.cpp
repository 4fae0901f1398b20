// Controls: which changes raise events (user vs. code), the -1 rules of the lists, speed button
// groups, track bar clamping.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestSupport.h"

using namespace plat;

namespace {

// Fixture for the tests below: a 400 x 300 form covered by one panel that every control is added
// under, plus a counter, events, and a ready-made handler, count, that only increments it; tests
// assign count wherever only the number of calls matters.
class ControlTest : public ::testing::Test {
  protected:
    ControlTest() {
        form = std::make_unique<TForm>("Controls", 400, 300);
        panel = &form->add<TPanel>(*form, "Panel1", 0, 0, 400, 300);
    }
    // The reset destroys the form and its controls while events and count still exist; without it
    // the members would go in reverse order, count first and the form last.
    ~ControlTest() override { form.reset(); }
    // Runs test::pump after Show so that what Show queued has been handled before a test reads
    // windows, sizes or pixels.
    void showForm() {
        form->Show();
        test::pump();
    }
    std::unique_ptr<TForm> form;
    TPanel* panel;
    int events = 0;
    TNotifyEvent count = [this](TObject*) { ++events; };
};

// ---- combo box ----

class ComboTest : public ControlTest {
  protected:
    // Three items give valid indexes 0 to 2, and OnChange only counts, so any event in these tests
    // shows up in events.
    ComboTest() {
        combo = &form->add<TComboBox>(*panel, "ComboBox1", 8, 8, 120, 21);
        for (const char* s : {"off", "dark", "bright"})
            combo->AddItem(s);
        combo->OnChange = count;
    }
    // The combo's child, used as a GtkEntry in the typing test, so this combo box has a text
    // field.
    GtkWidget* entry() { return gtk_bin_get_child(GTK_BIN(combo->Widget())); }
    TComboBox* combo;
};

// Selecting, setting text, clearing and replacing the items from code must raise no OnChange; the
// final text "a" shows that setItemIndex(0) after setItems copies item 0 into the field.
TEST_F(ComboTest, CodeChangesRaiseNothing) {
    combo->setItemIndex(1);
    combo->setText("typed by code");
    combo->Clear();
    combo->AddItem("x");
    combo->setItems({"a", "b"});
    combo->setItemIndex(0);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(combo->Text(), "a");
}

// Each case first selects start, then tries set; the wrapper's index and text and GTK's active row
// must all agree. Example {1, 3}: 3 equals the item count, so the call is ignored and "dark"
// stays.
TEST_F(ComboTest, ItemIndexRulesFromCode) {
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
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(combo->Widget())), c.index);
    }
    // None of the calls above, not even clearing with -1, counts as a change.
    EXPECT_EQ(events, 0);
}

// gtk_combo_box_set_active goes past the wrapper's setter, so it stands for a user pick; the
// handler reads index and text from inside to prove both are already updated when OnChange runs.
TEST_F(ComboTest, UserPickRaisesOnceWithTheNewIndex) {
    // -5 is a sentinel no valid index or -1 can take, so a handler that never ran shows.
    int indexSeen = -5;
    std::string textSeen;
    combo->OnChange = [&](TObject*) {
        ++events;
        indexSeen = combo->ItemIndex();
        textSeen = combo->Text();
    };
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo->Widget()), 2);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(indexSeen, 2);
    EXPECT_EQ(textSeen, "bright");
}

// What typing leads to when the field is left: ComboPickTests.
TEST_F(ComboTest, TypingAlonePicksNothingEvenForAnItemsText) {
    // Writing straight into the entry changes Text only: even "off", item 0's text, leaves
    // ItemIndex at 1 and raises nothing.
    combo->setItemIndex(1);
    for (const char* typed : {"42", "off"}) {
        events = 0;
        gtk_entry_set_text(GTK_ENTRY(entry()), typed);
        EXPECT_EQ(events, 0) << typed;
        EXPECT_EQ(combo->ItemIndex(), 1) << typed;
        EXPECT_EQ(combo->Text(), typed);
    }
}

// 42 items are more than the open list may show at once, so its height must be limited; the bounds
// allow 8 up to just under 11 item heights, e.g. 160 to 219 px for items 20 px tall.
TEST_F(ComboTest, OpenListShowsDropDownCountRows) {
    combo->Clear();
    for (int i = 0; i < 42; ++i)
        combo->AddItem("Command " + std::to_string(i));
    combo->setItemIndex(0);
    showForm();
    gtk_combo_box_popup(GTK_COMBO_BOX(combo->Widget()));
    test::pump();
    // The open list of this combo is a GtkMenu attached to it; the first attached menu is taken.
    GList* menus = gtk_menu_get_for_attach_widget(combo->Widget());
    ASSERT_NE(menus, nullptr);
    GtkWidget* menu = GTK_WIDGET(menus->data);
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    GtkRequisition item;
    // The first item's requested height serves as the unit of one row.
    gtk_widget_size_request(GTK_WIDGET(items->data), &item);
    g_list_free(items);
    int height = 0;
    // gtk_widget_get_size_request reads the size explicitly set on the menu, not its natural size,
    // so this checks the height the code chose.
    gtk_widget_get_size_request(menu, nullptr, &height);
    // Closed before the checks; the height has already been read.
    gtk_combo_box_popdown(GTK_COMBO_BOX(combo->Widget()));
    EXPECT_GE(height, 8 * item.height);
    EXPECT_LT(height, 11 * item.height);
    EXPECT_EQ(events, 0);
}

// Unlike setItemIndex, which ignores bad indexes, Item throws EListError for 3 (the count) and for
// -1.
TEST_F(ComboTest, ItemOutOfRangeThrows) {
    EXPECT_EQ(combo->Item(2), "bright");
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
    // With three items, 5 is out of range and leaves index 1 selected.
    box.setItemIndex(1);
    box.setItemIndex(5);
    EXPECT_EQ(box.ItemIndex(), 1);
    box.setItemIndex(-1);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(events, 0);
    // A pick through GTK raises exactly one OnChange, and Selected maps the new index 2 to the
    // colour stored with it.
    gtk_combo_box_set_active(GTK_COMBO_BOX(box.Widget()), 2);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(box.ItemIndex(), 2);
    EXPECT_EQ(box.Selected(), clBlue);
    // Each row holds a swatch in the item's colour.
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(box.Widget()));
    GtkTreeIter it;
    ASSERT_TRUE(gtk_tree_model_iter_nth_child(model, &it, nullptr, 1));
    GdkPixbuf* pix = nullptr;
    // Column 0 holds the swatch; gtk_tree_model_get hands out a new reference, dropped by
    // g_object_unref below.
    gtk_tree_model_get(model, &it, 0, &pix, -1);
    ASSERT_NE(pix, nullptr);
    // Pixel at row 4, column 8 with 3 bytes per pixel: offset 4 * rowstride + 24, well inside the
    // swatch; item 1 is Red, so 255, 0, 0.
    const guchar* px = gdk_pixbuf_get_pixels(pix) + 4 * gdk_pixbuf_get_rowstride(pix) + 3 * 8;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    EXPECT_EQ(px[2], 0);
    g_object_unref(pix);
    // The colour box is picked from its list only; its child is not a text field.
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
    // base[GTK_STATE_NORMAL] of the edit's style is the background of a text field in the current
    // theme.
    const GdkColor& field = gtk_widget_get_style(edit.Widget())->base[GTK_STATE_NORMAL];
    // GdkColor channels are 16 bit; shifting by 8 keeps the high byte, e.g. 0xFFFF becomes 255.
    const guchar expected[3] = {static_cast<guchar>(field.red >> 8),
                                static_cast<guchar>(field.green >> 8),
                                static_cast<guchar>(field.blue >> 8)};
    // A black field would match a swatch that was never coloured, as item 0's clBlack swatch is,
    // so the comparison could not tell them apart.
    ASSERT_NE(expected[0] + expected[1] + expected[2], 0) << "the theme's field is not black";
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(box.Widget()));
    GtkTreeIter it;
    // The active row is item 1, the clWindow entry.
    ASSERT_TRUE(gtk_combo_box_get_active_iter(GTK_COMBO_BOX(box.Widget()), &it));
    GdkPixbuf* pix = nullptr;
    gtk_tree_model_get(model, &it, 0, &pix, -1);
    ASSERT_NE(pix, nullptr);
    const guchar* px = gdk_pixbuf_get_pixels(pix) + 4 * gdk_pixbuf_get_rowstride(pix) + 3 * 8;
    EXPECT_EQ(std::vector<int>(px, px + 3), std::vector<int>(expected, expected + 3));
    g_object_unref(pix);
    // ColorToRGB resolves symbolic colours only; a plain RGB value comes back unchanged.
    EXPECT_EQ(ColorToRGB(clRed), clRed) << "a plain colour stays itself";
}

// ---- check box ----

TEST_F(ControlTest, CheckBoxRaisesOnEveryRealChangeByUserOrCode) {
    auto& box = form->add<TCheckBox>(*panel, "CheckBox1", 8, 8);
    box.setCaption("Routing");
    bool stateSeen = false;
    box.OnChange = [&](TObject*) {
        ++events;
        stateSeen = box.Checked();
    };
    // byUser steps click through gtk_button_clicked, which toggles; value is the state expected
    // afterwards. Trace from unchecked: false by code 0, true 1, true again 1, click to false 2,
    // click to true 3, false by code 4.
    struct Step {
        bool byUser, value;
        int eventsAfter;
    } steps[] = {
        {false, false, 0}, // same state from code: nothing
        {false, true, 1},  {false, true, 1}, {true, false, 2}, {true, true, 3}, {false, false, 4},
    };
    for (const Step& s : steps) {
        if (s.byUser)
            gtk_button_clicked(GTK_BUTTON(box.Widget()));
        else
            box.setChecked(s.value);
        EXPECT_EQ(box.Checked(), s.value);
        EXPECT_EQ(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(box.Widget())), s.value);
        EXPECT_EQ(events, s.eventsAfter);
        // stateSeen is only set once the handler ran; it must already hold the new state inside
        // OnChange.
        if (events) {
            EXPECT_EQ(stateSeen, s.value);
        }
    }
}

// ---- edit ----

TEST_F(ControlTest, EditRaisesOnCodeAndUserChanges) {
    // Unlike the combo box, an edit raises OnChange for text set from code, but only when the text
    // differs; typing, here gtk_entry_set_text, raises it too.
    auto& edit = form->add<TEdit>(*panel, "Edit1", 8, 8, 100, 21);
    edit.OnChange = count;
    edit.setText("AC OUT 1");
    EXPECT_EQ(events, 1);
    edit.setText("AC OUT 1");
    EXPECT_EQ(events, 1) << "same text: no change";
    gtk_entry_set_text(GTK_ENTRY(edit.Widget()), "typed");
    EXPECT_EQ(events, 2);
    EXPECT_EQ(edit.Text(), "typed");
    // The limit is handed to the GTK entry itself.
    edit.setMaxLength(15);
    EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(edit.Widget())), 15);
}

TEST_F(ControlTest, EditAndImageRaiseClickAndDoubleClick) {
    showForm();
    // Added after the form is shown; the pump below lets them appear before the clicks.
    auto& edit = form->add<TEdit>(*panel, "EditE1", 8, 8, 44, 21);
    auto& image = form->add<TImage>(*panel, "Image10", 60, 8, 32, 32);
    test::pump();
    std::vector<std::string> log;
    edit.OnClick = [&](TObject*) { log.push_back("edit click"); };
    edit.OnDblClick = [&](TObject*) { log.push_back("edit dbl"); };
    image.OnClick = [&](TObject*) { log.push_back("image click"); };
    // Sent to the entry's text_area window; by the expected log, the call with true yields a click
    // followed by a double click.
    test::click(edit.Widget(), GTK_ENTRY(edit.Widget())->text_area, 5, 5, true);
    // The picture has no window: the panel's window takes the click and hands it on.
    test::click(panel->Widget(), gtk_widget_get_window(image.Widget()), 70, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"edit click", "edit dbl", "image click"}));
}

// Label at 8..58 x 8..28, image at 40..72 x 8..40; neither has its own window, so the panel's
// window receives each click and the control under the point gets it.
TEST_F(ControlTest, TextsAndPicturesTakeTheirClicksAndCursorThroughTheirParent) {
    std::vector<std::string> log;
    panel->OnClick = [&](TObject*) { log.push_back("panel click"); };
    panel->OnDblClick = [&](TObject*) { log.push_back("panel dbl"); };
    auto& label = form->add<TLabel>(*panel, "Label1", 8, 8, 50, 20);
    label.setCaption("Text");
    label.setColor(RGB(0, 0, 200));
    label.OnClick = [&](TObject*) { log.push_back("label click"); };
    // Made after the label and lying partly over it: it is above the label.
    auto& image = form->add<TImage>(*panel, "Image1", 40, 8, 32, 32);
    image.setHandCursor(true);
    image.OnDblClick = [&](TObject*) { log.push_back("image dbl"); };
    showForm();
    GdkWindow* win = gtk_widget_get_window(label.Widget());
    ASSERT_EQ(win, gtk_widget_get_window(panel->Widget())) << "drawn on the panel's window";
    // (10, 25) lies in the label but left of the image, so the label's own blue shows.
    EXPECT_EQ(test::pixelAt(*form, 10, 25), (test::Rgb{0, 0, 200})) << "own colour painted";

    // (10, 15) only label; (45, 15) both, where the image is on top and has no OnClick, yet
    // neither its single click nor the double goes to the label or panel; (200, 200) hits no
    // child, so the panel gets click and double click.
    test::click(panel->Widget(), win, 10, 15);
    test::click(panel->Widget(), win, 45, 15, true);
    test::click(panel->Widget(), win, 200, 200, true);
    EXPECT_EQ(log, (std::vector<std::string>{"label click", "image dbl", "panel click",
                                             "panel dbl"}));
    log.clear();
    label.setEnabled(false);
    test::click(panel->Widget(), win, 10, 15);
    EXPECT_TRUE(log.empty()) << "a disabled text takes the click and does nothing";

    // Synthesizes pointer motion on the panel's window; the extra reference is needed because
    // gdk_event_free drops the event's reference to its window.
    auto moveTo = [&](double x, double y) {
        GdkEvent* e = gdk_event_new(GDK_MOTION_NOTIFY);
        e->motion.window = GDK_WINDOW(g_object_ref(win));
        e->motion.x = x;
        e->motion.y = y;
        gtk_widget_event(panel->Widget(), e);
        gdk_event_free(e);
    };
    // (50, 30) is below the label's bottom at 28 but inside the image, which asks for the hand
    // cursor.
    moveTo(50, 30);
    ASSERT_NE(gdk_window_get_cursor(win), nullptr);
    EXPECT_EQ(gdk_cursor_get_cursor_type(gdk_window_get_cursor(win)), GDK_HAND2);
    // Over the label the cursor is reset to none, the window's default.
    moveTo(10, 15);
    EXPECT_EQ(gdk_window_get_cursor(win), nullptr) << "the text wants no hand";
}

// ---- list box ----

class ListTest : public ControlTest {
  protected:
    // Three rows, indexes 0 to 2; OnClick counts and records the index seen inside the handler.
    ListTest() {
        list = &form->add<TListBox>(*panel, "ListBox1", 8, 8, 88, 169);
        for (const char* s : {"0 Nix", "1 Tuner", "2 CD"})
            list->AddItem(s);
        list->OnClick = [this](TObject*) {
            ++events;
            indexSeen = list->ItemIndex();
        };
    }
    // The list box wraps a tree view as its child; rows and selection are read from that view.
    GtkWidget* view() { return gtk_bin_get_child(GTK_BIN(list->Widget())); }
    GtkTreeSelection* selection() { return gtk_tree_view_get_selection(GTK_TREE_VIEW(view())); }
    int selectedRows() { return gtk_tree_selection_count_selected_rows(selection()); }
    TListBox* list;
    int indexSeen = -5;
};

// Code changes raise no OnClick: deleting the selected last row leaves no selection, and neither
// renaming, refilling nor focusing after show selects or clicks.
TEST_F(ListTest, CodeChangesRaiseNoClick) {
    list->setItemIndex(2);
    list->Delete(2);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->AddItem("3 DVD");
    list->setItemIndex(1);
    list->setItem(1, "renamed");
    list->Clear();
    for (const char* s : {"a", "b"})
        list->AddItem(s);
    list->setItemIndex(0);
    showForm();
    list->SetFocus();
    test::pump();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->Item(1), "b");
}

// Cases run in order on one list: 1 selects, 3 and -2 are out of range and keep 1, -1 clears, 2
// selects the last row; GTK has one selected row exactly when the index is not -1.
TEST_F(ListTest, ItemIndexRules) {
    struct Case {
        int set, index;
    } cases[] = {{1, 1}, {3, 1}, {-2, 1}, {-1, -1}, {2, 2}};
    for (const Case& c : cases) {
        list->setItemIndex(c.set);
        EXPECT_EQ(list->ItemIndex(), c.index) << c.set;
        EXPECT_EQ(selectedRows(), c.index >= 0 ? 1 : 0);
    }
}

// Selecting through GTK counts as a user action: one click with index 1, then Down moves to row 2
// and raises a second.
TEST_F(ListTest, UserSelectionByMouseAndKeyboardRaisesClickWithOneRowSelected) {
    showForm();
    gtk_tree_selection_select_path(selection(), gtk_tree_path_new_from_indices(1, -1));
    EXPECT_EQ(events, 1);
    EXPECT_EQ(indexSeen, 1);
    EXPECT_EQ(selectedRows(), 1);

    // Keyboard: Down moves the selection to the next row.
    list->SetFocus();
    test::pump();
    test::sendKey(view(), GDK_Down);
    test::pump();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(selectedRows(), 1);
}

// A double click on row 1 first selects it, so the click handler already sees 1, then raises
// OnDblClick with the same index.
TEST_F(ListTest, DoubleClickSelectsFirstThenRaisesDoubleClick) {
    showForm();
    std::vector<std::string> log;
    list->OnClick = [&](TObject*) { log.push_back("click " + std::to_string(list->ItemIndex())); };
    list->OnDblClick = [&](TObject*) { log.push_back("dbl " + std::to_string(list->ItemIndex())); };
    GdkRectangle cell;
    GtkTreePath* path = gtk_tree_path_new_from_indices(1, -1);
    // The cell area is in bin window coordinates, the same window the click is sent to; the point
    // is the vertical middle of row 1.
    gtk_tree_view_get_cell_area(GTK_TREE_VIEW(view()), path, nullptr, &cell);
    gtk_tree_path_free(path);
    test::click(view(), gtk_tree_view_get_bin_window(GTK_TREE_VIEW(view())), 10,
                cell.y + cell.height / 2.0, true);
    test::pump();
    EXPECT_EQ(log, (std::vector<std::string>{"click 1", "dbl 1"}));
}

// Reading before, at or far past the count throws, as does writing row 3; row 0 is unchanged.
TEST_F(ListTest, ReadingAMissingRowThrows) {
    for (int i : {-1, 3, 100})
        EXPECT_THROW(list->Item(i), EListError) << i;
    EXPECT_THROW(list->setItem(3, "x"), EListError);
    EXPECT_EQ(list->Item(0), "0 Nix");
}

// ---- speed buttons ----

class SpeedTest : public ControlTest {
  protected:
    // Three buttons side by side in group 1 on the panel; each OnClick records Down as seen inside
    // the handler. A fourth button with the same group number sits in a group box and starts down.
    void make(bool allowAllUp) {
        for (int i = 0; i < 3; ++i) {
            auto& b = form->add<TSpeedButton>(*panel, "SpeedButton" + std::to_string(i + 1) + "A",
                                              10 + 20 * i, 28, 17, 24);
            b.setGroupIndex(1);
            b.setAllowAllUp(allowAllUp);
            b.OnClick = [this, &b](TObject*) { clicks.push_back(b.Down()); };
            buttons.push_back(&b);
        }
        // Same group number under another parent: a separate group.
        auto& group = form->add<TGroupBox>(*panel, "GroupBox1", 100, 100, 100, 60);
        other = &form->add<TSpeedButton>(group, "Other", 4, 4, 17, 24);
        other->setGroupIndex(1);
        other->setAllowAllUp(true);
        other->setDown(true);
    }
    // One character per button in order, e.g. "001" when only the third is down; each button's GTK
    // toggle state must agree.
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

// allowAllUp applies to the three panel buttons; after is the expected downs() string after the
// click.
struct SpeedCase {
    bool allowAllUp;
    int startDown; // -1: none
    int clicked;
    const char* after;
};

class SpeedClickTest : public SpeedTest, public ::testing::WithParamInterface<SpeedCase> {};

// The click goes through gtk_button_clicked; the group settles before OnClick runs, and exactly
// one click is raised.
TEST_P(SpeedClickTest, UserClickChangesStateBeforeOnClick) {
    const SpeedCase& c = GetParam();
    make(c.allowAllUp);
    if (c.startDown >= 0) buttons[static_cast<size_t>(c.startDown)]->setDown(true);
    EXPECT_TRUE(clicks.empty()) << "Down from code raises no click";
    gtk_button_clicked(GTK_BUTTON(buttons[static_cast<size_t>(c.clicked)]->Widget()));
    EXPECT_EQ(downs(), c.after);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], c.after[c.clicked] == '1') << "state seen inside OnClick";
    EXPECT_TRUE(other->Down()) << "another parent's group is untouched";
}

// Clicking an up button presses it and releases the others; clicking the down one releases it only
// when AllowAllUp is set, otherwise it stays down.
INSTANTIATE_TEST_SUITE_P(Groups, SpeedClickTest,
                         ::testing::Values(SpeedCase{true, -1, 0, "100"},
                                           SpeedCase{true, 0, 2, "001"},
                                           SpeedCase{true, 1, 1, "000"},  // released
                                           SpeedCase{false, 1, 1, "010"}, // stays down
                                           SpeedCase{false, 1, 0, "100"}));

// Down from code releases the rest of the group; with AllowAllUp, setDown(false) leaves all three
// up, all without clicks.
TEST_F(SpeedTest, DownFromCodeReleasesTheGroupWithoutClicks) {
    make(true);
    buttons[0]->setDown(true);
    buttons[2]->setDown(true);
    EXPECT_EQ(downs(), "001");
    buttons[2]->setDown(false);
    EXPECT_EQ(downs(), "000");
    EXPECT_TRUE(clicks.empty());
}

// Without setGroupIndex, setDown(true) is ignored and a click raises OnClick but leaves the button
// up, in GTK too.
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
    // An 8 x 8 RGBA picture of one colour; adopt takes over the reference from gdk_pixbuf_new. The
    // fill is 0xRRGGBBAA, so 0xFF0000FF is opaque red.
    auto make = [](guint32 rgba) {
        auto p = GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 8, 8));
        gdk_pixbuf_fill(p.get(), rgba);
        return p;
    };
    // Four distinct colours let the painted pixels tell which glyph is drawn.
    auto up = make(0xFF0000FF), disabled = make(0x808080FF), pressed = make(0x0000FFFF),
         down = make(0x00FF00FF);
    auto& b = form->add<TSpeedButton>(*panel, "SpeedButton1", 8, 8, 24, 24);
    b.setGroupIndex(7);
    b.setAllowAllUp(true);
    b.setGlyphs(up.get(), disabled.get(), pressed.get(), down.get());
    showForm();
    // The 8 x 8 picture covers 16..23 of the button at 8..31: its corners show the face.
    EXPECT_EQ(b.Glyph(), up.get());
    // Button 8..31, glyph 8 wide: (24 - 8) / 2 = 8, so 16..23; 15 and 24 lie just outside.
    EXPECT_EQ(test::pixelAt(*form, 16, 16), (test::Rgb{255, 0, 0}));
    EXPECT_EQ(test::pixelAt(*form, 23, 23), (test::Rgb{255, 0, 0}));
    EXPECT_NE(test::pixelAt(*form, 15, 15), (test::Rgb{255, 0, 0}));
    EXPECT_NE(test::pixelAt(*form, 24, 24), (test::Rgb{255, 0, 0}));
    // Each state picks its glyph: down green, disabled grey, pressed blue.
    b.setDown(true);
    EXPECT_EQ(b.Glyph(), down.get());
    EXPECT_EQ(test::pixelAt(*form, 20, 20), (test::Rgb{0, 255, 0}));
    b.setEnabled(false);
    EXPECT_EQ(b.Glyph(), disabled.get());
    b.setEnabled(true);
    gtk_button_pressed(GTK_BUTTON(b.Widget()));
    EXPECT_EQ(b.Glyph(), pressed.get());
    EXPECT_EQ(test::pixelAt(*form, 20, 20), (test::Rgb{0, 0, 255}));
    // Still down after release, so the down glyph returns.
    gtk_button_released(GTK_BUTTON(b.Widget()));
    EXPECT_EQ(b.Glyph(), down.get());
}

// ---- track bar, spin edit ----

TEST_F(ControlTest, TrackBarClampsAndNotifiesEveryDifferentPosition) {
    // Trace: 15 notifies; 15 again nothing; 99 clamps to 20; Max 5 pulls it to 5; Min 9 is above
    // Max and ignored; -3 clamps to Min 0; the drag to 4 notifies; 4.2 rounds to 4 again, so no
    // event.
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

// 300 clamps to 255 and notifies once; setting 255 again is no change; the value set through GTK
// notifies too.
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

// ---- layout ----

TEST_F(ControlTest, GroupBoxChildrenSitInItsClientAreaAlsoAtNegativePositions) {
    auto& outer = form->add<TGroupBox>(*panel, "GroupBox4", 8, 48, 336, 240);
    auto& inner = form->add<TGroupBox>(outer, "GroupBoxEXX", 104, -2, 220, 200);
    auto& label = form->add<TLabel>(inner, "Label1", 0, 0);
    label.setCaption("Activate");
    showForm();
    // Each place relative to the enclosing box, whichever window each of them is drawn on.
    int ix = 0, iy = 0, lx = 0, ly = 0;
    // gtk_widget_translate_coordinates relates widget origins whatever GdkWindow each is drawn on;
    // inner must sit 104 right of and 2 above outer's client origin.
    ASSERT_TRUE(gtk_widget_translate_coordinates(inner.Widget(), outer.Widget(), 0, 0, &ix, &iy));
    ASSERT_TRUE(gtk_widget_translate_coordinates(label.Widget(), inner.Widget(), 0, 0, &lx, &ly));
    GtkAllocation i;
    gtk_widget_get_allocation(inner.Widget(), &i);
    EXPECT_EQ(ix, outer.ClientOffsetX() + 104);
    EXPECT_EQ(iy, outer.ClientOffsetY() - 2);
    EXPECT_EQ(i.width, 220);
    EXPECT_EQ(lx, inner.ClientOffsetX());
    EXPECT_EQ(ly, inner.ClientOffsetY());
}

// The label takes the panel's font when added; colours, even symbolic clBtnFace, read back as set;
// the Pango description lists fallback families, weight and pixel size.
TEST_F(ControlTest, ColorsAreKeptExactlyAndFontsInherited) {
    panel->setFont(TFont{"Tahoma", 13, false});
    auto& label = form->add<TLabel>(*panel, "Label4", 8, 8);
    EXPECT_EQ(label.Font().pixelSize, 13);
    panel->setColor(0x504040);
    EXPECT_EQ(panel->Color(), 0x504040u);
    label.setColor(clBtnFace);
    EXPECT_EQ(label.Color(), clBtnFace);
    EXPECT_EQ(TFont({"Tahoma", 11, true}).pangoDescription(),
              "Tahoma, DejaVu Sans Condensed, DejaVu Sans, Bold 11px");

    // A link label is underlined; taking the underline away again removes it.
    auto underlined = [&] {
        // Looks at the first attribute range only; no attribute list means no underline.
        PangoAttrList* attrs = gtk_label_get_attributes(GTK_LABEL(label.Widget()));
        if (!attrs) return false;
        PangoAttrIterator* it = pango_attr_list_get_iterator(attrs);
        const bool found = pango_attr_iterator_get(it, PANGO_ATTR_UNDERLINE) != nullptr;
        pango_attr_iterator_destroy(it);
        return found;
    };
    TFont link{"Verdana", 13};
    link.underline = true;
    label.setFont(link);
    EXPECT_TRUE(underlined());
    link.underline = false;
    label.setFont(link);
    EXPECT_FALSE(underlined());
}

} // namespace
