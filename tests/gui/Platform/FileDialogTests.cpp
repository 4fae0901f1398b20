// File dialogs and message boxes driven from inside their modal loop: filters, the chosen file,
// the overwrite check and the extension; the folder a dialog opens in, read-only files, names
// that are not UTF-8, very long texts, and a quiet standard error.
#include <gdk/gdkkeysyms.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "TestSupport.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

class FileDialogTest : public ::testing::Test {
  protected:
    FileDialogTest() {
        gchar* d = g_dir_make_tmp("dlgXXXXXX", nullptr);
        dir = d;
        g_free(d);
        existing = dir + "/YelkI.kfg";
        g_file_set_contents(existing.c_str(), "x", 1, nullptr);
    }
    ~FileDialogTest() override {
        g_remove(existing.c_str());
        g_rmdir(dir.c_str());
    }
    // Waits (inside the dialog's loop) until the chooser reports a file name.
    static std::string waitForFilename(GtkFileChooser* c) {
        std::string name;
        ::test::waitFor("the file dialog to offer a file", [&] {
            gchar* f = gtk_file_chooser_get_filename(c);
            const bool offered = f != nullptr;
            name = offered ? f : "";
            g_free(f);
            return offered;
        });
        return name;
    }
    std::unique_ptr<TForm> form = std::make_unique<TForm>("Main", 100, 100);
    std::string dir, existing;
};

TEST_F(FileDialogTest, OpenDialogOffersTheFiltersAndReturnsTheChosenFile) {
    TOpenDialog open(form.get());
    open.Filter = "Morlu Config (*.kfg)|*.kfg|All (*.*)|*.*";
    open.DefaultExt = ".kfg";
    open.FileName = existing;
    std::vector<std::string> names;
    std::string selectedFilter;
    bool kfgOnly = false;
    Application::onNextModal([&](GtkWidget* w) {
        GtkFileChooser* c = GTK_FILE_CHOOSER(w);
        EXPECT_EQ(gtk_file_chooser_get_action(c), GTK_FILE_CHOOSER_ACTION_OPEN);
        GSList* filters = gtk_file_chooser_list_filters(c);
        for (GSList* f = filters; f; f = f->next)
            names.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(f->data)));
        if (GSList* all = g_slist_nth(filters, 1)) { // lists every file, one without a dot too
            GtkFileFilterInfo info{};
            info.contains = static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_FILENAME |
                                                            GTK_FILE_FILTER_DISPLAY_NAME);
            info.filename = "/d/README";
            info.display_name = "README";
            EXPECT_TRUE(gtk_file_filter_filter(GTK_FILE_FILTER(all->data), &info));
        }
        g_slist_free(filters);
        GtkFileFilter* current = gtk_file_chooser_get_filter(c);
        selectedFilter = current ? gtk_file_filter_get_name(current) : "";
        // Matched on the name on disk: one that is not UTF-8 is listed under its converted name.
        struct Listed {
            const char *filename, *displayName;
            bool listed;
        };
        kfgOnly = current != nullptr;
        for (const Listed& l : {Listed{"/d/a.kfg", "a.kfg", true},
                                {"/d/a.txt", "a.txt", false},
                                {"/d/b\xE9.kfg", "b\xEF\xBF\xBD.kfg (invalid encoding)", true},
                                {"/d/kfg", "kfg", false}}) {
            GtkFileFilterInfo info{};
            info.contains = static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_FILENAME |
                                                            GTK_FILE_FILTER_DISPLAY_NAME);
            info.filename = l.filename;
            info.display_name = l.displayName;
            if (current && static_cast<bool>(gtk_file_filter_filter(current, &info)) != l.listed) {
                ADD_FAILURE() << l.filename;
                kfgOnly = false;
            }
        }
        EXPECT_EQ(waitForFilename(c), existing);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
    });
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, existing);
    EXPECT_EQ(names, (std::vector<std::string>{"Morlu Config (*.kfg)", "All (*.*)"}));
    EXPECT_EQ(selectedFilter, "Morlu Config (*.kfg)");
    EXPECT_TRUE(kfgOnly);
}

