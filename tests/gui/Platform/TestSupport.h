#pragma once
// Helpers shared by the GUI test programs: a world of their own for every test, bounded waits,
// and user input sent through GTK's own event path.

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Platform/Platform.h"

namespace test {

inline void pump() {
    for (int i = 0; i < 5; ++i)
        plat::Application::processMessages();
}

// How long a helper waits for a window, a dialog or a folder listing: far more than any of them
// takes on a busy machine or under the sanitizers, far less than the limit of a whole test.
constexpr int waitLimitMs = 20000;

// Lets the toolkit run until `ready` holds. Past `limitMs` the test fails with a message that
// names `what`, and the result is false: the caller gives up rather than go on as if it had
// succeeded.
template <class Ready>
bool waitFor(const std::string& what, Ready ready, int limitMs = waitLimitMs) {
    const gint64 end = g_get_monotonic_time() + gint64{limitMs} * 1000;
    for (;;) {
        if (ready()) return true;
        if (g_get_monotonic_time() > end) {
            ADD_FAILURE() << "Gave up after " << limitMs / 1000.0 << " s waiting for " << what
                          << ".";
            return false;
        }
        plat::Application::processMessages();
        g_usleep(10000);
    }
}

// Every test of a GUI test program runs in a world of its own: home, configuration, data and
// cache folders that are empty when it starts (the data folder not even made, as for a new
// account) and an empty working folder, all in one temporary folder that goes at the end of
// the run. So the user's own settings (a file chooser that GTK has set to a typed path, say)
// cannot change a test, and whatever a test writes lands nowhere else. A test that is still
// running after `hangLimitSeconds` (a window that nobody answers) ends the program with a
// message that names it, instead of waiting for ever.
class TestWorld : public ::testing::EmptyTestEventListener {
  public:
    // Call before GTK is initialised: GLib reads these folders once.
    static void install(unsigned hangLimitSeconds = 120) {
        // A hung test ends the run at once: what the tests printed before it, a wait that timed
        // out above all, must already be out, also where the output goes to a pipe.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        gchar* root = g_dir_make_tmp("yelk-gui-world-XXXXXX", nullptr);
        if (!root) {
            std::perror("yelk-gui-world");
            std::exit(1);
        }
        auto* world = new TestWorld(root, hangLimitSeconds);
        g_free(root);
        g_setenv("HOME", world->home_.c_str(), TRUE);
        g_setenv("XDG_CONFIG_HOME", (world->home_ / ".config").c_str(), TRUE);
        g_setenv("XDG_DATA_HOME", (world->home_ / ".local/share").c_str(), TRUE);
        g_setenv("XDG_CACHE_HOME", (world->home_ / ".cache").c_str(), TRUE);
        std::signal(SIGALRM, hung);
        ::testing::UnitTest::GetInstance()->listeners().Append(world); // gtest owns it
        world->fresh();
    }

    void OnTestStart(const ::testing::TestInfo& info) override {
        fresh();
        std::snprintf(hungMessage(), messageSize,
                      "\n[  HUNG    ] %s.%s was still running after %u s: a window or a dialog "
                      "waited for an answer that never came.\n",
                      info.test_suite_name(), info.name(), hangLimit_);
        alarm(hangLimit_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        alarm(0);
        // A file dialog adds the chosen file to the recent-files list, which GTK writes a
        // moment later: written now, it does not land in the next test's empty folders.
        if (gdk_display_get_default()) {
            plat::Application::processMessages();
            g_signal_emit_by_name(gtk_recent_manager_get_default(), "changed");
        }
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(root_, ignored);
    }

  private:
    TestWorld(const std::filesystem::path& root, unsigned hangLimit)
        : root_(root), home_(root / "home"), work_(root / "work"), hangLimit_(hangLimit) {}

    void fresh() {
        std::error_code ignored;
        std::filesystem::current_path(root_, ignored);
        for (const auto& folder : {home_, work_}) {
            std::filesystem::remove_all(folder, ignored);
            std::filesystem::create_directories(folder, ignored);
        }
        std::filesystem::current_path(work_, ignored);
    }

    static constexpr std::size_t messageSize = 512;
    static char* hungMessage() {
        static char message[messageSize] = "\n[  HUNG    ] A test hung.\n";
        return message;
    }
    static void hung(int) {
        const char* message = hungMessage();
        std::size_t length = 0;
        while (message[length])
            ++length;
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, length);
        _exit(124);
    }

    std::filesystem::path root_, home_, work_;
    unsigned hangLimit_;
};

// With YELK_SHOT_DIR set, saves what `window` shows as <dir>/<name>.png, to look at.
inline void saveWindowShot(GdkWindow* window, const std::string& name) {
    const char* dir = std::getenv("YELK_SHOT_DIR");
    if (!dir || !*dir) return;
    int w = 0, h = 0;
    gdk_drawable_get_size(window, &w, &h);
    GdkPixbuf* shot = gdk_pixbuf_get_from_drawable(nullptr, window, nullptr, 0, 0, 0, 0, w, h);
    ASSERT_NE(shot, nullptr);
    const std::string path = std::string(dir) + "/" + name + ".png";
    EXPECT_TRUE(gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr)) << path;
    g_object_unref(shot);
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

// Typing `text` as the keyboard sends it, a key press and release for each character, into
// the focused `widget` (an entry that has the focus of its window).
inline void typeKeys(GtkWidget* widget, const std::string& text) {
    for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p))
        sendKey(widget, gdk_unicode_to_keyval(g_utf8_get_char(p)));
}

