// Group boxes, panels and forms around their controls: children in the client area, also at
// negative positions; a box without a colour of its own shows its parent's background, also after
// the parent's colour changes; a whole top line after a shorter caption; a mouse spot laid over a
// box keeps its clicks; shapes painted by their parent wherever they are.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ControlFixture.h"
#include "TestSupport.h"

using namespace plat;
using test::ControlTest;

namespace {

TEST_F(ControlTest, GroupBoxChildrenSitInItsClientAreaAlsoAtNegativePositions) {
    auto& outer = form->add<TGroupBox>(*panel, "GroupBox4", 8, 48, 336, 240);
    auto& inner = form->add<TGroupBox>(outer, "GroupBoxEXX", 104, -2, 220, 200);
    auto& label = form->add<TLabel>(inner, "Label1", 0, 0);
    label.setCaption("Activate");
    showForm();
    // Each place relative to the enclosing box, whichever window each of them is drawn on.
    int ix = 0, iy = 0, lx = 0, ly = 0;
    ASSERT_TRUE(gtk_widget_translate_coordinates(inner.Widget(), outer.Widget(), 0, 0, &ix, &iy));
    ASSERT_TRUE(gtk_widget_translate_coordinates(label.Widget(), inner.Widget(), 0, 0, &lx, &ly));
    GtkAllocation i;
    gtk_widget_get_allocation(inner.Widget(), &i);
    EXPECT_EQ(ix, outer.ClientOffsetX() + 104);
    EXPECT_EQ(iy, outer.ClientOffsetY() - 2);
    EXPECT_EQ(i.width, 220);
    EXPECT_EQ(lx, inner.ClientOffsetX());
    EXPECT_EQ(ly, inner.ClientOffsetY());
}

using test::pixelAt;
using test::rgbOf;

class GroupBoxTest : public ::testing::Test {
  protected:
    GroupBoxTest() {
        form = std::make_unique<TForm>("GroupBoxes", 240, 160);
        panel = &form->add<TPanel>(*form, "Panel1", 0, 0, 240, 160);
        box = &form->add<TGroupBox>(*panel, "GroupBox1", 20, 20, 120, 100);
        box->setCaption("Box");
    }
    std::unique_ptr<TForm> form;
    TPanel* panel;
    TGroupBox* box;
};

TEST_F(GroupBoxTest, ShowsItsParentsBackgroundUnlessItHasAColourOfItsOwn) {
    struct Case {
        TColor panel, box, shown;
    } cases[] = {
        {RGB(30, 30, 40), clDefault, RGB(30, 30, 40)},
        {RGB(30, 30, 40), RGB(200, 0, 0), RGB(200, 0, 0)},
        {RGB(30, 30, 40), clDefault, RGB(30, 30, 40)},
        {RGB(250, 240, 200), clDefault, RGB(250, 240, 200)},
    };
    form->Show();
    for (const Case& c : cases) {
        panel->setColor(c.panel);
        box->setColor(c.box);
        // Inside the frame, away from its lines and caption.
        EXPECT_EQ(pixelAt(*form, 80, 80), rgbOf(c.shown)) << c.box;
        EXPECT_EQ(pixelAt(*form, 10, 10), rgbOf(c.panel));
    }
}

// After a shorter caption the top line runs unbroken from the caption to the corner: no piece
// of the longer caption's gap stays open.
TEST_F(GroupBoxTest, TopLineIsWholeAfterAShorterCaption) {
    panel->setColor(RGB(30, 30, 40));
    box->SetBounds(10, 20, 220, 100);
    box->setCaption("A much longer caption");
    form->Show();
    test::pump();
    box->setCaption("Box");
    test::pump();
    // The row of the line, found near the right corner, where no caption ever was.
    const int right = 10 + 220 - 12;
    int row = -1;
    for (int y = 20; y < 40 && row < 0; ++y)
        if (pixelAt(*form, right, y) != rgbOf(RGB(30, 30, 40))) row = y;
    ASSERT_GE(row, 0) << "no top line";
    const auto line = pixelAt(*form, right, row);
    const int from = 10 + 60;
    GdkPixbuf* shot =
        gdk_pixbuf_get_from_drawable(nullptr, gtk_widget_get_window(GTK_WIDGET(form->Window())),
                                     nullptr, from, row, 0, 0, right - from, 1);
    ASSERT_NE(shot, nullptr);
    const int step = gdk_pixbuf_get_n_channels(shot);
    const guchar* d = gdk_pixbuf_get_pixels(shot);
    for (int x = 0; x < right - from; ++x)
        EXPECT_EQ((test::Rgb{d[step * x], d[step * x + 1], d[step * x + 2]}), line)
            << "x " << from + x;
    g_object_unref(shot);
}

TEST_F(GroupBoxTest, SpotCreatedAfterTheBoxKeepsTheClicksOverIt) {
    auto& spot = form->add<TImage>(*panel, "Image1", 120, 10, 40, 40);
    int clicks = 0;
    spot.OnClick = [&](TObject*) { ++clicks; };
    form->Show();
    test::pump();
    GdkWindow* win = gtk_widget_get_window(GTK_WIDGET(form->Window()));
    gdk_window_raise(win);
    test::pump();
    // (130, 30) lies in both the box and the spot.
    ASSERT_TRUE(gdk_test_simulate_button(win, 130, 30, 1, GdkModifierType(0), GDK_BUTTON_PRESS));
    ASSERT_TRUE(gdk_test_simulate_button(win, 130, 30, 1, GdkModifierType(0), GDK_BUTTON_RELEASE));
    for (int i = 0; i < 20 && clicks == 0; ++i) {
        gdk_display_sync(gdk_display_get_default());
        test::pump();
    }
    EXPECT_EQ(clicks, 1);
}

using test::Rgb;

TEST(ShapeTest, ParentPaintsItsShapesWhereverTheyAre) {
    constexpr TColor back = RGB(240, 240, 240);
    struct Case {
        bool onPanel;
        int dx, dy; // the parent's client origin in the form
    } cases[] = {{false, 0, 0}, {true, 20, 10}};
    for (const Case& c : cases) {
        TForm form("Shapes", 240, 160);
        form.setColor(back);
        TWinControl* parent = &form;
        if (c.onPanel) {
            auto& panel = form.add<TPanel>(form, "Panel1", c.dx, c.dy, 200, 140);
            panel.setColor(back);
            parent = &panel;
        }
        auto& shape = form.add<TShape>(*parent, "Shape1", 30, 20, 40, 30);
        auto& cover = form.add<TShape>(*parent, "Shape2", 60, 20, 20, 30);
        shape.setBrushColor(clRed);
        shape.setPenColor(clRed);
        cover.setBrushColor(clBlue);
        cover.setPenColor(clBlue);
        form.Show();
        const int x = c.dx + 45, y = c.dy + 35;
        EXPECT_EQ(pixelAt(form, x, y), rgbOf(clRed)) << c.onPanel;
        // A later shape lies above an earlier one.
        EXPECT_EQ(pixelAt(form, c.dx + 65, y), rgbOf(clBlue)) << c.onPanel;

        shape.setBrushColor(RGB(0, 200, 0));
        EXPECT_EQ(pixelAt(form, x, y), rgbOf(RGB(0, 200, 0))) << c.onPanel;

        shape.setLeft(120);
        EXPECT_EQ(pixelAt(form, x, y), rgbOf(back)) << c.onPanel;
        EXPECT_EQ(pixelAt(form, c.dx + 135, y), rgbOf(RGB(0, 200, 0))) << c.onPanel;

        shape.Hide();
        EXPECT_EQ(pixelAt(form, c.dx + 135, y), rgbOf(back)) << c.onPanel;
        EXPECT_EQ(shape.Widget(), nullptr);
        EXPECT_EQ(parent->Children().front(), &shape);
    }
}

} // namespace
