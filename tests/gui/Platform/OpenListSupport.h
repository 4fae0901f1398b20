#pragma once
// The open list of a combo box or the colour box (a menu attached to the box), and a user's pick
// in it.

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "TestSupport.h"

namespace test {

// The open list of a box, or null.
inline GtkWidget* menuOf(GtkWidget* combo) {
    GList* menus = gtk_menu_get_for_attach_widget(combo);
    return menus ? GTK_WIDGET(menus->data) : nullptr;
}

inline GtkWidget* rowOf(GtkWidget* menu, int row) {
    GList* rows = gtk_container_get_children(GTK_CONTAINER(menu));
    auto* w = static_cast<GtkWidget*>(g_list_nth_data(rows, static_cast<guint>(row)));
    g_list_free(rows);
    return w;
}

// Closes the open list of `combo` and waits until the X server has taken the list's grab and
// window away: a list opened again at once would otherwise meet the unmapping of the old one,
// which GTK takes for a broken grab, and close.
inline void closeList(GtkWidget* combo) {
    gtk_combo_box_popdown(GTK_COMBO_BOX(combo));
    gdk_display_sync(gdk_display_get_default());
    pump();
}

// The row the open list highlights, -1 for none.
inline int highlighted(GtkWidget* menu) {
    GtkWidget* active = GTK_MENU_SHELL(menu)->active_menu_item;
    if (!active) return -1;
    GList* rows = gtk_container_get_children(GTK_CONTAINER(menu));
    const int row = g_list_index(rows, active);
    g_list_free(rows);
    return row;
}

// True when `row` of the open list lies wholly inside the list's window on the screen, clear of
// the scroll arrows of a list that scrolls.
inline bool rowInView(GtkWidget* menu, int row) {
    GtkWidget* item = rowOf(menu, row);
    GdkWindow* shown = gtk_widget_get_window(gtk_widget_get_toplevel(menu));
    int wx = 0, wy = 0, ww = 0, wh = 0, ix = 0, iy = 0;
    gdk_window_get_origin(shown, &wx, &wy);
    gdk_drawable_get_size(shown, &ww, &wh);
    gdk_window_get_origin(GTK_MENU_ITEM(item)->event_window, &ix, &iy);
    GtkAllocation a;
    gtk_widget_get_allocation(item, &a);
    gint arrow = 0;
    gtk_widget_style_get(menu, "scroll-arrow-vlength", &arrow, NULL);
    const int top = wy + (GTK_MENU(menu)->upper_arrow_visible ? arrow : 0);
    const int bottom = wy + wh - (GTK_MENU(menu)->lower_arrow_visible ? arrow : 0);
    return iy >= top && iy + a.height <= bottom;
}

enum class Way { mouse, keyboard };

// Opens the list of `combo` and picks `row` in it as a user does: the mouse pointed at the row and
// released over it, or the keyboard's arrows and Enter.
inline void pickInOpenList(GtkWidget* combo, int row, Way way) {
    gtk_combo_box_popup(GTK_COMBO_BOX(combo));
    pump();
    GtkWidget* menu = menuOf(combo);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(gtk_widget_get_visible(menu));
    if (way == Way::keyboard) {
        // From the highlighted row to `row`.
        int at = highlighted(menu);
        for (; at < row; ++at)
            sendKey(menu, GDK_Down);
        for (; at > row; --at)
            sendKey(menu, GDK_Up);
        sendKey(menu, GDK_Return);
    } else {
        GtkWidget* item = rowOf(menu, row);
        gtk_menu_shell_select_item(GTK_MENU_SHELL(menu), item);
        // Later than the list's opening, as a release that ends a pick rather than the click
        // that opened it.
        GdkEvent* e = gdk_event_new(GDK_BUTTON_RELEASE);
        e->button.window = GDK_WINDOW(g_object_ref(GTK_MENU_ITEM(item)->event_window));
        e->button.send_event = TRUE;
        e->button.time = static_cast<guint32>(g_get_monotonic_time() / 1000) + 10000;
        e->button.x = 4;
        e->button.y = 4;
        e->button.button = 1;
        e->button.device = gdk_device_get_core_pointer();
        gtk_main_do_event(e);
        gdk_event_free(e);
    }
    pump();
    EXPECT_FALSE(gtk_widget_get_visible(menu)) << "the pick closes the list";
}

} // namespace test
