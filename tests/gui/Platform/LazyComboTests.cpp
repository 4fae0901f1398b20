// Combo boxes built lazily. Their rows reach the toolkit only when the user can first reach the
// list: what they show before, and that every way of reaching the list finds the rows and the
// selection in it. In a window not shown yet the box itself waits for the window: it then looks
// and behaves as a box built at once. The widgets are looked up in the parent's area here, since
// handing one out completes it.
// Boxes that offer one list through the same model: what a hidden box shows, the hand-over when
// it is first shown, and each box keeping its own items once either changes them.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"

using namespace plat;

namespace {

// Each test gets a panel on an unshown form, holding an edit as child 0 and then the boxes made by
// newBox. The box numbering, the y positions and combo() all rely on this order.
class LazyComboTest : public ::testing::Test {
  protected:
    LazyComboTest() {
        form = std::make_unique<TForm>("First reach", 400, 300);
        panel = &form->add<TPanel>(*form, "Panel1", 0, 0, 400, 300);
        // The window's first field takes the focus when it is shown: not one of the boxes.
        form->add<TEdit>(*panel, "Edit1", 200, 8, 100, 21);
    }
    TComboBox& newBox(const std::vector<std::string>& items) {
        ++boxes;
        // The n-th box sits 30 pixels below the one before: box 1 at y 38, box 2 at y 68.
        auto& box = form->add<TComboBox>(*panel, "ComboBox" + std::to_string(boxes), 8,
                                         8 + 30 * boxes, 120, 21);
        for (const std::string& s : items)
            box.AddItem(s);
        // Every OnChange records the box's ItemIndex in picked, so a test can tell whether a reach
        // or a change raised a pick.
        box.OnChange = [this, &box](TObject*) { picked.push_back(box.ItemIndex()); };
        return box;
    }
    // The widget of the n-th box (from 1), without asking the control.
    GtkWidget* combo(int n) {
        // Child 0 is the edit, so box n is child n. This holds only while the boxes are built in
        // the order they were made.
        GList* children = gtk_container_get_children(GTK_CONTAINER(panel->ClientArea()));
        GtkWidget* w = GTK_WIDGET(g_list_nth_data(children, static_cast<guint>(n)));
        g_list_free(children);
        return w;
    }
    static GtkWidget* entryOf(GtkWidget* combo) { return gtk_bin_get_child(GTK_BIN(combo)); }
    // The arrow is an internal button, so it is found with forall rather than the child list; if
    // there is more than one button, the last one wins.
    static GtkWidget* arrowOf(GtkWidget* combo) {
        GtkWidget* arrow = nullptr;
        gtk_container_forall(
            GTK_CONTAINER(combo),
            [](GtkWidget* child, gpointer arrow) {
                if (GTK_IS_BUTTON(child)) *static_cast<GtkWidget**>(arrow) = child;
            },
            &arrow);
        return arrow;
    }
    // 0 means the rows have not yet been handed to the widget's model.
    static int rowsIn(GtkWidget* combo) {
        return gtk_tree_model_iter_n_children(gtk_combo_box_get_model(GTK_COMBO_BOX(combo)),
                                              nullptr);
    }
    std::unique_ptr<TForm> form;
    TPanel* panel;
    int boxes = 0;
    std::vector<int> picked;
};

const std::vector<std::string> levels = {"off", "dark", "bright"};

TEST_F(LazyComboTest, ShownStateAndTypingBeforeTheListIsReached) {
    TComboBox& box = newBox(levels);
    form->Show();
    test::pump();
    GtkWidget* w = combo(1);
    // After the show, the widget exists but its model is still empty.
    ASSERT_EQ(rowsIn(w), 0) << "the rows wait for the user";
    EXPECT_TRUE(gtk_widget_is_sensitive(arrowOf(w))) << "the arrow shows that there are items";

    // Each step changes the box by code, then checks the control's index and the widget's entry.
    // The text "dark" finds item 1 although the widget has no rows, so the control matches text
    // against its own items; unmatched text gives -1 but still shows.
    struct Step {
        const char* what;
        std::function<void(TComboBox&)> change;
        int index;
        const char* text;
    } steps[] = {
        {"item 2", [](TComboBox& b) { b.setItemIndex(2); }, 2, "bright"},
        {"text of item 1", [](TComboBox& b) { b.setText("dark"); }, 1, "dark"},
        {"other text", [](TComboBox& b) { b.setText("other"); }, -1, "other"},
        {"none", [](TComboBox& b) { b.setItemIndex(-1); }, -1, ""},
    };
    for (const Step& s : steps) {
        s.change(box);
        EXPECT_EQ(box.ItemIndex(), s.index) << s.what;
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entryOf(w))), s.text) << s.what;
    }
    EXPECT_TRUE(picked.empty()) << "code changes raise nothing";

    box.setItemIndex(1);
    // Text put straight into the entry is what Text() reports, yet ItemIndex stays 1 and no pick
    // is raised.
    gtk_entry_set_text(GTK_ENTRY(entryOf(w)), "bright"); // pasted: no pick until taken
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(box.ItemIndex(), 1);
    EXPECT_EQ(box.Text(), "bright");

    // As in any box, an empty list dims the arrow.
    box.Clear();
    EXPECT_FALSE(gtk_widget_is_sensitive(arrowOf(w)));
    box.AddItem("off");
    EXPECT_TRUE(gtk_widget_is_sensitive(arrowOf(w)));
}

