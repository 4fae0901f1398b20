// Shapes as they appear on the screen: painted by their parent (the form itself or a panel), and
// painted again where they are after a change of colour, place or visibility.
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace plat;

namespace {

using test::pixelAt;
using test::Rgb;
using test::rgbOf;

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
