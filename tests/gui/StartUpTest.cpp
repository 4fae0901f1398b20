// Start-up and end: the editor as a separate program, started with a settings file, shows that
// file, and closing its main window ends it without writing anything; the secondary windows
// build their widgets only when first shown.

#include "EditorFixture.h"
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsImage.h"

#include <gtest/gtest.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace yelk::test {
namespace {

std::string windowTitle(Display* display, Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return "";
    std::string title = name;
    XFree(name);
    return title;
}

// The children of `window`, lowest in the stacking order first.
std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> result;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return result;
    result.assign(children, children + count);
    if (children) XFree(children);
    return result;
}

// The window with that title, searched from `under` down as deep as a window manager's frames
// go, or 0.
Window findWindow(Display* display, const std::string& title, Window under = 0, int depth = 0) {
    if (!under) under = DefaultRootWindow(display);
    for (Window child : childrenOf(display, under)) {
        if (windowTitle(display, child) == title) return child;
        if (depth < 3)
            if (Window found = findWindow(display, title, child, depth + 1)) return found;
    }
    return 0;
}

// The window's _NET_WM_WINDOW_TYPE, "" when it has none.
std::string windowType(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), 0,
                           1, False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data && count == 1) {
        if (char* atom = XGetAtomName(display, *reinterpret_cast<Atom*>(data))) {
            name = atom;
            XFree(atom);
        }
    }
    if (data) XFree(data);
    return name;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return window && XGetWindowAttributes(display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

// Where the window, or the frame a window manager put it in, stands among the screen's
// windows: a higher number lies above a lower one.
int stackingPlace(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    for (;;) {
        Window r = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &r, &parent, &children, &count)) return -1;
        if (children) XFree(children);
        if (parent == root) break;
        window = parent;
    }
    const std::vector<Window> stack = childrenOf(display, root);
    for (std::size_t i = 0; i < stack.size(); ++i)
        if (stack[i] == window) return static_cast<int>(i);
    return -1;
}

// What a window manager sends when the user presses the close box.
void pressCloseBox(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

template <class Ready> bool waitFor(Ready ready, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ready();
}

// Starts the editor on a file of the defaults (with the routing window turned on when
// `routing`), finds its main window, closes it and checks that the program ends.
void startAndClose(bool routing) {
    const std::filesystem::path editor =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "yelki";
    ASSERT_TRUE(std::filesystem::exists(editor)) << editor;
    char pattern[] = "/tmp/yelk-program-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string file = (dir / "start.kfg").string();
    {
        const TSettings kept = settings;
        ZeroFillModel();
        SetDefaults();
        settings.deviceOptions.irRoutingEnabled = routing ? 1 : 0;
        FillSDdata();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(settingsImage.data()), settingsImageSize);
        settings = kept;
    }

    const pid_t pid = fork();
    if (pid == 0) {
        execl(editor.c_str(), editor.c_str(), file.c_str(), "ignored-second-argument", nullptr);
        _exit(127);
    }
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const std::string title = std::string(titleText) + " - " + file;
    Window window = 0;
    EXPECT_TRUE(waitFor([&] { return (window = findWindow(display, title)) != 0; }, 10000))
        << title;
    if (routing) {
        // The routing window that the file turns on is in front of the main window once both
        // are up, and stays there.
        Window routes = 0;
        auto inFront = [&] {
            routes = findWindow(display, "IRouteBox");
            return viewable(display, window) && viewable(display, routes) &&
                   stackingPlace(display, routes) > stackingPlace(display, window);
        };
        EXPECT_TRUE(waitFor(inFront, 10000));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_TRUE(inFront());
        // A window manager keeps a dialog above every other window of its program: the main
        // window, a fixed frame as dialogs have, must not say it is one.
        EXPECT_NE(windowType(display, window), "_NET_WM_WINDOW_TYPE_DIALOG");
    }

    int status = -1;
    if (window) {
        pressCloseBox(display, window);
        waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 10000);
    }
    if (status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the editor did not end when its main window was closed";
    } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // Nothing is saved when the program ends.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

TEST(Program, ShowsTheFileNamedFirstAndEndsWhenItsWindowCloses) {
    startAndClose(false);
}

TEST(Program, ARoutingWindowTurnedOnByTheFileIsInFront) {
    startAndClose(true);
}

// The secondary windows build their controls' widgets when they are first shown: at start-up
// they hold none, and what the editor does in them meanwhile shows once they are.
int widgetsIn(plat::TForm& form) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(form.ClientArea()));
    const int n = static_cast<int>(g_list_length(children));
    g_list_free(children);
    return n;
}

TEST_F(Editor, SecondaryWindowsWaitForTheirFirstShowing) {
    Start();
    for (plat::TForm* window :
         std::initializer_list<plat::TForm*>{AboutBox, SliderBox, PrintBox, IRouteBox})
        EXPECT_EQ(widgetsIn(*window), 0) << window->Name();

    // A route switched on by code while its row waits: the row's handler runs as ever.
    ASSERT_FALSE(IRouteBox->CheckBox(3).Checked());
    IRouteBox->CheckBox(3).setChecked(true);
    EXPECT_GE(settings.irRoutes[3].routeCmd, 0);
    EXPECT_TRUE(IRouteBox->SpinEdit(3).Enabled());
    EXPECT_EQ(widgetsIn(*IRouteBox), 0);

    IRouteBox->Show();
    settle();
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(IRouteBox->CheckBox(3).Widget())));
    EXPECT_TRUE(gtk_widget_is_sensitive(IRouteBox->SpinEdit(3).Widget()));
    EXPECT_FALSE(gtk_widget_is_sensitive(IRouteBox->SpinEdit(4).Widget()));
    IRouteBox->Hide();
}

} // namespace
} // namespace yelk::test