// Sends `event` of `type` to `widget`'s `window` through GTK's own event path.
void send(GdkEventType type, GtkWidget* widget, GdkWindow* window) {
    // The event holds a reference to the window, dropped by gdk_event_free.
    GdkEvent* e = gdk_event_new(type);
    e->any.window = GDK_WINDOW(g_object_ref(window));
    e->any.send_event = TRUE;
    // Scroll events go through gtk_main_do_event, which finds the widget from the window. Any
    // other type is filled in as a crossing event and handed straight to the widget.
    if (type == GDK_SCROLL) {
        e->scroll.direction = GDK_SCROLL_DOWN;
        e->scroll.device = gdk_device_get_core_pointer();
        gtk_main_do_event(e);
    } else {
        e->crossing.detail = GDK_NOTIFY_NONLINEAR;
        e->crossing.mode = GDK_CROSSING_NORMAL;
        gtk_widget_event(widget, e);
    }
    gdk_event_free(e);
}

TEST_F(LazyComboTest, EveryFirstReachFindsTheRowsAndTheSelection) {
    // Five boxes, each reached a different way. Only the wheel picks anything: scrolling down
    // moves the selection from 1 to 2, raising one pick.
    enum class Reach { pointerOverText, pointerOverArrow, focus, scroll, popup };
    struct Case {
        const char* what;
        Reach reach;
        std::vector<int> picks; // what the reach itself picks
    } cases[] = {
        {"pointer over the text", Reach::pointerOverText, {}},
        {"pointer over the arrow", Reach::pointerOverArrow, {}},
        {"keyboard focus", Reach::focus, {}},
        {"wheel", Reach::scroll, {2}},
        {"list opened", Reach::popup, {}},
    };
    // All boxes start at item 1 and are made before the show, so none has its rows yet.
    std::vector<TComboBox*> made;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        made.push_back(&newBox(levels));
        made.back()->setItemIndex(1);
    }
    form->Show();
    test::pump();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TComboBox& box = *made[i];
        GtkWidget* w = combo(static_cast<int>(i) + 1);
        picked.clear();
        // Each box still has no rows here, so reaching one box does not fill the others.
        ASSERT_EQ(rowsIn(w), 0) << c.what;
        switch (c.reach) {
        case Reach::pointerOverText:
            send(GDK_ENTER_NOTIFY, entryOf(w), gtk_widget_get_window(entryOf(w)));
            break;
        case Reach::pointerOverArrow: {
            GtkWidget* arrow = arrowOf(w);
            ASSERT_NE(arrow, nullptr);
            send(GDK_ENTER_NOTIFY, arrow, gtk_button_get_event_window(GTK_BUTTON(arrow)));
            break;
        }
        case Reach::focus:
            box.SetFocus();
            // Both the control's SetFocus and real keyboard focus on the widget are given.
            test::giveKeyboardFocus(w);
            break;
        case Reach::scroll:
            send(GDK_SCROLL, entryOf(w), gtk_widget_get_window(entryOf(w)));
            break;
        case Reach::popup: {
            // The popup's menu is attached to the combo; its item count shows the rows were there
            // when the list opened.
            gtk_combo_box_popup(GTK_COMBO_BOX(w));
            test::pump();
            GList* menus = gtk_menu_get_for_attach_widget(w);
            ASSERT_NE(menus, nullptr) << c.what;
            GList* items = gtk_container_get_children(GTK_CONTAINER(menus->data));
            EXPECT_EQ(g_list_length(items), levels.size()) << c.what;
            g_list_free(items);
            gtk_combo_box_popdown(GTK_COMBO_BOX(w));
            break;
        }
        }
        test::pump();
        // The selection stays at 1 unless the reach picked something, as the wheel's 2 does.
        const int expected = c.picks.empty() ? 1 : c.picks.back();
        EXPECT_EQ(rowsIn(w), 3) << c.what;
        EXPECT_EQ(picked, c.picks) << c.what;
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(w)), expected) << c.what;
        EXPECT_EQ(box.ItemIndex(), expected) << c.what;
        EXPECT_EQ(box.Text(), levels[static_cast<std::size_t>(expected)]) << c.what;

        // The user's pick from the list now reaches the program.
        picked.clear();
        // With the rows in place, the widget's own change raises exactly one pick.
        gtk_combo_box_set_active(GTK_COMBO_BOX(w), 0);
        EXPECT_EQ(picked, std::vector<int>{0}) << c.what;
        EXPECT_EQ(box.Text(), "off") << c.what;
    }
}

