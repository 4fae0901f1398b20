#pragma once
// Helpers shared by the platform tests: user input sent through GTK's own event path.

#include <gtk/gtk.h>

#include "Platform/Platform.h"

namespace test {

inline void pump() {
    for (int i = 0; i < 5; ++i)
        plat::Application::processMessages();
}

// A key press and release as the keyboard would send them to `widget`'s window.
inline void sendKey(GtkWidget* widget, guint keyval) {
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
