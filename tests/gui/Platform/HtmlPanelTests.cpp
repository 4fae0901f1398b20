// The HTML panel: its subset parsed without a display, and what the panel shows: the styles of
// the text, line breaks, scrolling, the click, and text that cannot be selected.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

using namespace plat;

namespace {

// html is the input and text the plain text it must give.
struct TextCase {
    const char* html;
    const char* text;
};

class HtmlTextTest : public ::testing::TestWithParam<TextCase> {};

// Parsing and flattening need no display, so these cases run without a window.
TEST_P(HtmlTextTest, PlainText) {
    EXPECT_EQ(HtmlPlainText(ParseHtml(GetParam().html)), GetParam().text) << GetParam().html;
}

// The cases show the rules: spaces and newlines collapse to one space, unknown entities and bad
// references stay as written, a paragraph ends in a blank line, a heading in one newline, cells
// split by tabs and rows by newlines, head, style and script content and unknown tags, comments
// and doctypes vanish, and a < that opens no tag stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlTextTest,
    ::testing::Values(
        TextCase{"a<br>b", "a\nb"}, TextCase{"a <b>b</b>  c\n d", "a b c d"},
        TextCase{"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
        TextCase{"a&nbsp;&nbsp;b", "a\u00a0\u00a0b"},
        TextCase{"&#65;&#x42;&#228;&auml;", "AB\u00e4\u00e4"},
        TextCase{"a &unknown; &#xZZ; & b", "a &unknown; &#xZZ; & b"},
        TextCase{"<p>one</p><p>two</p>", "one\n\ntwo\n"},
        TextCase{"<h1>Title</h1>text", "Title\ntext"},
        TextCase{"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>",
                 "a\tb\nc\td\n"},
        TextCase{"<html><head><title>T</title><style>p{}</style></head><body>x<script>alert(1)</"
                 "script>y</body></html>",
                 "xy"},
        TextCase{"<blink>x</blink><!-- note -->y<!DOCTYPE html>", "xy"},
        TextCase{"1 < 2 and 3<4", "1 < 2 and 3<4"}, TextCase{"<b>unclosed", "unclosed"},
        TextCase{"", ""}));

// A new run starts at each change of style; closing a tag returns to the style around it.
TEST(HtmlRuns, StylesNestAndFontsCloseInOrder) {
    auto runs = ParseHtml("n<b>b<i>bi</i></b><u>u</u><font size=5 color=\"#FF0000\">big<font "
                          "size=\"-1\">small</font>red</font>n<h2>h</h2>");
    std::vector<std::string> texts;
    for (auto& r : runs)
        texts.push_back(r.text);
    // The blank line before the heading joins the preceding n, and the heading's end gives a last
    // run of one newline.
    ASSERT_EQ(texts, (std::vector<std::string>{"n", "b", "bi", "u", "big", "small", "red", "n\n\n",
                                               "h", "\n"}));
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_TRUE(runs[3].underline && !runs[3].bold);
    // The absolute size gives 5, but the inner "-1" gives 2, counting from the default 3 seen in
    // runs[7], not from the enclosing 5.
    EXPECT_EQ(runs[4].size, 5);
    EXPECT_TRUE(runs[4].hasColor);
    EXPECT_EQ(runs[4].color, clRed);
    EXPECT_EQ(runs[5].size, 2);
    EXPECT_EQ(runs[5].color, clRed) << "inner font keeps the colour";
    EXPECT_EQ(runs[6].size, 5);
    // Once the outer font closes, the size is back at 3 and the colour is gone.
    EXPECT_EQ(runs[7].size, 3);
    EXPECT_FALSE(runs[7].hasColor);
    // The h2 heading is bold with size 5.
    EXPECT_TRUE(runs[8].bold);
    EXPECT_EQ(runs[8].size, 5);
}

// A second SetHtml replaces the text instead of appending, the view is read-only, and a click
// inside its text window raises OnClick once.
TEST(HtmlPanelTest, SetHtmlReplacesTheDocumentAndClickIsRaised) {
    TForm form("PrintBox", 480, 480, TBorderStyle::bsSizeable);
    auto& panel = form.add<THtmlPanel>(form, "IpHtmlPanel1", 9, 48, 464, 424);
    int clicks = 0;
    panel.OnClick = [&](TObject*) { ++clicks; };
    panel.SetHtml("<b>first</b> page");
    EXPECT_EQ(panel.Text(), "first page");
    panel.SetHtml("second<br>page");
    EXPECT_EQ(panel.Text(), "second\npage");
    EXPECT_FALSE(
        gtk_text_view_get_editable(GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(panel.Widget())))));
    form.Show();
    test::pump();
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(panel.Widget()));
    test::click(view, gtk_text_view_get_window(GTK_TEXT_VIEW(view), GTK_TEXT_WINDOW_TEXT), 20, 10);
    EXPECT_EQ(clicks, 1);
}