TEST_F(LazyComboTest, ArrowKeysPickFromAListNotReachedBefore) {
    TComboBox& box = newBox(levels);
    box.setItemIndex(0);
    form->Show();
    test::pump();
    GtkWidget* w = combo(1);
    box.SetFocus();
    // From item 0, the first Down both fills the list and moves to 1, raising one pick; the second
    // Down moves to 2.
    test::sendKey(entryOf(w), GDK_Down);
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_EQ(box.Text(), "dark");
    test::sendKey(entryOf(w), GDK_Down);
    EXPECT_EQ(picked, (std::vector<int>{1, 2}));
    EXPECT_EQ(box.Text(), "bright");
}

// The second box shares the first box's items and selects item 2. Reaching it fills only its own
// widget: the first widget stays empty.
TEST_F(LazyComboTest, SharedListReachedInOneBoxLeavesTheOtherAsItWas) {
    TComboBox& first = newBox(levels);
    TComboBox& second = newBox({});
    second.ShareItems(first);
    second.setItemIndex(2);
    form->Show();
    test::pump();
    send(GDK_ENTER_NOTIFY, entryOf(combo(2)), gtk_widget_get_window(entryOf(combo(2))));
    EXPECT_EQ(rowsIn(combo(2)), 3);
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(combo(2))), 2);
    EXPECT_EQ(rowsIn(combo(1)), 0);

    // The first box takes a list of its own; the second keeps the rows it shows.
    first.AddItem("blinding");
    EXPECT_EQ(second.Count(), 3);
    EXPECT_EQ(rowsIn(combo(2)), 3);
    EXPECT_EQ(second.Text(), "bright");
    send(GDK_ENTER_NOTIFY, entryOf(combo(1)), gtk_widget_get_window(entryOf(combo(1))));
    EXPECT_EQ(rowsIn(combo(1)), 4);
    EXPECT_TRUE(picked.empty());
}

// The state that code gives a box, to compare a box built late with one built at once.
void giveState(TComboBox& box, TComboBox& before) {
    // Starts from the box's current font so that only bold and the pixel size differ.
    TFont bold = box.Font();
    bold.bold = true;
    bold.pixelSize = 14;
    box.setFont(bold);
    box.setColor(RGB(0, 0, 128));
    box.setFontColor(clYellow);
    box.setHint("pick a level");
    box.setItemIndex(2);
    box.setEnabled(false);
    box.setDropDownCount(2);
    // Both boxes must share the same parent, whose tab order becomes box then `before`.
    box.Parent()->setTabOrder({&box, &before});
}

