// The editor: creates its six windows and runs until the main window is closed.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "MainWindow/Windows.h"
#include "Platform/Platform.h"

namespace {

// With YELK_EXIT_WHEN_SHOWN=1 the program ends as soon as its main window has been drawn for the
// first time: the start-up benchmark times process start to a visible window. When it also names
// a pipe in YELK_SHOWN_FD, one byte there marks the moment, before the windows are torn down.
gboolean quitWhenIdle(gpointer) {
    gdk_display_sync(gdk_display_get_default());
    if (const char* fd = std::getenv("YELK_SHOWN_FD")) {
        const char shown = '1';
        if (write(std::atoi(fd), &shown, 1) != 1) std::perror("YELK_SHOWN_FD");
    }
    plat::Application::terminate();
    return FALSE;
}

gboolean firstExpose(GtkWidget* widget, GdkEventExpose*, gpointer) {
    static bool seen = false;
    if (!seen) {
        seen = true;
        // Below the redraw priority, so every control of the window has been painted.
        g_idle_add_full(G_PRIORITY_LOW, quitWhenIdle, nullptr, nullptr);
    }
    g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(firstExpose), nullptr);
    return FALSE;
}

void exitWhenShown(plat::TForm& mainForm) {
    const char* flag = std::getenv("YELK_EXIT_WHEN_SHOWN");
    if (!flag || std::strcmp(flag, "1") != 0) return;
    // The client area covers the whole window, so it is the one that receives the expose.
    GtkWidget* client = gtk_bin_get_child(GTK_BIN(mainForm.Window()));
    g_signal_connect_after(client, "expose-event", G_CALLBACK(firstExpose), nullptr);
}

} // namespace

int main(int argc, char** argv) {
    plat::Application::init(argc, argv);
    yelk::SetProgramArguments(argc, argv);
    auto windows = yelk::CreateWindows();
    exitWhenShown(*yelk::YelkBox);
    // Shows the main window, whose show handler brings the settings and controls into their start
    // state and loads the file named by the first argument.
    plat::Application::run();
    return 0;
}
