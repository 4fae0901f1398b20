// Fonts and colours as the widgets' styles carry them: a colour set and reset again, a font
// change after a colour, and a speed button's own frame thickness kept through both.
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"

using namespace plat;

namespace {

class StyleTest : public ::testing::Test {
  protected:
    StyleTest() {
        form = std::make_unique<TForm>("Styles", 300, 200);
        panel = &form->add<TPanel>(*form, "Panel1", 0, 0, 300, 200);
    }
    std::unique_ptr<TForm> form;
    TPanel* panel;
};

GtkStyle* styleOf(GtkWidget* w) {
    gtk_widget_ensure_style(w);
    return gtk_widget_get_style(w);
}

bool sameColour(const GdkColor& g, TColor c) {
    return g.red == RedOf(c) * 257 && g.green == GreenOf(c) * 257 && g.blue == BlueOf(c) * 257;
}

TEST_F(StyleTest, ColoursComeAndGoWithoutTouchingTheFont) {
    auto& label = form->add<TLabel>(*panel, "Label1", 4, 4);
    GtkWidget* text = test::textOf(label);
    const GdkColor themeFg = styleOf(text)->fg[GTK_STATE_NORMAL];

    struct Case {
        TColor font, back;
    } cases[] = {{clRed, clBlue}, {RGB(1, 2, 3), clDefault}, {clDefault, RGB(200, 100, 50)}};
    for (const Case& c : cases) {
        label.setFontColor(c.font);
        label.setColor(c.back);
        GtkStyle* st = styleOf(text);
        if (IsSymbolic(c.font)) {
            EXPECT_TRUE(gdk_color_equal(&st->fg[GTK_STATE_NORMAL], &themeFg));
        } else {
            EXPECT_TRUE(sameColour(st->fg[GTK_STATE_NORMAL], c.font));
        }
        if (!IsSymbolic(c.back)) {
            EXPECT_TRUE(sameColour(st->bg[GTK_STATE_NORMAL], c.back));
        }
        EXPECT_EQ(pango_font_description_get_size(st->font_desc),
                  label.Font().pixelSize * PANGO_SCALE);
    }

    TFont big = label.Font();
    big.pixelSize = 17;
    big.bold = true;
    label.setFont(big);
    GtkStyle* st = styleOf(text);
    EXPECT_EQ(pango_font_description_get_size(st->font_desc), 17 * PANGO_SCALE);
    EXPECT_EQ(pango_font_description_get_weight(st->font_desc), PANGO_WEIGHT_BOLD);
    EXPECT_TRUE(sameColour(st->bg[GTK_STATE_NORMAL], RGB(200, 100, 50)));
}

TEST_F(StyleTest, SpeedButtonKeepsItsThinFrameThroughFontAndColour) {
    auto& button = form->add<TSpeedButton>(*panel, "SpeedButton1", 4, 4, 17, 24);
    TFont f = button.Font();
    f.pixelSize = 15;
    button.setFont(f);
    button.setColor(RGB(0, 255, 0));
    GtkStyle* st = styleOf(button.Widget());
    EXPECT_EQ(st->xthickness, 1);
    EXPECT_EQ(st->ythickness, 1);
    EXPECT_TRUE(sameColour(st->bg[GTK_STATE_NORMAL], RGB(0, 255, 0)));
}

} // namespace