// Reads the "font" property of the combo's first cell renderer; at least one cell must exist.
std::string cellFont(GtkWidget* combo) {
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
    gchar* font = nullptr;
    g_object_get(cells->data, "font", &font, nullptr);
    std::string f = font ? font : "";
    g_free(font);
    g_list_free(cells);
    return f;
}

// late and hidden get their state before the show, early and sibling after it. Every visible
// property of the two is then compared.
TEST_F(LazyComboTest, BoxBuiltWhenItsWindowIsShownLooksAsOneBuiltAtOnce) {
    TComboBox& late = newBox(levels);
    TComboBox& hidden = newBox(levels);
    hidden.Hide();
    giveState(late, hidden);
    EXPECT_EQ(late.Text(), "bright");
    // Before the show, the panel holds only the edit: neither box is built, although Text()
    // already answers.
    GList* children = gtk_container_get_children(GTK_CONTAINER(panel->ClientArea()));
    EXPECT_EQ(g_list_length(children), 1u) << "only the edit is built";
    g_list_free(children);

    form->Show();
    test::pump();
    TComboBox& early = newBox(levels);
    TComboBox& sibling = newBox(levels);
    giveState(early, sibling);
    test::pump();

    GtkWidget* l = late.Widget();
    GtkWidget* e = early.Widget();
    // The allocation matches the 120x21 the box was placed with.
    for (auto [w, box] : {std::pair{l, &late}, std::pair{e, &early}}) {
        const char* which = box == &late ? "late" : "early";
        GtkAllocation a;
        gtk_widget_get_allocation(w, &a);
        EXPECT_EQ(a.width, 120) << which;
        EXPECT_EQ(a.height, 21) << which;
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entryOf(w))), "bright") << which;
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(w)), 2) << which;
        EXPECT_FALSE(gtk_widget_is_sensitive(w)) << which;
        gchar* tip = gtk_widget_get_tooltip_text(w);
        EXPECT_STREQ(tip, "pick a level") << which;
        g_free(tip);
    }
    // The widget names must match too, for both the entry and the combo.
    EXPECT_STREQ(gtk_widget_get_name(entryOf(l)), gtk_widget_get_name(entryOf(e)));
    EXPECT_STREQ(gtk_widget_get_name(l), gtk_widget_get_name(e));
    EXPECT_EQ(cellFont(l), cellFont(e));
    EXPECT_NE(cellFont(l).find("Bold"), std::string::npos);
    // The box hidden by code stays hidden once built.
    EXPECT_FALSE(gtk_widget_get_visible(hidden.Widget()));

    GList* chain = nullptr;
    ASSERT_TRUE(gtk_container_get_focus_chain(GTK_CONTAINER(panel->ClientArea()), &chain));
    // The last tab order given is the early pair's.
    EXPECT_EQ(g_list_length(chain), 2u);
    g_list_free(chain);
    // A new tab order replaces the old chain, and the hidden box's widget is still listed in it.
    panel->setTabOrder({&late, &hidden});
    ASSERT_TRUE(gtk_container_get_focus_chain(GTK_CONTAINER(panel->ClientArea()), &chain));
    EXPECT_EQ(g_list_nth_data(chain, 0), l);
    EXPECT_EQ(g_list_nth_data(chain, 1), hidden.Widget());
    g_list_free(chain);

    // The box was disabled by giveState; once enabled, a pick in its widget reaches OnChange.
    late.setEnabled(true);
    gtk_combo_box_set_active(GTK_COMBO_BOX(l), 0);
    EXPECT_EQ(picked, std::vector<int>{0});
    EXPECT_EQ(late.Text(), "off");
}

