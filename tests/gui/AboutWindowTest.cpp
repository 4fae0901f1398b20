// The about window, which the device pictures open: the version, the link, which is never
// narrower than 140 pixels however short its text and shows its whole text when longer, and the
// browser the link starts. With YELK_SHOT_DIR set, the window is saved there as a PNG.
#include "EditorFixture.h"
#include "MainWindow/about.h"

#include <glib/gstdio.h>

#include <cstdlib>

namespace yelk::test {
namespace {

class AboutLinkWidth : public Editor {};

TEST_F(AboutLinkWidth, KeepsItsLeastWidthAndShowsItsWholeText) {
    Start();
    // Two link texts: one letter, whose label must stay at exactly the 140-pixel least width, and
    // a long address wider than 140 pixels on its own, whose label must grow past 140 to hold all
    // of it.
    struct Case {
        const char* text;
        int leastWidth;
    } cases[] = {{"x", 140}, {"https://www.example.com/a/much/longer/address/than/it/is", 141}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case in a window that has not been shown yet.
        windows.reset();
        // New windows for each case, so the allocation the first case got cannot carry over into
        // the measurement of the second.
        windows = CreateWindows();
        AboutBox->Label1.setCaption(c.text);
        int width = 0, textWidth = 0;
        // The measuring runs while the window is open, once the label has its allocation:
        // textWidth is the pixel width of the label's Pango layout, width the width GTK gave the
        // label. Clicking BitBtn1 closes the window so ShowModal returns.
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
        // Only a text narrower than 140 pixels pins the width exactly; a wider text may be given
        // more than its own width.
        if (textWidth < 140) {
            EXPECT_EQ(width, 140);
        }
    }
}

// Saves the two launcher hooks as Start() left them and puts them back in TearDown, so a lambda
// one test installs in FindBrowser or StartProcess cannot reach the next test.
class About : public Editor {
  protected:
    void SetUp() override {
        Editor::SetUp();
        Start();
        savedFind = AboutBox->FindBrowser;
        savedStart = AboutBox->StartProcess;
    }
    void TearDown() override {
        AboutBox->FindBrowser = savedFind;
        AboutBox->StartProcess = savedStart;
        Editor::TearDown();
    }
    // decltype gives the saved copies exactly the members' type, whatever callable type they hold.
    decltype(TAboutBox::FindBrowser) savedFind;
    decltype(TAboutBox::StartProcess) savedStart;
};

TEST_F(About, EveryDevicePictureOpensItWithTheVersion) {
    // All four device pictures must open the same about window.
    for (plat::TImage* picture :
         {YelkBox->Image10, YelkBox->Image13, YelkBox->Image11, YelkBox->Image12}) {
        SCOPED_TRACE(picture->Name());
        // Only a picture that shows can be clicked; the energy options decide which one of a
        // pair that is.
        picture->Show();
        settle();
        ASSERT_TRUE(picture->Visible());
        // A placeholder caption first, so reading V1.5.0 inside the callback shows that opening
        // the window sets the version itself.
        AboutBox->LabelV.setCaption("V0.0");
        bool shown = false, modal = false, linkWhole = false;
        std::string version;
        OnModal([&](GtkWidget* w) {
            // True only when the modal window is the about window itself and not some other
            // dialog.
            shown = w == GTK_WIDGET(AboutBox->Window()) && AboutBox->Visible();
            modal = AboutBox->IsModal() && gtk_window_get_modal(AboutBox->Window());
            version = AboutBox->LabelV.Caption();
            // The link shows the whole address.
            GtkWidget* link = ::test::textOf(AboutBox->Label1);
            int textWidth = 0;
            pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(link)), &textWidth, nullptr);
            GtkAllocation at;
            gtk_widget_get_allocation(link, &at);
            // The label is at least as wide as its laid-out text, so no part of the address is cut
            // off.
            linkWhole = at.width >= textWidth;
            saveShot(*AboutBox, "AboutBox");
            AboutBox->BitBtn1.Click();
        });
        // The click opens the window; the callback above then records the checks and closes it.
        userClick(picture->Widget());
        settle();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(modal);
        EXPECT_EQ(version, "V1.5.0");
        EXPECT_TRUE(linkWhole);
        EXPECT_FALSE(AboutBox->Visible());
    }
    // Checked after the four openings: the window's caption and the link text are left as the
    // window set them.
    EXPECT_EQ(AboutBox->Caption(), "AboutBox");
    EXPECT_EQ(AboutBox->Label1.Caption(), "https://www.example.com");
}

