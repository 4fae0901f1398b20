// What the HTML panel shows: the styles of the text, line breaks, scrolling.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

using namespace plat;

namespace {

// Fields keep these values when no tag sets them, so points stays 0 where no tag gives a size.
struct Style {
    int weight = PANGO_WEIGHT_NORMAL;
    int underline = PANGO_UNDERLINE_NONE;
    double points = 0;
};

// The panel's widget is a scrolled window whose child is the text view.
GtkWidget* viewOf(const THtmlPanel& panel) {
    return gtk_bin_get_child(GTK_BIN(panel.Widget()));
}

// The style at the first character of `what` in the panel's text.
Style styleAt(const THtmlPanel& panel, const std::string& what) {
    // find gives a byte offset, but buffer offsets count characters, so g_utf8_strlen converts it;
    // each ü before the text would make the two differ by one.
    const std::string text = panel.Text();
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(viewOf(panel)));
    GtkTextIter iter;
    gtk_text_buffer_get_iter_at_offset(
        buffer, &iter, static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(at))));
    Style s;
    GSList* tags = gtk_text_iter_get_tags(&iter);
    // Tags come in ascending priority, so a later tag that sets a property overrides an earlier
    // one.
    for (GSList* t = tags; t; t = t->next) {
        gboolean weightSet = FALSE, underlineSet = FALSE, sizeSet = FALSE;
        g_object_get(t->data, "weight-set", &weightSet, "underline-set", &underlineSet, "size-set",
                     &sizeSet, nullptr);
        if (weightSet) g_object_get(t->data, "weight", &s.weight, nullptr);
        if (underlineSet) g_object_get(t->data, "underline", &s.underline, nullptr);
        if (sizeSet) g_object_get(t->data, "size-points", &s.points, nullptr);
    }
    g_slist_free(tags);
    return s;
}

class HtmlPanelRender : public ::testing::Test {
  protected:
    // form is declared before panel, so it is built first and the initializer can add the panel to
    // it; the default size 12 is the base of the expected points.
    HtmlPanelRender() : panel(form.add<THtmlPanel>(form, "IpHtmlPanel1", 9, 48, 464, 424)) {
        panel.setDefaultFontSize(12);
    }
    GtkAdjustment* vertical() const {
        return gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(panel.Widget()));
    }
    TForm form{"PrintBox", 480, 480, TBorderStyle::bsSizeable};
    THtmlPanel& panel;
};

TEST_F(HtmlPanelRender, ReportConstructsKeepTheirStyle) {
    panel.SetHtml("<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
                  "charset=UTF-8\" /></head><body><font size=\"5\">Title: x.kfg<br></font>"
                  "<br><font size=\"1\"><b>Heading:</b> <br>Line = 19<br><br>"
                  "<b><u>Count: 2</u></b><br>Grün &amp; &lt;CD&gt;<br></body></html>");
    // The head leaves no text, entities are decoded and each <br> becomes one newline.
    EXPECT_EQ(panel.Text(), "Title: x.kfg\n\nHeading:\nLine = 19\n\nCount: 2\nGrün & <CD>\n");
    struct Case {
        const char* text;
        int weight, underline;
        double points;
    };
    // Font size 5 gives 12 × 1.4 = 16.8 points and size 1 gives 12 × 0.7 = 8.4, which the last
    // check keeps above 8.
    const Case cases[] = {
        {"Title", PANGO_WEIGHT_NORMAL, PANGO_UNDERLINE_NONE, 12 * 1.4},
        {"Heading", PANGO_WEIGHT_BOLD, PANGO_UNDERLINE_NONE, 12 * 0.7},
        {"Line", PANGO_WEIGHT_NORMAL, PANGO_UNDERLINE_NONE, 12 * 0.7},
        {"Count", PANGO_WEIGHT_BOLD, PANGO_UNDERLINE_SINGLE, 12 * 0.7},
        {"Grün", PANGO_WEIGHT_NORMAL, PANGO_UNDERLINE_NONE, 12 * 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Style s = styleAt(panel, c.text);
        EXPECT_EQ(s.weight, c.weight);
        EXPECT_EQ(s.underline, c.underline);
        EXPECT_NEAR(s.points, c.points, 0.01);
    }
    // Size 1 is the smallest text of the page and must still be readable.
    EXPECT_GE(styleAt(panel, "Line").points, 8.0);
}

TEST_F(HtmlPanelRender, BytesThatAreNotUtf8StillShow) {
    // A 16-byte name cut inside its last character, then a Latin-1 byte.
    panel.SetHtml("Name: A\xC3\xA4\xC3<br>caf\xE9 end");
    EXPECT_EQ(panel.Text(), "Name: A\u00e4\ufffd\ncaf\ufffd end");
}

TEST_F(HtmlPanelRender, LongDocumentScrollsAndTheSameDocumentOnScreenKeepsItsPlace) {
    std::string page;
    // The assert checks that 200 lines overflow the 424-pixel panel, so end, the largest scroll
    // value (upper minus page size), is above 0.
    for (int i = 0; i < 200; ++i)
        page += "line " + std::to_string(i) + "<br>";
    form.Show();
    panel.SetHtml(page);
    test::pump();
    GtkAdjustment* v = vertical();
    const double end = gtk_adjustment_get_upper(v) - gtk_adjustment_get_page_size(v);
    ASSERT_GT(end, 0);
    gtk_adjustment_set_value(v, end);
    test::pump();

    // The same HTML again must keep the place; any change, here one more line, must reset the
    // value to 0.
    panel.SetHtml(page);
    test::pump();
    EXPECT_DOUBLE_EQ(gtk_adjustment_get_value(v), end) << "the reader's place is kept";

    panel.SetHtml(page + "one more<br>");
    test::pump();
    EXPECT_EQ(gtk_adjustment_get_value(v), 0) << "a new document starts at its top";
    EXPECT_NE(panel.Text().find("one more"), std::string::npos);

    // Shown again after the window was closed, even the same document starts at its top.
    gtk_adjustment_set_value(v, end);
    // Hiding first makes the next Show a fresh display, which must start at the top.
    form.Hide();
    test::pump();
    panel.SetHtml(page + "one more<br>");
    form.Show();
    test::pump();
    EXPECT_EQ(gtk_adjustment_get_value(v), 0);
}

} // namespace