// The order given before any widget exists is applied when they are built: second first, then
// first.
TEST_F(LazyComboTest, TabOrderGivenBeforeTheBoxesAreBuiltHolds) {
    TComboBox& first = newBox(levels);
    TComboBox& second = newBox(levels);
    panel->setTabOrder({&second, &first});
    form->Show();
    test::pump();
    GList* chain = nullptr;
    ASSERT_TRUE(gtk_container_get_focus_chain(GTK_CONTAINER(panel->ClientArea()), &chain));
    EXPECT_EQ(g_list_length(chain), 2u);
    EXPECT_EQ(g_list_nth_data(chain, 0), combo(2));
    EXPECT_EQ(g_list_nth_data(chain, 1), combo(1));
    g_list_free(chain);
}

// The name in the row that the colour box `w` shows as selected ("" for none).
std::string shownName(GtkWidget* w) {
    GtkTreeIter it;
    if (!gtk_combo_box_get_active_iter(GTK_COMBO_BOX(w), &it)) return "";
    gchar* name = nullptr;
    // Column 1 of the colour box's model holds the name that Item returns, as the comparisons with
    // Item below show.
    gtk_tree_model_get(gtk_combo_box_get_model(GTK_COMBO_BOX(w)), &it, 1, &name, -1);
    std::string n = name ? name : "";
    g_free(name);
    return n;
}

// Three colour boxes, each reached a different way. Only the Down key picks, moving the selection
// from 1 to 2.
TEST_F(LazyComboTest, ColourBoxShowsItsSelectionAndOffersEveryRowOnceReached) {
    enum class Reach { pointer, keyboard, popup };
    struct Case {
        const char* what;
        Reach reach;
        std::vector<int> picks; // what the reach itself picks
    } cases[] = {
        {"pointer over the box", Reach::pointer, {}},
        {"arrow key", Reach::keyboard, {2}},
        {"list opened", Reach::popup, {}},
    };
    std::vector<TColorBox*> made;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        auto& box = form->add<TColorBox>(*panel, "ColorBox" + std::to_string(i), 8,
                                         8 + 30 * static_cast<int>(i), 120, 22);
        for (auto [name, colour] : {std::pair{"Off", clBlack}, {"Red", clRed}, {"Blue", clBlue}})
            box.AddItem(name, colour);
        box.setItemIndex(1);
        box.OnChange = [this, &box](TObject*) { picked.push_back(box.ItemIndex()); };
        made.push_back(&box);
    }
    form->Show();
    test::pump();

    // Before: the box shows what code selects, with its arrow ready.
    TColorBox& first = *made[0];
    GtkWidget* w0 = combo(1);
    // Before any reach, the widget already shows each selection given by code, including none for
    // -1, with the arrow sensitive.
    for (int index : {-1, 2, 1}) {
        first.setItemIndex(index);
        EXPECT_EQ(shownName(w0), index < 0 ? "" : first.Item(index)) << index;
        EXPECT_TRUE(gtk_widget_is_sensitive(arrowOf(w0))) << index;
    }
    // Item 1 is "Red", so Selected gives its colour.
    EXPECT_EQ(first.Selected(), clRed);
    EXPECT_TRUE(picked.empty());

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TColorBox& box = *made[i];
        GtkWidget* w = combo(static_cast<int>(i) + 1);
        picked.clear();
        // Before a reach the model holds fewer than all three rows, yet enough to show the
        // selection.
        ASSERT_LT(rowsIn(w), 3) << c.what << ": the rows wait for the user";
        switch (c.reach) {
        case Reach::pointer:
            send(GDK_ENTER_NOTIFY, arrowOf(w), gtk_button_get_event_window(GTK_BUTTON(arrowOf(w))));
            break;
        case Reach::keyboard:
            box.SetFocus();
            // The key goes to the arrow button, where the focus lands in a colour box.
            test::sendKey(arrowOf(w), GDK_Down);
            break;
        case Reach::popup:
            gtk_combo_box_popup(GTK_COMBO_BOX(w));
            test::pump();
            gtk_combo_box_popdown(GTK_COMBO_BOX(w));
            break;
        }
        test::pump();
        const int expected = c.picks.empty() ? 1 : c.picks.back();
        EXPECT_EQ(rowsIn(w), 3) << c.what;
        EXPECT_EQ(picked, c.picks) << c.what;
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(w)), expected) << c.what;
        EXPECT_EQ(shownName(w), box.Item(expected)) << c.what;

        picked.clear();
        gtk_combo_box_set_active(GTK_COMBO_BOX(w), 0);
        EXPECT_EQ(picked, std::vector<int>{0}) << c.what;
        // Picking row 0 makes Selected the colour added with "Off".
        EXPECT_EQ(box.Selected(), clBlack) << c.what;
    }
}

