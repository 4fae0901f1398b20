// Both colours set at once look exactly as the two set one after the other, on every kind of
// control the colour schemes recolour; a speed button shows a caption given after its picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"

using namespace plat;

namespace {

// Fixture giving each test a 400 by 300 form filled by one panel of the same size.
class RecolourTest : public ::testing::Test {
  protected:
    RecolourTest() {
        form = std::make_unique<TForm>("Recolour", 400, 300);
        panel = &form->add<TPanel>(*form, "Panel1", 0, 0, 400, 300);
    }
    std::unique_ptr<TForm> form;
    TPanel* panel;
};

// What the widget and everything inside it is drawn with: the colours of every state and the font.
std::string looks(GtkWidget* w) {
    // Ensures the style is resolved first, so the colours and font read below are the ones the
    // widget will draw with.
    gtk_widget_ensure_style(w);
    GtkStyle* st = gtk_widget_get_style(w);
    std::string s = G_OBJECT_TYPE_NAME(w);
    // Records fg, bg, text and base as red, green and blue for each state from NORMAL to
    // INSENSITIVE, then the font and xthickness, then recurses into children. Two widgets compare
    // equal only if they and their inner widgets, such as a label inside a button, look the same.
    for (int state = GTK_STATE_NORMAL; state <= GTK_STATE_INSENSITIVE; ++state)
        for (const GdkColor* c :
             {&st->fg[state], &st->bg[state], &st->text[state], &st->base[state]})
            s += " " + std::to_string(c->red) + "," + std::to_string(c->green) + "," +
                 std::to_string(c->blue);
    char* font = pango_font_description_to_string(st->font_desc);
    s += std::string(" ") + font + " " + std::to_string(st->xthickness) + "\n";
    g_free(font);
    if (GTK_IS_CONTAINER(w)) {
        GList* kids = gtk_container_get_children(GTK_CONTAINER(w));
        for (GList* k = kids; k; k = k->next)
            s += looks(GTK_WIDGET(k->data));
        g_list_free(kids);
    }
    return s;
}

TEST_F(RecolourTest, BothColoursAtOnceLookAsOneAfterTheOther) {
    // Check boxes go into this group box, so recolouring is also tested on controls inside a
    // container that is itself on the panel.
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
    // The schemes go from dark to the system face and back to dark, so each step must also undo
    // what the previous scheme set.
    struct Scheme {
        TColor color, font;
    } schemes[] = {
        {RGB(64, 64, 80), clWhite}, {clBtnFace, clWindowText}, {RGB(96, 96, 112), clWhite}};
    // n runs across all kinds, so names and places never repeat: Label0 and Label1, then Edit2 and
    // Edit3, and so on.
    int n = 0;
    for (const auto& make : kinds) {
        TControl& twoSteps = make(n++);
        TControl& oneStep = make(n++);
        for (const Scheme& s : schemes) {
            twoSteps.setColor(s.color);
            twoSteps.setFontColor(s.font);
            oneStep.setColors(s.color, s.font);
            EXPECT_EQ(oneStep.Color(), s.color);
            EXPECT_EQ(oneStep.FontColor(), s.font);
            // The looks are compared after every scheme, not only the last, and a failure names
            // the two-step control.
            EXPECT_EQ(looks(oneStep.Widget()), looks(twoSteps.Widget())) << twoSteps.Name();
        }
    }
}

TEST_F(RecolourTest, SpeedButtonShowsACaptionGivenAfterItsPicture) {
    auto& b = form->add<TSpeedButton>(*panel, "SpeedButton1", 8, 8, 60, 24);
    // An 8 by 8 picture with alpha, filled with opaque red so the button has an image.
    auto glyph = GObjectRef<GdkPixbuf>::adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 8, 8));
    gdk_pixbuf_fill(glyph.get(), 0xFF0000FF);
    b.setGlyphs(glyph.get());
    TFont f = b.Font();
    f.pixelSize = 15;
    b.setFont(f);
    b.setFontColor(clRed);
    // Setting an empty caption and then "On" checks that a caption given after the picture still
    // appears next to it.
    b.setCaption("");
    b.setCaption("On");
    // Inside the button's child bin is a box that must hold the image first and the label second.
    GtkWidget* box = gtk_bin_get_child(GTK_BIN(gtk_bin_get_child(GTK_BIN(b.Widget()))));
    GList* kids = gtk_container_get_children(GTK_CONTAINER(box));
    ASSERT_EQ(g_list_length(kids), 2u);
    GtkWidget* image = GTK_WIDGET(kids->data);
    GtkWidget* label = GTK_WIDGET(kids->next->data);
    g_list_free(kids);
    EXPECT_TRUE(GTK_IS_IMAGE(image));
    ASSERT_TRUE(GTK_IS_LABEL(label));
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(label)), "On");
    EXPECT_TRUE(gtk_widget_get_visible(label));
    gtk_widget_ensure_style(label);
    GtkStyle* st = gtk_widget_get_style(label);
    // The 15-pixel size set through TFont must reach the label as 15 * PANGO_SCALE.
    EXPECT_EQ(pango_font_description_get_size(st->font_desc), 15 * PANGO_SCALE);
    // clRed becomes a 16-bit GdkColor, so full red is 0xFFFF and green is 0.
    EXPECT_EQ(st->fg[GTK_STATE_NORMAL].red, 0xFFFF);
    EXPECT_EQ(st->fg[GTK_STATE_NORMAL].green, 0);
    // An empty caption hides the label again but keeps the image.
    b.setCaption("");
    EXPECT_FALSE(gtk_widget_get_visible(label));
}

} // namespace