TEST_F(FileDialogTest, CancelKeepsTheFileName) {
    TOpenDialog open(form.get());
    open.FileName = "before.kfg";
    Application::onNextModal(
        [](GtkWidget* w) { gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL); });
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, "before.kfg");
}

struct SaveCase {
    const char* defaultExt;
    const char* typed;
    const char* expected;
};

class SaveDialogTest : public FileDialogTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveDialogTest, NoFilterAndOptionalExtension) {
    TSaveDialog save(form.get());
    save.DefaultExt = GetParam().defaultExt;
    save.FileName = existing;
    std::string presetName;
    int filters = -1;
    Application::onNextModal([&](GtkWidget* w) {
        GtkFileChooser* c = GTK_FILE_CHOOSER(w);
        presetName = waitForFilename(c);
        GSList* list = gtk_file_chooser_list_filters(c);
        filters = static_cast<int>(g_slist_length(list));
        g_slist_free(list);
        gtk_file_chooser_set_current_name(c, GetParam().typed);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
    });
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(presetName, existing);
    EXPECT_EQ(filters, 0);
    EXPECT_EQ(save.FileName, dir + "/" + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveDialogTest,
                         ::testing::Values(SaveCase{"", "plain", "plain"},
                                           SaveCase{"", "x.cfg", "x.cfg"},
                                           SaveCase{".kfg", "new", "new.kfg"},
                                           SaveCase{".kfg", "new.txt", "new.txt"},
                                           SaveCase{"kfg", "v1.5", "v1.5"}));

std::string takeString(gchar* s) {
    std::string result = s ? s : "";
    g_free(s);
    return result;
}

std::string fileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What `window` shows, once drawn (see test::saveWindowShot).
void saveShot(GtkWidget* window, const std::string& name) {
    ::test::pump();
    gdk_window_process_all_updates();
    ::test::saveWindowShot(gtk_widget_get_window(window), name);
}

std::string messageText(GtkWidget* dialog) {
    gchar* text = nullptr;
    g_object_get(dialog, "text", &text, nullptr);
    return takeString(text);
}

// Each test works in a scratch folder that is also the program's working folder.
class FirstUse : public ::testing::Test {
  protected:
    FirstUse() {
        dir = takeString(g_dir_make_tmp("firstXXXXXX", nullptr));
        startDir = fs::current_path();
        fs::current_path(dir);
    }
    ~FirstUse() override {
        fs::current_path(startDir);
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string path(const std::string& leaf) const { return dir + "/" + leaf; }
    // The open dialog as the editor sets it up for settings files.
    TOpenDialog settingsOpenDialog() const {
        TOpenDialog open(form.get());
        open.Filter = "Morlu Config (*.kfg)|*.kfg|All (*.*)|*.*";
        open.DefaultExt = ".kfg";
        return open;
    }
    // A name that is not found brings a message, then the dialog again: the message is noted in
    // `message` and the dialog cancelled.
    static void noteNotFound(std::string& message) {
        Application::onNextModal([&message](GtkWidget* box) {
            message = messageText(box);
            Application::onNextModal([](GtkWidget* dialog) {
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
            });
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        });
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>("Main", 100, 100);
    std::string dir;
    fs::path startDir;
};

TEST_F(FirstUse, DialogsOpenInThePresetFolderElseInTheWorkingFolder) {
    fs::create_directory(path("sub"));
    struct Case {
        bool save;
        std::string preset;
        std::string folder; // where the dialog opens
    };
    const Case cases[] = {
        {true, "YelkI.kfg", dir},
        {true, "sub/x.kfg", path("sub")},
        {true, path("sub/y.kfg"), path("sub")},
        {true, "/no/such/folder/z.kfg", dir},
        {false, "", dir},
        {false, path("sub/gone.kfg"), path("sub")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        std::unique_ptr<TFileDialog> dialog;
        if (c.save)
            dialog = std::make_unique<TSaveDialog>(form.get());
        else
            dialog = std::make_unique<TOpenDialog>(form.get());
        dialog->FileName = c.preset;
        std::string folder;
        Application::onNextModal([&](GtkWidget* w) {
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
            ::test::waitFor("the dialog to open in " + c.folder, [&] {
                folder = takeString(gtk_file_chooser_get_current_folder(chooser));
                return folder == c.folder;
            });
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
        });
        EXPECT_FALSE(dialog->Execute());
        EXPECT_EQ(folder, c.folder);
    }
}

// How many files the chooser's list shows (the list whose column is "Name"), or -1.
int fileRows(GtkWidget* widget) {
    if (GTK_IS_TREE_VIEW(widget)) {
        GtkTreeViewColumn* column = gtk_tree_view_get_column(GTK_TREE_VIEW(widget), 0);
        const char* title = column ? gtk_tree_view_column_get_title(column) : nullptr;
        GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
        if (title && std::string(title) == "Name" && model)
            return gtk_tree_model_iter_n_children(model, nullptr);
    }
    int rows = -1;
    if (GTK_IS_CONTAINER(widget))
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer rows) {
                auto* r = static_cast<int*>(rows);
                if (*r < 0) *r = fileRows(child);
            },
            &rows);
    return rows;
}

// A name typed into the open dialog and Enter: a file of that name opens as named, even beside
// name.kfg; a name without extension that is no file opens name.kfg where that exists; else the
// name typed is not found and the dialog stays.
// The chooser shows its field for a typed name from the start, as it does once a user has typed
// into it; the setting is put back afterwards.
class NameFieldShown {
  public:
    NameFieldShown() {
        fs::create_directories(ini.parent_path());
        std::ofstream(ini) << "[Filechooser Settings]\nLocationMode=filename-entry\n";
    }
    NameFieldShown(const NameFieldShown&) = delete;
    NameFieldShown& operator=(const NameFieldShown&) = delete;
    ~NameFieldShown() {
        if (hadIni)
            std::ofstream(ini) << oldIni;
        else
            fs::remove(ini);
    }