// Two boxes on the form itself. The second shares the first box's three items, and only the second
// box records picks.
class SharedListTest : public ::testing::Test {
  protected:
    SharedListTest() {
        form = std::make_unique<TForm>("Shared", 300, 100);
        first = &form->add<TComboBox>(*form, "ComboBox1", 8, 8, 120, 21);
        second = &form->add<TComboBox>(*form, "ComboBox2", 140, 8, 120, 21);
        for (const char* s : {"00 TV 1", "01 TV 2", "02 Video"})
            first->AddItem(s);
        second->ShareItems(*first);
        second->OnChange = [this](TObject*) { picked.push_back(second->ItemIndex()); };
    }
    // Calls Widget(), which builds the box; only for use once the form is shown.
    int rowsInWidget(TComboBox& box) {
        GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(box.Widget()));
        return gtk_tree_model_iter_n_children(model, nullptr);
    }
    std::unique_ptr<TForm> form;
    TComboBox* first;
    TComboBox* second;
    std::vector<int> picked;
};

TEST_F(SharedListTest, HiddenBoxShowsItsSelectionAndTakesTheListWhenShown) {
    // Before the show, the shared box already answers with the first box's items for index, text
    // and lookup by text, and raises no pick.
    EXPECT_EQ(second->Items(), first->Items());
    second->setItemIndex(2);
    EXPECT_EQ(second->Text(), "02 Video");
    second->setItemIndex(-1);
    EXPECT_EQ(second->Text(), "");
    second->setText("01 TV 2");
    EXPECT_EQ(second->ItemIndex(), 1);
    EXPECT_TRUE(picked.empty());

    form->Show();
    test::pump();
    // Once shown, both widgets use the very same GtkTreeModel.
    EXPECT_EQ(gtk_combo_box_get_model(GTK_COMBO_BOX(second->Widget())),
              gtk_combo_box_get_model(GTK_COMBO_BOX(first->Widget())));
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(second->Widget())), 1);
    EXPECT_EQ(second->Text(), "01 TV 2");
    EXPECT_TRUE(picked.empty()) << "handing the list over is no pick";

    // A pick in the second box raises only its own OnChange and leaves the first box's index at
    // -1: each box keeps its own selection even with a shared model.
    gtk_combo_box_set_active(GTK_COMBO_BOX(second->Widget()), 2);
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(first->ItemIndex(), -1);
}

TEST_F(SharedListTest, ChangingItemsUnshares) {
    form->Show();
    test::pump();
    second->setItemIndex(1);
    // Adding to the first box ends the sharing: it gets four rows, while the second keeps three
    // rows and its selection.
    first->AddItem("03 Video 2");
    EXPECT_EQ(first->Count(), 4);
    EXPECT_EQ(rowsInWidget(*first), 4);
    EXPECT_EQ(second->Count(), 3);
    EXPECT_EQ(rowsInWidget(*second), 3);
    EXPECT_EQ(second->Text(), "01 TV 2");

    // The second box's own AddItem keeps its selection at index 1 in both the control and the
    // widget.
    second->AddItem("extra");
    EXPECT_EQ(rowsInWidget(*second), 4);
    EXPECT_EQ(second->ItemIndex(), 1);
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(second->Widget())), 1);

    // The second box shares the first box's four items again, then Clear on the first unshares
    // them once more, leaving the second with its four.
    second->ShareItems(*first);
    first->Clear();
    EXPECT_EQ(rowsInWidget(*first), 0);
    EXPECT_EQ(second->Count(), 4);
    EXPECT_EQ(rowsInWidget(*second), 4);
}

} // namespace
