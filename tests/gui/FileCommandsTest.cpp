// The load and save commands as a new user meets them: Save pressed at start, the file chosen
// last offered again, a file with a name that is not UTF-8 on the command line and in the dialog.

#include "EditorFixture.h"

#include "SettingsFile/SettingsImage.h"

#include <gdk/gdkkeysyms.h>

#include <fstream>
#include <iterator>

namespace yelk::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::uint8_t> currentImage() {
    FillSDdata();
    return {settingsImage.begin(), settingsImage.end()};
}

class FirstUse : public Editor {
  protected:
    void SetUp() override {
        Editor::SetUp();
        startDir = fs::current_path();
        fs::current_path(dir); // the folder the editor is started from
    }
    void TearDown() override {
        fs::current_path(startDir);
        Editor::TearDown();
    }
    fs::path startDir;
};

TEST_F(FirstUse, SaveAndEnterRightAfterStartSavesInTheStartFolder) {
    Start();
    settings.deviceOptions.brightness = 160;
    OnModal([](GtkWidget* w) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
        const bool named = ::test::waitFor("the save dialog to offer a name", [&] {
            gchar* name = gtk_file_chooser_get_filename(chooser);
            const bool ready = name != nullptr;
            g_free(name);
            return ready;
        });
        if (!named) {
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
            return;
        }
        pressKey(gtk_window_get_focus(GTK_WINDOW(w)), GDK_Return);
    });
    YelkBox->SpeedButton6->Click();
    EXPECT_EQ(fileBytes(path("YelkI.kfg")), currentImage());
    EXPECT_EQ(currentFileName, "YelkI.kfg");
}

// The open dialog comes back with the file chosen in it last, in that file's folder.
TEST_F(FirstUse, OpenDialogStartsWithTheFileChosenLast) {
    fs::create_directory(path("sets"));
    Start();
    const std::string chosen = path("sets/first.kfg");
    FillSDdata();
    {
        std::ofstream out(chosen, std::ios::binary);
        out.write(reinterpret_cast<const char*>(settingsImage.data()), settingsImageSize);
    }
    ChooseFile(chosen);
    YelkBox->SpeedButton5->Click();
    ASSERT_EQ(currentFileName, chosen);

    std::string offered, folder;
    OnModal([&](GtkWidget* w) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
        ::test::waitFor("the open dialog to offer " + chosen, [&] {
            gchar* name = gtk_file_chooser_get_filename(chooser);
            offered = name ? name : "";
            g_free(name);
            return offered == chosen;
        });
        gchar* current = gtk_file_chooser_get_current_folder(chooser);
        folder = current ? current : "";
        g_free(current);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
    });
    YelkBox->SpeedButton5->Click();
    EXPECT_EQ(offered, chosen);
    EXPECT_EQ(folder, path("sets"));
}

// A file saved without extension, as the save dialog writes a name typed so, opens again through
// the Load button when its name is typed. The next Load offers it under the filter that lists it,
// never under an empty list of file types, and a file without extension picked there opens too.
TEST_F(FirstUse, FileSavedWithoutExtensionLoadsAgain) {
    const fs::path ini = fs::path(g_get_user_config_dir()) / "gtk-2.0" / "gtkfilechooser.ini";
    fs::create_directories(ini.parent_path());
    // The chooser shows its name field from the start, as it does once a user has typed a name
    // into it.
    std::ofstream(ini) << "[Filechooser Settings]\nLocationMode=filename-entry\n";
    Start();
    settings.deviceOptions.brightness = 160;
    const std::string evening = path("evening"), morning = path("morning");
    const std::vector<std::uint8_t> wanted = currentImage();
    saveWithButton(evening);
    ASSERT_EQ(fileBytes(evening), wanted);
    ASSERT_FALSE(fs::exists(evening + ".kfg"));
    writeSettingsFile(morning, [](TSettings& s) { s.deviceOptions.brightness = 80; });

    auto filterName = [](GtkFileChooser* chooser) {
        GtkFileFilter* current = gtk_file_chooser_get_filter(chooser);
        return std::string(current ? gtk_file_filter_get_name(current) : "");
    };
    // Typed into the chooser's name field, Enter.
    settings.deviceOptions.brightness = 0;
    std::string firstFilter;
    OnModal([&](GtkWidget* w) {
        firstFilter = filterName(GTK_FILE_CHOOSER(w));
        // A name not found would bring a message, then the dialog again: noted and cancelled.
        OnModal([this](GtkWidget* box) {
            messages.push_back(messageText(box));
            OnModal([](GtkWidget* dialog) {
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            });
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        });
        if (!::test::enterLocation(w, "evening", evening))
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
    });
    YelkBox->SpeedButton5->Click();
    OnModal(nullptr);
    EXPECT_EQ(firstFilter, "Morlu Config (*.kfg)");
    EXPECT_EQ(currentFileName, evening);
    EXPECT_EQ(settings.deviceOptions.brightness, 160);
    EXPECT_EQ(messages, std::vector<std::string>{});

    // The next Load offers the file under "All (*.*)"; another file without extension is picked
    // in its list.
    std::string nextFilter, offered;
    OnModal([&](GtkWidget* w) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
        ::test::waitFor("the open dialog to offer the file loaded last", [&] {
            gchar* name = gtk_file_chooser_get_filename(chooser);
            offered = name ? name : "";
            g_free(name);
            return offered == evening;
        });
        nextFilter = filterName(chooser);
        gtk_file_chooser_select_filename(chooser, morning.c_str());
        const bool shown = ::test::waitFor("the open dialog to show " + morning, [&] {
            gchar* name = gtk_file_chooser_get_filename(chooser);
            const bool ready = name && morning == name;
            g_free(name);
            return ready;
        });
        gtk_dialog_response(GTK_DIALOG(w), shown ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
    });
    YelkBox->SpeedButton5->Click();
    fs::remove(ini);
    EXPECT_EQ(offered, evening);
    EXPECT_EQ(nextFilter, "All (*.*)");
    EXPECT_EQ(currentFileName, morning);
    EXPECT_EQ(settings.deviceOptions.brightness, 80);
}

