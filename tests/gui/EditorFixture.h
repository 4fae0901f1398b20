#pragma once
// A fresh editor per test: the six windows created as the program creates them, the
// main window shown (which runs its show handler), and everything torn down afterwards.
// Modal windows are answered through the platform's seam; one that nobody answers ends the
// run after a while with a message that names the test (see TestWorld).

#include "GuiSupport.h"
#include "MainWindow/Windows.h"
#include "SettingsFile/Settings.h"
#include "SettingsFile/SettingsFile.h"
#include "SettingsFile/SettingsImage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace yelk::test {

// The settings image of `s`; the editor's settings stay as they were.
inline TSettingsImage imageOf(const TSettings& s) {
    const TSettings kept = settings;
    settings = s;
    FillSDdata();
    settings = kept;
    return settingsImage;
}

// Writes a settings file made from the defaults with `change(TSettings&)` applied; the editor's
// settings stay as they were.
template <class F> void writeSettingsFile(const std::string& name, F change) {
    const TSettings kept = settings;
    ZeroFillModel();
    SetDefaults();
    change(settings);
    const TSettingsImage image = imageOf(settings);
    settings = kept;
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
}

// The text of a message box shown by the editor.
inline std::string messageText(GtkWidget* dialog) {
    gchar* text = nullptr;
    g_object_get(dialog, "text", &text, nullptr);
    std::string result = text ? text : "";
    g_free(text);
    return result;
}

class Editor : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/yelk-gui-XXXXXX";
        dir = mkdtemp(pattern);
    }

    // Starts the editor as `yelki [argument]`.
    void Start(const std::string& argument = "") {
        ZeroFillModel();
        std::vector<std::string> args = {"yelki"};
        if (!argument.empty()) args.push_back(argument);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        SetProgramArguments(static_cast<int>(argv.size()), argv.data());
        windows = CreateWindows();
        YelkBox->Show();
        settle();
    }

    void TearDown() override {
        plat::Application::onNextModal(nullptr);
        windows.reset();
        SetSettingsView(nullptr);
        SetProgramArguments(0, nullptr);
        ZeroFillModel();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Answers the next modal window with `action`.
    void OnModal(std::function<void(GtkWidget*)> action) {
        plat::Application::onNextModal(std::move(action));
    }

    // The next modal window must be a message box: records its text and caption, presses OK.
    void AnswerMessage() {
        OnModal([this](GtkWidget* w) {
            messages.push_back(messageText(w));
            captions.push_back(gtk_window_get_title(GTK_WINDOW(w)));
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_OK);
        });
    }

    // The next modal window must not come: if it does, it is closed and noted.
    void ForbidModal() {
        OnModal([this](GtkWidget* w) {
            unexpectedModals.push_back(gtk_window_get_title(GTK_WINDOW(w)));
            if (GTK_IS_DIALOG(w))
                gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
            else
                gtk_widget_hide(w);
        });
    }

    // Chooses `path` in the next file dialog (or cancels it when empty); `beforeAccept` runs
    // once the file is chosen, just before the dialog is confirmed. A dialog that never shows
    // the file fails the test and is cancelled.
    void ChooseFile(const std::string& path, std::function<void()> beforeAccept = {}) {
        OnModal([path, beforeAccept](GtkWidget* w) {
            if (path.empty()) {
                gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
                return;
            }
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
            const std::filesystem::path p(path);
            auto show = [&] {
                gtk_file_chooser_set_current_folder(chooser, p.parent_path().c_str());
                if (gtk_file_chooser_get_action(chooser) == GTK_FILE_CHOOSER_ACTION_SAVE)
                    gtk_file_chooser_set_current_name(chooser, p.filename().c_str());
                else
                    gtk_file_chooser_set_filename(chooser, path.c_str());
            };
            show();
            // The chooser takes a folder in the background, and now and then drops a folder or a
            // file asked for meanwhile: both are asked for again every two seconds.
            gint64 again = g_get_monotonic_time() + 2 * G_USEC_PER_SEC;
            const bool shown = ::test::waitFor("the file dialog to show " + path, [&] {
                gchar* chosen = gtk_file_chooser_get_filename(chooser);
                const bool ready = chosen && path == chosen;
                g_free(chosen);
                if (!ready && g_get_monotonic_time() > again) {
                    show();
                    again = g_get_monotonic_time() + 2 * G_USEC_PER_SEC;
                }
                return ready;
            });
            if (!shown) {
                gchar* chosen = gtk_file_chooser_get_filename(chooser);
                gchar* folder = gtk_file_chooser_get_current_folder(chooser);
                ADD_FAILURE() << "The dialog showed " << (chosen ? chosen : "no file") << " in "
                              << (folder ? folder : "no folder") << ".";
                g_free(chosen);
                g_free(folder);
                gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
                return;
            }
            if (beforeAccept) beforeAccept();
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
        });
    }

    std::string path(const std::string& leaf) const { return (dir / leaf).string(); }

    // Loads a file made from the defaults with `change`, as the open dialog would.
    template <class F> void load(F change) {
        const std::string name = path("loaded" + std::to_string(++loads) + ".kfg");
        writeSettingsFile(name, change);
        loaddata(name);
        settle();
    }

    // Saves through the Save button and its dialog under `file`, and returns the bytes saved.
    std::string saveWithButton(const std::string& file) {
        ChooseFile(file);
        YelkBox->SpeedButton6->Click();
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    std::unique_ptr<WindowSet> windows;
    std::filesystem::path dir;
    std::vector<std::string> messages, captions, unexpectedModals;
    int loads = 0;
};

} // namespace yelk::test
