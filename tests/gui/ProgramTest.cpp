// The editor as a separate program: started with a settings file, it shows that file,
// and closing its main window ends it without writing anything.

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

namespace yelk::test {
namespace {

std::string windowTitle(Display* display, Window window) {
    char* name = nullptr;
    // Zero or a null name means the window has no title, and the result is "".
    if (!XFetchName(display, window, &name) || !name) return "";
    std::string title = name;
    XFree(name);
    return title;
}

// The top-level window with that title, or 0.
Window findWindow(Display* display, const std::string& title) {
    // Only the direct children of the root window are examined; XQueryTree also overwrites root
    // and parent.
    Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        if (windowTitle(display, children[i]) == title) found = children[i];
    // The child list belongs to Xlib and is freed with XFree.
    if (children) XFree(children);
    return found;
}

// What a window manager sends when the user presses the close box.
void pressCloseBox(Display* display, Window window) {
    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW, which GTK takes as a request to
    // close the window.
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

// Polls every 20 ms, then checks once more after the limit, so a condition met in the last moment
// still counts; 10000 ms allows up to 500 sleeps.
template <class Ready> bool waitFor(Ready ready, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ready();
}

TEST(Program, ShowsTheFileNamedFirstAndEndsWhenItsWindowCloses) {
    // The editor is looked for next to this test program, found through /proc/self/exe.
    const std::filesystem::path editor =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "yelki";
    ASSERT_TRUE(std::filesystem::exists(editor)) << editor;
    char pattern[] = "/tmp/yelk-program-XXXXXX";
    // mkdtemp replaces the X's and makes the folder; the settings file is its only entry.
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string file = (dir / "start.kfg").string();
    {
        // The global settings are kept and put back, so filling in the defaults to write the file
        // leaves them as they were.
        const TSettings kept = settings;
        ZeroFillModel();
        SetDefaults();
        FillSDdata();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(settingsImage.data()), settingsImageSize);
        settings = kept;
    }

    const pid_t pid = fork();
    if (pid == 0) {
        // A second argument is passed to check that the window's title names the first file only.
        execl(editor.c_str(), editor.c_str(), file.c_str(), "ignored-second-argument", nullptr);
        // If exec fails the child ends at once with 127, without running the parent's exit
        // handlers.
        _exit(127);
    }
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const std::string title = std::string(titleText) + " - " + file;
    Window window = 0;
    EXPECT_TRUE(waitFor([&] { return (window = findWindow(display, title)) != 0; }, 10000))
        << title;

    // Stays -1 unless the child was reaped, which decides between the two branches below.
    int status = -1;
    if (window) {
        pressCloseBox(display, window);
        waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 10000);
    }
    if (status == -1) {
        // A child that is still running is killed and reaped, so it does not outlive the test.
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

} // namespace
} // namespace yelk::test