// A browser in a folder whose name holds a blank and a quote starts, with the address as its
// one argument.
TEST_F(About, ABrowserPathWithBlanksStaysOneProgram) {
    ::test::StandInPrograms programs;
    const std::string record = path("arguments");
    // A blank and an apostrophe in the folder name would split the path or open a quote if the
    // command line went through a shell.
    const std::string browser = programs.add("web browsers/it's here/browser", record);
    AboutBox->FindBrowser = [&](std::string& p, std::string& params) {
        p = browser;
        params = "%s";
        return true;
    };
    AboutBox->StartProcess = savedStart;
    plat::Application::clearLastError();
    // With the error dialog suppressed, a launch error only reaches lastErrorText instead of
    // waiting for an answer; clearing first means an empty text afterwards belongs to this click.
    plat::Application::setErrorDialogSuppressed(true);
    AboutBox->Show();
    settle();
    // The click writes a debug line "Path=... Params=..." to stderr; only its first line is
    // compared.
    testing::internal::CaptureStderr();
    userClick(AboutBox->Label1.Widget());
    const std::string debug = testing::internal::GetCapturedStderr();
    AboutBox->Hide();
    plat::Application::setErrorDialogSuppressed(false);
    EXPECT_EQ(plat::Application::lastErrorText(), "");
    // When there is no newline, find returns npos and npos + 1 wraps to 0, so substr gives an
    // empty string and the check fails.
    EXPECT_EQ(debug.substr(0, debug.find('\n') + 1), "Path=" + browser + " Params=%s\n");
    // The record holds the program path and then each argument, each followed by '|': here the
    // path and the address as one argument.
    EXPECT_EQ(::test::StandInPrograms::recorded(record), browser + "|https://www.example.com|");
}

