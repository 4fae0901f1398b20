// The HTML subset of the HTML panel: parser (no display) and the panel itself.
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace plat;

namespace {

// One case: the HTML handed to ParseHtml and the plain text HtmlPlainText must make of the parsed
// runs. The HTML is also streamed on failure, so a failing case names itself.
struct TextCase {
    const char* html;
    const char* text;
};

class HtmlTextTest : public ::testing::TestWithParam<TextCase> {};

// Runs the whole chain, parse then flatten. A case therefore fails if either the runs or the way
// they are joined into text goes wrong.
TEST_P(HtmlTextTest, PlainText) {
    EXPECT_EQ(HtmlPlainText(ParseHtml(GetParam().html)), GetParam().text) << GetParam().html;
}

// Runs of spaces and newlines collapse to one space. <br> gives one newline, paragraphs are parted
// by a blank line, a heading ends with a newline, and table cells split by tabs and rows by
// newlines. Named, decimal and hex entities decode to UTF-8, while unknown or malformed entities
// and a bare '<' or '&' stay as written. Head, style and script content, comments, doctype and
// unknown tags vanish. An unclosed tag simply runs to the end, and empty input gives empty text.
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

// Each change of style starts a new run, and closing a tag brings back the style around it.
TEST(HtmlRuns, StylesNestAndFontsCloseInOrder) {
    auto runs = ParseHtml("n<b>b<i>bi</i></b><u>u</u><font size=5 color=\"#FF0000\">big<font "
                          "size=\"-1\">small</font>red</font>n<h2>h</h2>");
    std::vector<std::string> texts;
    for (auto& r : runs)
        texts.push_back(r.text);
    // ASSERT rather than EXPECT, since the checks below index runs[1] to runs[8].
    ASSERT_EQ(texts, (std::vector<std::string>{"n", "b", "bi", "u", "big", "small", "red", "n\n\n",
                                               "h", "\n"}));
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_TRUE(runs[3].underline && !runs[3].bold);
    EXPECT_EQ(runs[4].size, 5);
    EXPECT_TRUE(runs[4].hasColor);
    EXPECT_EQ(runs[4].color, clRed);
    // size="-1" gives 2: it counts from the default size 3 that runs[7] shows, not from the outer
    // font's 5.
    EXPECT_EQ(runs[5].size, 2);
    EXPECT_EQ(runs[5].color, clRed) << "inner font keeps the colour";
    EXPECT_EQ(runs[6].size, 5);
    // Once both fonts close, the size falls back to 3 and the colour is dropped.
    EXPECT_EQ(runs[7].size, 3);
    EXPECT_FALSE(runs[7].hasColor);
    // The h2 text is bold at size 5; the breaks around the heading go into the neighbouring runs
    // "n\n\n" and "\n".
    EXPECT_TRUE(runs[8].bold);
    EXPECT_EQ(runs[8].size, 5);
}

TEST(HtmlPanelTest, SetHtmlReplacesTheDocumentAndClickIsRaised) {
    TForm form("PrintBox", 480, 480, TBorderStyle::bsSizeable);
    auto& panel = form.add<THtmlPanel>(form, "IpHtmlPanel1", 9, 48, 464, 424);
    int clicks = 0;
    panel.OnClick = [&](TObject*) { ++clicks; };
    panel.SetHtml("<b>first</b> page");
    // Text() gives the plain text of the current document only: the second SetHtml replaces the
    // first rather than appending.
    EXPECT_EQ(panel.Text(), "first page");
    panel.SetHtml("second<br>page");
    EXPECT_EQ(panel.Text(), "second\npage");
    // The panel's widget is a bin wrapping a GtkTextView, which must stay read-only.
    EXPECT_FALSE(
        gtk_text_view_get_editable(GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(panel.Widget())))));
    // Shown and pumped so the text view has its text window, which the click is delivered to.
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

    // Press at 4,6, then a motion with button 1 held to 200,30, then release there: a drag across
    // both lines.
    test::sendButton(view, text, GDK_BUTTON_PRESS, 4, 6);
    GdkEvent* motion = gdk_event_new(GDK_MOTION_NOTIFY);
    // The event holds its own reference to the window, dropped again by gdk_event_free.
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
    // The whole press, drag and release counts as exactly one click.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(gtk_widget_has_focus(view));

    // This click at 30,8 and the GDK_3BUTTON_PRESS after it make up the double and triple clicks
    // named in the message below.
    test::click(view, text, 30, 8, true);
    test::sendButton(view, text, GDK_3BUTTON_PRESS, 30, 8);
    test::pump();
    EXPECT_FALSE(gtk_text_buffer_get_has_selection(buffer)) << "double and triple click";

    // "select-all" with TRUE is the text view's keybinding signal for selecting everything. It is
    // emitted straight away, with no pump needed.
    g_signal_emit_by_name(view, "select-all", TRUE);
    EXPECT_FALSE(gtk_text_buffer_get_has_selection(buffer)) << "Ctrl+A";
}

} // namespace
