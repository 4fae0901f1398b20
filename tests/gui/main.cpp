// GUI tests need GTK initialised once, before any test creates a widget.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!gtk_init_check(&argc, &argv)) {
        fprintf(stderr, "No display: run the GUI tests under xvfb-run.\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
