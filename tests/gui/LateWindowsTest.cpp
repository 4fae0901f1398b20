// The secondary windows build their controls' widgets when they are first shown: at start-up
// they hold none, and what the editor does in them meanwhile shows once they are.
#include "EditorFixture.h"

namespace yelk::test {
namespace {

int widgetsIn(plat::TForm& form) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(form.ClientArea()));
    const int n = static_cast<int>(g_list_length(children));
    g_list_free(children);
    return n;
}

TEST_F(Editor, SecondaryWindowsWaitForTheirFirstShowing) {
    Start();
    for (plat::TForm* window :
         std::initializer_list<plat::TForm*>{AboutBox, SliderBox, PrintBox, IRouteBox})
        EXPECT_EQ(widgetsIn(*window), 0) << window->Name();

    // A route switched on by code while its row waits: the row's handler runs as ever.
    ASSERT_FALSE(IRouteBox->CheckBox(3).Checked());
    IRouteBox->CheckBox(3).setChecked(true);
    EXPECT_GE(settings.irRoutes[3].routeCmd, 0);
    EXPECT_TRUE(IRouteBox->SpinEdit(3).Enabled());
    EXPECT_EQ(widgetsIn(*IRouteBox), 0);

    IRouteBox->Show();
    settle();
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(IRouteBox->CheckBox(3).Widget())));
    EXPECT_TRUE(gtk_widget_is_sensitive(IRouteBox->SpinEdit(3).Widget()));
    EXPECT_FALSE(gtk_widget_is_sensitive(IRouteBox->SpinEdit(4).Widget()));
    IRouteBox->Hide();
}

} // namespace
} // namespace yelk::test