// A paste of `text` from the clipboard into `entry`, as Ctrl+V or the entry's menu asks for.
inline void pasteText(GtkWidget* entry, const std::string& text) {
    gtk_clipboard_set_text(gtk_widget_get_clipboard(entry, GDK_SELECTION_CLIPBOARD), text.c_str(),
                           static_cast<gint>(text.size()));
    g_signal_emit_by_name(entry, "paste-clipboard");
    pump();
}

// The file chooser's field for a typed name, when it shows one.
inline GtkWidget* locationField(GtkWidget* widget) {
    if (!gtk_widget_get_visible(widget)) return nullptr;
    if (GTK_IS_ENTRY(widget)) return widget;
    GtkWidget* found = nullptr;
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer found) {
                auto* f = static_cast<GtkWidget**>(found);
                if (!*f) *f = locationField(child);
            },
            &found);
    return found;
}

// Types `name` into the file chooser `dialog`'s name field and waits until the chooser reads it as
// `path`; returns the field, or null when it never did. The chooser may build its field anew
// while it lists a folder: the name goes into whichever field it shows at the time.
inline GtkWidget* typeIntoLocation(GtkWidget* dialog, const std::string& name,
                                   const std::string& path) {
    GtkWidget* field = nullptr;
    const bool taken = waitFor("the chooser to take the typed name " + name, [&] {
        field = locationField(dialog);
        if (!field) return false;
        if (name != gtk_entry_get_text(GTK_ENTRY(field)))
            gtk_entry_set_text(GTK_ENTRY(field), name.c_str());
        gchar* chosen = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
        const bool read = chosen && path == chosen;
        g_free(chosen);
        return read;
    });
    return taken ? field : nullptr;
}

// Types `name` into the chooser `dialog`'s name field and presses Enter there until the dialog
// answers, as a user does. A listing of the folder that ends after the name was typed can empty
// the field again, and Enter then finds nothing to open; the user, seeing that, types the name
// once more. False when the dialog never answered.
inline bool enterLocation(GtkWidget* dialog, const std::string& name, const std::string& path) {
    bool answered = false;
    const gulong handler = g_signal_connect(
        dialog, "response",
        G_CALLBACK(+[](GtkDialog*, gint, gpointer flag) { *static_cast<bool*>(flag) = true; }),
        &answered);
    waitFor("the dialog to answer Enter on " + name, [&] {
        if (GtkWidget* field = typeIntoLocation(dialog, name, path)) gtk_widget_activate(field);
        // The chooser may look the name up in the background before it answers.
        const gint64 until = g_get_monotonic_time() + G_USEC_PER_SEC;
        while (!answered && g_get_monotonic_time() < until) {
            pump();
            g_usleep(10000);
        }
        return answered;
    });
    g_signal_handler_disconnect(dialog, handler);
    return answered;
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

// A single click, or a double click (press, release, press, double press, release), on
// `widget`, whose window `win` (or one inside it) takes it at (x, y).
inline void click(GtkWidget* widget, GdkWindow* win, double x, double y, bool twice = false) {
    sendButton(widget, win, GDK_BUTTON_PRESS, x, y);
    sendButton(widget, win, GDK_BUTTON_RELEASE, x, y);
    if (!twice) return;
    sendButton(widget, win, GDK_BUTTON_PRESS, x, y);
    sendButton(widget, win, GDK_2BUTTON_PRESS, x, y);
    sendButton(widget, win, GDK_BUTTON_RELEASE, x, y);
}

// A folder of stand-in programs (a web browser, xdg-open), gone with the object. A stand-in given
// a record file writes its own path and its arguments into it, each followed by '|', and does
// nothing else.
class StandInPrograms {
  public:
    StandInPrograms() {
        gchar* dir = g_dir_make_tmp("stand-ins-XXXXXX", nullptr);
        dir_ = dir ? dir : "";
        g_free(dir);
    }
    ~StandInPrograms() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    StandInPrograms(const StandInPrograms&) = delete;
    StandInPrograms& operator=(const StandInPrograms&) = delete;

    const std::string& dir() const { return dir_; }
    // Makes the program `relative` inside the folder (and the folders on its way) and answers
    // its full path.
    std::string add(const std::string& relative, const std::string& record = "") {
        const std::filesystem::path full = std::filesystem::path(dir_) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::string script = "#!/bin/sh\n";
        // Written whole, so that a reader never sees half a line.
        if (!record.empty())
            script += "printf '%s|' \"$0\" \"$@\" > '" + record + ".tmp'\nmv '" + record +
                      ".tmp' '" + record + "'\n";
        g_file_set_contents(full.c_str(), script.c_str(), -1, nullptr);
        g_chmod(full.c_str(), 0755);
        return full.string();
    }
    // The only programs found on PATH.
    void aloneOnPath() const { g_setenv("PATH", dir_.c_str(), TRUE); }

    // What a stand-in wrote into `record`, waiting up to five seconds for it ("" if nothing).
    static std::string recorded(const std::string& record) {
        std::string line;
        for (int i = 0; i < 250 && line.empty(); ++i) {
            std::ifstream in(record);
            std::getline(in, line);
            if (line.empty()) g_usleep(20000);
        }
        return line;
    }

  private:
    std::string dir_;
};

} // namespace test
