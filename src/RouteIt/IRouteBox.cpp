#include "RouteIt/IRouteBox.h"

namespace yelk {

TIRouteBox* IRouteBox = nullptr;

namespace {

// An ordinary window: besides resizing and closing it can be minimised and maximised.
void allowAllWindowFunctions(GtkWidget* window, gpointer) {
    GdkWindow* win = gtk_widget_get_window(window);
    gdk_window_set_functions(win, GDK_FUNC_ALL);
    gdk_window_set_decorations(win, GDK_DECOR_ALL);
}

} // namespace

TIRouteBox::TIRouteBox()
    : TForm("IRouteBox", 556, 483, plat::TBorderStyle::bsSizeable,
            plat::TPosition::poScreenCenter) {
    g_signal_connect_after(Window(), "realize", G_CALLBACK(allowAllWindowFunctions), nullptr);
}

} // namespace yelk
