// File dialogs driven from inside their modal loop.
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"

using namespace plat;

namespace {

// Fixture giving each test a fresh scratch folder holding one existing file, plus a parent form
// for the dialogs.
class FileDialogTest : public ::testing::Test {
  protected:
    FileDialogTest() {
        // g_dir_make_tmp fills in the XXXXXX part, so parallel or repeated runs never share a
        // folder.
        gchar* d = g_dir_make_tmp("dlgXXXXXX", nullptr);
        dir = d;
        g_free(d);
        existing = dir + "/YelkI.kfg";
        // One byte is written so the file really exists on disk and the dialogs can preselect it.
        g_file_set_contents(existing.c_str(), "x", 1, nullptr);
    }
    ~FileDialogTest() override {
        // The file goes first because g_rmdir removes only an empty folder.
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
    // Each test builds its dialogs on this form, which lives as long as the fixture.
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
    // The callback runs inside Execute's modal loop; whatever it records is checked only after
    // Execute returns.
    Application::onNextModal([&](GtkWidget* w) {
        GtkFileChooser* c = GTK_FILE_CHOOSER(w);
        EXPECT_EQ(gtk_file_chooser_get_action(c), GTK_FILE_CHOOSER_ACTION_OPEN);
        GSList* filters = gtk_file_chooser_list_filters(c);
        for (GSList* f = filters; f; f = f->next)
            names.push_back(gtk_file_filter_get_name(GTK_FILE_FILTER(f->data)));
        if (GSList* all = g_slist_nth(filters, 1)) { // lists every file, one without a dot too
            GtkFileFilterInfo info{};
            info.contains =
                static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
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
        // Starts true only if a filter is selected at all; any case below that the filter lists or
        // hides wrongly clears it.
        kfgOnly = current != nullptr;
        // A name that is not UTF-8 still matches *.kfg even though its display name ends in a
        // note, while "kfg" with no dot and a .txt file stay hidden.
        for (const Listed& l : {Listed{"/d/a.kfg", "a.kfg", true}, {"/d/a.txt", "a.txt", false},
                                {"/d/b\xE9.kfg", "b\xEF\xBF\xBD.kfg (invalid encoding)", true},
                                {"/d/kfg", "kfg", false}}) {
            GtkFileFilterInfo info{};
            info.contains =
                static_cast<GtkFileFilterFlags>(GTK_FILE_FILTER_FILENAME | GTK_FILE_FILTER_DISPLAY_NAME);
            info.filename = l.filename;
            info.display_name = l.displayName;
            if (current && static_cast<bool>(gtk_file_filter_filter(current, &info)) != l.listed) {
                ADD_FAILURE() << l.filename;
                kfgOnly = false;
            }
        }
        // Accepting only after the preset file is offered means FileName is checked against what
        // the chooser actually showed.
        EXPECT_EQ(waitForFilename(c), existing);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
    });
    EXPECT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName, existing);
    EXPECT_EQ(names, (std::vector<std::string>{"Morlu Config (*.kfg)", "All (*.*)"}));
    EXPECT_EQ(selectedFilter, "Morlu Config (*.kfg)");
    EXPECT_TRUE(kfgOnly);
}

// Cancelling makes Execute return false and leaves a preset FileName untouched, even one that
// names no file.
TEST_F(FileDialogTest, CancelKeepsTheFileName) {
    TOpenDialog open(form.get());
    open.FileName = "before.kfg";
    Application::onNextModal(
        [](GtkWidget* w) { gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_CANCEL); });
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FileName, "before.kfg");
}

// expected is a bare name; the test joins it to the scratch folder.
struct SaveCase {
    const char* defaultExt;
    const char* typed;
    const char* expected;
};

class SaveDialogTest : public FileDialogTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveDialogTest, NoFilterOverwriteCheckAndOptionalExtension) {
    TSaveDialog save(form.get());
    save.DefaultExt = GetParam().defaultExt;
    save.FileName = existing;
    std::string presetName;
    bool confirms = false;
    // Starts at -1, so if the callback never ran the check for zero filters fails.
    int filters = -1;
    Application::onNextModal([&](GtkWidget* w) {
        GtkFileChooser* c = GTK_FILE_CHOOSER(w);
        presetName = waitForFilename(c);
        // The overwrite confirmation must be on, since the preset names an existing file.
        confirms = gtk_file_chooser_get_do_overwrite_confirmation(c);
        GSList* list = gtk_file_chooser_list_filters(c);
        filters = static_cast<int>(g_slist_length(list));
        g_slist_free(list);
        // Typing replaces only the name; the folder stays the preset's, hence dir + "/" in the
        // final check.
        gtk_file_chooser_set_current_name(c, GetParam().typed);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
    });
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(presetName, existing);
    EXPECT_TRUE(confirms);
    EXPECT_EQ(filters, 0);
    EXPECT_EQ(save.FileName, dir + "/" + GetParam().expected);
}

// The default extension is added only to a typed name without one ("new" becomes "new.kfg");
// "new.txt" and "v1.5" already have one and stay as typed, and an empty DefaultExt adds nothing.
INSTANTIATE_TEST_SUITE_P(Names, SaveDialogTest,
                         ::testing::Values(SaveCase{"", "plain", "plain"},
                                           SaveCase{"", "x.cfg", "x.cfg"},
                                           SaveCase{".kfg", "new", "new.kfg"},
                                           SaveCase{".kfg", "new.txt", "new.txt"},
                                           SaveCase{"kfg", "v1.5", "v1.5"}));

} // namespace
