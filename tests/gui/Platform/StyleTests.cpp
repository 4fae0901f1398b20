// Fonts and colours as the widgets' styles carry them: colours kept exactly and fonts inherited;
// a colour set and reset again, a font change after a colour, a speed button's own frame
// thickness kept through both; both colours set at once look exactly as the two set one after
// the other, on every kind of control the colour schemes recolour; a speed button shows a caption
// given after its picture.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlFixture.h"
#include "TestSupport.h"

using namespace plat;
using test::ControlTest;

namespace {

TEST_F(ControlTest, ColorsAreKeptExactlyAndFontsInherited) {
    // The font is set on the panel before the label is added, and the label inherits its pixel
    // size of 13.
    panel->setFont(TFont{"Tahoma", 13, false});
    auto& label = form->add<TLabel>(*panel, "Label4", 8, 8);
    EXPECT_EQ(label.Font().pixelSize, 13);
    panel->setColor(0x504040);
    // A concrete colour comes back unchanged; the `u` suffix matches the unsigned colour type.
    EXPECT_EQ(panel->Color(), 0x504040u);
    label.setColor(clBtnFace);
    // A symbolic colour such as clBtnFace is returned as given.
    EXPECT_EQ(label.Color(), clBtnFace);
    // The description lists the family, the fallback families, the weight and the size in pixels:
    // 11 gives "11px".
    EXPECT_EQ(TFont({"Tahoma", 11, true}).pangoDescription(),
              "Tahoma, DejaVu Sans Condensed, DejaVu Sans, Bold 11px");

    // A link label is underlined; taking the underline away again removes it.
    auto underlined = [&] {
        // No attribute list on the label counts as not underlined.
        PangoAttrList* attrs = gtk_label_get_attributes(GTK_LABEL(label.Widget()));
        if (!attrs) return false;
        // The iterator stands on the first range of the text, which an underline over the whole
        // label covers.
        PangoAttrIterator* it = pango_attr_list_get_iterator(attrs);
        const bool found = pango_attr_iterator_get(it, PANGO_ATTR_UNDERLINE) != nullptr;
        pango_attr_iterator_destroy(it);
        return found;
    };
    TFont link{"Verdana", 13};
    link.underline = true;
    label.setFont(link);
    EXPECT_TRUE(underlined());
    link.underline = false;
    // Setting the same font again with the underline off must drop the underline attribute, not
    // keep the old one.
    label.setFont(link);
    EXPECT_FALSE(underlined());
}

using StyleTest = ControlTest;

// Ensures the style is computed before it is read, so it holds even for a widget not yet realized.
GtkStyle* styleOf(GtkWidget* w) {
    gtk_widget_ensure_style(w);
    return gtk_widget_get_style(w);
}

bool sameColour(const GdkColor& g, TColor c) {
    // GdkColor channels are 16 bit; multiplying an 8-bit value by 257 spreads 0..255 over
    // 0..65535, so 200 becomes 51400 and 255 becomes 65535.
    return g.red == RedOf(c) * 257 && g.green == GreenOf(c) * 257 && g.blue == BlueOf(c) * 257;
}

TEST_F(StyleTest, ColoursComeAndGoWithoutTouchingTheFont) {
    auto& label = form->add<TLabel>(*panel, "Label1", 4, 4);
    GtkWidget* text = test::textOf(label);
    // The theme's foreground, taken before any colour is set, is what a symbolic font colour must
    // restore.
    const GdkColor themeFg = styleOf(text)->fg[GTK_STATE_NORMAL];

    struct Case {
        TColor font, back;
    } cases[] = {{clRed, clBlue}, {RGB(1, 2, 3), clDefault}, {clDefault, RGB(200, 100, 50)}};
    for (const Case& c : cases) {
        label.setFontColor(c.font);
        label.setColor(c.back);
        GtkStyle* st = styleOf(text);
        if (IsSymbolic(c.font)) {
            // A symbolic font colour must bring back the theme's foreground exactly.
            EXPECT_TRUE(gdk_color_equal(&st->fg[GTK_STATE_NORMAL], &themeFg));
        } else {
            EXPECT_TRUE(sameColour(st->fg[GTK_STATE_NORMAL], c.font));
        }
        // A symbolic background has no fixed value to compare, so only concrete ones are checked.
        if (!IsSymbolic(c.back)) {
            EXPECT_TRUE(sameColour(st->bg[GTK_STATE_NORMAL], c.back));
        }
        // Colour changes must leave the font alone: the label's pixel size, in Pango units.
        EXPECT_EQ(pango_font_description_get_size(st->font_desc),
                  label.Font().pixelSize * PANGO_SCALE);
    }

    // A font change after the colours: the background left by the last case, RGB(200, 100, 50),
    // must survive it.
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
    // The speed button's frame thickness of 1 survives both the font change and the colour change.
    EXPECT_EQ(st->xthickness, 1);
    EXPECT_EQ(st->ythickness, 1);
    EXPECT_TRUE(sameColour(st->bg[GTK_STATE_NORMAL], RGB(0, 255, 0)));
}

using RecolourTest = ControlTest;

// What the widget and everything inside it is drawn with: the colours of every state and the font.
std::string looks(GtkWidget* w) {
    // One line per widget: its type name, four colours for each state, the font and xthickness; a
    // string compare then shows any difference.
    gtk_widget_ensure_style(w);
    GtkStyle* st = gtk_widget_get_style(w);
    std::string s = G_OBJECT_TYPE_NAME(w);
    // GTK_STATE_NORMAL through GTK_STATE_INSENSITIVE are five states, so each line carries twenty
    // colour triples.
    for (int state = GTK_STATE_NORMAL; state <= GTK_STATE_INSENSITIVE; ++state)
        for (const GdkColor* c :
             {&st->fg[state], &st->bg[state], &st->text[state], &st->base[state]})
            s += " " + std::to_string(c->red) + "," + std::to_string(c->green) + "," +
                 std::to_string(c->blue);
    // The string Pango returns is owned by the caller and freed with g_free below.
    char* font = pango_font_description_to_string(st->font_desc);
    s += std::string(" ") + font + " " + std::to_string(st->xthickness) + "\n";
    g_free(font);
    // Containers are followed into their children, so a label inside a check box or a button is
    // compared too; only the list is freed, not the widgets.
    if (GTK_IS_CONTAINER(w)) {
        GList* kids = gtk_container_get_children(GTK_CONTAINER(w));
        for (GList* k = kids; k; k = k->next)
            s += looks(GTK_WIDGET(k->data));
        g_list_free(kids);
    }
    return s;
}

TEST_F(RecolourTest, BothColoursAtOnceLookAsOneAfterTheOther) {
    // The check boxes go into this group box, not onto the panel.
    auto& group = form->add<TGroupBox>(*panel, "GroupBox1", 200, 150, 190, 140);
    // Each kind twice: the first recoloured in two steps, the second in one.
    const std::vector<std::function<TControl&(int)>> kinds = {
        [&](int i) -> TControl& {
            return form->add<TLabel>(*panel, "Label" + std::to_string(i), 4, 4 + 20 * i);
        },
        [&](int i) -> TControl& {
            return form->add<TEdit>(*panel, "Edit" + std::to_string(i), 60, 4 + 20 * i, 60, 20);
        },
        [&](int i) -> TControl& {
            return form->add<TCheckBox>(group, "CheckBox" + std::to_string(i), 4, 4 + 20 * i, 80,
                                        17);
        },
        [&](int i) -> TControl& {
            return form->add<TListBox>(*panel, "ListBox" + std::to_string(i), 130, 4 + 50 * i, 60,
                                       40);
        },
        [&](int i) -> TControl& {
            return form->add<TGroupBox>(*panel, "GroupBoxA" + std::to_string(i), 4, 100 + 45 * i,
                                        90, 40);
        },
        [&](int i) -> TControl& {
            return form->add<TSpeedButton>(*panel, "SpeedButton" + std::to_string(i), 100,
                                           200 + 30 * i, 24, 24);
        },
    };
    // Dark with white, then back to system colours, then dark again, so a return to symbolic
    // values between two concrete schemes is covered.
    struct Scheme {
        TColor color, font;
    } schemes[] = {
        {RGB(64, 64, 80), clWhite}, {clBtnFace, clWindowText}, {RGB(96, 96, 112), clWhite}};
    // `n` numbers every control, so names are unique and each pair sits at different positions:
    // the first kind makes Label0 and Label1.
    int n = 0;
    for (const auto& make : kinds) {
        TControl& twoSteps = make(n++);
        TControl& oneStep = make(n++);
        for (const Scheme& s : schemes) {
            // The two-step control takes the background first and the font colour second.
            twoSteps.setColor(s.color);
            twoSteps.setFontColor(s.font);
            oneStep.setColors(s.color, s.font);
            EXPECT_EQ(oneStep.Color(), s.color);
            EXPECT_EQ(oneStep.FontColor(), s.font);
            // On a mismatch the failure names the control that was recoloured in two steps.
            EXPECT_EQ(looks(oneStep.Widget()), looks(twoSteps.Widget())) << twoSteps.Name();
        }
    }
}

TEST_F(RecolourTest, SpeedButtonShowsACaptionGivenAfterItsPicture) {
    auto& b = form->add<TSpeedButton>(*panel, "SpeedButton1", 8, 8, 60, 24);
    // adopt takes over the reference the new 8×8 pixbuf with alpha was created with.
    auto glyph = GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 8, 8));
    gdk_pixbuf_fill(glyph.get(), 0xFF0000FF);
    b.setGlyphs(glyph.get());
    TFont f = b.Font();
    f.pixelSize = 15;
    b.setFont(f);
    b.setFontColor(clRed);
    // An empty caption first and then "On": the label must come back, visible, after being hidden.
    b.setCaption("");
    b.setCaption("On");
    // The button holds a bin, which holds the box with the picture and the caption.
    GtkWidget* box = gtk_bin_get_child(GTK_BIN(gtk_bin_get_child(GTK_BIN(b.Widget()))));
    GList* kids = gtk_container_get_children(GTK_CONTAINER(box));
    // ASSERT, so that kids->next is never read on a shorter list.
    ASSERT_EQ(g_list_length(kids), 2u);
    GtkWidget* image = GTK_WIDGET(kids->data);
    GtkWidget* label = GTK_WIDGET(kids->next->data);
    // Only the list is freed; the box still owns the widgets.
    g_list_free(kids);
    EXPECT_TRUE(GTK_IS_IMAGE(image));
    ASSERT_TRUE(GTK_IS_LABEL(label));
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label)), "On");
    EXPECT_TRUE(gtk_widget_get_visible(label));
    gtk_widget_ensure_style(label);
    GtkStyle* st = gtk_widget_get_style(label);
    EXPECT_EQ(pango_font_description_get_size(st->font_desc), 15 * PANGO_SCALE);
    // clRed gives a full 0xFFFF red and no green after the 8-to-16-bit scaling.
    EXPECT_EQ(st->fg[GTK_STATE_NORMAL].red, 0xFFFF);
    EXPECT_EQ(st->fg[GTK_STATE_NORMAL].green, 0);
    b.setCaption("");
    // Emptying the caption again hides the label.
    EXPECT_FALSE(gtk_widget_get_visible(label));
}

} // namespace