  private:
    const fs::path ini = fs::path(g_get_user_config_dir()) / "gtk-2.0" / "gtkfilechooser.ini";
    const bool hadIni = fs::exists(ini);
    const std::string oldIni = hadIni ? fileContent(ini.string()) : "";
};

TEST_F(FirstUse, OpenDialogTakesATypedNameWithOrWithoutItsExtension) {
    for (const char* f : {"evening", "both", "both.kfg", "plain.kfg", "notes.txt"})
        g_file_set_contents(path(f).c_str(), "x", 1, nullptr);
    const NameFieldShown nameField;
    struct Case {
        const char* typed;
        const char* opened; // "": not found
    };
    const Case cases[] = {{"evening", "evening"},   {"both", "both"},
                          {"plain", "plain.kfg"},     {"both.kfg", "both.kfg"},
                          {"notes.txt", "notes.txt"}, {"missing", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TOpenDialog open = settingsOpenDialog();
        std::string message;
        Application::onNextModal([&](GtkWidget* w) {
            noteNotFound(message);
            // A user types once the folder is listed: the chooser puts the first file it lists
            // into the field when the listing ends.
            ::test::waitFor("the folder's files to be listed", [&] { return fileRows(w) == 2; });
            ::test::pump();
            if (!::test::enterLocation(w, c.typed, path(c.typed)))
                gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
        });
        const bool opened = open.Execute();
        Application::onNextModal(nullptr);
        EXPECT_EQ(opened, *c.opened != '\0');
        if (*c.opened) {
            EXPECT_EQ(open.FileName, path(c.opened));
            EXPECT_EQ(message, "");
        } else {
            EXPECT_EQ(message, "File not found:\n" + path(c.typed));
        }
    }
}

// A name typed key by key into the field as the dialog shows it: the dialog has already written
// the name of the file it selects there (the first it lists, or the one chosen last), and what is
// typed replaces that name rather than going in front of it ("dusk" is no "duskboth.kfg").
TEST_F(FirstUse, OpenDialogTakesANameTypedOverTheOneItShows) {
    for (const char* f : {"both", "both.kfg", "dusk.kfg"})
        g_file_set_contents(path(f).c_str(), "x", 1, nullptr);
    const NameFieldShown nameField;
    struct Case {
        const char* preset;
        const char* typed;
        const char* opened;
    };
    const Case cases[] = {{"", "dusk", "dusk.kfg"},
                          {"", "both", "both"},
                          {"both.kfg", "dusk", "dusk.kfg"},
                          {"dusk.kfg", "both", "both"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + " / " + c.typed);
        TOpenDialog open = settingsOpenDialog();
        if (*c.preset) open.FileName = path(c.preset);
        std::string shown, message;
        Application::onNextModal([&](GtkWidget* w) {
            noteNotFound(message);
            GtkWidget* field = nullptr;
            const bool ready = ::test::waitFor("the field to show the selected file", [&] {
                field = gtk_window_get_focus(GTK_WINDOW(w));
                const std::string selected =
                    takeString(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(w)));
                return field && GTK_IS_ENTRY(field) && !selected.empty() &&
                       selected == path(gtk_entry_get_text(GTK_ENTRY(field)));
            });
            ::test::pump();
            if (!ready) {
                gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
                return;
            }
            shown = gtk_entry_get_text(GTK_ENTRY(field));
            ::test::typeKeys(field, c.typed);
            ::test::sendKey(field, GDK_KEY_Return);
        });
        EXPECT_TRUE(open.Execute());
        Application::onNextModal(nullptr);
        EXPECT_EQ(shown, *c.preset ? c.preset : "both.kfg");
        EXPECT_EQ(open.FileName, path(c.opened));
        EXPECT_EQ(message, "");
    }
}

// A file picked in the list opens as picked: under "All (*.*)", "both" beside "both.kfg" is a
// file of its own.
TEST_F(FirstUse, OpenDialogOpensThePickedFile) {
    for (const char* f : {"both", "both.kfg"})
        g_file_set_contents(path(f).c_str(), "x", 1, nullptr);
    for (const char* picked : {"both", "both.kfg"}) {
        SCOPED_TRACE(picked);
        TOpenDialog open = settingsOpenDialog();
        Application::onNextModal([&](GtkWidget* w) {
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
            GSList* filters = gtk_file_chooser_list_filters(chooser);
            gtk_file_chooser_set_filter(chooser, GTK_FILE_FILTER(g_slist_nth_data(filters, 1)));
            g_slist_free(filters);
            gtk_file_chooser_select_filename(chooser, path(picked).c_str());
            const bool shown = ::test::waitFor("the dialog to show " + std::string(picked), [&] {
                return takeString(gtk_file_chooser_get_filename(chooser)) == path(picked);
            });
            gtk_dialog_response(GTK_DIALOG(w), shown ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
        });
        EXPECT_TRUE(open.Execute());
        EXPECT_EQ(open.FileName, path(picked));
    }
}

// A file that the first filter hides is offered again under the filter that lists it: the
// list of file types never stands empty.
TEST_F(FirstUse, OpenDialogOffersAHiddenFileUnderTheFilterThatListsIt) {
    for (const char* f : {"README.md", "a.kfg"})
        g_file_set_contents(path(f).c_str(), "x", 1, nullptr);
    for (const char* preset : {"README.md", "a.kfg"}) {
        SCOPED_TRACE(preset);
        TOpenDialog open(form.get());
        open.Filter = "Morlu Config (*.kfg)|*.kfg|All (*.*)|*.*";
        open.FileName = path(preset);
        std::string filter, offered;
        Application::onNextModal([&](GtkWidget* w) {
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
            ::test::waitFor("the dialog to offer " + std::string(preset), [&] {
                offered = takeString(gtk_file_chooser_get_filename(chooser));
                return offered == path(preset);
            });
            GtkFileFilter* current = gtk_file_chooser_get_filter(chooser);
            filter = current ? gtk_file_filter_get_name(current) : "";
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL);
        });
        EXPECT_FALSE(open.Execute());
        EXPECT_EQ(offered, path(preset));
        EXPECT_EQ(filter, preset == std::string("a.kfg") ? "Morlu Config (*.kfg)" : "All (*.*)");
    }
}

// The first Save offers the default name; Enter saves it in the working folder.
TEST_F(FirstUse, EnterInTheFirstSaveDialogSavesInTheWorkingFolder) {
    TSaveDialog save(form.get());
    save.FileName = "YelkI.kfg";
    Application::onNextModal([&](GtkWidget* w) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
        ::test::waitFor("the dialog to offer YelkI.kfg", [&] {
            return takeString(gtk_file_chooser_get_filename(chooser)) == path("YelkI.kfg");
        });
        saveShot(w, "first-save-dialog");
        ::test::sendKey(gtk_window_get_focus(GTK_WINDOW(w)), GDK_Return);
    });
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, path("YelkI.kfg"));
}

