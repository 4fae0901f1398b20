// Clicks and double clicks: on an edit and a picture, and on texts and pictures drawn on their
// parent, which takes their clicks and shows their hand cursor.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlFixture.h"

using namespace plat;
using test::ControlTest;

namespace {

TEST_F(ControlTest, EditAndImageRaiseClickAndDoubleClick) {
    showForm();
    auto& edit = form->add<TEdit>(*panel, "EditE1", 8, 8, 44, 21);
    auto& image = form->add<TImage>(*panel, "Image10", 60, 8, 32, 32);
    test::pump();
    std::vector<std::string> log;
    edit.OnClick = [&](TObject*) { log.push_back("edit click"); };
    edit.OnDblClick = [&](TObject*) { log.push_back("edit dbl"); };
    image.OnClick = [&](TObject*) { log.push_back("image click"); };
    test::click(edit.Widget(), GTK_ENTRY(edit.Widget())->text_area, 5, 5, true);
    // The picture has no window: the panel's window takes the click and hands it on.
    test::click(panel->Widget(), gtk_widget_get_window(image.Widget()), 70, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"edit click", "edit dbl", "image click"}));
}

TEST_F(ControlTest, TextsAndPicturesTakeTheirClicksAndCursorThroughTheirParent) {
    std::vector<std::string> log;
    panel->OnClick = [&](TObject*) { log.push_back("panel click"); };
    panel->OnDblClick = [&](TObject*) { log.push_back("panel dbl"); };
    auto& label = form->add<TLabel>(*panel, "Label1", 8, 8, 50, 20);
    label.setCaption("Text");
    label.setColor(RGB(0, 0, 200));
    label.OnClick = [&](TObject*) { log.push_back("label click"); };
    // Made after the label and lying partly over it: it is above the label.
    auto& image = form->add<TImage>(*panel, "Image1", 40, 8, 32, 32);
    image.setHandCursor(true);
    image.OnDblClick = [&](TObject*) { log.push_back("image dbl"); };
    showForm();
    GdkWindow* win = gtk_widget_get_window(label.Widget());
    ASSERT_EQ(win, gtk_widget_get_window(panel->Widget())) << "drawn on the panel's window";
    EXPECT_EQ(test::pixelAt(*form, 10, 25), (test::Rgb{0, 0, 200})) << "own colour painted";

    test::click(panel->Widget(), win, 10, 15);
    test::click(panel->Widget(), win, 45, 15, true);
    test::click(panel->Widget(), win, 200, 200, true);
    EXPECT_EQ(log,
              (std::vector<std::string>{"label click", "image dbl", "panel click", "panel dbl"}));
    log.clear();
    label.setEnabled(false);
    test::click(panel->Widget(), win, 10, 15);
    EXPECT_TRUE(log.empty()) << "a disabled text takes the click and does nothing";

    auto moveTo = [&](double x, double y) {
        GdkEvent* e = gdk_event_new(GDK_MOTION_NOTIFY);
        e->motion.window = GDK_WINDOW(g_object_ref(win));
        e->motion.x = x;
        e->motion.y = y;
        gtk_widget_event(panel->Widget(), e);
        gdk_event_free(e);
    };
    moveTo(50, 30);
    ASSERT_NE(gdk_window_get_cursor(win), nullptr);
    EXPECT_EQ(gdk_cursor_get_cursor_type(gdk_window_get_cursor(win)), GDK_HAND2);
    moveTo(10, 15);
    EXPECT_EQ(gdk_window_get_cursor(win), nullptr) << "the text wants no hand";
}

} // namespace