// A browser that cannot be started is reported with the reason, and the about window stays.
TEST_F(About, ABrowserThatCannotStartIsReportedAndTheWindowStays) {
    // Each case gives FindBrowser one way to fail and a text the error message must contain.
    struct Case {
        const char* what;
        std::function<bool(std::string&, std::string&)> find;
        const char* reason;
    };
    const Case cases[] = {
        {"no browser at all",
         [](std::string& path, std::string& params) {
             // Returning false means no browser was found; the error has no path to name.
             path.clear();
             params = "%s";
             return false;
         },
         "No web browser found"},
        {"a browser that is not installed",
         [](std::string& path, std::string& params) {
             // Found, but no such file exists, so the start itself fails and the error names that
             // path.
             path = "/nonexistent/web-browser";
             params = "%s";
             return true;
         },
         "/nonexistent/web-browser"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AboutBox->FindBrowser = c.find;
        AboutBox->StartProcess = savedStart; // the real launcher
        std::string error;
        bool stillOpen = false;
        OnModal([&](GtkWidget*) {
            // Catches the error dialog the failed start opens, reads its text and answers OK so
            // the click inside the about window returns.
            plat::Application::onNextModal([&](GtkWidget* dialog) {
                error = messageText(dialog);
                gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
            });
            testing::internal::CaptureStderr();
            userClick(AboutBox->Label1.Widget());
            testing::internal::GetCapturedStderr();
            settle();
            // Read after the error dialog is answered: the about window must still be open and
            // modal.
            stillOpen = AboutBox->Visible() && AboutBox->IsModal();
            AboutBox->BitBtn1.Click();
        });
        // Opens the about window modal; the failing click above runs inside it.
        userClick(YelkBox->Image10->Widget());
        settle();
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(stillOpen);
        EXPECT_FALSE(AboutBox->Visible());
    }
}

// The template's first %s becomes the address, and a second %s stays as written. A template
// without %s gets the address put in front of it with no blank between, e.g. "--new-tab" gives the
// address then "--new-tab"; an empty template gives path, blank, address.
TEST_F(About, BuildsTheCommandLineFromPathAndTemplate) {
    AboutBox->Show();
    settle();
    struct Case {
        const char* params;
        const char* commandLine;
    };
    const Case cases[] = {
        {"%s", "/opt/web/browser https://www.example.com"},
        {"--new-window %s --raise",
         "/opt/web/browser --new-window https://www.example.com --raise"},
        {"-a %s -b %s", "/opt/web/browser -a https://www.example.com -b %s"},
        {"--new-tab", "/opt/web/browser https://www.example.com--new-tab"},
        {"", "/opt/web/browser https://www.example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        AboutBox->FindBrowser = [&](std::string& path, std::string& params) {
            path = "/opt/web/browser";
            params = c.params;
            return true;
        };
        std::vector<std::string> started;
        // A recorder instead of a launcher: nothing runs, and exactly one command line must arrive
        // per click.
        AboutBox->StartProcess = [&](const std::string& line) { started.push_back(line); };
        testing::internal::CaptureStderr();
        userClick(AboutBox->Label1.Widget());
        std::string debug = testing::internal::GetCapturedStderr();
        EXPECT_EQ(started, std::vector<std::string>{c.commandLine});
        // The debug line shows the template as FindBrowser gave it, before the address goes in.
        EXPECT_EQ(debug, std::string("Path=/opt/web/browser Params=") + c.params + "\n");
    }
}

TEST_F(About, StartsTheBrowserNamedByTheDesktopAndReportsAFailedStart) {
    AboutBox->Show();
    settle();
    // A stand-in browser, found on PATH, that writes down its arguments.
    ::test::StandInPrograms programs;
    const std::string record = programs.dir() + "/arguments";
    const std::string browser = programs.add("browser", record);
    // BROWSER and PATH change for the whole process, so both are saved here and restored at the
    // end.
    const char* oldBrowser = std::getenv("BROWSER");
    // Copied, since the string getenv points at may change once setenv runs; oldBrowser then only
    // tells whether BROWSER was set.
    std::string saved = oldBrowser ? oldBrowser : "";
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (programs.dir() + ":" + oldPath).c_str(), 1);

    // Each entry is split into words as a shell would, and no shell runs: the address stays
    // one argument, in the place of "%s" or last.
    struct Case {
        std::string variable, arguments;
    };
    // Case one is a full path with no %s, so the address comes last. Case three has two
    // ':'-separated entries: the first names no program, so the second runs; its quoted argument
    // keeps the semicolon and $HOME as literal text in one argument. Case four has no %s, so the
    // address is appended.
    const Case cases[] = {
        {browser, "https://www.example.com|"},
        {"browser --new-window %s", "--new-window|https://www.example.com|"},
        {"no-such-browser %s:browser --title 'Yelk; $HOME' %s --raise",
         "--title|Yelk; $HOME|https://www.example.com|--raise|"},
        {"browser --new-window", "--new-window|https://www.example.com|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        setenv("BROWSER", c.variable.c_str(), 1);
        // Removes the record so each case reads only what its own start wrote.
        g_unlink(record.c_str());
        testing::internal::CaptureStderr();
        plat::Application::clearLastError();
        userClick(AboutBox->Label1.Widget());
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(plat::Application::lastErrorText(), "");
        EXPECT_EQ(::test::StandInPrograms::recorded(record), browser + "|" + c.arguments);
    }
    setenv("PATH", oldPath.c_str(), 1);

    // No browser at all: the error reaches the error dialog.
    AboutBox->FindBrowser = [](std::string& path, std::string& params) {
        path.clear();
        params = "%s";
        return false;
    };
    plat::Application::setErrorDialogSuppressed(true);
    testing::internal::CaptureStderr();
    userClick(AboutBox->Label1.Widget());
    testing::internal::GetCapturedStderr();
    plat::Application::setErrorDialogSuppressed(false);
    EXPECT_NE(plat::Application::lastErrorText(), "");
    // Cleared so this error text cannot reach a later test.
    plat::Application::clearLastError();

    // Unset again if it was unset before, rather than left as an empty value.
    if (oldBrowser)
        setenv("BROWSER", saved.c_str(), 1);
    else
        unsetenv("BROWSER");
}

} // namespace
} // namespace yelk::test