TEST_F(FirstUse, SaveDialogRefusesAReadOnlyFileAndStaysOpen) {
    const std::string target = path("locked.kfg");
    g_file_set_contents(target.c_str(), "old", 3, nullptr);
    g_chmod(target.c_str(), 0444); // root could write it; the mode says no
    TSaveDialog save(form.get());
    save.FileName = target;
    std::string message;
    bool stayedOpen = false;
    Application::onNextModal([&](GtkWidget* w) {
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
        ::test::waitFor("the dialog to offer " + target, [&] {
            return takeString(gtk_file_chooser_get_filename(chooser)) == target;
        });
        // The message comes over the dialog, which then takes the next answer.
        Application::onNextModal([&, w](GtkWidget* box) {
            message = messageText(box);
            saveShot(box, "read-only-refused");
            Application::onNextModal([&, w](GtkWidget* again) {
                stayedOpen = again == w && gtk_widget_get_visible(w);
                gtk_dialog_response(GTK_DIALOG(again), GTK_RESPONSE_CANCEL);
            });
            gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
        });
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
    });
    EXPECT_FALSE(save.Execute());
    EXPECT_TRUE(stayedOpen);
    EXPECT_NE(message.find(target), std::string::npos) << message;
    EXPECT_NE(message.find("read-only"), std::string::npos) << message;
    EXPECT_EQ(fileContent(target), "old");
}

