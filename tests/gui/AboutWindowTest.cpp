// The about window's link is never narrower than 140 pixels, however short its text, and shows
// its whole text when longer.
#include "EditorFixture.h"
#include "MainWindow/about.h"

namespace yelk::test {
namespace {

class AboutLinkWidth : public Editor {};

TEST_F(AboutLinkWidth, KeepsItsLeastWidthAndShowsItsWholeText) {
    Start();
    struct Case {
        const char* text;
        int leastWidth;
    } cases[] = {{"x", 140}, {"https://www.example.com/a/much/longer/address/than/it/is", 141}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case in a window that has not been shown yet.
        windows.reset();
        windows = CreateWindows();
        AboutBox->Label1.setCaption(c.text);
        int width = 0, textWidth = 0;
        OnModal([&](GtkWidget*) {
            GtkWidget* link = ::test::textOf(AboutBox->Label1);
            pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(link)), &textWidth, nullptr);
            GtkAllocation at;
            gtk_widget_get_allocation(link, &at);
            width = at.width;
            AboutBox->BitBtn1.Click();
        });
        AboutBox->ShowModal();
        settle();
        EXPECT_GE(width, c.leastWidth);
        EXPECT_GE(width, textWidth);
        if (textWidth < 140) {
            EXPECT_EQ(width, 140);
        }
    }
}

} // namespace
} // namespace yelk::test
