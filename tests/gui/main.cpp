// GUI tests need GTK initialised once, before any test creates a widget.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The file dialogs record chosen files among the user's recent files: keep the tests'
    // files out of the real list.
    gchar* dataHome = g_dir_make_tmp("yelk-gui-data-XXXXXX", nullptr);
    if (dataHome) g_setenv("XDG_DATA_HOME", dataHome, TRUE);
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "No display: run the GUI tests under xvfb-run.\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    if (dataHome) {
        std::error_code ignored;
        std::filesystem::remove_all(dataHome, ignored);
        g_free(dataHome);
    }
    return result;
}