// A name that is not UTF-8 is shown converted, yet the dialogs hand back the raw bytes; the
// save dialog asks before replacing that file as it would for any other.
TEST_F(FirstUse, NamesThatAreNotUtf8ComeBackRaw) {
    const std::string raw = path("b\xE9"
                                 "d.kfg");
    g_file_set_contents(raw.c_str(), "old", 3, nullptr);
    struct Case {
        bool save, replace;
        bool chosen;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(std::string(c.save ? "save" : "open") + (c.replace ? " replace" : ""));
        std::unique_ptr<TFileDialog> dialog;
        if (c.save)
            dialog = std::make_unique<TSaveDialog>(form.get());
        else
            dialog = std::make_unique<TOpenDialog>(form.get());
        dialog->FileName = raw;
        std::string shownName, question;
        Application::onNextModal([&](GtkWidget* w) {
            GtkFileChooser* chooser = GTK_FILE_CHOOSER(w);
            ::test::waitFor("the dialog to offer a name", [&] {
                return !takeString(gtk_file_chooser_get_filename(chooser)).empty();
            });
            if (c.save) {
                GtkWidget* entry = gtk_window_get_focus(GTK_WINDOW(w));
                if (GTK_IS_ENTRY(entry)) shownName = gtk_entry_get_text(GTK_ENTRY(entry));
                Application::onNextModal([&](GtkWidget* box) {
                    question = messageText(box);
                    // Not replacing leads back to the file dialog, which is then cancelled.
                    if (!c.replace)
                        Application::onNextModal([](GtkWidget* again) {
                            gtk_dialog_response(GTK_DIALOG(again), GTK_RESPONSE_CANCEL);
                        });
                    gtk_dialog_response(GTK_DIALOG(box),
                                        c.replace ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
                });
            }
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
        });
        EXPECT_EQ(dialog->Execute(), c.chosen);
        EXPECT_EQ(dialog->FileName, raw);
        if (c.save) {
            // Converted, with the chooser's own note on the encoding.
            EXPECT_TRUE(g_utf8_validate(shownName.c_str(), -1, nullptr));
            EXPECT_EQ(shownName.rfind("b\xEF\xBF\xBD"
                                      "d.kfg",
                                      0),
                      0u)
                << shownName;
            EXPECT_NE(question.find(path("b\xEF\xBF\xBD"
                                         "d.kfg")),
                      std::string::npos)
                << question;
        }
    }
    EXPECT_EQ(fileContent(raw), "old");
}

// A characters' run that shapes into more glyphs than it has characters holds a glyph that is
// not in the text: the hyphen Pango may add where it breaks a word.
bool addsGlyphs(GtkLabel* label) {
    PangoLayoutIter* iter = pango_layout_get_iter(gtk_label_get_layout(label));
    bool added = false;
    do {
        if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter))
            added = added || run->glyphs->num_glyphs > run->item->num_chars;
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return added;
}