// The file keeps its raw name on disk; the caption shows it converted; Save writes it back.
TEST_F(FirstUse, FileWhoseNameIsNotUtf8LoadsAndSavesUnderItsOwnName) {
    const std::string raw = "b\xE9"
                            "d.kfg";
    settings.deviceOptions.brightness = 160;
    FillSDdata();
    {
        std::ofstream out(path(raw), std::ios::binary);
        out.write(reinterpret_cast<const char*>(settingsImage.data()), settingsImageSize);
    }
    ForbidModal();
    Start(raw); // relative to the start folder
    EXPECT_EQ(settings.deviceOptions.brightness, 160);
    EXPECT_EQ(YelkBox->Caption(), std::string(titleText) + " - b\xEF\xBF\xBD"
                                                           "d.kfg");

    settings.deviceOptions.brightness = 0;
    std::string question;
    OnModal([this, &question](GtkWidget* w) {
        OnModal([&question](GtkWidget* box) {
            question = messageText(box);
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_ACCEPT);
        });
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
    });
    YelkBox->SpeedButton6->Click();
    EXPECT_NE(question.find("already exists"), std::string::npos) << question;
    EXPECT_EQ(fileBytes(path(raw)), currentImage());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1); // nothing under another name
}

// A file whose name is not UTF-8 is listed under the first filter, opens through the dialog,
// and opens again from the name the dialog then offers, in either mode of the chooser that a
// user's settings may set (GTK itself sets "filename-entry" once a user types a path).
TEST_F(FirstUse, FileWhoseNameIsNotUtf8OpensAgainThroughTheDialog) {
    const std::string raw = path("b\xE9"
                                 "d.kfg");
    const fs::path chooserSettings = fs::path(g_get_user_config_dir()) / "gtk-2.0";
    fs::create_directories(chooserSettings);
    Start();
    int brightness = 100;
    for (const char* mode : {"path-bar", "filename-entry"}) {
        {
            std::ofstream ini(chooserSettings / "gtkfilechooser.ini");
            ini << "[Filechooser Settings]\nLocationMode=" << mode << "\n";
        }
        for (const bool again : {false, true}) {
            SCOPED_TRACE(std::string(mode) + (again ? ", offered again" : ", chosen"));
            settings.deviceOptions.brightness = static_cast<std::uint8_t>(++brightness);
            FillSDdata();
            {
                std::ofstream out(raw, std::ios::binary);
                out.write(reinterpret_cast<const char*>(settingsImage.data()), settingsImageSize);
            }
            settings.deviceOptions.brightness = 0;
            OnModal([&](GtkWidget* w) {
                GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
                if (!again) gtk_file_chooser_set_filename(chooser, raw.c_str());
                const bool offered = ::test::waitFor("the open dialog to offer the file", [&] {
                    gchar* name = gtk_file_chooser_get_filename(chooser);
                    const bool ready = name != nullptr;
                    g_free(name);
                    return ready;
                });
                // A message in its place ("File not found") is noted, and the dialog it
                // leads back to is cancelled.
                OnModal([this](GtkWidget* box) {
                    messages.push_back(messageText(box));
                    OnModal([](GtkWidget* dialog) {
                        gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
                    });
                    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
                });
                gtk_dialog_response(GTK_DIALOG(w),
                                    offered ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
            });
            YelkBox->SpeedButton5->Click();
            OnModal(nullptr);
            EXPECT_EQ(messages, std::vector<std::string>{});
            messages.clear();
            EXPECT_EQ(currentFileName, raw);
            EXPECT_EQ(settings.deviceOptions.brightness, brightness);
        }
    }
}

} // namespace
} // namespace yelk::test