// Neither the mouse (a drag, a double or triple click) nor the keyboard selects text; a click
// still raises OnClick and gives the panel the focus, so that the keys scroll it.
TEST(HtmlPanelTest, TextCannotBeSelected) {
    TForm form("PrintBox", 480, 480, TBorderStyle::bsSizeable);
    auto& panel = form.add<THtmlPanel>(form, "IpHtmlPanel1", 9, 48, 464, 424);
    int clicks = 0;
    panel.OnClick = [&](TObject*) { ++clicks; };
    panel.SetHtml("<b>Report</b> of the settings<br>second line of the report");
    form.Show();
    test::pump();
    GtkWidget* view = gtk_bin_get_child(GTK_BIN(panel.Widget()));
    GdkWindow* text = gtk_text_view_get_window(GTK_TEXT_VIEW(view), GTK_TEXT_WINDOW_TEXT);
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(view));

    // Press at (4, 6), move to (200, 30) with button 1 held, release: a drag over two lines that
    // would select text in a plain text view.
    test::sendButton(view, text, GDK_BUTTON_PRESS, 4, 6);
    GdkEvent* motion = gdk_event_new(GDK_MOTION_NOTIFY);
    // The window is referenced because gdk_event_free releases it, and the core pointer is set as
    // the event's device.
    motion->motion.window = GDK_WINDOW(g_object_ref(text));
    motion->motion.send_event = TRUE;
    motion->motion.x = 200;
    motion->motion.y = 30;
    motion->motion.state = GDK_BUTTON1_MASK;
    motion->motion.device = gdk_device_get_core_pointer();
    gtk_widget_event(view, motion);
    gdk_event_free(motion);
    test::sendButton(view, text, GDK_BUTTON_RELEASE, 200, 30);
    test::pump();
    EXPECT_FALSE(gtk_text_buffer_get_has_selection(buffer)) << "drag";
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(gtk_widget_has_focus(view));

    // A double click followed by a triple-click press, the gestures that select a word and a line
    // in a plain text view.
    test::click(view, text, 30, 8, true);
    test::sendButton(view, text, GDK_3BUTTON_PRESS, 30, 8);
    test::pump();
    EXPECT_FALSE(gtk_text_buffer_get_has_selection(buffer)) << "double and triple click";

    // select-all with TRUE is the signal a text view emits for Ctrl+A.
    g_signal_emit_by_name(view, "select-all", TRUE);
    EXPECT_FALSE(gtk_text_buffer_get_has_selection(buffer)) << "Ctrl+A";
}

// A field no tag sets keeps its default, so points is 0 where no tag gives a size.
struct Style {
    int weight = PANGO_WEIGHT_NORMAL;
    int underline = PANGO_UNDERLINE_NONE;
    double points = 0;
};

GtkWidget* viewOf(const THtmlPanel& panel) {
    return gtk_bin_get_child(GTK_BIN(panel.Widget()));
}

// The style at the first character of `what` in the panel's text.
Style styleAt(const THtmlPanel& panel, const std::string& what) {
    // find counts bytes and buffer offsets count characters, so the offset goes through
    // g_utf8_strlen; if the text is missing, npos becomes -1, the whole string is counted and the
    // style is read at the buffer's end.
    const std::string text = panel.Text();
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(viewOf(panel)));
    GtkTextIter iter;
    gtk_text_buffer_get_iter_at_offset(
        buffer, &iter, static_cast<gint>(g_utf8_strlen(text.c_str(), static_cast<gssize>(at))));
    Style s;
    GSList* tags = gtk_text_iter_get_tags(&iter);
    // Tags come in ascending priority, so a later one that sets a property overrides an earlier
    // one.
    for (GSList* t = tags; t; t = t->next) {
        gboolean weightSet = FALSE, underlineSet = FALSE, sizeSet = FALSE;
        g_object_get(t->data, "weight-set", &weightSet, "underline-set", &underlineSet, "size-set",
                     &sizeSet, nullptr);
        if (weightSet) g_object_get(t->data, "weight", &s.weight, nullptr);
        if (underlineSet) g_object_get(t->data, "underline", &s.underline, nullptr);
        if (sizeSet) g_object_get(t->data, "size-points", &s.points, nullptr);
    }
    // Only the list is freed; the caller does not own the tags in it.
    g_slist_free(tags);
    return s;
}

class HtmlPanelRender : public ::testing::Test {
  protected:
    // form comes first in declaration order, so it exists when the panel is added to it; expected
    // sizes are scaled from the default 12.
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
    // Entities decode, the head leaves no text and each <br> is one newline.
    EXPECT_EQ(panel.Text(), "Title: x.kfg\n\nHeading:\nLine = 19\n\nCount: 2\nGrün & <CD>\n");
    struct Case {
        const char* text;
        int weight, underline;
        double points;
    };
    // Size 5 is 12 × 1.4 = 16.8 points, and size 1 is 12 × 0.7 = 8.4.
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
    for (int i = 0; i < 200; ++i)
        page += "line " + std::to_string(i) + "<br>";
    form.Show();
    panel.SetHtml(page);
    test::pump();
    GtkAdjustment* v = vertical();
    // end is the largest scroll value, upper minus page size; the assert makes sure 200 lines
    // overflow the panel.
    const double end = gtk_adjustment_get_upper(v) - gtk_adjustment_get_page_size(v);
    ASSERT_GT(end, 0);
    gtk_adjustment_set_value(v, end);
    test::pump();

    // Unchanged HTML keeps the reader's place, while a different document resets the value to 0.
    panel.SetHtml(page);
    test::pump();
    EXPECT_DOUBLE_EQ(gtk_adjustment_get_value(v), end) << "the reader's place is kept";

    panel.SetHtml(page + "one more<br>");
    test::pump();
    EXPECT_EQ(gtk_adjustment_get_value(v), 0) << "a new document starts at its top";
    EXPECT_NE(panel.Text().find("one more"), std::string::npos);

    // Shown again after the window was closed, even the same document starts at its top.
    gtk_adjustment_set_value(v, end);
    // The scroll is set to the end before hiding, so a 0 after Show means the reset came from
    // hiding.
    form.Hide();
    test::pump();
    panel.SetHtml(page + "one more<br>");
    form.Show();
    test::pump();
    EXPECT_EQ(gtk_adjustment_get_value(v), 0);
}

} // namespace