// Where a dialog lies on the screen, and where its button for `response` lies inside it.
struct Placement {
    GdkRectangle box{}, button{};
};
Placement placementOf(GtkWidget* dialog, int response) {
    Placement p;
    gtk_window_get_position(GTK_WINDOW(dialog), &p.box.x, &p.box.y);
    gtk_window_get_size(GTK_WINDOW(dialog), &p.box.width, &p.box.height);
    GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(dialog), response);
    if (button) gtk_widget_get_allocation(button, &p.button);
    return p;
}
// The whole box on the screen, its button shown inside it.
void expectOnScreen(const Placement& p) {
    GdkScreen* screen = gdk_screen_get_default();
    EXPECT_GE(p.box.x, 0);
    EXPECT_GE(p.box.y, 0);
    EXPECT_LE(p.box.x + p.box.width, gdk_screen_get_width(screen));
    EXPECT_LE(p.box.y + p.box.height, gdk_screen_get_height(screen));
    EXPECT_GT(p.button.height, 0);
    EXPECT_LE(p.button.x + p.button.width, p.box.width);
    EXPECT_LE(p.button.y + p.button.height, p.box.height);
}

// However long the path, the box lies on the screen with the reason and its OK button; a path
// too long for it loses its middle, and no break adds a hyphen that the name does not have.
TEST_F(FirstUse, LongMessagesFitTheScreen) {
    std::string hyphened = "/", plain = "/";
    for (int i = 0; i < 50; ++i)
        hyphened += "a-rather-long-folder-name-" + std::to_string(i) + "/";
    while (plain.size() < 4000)
        plain += std::string(120, 'w') + "/"; // longer than a line: broken inside the name
    std::string words = "/"; // words with blanks between them: no single word is the path
    for (int i = 0; i < 49; ++i)
        words += std::string(100, static_cast<char>('a' + i % 26)) + (i % 2 ? "/" : " ");
    for (const std::string& folder : {hyphened, plain, words}) {
        const std::string longPath = folder + "YelkI.kfg";
        SCOPED_TRACE(longPath.size());
        const std::string reason = "\" could not be saved: No such file.";
        Placement placed;
        std::string shown;
        bool hyphens = true;
        Application::onNextModal([&](GtkWidget* w) {
            ::test::pump();
            saveShot(w, "long-message-" + std::to_string(longPath.size()));
            placed = placementOf(w, GTK_RESPONSE_OK);
            shown = messageText(w);
            GList* labels = gtk_container_get_children(
                GTK_CONTAINER(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(w))));
            hyphens = addsGlyphs(GTK_LABEL(labels->data));
            g_list_free(labels);
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_OK);
        });
        MessageBox("The settings file \"" + longPath + reason, "ERROR");
        expectOnScreen(placed);
        EXPECT_EQ(shown.rfind("The settings file \"/", 0), 0u) << shown;
        EXPECT_TRUE(g_str_has_suffix(shown.c_str(), ("YelkI.kfg" + reason).c_str())) << shown;
        EXPECT_FALSE(hyphens);
        if (longPath.size() > 3000) {
            EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos);
        }
    }
}

