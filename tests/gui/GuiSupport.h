#pragma once
// What the GUI tests share: letting the toolkit catch up, and user input sent through
// GTK's own event path.

#include "Platform/Platform.h"
#include "Platform/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace yelk::test {

inline void settle() {
    for (int i = 0; i < 5; ++i) {
        plat::Application::processMessages();
        gdk_window_process_all_updates();
        gdk_flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Delivers an event the way the main loop delivers the X server's, and frees it.
inline void deliver(GdkEvent* event, GtkWidget* window) {
    event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
    event->any.send_event = TRUE;
    gtk_main_do_event(event);
    gdk_event_free(event);
}

// A key press and release on `window`, which is given the keyboard focus first.
inline void pressKey(GtkWidget* window, guint keyval) {
    ::test::sendKey(window, keyval);
}

inline void pressCloseBox(GtkWidget* window) {
    deliver(gdk_event_new(GDK_DELETE), window);
}

// A mouse click on a widget (a picture, a list's rows); `twice` makes it a double click. A
// widget without a window of its own, not even one that only catches the pointer (a text, a
// picture), is clicked in its middle, on the window it is drawn on, whose owner receives the
// click as it would the pointer's.
inline void userClick(GtkWidget* widget, bool twice = false) {
    GtkWidget* receiver = widget;
    double x = 0, y = 0;
    if (!gtk_widget_get_has_window(widget) && !GTK_IS_EVENT_BOX(widget)) {
        GtkAllocation a;
        gtk_widget_get_allocation(widget, &a);
        x = a.x + a.width / 2.0;
        y = a.y + a.height / 2.0;
        gpointer owner = nullptr;
        gdk_window_get_user_data(gtk_widget_get_window(widget), &owner);
        receiver = GTK_WIDGET(owner);
    }
    ::test::click(receiver, gtk_widget_get_window(receiver), x, y, twice);
    if (twice) settle();
}

// A click as the X server delivers it: through the program's whole event path, on whatever the
// window shows at (x, y) of `control` (its middle when not given); `clicks` 2 is a double click.
inline void serverClick(plat::TControl& control, int x = -1, int y = -1, int clicks = 1) {
    GtkWidget* widget = control.Widget();
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    GtkAllocation a;
    gtk_widget_get_allocation(widget, &a);
    if (x < 0) x = a.width / 2, y = a.height / 2;
    int tx = 0, ty = 0;
    ASSERT_TRUE(gtk_widget_translate_coordinates(widget, top, x, y, &tx, &ty));
    GdkWindow* win = gtk_widget_get_window(top);
    gdk_window_raise(win);
    settle();
    for (int i = 0; i < clicks; ++i)
        for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
            ASSERT_TRUE(gdk_test_simulate_button(win, tx, ty, 1, GdkModifierType(0), type));
    gdk_display_sync(gdk_display_get_default());
    settle();
}

using ::test::saveWindowShot;

// What `form` shows.
inline void saveShot(plat::TForm& form, const std::string& name) {
    saveWindowShot(gtk_widget_get_window(GTK_WIDGET(form.Window())), name);
}

// --- what a user does to the controls, through the widgets' own signals ---

inline GtkTreeView* treeOf(plat::TListBox& list) {
    GtkWidget* w = list.Widget();
    if (GTK_IS_TREE_VIEW(w)) return GTK_TREE_VIEW(w);
    return GTK_TREE_VIEW(gtk_bin_get_child(GTK_BIN(w)));
}

// A user's selection of a row, with the mouse or the keyboard.
inline void userSelect(plat::TListBox& list, int row) {
    GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(treeOf(list)), path);
    gtk_tree_path_free(path);
}

inline std::vector<std::string> rows(plat::TListBox& list) {
    std::vector<std::string> result;
    for (int i = 0; i < list.Count(); ++i)
        result.push_back(list.Item(i));
    return result;
}

// A user's pick in a drop-down list (a combo box or the colour box).
inline void userPick(plat::TControl& box, int item) {
    gtk_combo_box_set_active(GTK_COMBO_BOX(box.Widget()), item);
}

// Typing or pasting into an edit: the entry's own length limit applies.
inline void userType(plat::TEdit& edit, const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(edit.Widget()), text.c_str());
}

// A user typing into a combo box's text field.
inline void userType(plat::TComboBox& box, const std::string& text) {
    gtk_entry_set_text(GTK_ENTRY(gtk_bin_get_child(GTK_BIN(box.Widget()))), text.c_str());
}

// A click on a check box.
inline void userToggle(plat::TCheckBox& box) {
    gtk_button_clicked(GTK_BUTTON(box.Widget()));
}

// A check box brought to a state as a click would.
inline void userTick(plat::TCheckBox& box, bool ticked) {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box.Widget()), ticked);
}

// The whole screen: all windows and pop-ups.
inline void saveScreen(const std::string& name) {
    settle();
    saveWindowShot(gdk_get_default_root_window(), name);
}

} // namespace yelk::test
