// GUI tests need GTK initialised once, before any test creates a widget.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdio>

#include "Platform/TestSupport.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Before GTK starts: each test gets its own empty home and data folders (the file dialogs
    // record chosen files among the user's recent files, and read the user's chooser settings).
    test::TestWorld::install();
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "No display: run the GUI tests under xvfb-run.\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
