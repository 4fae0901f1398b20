// Shapes as they appear on the screen: painted by their parent (the form itself or a panel), and
// painted again where they are after a change of colour, place or visibility.
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"

using namespace plat;

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb rgbOf(TColor c) {
    return {static_cast<int>(RedOf(c)), static_cast<int>(GreenOf(c)), static_cast<int>(BlueOf(c))};
}

// The colour the form shows at (x, y) of its client area.
Rgb pixelAt(TForm& form, int x, int y) {
    test::pump();
    gdk_window_process_all_updates();
    GdkWindow* win = gtk_widget_get_window(GTK_WIDGET(form.Window()));
    GdkPixbuf* p = gdk_pixbuf_get_from_drawable(nullptr, win, nullptr, x, y, 0, 0, 1, 1);
    if (!p) return {-1, -1, -1};
    const guchar* d = gdk_pixbuf_get_pixels(p);
    Rgb c{d[0], d[1], d[2]};
    g_object_unref(p);
    return c;
}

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
