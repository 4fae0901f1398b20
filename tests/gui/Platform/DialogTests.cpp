// File dialogs driven from inside their modal loop.
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"

using namespace plat;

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
        for (int i = 0; i < 200; ++i) {
            if (gchar* f = gtk_file_chooser_get_filename(c)) {
                std::string s = f;
                g_free(f);
                return s;
            }
            g_usleep(10000);
            Application::processMessages();
        }
        return {};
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
        g_slist_free(filters);
        GtkFileFilter* current = gtk_file_chooser_get_filter(c);
        selectedFilter = current ? gtk_file_filter_get_name(current) : "";
        GtkFileFilterInfo info{};
        info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
        info.display_name = "a.kfg";
        bool acceptsKfg = current && gtk_file_filter_filter(current, &info);
        info.display_name = "a.txt";
        kfgOnly = acceptsKfg && !gtk_file_filter_filter(current, &info);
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

TEST_P(SaveDialogTest, NoFilterOverwriteCheckAndOptionalExtension) {
    TSaveDialog save(form.get());
    save.DefaultExt = GetParam().defaultExt;
    save.FileName = existing;
    std::string presetName;
    bool confirms = false;
    int filters = -1;
    Application::onNextModal([&](GtkWidget* w) {
        GtkFileChooser* c = GTK_FILE_CHOOSER(w);
        presetName = waitForFilename(c);
        confirms = gtk_file_chooser_get_do_overwrite_confirmation(c);
        GSList* list = gtk_file_chooser_list_filters(c);
        filters = static_cast<int>(g_slist_length(list));
        g_slist_free(list);
        gtk_file_chooser_set_current_name(c, GetParam().typed);
        gtk_dialog_response(GTK_DIALOG(w), GTK_RESPONSE_ACCEPT);
    });
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(presetName, existing);
    EXPECT_TRUE(confirms);
    EXPECT_EQ(filters, 0);
    EXPECT_EQ(save.FileName, dir + "/" + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveDialogTest,
                         ::testing::Values(SaveCase{"", "plain", "plain"},
                                           SaveCase{"", "x.cfg", "x.cfg"},
                                           SaveCase{".kfg", "new", "new.kfg"},
                                           SaveCase{".kfg", "new.txt", "new.txt"},
                                           SaveCase{"kfg", "v1.5", "v1.5"}));

} // namespace