// Whatever the text holds, the box lies on the screen with its OK button: when the part that may
// lose its middle is not what makes it tall, the rest loses its middle too.
TEST_F(FirstUse, AnyMessageFitsTheScreen) {
    auto words = [](int count, size_t length) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += (i ? " " : "") + std::string(length, static_cast<char>('a' + i % 26));
        return text;
    };
    const std::string quoted = "\"" + words(3, 40) + "\" "; // a name that holds two quotes
    const std::string texts[] = {
        "File not found:\n" + path(quoted + words(57, 40)),
        words(80, 150), // no quotes, no line break
        "Cannot use \"x\": " + words(80, 150),
        "Cannot use \"" + words(3, 40) + "\": " + words(80, 150),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        Placement placed;
        Application::onNextModal([&](GtkWidget* w) {
            ::test::pump();
            placed = placementOf(w, GTK_RESPONSE_OK);
            gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_OK);
        });
        MessageBox(text, "ERROR");
        expectOnScreen(placed);
    }
}

// Saving over a file asks first, in a box that wraps even a name as long as a folder entry may
// be: it lies on the screen with its buttons, and Enter there replaces the file.
TEST_F(FirstUse, SaveOverAFileAsksInABoxThatFitsTheScreen) {
    const std::string target = path(std::string(251, 'n') + ".kfg");
    std::ofstream(target) << "old"; // written in place: a temporary beside it would be too long
    TSaveDialog save(form.get());
    save.FileName = target;
    Placement placed;
    std::string question;
    Application::onNextModal([&](GtkWidget* w) {
        ::test::waitFor("the dialog to offer the file", [&] {
            return takeString(gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(w))) == target;
        });
        Application::onNextModal([&](GtkWidget* q) {
            saveShot(q, "overwrite-question");
            placed = placementOf(q, GTK_RESPONSE_ACCEPT);
            question = messageText(q);
            ::test::sendKey(gtk_window_get_focus(GTK_WINDOW(q)), GDK_Return);
        });
        ::test::sendKey(gtk_window_get_focus(GTK_WINDOW(w)), GDK_Return);
    });
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, target);
    EXPECT_EQ(question.rfind("A file named \"", 0), 0u) << question;
    expectOnScreen(placed);
}

// Confirming a dialog where the desktop's recent-files list has no folder yet (a new account)
// prints no GTK warning: the program runs one of its own dialog tests under such a home.
TEST_F(FirstUse, ConfirmingADialogPrintsNoGtkWarning) {
    if (std::getenv("YELK_QUIET_HOME_CHILD")) GTEST_SKIP() << "already the child run";
    const std::string home = path("emptyhome");
    fs::create_directory(home);
    {
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        gchar* argv[] = {const_cast<gchar*>(self.c_str()),
                         const_cast<gchar*>("--gtest_filter=FileDialogTest.OpenDialog*"), nullptr};
        gchar** env = g_get_environ();
        env = g_environ_unsetenv(env, "XDG_DATA_HOME");
        env = g_environ_setenv(env, "HOME", home.c_str(), TRUE);
        env = g_environ_setenv(env, "YELK_QUIET_HOME_CHILD", "1", TRUE);
        gchar *out = nullptr, *err = nullptr;
        gint status = -1;
        ASSERT_TRUE(g_spawn_sync(nullptr, argv, env, G_SPAWN_DEFAULT, nullptr, nullptr, &out, &err,
                                 &status, nullptr));
        g_strfreev(env);
        const std::string output = takeString(out), errors = takeString(err);
        EXPECT_TRUE(g_spawn_check_wait_status(status, nullptr)) << output << errors;
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
        EXPECT_EQ(errors.find("Gtk-"), std::string::npos) << errors;
    }
}

} // namespace
