// The settings report as the user opens it: the report button, the window and its panel.
#include "EditorFixture.h"
#include "LanguageTexts/LanguageTexts.h"
#include "PrintIt/ReportText.h"
#include <gdk/gdkkeysyms.h>

#include <functional>
#include <string>

namespace yelk::test {
namespace {

class Report : public Editor {
  protected:
    // Presses the report button; `inside` runs while the report window is shown, then the
    // window is closed with `close` (the Print button unless given). Returns what the panel
    // showed.
    std::string OpenReport(const std::function<void()>& inside = {},
                           std::function<void(GtkWidget*)> close = {}) {
        std::string shown;
        bool opened = false;
        // Runs once the modal window is shown; `opened` confirms that the window is the report's.
        OnModal([&](GtkWidget* w) {
            opened = w == GTK_WIDGET(PrintBox->Window());
            settle();
            if (inside) inside();
            // The page is read before the window closes.
            shown = PrintBox->IpHtmlPanel1.Html();
            if (close)
                close(w);
            else
                PrintBox->BitBtn1.Click();
        });
        // Returns only when the modal window has ended, so `opened` and `shown` are set by then,
        // and the window must be hidden again.
        YelkBox->SpeedButton7->Click();
        EXPECT_TRUE(opened);
        EXPECT_FALSE(PrintBox->Visible());
        return shown;
    }

