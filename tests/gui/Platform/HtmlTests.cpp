// The HTML subset of the report panel: parser (no display) and the panel itself.
#include <gtest/gtest.h>

#include "TestSupport.h"

using namespace plat;

namespace {

struct TextCase {
    const char* html;
    const char* text;
};

class HtmlTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(HtmlTextTest, PlainText) {
    EXPECT_EQ(HtmlPlainText(ParseHtml(GetParam().html)), GetParam().text) << GetParam().html;
}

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

TEST(HtmlRuns, StylesNestAndFontsCloseInOrder) {
    auto runs = ParseHtml("n<b>b<i>bi</i></b><u>u</u><font size=5 color=\"#FF0000\">big<font "
                          "size=\"-1\">small</font>red</font>n<h2>h</h2>");
    std::vector<std::string> texts;
    for (auto& r : runs)
        texts.push_back(r.text);
    ASSERT_EQ(texts, (std::vector<std::string>{"n", "b", "bi", "u", "big", "small", "red", "n\n\n",
                                               "h", "\n"}));
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_TRUE(runs[3].underline && !runs[3].bold);
    EXPECT_EQ(runs[4].size, 5);
    EXPECT_TRUE(runs[4].hasColor);
    EXPECT_EQ(runs[4].color, clRed);
    EXPECT_EQ(runs[5].size, 2);
    EXPECT_EQ(runs[5].color, clRed) << "inner font keeps the colour";
    EXPECT_EQ(runs[6].size, 5);
    EXPECT_EQ(runs[7].size, 3);
    EXPECT_FALSE(runs[7].hasColor);
    EXPECT_TRUE(runs[8].bold);
    EXPECT_EQ(runs[8].size, 5);
}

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

} // namespace
