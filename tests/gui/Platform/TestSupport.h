#pragma once
// Helpers shared by the platform tests: user input sent through GTK's own event path.

#include <gtk/gtk.h>

#include "Platform/Platform.h"

namespace test {

inline void pump() {
    for (int i = 0; i < 5; ++i)
        plat::Application::processMessages();
}

// The GtkLabel that shows a TLabel's text: the label's widget, or the one inside it when the text
// has a window of its own.
inline GtkWidget* textOf(plat::TLabel& label) {
    GtkWidget* w = label.Widget();
    return GTK_IS_BIN(w) ? gtk_bin_get_child(GTK_BIN(w)) : w;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline Rgb rgbOf(plat::TColor c) {
    return {static_cast<int>(plat::RedOf(c)), static_cast<int>(plat::GreenOf(c)),
            static_cast<int>(plat::BlueOf(c))};
}

// The colour that `form` shows at (x, y) of its client area, once everything is drawn.
inline Rgb pixelAt(plat::TForm& form, int x, int y) {
    pump();
    gdk_window_process_all_updates();
    GdkWindow* win = gtk_widget_get_window(GTK_WIDGET(form.Window()));
    GdkPixbuf* p = gdk_pixbuf_get_from_drawable(nullptr, win, nullptr, x, y, 0, 0, 1, 1);
    if (!p) return {-1, -1, -1};
    const guchar* d = gdk_pixbuf_get_pixels(p);
    Rgb c{d[0], d[1], d[2]};
    g_object_unref(p);
    return c;
}

// Keyboard focus comes from the X server, which gives it to whichever window it likes (other
// test programs may share the display); the toplevel is told it has it, as a focus-in would.
inline void giveKeyboardFocus(GtkWidget* widget) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    GdkEvent* e = gdk_event_new(GDK_FOCUS_CHANGE);
    e->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(toplevel)));
    e->focus_change.send_event = TRUE;
    e->focus_change.in = TRUE;
    gtk_widget_send_focus_change(toplevel, e);
    gdk_event_free(e);
}

// A key press and release as the keyboard would send them to `widget`'s window.
inline void sendKey(GtkWidget* widget, guint keyval) {
    giveKeyboardFocus(widget);
    GdkWindow* win = gtk_widget_get_window(widget);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* e = gdk_event_new(type);
        e->key.window = GDK_WINDOW(g_object_ref(win));
        e->key.send_event = TRUE;
        e->key.time = GDK_CURRENT_TIME;
        e->key.keyval = keyval;
        GdkKeymapKey* keys = nullptr;
        gint n = 0;
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_default(), keyval, &keys, &n) && n > 0)
            e->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
        g_free(keys);
        gtk_main_do_event(e);
        gdk_event_free(e);
    }
}

// A mouse button event on `win` at (x, y).
inline void sendButton(GtkWidget* widget, GdkWindow* win, GdkEventType type, double x, double y) {
    GdkEvent* e = gdk_event_new(type);
    e->button.window = GDK_WINDOW(g_object_ref(win));
    e->button.send_event = TRUE;
    e->button.time = GDK_CURRENT_TIME;
    e->button.x = x;
    e->button.y = y;
    e->button.button = 1;
    e->button.device = gdk_device_get_core_pointer();
    gtk_widget_event(widget, e);
    gdk_event_free(e);
}

// A single click, or a double click (press, release, press, double press, release).
inline void click(GtkWidget* widget, GdkWindow* win, double x, double y, bool twice = false) {
    sendButton(widget, win, GDK_BUTTON_PRESS, x, y);
    sendButton(widget, win, GDK_BUTTON_RELEASE, x, y);
    if (!twice) return;
    sendButton(widget, win, GDK_BUTTON_PRESS, x, y);
    sendButton(widget, win, GDK_2BUTTON_PRESS, x, y);
    sendButton(widget, win, GDK_BUTTON_RELEASE, x, y);
}

} // namespace test