    // The vertical scroll bar of the panel.
    GtkAdjustment* scrolling() const {
        // The panel's widget is a scrolled window, whose vertical adjustment tells where the page
        // is scrolled to.
        return gtk_scrolled_window_get_vadjustment(
            GTK_SCROLLED_WINDOW(PrintBox->IpHtmlPanel1.Widget()));
    }
};

// The page of the default settings in English, written out from the page's steps.
std::string defaultPageInEnglish() {
    std::string p;
    p += "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=UTF-8\" "
         "/></head>";                                                           // 1
    p += "<body>";                                                              // 2
    p += "<font size=\"5\">";                                                   // 3
    p += "YelkI Configuration: YelkI.kfg<br></font>";                           // 4
    p += "<br><font size=\"1\">";                                               // 5
    p += "<b>Remote Control:</b> <br>";                                         // 6
    p += "RC5 code = 19<br>";                                                   // 7
    p += "<br>";                                                                // 8
    p += "<b>Display:</b> <br>";                                                // 9
    p += "Brightness = medium<br>";                                             // 10
    p += "Color = White<br>";                                                   // 11
    p += "Text remain time = medium<br>";                                       // 12
    p += "<br>";                                                                // 13
    p += "<b>Volume: </b><br>";                                                 // 14
    p += "Step = 1<br>";                                                        // 15
    p += "Unit = dB Automatic<br>";                                             // 16
    p += "Muting difference = -30dB<br>";                                       // 17
    p += "Encoder resolution = 42<br>";                                         // 18
    p += "Fade = medium<br>";                                                   // 19
    p += "<br>";                                                                // 20
    p += "<b>Volume-Memory: </b><br>";                                          // 21
    p += "Quantity Memory = 2<br>";                                             // 22
    p += "Memory 1: Memory A<br>Memory 2: Memory B<br>";                        // 23
    p += "<br>";                                                                // 24
    p += "<b>Energy: </b><br>";                                                 // 25
    p += "Standby after = never, YelkI full off = No, Show countdown = No<br>"; // 26
    p += "Power off after = never<br>";                                         // 27
    p += "After power on = On<br>";                                             // 28
    p += "After GrivI off: Button-Light off = No<br>";                          // 29
    p += "<br>";                                                                // 30
    p += "<b>Parameter outputs global: </b><br>";                               // 31
    // One line for each of the four outputs.
    for (int k = 1; k <= 4; ++k)                                                // 32
        p += "AC OUT " + std::to_string(k) +
             ": switching point = zero, Off at standby  = No, Off at off  = No<br>";
    p += "<br>";                                         // 33
    p += "<b><u>Quantity Audio-Channels: 6</u></b><br>"; // 34
    const char* names[] = {"0 Nix", "1 Tuner", "2 CD", "3 TV", "4 Stereo DVD", "5.1 DVD"};
    const char* inputs[] = {"Not",
                            "red=IN1, green=IN1, yellow=IN1",
                            "red=IN2, green=IN2, yellow=IN2",
                            "red=IN3, green=IN3, yellow=IN3",
                            "red=IN4, green=IN4, yellow=IN4",
                            "red=IN4, green=IN5, yellow=IN6"};
    // Every channel block lists its inputs, its attenuation, its bridged lines and then the four
    // outputs.
    for (int c = 0; c < 6; ++c) { // 35
        p += "<b>Audio-Channel " + std::to_string(c) + " (" + names[c] + "):</b><br>";
        p += std::string("Active input channels: ") + inputs[c] + "<br>";
        p += "Attenuation outputs: Not<br>";
        p += "ExIn/Out bridged: red green yellow <br>";
        p += "External switches at GrivI: <br>";
        for (int k = 1; k <= 4; ++k)
            p += "AC OUT " + std::to_string(k) + " = no change<br>";
        p += "<br>";
    }
    p += "</body></html>"; // 36
    return p;
}

TEST_F(Report, DefaultSettingsInEnglish) {
    Start();
    // Start leaves the German texts, as a later test shows; Image35Click changes to those the
    // English page below expects.
    YelkBox->Image35Click(nullptr);
    const std::string shown = OpenReport([] { saveShot(*PrintBox, "report-english"); });
    EXPECT_EQ(shown, defaultPageInEnglish());
    // The text kept for printing is the same page the panel showed.
    EXPECT_EQ(report::reportText, shown);
    const std::string text = PrintBox->IpHtmlPanel1.Text();
    // rfind(…, 0) == 0 is a test that the plain text starts with these lines; tags have become
    // line breaks.
    EXPECT_EQ(text.rfind("YelkI Configuration: YelkI.kfg\n\nRemote Control:\nRC5 code = 19\n", 0),
              0u)
        << text;
}

TEST_F(Report, EachOpeningShowsTheStateOfThatMoment) {
    Start();
    YelkBox->Image35Click(nullptr);
    const std::string first = OpenReport();
    // The report reads the lists as they show, and the names and channels from the settings.
    YelkBox->ComboBox6->setItemIndex(3);
    YelkBox->CheckBox4->setChecked(true);
    settings.switchName[2] = "Lamp";
    // Two channels: channels 0 and 1 are listed and no channel 2.
    settings.deviceOptions.channelCount = 2;
    const std::string second = OpenReport();
    EXPECT_NE(first.find("Brightness = medium<br>"), std::string::npos);
    EXPECT_NE(second.find("Brightness = bright<br>"), std::string::npos);
    EXPECT_NE(second.find("Show countdown = Yes<br>"), std::string::npos);
    EXPECT_NE(second.find("<br>Lamp: switching point"), std::string::npos);
    EXPECT_NE(second.find("Quantity Audio-Channels: 2<"), std::string::npos);
    EXPECT_EQ(second.find("Audio-Channel 2 "), std::string::npos);
}

TEST_F(Report, EveryWayOfClosingEndsTheWindowAlike) {
    Start();
    struct Case {
        const char* what;
        std::function<void(GtkWidget*)> close;
        int result;
    };
    // Escape and the close box cancel; Enter acts on Print, which holds the focus.
    const Case cases[] = {
        {"Print", [](GtkWidget*) { PrintBox->BitBtn1.Click(); }, plat::mrOK},
        {"Cancel", [](GtkWidget*) { PrintBox->BitBtn2.Click(); }, plat::mrCancel},
        {"Escape", [](GtkWidget* w) { pressKey(w, GDK_Escape); }, plat::mrCancel},
        // Print is first in the tab order and has the focus when the window opens.
        {"Enter", [](GtkWidget* w) { pressKey(w, GDK_Return); }, plat::mrOK},
        {"close box", pressCloseBox, plat::mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing else opens on the way out: no print dialog.
        OpenReport({}, [&](GtkWidget* w) {
            // Any window that opens during the close is recorded in unexpectedModals, which must
            // stay empty.
            ForbidModal();
            c.close(w);
        });
        // Clears the modal handler, so it cannot catch a window opened later on.
        plat::Application::onNextModal(nullptr);
        EXPECT_EQ(PrintBox->ModalResult(), c.result);
        EXPECT_TRUE(unexpectedModals.empty());
    }
}

TEST_F(Report, ClickIntoThePanelRebuildsThePage) {
    Start();
    std::string before, after;
    OpenReport([&] {
        before = PrintBox->IpHtmlPanel1.Html();
        GtkWidget* view = gtk_bin_get_child(GTK_BIN(PrintBox->IpHtmlPanel1.Widget()));
        // Nothing the user can reach changes while the window is modal: change the model
        // behind its back to see the page being built again.
        settings.memoryName[0] = "A&B";
        // A click into the panel builds the page anew from the current settings.
        userClick(view);
        settle();
        after = PrintBox->IpHtmlPanel1.Html();
    });
    EXPECT_NE(before, after);
    EXPECT_NE(after.find(": A&amp;B<br>"), std::string::npos);
    // The rebuilt page also becomes the text kept for printing.
    EXPECT_EQ(after, report::reportText);
}

TEST_F(Report, NamesShowAsTyped) {
    Start();
    YelkBox->Image35Click(nullptr);
    // Angle brackets, an ampersand and quotes: the panel's plain text must show them as typed.
    settings.audioChannels[1].channelName = "<CD> & \"Tape\"";
    currentFileName = "a<b>&c.kfg";
    std::string text;
    OpenReport([&] { text = PrintBox->IpHtmlPanel1.Text(); });
    EXPECT_NE(text.find("YelkI Configuration: a<b>&c.kfg\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Audio-Channel 1 (<CD> & \"Tape\"):\n"), std::string::npos) << text;
}

TEST_F(Report, ResizingKeepsThePanelInsideTheWindow) {
    Start();
    int width = 0, height = 0, left = 0, top = 0;
    OpenReport([&] {
        // As the window manager resizes it when the user drags the frame.
        gtk_window_resize(PrintBox->Window(), 600, 500);
        settle();
        const plat::THtmlPanel& panel = PrintBox->IpHtmlPanel1;
        width = panel.Width();
        height = panel.Height();
        left = panel.Left();
        top = panel.Top();
        saveShot(*PrintBox, "report-resized");
    });
    EXPECT_EQ(width, 580);
    EXPECT_EQ(height, 440);
    EXPECT_EQ(left, 9);
    EXPECT_EQ(top, 48);
}

TEST_F(Report, TitleStaysButButtonsFollowTheLanguage) {
    Start(); // German
    std::string print, cancel, title;
    OpenReport([&] {
        print = PrintBox->BitBtn1.Caption();
        cancel = PrintBox->BitBtn2.Caption();
        title = gtk_window_get_title(PrintBox->Window());
        saveShot(*PrintBox, "report-german");
    });
    EXPECT_EQ(print, "Drucken");
    EXPECT_EQ(cancel, "Abbrechen");
    // The title is the same in every language; only the buttons' captions follow it.
    EXPECT_EQ(title, "PrintBox");
    // Image37Click changes the language, after which Print reads "Imprimir".
    YelkBox->Image37Click(nullptr);
    OpenReport([&] { title = gtk_window_get_title(PrintBox->Window()); });
    EXPECT_EQ(PrintBox->BitBtn1.Caption(), "Imprimir");
    EXPECT_EQ(title, "PrintBox");
}

TEST_F(Report, TenChannelsCanBeReadToTheEnd) {
    Start();
    YelkBox->Image35Click(nullptr);
    settings.deviceOptions.channelCount = 10;
    double upper = 0, page = 0, atEnd = 0, afterClick = 0, reopened = -1;
    OpenReport([&] {
        GtkAdjustment* v = scrolling();
        upper = gtk_adjustment_get_upper(v);
        page = gtk_adjustment_get_page_size(v);
        // The highest value an adjustment takes is upper − page_size, the end of the page.
        gtk_adjustment_set_value(v, upper - page);
        settle();
        atEnd = gtk_adjustment_get_value(v);
        saveShot(*PrintBox, "report-end");
        // A click rebuilds the same page, which stays where the reader left it.
        userClick(gtk_bin_get_child(GTK_BIN(PrintBox->IpHtmlPanel1.Widget())));
        settle();
        afterClick = gtk_adjustment_get_value(v);
    });
    EXPECT_GT(upper, 2 * page) << "a ten-channel page is longer than the window";
    EXPECT_DOUBLE_EQ(atEnd, upper - page);
    EXPECT_DOUBLE_EQ(afterClick, atEnd);
    // Channels count from 0, so channel 9 is the last of ten.
    EXPECT_NE(PrintBox->IpHtmlPanel1.Text().find("Audio-Channel 9 (9 Phono):"), std::string::npos);

    // The next opening starts at the top again.
    OpenReport([&] { reopened = gtk_adjustment_get_value(scrolling()); });
    // The scroll position is not carried over from one opening to the next.
    EXPECT_EQ(reopened, 0);
}

} // namespace
} // namespace yelk::test
